/*
 * life.cpp --
 *
 *	The life of a kit widget's record: made with its window, held by
 *	whatever may run Perl code while it works, and freed through
 *	Mox_EventuallyFree once the window is really gone and nobody holds
 *	it any more.  Also the event handler every kit widget has.
 */
#include "kit_int.h"

#include <string.h>

namespace {

/* Frees the record once the last hold is let go. */
void
freeRecord(char *blockPtr)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)blockPtr;
    const ZelKitClass *classPtr = widgetPtr->classPtr;

    if (classPtr->variables != NULL) {
        for (const ZelKitVarSpec *specPtr = classPtr->variables; specPtr->offset != 0; specPtr++) {
            ZelKitVarUntrace(ZelKitLinkOf(widgetPtr, specPtr));
        }
    }
    if (classPtr->release != NULL) {
        classPtr->release(widgetPtr);
    }
    if (widgetPtr->copyGC != NULL) {
        Zel_FreeGC(widgetPtr->display, widgetPtr->copyGC);
    }
    Zel_FreeOptions(classPtr->specs, blockPtr, widgetPtr->display, classPtr->kindMask);
    safefree(widgetPtr);
}

int
fetchSelection(ClientData clientData, int offset, char *buffer, int maxBytes)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    return widgetPtr->classPtr->fetchSelection(widgetPtr, offset, buffer, maxBytes);
}

void
detach(ZelKitWidget *widgetPtr)
{
    if (widgetPtr->classPtr->detach != NULL) {
        widgetPtr->classPtr->detach(widgetPtr);
    }
}

/* The defaults of the events a kind leaves to the kit. */
void
defaultEvent(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    const ZelKitClass *classPtr = widgetPtr->classPtr;

    switch (eventPtr->type) {
    case Expose:
        if (eventPtr->xexpose.count == 0) {
            ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
        }
        break;
    case ConfigureNotify:
        if (classPtr->layout != NULL) {
            classPtr->layout(widgetPtr);
        }
        ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
        break;
    case FocusIn:
    case FocusOut:
        if (!ZelKitFocusEvent(widgetPtr, eventPtr)) {
            break;
        }
        if (classPtr->focus != NULL) {
            classPtr->focus(widgetPtr);
        } else if (widgetPtr->highlightWidth > 0) {
            ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
        }
        break;
    case DestroyNotify:
        ZelKitDestroyNotify(widgetPtr, eventPtr);
        break;
    }
}

} // namespace

ZelKitVarLink *
ZelKitLinkOf(ZelKitWidget *widgetPtr, const ZelKitVarSpec *specPtr)
{
    return (ZelKitVarLink *)((char *)widgetPtr + specPtr->offset);
}

void
ZelKitHold(ZelKitWidget *widgetPtr)
{
    dTHX;
    Mox_Preserve(widgetPtr);
    SvREFCNT_inc_simple_void((SV *)widgetPtr->interp);
}

/* The interpreter goes last: its end may take more records with it. */
int
ZelKitRelease(ZelKitWidget *widgetPtr)
{
    dTHX;
    Mox_Interp *interp = widgetPtr->interp;
    int alive = widgetPtr->window != NULL;

    Mox_Release(widgetPtr);
    SvREFCNT_dec((SV *)interp);
    return alive;
}

int
ZelKitViewable(const ZelKitWidget *widgetPtr)
{
    return widgetPtr->window != NULL && (widgetPtr->window->flags & ZEL_MAPPED);
}

/*
 * ZelKitNew --
 *
 *	The record of a new window: zeroed apart from its head, with the
 *	widget object, the class, the event handler, the PRIMARY handler
 *	and the variable links of its kind; then the kind fills its own
 *	part (init).
 */
ZelKitWidget *
ZelKitNew(const ZelKitClass *classPtr, Mox_Interp *interp, Zel_Window *winPtr)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)safecalloc(1, classPtr->recordSize);
    unsigned long mask = classPtr->eventMask != 0
        ? classPtr->eventMask
        : ExposureMask | StructureNotifyMask | FocusChangeMask;

    widgetPtr->window = winPtr;
    widgetPtr->display = winPtr->display;
    widgetPtr->interp = interp;
    widgetPtr->classPtr = classPtr;
    widgetPtr->widgetCmd = Lang_CreateWidget(interp, winPtr, ZelKitWidgetCmd, widgetPtr,
                                             ZelKitCmdDeleted);
    Zel_SetClass(winPtr, classPtr->className);
    Zel_CreateEventHandler(winPtr, mask, ZelKitHandleEvent, widgetPtr);
    if (classPtr->fetchSelection != NULL) {
        Zel_CreateSelHandler(winPtr, XA_PRIMARY, XA_STRING, fetchSelection, widgetPtr,
                             XA_STRING);
    }
    if (classPtr->variables != NULL) {
        for (const ZelKitVarSpec *specPtr = classPtr->variables; specPtr->offset != 0; specPtr++) {
            ZelKitVarInit(ZelKitLinkOf(widgetPtr, specPtr), widgetPtr, specPtr->changed);
        }
    }
    if (classPtr->init != NULL) {
        classPtr->init(widgetPtr);
    }
    return widgetPtr;
}

