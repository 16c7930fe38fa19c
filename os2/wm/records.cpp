/*
 * records.cpp --
 *
 *	The window-manager record of each top-level window: made with the
 *	window, linked in the list of all of them, freed when the window
 *	dies.  Every top-level gets the geometry manager "wm", whose only
 *	work is to bring the frame up to date at idle time.
 */
#include "os2/wm/wm.h"

#include <stdlib.h>

extern "C" {
ZelWmInfo *zelWmList;
}

namespace {

/* A slave's request: the frame follows at idle time. */
void
wmRequest(ClientData clientData, Zel_Window *winPtr)
{
    ZelWmScheduleUpdate(ZelWmOf(winPtr));
}

Zel_GeomMgr wmManager = {"wm", wmRequest, NULL};

int
ignoreErrors(ClientData clientData, XErrorEvent *errEventPtr)
{
    return 0;
}

/*
 * A top-level whose platform window went away without the toolkit asking
 * (nothing the toolkit still does to it can succeed) follows it.
 */
void
structureProc(ClientData clientData, XEvent *eventPtr)
{
    Zel_Window *winPtr = (Zel_Window *)clientData;
    if (eventPtr->type != DestroyNotify || (winPtr->flags & ZEL_ALREADY_DEAD)) return;
    Zel_ErrorHandler handler =
        Zel_CreateErrorHandler(winPtr->display, -1, -1, -1, ignoreErrors, NULL);
    Zel_DestroyWindow(winPtr);
    Zel_DeleteErrorHandler(handler);
}

void
mapReleased(ClientData clientData)
{
    Zel_MapWindow((Zel_Window *)clientData);
}

void
unlinkRecord(ZelWmInfo *wmPtr)
{
    for (ZelWmInfo **linkPtr = &zelWmList; *linkPtr != NULL; linkPtr = &(*linkPtr)->next) {
        if (*linkPtr == wmPtr) {
            *linkPtr = wmPtr->next;
            return;
        }
    }
    Mox_Panic("couldn't unlink window in ZelWmDeadWindow");
}

void
freeStrings(char **strings, int count)
{
    for (int i = 0; i < count; i++) free(strings[i]);
    free(strings);
}

/* The ties between a window and its icon window go with either. */
void
releaseIcons(ZelWmInfo *wmPtr)
{
    ZelWmInfo *iconWm = ZelWmOf(wmPtr->icon);
    if (iconWm != NULL) {
        iconWm->iconFor = NULL;
        iconWm->withdrawn = 1;
    }
    ZelWmInfo *forWm = ZelWmOf(wmPtr->iconFor);
    if (forWm != NULL) {
        forWm->icon = NULL;
        forWm->hintFlags &= ~ZEL_WM_ICON_WINDOW_HINT;
    }
}

} // namespace

/*
 * ZelWmNewWindow --
 *
 *	The record of a new top-level window.  Nothing reaches the platform
 *	before the first map.
 */
extern "C" void
ZelWmNewWindow(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = (ZelWmInfo *)calloc(1, sizeof(ZelWmInfo));
    if (wmPtr == NULL) Mox_Panic("no memory for the window manager record");
    const Screen *screen = &winPtr->display->screens[winPtr->screen];

    wmPtr->winPtr = winPtr;
    wmPtr->hintFlags = ZEL_WM_INPUT_HINT | ZEL_WM_STATE_HINT;
    wmPtr->input = 1;
    wmPtr->initialState = ZEL_WM_NORMAL;
    wmPtr->defMaxWidth = screen->width;
    wmPtr->defMaxHeight = screen->height;
    wmPtr->minWidth = wmPtr->minHeight = 1;
    wmPtr->widthInc = wmPtr->heightInc = 1;
    wmPtr->minAspectX = wmPtr->minAspectY = wmPtr->maxAspectX = wmPtr->maxAspectY = 1;
    wmPtr->reqGridWidth = wmPtr->reqGridHeight = -1;
    wmPtr->gravity = 1; /* north-west */
    wmPtr->width = wmPtr->height = -1;
    wmPtr->x = winPtr->winChanges.x;
    wmPtr->y = winPtr->winChanges.y;
    wmPtr->decorWidth = wmPtr->decorHeight = -1;
    wmPtr->configWidth = wmPtr->configHeight = -1;
    wmPtr->frameStyle = ZEL_WM_FRAME_STYLE;
    wmPtr->frameFlags = ZEL_WM_FCF_DEFAULT;
    wmPtr->flags = ZEL_WM_NEVER_MAPPED;
    wmPtr->next = zelWmList;
    zelWmList = wmPtr;
    winPtr->wmRecord = wmPtr;

    Zel_CreateEventHandler(winPtr, StructureNotifyMask, structureProc, winPtr);
    Zel_ManageGeometry(winPtr, &wmManager, NULL);
}

