/*
 * callout.cpp --
 *
 *	Where a widget runs Perl code of its own: its callbacks (a scale's
 *	-command, the scroll commands), whose failures become background
 *	errors with a line naming the widget, and the variables it follows,
 *	whose traces bring writes made elsewhere back to it.
 */
#include "kit_int.h"

/* Perl's flags of the traces: a global variable, writes, unsets. */
#define KIT_TRACE_FLAGS 0x61

/* Of Mox_GetVar and Mox_SetVar: the variable is global. */
#define KIT_GLOBAL_ONLY 1

namespace {

/*
 * traced --
 *
 *	A write from elsewhere.  The widget's own writes are not its news,
 *	and a widget whose window is gone (its _Destroyed may write the
 *	variable) follows nothing any more.
 */
char *
traced(ClientData clientData, Mox_Interp *interp, Var var, const char *part2, int flags)
{
    ZelKitVarLink *linkPtr = (ZelKitVarLink *)clientData;
    ZelKitWidget *widgetPtr = linkPtr->widget;

    if (linkPtr->writing || widgetPtr->window == NULL || linkPtr->changed == NULL) {
        return NULL;
    }
    ZelKitHold(widgetPtr);
    linkPtr->changed(widgetPtr, linkPtr);
    ZelKitRelease(widgetPtr);
    return NULL;
}

} // namespace

void
ZelKitCalloutBegin(ZelKitWidget *widgetPtr)
{
    ZelKitHold(widgetPtr);
}

int
ZelKitCalloutEnd(ZelKitWidget *widgetPtr, int status, const char *errorLine)
{
    Mox_Interp *interp = widgetPtr->interp;

    if (status != MOX_OK) {
        if (errorLine != NULL) {
            Mox_AddErrorInfo(interp, errorLine);
        }
        Mox_BackgroundError(interp);
    }
    Mox_ResetResult(interp);
    return ZelKitRelease(widgetPtr);
}

void
ZelKitVarInit(ZelKitVarLink *linkPtr, ZelKitWidget *widgetPtr, ZelKitVarProc *changed)
{
    linkPtr->widget = widgetPtr;
    linkPtr->changed = changed;
}

void
ZelKitVarTrace(ZelKitVarLink *linkPtr)
{
    if (linkPtr->traced || linkPtr->var == NULL) {
        return;
    }
    if (Mox_TraceVar(linkPtr->widget->interp, linkPtr->var, KIT_TRACE_FLAGS, traced, linkPtr)
        == MOX_OK) {
        linkPtr->traced = 1;
    }
}

void
ZelKitVarUntrace(ZelKitVarLink *linkPtr)
{
    if (linkPtr->traced) {
        Mox_UntraceVar(linkPtr->widget->interp, linkPtr->var, KIT_TRACE_FLAGS, traced, linkPtr);
        linkPtr->traced = 0;
    }
}

const char *
ZelKitVarText(ZelKitVarLink *linkPtr)
{
    if (linkPtr->var == NULL) {
        return "";
    }
    return LangString(Mox_GetVar(linkPtr->widget->interp, linkPtr->var, KIT_GLOBAL_ONLY));
}

double
ZelKitVarNumber(ZelKitVarLink *linkPtr)
{
    double number = 0;
    if (linkPtr->var != NULL) {
        Mox_Interp *interp = linkPtr->widget->interp;
        Mox_GetDouble(interp, Mox_GetVar(interp, linkPtr->var, KIT_GLOBAL_ONLY), &number);
    }
    return number;
}

/* The guard stays up only around the store itself: the write's own
 * trace is the one not to hear. */
const char *
ZelKitVarStore(ZelKitVarLink *linkPtr, const char *text)
{
    if (linkPtr->var == NULL) {
        return text;
    }
    linkPtr->writing++;
    const char *stored = Mox_SetVar(linkPtr->widget->interp, linkPtr->var, text, KIT_GLOBAL_ONLY);
    linkPtr->writing--;
    return stored;
}
