/*
 * handles.cpp --
 *
 *	X11-style handles as Perl values, and screen numbers from Perl.
 */
#include "ext/Xlib/xlib_module.h"

// Unwraps and makes blessed Perl references that carry a pointer or id as an integer, and
// bounds-checks screen numbers before indexing.
bool
XlibHandleValue(pTHX_ SV *value, const char *className, IV *handle)
{
    if (!SvROK(value) || !sv_derived_from(value, className)) {
        return false;
    }
    *handle = SvIV(SvRV(value));
    return true;
}

IV
XlibHandle(pTHX_ SV *value, const char *className, const char *argument)
{
    // Stays unset on a mismatch, but croak does not return, so it is never read then.
    IV handle;
    if (!XlibHandleValue(aTHX_ value, className, &handle)) {
        croak("%s is not of type %s", argument, className);
    }
    return handle;
}

SV *
XlibNewHandle(pTHX_ const char *className, IV value)
{
    // Mortal: a caller keeping it longer must raise its reference count.
    return sv_2mortal(sv_setref_iv(newSV(0), className, value));
}

Screen *
XlibScreenOf(pTHX_ Display *display, IV number)
{
    // With nscreens 2, 0 and 1 pass while -1 and 2 croak.
    if (number < 0 || number >= display->nscreens) {
        croak("bad screen number %" IVdf ": the display has %d", number,
              display->nscreens);
    }
    return &display->screens[number];
}
