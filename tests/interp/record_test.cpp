// The helpers of the interpreter record that only zelmain calls: native
// records in Perl strings, the '~' magic of the main window, and the
// entry lookup with its three modes and its panics.
#include <gtest/gtest.h>

#include <string.h>

#include "binding/interp/interp.h"
#include "embedded_perl.h"

namespace {

struct Sample {
    void *pointer;
    int number;
};

TEST(StructValue, CopiesBytesIntoAReadOnlyStringOfTheirSize)
{
    dTHX;
    Sample sample = {&sample, 42};
    SV *value = StructValue(&sample, sizeof(sample));
    ASSERT_TRUE(SvPOK(value));
    EXPECT_EQ(SvCUR(value), sizeof(sample));
    // The comparison covers the whole struct with its padding, which can only match because the
    // string is a byte copy of this same object. The pointer field is compared as a value and not
    // followed.
    EXPECT_EQ(memcmp(SvPVX(value), &sample, sizeof(sample)), 0);
    EXPECT_TRUE(SvREADONLY(value));
    SvREFCNT_dec(value);
}

TEST(StructValue, WithoutBytesGivesZerosToFillIn)
{
    dTHX;
    // A null source picks the other form: a string of the same length that stays writable, since
    // the caller means to write the record's fields into it later. With source bytes, as in the
    // test above, the string is locked.
    SV *value = StructValue(NULL, sizeof(Sample));
    ASSERT_EQ(SvCUR(value), sizeof(Sample));
    EXPECT_FALSE(SvREADONLY(value));
    const char *bytes = SvPVX(value);
    for (size_t i = 0; i <= sizeof(Sample); i++) {
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
    }
    SvREFCNT_dec(value);
}

TEST(AttachStructMagic, TakesOverTheValueAndLeavesElementAccessPlain)
{
    dTHX;
    HV *hash = newHV();
    SV *value = newSViv(7);
    // The value starts with one reference and this adds a second, because AttachStructMagic keeps
    // one for the magic item without raising the count. It therefore stays at 2 after the call and
    // falls to 1 when the hash dies, which leaves the test a live value to inspect.
    SvREFCNT_inc_simple_void_NN(value);
    AttachStructMagic(hash, value);
    EXPECT_EQ(SvREFCNT(value), 2u) << "ours and the magic item's";
    MAGIC *mg = mg_find((SV *)hash, PERL_MAGIC_ext);
    ASSERT_NE(mg, nullptr);
    EXPECT_EQ(mg->mg_obj, value);
    // Get magic on the hash would make each element read go through magic handling, so the
    // attached item must not switch that flag on.
    EXPECT_FALSE(SvRMAGICAL((SV *)hash));
    SvREFCNT_dec(hash);
    EXPECT_EQ(SvREFCNT(value), 1u) << "the hash released its hold";
    SvREFCNT_dec(value);
}

TEST(MainWindow, IsSetReplacedAndUnset)
{
    dTHX;
    Mox_Interp *interp = Mox_CreateInterp();
    // Made-up addresses are enough here, because the test compares the window pointers and never
    // follows them.
    Zel_Window *first = (Zel_Window *)0x1000;
    Zel_Window *second = (Zel_Window *)0x2000;

    EXPECT_EQ(Zel_MainWindow(interp), nullptr);
    SetInterpMainWindow(interp, first);
    EXPECT_EQ(Zel_MainWindow(interp), first);
    SetInterpMainWindow(interp, second);
    EXPECT_EQ(Zel_MainWindow(interp), second);

    // UnsetInterpMainWindow gives up one reference to the interpreter. The extra one taken here
    // brings the count from 1 to 2, so that it ends at 1 and the record survives for the checks
    // and for Mox_DeleteInterp.
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    UnsetInterpMainWindow(interp, NULL);
    EXPECT_EQ(Zel_MainWindow(interp), nullptr);
    EXPECT_EQ(SvREFCNT((SV *)interp), 1u) << "the main window's reference went";
    Mox_DeleteInterp(interp);
}

TEST(BlessReference, CreatesThePackage)
{
    dTHX;
    // newRV_noinc hands the hash's only reference to the new RV, so the single decrement at the
    // end frees both.
    SV *ref = BlessReference("Zel::Test::Fresh", newRV_noinc((SV *)newHV()));
    EXPECT_TRUE(sv_isa(ref, "Zel::Test::Fresh"));
    // With flags 0 gv_stashpv only looks a package up, so a non-null answer shows that the
    // blessing made it.
    EXPECT_NE(gv_stashpv("Zel::Test::Fresh", 0), nullptr);
    SvREFCNT_dec(ref);
}

// The three modes, for both kinds of entry.
struct EntryCase {
    const char *name;
    // Both fetchers return SV * so that one test body can serve arrays and hashes; the type field
    // then tells which kind must have been made.
    SV *(*fetch)(Mox_Interp *, int mode);
    svtype type;
};

SV *
fetchArray(Mox_Interp *interp, int mode)
{
    return (SV *)FetchArrayEntry(interp, "test", mode, "entry");
}

SV *
fetchHash(Mox_Interp *interp, int mode)
{
    return (SV *)FetchHashEntry(interp, "test", mode, "entry");
}

class EntryModes : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryModes, CreateFindAndTakeOut)
{
    dTHX;
    const EntryCase &c = GetParam();
    Mox_Interp *interp = Mox_CreateInterp();
    HV *record = (HV *)interp;

