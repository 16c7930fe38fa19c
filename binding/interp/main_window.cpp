/*
 * main_window.cpp --
 *
 *	The main window that an interpreter record serves.  Its address sits
 *	in the record's '~' magic item, out of reach of Perl code that walks
 *	the record's entries.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

static MAGIC *
mainWindowMagic(pTHX_ HV *record)
{
    return mg_find((SV *)record, PERL_MAGIC_ext);
}

extern "C" void
SetInterpMainWindow(Mox_Interp *interp, Zel_Window *winPtr)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 1);
    sv_unmagic((SV *)record, PERL_MAGIC_ext);
    AttachStructMagic(record, newSViv(PTR2IV(winPtr)));
}

/*
 * UnsetInterpMainWindow --
 *
 *	The application's last window is gone: the record loses its window
 *	and the reference that the main window held on it.
 */
extern "C" void
UnsetInterpMainWindow(Mox_Interp *interp, Zel_Window *winPtr)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 1);
    Display *display = winPtr != NULL ? InterpWindowDisplay(winPtr) : NULL;
    if (display != NULL) {
        display->request++;
    }
    sv_unmagic((SV *)record, PERL_MAGIC_ext);
    SvRMAGICAL_off((SV *)record);
    Mox_DeleteInterp(interp);
}

extern "C" Zel_Window *
Zel_MainWindow(Mox_Interp *interp)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 0);
    MAGIC *mg = record != NULL ? mainWindowMagic(aTHX_ record) : NULL;
    if (mg == NULL || mg->mg_obj == NULL) {
        return NULL;
    }
    return INT2PTR(Zel_Window *, SvIV(mg->mg_obj));
}
