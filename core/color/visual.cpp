/*
 * visual.cpp --
 *
 *	The values of the "-visual" and "-colormap" options: choosing a
 *	visual and a depth from a description, and the colormaps the core
 *	makes for windows, counted by their users on the display's list.
 */
#include "core/color/color_int.h"
#include "zel/lang.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {

struct VisualName {
    const char *name;
    // "staticcolor" needs 7 because "static" also begins "staticgray"; the seventh letter tells
    // them apart.
    int minLength;  /* the shortest abbreviation accepted */
    int visualClass; /* -1: any class */
};

// The order is that of the search and of the error message. "g" fits both spellings of gray, and
// the first row wins with the same class.
const VisualName visualNames[] = {
    {"best", 1, -1},
    {"directcolor", 2, DirectColor},
    {"grayscale", 1, GrayScale},
    {"greyscale", 1, GrayScale},
    {"pseudocolor", 1, PseudoColor},
    {"staticcolor", 7, StaticColor},
    {"staticgray", 7, StaticGray},
    {"staticgrey", 7, StaticGray},
    {"truecolor", 1, TrueColor},
};
const int kNumVisualNames = (int)(sizeof(visualNames) / sizeof(visualNames[0]));

/* A depth deeper than any display's: "the deepest there is". */
const int kDeepest = 10000;

/* How much a class is preferred among visuals of equal depth. */
int
classPriority(int visualClass)
{
    // The steps of two leave room for the one point that searchVisual adds for the default visual:
    // a default StaticColor gets 4 and still loses to TrueColor with 5.
    switch (visualClass) {
    case PseudoColor: return 7;
    case TrueColor:
    case DirectColor: return 5;
    case StaticColor: return 3;
    case GrayScale:
    case StaticGray: return 1;
    }
    return 0;
}

Screen *
screenOf(Zel_Window *winPtr)
{
    return &winPtr->display->screens[winPtr->screen];
}

// Visuals and colormaps belong to one screen, so they can be handed from window to window only
// when this holds.
bool
sameScreen(Zel_Window *a, Zel_Window *b)
{
    return a->display == b->display && a->screen == b->screen;
}

/* An integer of a text, through the interpreter's own conversion. */
int
textInt(Mox_Interp *interp, const char *text, int *valuePtr)
{
    // The temporary argument is released whether or not the conversion worked, so the code is kept
    // first.
    Arg value = LangStringArg(text);
    int code = Mox_GetInt(interp, value, valuePtr);
    LangFreeArg(value);
    return code;
}

/* One more use of the first list entry of a colormap, if it has one. */
void
preserveFirst(ZelDisplay *dispPtr, Colormap colormap)
{
    // A colormap that is not listed, such as the screen's default, is left uncounted, and
    // Zel_FreeColormap ignores it in the same way.
    for (ZelColormap *cmapPtr = dispPtr->cmapList; cmapPtr != NULL; cmapPtr = cmapPtr->nextPtr) {
        if (cmapPtr->colormap == colormap) {
            cmapPtr->refCount++;
            return;
        }
    }
}

// The new record starts with one use, which belongs to the caller, and goes to the head of the
// display's list.
Colormap
newColormap(Zel_Window *winPtr, Visual *visual, int shareable)
{
    ZelColormap *cmapPtr = ZelNew(ZelColormap);
    // AllocNone starts the map with no cells allocated, and is the only choice X accepts for the
    // static classes and TrueColor. The root window merely tells the server which screen is meant.
    cmapPtr->colormap = XCreateColormap(winPtr->display, ZelRootOf(winPtr), visual, AllocNone);
    cmapPtr->visual = visual;
    cmapPtr->refCount = 1;
    cmapPtr->shareable = shareable;
    cmapPtr->nextPtr = winPtr->displayRec->cmapList;
    winPtr->displayRec->cmapList = cmapPtr;
    return cmapPtr->colormap;
}

/* The class a visual name stands for; 0 with the message when none. */
int
parseClassName(Mox_Interp *interp, const char *string, int length, int *classPtr)
{
    for (int i = 0; i < kNumVisualNames; i++) {
        const VisualName *v = &visualNames[i];
        // length covers only the class word, as a depth may follow in string: "truecolor 24" comes
        // with 9. "static" has 6 letters, under the minimum of 7, so it is refused as ambiguous.
        if (v->name[0] == string[0] && length >= v->minLength &&
            (size_t)length <= strlen(v->name) && strncmp(string, v->name, length) == 0) {
            *classPtr = v->visualClass;
            return 1;
        }
    }
    Mox_AppendResult(interp, "unknown or ambiguous visual name \"", string,
                     "\": class must be ", NULL);
    for (int i = 0; i < kNumVisualNames; i++) {
        // Each name brings its own comma, so the list runs straight into "or default", which
        // namesDefault handles and the table lacks.
        Mox_AppendResult(interp, visualNames[i].name, ", ", NULL);
    }
    Mox_AppendResult(interp, "or default", NULL);
    return 0;
}

