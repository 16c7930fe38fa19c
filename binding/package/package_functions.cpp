/*
 * package_functions.cpp --
 *
 *	The other functions of package Zel and of Zel::Xrm, Zel::MainWindow
 *	and Zel::Callback: queries of the application and its display,
 *	callbacks of a given class, widget methods defined from Perl, file
 *	handles, font metrics, and what this platform does not need (the
 *	resource import and the preloading).
 */
#include "binding/package/usage.h"
#include "binding/interp/interp.h"
#include "zel/internal/zelmain.h"
#include "zel/os2port.h"
#include "zel/window.h"

/* Resources come from the option database here. */
extern "C" XSPROTO(XS_Zel__Xrm_import)
{
    dXSARGS;
    ZEL_USAGE_AT_LEAST(1, "Usage: Zel::Xrm::import(class,...)");
    ZelXrmImport(ZelSvBytes(ST(0), NULL));
    XSRETURN_EMPTY;
}

/* Requests are never queued here: only the serial number moves. */
extern "C" XSPROTO(XS_Zel__MainWindow_Synchronize)
{
    dXSARGS;
    ZEL_USAGE_RANGE(1, 2, "Usage: Zel::MainWindow::Synchronize(win,flag = True)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    if (items == 2) {
        (void)SvIV(ST(1));
    }
    winPtr->display->request++;
    XSRETURN_EMPTY;
}

extern "C" XSPROTO(XS_Zel__MainWindow_Count)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::MainWindow::Count(self)");
    XSRETURN_IV(Zel_GetNumMainWindows());
}

extern "C" XSPROTO(XS_Zel_NeedPreload)
{
    dXSARGS;
    ZEL_USAGE(0, "Usage: Zel::NeedPreload()");
    XSRETURN_IV(0);
}

extern "C" XSPROTO(XS_Zel_Preload)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::Preload(filename)");
    (void)SvPV_nolen(ST(0));
    XSRETURN_EMPTY;
}

extern "C" XSPROTO(XS_Zel_GetFocus)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::GetFocus(win)");
    Zel_Window *focus = ZelGetFocusWin(SvToWindow(ST(0)));
    ST(0) = sv_mortalcopy(WidgetRef(focus, NULL));
    XSRETURN(1);
}

extern "C" XSPROTO(XS_Zel_GetPointerCoords)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Zel::GetPointerCoords(win)");
    int x, y;
    ZelGetPointerCoords(SvToWindow(ST(0)), &x, &y);
    EXTEND(SP, 2);
    ST(0) = sv_2mortal(newSViv(x));
    ST(1) = sv_2mortal(newSViv(y));
    XSRETURN(2);
}

/*
 * Zel::Callback::new(package, what) --
 *
 *	A callback of the named class, which is made when it does not exist
 *	yet.
 */
extern "C" XSPROTO(XS_Zel__Callback_new)
{
    dXSARGS;
    ZEL_USAGE(2, "Usage: Zel::Callback::new(package,what)");
    HV *stash = gv_stashpv(SvPV_nolen(ST(0)), GV_ADD);
    SV *callback = (SV *)LangMakeCallback(ST(1));
    sv_bless(callback, stash);
    ST(0) = sv_2mortal(callback);
    XSRETURN(1);
}

/*
 * Zel::EnterMethods(package, file, method ...) --
 *
 *	One widget method entry per name.  The method-name copy is the
 *	entry's client word and lives as long as the program.
 */
extern "C" XSPROTO(XS_Zel_EnterMethods)
{
    dXSARGS;
    ZEL_USAGE_AT_LEAST(2, "Usage: Zel::EnterMethods(package,file,...)");
    const char *package = SvPV_nolen(ST(0));
    const char *file = SvPV_nolen(ST(1));

    for (int i = 2; i < items; i++) {
        SV *method = newSVsv(ST(i));
        SV *qualified = sv_2mortal(newSVpvf("%s::%s", package, SvPV_nolen(method)));
        CV *entry = newXS_flags(SvPV_nolen(qualified), XStoWidgetMethod, file, NULL,
                                XS_DYNAMIC_FILENAME);
        CvXSUBANY(entry).any_ptr = method;
    }
    XSRETURN_EMPTY;
}

/* The descriptor of a Perl file handle's input or output stream. */
extern "C" XSPROTO(XS_Zel_GetFILE)
{
    dXSARGS;
    ZEL_USAGE(2, "Usage: Zel::GetFILE(arg,w)");
    IO *io = sv_2io(ST(0));
    int forWriting = (int)SvIV(ST(1));
    PerlIO *stream = io == NULL ? NULL : forWriting ? IoOFP(io) : IoIFP(io);
    XSRETURN_IV(stream != NULL ? PerlIO_fileno(stream) : -1);
}

namespace {

/*
 * getWidgetFont --
 *
 *	The font of a name for a window.  The cache keeps the reference
 *	taken here, so a font named from Perl stays loaded.
 */
XFontStruct *
getWidgetFont(pTHX_ Zel_Window *winPtr, Zel_Uid name)
{
    Mox_Interp *interp;
    (void)WidgetRef(winPtr, &interp);
    XFontStruct *font = interp != NULL ? Zel_GetFontStruct(interp, winPtr, name) : NULL;
    if (font == NULL) {
        croak("Cannot get font");
    }
    return font;
}

} // namespace

extern "C" XSPROTO(XS_Zel_FontAscent)
{
    dXSARGS;
    ZEL_USAGE(2, "Usage: Zel::FontAscent(win,name)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    XSRETURN_IV(getWidgetFont(aTHX_ winPtr, Zel_GetUid(ZelSvBytes(ST(1), NULL)))->ascent);
}

extern "C" XSPROTO(XS_Zel_FontDescent)
{
    dXSARGS;
    ZEL_USAGE(2, "Usage: Zel::FontDescent(win,name)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    XSRETURN_IV(getWidgetFont(aTHX_ winPtr, Zel_GetUid(ZelSvBytes(ST(1), NULL)))->descent);
}