/*
 * ZelKitFinishCreate --
 *
 *	The first configuration, with the record held: what it runs may
 *	destroy the window, and then there is no widget to give back.  A
 *	failure destroys the window when it is still there.
 */
int
ZelKitFinishCreate(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelKitHold(widgetPtr);
    int status = ZelKitConfigure(widgetPtr, interp, argc, argv, 0);
    Zel_Window *winPtr = widgetPtr->window;
    if (winPtr != NULL && status != MOX_OK) {
        Zel_DestroyWindow(winPtr);
    } else if (winPtr != NULL) {
        Mox_ArgResult(interp, LangWidgetArg(interp, winPtr));
    }
    ZelKitRelease(widgetPtr);
    return status;
}

/*
 * ZelKitCreate --
 *
 *	argv holds the command, the new path and option-value pairs.
 */
int
ZelKitCreate(const ZelKitClass *classPtr, ClientData clientData, Mox_Interp *interp, int argc,
             Arg *argv)
{
    if (argc < 2) {
        const char *lead = classPtr->createUsage != NULL ? classPtr->createUsage
                                                          : "wrong # args: should be \"";
        Mox_AppendResult(interp, lead, argc > 0 ? LangString(argv[0]) : classPtr->command,
                         " pathName ?options?\"", NULL);
        return MOX_ERROR;
    }
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, (Zel_Window *)clientData,
                                                  LangString(argv[1]), NULL);
    if (winPtr == NULL) {
        return MOX_ERROR;
    }
    return ZelKitFinishCreate(ZelKitNew(classPtr, interp, winPtr), interp, argc - 2, argv + 2);
}

/*
 * ZelKitDestroyNotify --
 *
 *	The window's real destruction ends the record: the window is
 *	forgotten before the widget object goes (its _Destroyed may run
 *	Perl code that reaches the record), queued passes are cancelled and
 *	the record is freed once nobody holds it.  A DestroyNotify for a
 *	window that lives on ("event generate" makes them) changes nothing.
 */
void
ZelKitDestroyNotify(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    Zel_Window *winPtr = widgetPtr->window;

    (void)eventPtr;
    if ((widgetPtr->flags & ZEL_KIT_DESTROYED)
        || (winPtr != NULL && !(winPtr->flags & ZEL_ALREADY_DEAD))) {
        return;
    }
    widgetPtr->flags |= ZEL_KIT_DESTROYED;
    if (widgetPtr->classPtr->gone != NULL) {
        widgetPtr->classPtr->gone(widgetPtr);
    }
    if (winPtr != NULL) {
        detach(widgetPtr);
        widgetPtr->window = NULL;
        Lang_DeleteWidget(widgetPtr->interp, widgetPtr->widgetCmd);
    }
    ZelKitCancelPasses(widgetPtr);
    Mox_EventuallyFree(widgetPtr, freeRecord);
}

/* The widget command went first: the window follows it. */
void
ZelKitCmdDeleted(ClientData clientData)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    Zel_Window *winPtr = widgetPtr->window;

    if (winPtr != NULL) {
        detach(widgetPtr);
        widgetPtr->window = NULL;
        Zel_DestroyWindow(winPtr);
    }
}

/*
 * ZelKitHandleEvent --
 *
 *	The kind's own event procedure sees each event first; what it does
 *	not take gets the kit's defaults.  The record is held: a layout may
 *	reach a geometry manager written in Perl, which may destroy the
 *	window.  Nothing reaches a record whose window is gone.
 */
void
ZelKitHandleEvent(ClientData clientData, XEvent *eventPtr)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    ZelKitEventProc *own = widgetPtr->classPtr->event;

    if (widgetPtr->flags & ZEL_KIT_DESTROYED) {
        return;
    }
    ZelKitHold(widgetPtr);
    if (own == NULL || !own(widgetPtr, eventPtr)) {
        defaultEvent(widgetPtr, eventPtr);
    }
    ZelKitRelease(widgetPtr);
}

int
ZelKitFocusEvent(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    static const int ignoredDetail[] = {
        /* ZEL_KIT_IGNORE_INFERIOR */ NotifyInferior,
        /* ZEL_KIT_IGNORE_NOTHING */ -1,
        /* ZEL_KIT_IGNORE_VIRTUAL */ NotifyVirtual,
    };
    int rule = widgetPtr->classPtr->focusIgnore;

    if (eventPtr->xfocus.detail == ignoredDetail[rule]) {
        return 0;
    }
    if (eventPtr->type == FocusIn) {
        widgetPtr->flags |= ZEL_KIT_GOT_FOCUS;
    } else {
        widgetPtr->flags &= ~ZEL_KIT_GOT_FOCUS;
    }
    return 1;
}