/* The platform's frames carry no class. */
extern "C" void
ZelWmSetClass(Zel_Window *winPtr)
{
}

/*
 * ZelWmDeadWindow --
 *
 *	The top-level dies: its record, what the record holds and its
 *	frame go.  The frame's drawable is freed when the platform reports
 *	the frame destroyed.
 */
extern "C" void
ZelWmDeadWindow(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    if (wmPtr == NULL) return;
    unlinkRecord(wmPtr);
    if ((wmPtr->hintFlags & ZEL_WM_ICON_PIXMAP_HINT) && wmPtr->iconPixmap != None) {
        Zel_FreeBitmap(winPtr->display, wmPtr->iconPixmap);
    }
    if ((wmPtr->hintFlags & ZEL_WM_ICON_MASK_HINT) && wmPtr->iconMask != None) {
        Zel_FreeBitmap(winPtr->display, wmPtr->iconMask);
    }
    releaseIcons(wmPtr);
    ZelWmRemoveFromColormapWindows(winPtr);
    ZelWmFreeProtocols(wmPtr);
    freeStrings(wmPtr->cmdArgv, wmPtr->cmdArgc);
    if (wmPtr->commandValue != NULL) LangFreeArg(wmPtr->commandValue);
    free(wmPtr->clientMachine);
    free(wmPtr->leaderName);
    free(wmPtr->masterName);
    free(wmPtr->cmapList);
    if (wmPtr->flags & ZEL_WM_UPDATE_PENDING) Mox_CancelIdleCall(ZelWmUpdateGeometry, wmPtr);
    Mox_CancelIdleCall(mapReleased, winPtr);
    ZelWmDestroyFrame(wmPtr);
    winPtr->wmRecord = NULL;
    free(wmPtr);
}

/*
 * ZelWmScheduleUpdate --
 *
 *	The frame is brought up to date at idle time, once however often it
 *	is asked.  Before the first map the map itself does it.
 */
extern "C" void
ZelWmScheduleUpdate(ZelWmInfo *wmPtr)
{
    if (wmPtr == NULL || (wmPtr->flags & (ZEL_WM_NEVER_MAPPED | ZEL_WM_UPDATE_PENDING))) {
        return;
    }
    Mox_DoWhenIdle(ZelWmUpdateGeometry, wmPtr);
    wmPtr->flags |= ZEL_WM_UPDATE_PENDING;
}

/* Runs a pending update at once. */
extern "C" void
ZelWmUpdateNow(ZelWmInfo *wmPtr)
{
    if (wmPtr->flags & ZEL_WM_UPDATE_PENDING) Mox_CancelIdleCall(ZelWmUpdateGeometry, wmPtr);
    ZelWmUpdateGeometry(wmPtr);
}

/* A window just made a top-level is shown once the caller is done. */
extern "C" void
ZelWmMapWhenIdle(Zel_Window *winPtr)
{
    Mox_DoWhenIdle(mapReleased, winPtr);
}

/* An icon window takes no button events; it gets them back when it
 * stops being one. */
extern "C" void
ZelWmSetButtonEvents(Zel_Window *winPtr, bool wanted)
{
    XSetWindowAttributes attributes;
    attributes.event_mask = wanted ? winPtr->attributes.event_mask | ButtonPressMask
                                   : winPtr->attributes.event_mask & ~ButtonPressMask;
    Zel_ChangeWindowAttributes(winPtr, CWEventMask, &attributes);
}