    EXPECT_EQ(c.fetch(interp, 0), nullptr) << "mode 0 finds nothing";
    EXPECT_FALSE(hv_exists(record, "entry", 5)) << "and creates nothing";

    SV *made = c.fetch(interp, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SvTYPE(made), c.type);
    SV **slot = hv_fetch(record, "entry", 5, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(SvROK(*slot) && SvRV(*slot) == made) << "the entry refers to it";
    EXPECT_EQ(c.fetch(interp, 1), made) << "a second lookup finds the same";
    EXPECT_EQ(c.fetch(interp, 0), made);

    // Taking the entry out moves the reference it held to the caller. The count stays at 1 instead
    // of falling to 0, and the test has to drop it itself.
    SV *taken = c.fetch(interp, -1);
    EXPECT_EQ(taken, made);
    EXPECT_FALSE(hv_exists(record, "entry", 5)) << "mode -1 takes the entry out";
    EXPECT_EQ(SvREFCNT(taken), 1u) << "and hands over its reference";
    EXPECT_EQ(c.fetch(interp, -1), nullptr);
    SvREFCNT_dec(taken);
    Mox_DeleteInterp(interp);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntryModes,
    ::testing::Values(EntryCase{"array", fetchArray, SVt_PVAV},
                      EntryCase{"hash", fetchHash, SVt_PVHV}),
    [](const auto &info) { return std::string(info.param.name); });

// Misuse of the lookup: what reaches the standard error and Perl.
struct Misuse {
    // RunInEval passes a single untyped pointer, so the container and the choice of lookup travel
    // together in this struct.
    Mox_Interp *interp;
    int hash;
};

void
lookUp(void *data)
{
    Misuse *m = (Misuse *)data;
    if (m->hash) {
        FetchHashEntry(m->interp, "test", 0, "entry");
    } else {
        FetchArrayEntry(m->interp, "test", 0, "entry");
    }
}

TEST(EntryLookup, AnEntryOfTheWrongKindIsAPanic)
{
    dTHX;
    Mox_Interp *interp = Mox_CreateInterp();
    hv_stores((HV *)interp, "entry", newSVpvs("plain"));
    // The panic leaves the lookup as a Perl error that the eval catches, and the entry stays in
    // place, so the same string serves the array lookup first and the hash lookup second.
    for (int hash = 0; hash <= 1; hash++) {
        Misuse m = {interp, hash};
        Outcome o = RunInEval(lookUp, &m);
        EXPECT_TRUE(o.died);
        EXPECT_EQ(o.error.rfind("Mox_Panic", 0), 0u) << o.error;
        EXPECT_EQ(o.stderrText, hash ? "entry not an hash reference plain\n"
                                     : "entry not an array reference plain\n");
    }
    Mox_DeleteInterp(interp);
}

TEST(EntryLookup, AContainerThatIsNoHash)
{
    dTHX;
    SV *scalar = newSVpvs("text");
    // A plain string poses as the interpreter. The two lookups report it differently: the hash one
    // writes the address to the standard error before its panic, while the array one puts the text
    // of the value into the error itself.
    Misuse m = {(Mox_Interp *)scalar, 1};
    Outcome o = RunInEval(lookUp, &m);
    EXPECT_EQ(o.stderrText.rfind("Not a hash 0x", 0), 0u) << o.stderrText;
    EXPECT_EQ(o.error.rfind("Mox_Panic", 0), 0u);

    m.hash = 0;
    o = RunInEval(lookUp, &m);
    EXPECT_NE(o.error.find("(text) is not a hash"), std::string::npos) << o.error;
    SvREFCNT_dec(scalar);
}

} // namespace