/* Whether candidate should replace best as the chosen visual. */
bool
betterVisual(const XVisualInfo *candidate, int prio, const XVisualInfo *best, int bestPrio,
             int wantDepth)
{
    if (best == NULL) {
        return true;
    }
    // A shallower visual wins only if it is still deep enough: with 8 wanted and best at 24, a
    // depth of 16 replaces it but 4 does not.
    if (candidate->depth < best->depth) {
        return candidate->depth >= wantDepth;
    }
    // A deeper visual wins only while best falls short of the wanted depth. With kDeepest wanted,
    // best falls short each time, so the deepest visual is chosen.
    if (candidate->depth > best->depth) {
        return best->depth < wantDepth;
    }
    // At equal depth the comparison is strict, so the visual listed first keeps its place in a
    // tie.
    return prio > bestPrio;
}

/* The matching visual that suits the wanted depth best; NULL with the
 * message when nothing matches. */
Visual *
searchVisual(Mox_Interp *interp, Zel_Window *winPtr, long mask, XVisualInfo *templ,
             int wantDepth, int *depthPtr)
{
    // The screen is part of each search, so a mask of 0 from the caller still means the visuals of
    // this screen only.
    templ->screen = winPtr->screen;
    mask |= VisualScreenMask;
    int numVisuals = 0;
    XVisualInfo *list = XGetVisualInfo(winPtr->display, mask, templ, &numVisuals);
    if (list == NULL || numVisuals < 1) {
        free(list);
        Mox_SetResult(interp, (char *)"couldn't find an appropriate visual", MOX_STATIC);
        return NULL;
    }
    Visual *defaultVisual = screenOf(winPtr)->root_visual;
    // The list has at least one entry and betterVisual accepts the first against NULL, so best is
    // set once the loop ends.
    const XVisualInfo *best = NULL;
    int bestPrio = 0;
    for (int i = 0; i < numVisuals; i++) {
        int prio = classPriority(list[i].c_class) + (list[i].visual == defaultVisual ? 1 : 0);
        if (betterVisual(&list[i], prio, best, bestPrio, wantDepth)) {
            best = &list[i];
            bestPrio = prio;
        }
    }
    *depthPtr = best->depth;
    // best points into the list, so depth and visual are taken out before the list is freed. The
    // Visual itself belongs to the display and outlives it.
    Visual *visual = best->visual;
    free(list);
    return visual;
}

/* The colormap of a chosen visual: the default one, a shareable one made
 * before, or a new one. */
Colormap
colormapFor(Zel_Window *winPtr, Visual *visual)
{
    Screen *screen = screenOf(winPtr);
    // The default colormap is returned without a count, since it has no record on the list.
    if (visual == screen->root_visual) {
        return screen->cmap;
    }
    for (ZelColormap *cmapPtr = winPtr->displayRec->cmapList; cmapPtr != NULL;
         cmapPtr = cmapPtr->nextPtr) {
        // Colormaps made by "new" are not shareable and are passed over here, which keeps them
        // private to those who ask for them by window.
        if (cmapPtr->shareable && cmapPtr->visual == visual) {
            cmapPtr->refCount++;
            return cmapPtr->colormap;
        }
    }
    return newColormap(winPtr, visual, 1);
}

bool
namesDefault(const char *string)
{
    size_t length = strlen(string);
    // Empty text and the prefixes from "de" to "default" count. A lone "d" does not, and
    // parseClassName refuses it too, as "directcolor" needs two letters.
    return length == 0 ||
           (length >= 2 && string[0] == 'd' && strncmp(string, "default", length) == 0 &&
            length <= strlen("default"));
}

ZelDisplay *
displayRecord(Display *display, const char *caller)
{
    ZelDisplay *dispPtr = ZelGetDisplay(display);
    if (dispPtr == NULL) {
        Mox_Panic("unknown display passed to %s", caller);
    }
    return dispPtr;
}

} // namespace

