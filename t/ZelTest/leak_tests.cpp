/*
 * leak_tests.cpp --
 *
 *	Entries for the tests of the leak checker: a value freed and its head
 *	taken at once by a new one, which no Perl statement can arrange
 *	reliably, and a reference value with an odd body pointer, as a damaged
 *	interpreter would have.
 */
#include "zeltest.h"

/*
 * ZelTest::leak_recycle(\@array): frees the array's first element and
 * stores a new string in its place, which takes the freed head (the
 * interpreter reuses the head freed last).  Returns the old and the new
 * value's addresses.
 */
ZELTEST_XS(leak_recycle)
{
    dXSARGS;
    if (items != 1 || !SvROK(ST(0)) || SvTYPE(SvRV(ST(0))) != SVt_PVAV) {
        croak("Usage: ZelTest::leak_recycle(\\@array)");
    }
    AV *array = (AV *)SvRV(ST(0));
    SV **first = av_fetch(array, 0, 0);
    if (first == NULL || SvREFCNT(*first) != 1) croak("the first element must be its own");
    UV was = PTR2UV(*first);
    av_delete(array, 0, G_DISCARD);
    SV *made = newSVpvs("taken again");
    av_store(array, 0, made);
    ST(0) = sv_2mortal(newSVuv(was));
    ST(1) = sv_2mortal(newSVuv(PTR2UV(made)));
    XSRETURN(2);
}

/*
 * ZelTest::leak_make_odd($ref): sets the low bit of the body pointer of
 * the reference value passed (the variable itself, not a copy).  Returns
 * its address and the size of a value head.
 */
ZELTEST_XS(leak_make_odd)
{
    dXSARGS;
    if (items != 1 || !SvROK(ST(0))) croak("Usage: ZelTest::leak_make_odd($ref)");
    SV *head = ST(0);
    SvANY(head) = INT2PTR(void *, PTR2UV(SvANY(head)) | 1);
    EXTEND(SP, 2);
    ST(0) = sv_2mortal(newSVuv(PTR2UV(head)));
    ST(1) = sv_2mortal(newSVuv(sizeof(SV)));
    XSRETURN(2);
}
