/*
 * scrollbar_cmd.cpp --
 *
 *	The scrollbar's subcommands: the active element, the view in its
 *	two forms (fractions, or the old four units), and the conversions
 *	between window points and fractions that the bindings use.
 */
#include "scrollbar.h"

#include <math.h>
#include <string.h>

namespace {

/* The element names by number; 0, outside, has none. */
const char *const elementNames[] = {"", "arrow1", "trough1", "slider", "trough2", "arrow2"};

void
setResult(Mox_Interp *interp, const char *text)
{
    Mox_SetResult(interp, (char *)text, MOX_STATIC);
}

/* The two integer words after the subcommand. */
int
readPoint(Mox_Interp *interp, Arg *argv, int *xPtr, int *yPtr)
{
    if (Mox_GetInt(interp, argv[2], xPtr) != MOX_OK
        || Mox_GetInt(interp, argv[3], yPtr) != MOX_OK) {
        return MOX_ERROR;
    }
    return MOX_OK;
}

/* The new view drawn: the slider moves, the size asked for may too. */
void
viewChanged(ZelScrollbar *scrollPtr)
{
    ZelScrollbarGeometry(&scrollPtr->kit);
    ZelKitScheduleRedraw(&scrollPtr->kit, ZEL_KIT_REDRAW_ALL);
}

int
activateCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;

    if (argc == 2) {
        setResult(interp, elementNames[scrollPtr->activeElement]);
        return MOX_OK;
    }
    const char *word = LangString(argv[2]);
    size_t length = strlen(word);
    if (LangStringMatch("arrow1", argv[2])) {
        scrollPtr->activeElement = ZEL_SCROLLBAR_ARROW1;
    } else if (LangStringMatch("arrow2", argv[2])) {
        scrollPtr->activeElement = ZEL_SCROLLBAR_ARROW2;
    } else if (length > 0 && strncmp(word, "slider", length) == 0) {
        scrollPtr->activeElement = ZEL_SCROLLBAR_SLIDER;
    } else {
        scrollPtr->activeElement = ZEL_SCROLLBAR_OUTSIDE;
    }
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
    return MOX_OK;
}

/*
 * fieldFraction --
 *
 *	Reads the point x y: the distance of its coordinate along the bar
 *	from `from`, over the pixels the slider's top can travel between
 *	the arrows; 0 when there are none.
 */
int
fieldFraction(Mox_Interp *interp, const ZelScrollbar *scrollPtr, Arg *argv, double from,
              double *fractionPtr)
{
    int x, y;
    if (readPoint(interp, argv, &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    int divisor = ZelScrollbarLength(scrollPtr) - 1
                  - 2 * (scrollPtr->arrowLength + scrollPtr->kit.inset);
    double along = scrollPtr->vertical ? y : x;
    *fractionPtr = divisor == 0 ? 0.0 : (along - from) / divisor;
    return MOX_OK;
}

/* The fraction a move of the slider makes. */
int
deltaCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    double fraction;
    if (fieldFraction(interp, (ZelScrollbar *)widgetPtr, argv, 0, &fraction) != MOX_OK) {
        return MOX_ERROR;
    }
    Mox_DoubleResults(interp, 1, 0, fraction);
    return MOX_OK;
}

/* The fraction at a point, within 0..1. */
int
fractionCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    double fraction;
    if (fieldFraction(interp, scrollPtr, argv, scrollPtr->arrowLength + widgetPtr->inset,
                      &fraction) != MOX_OK) {
        return MOX_ERROR;
    }
    Mox_DoubleResults(interp, 1, 0, fraction < 0 ? 0 : fraction > 1 ? 1 : fraction);
    return MOX_OK;
}

int
getCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;

    if (widgetPtr->flags & ZEL_SCROLLBAR_NEW_STYLE) {
        Mox_DoubleResults(interp, 2, 0, scrollPtr->firstFraction, scrollPtr->lastFraction);
    } else {
        Mox_IntResults(interp, 4, 0, scrollPtr->totalUnits, scrollPtr->windowUnits,
                       scrollPtr->firstUnit, scrollPtr->lastUnit);
    }
    return MOX_OK;
}

int
identifyCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    int x, y;

    if (readPoint(interp, argv, &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    setResult(interp, elementNames[ZelScrollbarElementAt(scrollPtr, x, y)]);
    return MOX_OK;
}

/* The fractions of the new form: first within 0..1, last within
 * first..1.  NaN, which compares false with everything, counts as 0. */
void
setFractions(ZelScrollbar *scrollPtr, double first, double last)
{
    first = isnan(first) || first < 0 ? 0 : first > 1 ? 1 : first;
    last = isnan(last) ? 0 : last;
    if (first > last) {
        last = first;
    } else if (last > 1) {
        last = 1;
    }
    scrollPtr->firstFraction = first;
    scrollPtr->lastFraction = last;
    scrollPtr->kit.flags |= ZEL_SCROLLBAR_NEW_STYLE;
}

/* The old form: a document of total units, window units of it shown,
 * first to last. */
void
setUnits(ZelScrollbar *scrollPtr, int total, int window, int first, int last)
{
    total = total < 0 ? 0 : total;
    window = window < 0 ? 0 : window;
    if (total > 0) {
        last = last < first ? first : last;
    } else {
        first = last = 0;
    }
    scrollPtr->totalUnits = total;
    scrollPtr->windowUnits = window;
    scrollPtr->firstUnit = first;
    scrollPtr->lastUnit = last;
    scrollPtr->firstFraction = total == 0 ? 0.0 : (double)first / total;
    scrollPtr->lastFraction = total == 0 ? 1.0 : ((double)last + 1) / total;
    scrollPtr->kit.flags &= ~ZEL_SCROLLBAR_NEW_STYLE;
}

int
setCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;

    if (argc == 4) {
        double first, last;
        Mox_GetDouble(interp, argv[2], &first);
        Mox_GetDouble(interp, argv[3], &last);
        setFractions(scrollPtr, first, last);
    } else if (argc == 6) {
        int units[4];
        for (int i = 0; i < 4; i++) {
            if (Mox_GetInt(interp, argv[2 + i], &units[i]) != MOX_OK) {
                return MOX_ERROR;
            }
        }
        setUnits(scrollPtr, units[0], units[1], units[2], units[3]);
    } else {
        ZelKitWrongArgs(interp, &zelScrollbarCommands, argv[0],
                        " set firstFraction lastFraction\" or \"");
        Mox_AppendResult(interp, LangString(argv[0]),
                         " set totalUnits windowUnits firstUnit lastUnit\"", NULL);
        return MOX_ERROR;
    }
    viewChanged(scrollPtr);
    return MOX_OK;
}

const ZelKitSubcommand scrollbarRows[] = {
    {"activate", 1, 2, 3, " activate element\"", activateCmd},
    {"cget", 2, 3, 3, " cget option\"", ZelKitCgetCmd},
    {"configure", 2, 2, ZEL_KIT_ANY, NULL, ZelKitConfigureCmd},
    {"delta", 1, 4, 4, " delta xDelta yDelta\"", deltaCmd},
    {"fraction", 1, 4, 4, " fraction x y\"", fractionCmd},
    {"get", 1, 2, 2, " get\"", getCmd},
    {"identify", 1, 4, 4, " identify x y\"", identifyCmd},
    {"set", 1, 2, ZEL_KIT_ANY, NULL, setCmd},
    {NULL, 0, 0, 0, NULL, NULL},
};

} // namespace

const ZelKitSubcommandTable zelScrollbarCommands = {
    scrollbarRows, 1, "option", " option ?arg arg ...?\"", 0,
};
