// Pushing a callback's arguments for an event: the widget in front, and
// "Zel::Ev" arguments evaluated against the event.  The event fields come
// from a stand-in for the event objects' field function (linked in place
// of it with --wrap): x is 10, y is 20, any other letter undef.
#include <gtest/gtest.h>

#include <string>

#include "binding/callback/callback.h"
#include "interp/embedded_perl.h"

// Each path returns a mortal, so the caller owns nothing and the value lives until the temporaries
// are freed, which Run does only after the callback has been called.
extern "C" Arg
__wrap_LangEventFieldValue(int letter, EventAndKeySym *e)
{
    dTHX;
    if (e == NULL) {
        return sv_newmortal();
    }
    switch (letter) {
    case 'x': return sv_2mortal(newSViv(10));
    case 'y': return sv_2mortal(newSViv(20));
    }
    return sv_newmortal();
}

namespace {

// Perl helpers: Zel::Ev values, a widget and another object whose
// method m records its arguments in @got, as code callbacks and the sub
// m do.
const char *setup = R"(
    sub ev { my $v = shift; return bless \$v, 'Zel::Ev' }
    sub evl { return bless [@_], 'Zel::Ev' }
    sub Widget::m { @main::got = @_ }
    sub Other::m { @main::got = @_ }
    sub main::m { @main::got = ('sub m', @_) }
    $main::w = bless {}, 'Widget';
    $main::other = bless {}, 'Other';
    1;
)";

// The members are public because a lambda in one test calls Run through a PushArgs pointer, which
// protected access would not allow.
class PushArgs : public ::testing::Test {
  public:
    void SetUp() override
    {
        dTHX;
        // This must precede the lookup of main::w below: with flags 0, get_sv does not create a
        // variable and would return null.
        eval_pv(setup, TRUE);
        interp_ = Mox_CreateInterp();
        memset(&event_, 0, sizeof(event_));
        event_.interp = interp_;
        event_.widget = get_sv("main::w", 0);
    }
    void TearDown() override { Mox_DeleteInterp(interp_); }

    // Runs the callback made of the Perl expression with the event (or
    // none); returns what it was called with, each value as its class
    // or its text.
    std::string Run(const char *source, EventAndKeySym *ev, int *status)
    {
        dTHX;
        // Emptied first, so that a callback that never runs shows as "" and not as the arguments
        // of an earlier run.
        eval_pv("@main::got = ()", TRUE);
        LangCallback *cb = LangMakeCallback(eval_pv(source, TRUE));
        // The scope keeps the temporaries made by the push alive through the call; FREETMPS and
        // LEAVE below release them together.
        ENTER;
        SAVETMPS;
        // Kept as an offset, since Perl may move the stack when it grows and a saved pointer would
        // then dangle.
        SSize_t depth = PL_stack_sp - PL_stack_base;
        // The push gets the address of this second pointer and may change what is to be called; cb
        // keeps the original for LangFreeCallback.
        LangCallback *callable = cb;
        *status = LangCallbackPushArgs(interp_, &callable, ev);
        // After a failed push nothing is invoked, so the depth check below then tests whether the
        // push itself cleaned up.
        if (*status == MOX_OK) {
            LangInvokeCallback((Arg)callable, G_VOID | G_DISCARD | G_EVAL);
            *status = LangCheckEval(interp_);
        }
        stackKept_ = PL_stack_sp - PL_stack_base == depth;
        FREETMPS;
        LEAVE;
        LangFreeCallback(cb);
        // Objects are reduced to their class because their printed form holds an address that
        // differs between runs.
        return SvPV_nolen(eval_pv(
            "join '|', map { !defined ? 'undef' : ref ? ref : $_ } @main::got", TRUE));
    }

    Mox_Interp *interp_;
    EventAndKeySym event_;
    bool stackKept_ = false;
};

// One Perl callback expression and what @got should hold after it is called with an event and with
// none.
struct PushCase {
    const char *what;
    const char *source;
    const char *withEvent;
    const char *withoutEvent;
};

void
PrintTo(const PushCase &c, std::ostream *os)
{
    *os << c.what;
}

class PushArgsCases : public PushArgs, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushArgsCases, CallsWithTheseArguments)
{
    // The same source runs twice. Without an event there is no widget in front, and Zel::Ev
    // arguments go through unevaluated.
    const PushCase &c = GetParam();
    int status;
    EXPECT_EQ(Run(c.source, &event_, &status), c.withEvent) << c.what << ", with an event";
    EXPECT_EQ(status, MOX_OK);
    EXPECT_EQ(Run(c.source, NULL, &status), c.withoutEvent) << c.what << ", without";
    EXPECT_EQ(status, MOX_OK);
}

