/*
 * exit.cpp --
 *
 *	Exit handlers and the end of the program.  Handlers run newest
 *	first, each unlinked before it runs, until none is left, so that one
 *	created while exiting still runs.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/notifier.h"

struct Mox_ExitHandler {
    Mox_ExitProc *proc;
    ClientData clientData;
    Mox_ExitHandler *next;
};

static Mox_ExitHandler *exitHandlers; /* newest first */
static int inExit;

extern "C" void
Mox_CreateExitHandler(Mox_ExitProc *proc, ClientData clientData)
{
    Mox_ExitHandler *handler = (Mox_ExitHandler *)safemalloc(sizeof(*handler));
    handler->proc = proc;
    handler->clientData = clientData;
    handler->next = exitHandlers;
    exitHandlers = handler;
}

extern "C" void
Mox_DeleteExitHandler(Mox_ExitProc *proc, ClientData clientData)
{
    for (Mox_ExitHandler **link = &exitHandlers; *link != NULL;
         link = &(*link)->next) {
        Mox_ExitHandler *handler = *link;
        if (handler->proc == proc && handler->clientData == clientData) {
            *link = handler->next;
            safefree(handler);
            return;
        }
    }
}

extern "C" int
MoxInExit(void)
{
    return inExit;
}

extern "C" void
Mox_Exit(int status)
{
    inExit = 1;
    while (exitHandlers != NULL) {
        Mox_ExitHandler *handler = exitHandlers;
        Mox_ExitProc *proc = handler->proc;
        ClientData clientData = handler->clientData;
        exitHandlers = handler->next;
        safefree(handler);
        proc(clientData);
    }
    inExit = 0;
    LangExit(status);
}

/*
 * LangExit --
 *
 *	Lets go of the interpreter record of $Zel::_Interp, then ends the
 *	Perl program as Perl's exit does (END blocks, destructors).  Two
 *	references go: the variable's and the one the record was made with.
 *	The record is held across both drops, so that neither works on a
 *	record the other has already destroyed; its destructor runs when
 *	the hold goes.
 */
extern "C" void
LangExit(int status)
{
    dTHX;
    SV *var = get_sv("Zel::_Interp", GV_ADD);
    if (sv_isobject(var) && SvTYPE(SvRV(var)) == SVt_PVHV
        && sv_derived_from(var, "Zel::Interp")) {
        SV *interp = SvREFCNT_inc_simple_NN(SvRV(var));
        sv_setsv(var, &PL_sv_undef);
        Mox_DeleteInterp((Mox_Interp *)interp);
        SvREFCNT_dec(interp);
    }
    my_exit(status);
}
