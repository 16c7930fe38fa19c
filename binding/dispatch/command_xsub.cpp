/*
 * command_xsub.cpp --
 *
 *	Perl-callable functions Zel::<command> whose client word is a command
 *	procedure: how the modules register their widget-creating commands.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"

#include <stdlib.h>

/*
 * CommandXSUB --
 *
 *	With a body and a procedure, (re)defines Zel::<name> on that body with
 *	the procedure as client word; otherwise only looks the function up.
 */
extern "C" CV *
CommandXSUB(const char *name, XSUBProc *body, Mox_CmdProc *proc)
{
    dTHX;
    SV *qualified = sv_2mortal(newSVpvf("Zel::%s", name));
    if (body != NULL && proc != NULL) {
        CV *cv = newXS(SvPV_nolen(qualified), body, "zelGlue");
        CvXSUBANY(cv).any_ptr = (void *)proc;
        return cv;
    }
    return get_cv(SvPV_nolen(qualified), 0);
}

extern "C" CV *
MakeCommandXSUB(const char *name, Mox_CmdProc *proc)
{
    return CommandXSUB(name, XStoCommand, proc);
}

namespace {

/* A command's delete procedure, run when its interpreter goes. */
struct CommandDeletion {
    Mox_CmdDeleteProc *proc;
    ClientData clientData;
};

void
runCommandDeletion(ClientData clientData, Mox_Interp *interp)
{
    CommandDeletion *deletion = (CommandDeletion *)clientData;
    deletion->proc(deletion->clientData);
    free(deletion);
}

} // namespace

/*
 * Mox_CreateCommand --
 *
 *	Commands are Perl functions defined when their module boots; this
 *	only checks that the function exists and arranges for the delete
 *	procedure to run when the interpreter is destroyed.  The procedure
 *	and client data given here are not recorded.
 */
extern "C" Mox_Command
Mox_CreateCommand(Mox_Interp *interp, const char *cmdName, Mox_CmdProc *proc,
                  ClientData clientData, Mox_CmdDeleteProc *deleteProc)
{
    if (proc == NULL) {
        return NULL;
    }
    if (CommandXSUB(cmdName, NULL, NULL) == NULL) {
        Mox_Panic("Mox_CreateCommand: command \"%s\" has no Perl function Zel::%s",
                  cmdName, cmdName);
    }
    if (deleteProc != NULL) {
        CommandDeletion *deletion = (CommandDeletion *)malloc(sizeof(*deletion));
        deletion->proc = deleteProc;
        deletion->clientData = clientData;
        Mox_CallWhenDeleted(interp, runCommandDeletion, deletion);
    }
    return NULL;
}
