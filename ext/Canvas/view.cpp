/*
 * view.cpp --
 *
 *	The view: the origin that maps canvas coordinates to the window,
 *	rounded to the scroll increments and confined to the scroll region;
 *	the visible fractions of the region; the "xview", "yview", "scan",
 *	"canvasx" and "canvasy" subcommands; and the scroll commands that
 *	keep scrollbars in step.  x and y work alike, each through its row
 *	of the axis table.  Origins are computed wide and held to the int
 *	range, so that any view request gives a defined origin.
 */
#include "canvas.h"

#include <math.h>

namespace {

/* The fields of one direction. */
struct Axis {
    int ZelCanvas::*origin;
    int ZelCanvas::*scroll1;
    int ZelCanvas::*scroll2;
    int ZelCanvas::*increment;
    int XWindowChanges::*size;
    ZelKitScan ZelCanvas::*scan;
    LangCallback *ZelCanvas::*command;
};

const Axis axes[2] = {
    {&ZelCanvas::xOrigin, &ZelCanvas::scrollX1, &ZelCanvas::scrollX2,
     &ZelCanvas::xScrollIncrement, &XWindowChanges::width, &ZelCanvas::xScan,
     &ZelCanvas::xScrollCmd},
    {&ZelCanvas::yOrigin, &ZelCanvas::scrollY1, &ZelCanvas::scrollY2,
     &ZelCanvas::yScrollIncrement, &XWindowChanges::height, &ZelCanvas::yScan,
     &ZelCanvas::yScrollCmd},
};

long long
windowSize(const ZelCanvas *canvasPtr, const Axis &axis)
{
    return canvasPtr->kit.window != NULL ? canvasPtr->kit.window->winChanges.*axis.size : 0;
}

/*
 * placeOrigin --
 *
 *	The origin wanted, rounded so that the drawing area's edge falls on
 *	a multiple of the increment, then moved back into the scroll region
 *	when confined and the view sticks out on one side only.  The
 *	remainders keep the sign of their left operand.
 */
int
placeOrigin(const ZelCanvas *canvasPtr, const Axis &axis, long long origin)
{
    long long inset = canvasPtr->kit.inset;
    long long increment = canvasPtr->*axis.increment;

    if (increment > 0) {
        long long half = increment / 2;
        if (origin >= 0) {
            origin = origin + half - (origin + half + inset) % increment;
        } else {
            origin = origin - half + (half - origin - inset) % increment;
        }
    }
    if (canvasPtr->confine && canvasPtr->regionString != NULL) {
        long long left = origin + inset - canvasPtr->*axis.scroll1;
        long long right = canvasPtr->*axis.scroll2 - (origin + windowSize(canvasPtr, axis) - inset);
        if (left < 0 && right > 0) {
            long long delta = -left < right ? -left : right;
            origin += increment > 0 ? delta - delta % increment : delta;
        } else if (right < 0 && left > 0) {
            long long delta = -right < left ? -right : left;
            origin -= increment > 0 ? delta - delta % increment : delta;
        }
    }
    return ZelCanvasClampInt(origin);
}

void
fractionsOf(const ZelCanvas *canvasPtr, const Axis &axis, double *fractions)
{
    long long origin = canvasPtr->*axis.origin, inset = canvasPtr->kit.inset;
    CanvasScrollFractions(ZelCanvasClampInt(origin + inset),
                          ZelCanvasClampInt(origin + windowSize(canvasPtr, axis) - inset),
                          canvasPtr->*axis.scroll1, canvasPtr->*axis.scroll2, &fractions[0],
                          &fractions[1]);
}

/* A new origin along one axis, the other kept. */
void
moveOrigin(ZelCanvas *canvasPtr, int axisIndex, long long origin)
{
    int x = axisIndex == 0 ? ZelCanvasClampInt(origin) : canvasPtr->xOrigin;
    int y = axisIndex == 1 ? ZelCanvasClampInt(origin) : canvasPtr->yOrigin;
    CanvasSetOrigin(canvasPtr, x, y);
}

/* A multiple of a double held to the int range before the conversion. */
long long
truncated(double value)
{
    return ZelCanvasTruncate(value);
}

/* "xview" or "yview": the fractions, or a move by a fraction, by pages
 * or by units (the increment, or a tenth of the drawing area). */
int
viewCmd(ZelCanvas *canvasPtr, int axisIndex, Mox_Interp *interp, int argc, Arg *argv)
{
    const Axis &axis = axes[axisIndex];
    double fraction;
    int count;

    if (argc == 2) {
        double fractions[2];
        fractionsOf(canvasPtr, axis, fractions);
        Mox_DoubleResults(interp, 2, 0, fractions[0], fractions[1]);
        return MOX_OK;
    }
    long long origin = canvasPtr->*axis.origin;
    long long span = windowSize(canvasPtr, axis) - 2LL * canvasPtr->kit.inset;
    long long increment = canvasPtr->*axis.increment;
    switch (Zel_GetScrollInfo(interp, argc, argv, &fraction, &count)) {
    case ZEL_SCROLL_MOVETO: {
        long long region = (long long)(canvasPtr->*axis.scroll2) - canvasPtr->*axis.scroll1;
        origin = canvasPtr->*axis.scroll1 - (long long)canvasPtr->kit.inset
                 + truncated(fraction * (double)region + 0.5);
        break;
    }
    case ZEL_SCROLL_PAGES:
        origin = truncated((double)origin + count * 0.9 * (double)span);
        break;
    case ZEL_SCROLL_UNITS:
        origin = increment > 0 ? origin + count * increment
                               : truncated((double)origin + count * 0.1 * (double)span);
        break;
    default:
        return MOX_ERROR;
    }
    moveOrigin(canvasPtr, axisIndex, origin);
    return MOX_OK;
}

/* "canvasx" or "canvasy": a window coordinate as a canvas coordinate,
 * rounded to the grid when a spacing is given (halves away from zero). */
int
canvasCoordCmd(ZelCanvas *canvasPtr, int axisIndex, Mox_Interp *interp, int argc, Arg *argv)
{
    int pixels;
    double spacing = 0;

    if (Zel_GetPixels(interp, canvasPtr->kit.window, LangString(argv[2]), &pixels) != MOX_OK
        || (argc == 4
            && Zel_CanvasParseCoord(interp, canvasPtr, LangString(argv[3]), &spacing) != MOX_OK)) {
        return MOX_ERROR;
    }
    double value = (double)pixels + canvasPtr->*axes[axisIndex].origin;
    if (spacing > 0) {
        value = value >= 0 ? spacing * trunc(value / spacing + 0.5)
                           : -spacing * trunc(-value / spacing + 0.5);
    }
    Mox_DoubleResults(interp, 1, 0, value);
    return MOX_OK;
}

int
scanMark(ZelCanvas *canvasPtr, const int *point)
{
    for (int i = 0; i < 2; i++) {
        ZelKitScanMark(&(canvasPtr->*axes[i].scan), point[i], canvasPtr->*axes[i].origin);
    }
    return MOX_OK;
}

/* The view moves ten times as far as the pointer, the other way. */
int
scanDragto(ZelCanvas *canvasPtr, const int *point)
{
    long long origins[2];
    for (int i = 0; i < 2; i++) {
        const ZelKitScan &scan = canvasPtr->*axes[i].scan;
        origins[i] = scan.view - 10LL * ((long long)point[i] - scan.mark);
    }
    CanvasSetOrigin(canvasPtr, ZelCanvasClampInt(origins[0]), ZelCanvasClampInt(origins[1]));
    return MOX_OK;
}

const ZelKitSubcommand scanRows[] = {
    {"mark", 1, 5, 5, NULL, NULL},
    {"dragto", 1, 5, 5, NULL, NULL},
    {NULL, 0, 0, 0, NULL, NULL},
};

int (*const scanProcs[])(ZelCanvas *, const int *) = {scanMark, scanDragto};

const ZelKitSubcommandTable scanTable = {scanRows, 2, "scan option", NULL, 0};

} // namespace

