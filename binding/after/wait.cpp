/*
 * wait.cpp --
 *
 *	Loops on the one-event step for code that wants to wait: until a
 *	variable is written, until nothing is pending, or until a file is
 *	ready.  No command table holds the two command procedures.
 */
#include "binding/after/after.h"
#include "binding/notifier/mox_time.h"
#include "binding/zelperl.h"

#include <string.h>

enum {
    SCALAR_VARIABLE = 24,
    WAIT_TRACE_FLAGS = 0x61 /* global only, writes, unsets */
};

static char *
MoxWaitVariableProc(ClientData clientData, Mox_Interp *, Var, const char *, int)
{
    *(int *)clientData = 1;
    return NULL;
}

extern "C" int
Mox_WaitVarCmd(ClientData, Mox_Interp *interp, int argc, Arg *argv)
{
    if (argc != 2) {
        Mox_AppendResult(interp, "wrong # args: should be \"", LangString(argv[0]), " name\"",
                         (char *)NULL);
        return MOX_ERROR;
    }
    Var var;
    if (LangSaveVar(interp, argv[1], &var, SCALAR_VARIABLE) != MOX_OK) {
        return MOX_ERROR;
    }
    int done = 0;
    if (Mox_TraceVar(interp, var, WAIT_TRACE_FLAGS, MoxWaitVariableProc, &done) != MOX_OK) {
        LangFreeVar(var);
        return MOX_ERROR;
    }
    int served = 1;
    while (!done && served) {
        served = Mox_DoOneEvent(0);
    }
    Mox_UntraceVar(interp, var, WAIT_TRACE_FLAGS, MoxWaitVariableProc, &done);
    LangFreeVar(var);
    Mox_ResetResult(interp);
    if (!served) {
        Mox_AppendResult(interp, "can't wait for variable \"", LangString(argv[1]),
                         "\":  would wait forever", (char *)NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

extern "C" int
Mox_UpdateCmd(ClientData, Mox_Interp *interp, int argc, Arg *argv)
{
    int flags;
    if (argc == 1) {
        flags = ALL_EVENTS | DONT_WAIT;
    } else if (argc == 2) {
        const char *word = LangString(argv[1]);
        size_t len = strlen(word);
        if (len > strlen("idletasks") || strncmp(word, "idletasks", len) != 0) {
            Mox_AppendResult(interp, "bad option \"", word, "\": must be idletasks",
                             (char *)NULL);
            return MOX_ERROR;
        }
        flags = IDLE_EVENTS | DONT_WAIT;
    } else {
        Mox_AppendResult(interp, "wrong # args: should be \"", LangString(argv[0]),
                         " ?idletasks?\"", (char *)NULL);
        return MOX_ERROR;
    }
    while (Mox_DoOneEvent(flags) != 0) {
    }
    Mox_ResetResult(interp);
    return MOX_OK;
}

/*
 * MoxWaitForFile --
 *
 *	The conditions of mask that the file shows within timeoutMs: 0 only
 *	looks, a negative time waits for as long as it takes.
 */
extern "C" int
MoxWaitForFile(Mox_File file, int mask, int timeoutMs)
{
    Mox_Time deadline;
    if (timeoutMs > 0) {
        MoxpGetTime(&deadline);
        MoxTimeAddMs(&deadline, timeoutMs);
    }
    for (;;) {
        Mox_WatchFile(file, mask);
        Mox_Time interval = {0, 0};
        if (timeoutMs > 0) {
            Mox_Time now;
            MoxpGetTime(&now);
            interval = MoxTimeDiff(&deadline, &now);
            if (interval.sec < 0) {
                interval.sec = interval.usec = 0;
            }
        }
        Mox_WaitForEvent(timeoutMs < 0 ? NULL : &interval);
        int ready = Mox_FileReady(file, mask);
        if (ready != 0 || timeoutMs == 0) {
            return ready;
        }
        if (timeoutMs > 0) {
            Mox_Time now;
            MoxpGetTime(&now);
            if (MoxTimeCompare(&now, &deadline) >= 0) {
                return 0;
            }
        }
    }
}
