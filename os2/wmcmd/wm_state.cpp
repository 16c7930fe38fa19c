/*
 * wm_state.cpp --
 *
 *	The subcommands of "wm" about a top-level's state and its platform
 *	side: iconify, deiconify, withdraw and the state itself, the frame,
 *	attributes the frame depends on, colormap windows, protocols, a
 *	child window released into a top-level, and tracing.
 */
#include "os2/wmcmd/wmcmd.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

bool tracing;

/* A boolean window attribute: the query answers it, a change sets it. */
int
booleanAttribute(WmCall *call, Bool XSetWindowAttributes::*field, unsigned long mask)
{
    Zel_Window *winPtr = call->winPtr;
    if (call->isQuery()) return WmSetText(call, winPtr->attributes.*field ? "1" : "0");
    int value;
    if (Mox_GetBoolean(call->interp, call->argv[3], &value) != MOX_OK) return MOX_ERROR;
    XSetWindowAttributes attributes;
    attributes.*field = value ? True : False;
    Zel_ChangeWindowAttributes(winPtr, mask, &attributes);
    return MOX_OK;
}

/* The protocol names of a top-level's handlers, newest first. */
void
listProtocols(WmCall *call)
{
    for (ZelWmProtocol *p = call->wmPtr->protocols; p != NULL; p = p->next) {
        Mox_AppendElement(call->interp, Zel_GetAtomName(call->winPtr, p->protocol));
    }
}

/* The windows of a list of paths; null with the message (of the first
 * unknown path) or when there is no memory. */
Zel_Window **
windowList(WmCall *call, int *countPtr)
{
    int count = 0;
    Arg *words = NULL;
    LangFreeProc *freeProc = NULL;
    if (Lang_SplitList(call->interp, call->argv[3], &count, &words, &freeProc) != MOX_OK) {
        return NULL;
    }
    Zel_Window **list = (Zel_Window **)calloc((size_t)count + 1, sizeof(Zel_Window *));
    int found = 0;
    for (int i = 0; list != NULL && i < count; i++) {
        Zel_Window *winPtr = Zel_NameToWindow(call->interp, LangString(words[i]), call->mainWin);
        if (winPtr == NULL) {
            free(list);
            list = NULL;
            break;
        }
        Zel_MakeWindowExist(winPtr);
        /* so that the window leaves the list when it dies */
        if (!(winPtr->flags & ZEL_TOP_LEVEL)) winPtr->flags |= ZEL_WM_COLORMAP_WINDOW;
        list[found++] = winPtr;
    }
    if (freeProc != NULL) freeProc(count, words);
    *countPtr = found;
    return list;
}

} // namespace

int
WmTracing(WmCall *call)
{
    if (call->argc == 2) return WmSetText(call, tracing ? "on" : "off");
    int value;
    if (Mox_GetBoolean(call->interp, call->argv[2], &value) != MOX_OK) return MOX_ERROR;
    tracing = value != 0;
    return MOX_OK;
}

int
WmCapture(WmCall *call)
{
    return WmError(call, "capture option not supported", NULL);
}

int
WmColormapwindows(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    Zel_Window *winPtr = call->winPtr;
    if (call->isQuery()) {
        Zel_MakeWindowExist(winPtr);
        for (int i = 0; i < wmPtr->cmapCount; i++) {
            Zel_Window *listed = wmPtr->cmapList[i];
            if (listed == winPtr && (wmPtr->flags & ZEL_WM_ADDED_TOPLEVEL_COLORMAP)) continue;
            Mox_AppendElement(call->interp, listed->path);
        }
        return MOX_OK;
    }
    int count;
    Zel_Window **list = windowList(call, &count);
    if (list == NULL) return MOX_ERROR;
    bool hasTop = false;
    for (int i = 0; i < count; i++) hasTop = hasTop || list[i] == winPtr;
    if (!hasTop) {
        list[count++] = winPtr;
        wmPtr->flags |= ZEL_WM_ADDED_TOPLEVEL_COLORMAP;
    } else {
        wmPtr->flags &= ~ZEL_WM_ADDED_TOPLEVEL_COLORMAP;
    }
    wmPtr->flags |= ZEL_WM_COLORMAPS_EXPLICIT;
    free(wmPtr->cmapList);
    wmPtr->cmapList = list;
    wmPtr->cmapCount = count;
    ZelWmRealizePalettes(wmPtr);
    return MOX_OK;
}

int
WmDeiconify(WmCall *call)
{
    if (WmRefuseIcon(call, "deiconify") != MOX_OK) return MOX_ERROR;
    ZelWmDeiconify(call->winPtr);
    return MOX_OK;
}

