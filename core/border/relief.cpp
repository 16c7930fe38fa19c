/*
 * relief.cpp --
 *
 *	Relief names and the focus highlight ring.
 */
#include "core/border/border_int.h"

#include <string.h>

namespace {

// One accepted name: minLength is the shortest abbreviation that selects it, and relief is the
// code it stands for.
struct ReliefName {
    const char *name;
    int minLength;  /* "r" alone is ridge, not raised */
    int relief;
};

/* In the order names are tried. */
const ReliefName reliefNames[] = {
    {"flat", 1, ZEL_RELIEF_FLAT},
    {"groove", 2, ZEL_RELIEF_GROOVE},
    {"raised", 2, ZEL_RELIEF_RAISED},
    {"ridge", 1, ZEL_RELIEF_RIDGE},
    {"sunken", 1, ZEL_RELIEF_SUNKEN},
};

// Returns a row of the static table, or NULL for a code it doesn't hold.
const ReliefName *
byCode(int relief)
{
    for (const ReliefName &r : reliefNames) {
        if (r.relief == relief) {
            return &r;
        }
    }
    return NULL;
}

} // namespace

extern "C" int
Zel_GetRelief(Mox_Interp *interp, const char *name, int *reliefPtr)
{
    size_t length = strlen(name);
    for (const ReliefName &r : reliefNames) {
        // The whole of name must be a prefix of the row's name. "r" is too short for raised and
        // falls through to ridge, "ra" gives raised, and "g" alone is refused. An empty name fails
        // on the first character.
        if (name[0] == r.name[0] && length >= (size_t)r.minLength &&
            strncmp(name, r.name, length) == 0) {
            *reliefPtr = r.relief;
            return 0;
        }
    }
    Mox_SprintfResult(interp, "bad relief type \"%.50s\": must be %s", name,
                      "flat, groove, raised, ridge, or sunken");
    // On failure *reliefPtr is left as it was.
    return 1;
}

extern "C" const char *
Zel_NameOfRelief(int relief)
{
    const ReliefName *r = byCode(relief);
    // Both results are constant strings that the caller must not free.
    return r != NULL ? r->name : "unknown relief";
}

extern "C" void
Zel_DrawFocusHighlight(Zel_Window *winPtr, GC gc, int width, Drawable drawable)
{
    int w = winPtr->winChanges.width;
    int h = winPtr->winChanges.height;
    /* A window smaller than its ring gets empty sides, not sides whose
     * negative height wraps round. */
    int sideHeight = h - 2 * width > 0 ? h - 2 * width : 0;
    // Top and bottom span the full width and the sides fit between them: at 100 by 40 with a ring
    // of 2, the bottom starts at 38 and the sides run 36 pixels down from 2.
    XRectangle rects[4] = {
        {0, 0, (unsigned short)w, (unsigned short)width},
        {0, (short)(h - width), (unsigned short)w, (unsigned short)width},
        {0, (short)width, (unsigned short)width, (unsigned short)sideHeight},
        {(short)(w - width), (short)width, (unsigned short)width, (unsigned short)sideHeight},
    };
    XFillRectangles(winPtr->display, drawable, gc, rects, 4);
}
