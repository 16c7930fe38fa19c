/*
 * configure.cpp --
 *
 *	The configure pipeline every kit widget runs, and the checks and
 *	derivations that several kinds share.  A configuration that fails
 *	part-way has still changed some options (and freed the values they
 *	replaced: a font, a colour), so the steps after it run all the same
 *	and only then is the first failure returned; otherwise the widget
 *	would stop following its variable, or draw with a GC whose font is
 *	gone.
 */
#include "kit_int.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

namespace {

void
untraceVariables(ZelKitWidget *widgetPtr)
{
    const ZelKitVarSpec *specPtr = widgetPtr->classPtr->variables;
    for (; specPtr != NULL && specPtr->offset != 0; specPtr++) {
        ZelKitVarUntrace(ZelKitLinkOf(widgetPtr, specPtr));
    }
}

/* Reading a variable can run Perl code (a tied variable's FETCH). */
void
relinkVariables(ZelKitWidget *widgetPtr)
{
    const ZelKitVarSpec *specPtr = widgetPtr->classPtr->variables;
    for (; specPtr != NULL && specPtr->offset != 0 && widgetPtr->window != NULL; specPtr++) {
        ZelKitVarLink *linkPtr = ZelKitLinkOf(widgetPtr, specPtr);
        if (linkPtr->var == NULL) {
            continue;
        }
        if (specPtr->read == NULL || specPtr->read(widgetPtr, linkPtr)) {
            ZelKitVarTrace(linkPtr);
        }
    }
}

/* The kind's checks, after the options. */
int
check(ZelKitWidget *widgetPtr, Mox_Interp *interp, int status)
{
    ZelKitCheckProc *checkProc = widgetPtr->classPtr->check;
    return checkProc == NULL ? status : ZelKitCheckMore(widgetPtr, interp, checkProc, status);
}

/* What every kit widget derives from its decoration options. */
void
deriveDecoration(ZelKitWidget *widgetPtr)
{
    if (widgetPtr->border != NULL) {
        Zel_SetBackgroundFromBorder(widgetPtr->window, widgetPtr->border);
    }
    if (widgetPtr->highlightWidth < 0) {
        widgetPtr->highlightWidth = 0;
    }
    widgetPtr->inset = ZelKitClampCoord((long long)widgetPtr->highlightWidth
                                        + widgetPtr->borderWidth);
    Zel_SetInternalBorder(widgetPtr->window, widgetPtr->inset);
}

} // namespace

/*
 * ZelKitConfigure --
 *
 *	Each step after one that can run Perl code goes on only while the
 *	window exists.  A first configuration that fails among the options
 *	stops there: the record holds no complete set of values yet, and
 *	creation destroys the window anyway.
 */
int
ZelKitConfigure(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv, int flags)
{
    const ZelKitClass *classPtr = widgetPtr->classPtr;

    if (widgetPtr->window == NULL) {
        return MOX_OK;
    }
    ZelKitHold(widgetPtr);
    untraceVariables(widgetPtr);
    int status = Zel_ConfigureWidget(interp, widgetPtr->window, classPtr->specs, argc, argv,
                                     (char *)widgetPtr, flags | classPtr->kindMask);
    if (status != MOX_OK && !(widgetPtr->flags & ZEL_KIT_CONFIGURED)) {
        ZelKitRelease(widgetPtr);
        return status;
    }
    widgetPtr->flags |= ZEL_KIT_CONFIGURED;
    relinkVariables(widgetPtr);
    if (widgetPtr->window != NULL) {
        status = check(widgetPtr, interp, status);
        deriveDecoration(widgetPtr);
        if (classPtr->derive != NULL) {
            classPtr->derive(widgetPtr);
        }
    }
    if (widgetPtr->window != NULL && classPtr->layout != NULL) {
        classPtr->layout(widgetPtr);
    }
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
    ZelKitRelease(widgetPtr);
    return status;
}

/*
 * ZelKitCheckMore --
 *
 *	One more check after those that gave `status`: it runs all the same,
 *	but after a failure its message is dropped, since the first one
 *	stands.  Answers the first failure.
 */
int
ZelKitCheckMore(ZelKitWidget *widgetPtr, Mox_Interp *interp, ZelKitCheckProc *checkProc,
                int status)
{
    if (status == MOX_OK) {
        return checkProc(widgetPtr, interp);
    }
    Arg saved = LangSaveResult(&interp);
    checkProc(widgetPtr, interp);
    LangRestoreResult(&interp, saved);
    return status;
}

/*
 * ZelKitCheckOrient --
 *
 *	A prefix of "vertical" or of "horizontal", compared over the
 *	value's own length, so that an empty value means vertical.  A
 *	refused value leaves *verticalPtr as it was.
 */
int
ZelKitCheckOrient(Mox_Interp *interp, const char *orient, int *verticalPtr)
{
    const char *text = orient != NULL ? orient : "";
    size_t length = strlen(text);

    if (strncmp(text, "vertical", length) == 0) {
        *verticalPtr = 1;
    } else if (strncmp(text, "horizontal", length) == 0) {
        *verticalPtr = 0;
    } else {
        Mox_AppendResult(interp, "bad orientation \"", text,
                         "\": must be vertical or horizontal", NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/*
 * ZelKitCheckState --
 *
 *	"normal", "disabled" and, where allowed, "active"; anything else is
 *	refused and the state becomes "normal".
 */
int
ZelKitCheckState(Mox_Interp *interp, Zel_Uid *statePtr, int allowActive)
{
    Zel_Uid state = *statePtr;

    if (state == zelNormalUid || state == zelDisabledUid
        || (allowActive && state == zelActiveUid)) {
        return MOX_OK;
    }
    Mox_AppendResult(interp, "bad state value \"", state != NULL ? state : "",
                     allowActive ? "\": must be normal, active, or disabled"
                                 : "\": must be normal or disabled",
                     NULL);
    *statePtr = zelNormalUid;
    return MOX_ERROR;
}

/* The new GC is got before the old one goes, so that one with the same
 * values stays in the cache instead of being made again. */
void
ZelKitReplaceGC(ZelKitWidget *widgetPtr, GC *gcPtr, unsigned long mask, XGCValues *valuesPtr)
{
    GC gc = Zel_GetGC(widgetPtr->window, mask, valuesPtr);
    if (*gcPtr != NULL) {
        Zel_FreeGC(widgetPtr->display, *gcPtr);
    }
    *gcPtr = gc;
}

int
ZelKitClampCoord(long long value)
{
    if (value > SHRT_MAX) {
        return SHRT_MAX;
    }
    if (value < SHRT_MIN) {
        return SHRT_MIN;
    }
    return (int)value;
}

/* The text kept as the option converters keep texts, so that freeing
 * the options frees it. */
void
ZelKitReplaceText(char **fieldPtr, const char *text)
{
    size_t size = strlen(text) + 1;
    char *copy = (char *)malloc(size);
    if (copy == NULL) {
        Mox_Panic("out of memory for a widget's text");
    }
    memcpy(copy, text, size);
    free(*fieldPtr);
    *fieldPtr = copy;
}
