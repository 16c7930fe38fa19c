/*
 * main_window.cpp --
 *
 *	Zel::MainWindow::Create: a new application, its interpreter record
 *	and its main window.
 */
#include "binding/dispatch/dispatch.h"
#include "zel/internal/zelmain.h"

/*
 * XS_Zel__MainWindow_Create --
 *
 *	(application name, then the words of the main window's creation:
 *	command-name place, path, options).  The new record's first reference
 *	belongs to the main window.  The call holds one more: a failure can
 *	destroy the half-made main window, and with it that reference, before
 *	the message is read out of the record.
 */
extern "C" XSPROTO(XS_Zel__MainWindow_Create)
{
    dXSARGS;
    if (items < 1) {
        croak("Usage: Zel::MainWindow::Create(name, ...)");
    }
    Mox_Interp *interp = Mox_CreateInterp();
    ENTER;
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    SAVEFREESV((SV *)interp);
    SSize_t first = ax;
    ZelHeldArgs held;
    Arg *argv = ZelHoldArguments(aTHX_ &held, items, &ST(0));

    if (ZelCreateFrame(NULL, interp, items - 1, argv + 1, 1, LangString(argv[0])) != 0) {
        Mox_AddErrorInfo(interp, "Zel::MainWindow::Create");
        SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
        LEAVE;
        croak_sv(message);
    }
    ZelPlatformInit(interp);
    int count = ResultToStack(interp, items, (int)((PL_stack_base + first) - PL_stack_sp));
    LEAVE;
    XSRETURN(count);
}