/* The frame's id, or before the first map the window's own. */
int
WmFrame(WmCall *call)
{
    Zel_MakeWindowExist(call->winPtr);
    Window id = call->wmPtr->frame != NULL ? (Window)call->wmPtr->frame : call->winPtr->windowId;
    char text[32];
    snprintf(text, sizeof(text), "0x%lx", (unsigned long)id);
    return WmSetText(call, text);
}

int
WmIconify(WmCall *call)
{
    Zel_Window *winPtr = call->winPtr;
    if (winPtr->attributes.override_redirect) {
        return WmError(call, "can't iconify \"", winPtr->path,
                       "\": override-redirect flag is set", NULL);
    }
    if (call->wmPtr->master != None) {
        return WmError(call, "can't iconify \"", winPtr->path, "\": it is a transient", NULL);
    }
    if (WmRefuseIcon(call, "iconify") != MOX_OK) return MOX_ERROR;
    ZelWmIconify(winPtr);
    return MOX_OK;
}

int
WmOverrideredirect(WmCall *call)
{
    return booleanAttribute(call, &XSetWindowAttributes::override_redirect, CWOverrideRedirect);
}

int
WmSaveunder(WmCall *call)
{
    return booleanAttribute(call, &XSetWindowAttributes::save_under, CWSaveUnder);
}

int
WmProtocol(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->argc == 3) {
        listProtocols(call);
        return MOX_OK;
    }
    Atom protocol = Zel_InternAtom(call->winPtr, call->word(3));
    if (call->argc == 4) {
        ZelWmProtocol *protPtr = ZelWmFindProtocol(wmPtr, protocol);
        if (protPtr != NULL) {
            Arg callback = LangCallbackArg(protPtr->callback);
            Mox_ArgResult(call->interp, callback);
            LangFreeArg(callback);
        }
        return MOX_OK;
    }
    ZelWmSetProtocol(wmPtr, call->interp, protocol, call->argv[4]);
    return MOX_OK;
}

/*
 * WmRelease --
 *
 *	A child window becomes a top-level, shown at idle time.  One that
 *	has its platform window already is moved onto the desktop where it
 *	is on the screen.
 */
int
WmRelease(WmCall *call)
{
    Zel_Window *winPtr = call->winPtr;
    if (winPtr->mainRec != NULL && winPtr->mainRec->mainWindow == winPtr) {
        return WmError(call, "Cannot release main window", NULL);
    }
    Zel_GeomMgr *manager = winPtr->geometryManager;
    if (manager != NULL && manager->lostSlaveProc != NULL) {
        manager->lostSlaveProc(winPtr->geometryData, winPtr);
    }
    Zel_ManageGeometry(winPtr, NULL, NULL);

    XSetWindowAttributes attributes;
    attributes.event_mask = winPtr->attributes.event_mask | StructureNotifyMask;
    Zel_ChangeWindowAttributes(winPtr, CWEventMask, &attributes);
    if (winPtr->windowId != None) {
        if (winPtr->flags & ZEL_MAPPED) Zel_UnmapWindow(winPtr);
        int x, y;
        Zel_GetRootCoords(winPtr, &x, &y);
        XReparentWindow(winPtr->display, winPtr->windowId, None, x, y);
        winPtr->winChanges.x = x;
        winPtr->winChanges.y = y;
    }
    winPtr->flags |= ZEL_TOP_LEVEL;
    ZelWmNewWindow(winPtr);
    ZelWmMapWhenIdle(winPtr);
    return MOX_OK;
}

/* "icon", "withdrawn", "normal" or "iconic". */
int
WmState(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    const char *state;
    if (wmPtr->iconFor != NULL) {
        state = "icon";
    } else if (wmPtr->withdrawn) {
        state = "withdrawn";
    } else if ((call->winPtr->flags & ZEL_MAPPED) ||
               ((wmPtr->flags & ZEL_WM_NEVER_MAPPED) && wmPtr->initialState == ZEL_WM_NORMAL)) {
        state = "normal";
    } else {
        state = "iconic";
    }
    return WmSetText(call, state);
}

int
WmWithdraw(WmCall *call)
{
    if (WmRefuseIcon(call, "withdraw") != MOX_OK) return MOX_ERROR;
    ZelWmInfo *wmPtr = call->wmPtr;
    wmPtr->initialState = ZEL_WM_WITHDRAWN;
    wmPtr->withdrawn = 1;
    if (!(wmPtr->flags & ZEL_WM_NEVER_MAPPED)) ZelWmUnmapWindow(call->winPtr);
    return MOX_OK;
}
