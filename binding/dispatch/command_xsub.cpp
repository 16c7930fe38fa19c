/*
 * command_xsub.cpp --
 *
 *	Perl-callable functions Zel::<command> whose client word is a command
 *	procedure: how the modules register their widget-creating commands.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"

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
