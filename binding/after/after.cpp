/*
 * after.cpp --
 *
 *	The "after" command: a callback run once after a delay or at idle
 *	time.  Each interpreter keeps its pending requests, newest first, in
 *	a record registered as its assoc data "moxAfter"; the record goes,
 *	with every request still pending, when the interpreter does.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>

#define AFTER_ASSOC_NAME "moxAfter"
#define AFTER_ID_PREFIX "after#"

struct MoxAfterInfo;

struct MoxAfterAssocData {
    Mox_Interp *interp;
    MoxAfterInfo *first; /* newest first */
};

struct MoxAfterInfo {
    MoxAfterAssocData *assoc;
    LangCallback *command;
    int id;
    int token; /* the timer; 0 while waiting for idle time */
    MoxAfterInfo *next;
};

/* Shared by every interpreter of the process; only grows. */
static int afterId = 1;

static void
unlinkAfterInfo(MoxAfterInfo *request)
{
    MoxAfterInfo **link = &request->assoc->first;
    while (*link != NULL && *link != request) {
        link = &(*link)->next;
    }
    if (*link == request) {
        *link = request->next;
    }
}

static void
MoxFreeAfterInfo(MoxAfterInfo *request)
{
    unlinkAfterInfo(request);
    LangFreeCallback(request->command);
    Safefree(request);
}

/*
 * MoxAfterProc --
 *
 *	Runs a request that is due.  The record is held across the Perl
 *	call: the callback may destroy the application, and with it the
 *	record, which is still needed for reporting a failure.
 */
static void
MoxAfterProc(ClientData clientData)
{
    dTHX;
    MoxAfterInfo *request = (MoxAfterInfo *)clientData;
    Mox_Interp *interp = request->assoc->interp;

    unlinkAfterInfo(request);
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    Mox_Preserve(interp);
    if (LangDoCallback(interp, request->command, 0, 0, NULL) != MOX_OK) {
        Mox_AddErrorInfo(interp, "\n    (\"after\" script)");
        Mox_BackgroundError(interp);
    }
    Mox_Release(interp);
    LangFreeCallback(request->command);
    Safefree(request);
    SvREFCNT_dec((SV *)interp);
}

static void
cancelAfterInfo(MoxAfterInfo *request)
{
    if (request->token != 0) {
        Mox_DeleteTimerHandler(request->token);
    } else {
        Mox_CancelIdleCall(MoxAfterProc, request);
    }
}

static void
MoxAfterCleanupProc(ClientData clientData, Mox_Interp *)
{
    MoxAfterAssocData *assoc = (MoxAfterAssocData *)clientData;
    while (assoc->first != NULL) {
        MoxAfterInfo *request = assoc->first;
        assoc->first = request->next;
        cancelAfterInfo(request);
        LangFreeCallback(request->command);
        Safefree(request);
    }
    Safefree(assoc);
}

/* "after#<decimal id>", nothing more, to the request with that id. */
static MoxAfterInfo *
MoxGetAfterEvent(MoxAfterAssocData *assoc, const char *text)
{
    size_t prefix = sizeof(AFTER_ID_PREFIX) - 1;
    if (strncmp(text, AFTER_ID_PREFIX, prefix) != 0 || text[prefix] == '\0') {
        return NULL;
    }
    long id = 0;
    for (const char *s = text + prefix; *s != '\0'; s++) {
        if (!isdigit((unsigned char)*s) || id > (INT_MAX - (*s - '0')) / 10) {
            return NULL;
        }
        id = id * 10 + (*s - '0');
    }
    for (MoxAfterInfo *request = assoc->first; request != NULL; request = request->next) {
        if (request->id == id) {
            return request;
        }
    }
    return NULL;
}

static void
setIdResult(Mox_Interp *interp, int id)
{
    char text[sizeof(AFTER_ID_PREFIX) + 3 * sizeof(int)];
    snprintf(text, sizeof(text), AFTER_ID_PREFIX "%d", id);
    Mox_SetResult(interp, text, MOX_VOLATILE);
}

/* A new request for the callback of the values behind the first two,
 * put at the front of the list.  The callback is made first: a value
 * it refuses raises a Perl exception, which must find nothing yet
 * allocated. */
static MoxAfterInfo *
newAfterInfo(MoxAfterAssocData *assoc, int argc, Arg *argv)
{
    dTHX;
    LangCallback *command;
    if (argc == 3) {
        command = LangMakeCallback(argv[2]);
    } else {
        Arg list = Mox_Merge(argc - 2, argv + 2);
        command = LangMakeCallback(list);
        SvREFCNT_dec(list);
    }
    MoxAfterInfo *request;
    Newxz(request, 1, MoxAfterInfo);
    request->assoc = assoc;
    request->command = command;
    request->id = afterId++;
    request->next = assoc->first;
    assoc->first = request;
    return request;
}

static int
wrongArgs(Mox_Interp *interp, Arg *argv, const char *form)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(argv[0]), form, (char *)NULL);
    return MOX_ERROR;
}

/* w is one of the first len characters of word, at least min of them. */
static bool
isPrefix(const char *w, size_t len, const char *word, size_t min)
{
    return len >= min && len <= strlen(word) && strncmp(w, word, len) == 0;
}

