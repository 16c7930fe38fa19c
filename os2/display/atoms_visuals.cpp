/*
 * atoms_visuals.cpp --
 *
 *	Atoms and visual information.  The platform has no atom server: the
 *	core's atom cache asks once per name and remembers both directions,
 *	so a counter past the predefined atoms is all an atom needs.  The
 *	display has one visual, that of its root window.
 */
#include "zel/api.h"

#include <stdlib.h>

namespace {

Atom lastAtom = XA_LAST_PREDEFINED;

/* The field each XGetVisualInfo mask bit compares. */
bool
fieldsDiffer(long bit, const XVisualInfo *a, const XVisualInfo *b)
{
    switch (bit) {
    case VisualIDMask: return a->visualid != b->visualid;
    case VisualScreenMask: return a->screen != b->screen;
    case VisualDepthMask: return a->depth != b->depth;
    case VisualClassMask: return a->c_class != b->c_class;
    case VisualRedMaskMask: return a->red_mask != b->red_mask;
    case VisualGreenMaskMask: return a->green_mask != b->green_mask;
    case VisualBlueMaskMask: return a->blue_mask != b->blue_mask;
    case VisualColormapSizeMask: return a->colormap_size != b->colormap_size;
    case VisualBitsPerRGBMask: return a->bits_per_rgb != b->bits_per_rgb;
    }
    return false;
}

} // namespace

/* The name is not looked at: the same name asked again gets a new atom. */
extern "C" Atom
XInternAtom(Display *display, const char *name, int onlyIfExists)
{
    display->request++;
    return ++lastAtom;
}

extern "C" XVisualInfo *
XGetVisualInfo(Display *display, long mask, XVisualInfo *templ, int *count)
{
    Visual *visual = display->screens[0].root_visual;
    XVisualInfo *info = (XVisualInfo *)calloc(1, sizeof(XVisualInfo));
    if (info == NULL) return NULL;
    info->visual = visual;
    info->visualid = visual->visualid;
    info->screen = 0;
    info->depth = visual->bits_per_rgb;
    info->c_class = visual->c_class;
    info->red_mask = visual->red_mask;
    info->green_mask = visual->green_mask;
    info->blue_mask = visual->blue_mask;
    info->colormap_size = visual->map_entries;
    info->bits_per_rgb = visual->bits_per_rgb;
    for (long bit = 1; bit <= VisualBitsPerRGBMask; bit <<= 1) {
        if ((mask & bit) && fieldsDiffer(bit, templ, info)) {
            free(info);
            return NULL;
        }
    }
    *count = 1;
    return info;
}
