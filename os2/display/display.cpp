/*
 * display.cpp --
 *
 *	The one X11-style display of the process: its Display, Screen, root
 *	window and Visual records, filled from the platform values that the
 *	start-up read, and the small display-wide services (the default
 *	screen name, the library setting, the bell).
 */
#include "os2/zelos2.h"

#include "pm/bsedos.h"

#include <stdlib.h>
#include <string.h>

extern "C" {
Display *zelOS2Display;
}

namespace {

void
fillVisual(Visual *visual, const LONG *caps)
{
    int depth = (int)caps[CAPS_COLOR_BITCOUNT];
    int entries = (int)caps[CAPS_COLOR_INDEX] + 1;

    visual->visualid = 0;
    visual->bits_per_rgb = depth;
    if (caps[CAPS_ADDITIONAL_GRAPHICS] & CAPS_PALETTE_MANAGER) {
        visual->c_class = PseudoColor;
        visual->map_entries = entries;
        return;
    }
    if (depth >= 16) {
        visual->c_class = TrueColor;
        visual->map_entries = depth >= 24 ? 256 : entries;
        /* A pixel is 0xRRGGBB, as XAllocColor makes it and the pels
         * of a pixmap hold it. */
        visual->red_mask = 0xFF0000;
        visual->green_mask = 0xFF00;
        visual->blue_mask = 0xFF;
        return;
    }
    /* A fixed set of colours: 16 of them at depth 4, else the device's. */
    visual->c_class = StaticColor;
    visual->map_entries = depth == 4 ? 16 : entries;
}

int
millimetres(LONG pixels, LONG pixelsPerMetre)
{
    return pixelsPerMetre > 0 ? (int)(pixels * 1000 / pixelsPerMetre) : 0;
}

} // namespace

/*
 * ZelOS2BuildDisplay --
 *
 *	A new display record from the current platform values; null when
 *	memory runs out, with nothing kept.
 */
extern "C" Display *
ZelOS2BuildDisplay(const char *name)
{
    Display *display = (Display *)calloc(1, sizeof(Display));
    Screen *screen = (Screen *)calloc(1, sizeof(Screen));
    ZelOS2Drawable *root = (ZelOS2Drawable *)calloc(1, sizeof(ZelOS2Drawable));
    Visual *visual = (Visual *)calloc(1, sizeof(Visual));
    char *nameCopy = strdup(name ? name : "");
    if (!display || !screen || !root || !visual || !nameCopy) {
        free(display);
        free(screen);
        free(root);
        free(visual);
        free(nameCopy);
        return NULL;
    }

    display->fd = -1;
    display->display_name = nameCopy;
    display->qlen = 0;
    display->request = 1;
    display->default_screen = 0;
    display->nscreens = 1;
    display->screens = screen;
    display->min_keycode = 0;
    display->max_keycode = 0xFFFF;

    root->kind = ZEL_OS2_WINDOW;
    root->handle = zelOS2.desktop;
    fillVisual(visual, zelOS2.caps);

    screen->display = display;
    screen->root = (Window)root;
    screen->width = (int)zelOS2.screenWidth;
    screen->height = (int)zelOS2.screenHeight;
    screen->mwidth = millimetres(zelOS2.screenWidth,
                                 zelOS2.caps[CAPS_HORIZONTAL_RESOLUTION]);
    screen->mheight = millimetres(zelOS2.screenHeight,
                                  zelOS2.caps[CAPS_VERTICAL_RESOLUTION]);
    screen->root_depth = (int)zelOS2.caps[CAPS_COLOR_BITCOUNT];
    screen->root_visual = visual;
    screen->white_pixel = 0xFFFFFF;
    screen->black_pixel = 0;
    screen->max_maps = screen->min_maps = 1;
    screen->backing_store = NotUseful;
    screen->save_unders = False;
    screen->cmap = XCreateColormap(display, None, visual, AllocNone);
    screen->default_gc = XCreateGC(display, (Drawable)root, 0, NULL);
    return display;
}

/*
 * XOpenDisplay --
 *
 *	One display per process: the same name gets it again, any other name
 *	nothing.
 */
extern "C" Display *
XOpenDisplay(const char *name)
{
    ZelOS2RegisterClasses();
    ZelOS2PointerReset();
    if (zelOS2Display != NULL) {
        const char *given = name ? name : "";
        return strcmp(given, zelOS2Display->display_name) == 0 ? zelOS2Display : NULL;
    }
    zelOS2Display = ZelOS2BuildDisplay(name);
    return zelOS2Display;
}

extern "C" const char *
ZelGetDefaultScreenName(Mox_Interp *interp, const char *screenName)
{
    if (screenName != NULL && *screenName != '\0') return screenName;
    const char *display = getenv("DISPLAY");
    return display != NULL ? display : "PM:0";
}

/* The global-only flag of the variable calls. */
#define ZEL_OS2_GLOBAL_ONLY 1

extern "C" int
ZelPlatformInit(Mox_Interp *interp)
{
    Var library = LangFindVar(interp, NULL, "zel_library");
    Arg value = Mox_GetVar(interp, library, ZEL_OS2_GLOBAL_ONLY);
    const char *text = value != NULL ? LangString(value) : NULL;
    if (text == NULL || *text == '\0') {
        const char *dir = LangLibraryDir();
        if (dir != NULL) Mox_SetVar(interp, library, dir, ZEL_OS2_GLOBAL_ONLY);
    }
    LangFreeVar(library);
    return 0;
}

/* The core's bell passes 0, which sounds nothing. */
extern "C" int
XBell(Display *display, int percent)
{
    DosBeep((ULONG)abs(percent) * 32767, (ULONG)percent);
    return 0;
}
