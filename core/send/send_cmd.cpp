/*
 * send_cmd.cpp --
 *
 *	The "send" command: runs a script in the application registered
 *	under a name.  An application of this process runs it at once; one
 *	of another process gets a command entry on its communication
 *	window's "Comm" property, and the sender waits, serving only that
 *	window's property events, until the result entry comes back or the
 *	target is found dead.
 */
#include "core/send/send_int.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern "C" {
int zelSendSerial = 0;
}

ZelPendingCommand *zelPendingCommands = NULL;

/* The script of the words from first on: the single word, or all of them
 * joined by single blanks into dsPtr. */
static const char *
ScriptOf(int argc, Arg *argv, int first, Mox_DString *dsPtr)
{
    if (argc - first == 1) {
        return LangString(argv[first]);
    }
    for (int i = first; i < argc; i++) {
        if (i > first) {
            Mox_DStringAppend(dsPtr, " ", 1);
        }
        Mox_DStringAppend(dsPtr, LangString(argv[i]), -1);
    }
    return Mox_DStringValue(dsPtr);
}

/*
 * SendLocal --
 *
 *	Runs the script in an application of this process; its answer
 *	becomes the sender's.
 */
static int
SendLocal(Mox_Interp *interp, ZelRegisteredInterp *riPtr, const char *script)
{
    Mox_Interp *target = ZelSendHold(riPtr);
    int code = LangEval(target, script);

    if (target != interp) {
        if (code == MOX_ERROR) {
            Mox_ResetResult(interp);
            Mox_AddErrorInfo(interp, Lang_GetErrorInfo(target));
            (void)Lang_GetErrorCode(target);
        }
        Mox_SetResult(interp, (char *)Mox_GetResult(target), MOX_VOLATILE);
        Mox_ResetResult(target);
    }
    ZelSendLetGo(riPtr, target);
    return code;
}

/*
 * AppendErrorProc --
 *
 *	The platform refused the command entry: the send it belongs to,
 *	if it still waits, fails as if the target did not exist.
 */
static int
AppendErrorProc(ClientData clientData, XErrorEvent *errEventPtr)
{
    ZelPendingCommand *pendingPtr = (ZelPendingCommand *)clientData;

    (void)errEventPtr;
    for (ZelPendingCommand *pcPtr = zelPendingCommands; pcPtr != NULL;
            pcPtr = pcPtr->nextPtr) {
        if (pcPtr == pendingPtr && !pcPtr->gotResponse) {
            Mox_DString text;

            Mox_DStringInit(&text);
            Mox_DStringAppend(&text, "no application named \"", -1);
            Mox_DStringAppend(&text, pcPtr->target, -1);
            Mox_DStringAppend(&text, "\"", 1);
            pcPtr->result = ZelSendCopyText(Mox_DStringValue(&text));
            Mox_DStringFree(&text);
            pcPtr->code = MOX_ERROR;
            pcPtr->gotResponse = 1;
            break;
        }
    }
    return 0;
}

/* Appends an entry to a "Comm" property; an error marks pendingPtr. */
static void
AppendCarefully(ZelDisplay *dispPtr, Window window, Mox_DString *entryPtr,
                ZelPendingCommand *pendingPtr)
{
    Zel_ErrorHandler handler = Zel_CreateErrorHandler(dispPtr->display, -1, -1, -1,
                                                      AppendErrorProc,
                                                      (ClientData)pendingPtr);

    XChangeProperty(dispPtr->display, window, dispPtr->commProperty, XA_STRING, 8,
                    PropModeAppend, (const unsigned char *)Mox_DStringValue(entryPtr),
                    Mox_DStringLength(entryPtr));
    Zel_DeleteErrorHandler(handler);
}

/* While a send waits: only property events of the communication window. */
static Zel_RestrictAction
SendRestrictProc(ClientData arg, XEvent *eventPtr)
{
    ZelDisplay *dispPtr = (ZelDisplay *)arg;

    if (eventPtr->type == PropertyNotify && eventPtr->xany.display == dispPtr->display
            && eventPtr->xproperty.window == dispPtr->commWindow->windowId) {
        return 1;
    }
    return 0;
}

/*
 * TimeoutProc --
 *
 *	Checks on the target of a waiting send: alive, it is checked again
 *	later; dead, the send ends with an error.
 */
static void
TimeoutProc(ClientData clientData)
{
    ZelPendingCommand *pendingPtr = (ZelPendingCommand *)clientData;

    if (ZelSendValidateName(pendingPtr->dispPtr, pendingPtr->target,
                            pendingPtr->commWindow, 0)) {
        Mox_DeleteModalTimeout(TimeoutProc, clientData);
        Mox_CreateModalTimeout(ZEL_SEND_CHECK_MS, TimeoutProc, clientData);
        return;
    }
    pendingPtr->code = MOX_ERROR;
    pendingPtr->result = ZelSendCopyText(
        ZelSendValidateName(pendingPtr->dispPtr, pendingPtr->target,
                            pendingPtr->commWindow, 1)
            ? "target application died or uses a Zel version before 4.0"
            : "target application died");
    pendingPtr->gotResponse = 1;
}

