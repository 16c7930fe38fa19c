// The printf-style calling interface: the values each conversion pushes,
// the panics of formats that do not fit, and counted callback copies.
#include <gtest/gtest.h>

#include <limits.h>
#include <string>

#include "binding/callback/callback.h"
#include "interp/embedded_perl.h"

namespace {

// The interpreter result as "a|b|...", undefined elements as "undef".
std::string
ResultWords(Mox_Interp *interp)
{
    // The index of an element follows the callback's return order; a result that is not an array
    // gives a null list and so an empty string.
    dTHX;
    AV *list = FetchArrayEntry(interp, "test", 0, ZEL_RESULT_KEY);
    std::string words;
    for (SSize_t i = 0; list != NULL && i < (SSize_t)av_count(list); i++) {
        SV **element = av_fetch(list, i, 0);
        words += i > 0 ? "|" : "";
        // A missing slot and a slot holding undef both read as "undef", which keeps them apart
        // from an empty string.
        words += element != NULL && SvOK(*element) ? SvPV_nolen(*element) : "undef";
    }
    return words;
}

// The sub returns its own arguments, so what LangDoCallback pushed comes back unchanged as the
// interpreter's result and ResultWords can read it there.
LangCallback *
EchoCallback()
{
    dTHX;
    return LangMakeCallback(eval_pv("sub { return @_ }", TRUE));
}

TEST(DoCallback, EachConversionPushesItsValue)
{
    Mox_Interp *interp = Mox_CreateInterp();
    LangCallback *cb = EchoCallback();
    // Seven conversions match the count 7. The text between them pushes nothing, and flags, width
    // and precision do not format the value: "%5.2f" yields 2.5, not " 2.50". A null string
    // becomes undef, and 1L << 40 shows that "%ld" keeps more than 32 bits.
    int status = LangDoCallback(interp, cb, 2, 7, "%d and %-3s, %ld %5.2f %u %lu %s", -7,
                                "text", 1L << 40, 2.5, UINT_MAX, ULONG_MAX, (char *)NULL);
    EXPECT_EQ(status, MOX_OK);
    EXPECT_EQ(ResultWords(interp), "-7|text|1099511627776|2.5|4294967295|18446744073709551615|undef");
    LangFreeCallback(cb);
    Mox_DeleteInterp(interp);
}

// One misfit: n is the argument count claimed for fmt. The message is compared literally with the
// stderr text, per cent signs included.
struct PanicCase {
    const char *fmt;
    int n;
    const char *message;
};

void
PrintTo(const PanicCase &c, std::ostream *os)
{
    *os << '"' << c.fmt << "\" with " << c.n;
}

class FormatPanics : public ::testing::TestWithParam<PanicCase> {};

TEST_P(FormatPanics, NameTheFormat)
{
    // RunInEval passes its function one pointer, so all that the call needs travels in this
    // struct.
    struct Call {
        const PanicCase *c;
        Mox_Interp *interp;
        LangCallback *cb;
    } call = {&GetParam(), Mox_CreateInterp(), EchoCallback()};
    // The panic dies inside the eval, so control returns here and the callback and interpreter can
    // still be freed.
    Outcome o = RunInEval(
        [](void *p) {
            Call *call = (Call *)p;
            // Two ints are passed in each case, as many as the longest format here could take.
            LangDoCallback(call->interp, call->cb, 0, call->c->n, call->c->fmt, 1, 2);
        },
        &call);
    EXPECT_TRUE(o.died);
    EXPECT_EQ(o.error.rfind("Mox_Panic", 0), 0u) << o.error;
    EXPECT_EQ(o.stderrText, std::string(call.c->message) + "\n");
    LangFreeCallback(call.cb);
    Mox_DeleteInterp(call.interp);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatPanics, ::testing::Values(
    PanicCase{"%d", 2, "Not enough %s (need 2) in '%d'"},
    PanicCase{"%d %d", 1, "Too many %s (need 1) in '%d %d'"},
    PanicCase{"%d %x", 2, "Unimplemeted format char 'x' in '%d %x'"}));

TEST(DoCallback, AValueThatIsNoRecordIsRefusedAtOnce)
{
    dTHX;
    SV *notARecord = sv_2mortal(newSVpvs("record"));
    LangCallback *cb = LangMakeCallback(eval_pv("sub { $main::ran = 1 }", TRUE));
    // The callback must not run at all: its only effect is to set $main::ran, which stays false.
    EXPECT_EQ(LangDoCallback((Mox_Interp *)notARecord, cb, 0, 0, NULL), MOX_ERROR);
    EXPECT_FALSE(SvTRUE(get_sv("main::ran", GV_ADD)));
    LangFreeCallback(cb);
}

TEST(MethodCall, TakesFormattedArgumentsToo)
{
    dTHX;
    eval_pv("sub Counter::add { my ($self, $a, $b) = @_; return $a + $b }", TRUE);
    Mox_Interp *interp = Mox_CreateInterp();
    // The reference takes over the hash's only count, so releasing the mortal object frees both.
    SV *object = sv_2mortal(sv_bless(newRV_noinc((SV *)newHV()), gv_stashpvs("Counter", GV_ADD)));
    // The object arrives as $self ahead of the formatted values, so add sees 40 and 2 and returns
    // 42.
    EXPECT_EQ(LangMethodCall(interp, object, "add", 1, 2, "%d %g", 40, 2.0), MOX_OK);
    EXPECT_EQ(ResultWords(interp), "42");
    Mox_DeleteInterp(interp);
}

TEST(CallbackCopies, AreCountedReferences)
{
    dTHX;
    LangCallback *cb = EchoCallback();
    SV *sv = (SV *)cb;
    // A copy is the same pointer with one more count. From count, the copy and the argument make
    // count + 2, the two frees return to count, and the last free gives up the count that
    // EchoCallback handed out.
    U32 count = SvREFCNT(sv);
    EXPECT_EQ(LangCopyCallback(cb), cb);
    EXPECT_EQ(SvREFCNT(sv), count + 1);
    Arg arg = LangCallbackArg(cb);
    EXPECT_EQ(arg, sv);
    EXPECT_EQ(SvREFCNT(sv), count + 2);
    LangFreeCallback(cb);
    LangFreeCallback(cb);
    EXPECT_EQ(SvREFCNT(sv), count);
    EXPECT_EQ(LangCopyCallback(NULL), nullptr);
    EXPECT_EQ(LangMakeCallback(NULL), nullptr);
    LangFreeCallback(cb);
}

} // namespace
