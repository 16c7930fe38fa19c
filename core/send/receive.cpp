/*
 * receive.cpp --
 *
 *	The receiving end of the "Comm" channel: the handler of property
 *	changes on a display's communication window.  Another program put
 *	the text there, so it is outside input: it is walked only within
 *	the length read, a command entry runs only on a display that admits
 *	no other host (and then, in Perl, only under taint checks), and a
 *	result entry is taken only by the waiting send it answers, from the
 *	window that send went to.
 *
 *	Result entries carry, besides the fields of the protocol, "-w " and
 *	the answering communication window in hexadecimal.
 */
#include "core/send/send_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define ZEL_INSECURE_MESSAGE \
    "X server insecure (must use xauth-style authorization); command ignored"

/*
 * ZelSendDisplayIsSecure --
 *
 *	Whether host-based access control is on with no host admitted.  A
 *	platform that reports neither leaves the outputs as they start, off:
 *	nothing runs on a display that cannot tell.
 */
extern "C" int
ZelSendDisplayIsSecure(ZelDisplay *dispPtr)
{
    int count = 0, enabled = 0;
    XHostAddress *hosts = XListHosts(dispPtr->display, &count, &enabled);

    free(hosts);
    return enabled != 0 && count == 0;
}

/*
 * ZelSendReadFields --
 *
 *	Collects the fields ("-x " and a text) that start at p; returns
 *	where the next entry starts.
 */
extern "C" const char *
ZelSendReadFields(const char *p, const char *end, ZelCommFields *fieldsPtr)
{
    memset(fieldsPtr, 0, sizeof(*fieldsPtr));
    while (p < end && *p == '-') {
        const char *fieldEnd = ZelSendFieldEnd(p, end);

        if (fieldEnd - p >= 3 && p[1] >= 'a' && p[1] <= 'z' && p[2] == ' ') {
            ZEL_COMM_FIELD(fieldsPtr, p[1]) = p + 3;
        }
        p = fieldEnd + 1;
    }
    return p;
}

/* The window of a "-r " field (the id, a blank, the serial) and the
 * serial; None when the field is malformed. */
static Window
ReplyWindow(const char *field, const char **serialPtr)
{
    const char *blank = strchr(field, ' ');
    Window id;

    if (blank == NULL || !ZelSendParseWindowId(field, blank, &id)) {
        return None;
    }
    *serialPtr = blank + 1;
    return id;
}

/* Starts the result entry of a command. */
static void
StartReply(ZelDisplay *dispPtr, const char *serial, Mox_DString *replyPtr)
{
    char id[2 * sizeof(Window) + 1];

    snprintf(id, sizeof(id), "%lx", (unsigned long)dispPtr->commWindow->windowId);
    Mox_DStringAppend(replyPtr, "\0r\0", 3);
    ZelSendAppendField(replyPtr, "-s ", serial);
    ZelSendAppendField(replyPtr, "-w ", id);
}

/* Ends the result entry: the result, the error's details, the code. */
static void
EndReply(Mox_DString *replyPtr, int code, const char *result,
         const char *errorInfo, const char *errorCode)
{
    char number[32];

    ZelSendAppendField(replyPtr, "-r ", result);
    if (code == MOX_ERROR) {
        if (errorInfo != NULL && errorInfo[0] != '\0') {
            ZelSendAppendField(replyPtr, "-i ", errorInfo);
        }
        if (errorCode != NULL && errorCode[0] != '\0') {
            ZelSendAppendField(replyPtr, "-e ", errorCode);
        }
    }
    if (code != MOX_OK) {
        snprintf(number, sizeof(number), "%d", code);
        ZelSendAppendField(replyPtr, "-c ", number);
    }
}

/*
 * ZelSendServeCommand --
 *
 *	Serves a command entry: runs its script in the application it
 *	names when the display is secure, and builds the result entry in
 *	replyPtr.  Returns the window the result goes to, None when the
 *	entry wants none or is incomplete.
 */
extern "C" Window
ZelSendServeCommand(ZelDisplay *dispPtr, const ZelCommFields *fieldsPtr,
                    Mox_DString *replyPtr)
{
    const char *name = ZEL_COMM_FIELD(fieldsPtr, 'n');
    const char *script = ZEL_COMM_FIELD(fieldsPtr, 's');
    const char *returnTo = ZEL_COMM_FIELD(fieldsPtr, 'r');
    const char *serial = NULL;
    Window replyWindow = None;
    ZelRegisteredInterp *riPtr;
    Mox_Interp *interp;
    Mox_DString message;
    int secure, code;

    if (returnTo != NULL) {
        replyWindow = ReplyWindow(returnTo, &serial);
    }
    if (name == NULL || script == NULL) {
        return None;
    }
    if (replyWindow != None) {
        StartReply(dispPtr, serial, replyPtr);
    }

    secure = ZelSendDisplayIsSecure(dispPtr);
    riPtr = secure ? ZelSendLocalApp(dispPtr, name) : NULL;
    if (riPtr == NULL) {
        Mox_DStringInit(&message);
        if (secure) {
            Mox_DStringAppend(&message, "receiver never heard of interpreter \"", -1);
            Mox_DStringAppend(&message, name, -1);
            Mox_DStringAppend(&message, "\"", 1);
        } else {
            Mox_DStringAppend(&message, ZEL_INSECURE_MESSAGE, -1);
        }
        if (replyWindow != None) {
            EndReply(replyPtr, MOX_ERROR, Mox_DStringValue(&message), NULL, NULL);
        }
        Mox_DStringFree(&message);
        return replyWindow;
    }

    interp = ZelSendHold(riPtr);
    code = LangEval(interp, script);
    if (replyWindow != None) {
        EndReply(replyPtr, code, Mox_GetResult(interp),
                 code == MOX_ERROR ? Lang_GetErrorInfo(interp) : NULL,
                 code == MOX_ERROR ? Lang_GetErrorCode(interp) : NULL);
    }
    Mox_ResetResult(interp);
    ZelSendLetGo(riPtr, interp);
    return replyWindow;
}