// The text is a window path, a default, a numeric visual id or a class name with an optional
// depth. A window on the same screen and the default are answered at once; the others fill templ
// and mask for searchVisual. With a NULL colormapPtr no colormap is looked up, counted or made;
// otherwise the caller gives its use back through Zel_FreeColormap.
extern "C" Visual *
Zel_GetVisual(Mox_Interp *interp, Zel_Window *winPtr, const char *string, int *depthPtr,
              Colormap *colormapPtr)
{
    XVisualInfo templ = {};
    long mask = 0;
    int wantDepth = kDeepest;

    if (string[0] == '.') {
        Zel_Window *other = Zel_NameToWindow(interp, string, winPtr);
        if (other == NULL) {
            return NULL;
        }
        if (sameScreen(other, winPtr)) {
            *depthPtr = other->depth;
            if (colormapPtr != NULL) {
                *colormapPtr = other->attributes.colormap;
                preserveFirst(winPtr->displayRec, *colormapPtr);
            }
            return other->visual;
        }
        // The other window's visual is no use on this screen, so one with the same properties is
        // searched for instead.
        Visual *visual = other->visual;
        templ.depth = other->depth;
        templ.c_class = visual->c_class;
        templ.red_mask = visual->red_mask;
        templ.green_mask = visual->green_mask;
        templ.blue_mask = visual->blue_mask;
        templ.colormap_size = visual->map_entries;
        templ.bits_per_rgb = visual->bits_per_rgb;
        mask = VisualDepthMask | VisualClassMask | VisualRedMaskMask | VisualGreenMaskMask |
               VisualBlueMaskMask | VisualColormapSizeMask | VisualBitsPerRGBMask;
        wantDepth = other->depth;
    } else if (namesDefault(string)) {
        Screen *screen = screenOf(winPtr);
        *depthPtr = screen->root_depth;
        if (colormapPtr != NULL) {
            *colormapPtr = screen->cmap;
        }
        return screen->root_visual;
    } else if (isdigit((unsigned char)string[0])) {
        int visualId;
        if (textInt(interp, string, &visualId) != MOX_OK) {
            // The conversion's own message is dropped in favour of one that speaks of visuals.
            Mox_ResetResult(interp);
            Mox_AppendResult(interp, "bad X identifier for visual: ", string, "\"", NULL);
            return NULL;
        }
        templ.visualid = (VisualID)visualId;
        mask = VisualIDMask;
    } else {
        const char *p = string;
        // The class word ends at a blank or a digit, so "truecolor24" and "truecolor 24" both give
        // a word of 9 letters and a depth of 24.
        while (*p != '\0' && !isspace((unsigned char)*p) && !isdigit((unsigned char)*p)) {
            p++;
        }
        int visualClass;
        if (!parseClassName(interp, string, (int)(p - string), &visualClass)) {
            return NULL;
        }
        while (isspace((unsigned char)*p)) {
            p++;
        }
        // Without a number, wantDepth stays kDeepest and the deepest visual of the class is taken.
        if (*p != '\0' && textInt(interp, p, &wantDepth) != MOX_OK) {
            return NULL;
        }
        // "best" has class -1 and leaves the mask empty, so visuals of all classes compete.
        if (visualClass >= 0) {
            templ.c_class = visualClass;
            mask = VisualClassMask;
        }
    }

    int depth;
    Visual *visual = searchVisual(interp, winPtr, mask, &templ, wantDepth, &depth);
    if (visual == NULL) {
        return NULL;
    }
    *depthPtr = depth;
    if (colormapPtr != NULL) {
        *colormapPtr = colormapFor(winPtr, visual);
    }
    return visual;
}

// Returns None with a message on failure. A colormap from the list comes with a use counted for
// the caller, to be given back through Zel_FreeColormap.
extern "C" Colormap
Zel_GetColormap(Mox_Interp *interp, Zel_Window *winPtr, const char *string)
{
    if (strcmp(string, "new") == 0) {
        return newColormap(winPtr, winPtr->visual, 0);
    }
    Zel_Window *other = Zel_NameToWindow(interp, string, winPtr);
    if (other == NULL) {
        return None;
    }
    if (!sameScreen(other, winPtr)) {
        Mox_AppendResult(interp, "can't use colormap for ", string, ": not on same screen",
                         NULL);
        return None;
    }
    // X ties a colormap to the visual it was created for, so a window of another visual cannot use
    // it.
    if (other->visual != winPtr->visual) {
        Mox_AppendResult(interp, "can't use colormap for ", string, ": incompatible visuals",
                         NULL);
        return None;
    }
    Colormap colormap = other->attributes.colormap;
    for (ZelColormap *cmapPtr = winPtr->displayRec->cmapList; cmapPtr != NULL;
         cmapPtr = cmapPtr->nextPtr) {
        if (cmapPtr->colormap == colormap) {
            cmapPtr->refCount++;
        }
    }
    return colormap;
}

extern "C" void
Zel_FreeColormap(Display *display, Colormap colormap)
{
    ZelDisplay *dispPtr = displayRecord(display, "Zel_FreeColormap");
    // Walking the links rather than the records lets the head of the list be removed like any
    // other entry.
    for (ZelColormap **linkPtr = &dispPtr->cmapList; *linkPtr != NULL;
         linkPtr = &(*linkPtr)->nextPtr) {
        ZelColormap *cmapPtr = *linkPtr;
        if (cmapPtr->colormap != colormap) {
            continue;
        }
        // Only the last user frees the colormap on the server. The record is unlinked before it is
        // freed, as its nextPtr is still needed.
        if (--cmapPtr->refCount <= 0) {
            XFreeColormap(display, colormap);
            *linkPtr = cmapPtr->nextPtr;
            ZelFree(cmapPtr);
        }
        return;
    }
}

// Each call on a listed colormap needs one more Zel_FreeColormap before it goes away.
extern "C" void
Zel_PreserveColormap(Display *display, Colormap colormap)
{
    preserveFirst(displayRecord(display, "Zel_PreserveColormap"), colormap);
}