/* A delay: a decimal digit first, or a "-" and one, which counts as 0. */
static bool
isDelay(const char *w)
{
    return isdigit((unsigned char)w[0]) || (w[0] == '-' && isdigit((unsigned char)w[1]));
}

static int
afterDelay(MoxAfterAssocData *assoc, Mox_Interp *interp, int argc, Arg *argv)
{
    int ms;
    if (Mox_GetInt(interp, argv[1], &ms) != MOX_OK) {
        return MOX_ERROR;
    }
    if (ms < 0) {
        ms = 0;
    }
    if (argc == 2) {
        Mox_Sleep(ms);
        return MOX_OK;
    }
    MoxAfterInfo *request = newAfterInfo(assoc, argc, argv);
    request->token = Mox_CreateTimerHandler(ms, MoxAfterProc, request);
    setIdResult(interp, request->id);
    return MOX_OK;
}

/* Not finding the request is no error: it may have run already. */
static int
afterCancel(MoxAfterAssocData *assoc, Mox_Interp *interp, int argc, Arg *argv)
{
    dTHX;
    if (argc < 3) {
        return wrongArgs(interp, argv, " cancel id|command\"");
    }
    Arg key = argc == 3 ? argv[2] : Mox_Concat(argc - 2, argv + 2);
    MoxAfterInfo *request = MoxGetAfterEvent(assoc, LangString(key));
    for (MoxAfterInfo *r = assoc->first; request == NULL && r != NULL; r = r->next) {
        if (LangCmpCallback((Arg)r->command, key)) {
            request = r;
        }
    }
    if (argc != 3) {
        SvREFCNT_dec(key);
    }
    if (request != NULL) {
        cancelAfterInfo(request);
        MoxFreeAfterInfo(request);
    }
    return MOX_OK;
}

static int
afterIdle(MoxAfterAssocData *assoc, Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc < 3) {
        return wrongArgs(interp, argv, " idle script script ...\"");
    }
    MoxAfterInfo *request = newAfterInfo(assoc, argc, argv);
    Mox_DoWhenIdle(MoxAfterProc, request);
    setIdResult(interp, request->id);
    return MOX_OK;
}

static int
afterInfo(MoxAfterAssocData *assoc, Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc == 2) {
        for (MoxAfterInfo *r = assoc->first; r != NULL; r = r->next) {
            char text[sizeof(AFTER_ID_PREFIX) + 3 * sizeof(int)];
            snprintf(text, sizeof(text), AFTER_ID_PREFIX "%d", r->id);
            Mox_AppendElement(interp, text);
        }
        return MOX_OK;
    }
    if (argc != 3) {
        return wrongArgs(interp, argv, " info ?id?\"");
    }
    MoxAfterInfo *request = MoxGetAfterEvent(assoc, LangString(argv[2]));
    if (request == NULL) {
        Mox_AppendResult(interp, "event \"", LangString(argv[2]), "\" doesn't exist", (char *)NULL);
        return MOX_ERROR;
    }
    Mox_AppendArg(interp, (Arg)request->command);
    Mox_AppendElement(interp, request->token != 0 ? "timer" : "idle");
    return MOX_OK;
}

/*
 * The interpreter's record.  The first call in an interpreter makes it
 * and records it as the command's client data for later calls; a caller
 * that never passes it back still finds the one record, so that every
 * request is cancelled when the interpreter goes.
 */
static MoxAfterAssocData *
afterAssocData(Mox_Interp *interp, const char *cmdName)
{
    MoxAfterAssocData *assoc =
        (MoxAfterAssocData *)Mox_GetAssocData(interp, AFTER_ASSOC_NAME, NULL);
    if (assoc == NULL) {
        Newx(assoc, 1, MoxAfterAssocData);
        assoc->interp = interp;
        assoc->first = NULL;
        Mox_SetAssocData(interp, AFTER_ASSOC_NAME, MoxAfterCleanupProc, assoc);
    }
    Mox_CmdInfo info = {Mox_AfterCmd, assoc, NULL, assoc};
    Mox_SetCommandInfo(interp, cmdName, &info);
    return assoc;
}

extern "C" int
Mox_AfterCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc < 2) {
        return wrongArgs(interp, argv, " option ?arg arg ...?\"");
    }
    MoxAfterAssocData *assoc = (MoxAfterAssocData *)clientData;
    if (assoc == NULL) {
        assoc = afterAssocData(interp, LangString(argv[0]));
    }
    const char *w = LangString(argv[1]);
    size_t len = strlen(w);

    if (isDelay(w)) {
        return afterDelay(assoc, interp, argc, argv);
    }
    if (isPrefix(w, len, "cancel", 0)) {
        return afterCancel(assoc, interp, argc, argv);
    }
    if (isPrefix(w, len, "idle", 2)) {
        return afterIdle(assoc, interp, argc, argv);
    }
    if (isPrefix(w, len, "info", 2)) {
        return afterInfo(assoc, interp, argc, argv);
    }
    Mox_AppendResult(interp, "bad argument \"", w, "\": must be cancel, idle, info, or a number",
                     (char *)NULL);
    return MOX_ERROR;
}