/*
 * ZelSendServeResult --
 *
 *	Hands a result entry to the send it answers: the waiting one with
 *	its serial, on this display, sent to the window that answers.
 *	Returns that send, NULL when the entry answers none.
 */
extern "C" ZelPendingCommand *
ZelSendServeResult(ZelDisplay *dispPtr, const ZelCommFields *fieldsPtr)
{
    const char *serialText = ZEL_COMM_FIELD(fieldsPtr, 's');
    const char *from = ZEL_COMM_FIELD(fieldsPtr, 'w');
    const char *codeText = ZEL_COMM_FIELD(fieldsPtr, 'c');
    const char *result = ZEL_COMM_FIELD(fieldsPtr, 'r');
    ZelPendingCommand *pcPtr;
    Window fromWindow;
    int serial, code = 0;

    if (serialText == NULL || !ZelSendParseInt(serialText, &serial) || from == NULL
            || !ZelSendParseWindowId(from, from + strlen(from), &fromWindow)) {
        return NULL;
    }
    for (pcPtr = zelPendingCommands; pcPtr != NULL; pcPtr = pcPtr->nextPtr) {
        if (pcPtr->serial == serial && !pcPtr->gotResponse
                && pcPtr->dispPtr == dispPtr && pcPtr->commWindow == fromWindow) {
            break;
        }
    }
    if (pcPtr == NULL) {
        return NULL;
    }
    if (codeText != NULL && !ZelSendParseInt(codeText, &code)) {
        code = 0;
    }
    pcPtr->code = code;
    pcPtr->result = ZelSendCopyText(result != NULL ? result : "");
    if (code == MOX_ERROR) {
        if (ZEL_COMM_FIELD(fieldsPtr, 'i') != NULL) {
            pcPtr->errorInfo = ZelSendCopyText(ZEL_COMM_FIELD(fieldsPtr, 'i'));
        }
        if (ZEL_COMM_FIELD(fieldsPtr, 'e') != NULL) {
            pcPtr->errorCode = ZelSendCopyText(ZEL_COMM_FIELD(fieldsPtr, 'e'));
        }
    }
    pcPtr->gotResponse = 1;
    return pcPtr;
}

/*
 * ZelSendServeComm --
 *
 *	Walks the entries of a "Comm" text: a zero byte, "c" or "r", a zero
 *	byte, then the fields.  Anything else is skipped up to the next zero
 *	byte.  Results of commands are appended to their senders' "Comm".
 */
extern "C" void
ZelSendServeComm(ZelDisplay *dispPtr, const char *text, unsigned long length)
{
    const char *end = text + length;
    const char *p = text;

    while (p < end) {
        const char *entryEnd = ZelSendFieldEnd(p, end);
        char kind = *p;
        ZelCommFields fields;

        if (entryEnd - p != 1 || (kind != 'c' && kind != 'r')) {
            p = entryEnd + 1;
            continue;
        }
        p = ZelSendReadFields(entryEnd + 1, end, &fields);
        if (kind == 'c') {
            Mox_DString reply;
            Window replyWindow;

            Mox_DStringInit(&reply);
            replyWindow = ZelSendServeCommand(dispPtr, &fields, &reply);
            if (replyWindow != None) {
                XChangeProperty(dispPtr->display, replyWindow, dispPtr->commProperty,
                                XA_STRING, 8, PropModeAppend,
                                (const unsigned char *)Mox_DStringValue(&reply),
                                Mox_DStringLength(&reply));
            }
            Mox_DStringFree(&reply);
        } else {
            (void)ZelSendServeResult(dispPtr, &fields);
        }
    }
}

/*
 * ZelSendReceiveProc --
 *
 *	The event handler of the communication window: a new "Comm" text
 *	is taken off the window and served.
 */
extern "C" void
ZelSendReceiveProc(ClientData clientData, XEvent *eventPtr)
{
    ZelDisplay *dispPtr = (ZelDisplay *)clientData;
    ZelPropertyText prop;

    if (eventPtr->type != PropertyNotify
            || eventPtr->xproperty.atom != dispPtr->commProperty
            || eventPtr->xproperty.state != PropertyNewValue) {
        return;
    }
    if (ZelSendReadProperty(dispPtr->display, dispPtr->commWindow->windowId,
                            dispPtr->commProperty, 1, &prop) == Success
            && prop.text != NULL) {
        ZelSendServeComm(dispPtr, prop.text, prop.length);
    }
    ZelSendFreeProperty(&prop);
}
