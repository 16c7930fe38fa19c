/*
 * scroll_info.cpp --
 *
 *	The view of one scrolling direction: how much there is, how much
 *	shows and where the view starts, reported to the widget's scroll
 *	command as two fractions and moved by "moveto" and "scroll"
 *	requests.  Any type other than the double kind is read as the
 *	integer kind, the smaller of the two records.
 */
#include "zel/api.h"
#include "zel/lang.h"
#include "zel/config.h"
#include "zel/orb.h"

#include <limits.h>
#include <math.h>

namespace {

bool
isDouble(const OrbScrollInfo *siPtr)
{
    return siPtr->type == ORB_SCROLL_DOUBLE;
}

/* An offset computed from a request, held to what an int can hold. */
int
clampToInt(double value)
{
    if (isnan(value)) {
        return 0;
    }
    if (value <= (double)INT_MIN) {
        return INT_MIN;
    }
    if (value >= (double)INT_MAX) {
        return INT_MAX;
    }
    return (int)value;
}

/* The view kept inside the content; sums in 64 bits, so that no offset
 * the requests leave can overflow them. */
void
clampIntView(OrbIntScrollInfo *isiPtr)
{
    if (isiPtr->offset < 0 || isiPtr->window > isiPtr->total) {
        isiPtr->offset = 0;
    } else if ((long long)isiPtr->offset + isiPtr->window > isiPtr->total) {
        isiPtr->offset = isiPtr->total - isiPtr->window;
    }
}

void
clampDoubleView(OrbDoubleScrollInfo *dsiPtr)
{
    if (dsiPtr->offset < 0 || dsiPtr->window > dsiPtr->total) {
        dsiPtr->offset = 0;
    } else if (dsiPtr->offset + dsiPtr->window > dsiPtr->total) {
        dsiPtr->offset = dsiPtr->total - dsiPtr->window;
    }
}

/* Moves the view as a parsed request says. */
void
moveIntView(OrbIntScrollInfo *isiPtr, int request, double fraction, int count)
{
    switch (request) {
    case ZEL_SCROLL_MOVETO:
        isiPtr->offset = clampToInt(fraction * isiPtr->total);
        break;
    case ZEL_SCROLL_PAGES:
        isiPtr->offset = clampToInt((double)isiPtr->offset + (double)count * isiPtr->window);
        break;
    case ZEL_SCROLL_UNITS:
        isiPtr->offset = clampToInt((double)isiPtr->offset + (double)count * isiPtr->unit);
        break;
    }
}

void
moveDoubleView(OrbDoubleScrollInfo *dsiPtr, int request, double fraction, int count)
{
    switch (request) {
    case ZEL_SCROLL_MOVETO:
        dsiPtr->offset = fraction * dsiPtr->total;
        break;
    case ZEL_SCROLL_PAGES:
        dsiPtr->offset += count * dsiPtr->window;
        break;
    case ZEL_SCROLL_UNITS:
        dsiPtr->offset += count * dsiPtr->unit;
        break;
    }
}

} // namespace

extern "C" void
Orb_InitScrollInfo(OrbScrollInfo *siPtr, int type)
{
    siPtr->type = type;
    siPtr->command = NULL;
    if (isDouble(siPtr)) {
        OrbDoubleScrollInfo *dsiPtr = (OrbDoubleScrollInfo *)siPtr;
        dsiPtr->total = 1.0;
        dsiPtr->window = 1.0;
        dsiPtr->offset = 0.0;
        dsiPtr->unit = 1.0;
    } else {
        OrbIntScrollInfo *isiPtr = (OrbIntScrollInfo *)siPtr;
        isiPtr->total = 1;
        isiPtr->window = 1;
        isiPtr->offset = 0;
        isiPtr->unit = 1;
    }
}

/*
 * Orb_GetScrollFractions --
 *
 *	The first and last visible fractions of the content; all of it
 *	shows when there is none or the window is larger.
 */
extern "C" void
Orb_GetScrollFractions(OrbScrollInfo *siPtr, double *firstPtr, double *lastPtr)
{
    double total, window, offset;
    if (isDouble(siPtr)) {
        OrbDoubleScrollInfo *dsiPtr = (OrbDoubleScrollInfo *)siPtr;
        total = dsiPtr->total;
        window = dsiPtr->window;
        offset = dsiPtr->offset;
    } else {
        OrbIntScrollInfo *isiPtr = (OrbIntScrollInfo *)siPtr;
        total = isiPtr->total;
        window = isiPtr->window;
        offset = isiPtr->offset;
    }
    if (total == 0 || window > total) {
        *firstPtr = 0.0;
        *lastPtr = 1.0;
    } else {
        *firstPtr = offset / total;
        *lastPtr = (offset + window) / total;
    }
}

/*
 * Orb_UpdateScrollBar --
 *
 *	Keeps the view inside the content and tells the scroll command.  A
 *	failing command is reported in the background; the view stays
 *	updated.
 */
extern "C" void
Orb_UpdateScrollBar(Mox_Interp *interp, OrbScrollInfo *siPtr)
{
    if (isDouble(siPtr)) {
        clampDoubleView((OrbDoubleScrollInfo *)siPtr);
    } else {
        clampIntView((OrbIntScrollInfo *)siPtr);
    }
    if (siPtr->command == NULL) {
        return;
    }
    double first, last;
    Orb_GetScrollFractions(siPtr, &first, &last);
    if (LangDoCallback(interp, siPtr->command, 0, 2, "%g %g", first, last) != MOX_OK) {
        Mox_AddErrorInfo(interp, "\n    (scrolling command executed by orbTList)");
        Mox_BackgroundError(interp);
    }
}

/*
 * Orb_SetScrollBarView --
 *
 *	args are the words after the widget and its view subcommand, which
 *	stand just before them in the same vector.  With compat set, an
 *	integer word alone is the new offset.  The view is not clamped:
 *	the caller updates it afterwards.
 */
extern "C" int
Orb_SetScrollBarView(Mox_Interp *interp, OrbScrollInfo *siPtr, int argc, Arg *args,
                     int compat)
{
    int offset;
    if (compat && argc > 0 && Mox_GetInt(interp, args[0], &offset) == MOX_OK) {
        if (isDouble(siPtr)) {
            ((OrbDoubleScrollInfo *)siPtr)->offset = offset;
        } else {
            ((OrbIntScrollInfo *)siPtr)->offset = offset;
        }
        return MOX_OK;
    }

    Mox_ResetResult(interp);
    double fraction = 0.0;
    int count = 0;
    int request = Zel_GetScrollInfo(interp, argc + 2, args - 2, &fraction, &count);
    if (request == ZEL_SCROLL_ERROR) {
        return MOX_ERROR;
    }
    if (isDouble(siPtr)) {
        moveDoubleView((OrbDoubleScrollInfo *)siPtr, request, fraction, count);
    } else {
        moveIntView((OrbIntScrollInfo *)siPtr, request, fraction, count);
    }
    return MOX_OK;
}