// A bare letter is one field, so 'x' gives 10, while a string with per cent signs is a template:
// '%x,%y' gives the one text "10,20", and the undefined field q adds nothing between the angle
// brackets. The nested callback receives the widget and 20, and both values it returns take its
// place in the list, before 'last'. Without an event 'm' names the sub main::m, which puts "sub m"
// in front of its arguments.
INSTANTIATE_TEST_SUITE_P(Callbacks, PushArgsCases, ::testing::Values(
    PushCase{"code", "sub { @got = @_ }", "Widget", ""},
    PushCase{"a method name runs on the widget", "'m'", "Widget", "sub m"},
    PushCase{"code with arguments", "[sub { @got = @_ }, 1]", "Widget|1", "1"},
    PushCase{"an object's method: no widget", "[$other, 'm', 1]", "Other|1", "Other|1"},
    PushCase{"one field", "[sub { @got = @_ }, ev('x')]", "Widget|10", "Zel::Ev"},
    PushCase{"a template", "[sub { @got = @_ }, ev('%x,%y')]", "Widget|10,20", "Zel::Ev"},
    PushCase{"a lone % at the end", "[sub { @got = @_ }, ev('%x%')]", "Widget|10", "Zel::Ev"},
    PushCase{"an unknown field", "[sub { @got = @_ }, ev('<%q>')]", "Widget|<>", "Zel::Ev"},
    PushCase{"undef", "[sub { @got = @_ }, ev(undef)]", "Widget|undef", "Zel::Ev"},
    PushCase{"a nested callback's values",
             "[sub { @got = @_ }, evl(sub { ('n:' . ref $_[0], $_[1]) }, ev('y')), 'last']",
             "Widget|n:Widget|20|last", "Zel::Ev|last"}));

TEST_F(PushArgs, ANestedFailureIsTheStatus)
{
    int status;
    // The message ends in a newline, so Perl's die adds no script position and the result can be
    // compared exactly.
    Run("[sub { @got = @_ }, evl(sub { die qq(nested\\n) })]", &event_, &status);
    EXPECT_EQ(status, MOX_ERROR);
    EXPECT_STREQ(Mox_GetResult(interp_), "nested\n");
    EXPECT_TRUE(stackKept_) << "the stack is as it was before the push";
}

TEST_F(PushArgs, AnUnexpectedEventValueIsPassedWithAWarning)
{
    dTHX;
    // Perl warnings go to this handler and not to stderr, so the text captured below is only what
    // is written there directly.
    eval_pv("@main::warnings = (); $SIG{__WARN__} = sub { push @main::warnings, @_ }", TRUE);
    int status = -1;
    // CaptureStderr takes a function and one pointer, so the fixture, the event and both outputs
    // are carried in this struct.
    struct Data {
        PushArgs *test;
        EventAndKeySym *ev;
        int *status;
        std::string called;
    } data = {this, &event_, &status, ""};
    std::string err = CaptureStderr(
        [](void *p) {
            Data *d = (Data *)p;
            d->called = d->test->Run("[sub { @got = @_ }, bless({}, 'Zel::Ev')]", d->ev, d->status);
        },
        &data);
    // A Zel::Ev made from a hash is neither a scalar nor a list to evaluate, so the object itself
    // reaches the callback after the widget.
    EXPECT_EQ(data.called, "Widget|Zel::Ev");
    EXPECT_EQ(status, MOX_OK);
    EXPECT_NE(err.find("Ev (1):"), std::string::npos) << err;
    EXPECT_NE(err.find("  (1):"), std::string::npos) << err;
    // Restoring the default handler in the same eval keeps later tests from adding to this list.
    std::string warning = SvPV_nolen(eval_pv("$SIG{__WARN__} = 'DEFAULT'; $main::warnings[0]", TRUE));
    // Only the start is compared, because the address after 0x varies.
    EXPECT_EQ(warning.rfind("Unexpected type 12 Zel::Ev=HASH(0x", 0), 0u) << warning;
}

TEST_F(PushArgs, RefusalsWithAnInterpreterLeaveTheStacksAlone)
{
    dTHX;
    SSize_t depth = PL_stack_sp - PL_stack_base;
    // Marks record where the arguments of a pending call begin; one left behind would make a later
    // call take the wrong part of the stack.
    I32 marks = (I32)(PL_markstack_ptr - PL_markstack);

    // The bare string is refused although 'm' works in the cases above: there LangMakeCallback
    // wrapped it first, here it comes straight in.
    LangCallback *plain = (LangCallback *)sv_2mortal(newSVpvs("m"));
    EXPECT_EQ(LangCallbackPushArgs(interp_, &plain, &event_), MOX_ERROR);
    EXPECT_STREQ(Mox_GetResult(interp_), "Not a Callback 'm'");

    // The class is right but the array is empty, so there is no element 0 to call.
    LangCallback *empty = (LangCallback *)eval_pv("bless [], 'Zel::Callback'", TRUE);
    EXPECT_EQ(LangCallbackPushArgs(interp_, &empty, &event_), MOX_ERROR);
    EXPECT_EQ(std::string(Mox_GetResult(interp_)).rfind("No 0th element of Zel::Callback=ARRAY(0x", 0),
              0u);

    // Checked after both refusals, so an entry left by either one would show.
    EXPECT_EQ(PL_stack_sp - PL_stack_base, depth);
    EXPECT_EQ(PL_markstack_ptr - PL_markstack, marks);
}

} // namespace