/*
 * CanvasSetOrigin --
 *
 *	Both the old and the new view are damaged, so that an item shown
 *	only in the old one (a window item) is drawn once more and moves out
 *	of sight with it.
 */
void
CanvasSetOrigin(ZelCanvas *canvasPtr, int xOrigin, int yOrigin)
{
    int x = placeOrigin(canvasPtr, axes[0], xOrigin);
    int y = placeOrigin(canvasPtr, axes[1], yOrigin);

    if (x == canvasPtr->xOrigin && y == canvasPtr->yOrigin) {
        return;
    }
    CanvasDamageWindow(canvasPtr);
    canvasPtr->xOrigin = x;
    canvasPtr->yOrigin = y;
    canvasPtr->kit.flags |= ZEL_CANVAS_UPDATE_SCROLLBARS;
    CanvasDamageWindow(canvasPtr);
}

/* The part of object1..object2 that screen1..screen2 shows; all of it
 * when the range is empty. */
void
CanvasScrollFractions(int screen1, int screen2, int object1, int object2, double *firstPtr,
                      double *lastPtr)
{
    double range = (double)object2 - object1;

    if (range <= 0) {
        *firstPtr = 0.0;
        *lastPtr = 1.0;
        return;
    }
    double first = ((double)screen1 - object1) / range;
    double last = ((double)screen2 - object1) / range;
    first = first < 0 ? 0.0 : first;
    last = last > 1 ? 1.0 : last;
    *firstPtr = first;
    *lastPtr = last < first ? first : last;
}

