/*
 * orb_tests.cpp --
 *
 *	Entries that drive the Orb support's scroll information through
 *	OrbintVtab, as the tabular list does: a record of either kind is
 *	made from the numbers given, the operation runs, and the offset it
 *	leaves comes back.  Results and error information stay in the
 *	interpreter for the tests to read.
 */
#include "test_args.h"

#include "zel/orb.h"

namespace {

/* A record of either kind, the integer one read through the same
 * head. */
union ScrollRecord {
    OrbScrollInfo head;
    OrbIntScrollInfo i;
    OrbDoubleScrollInfo d;
};

/* The record for kind (1 or 2) with total, window, offset and unit taken
 * from four Perl values. */
void
makeScrollRecord(pTHX_ ScrollRecord *rec, int kind, SV **numbers)
{
    Orb_InitScrollInfo(&rec->head, kind);
    if (kind == ORB_SCROLL_DOUBLE) {
        rec->d.total = SvNV(numbers[0]);
        rec->d.window = SvNV(numbers[1]);
        rec->d.offset = SvNV(numbers[2]);
        rec->d.unit = SvNV(numbers[3]);
    } else {
        rec->i.total = (int)SvIV(numbers[0]);
        rec->i.window = (int)SvIV(numbers[1]);
        rec->i.offset = (int)SvIV(numbers[2]);
        rec->i.unit = (int)SvIV(numbers[3]);
    }
}

SV *
offsetOf(pTHX_ const ScrollRecord *rec)
{
    return rec->head.type == ORB_SCROLL_DOUBLE ? newSVnv(rec->d.offset) : newSViv(rec->i.offset);
}

} // namespace

/* ZelTest::orb_scroll_update(interp, kind, total, window, offset, command):
 * Orb_UpdateScrollBar with the command (undef: none); the offset after. */
ZELTEST_XS(orb_scroll_update)
{
    dXSARGS;
    if (items != 6)
        croak("Usage: ZelTest::orb_scroll_update(interp, kind, total, window, offset, command)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    ScrollRecord rec;
    SV *numbers[4] = {ST(2), ST(3), ST(4), sv_2mortal(newSViv(1))};
    makeScrollRecord(aTHX_ &rec, (int)SvIV(ST(1)), numbers);
    if (SvOK(ST(5))) {
        rec.head.command = LangMakeCallback(ST(5));
    }
    Orb_UpdateScrollBar(interp, &rec.head);
    if (rec.head.command != NULL) {
        LangFreeCallback(rec.head.command);
    }
    ST(0) = sv_2mortal(offsetOf(aTHX_ &rec));
    XSRETURN(1);
}

/* ZelTest::orb_scroll_fractions(kind, total, window, offset): the first
 * and last fraction of Orb_GetScrollFractions. */
ZELTEST_XS(orb_scroll_fractions)
{
    dXSARGS;
    if (items != 4) croak("Usage: ZelTest::orb_scroll_fractions(kind, total, window, offset)");
    ScrollRecord rec;
    SV *numbers[4] = {ST(1), ST(2), ST(3), sv_2mortal(newSViv(1))};
    makeScrollRecord(aTHX_ &rec, (int)SvIV(ST(0)), numbers);
    double first = -1, last = -1;
    Orb_GetScrollFractions(&rec.head, &first, &last);
    SP -= items;
    mXPUSHn(first);
    mXPUSHn(last);
    PUTBACK;
}

/* ZelTest::orb_scroll_view(interp, kind, total, window, offset, unit,
 * compat, widget, subcommand, words...): Orb_SetScrollBarView with the
 * words after the subcommand; its status and the offset after. */
ZELTEST_XS(orb_scroll_view)
{
    dXSARGS;
    if (items < 9)
        croak("Usage: ZelTest::orb_scroll_view(interp, kind, total, window, offset, unit, "
              "compat, widget, subcommand, words...)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    ScrollRecord rec;
    makeScrollRecord(aTHX_ &rec, (int)SvIV(ST(1)), &ST(2));
    int compat = (int)SvIV(ST(6));
    Mox_ResetResult(interp);
    int status = Orb_SetScrollBarView(interp, &rec.head, items - 9, &ST(9), compat);
    SV *offset = offsetOf(aTHX_ &rec);
    SP -= items;
    mXPUSHi(status);
    mXPUSHs(offset);
    PUTBACK;
}
