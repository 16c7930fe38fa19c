/*
 * send_tests.cpp --
 *
 *	Entries that register application names and list them through the
 *	published tables, as the "zel appname" and "winfo interps" commands
 *	will.  Windows travel as the integer address of their record.
 */
#include "zeltest.h"

#include "zel/window.h"

namespace {

Zel_Window *
windowArg(pTHX_ SV *value)
{
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(value));
    if (winPtr == NULL || winPtr->mainRec == NULL) {
        croak("no window of an application");
    }
    return winPtr;
}

} // namespace

/* ZelTest::set_app_name(win, name): the name registered for the window's
 * application. */
ZELTEST_XS(set_app_name)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::set_app_name(win, name)");
    const char *name = Zel_SetAppName(windowArg(aTHX_ ST(0)), SvPV_nolen(ST(1)));
    ST(0) = sv_2mortal(newSVpv(name, 0));
    XSRETURN(1);
}

/* ZelTest::interp_names(win): the names of the live applications of the
 * window's display, in the order listed. */
ZELTEST_XS(interp_names)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::interp_names(win)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = winPtr->mainRec->interp;
    Mox_ResetResult(interp);
    if (ZelGetInterpNames(interp, winPtr) != 0) {
        croak("ZelGetInterpNames failed");
    }
    SV *list = sv_2mortal(Mox_ResultArg(interp));
    SP -= items;
    if (SvROK(list) && SvTYPE(SvRV(list)) == SVt_PVAV) {
        AV *names = (AV *)SvRV(list);
        for (SSize_t i = 0; i <= av_top_index(names); i++) {
            SV **name = av_fetch(names, i, 0);
            XPUSHs(name != NULL ? sv_mortalcopy(*name) : &PL_sv_undef);
        }
    }
    PUTBACK;
}
