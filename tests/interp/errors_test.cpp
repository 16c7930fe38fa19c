// The bridge between Perl errors and status codes, errors reported from
// callbacks, and the variables a running callback sees.
#include <gtest/gtest.h>

#include "binding/interp/interp.h"
#include "embedded_perl.h"

namespace {

struct CheckCase {
    const char *error;   // what $@ holds, NULL for undef
    int status;
    const char *after;   // $@ afterwards
    const char *result;  // the interpreter result afterwards
};

class CheckEval : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckEval, StatusFromTheErrorVariable)
{
    dTHX;
    const CheckCase &c = GetParam();
    Mox_Interp *interp = Mox_CreateInterp();
    // A result known beforehand shows whether the check replaced it or left it alone.
    Mox_SetResult(interp, (char *)"before", MOX_STATIC);
    if (c.error != NULL) {
        sv_setpv(ERRSV, c.error);
    } else {
        sv_setsv(ERRSV, &PL_sv_undef);
    }
    EXPECT_EQ(LangCheckEval(interp), c.status);
    EXPECT_STREQ(SvOK(ERRSV) ? SvPV_nolen(ERRSV) : "", c.after);
    EXPECT_STREQ(Mox_GetResult(interp), c.result);
    sv_setpvs(ERRSV, "");
    Mox_DeleteInterp(interp);
}

// "0" is false in Perl, so it is no error and stays in $@. The break word counts only with its
// newline; without it, it is an error like any other. Errors move from $@ into the result.
INSTANTIATE_TEST_SUITE_P(Errors, CheckEval, ::testing::Values(
    CheckCase{NULL, MOX_OK, "", "before"},
    CheckCase{"", MOX_OK, "", "before"},
    CheckCase{"0", MOX_OK, "0", "before"},
    CheckCase{"_ZEL_BREAK_\n", MOX_BREAK, "", "before"},
    CheckCase{"_ZEL_BREAK_", MOX_ERROR, "", "_ZEL_BREAK_"},
    CheckCase{"died here\n", MOX_ERROR, "", "died here\n"}));

// With no interpreter to take the message, the check croaks with it, so this must run inside an
// eval.
void
checkWithoutInterp(void *data)
{
    dTHX;
    sv_setpv(ERRSV, (const char *)data);
    LangCheckEval(NULL);
}

TEST(CheckEval, WithoutAnInterpreterTheErrorGoesOn)
{
    Outcome o = RunInEval(checkWithoutInterp, (void *)"passed on\n");
    EXPECT_TRUE(o.died);
    EXPECT_EQ(o.error, "passed on\n");
}

TEST(ReportError, AFailureAddsItsContextAndQueuesIt)
{
    dTHX;
    Mox_Interp *interp = Mox_CreateInterp();
    Mox_SetResult(interp, (char *)"bad thing", MOX_STATIC);
    Mox_AddErrorInfo(interp, "inside");
    LangReportError(interp, MOX_ERROR, "  in the timer");

    // The queue holds one array for each reported error. In it the message is at 2, the added line
    // at 3 and the context last, without its leading blanks.
    AV *pending = FetchArrayEntry(interp, "test", 0, ZEL_PENDING_ERRORS_KEY);
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(av_count(pending), 1u);
    AV *call = (AV *)SvRV(*av_fetch(pending, 0, 0));
    ASSERT_EQ(av_count(call), 5u);
    EXPECT_STREQ(SvPV_nolen(*av_fetch(call, 2, 0)), "bad thing");
    EXPECT_STREQ(SvPV_nolen(*av_fetch(call, 3, 0)), "inside");
    EXPECT_STREQ(SvPV_nolen(*av_fetch(call, 4, 0)), "in the timer");
    // The interpreter is itself a Perl hash; emptying it lets go of the queued call before the
    // deletion.
    hv_clear((HV *)interp);
    Mox_DeleteInterp(interp);
}

TEST(ReportError, SuccessClearsTheErrorInformation)
{
    dTHX;
    Mox_Interp *interp = Mox_CreateInterp();
    Mox_AddErrorInfo(interp, "left over");
    LangReportError(interp, MOX_OK, "ignored");
    EXPECT_EQ(FetchArrayEntry(interp, "test", 0, ZEL_ERROR_INFO_KEY), nullptr);
    EXPECT_EQ(FetchArrayEntry(interp, "test", 0, ZEL_PENDING_ERRORS_KEY), nullptr);
    Mox_DeleteInterp(interp);
}

TEST(ClearErrorInfo, TakesTheLinesAway)
{
    dTHX;
    Mox_Interp *interp = Mox_CreateInterp();
    // The first clearing finds nothing recorded and must do no harm; the second has a line to
    // remove.
    Lang_ClearErrorInfo(interp);
    Mox_AddErrorInfo(interp, "line");
    Lang_ClearErrorInfo(interp);
    // The key's length leaves out the terminating NUL, which sizeof counts.
    EXPECT_FALSE(hv_exists((HV *)interp, ZEL_ERROR_INFO_KEY,
                           sizeof(ZEL_ERROR_INFO_KEY) - 1));
    Mox_DeleteInterp(interp);
}

// $Zel::widget and $Zel::event hold a value for one Perl scope.
struct VarCase {
    const char *name;
    void (*set)(SV *);
};

class CallbackVariables : public ::testing::TestWithParam<VarCase> {};

TEST_P(CallbackVariables, AreLocalToTheScope)
{
    dTHX;
    const VarCase &c = GetParam();
    SV *var = get_sv(c.name, GV_ADD);
    sv_setpvs(var, "outer");
    // The reference takes over the hash's only count, so both go when the mortal is released.
    SV *object = sv_2mortal(newRV_noinc((SV *)newHV()));

    ENTER;
    c.set(object);
    // Looked up again rather than taken from var, since localising may put another value under the
    // name.
    SV *inner = get_sv(c.name, 0);
    EXPECT_TRUE(SvROK(inner) && SvRV(inner) == SvRV(object));
    LEAVE;
    EXPECT_STREQ(SvPV_nolen(get_sv(c.name, 0)), "outer");

    ENTER;
    // Neither a plain string nor NULL may replace the outer value, even inside the scope.
    c.set(sv_2mortal(newSVpvs("not a reference")));
    c.set(NULL);
    EXPECT_STREQ(SvPV_nolen(get_sv(c.name, 0)), "outer") << "only references are set";
    LEAVE;
}

// The test names skip the five characters of "Zel::", because colons are not allowed in them.
INSTANTIATE_TEST_SUITE_P(Variables, CallbackVariables, ::testing::Values(
    VarCase{"Zel::widget", LangSetWidgetVar},
    VarCase{"Zel::event", LangSetEventVar}),
    [](const auto &info) { return std::string(info.param.name + 5); });

} // namespace