/*
 * CanvasUpdateScrollbars --
 *
 *	Both callbacks are held and both views read before the first call:
 *	a callback may reconfigure or destroy the canvas, and nothing of the
 *	record is read after it.
 */
void
CanvasUpdateScrollbars(ZelCanvas *canvasPtr)
{
    LangCallback *commands[2];
    double fractions[2][2];

    canvasPtr->kit.flags &= ~ZEL_CANVAS_UPDATE_SCROLLBARS;
    for (int i = 0; i < 2; i++) {
        LangCallback *command = canvasPtr->*axes[i].command;
        commands[i] = command != NULL ? LangCopyCallback(command) : NULL;
        fractionsOf(canvasPtr, axes[i], fractions[i]);
    }
    for (int i = 0; i < 2; i++) {
        if (commands[i] != NULL) {
            ZelKitCallout(&canvasPtr->kit, commands[i], NULL, " %g %g", fractions[i][0],
                          fractions[i][1]);
            LangFreeCallback(commands[i]);
        }
    }
}

int
CanvasXviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return viewCmd((ZelCanvas *)widgetPtr, 0, interp, argc, argv);
}

int
CanvasYviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return viewCmd((ZelCanvas *)widgetPtr, 1, interp, argc, argv);
}

int
CanvasCanvasxCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return canvasCoordCmd((ZelCanvas *)widgetPtr, 0, interp, argc, argv);
}

int
CanvasCanvasyCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return canvasCoordCmd((ZelCanvas *)widgetPtr, 1, interp, argc, argv);
}

/* "scan mark x y" and "scan dragto x y"; the point is read first. */
int
CanvasScanCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    int point[2];

    if (Mox_GetInt(interp, argv[3], &point[0]) != MOX_OK
        || Mox_GetInt(interp, argv[4], &point[1]) != MOX_OK) {
        return MOX_ERROR;
    }
    const ZelKitSubcommand *rowPtr = ZelKitFindSubcommand(interp, &scanTable, argv[2]);
    if (rowPtr == NULL) {
        return MOX_ERROR;
    }
    return scanProcs[rowPtr - scanRows]((ZelCanvas *)widgetPtr, point);
}
