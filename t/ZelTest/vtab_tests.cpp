/*
 * vtab_tests.cpp --
 *
 *	Entries that look at the published tables from a module's side.
 */
#include "zeltest.h"

#include <string.h>

namespace {

struct TableInfo {
    const char *name;
    void **table;
    int slots;
};

TableInfo
tableNamed(pTHX_ const char *name)
{
#define ZELTEST_TABLE(table, slots) \
    if (strcmp(name, #table) == 0) return {#table, (void **)table##Ptr, slots};
    ZEL_FOR_EACH_VTAB(ZELTEST_TABLE)
#undef ZELTEST_TABLE
    croak("no table named %s", name);
}

int
testCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    return 0;
}

} // namespace

/* ZelTest::slot_count(table): the compiled slot count of a table. */
ZELTEST_XS(slot_count)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::slot_count(table)");
    TableInfo t = tableNamed(aTHX_ SvPV_nolen(ST(0)));
    XSRETURN_IV(t.slots);
}

/* ZelTest::null_slots(table): the slot numbers of the bound table that
 * hold null, read word by word through the module's pointer. */
ZELTEST_XS(null_slots)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::null_slots(table)");
    TableInfo t = tableNamed(aTHX_ SvPV_nolen(ST(0)));
    SP -= items;
    for (int i = 0; i < t.slots; i++) {
        if (t.table[i] == NULL) {
            mXPUSHi(i);
        }
    }
    PUTBACK;
}

/* ZelTest::table_address(table): the address this module bound. */
ZELTEST_XS(table_address)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::table_address(table)");
    TableInfo t = tableNamed(aTHX_ SvPV_nolen(ST(0)));
    XSRETURN_IV(PTR2IV(t.table));
}

/* ZelTest::panic_through_slot_112(message): calls LangVtab word 112 as
 * Mox_Panic, by number rather than by field name. */
ZELTEST_XS(panic_through_slot_112)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::panic_through_slot_112(message)");
    typedef void PanicProc(const char *, ...);
    PanicProc *panic = (PanicProc *)((void **)LangVtabPtr)[112];
    panic("%s", SvPV_nolen(ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::command_through_slot_4(name): calls ZelglueVtab word 4 as
 * MakeCommandXSUB with a test procedure; returns the defined function. */
ZELTEST_XS(command_through_slot_4)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::command_through_slot_4(name)");
    typedef CV *MakeProc(const char *, Mox_CmdProc *);
    MakeProc *make = (MakeProc *)((void **)ZelglueVtabPtr)[4];
    CV *code = make(SvPV_nolen(ST(0)), testCommand);
    ST(0) = sv_2mortal(newRV_inc((SV *)code));
    XSRETURN(1);
}

/* ZelTest::command_proc_is_test(\&code): whether the function's client
 * word is the test procedure. */
ZELTEST_XS(command_proc_is_test)
{
    dXSARGS;
    if (items != 1 || !SvROK(ST(0)) || SvTYPE(SvRV(ST(0))) != SVt_PVCV)
        croak("Usage: ZelTest::command_proc_is_test(\\&code)");
    CV *code = (CV *)SvRV(ST(0));
    XSRETURN_IV(CvISXSUB(code) && CvXSUBANY(code).any_ptr == (void *)testCommand);
}

/* ZelTest::xsub_info(\&code): (body address, client word, client word as
 * a string or undef) of an XS function. */
ZELTEST_XS(xsub_info)
{
    dXSARGS;
    if (items != 1 || !SvROK(ST(0)) || SvTYPE(SvRV(ST(0))) != SVt_PVCV)
        croak("Usage: ZelTest::xsub_info(\\&code)");
    CV *code = (CV *)SvRV(ST(0));
    if (!CvISXSUB(code)) croak("not an XS function");
    SP -= items;
    mXPUSHi(PTR2IV(CvXSUB(code)));
    mXPUSHi(PTR2IV(CvXSUBANY(code).any_ptr));
    PUTBACK;
}

/* ZelTest::method_name_of(\&code): the method-name client word of a widget
 * method entry. */
ZELTEST_XS(method_name_of)
{
    dXSARGS;
    if (items != 1 || !SvROK(ST(0)) || SvTYPE(SvRV(ST(0))) != SVt_PVCV)
        croak("Usage: ZelTest::method_name_of(\\&code)");
    CV *code = (CV *)SvRV(ST(0));
    SV *name = (SV *)CvXSUBANY(code).any_ptr;
    ST(0) = name ? sv_mortalcopy(name) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::orb_uids: OrbintVtab data slots 3, 2, 4 and 1 hold the uids of
 * "normal", "disabled", "row" and "column", the same pointers Zel_GetUid
 * gives; then whether uids compare by address. */
ZELTEST_XS(orb_uids)
{
    dXSARGS;
    if (items != 0) croak("Usage: ZelTest::orb_uids()");
    SP -= items;
    mXPUSHi(orbNormalUid == Zel_GetUid("normal"));
    mXPUSHi(orbDisabledUid == Zel_GetUid("disabled"));
    mXPUSHi(orbRowUid == Zel_GetUid("row"));
    mXPUSHi(orbColumnUid == Zel_GetUid("column"));
    mXPUSHi(Zel_GetUid("normal") == Zel_GetUid("normal"));
    PUTBACK;
}

/* ZelTest::enter_widget_methods(class, method...): EnterWidgetMethods
 * through ZelglueVtab, as a module's boot calls it. */
ZELTEST_XS(enter_widget_methods)
{
    dXSARGS;
    if (items < 1 || items > 3)
        croak("Usage: ZelTest::enter_widget_methods(class, [method, [method]])");
    const char *m1 = items > 1 ? SvPV_nolen(ST(1)) : NULL;
    const char *m2 = items > 2 ? SvPV_nolen(ST(2)) : NULL;
    EnterWidgetMethods(SvPV_nolen(ST(0)), m1, m2, (const char *)NULL);
    XSRETURN_EMPTY;
}