/* Waits for the answer to a send; the serial and target are set. */
static void
WaitForResult(ZelPendingCommand *pendingPtr)
{
    ZelDisplay *dispPtr = pendingPtr->dispPtr;
    Zel_RestrictProc *prevProc;
    ClientData prevArg, dummy;

    prevProc = Zel_RestrictEvents(SendRestrictProc, (ClientData)dispPtr, &prevArg);
    Mox_CreateModalTimeout(ZEL_SEND_FIRST_CHECK_MS, TimeoutProc, (ClientData)pendingPtr);
    while (!pendingPtr->gotResponse) {
        Mox_DoOneEvent(WINDOW_EVENTS);
    }
    Mox_DeleteModalTimeout(TimeoutProc, (ClientData)pendingPtr);
    (void)Zel_RestrictEvents(prevProc, prevArg, &dummy);
}

static void
UnlinkPending(ZelPendingCommand *pendingPtr)
{
    for (ZelPendingCommand **linkPtr = &zelPendingCommands; *linkPtr != NULL;
            linkPtr = &(*linkPtr)->nextPtr) {
        if (*linkPtr == pendingPtr) {
            *linkPtr = pendingPtr->nextPtr;
            return;
        }
    }
}

/*
 * SendRemote --
 *
 *	Sends the script to an application of another process through the
 *	display's registry and its "Comm" property.
 */
static int
SendRemote(Mox_Interp *interp, ZelDisplay *dispPtr, const char *name,
           const char *script, int async)
{
    ZelPendingCommand pending;
    ZelNameRegistry *regPtr;
    Mox_DString request;
    Window commWindow;
    char field[64];

    if (dispPtr->commWindow == NULL) {
        ZelSendInit(interp, dispPtr);
    }
    regPtr = ZelRegOpen(dispPtr, 0);
    commWindow = ZelRegFindName(regPtr, name);
    ZelRegClose(regPtr);

    /* This process's own names are all known: an entry of its own window
     * that no application holds any more is stale. */
    if (commWindow == None || commWindow == dispPtr->commWindow->windowId) {
        Mox_AppendResult(interp, "no application named \"", name, "\"", NULL);
        return MOX_ERROR;
    }

    memset(&pending, 0, sizeof(pending));
    if (zelSendSerial == INT_MAX) {
        zelSendSerial = 0;      /* serials stay positive */
    }
    pending.serial = ++zelSendSerial;
    pending.dispPtr = dispPtr;
    pending.target = name;
    pending.commWindow = commWindow;
    pending.interp = interp;

    Mox_DStringInit(&request);
    Mox_DStringAppend(&request, "\0c\0", 3);
    ZelSendAppendField(&request, "-n ", name);
    if (!async) {
        snprintf(field, sizeof(field), "%lx %d",
                 (unsigned long)dispPtr->commWindow->windowId, pending.serial);
        ZelSendAppendField(&request, "-r ", field);
    }
    ZelSendAppendField(&request, "-s ", script);

    if (async) {
        AppendCarefully(dispPtr, commWindow, &request, NULL);
        Mox_DStringFree(&request);
        return MOX_OK;
    }
    pending.nextPtr = zelPendingCommands;
    zelPendingCommands = &pending;
    AppendCarefully(dispPtr, commWindow, &request, &pending);
    Mox_DStringFree(&request);
    WaitForResult(&pending);
    UnlinkPending(&pending);

    if (pending.errorInfo != NULL) {
        Mox_ResetResult(interp);
        Mox_AddErrorInfo(interp, pending.errorInfo);
        free(pending.errorInfo);
    }
    free(pending.errorCode);
    if (pending.result != NULL) {
        Mox_SetResult(interp, pending.result, MOX_DYNAMIC);
    } else {
        Mox_ResetResult(interp);
    }
    return pending.code;
}

/*
 * Zel_SendCmd --
 *
 *	send ?-async? ?-displayof window? ?--? interpName arg ?arg ...?
 */
extern "C" int
Zel_SendCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    Zel_Window *winPtr = Zel_MainWindow(interp);
    ZelRegisteredInterp *riPtr;
    Mox_DString script;
    const char *name, *text;
    int async = 0, i, code;

    (void)clientData;
    if (winPtr == NULL) {
        return MOX_ERROR;
    }
    for (i = 1; argc - i >= 2; ) {
        const char *option = LangString(argv[i]);
        int length = (int)strlen(option);

        if (option[0] != '-') {
            break;
        }
        if (option[1] == 'a' && LangCmpOpt("-async", option, length) == 0) {
            async = 1;
            i++;
        } else if (option[1] == 'd' && LangCmpOpt("-displayof", option, length) == 0) {
            winPtr = Zel_NameToWindow(interp, LangString(argv[i + 1]), winPtr);
            if (winPtr == NULL) {
                return MOX_ERROR;
            }
            i += 2;
        } else if (strcmp(option, "--") == 0) {
            i++;
            break;
        } else {
            Mox_AppendResult(interp, "bad option \"", option,
                             "\": must be -async, -displayof, or --", NULL);
            return MOX_ERROR;
        }
    }
    if (argc - i < 2) {
        Mox_AppendResult(interp, "wrong # args: should be \"", LangString(argv[0]),
                         " ?options? interpName arg ?arg ...?\"", NULL);
        return MOX_ERROR;
    }

    name = LangString(argv[i]);
    Mox_DStringInit(&script);
    text = ScriptOf(argc, argv, i + 1, &script);
    riPtr = ZelSendLocalApp(winPtr->displayRec, name);
    if (riPtr != NULL) {
        code = SendLocal(interp, riPtr, text);
    } else {
        code = SendRemote(interp, winPtr->displayRec, name, text, async);
    }
    Mox_DStringFree(&script);
    return code;
}
