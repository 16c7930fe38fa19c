/*
 * frame_widget.cpp --
 *
 *	The widget command of frames and toplevels, their configuration and
 *	drawing, and the life of their record: it goes when the window does,
 *	through Mox_EventuallyFree, so that a command or idle job still
 *	running on it finishes first.
 */
#include "core/frame/frame_int.h"

#include <string.h>

namespace {

void ZelFrameDisplay(ClientData clientData);

void
scheduleRedraw(ZelFrame *framePtr)
{
    if (framePtr->window != NULL && !(framePtr->flags & ZEL_FRAME_REDRAW_PENDING)) {
        framePtr->flags |= ZEL_FRAME_REDRAW_PENDING;
        Mox_DoWhenIdle(ZelFrameDisplay, framePtr);
    }
}

/*
 * ZelFrameDisplay --
 *
 *	Fills the area inside the highlight ring with the border and draws
 *	the ring, in the focus colour while the frame has the focus.
 */
void
ZelFrameDisplay(ClientData clientData)
{
    ZelFrame *framePtr = (ZelFrame *)clientData;
    Zel_Window *winPtr = framePtr->window;

    framePtr->flags &= ~ZEL_FRAME_REDRAW_PENDING;
    if (winPtr == NULL || !(winPtr->flags & ZEL_MAPPED)) {
        return;
    }
    int ring = framePtr->highlightWidth;
    if (framePtr->border != NULL) {
        Zel_Fill3DRectangle(winPtr, winPtr->windowId, framePtr->border, ring, ring,
                            winPtr->winChanges.width - 2 * ring,
                            winPtr->winChanges.height - 2 * ring, framePtr->borderWidth,
                            framePtr->relief);
    }
    if (ring != 0) {
        XColor *color = (framePtr->flags & ZEL_FRAME_GOT_FOCUS) ? framePtr->highlightColor
                                                                 : framePtr->highlightBgColor;
        Zel_DrawFocusHighlight(winPtr, Zel_GCForColor(color, winPtr->windowId), ring,
                               winPtr->windowId);
    }
}

void
ZelFrameDestroy(char *blockPtr)
{
    ZelFrame *framePtr = (ZelFrame *)blockPtr;

    Zel_FreeOptions(zelFrameConfigSpecs, blockPtr, framePtr->display, framePtr->kindMask);
    if (framePtr->colormap != None) {
        Zel_FreeColormap(framePtr->display, framePtr->colormap);
    }
    ZelFree(framePtr);
}

/* "can't modify -class option after widget is created", before anything
 * changes: values are looked at as well as names. */
int
refuseFixedOptions(Mox_Interp *interp, ZelFrame *framePtr, int argc, Arg *argv)
{
    for (int i = 0; i < argc; i++) {
        const char *word = LangString(argv[i]);
        if (ZelFrameFixedOption(word, framePtr->kindMask, ZEL_FRAME_CREATED) != NULL) {
            Mox_AppendResult(interp, "can't modify ", word,
                             " option after widget is created", NULL);
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

int
configureCommand(Mox_Interp *interp, ZelFrame *framePtr, int argc, Arg *argv)
{
    Zel_Window *winPtr = framePtr->window;

    if (argc == 2) {
        return Zel_ConfigureInfo(interp, winPtr, zelFrameConfigSpecs, (char *)framePtr, NULL,
                                 framePtr->kindMask);
    }
    if (argc == 3) {
        return Zel_ConfigureInfo(interp, winPtr, zelFrameConfigSpecs, (char *)framePtr,
                                 LangString(argv[2]), framePtr->kindMask);
    }
    if (refuseFixedOptions(interp, framePtr, argc - 2, argv + 2) != MOX_OK) {
        return MOX_ERROR;
    }
    return ZelFrameConfigure(interp, framePtr, argc - 2, argv + 2, ZEL_CONFIG_ARGV_ONLY);
}

int
subcommand(Mox_Interp *interp, ZelFrame *framePtr, int argc, Arg *argv)
{
    const char *option = LangString(argv[1]);
    size_t length = strlen(option);

    if (option[0] == 'c' && length >= 2 && strncmp(option, "cget", length) == 0) {
        if (argc != 3) {
            Mox_AppendResult(interp, "wrong # args: should be \"", LangString(argv[0]),
                             " cget option\"", NULL);
            return MOX_ERROR;
        }
        return Zel_ConfigureValue(interp, framePtr->window, zelFrameConfigSpecs,
                                  (char *)framePtr, LangString(argv[2]), framePtr->kindMask);
    }
    if (option[0] == 'c' && length >= 2 && strncmp(option, "configure", length) == 0) {
        return configureCommand(interp, framePtr, argc, argv);
    }
    Mox_AppendResult(interp, "bad option \"", option, "\": must be cget or configure", NULL);
    return MOX_ERROR;
}

} // namespace

extern "C" int
ZelFrameWidgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelFrame *framePtr = (ZelFrame *)clientData;

    if (argc < 2) {
        Mox_AppendResult(interp, "wrong # args: should be \"", LangString(argv[0]),
                         " option ?arg arg ...?\"", NULL);
        return MOX_ERROR;
    }
    Mox_Preserve(framePtr);
    int result = subcommand(interp, framePtr, argc, argv);
    Mox_Release(framePtr);
    return result;
}

/*
 * ZelFrameConfigure --
 *
 *	Applies option words to the record, then what follows from them:
 *	the window's background, the border slaves keep clear of, the size
 *	asked for (a side of 0 or less counts as 1 once the other is set).
 *	The resize and the request reach handlers, bindings and geometry
 *	managers, which may destroy the window: the record, which the
 *	caller holds, tells whether it is still there.
 */
int
ZelFrameConfigure(Mox_Interp *interp, ZelFrame *framePtr, int argc, Arg *argv, int flags)
{
    if (Zel_ConfigureWidget(interp, framePtr->window, zelFrameConfigSpecs, argc, argv,
                            (char *)framePtr, flags | framePtr->kindMask) != MOX_OK) {
        return MOX_ERROR;
    }
    if (framePtr->border != NULL) {
        Zel_SetBackgroundFromBorder(framePtr->window, framePtr->border);
    }
    if (framePtr->highlightWidth < 0) {
        framePtr->highlightWidth = 0;
    }
    Zel_SetInternalBorder(framePtr->window, framePtr->borderWidth + framePtr->highlightWidth);
    if (framePtr->window != NULL && (framePtr->width > 0 || framePtr->height > 0)) {
        Zel_GeometryRequest(framePtr->window, framePtr->width, framePtr->height);
    }
    if (framePtr->window != NULL && (framePtr->window->flags & ZEL_MAPPED)) {
        scheduleRedraw(framePtr);
    }
    return MOX_OK;
}

/*
 * ZelFrameMap --
 *
 *	A new toplevel appears only once every other idle job, geometry
 *	calculations included, is done, so that it shows at its final size.
 */
extern "C" void
ZelFrameMap(ClientData clientData)
{
    ZelFrame *framePtr = (ZelFrame *)clientData;

    Mox_Preserve(framePtr);
    while (Mox_DoOneEvent(IDLE_EVENTS) != 0) {
    }
    if (framePtr->window != NULL) {
        Zel_MapWindow(framePtr->window);
    }
    Mox_Release(framePtr);
}

extern "C" void
ZelFrameEventProc(ClientData clientData, XEvent *eventPtr)
{
    ZelFrame *framePtr = (ZelFrame *)clientData;

    switch (eventPtr->type) {
    case Expose:
        if (eventPtr->xexpose.count == 0) {
            scheduleRedraw(framePtr);
        }
        break;
    case ConfigureNotify:
        scheduleRedraw(framePtr);
        break;
    case FocusIn:
    case FocusOut:
        if (eventPtr->xfocus.detail == NotifyInferior) {
            break;
        }
        if (eventPtr->type == FocusIn) {
            framePtr->flags |= ZEL_FRAME_GOT_FOCUS;
        } else {
            framePtr->flags &= ~ZEL_FRAME_GOT_FOCUS;
        }
        if (framePtr->highlightWidth > 0) {
            scheduleRedraw(framePtr);
        }
        break;
    case DestroyNotify:
        if (framePtr->window != NULL) {
            framePtr->window = NULL;
            Lang_DeleteWidget(framePtr->interp, framePtr->widgetCmd);
        }
        if (framePtr->flags & ZEL_FRAME_REDRAW_PENDING) {
            framePtr->flags &= ~ZEL_FRAME_REDRAW_PENDING;
            Mox_CancelIdleCall(ZelFrameDisplay, framePtr);
        }
        Mox_CancelIdleCall(ZelFrameMap, framePtr);
        Mox_EventuallyFree(framePtr, ZelFrameDestroy);
        break;
    }
}

/* The widget command went first: the window follows it. */
extern "C" void
ZelFrameCmdDeletedProc(ClientData clientData)
{
    ZelFrame *framePtr = (ZelFrame *)clientData;
    Zel_Window *winPtr = framePtr->window;

    if (winPtr != NULL) {
        framePtr->window = NULL;
        Zel_DestroyWindow(winPtr);
    }
}
