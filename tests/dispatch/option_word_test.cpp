// Which words the core adapters treat as options: a lone "-", a digit
// after the dash or a second dash are not, and only strings can be.
#include <gtest/gtest.h>

#include "binding/dispatch/dispatch.h"
#include "embedded_perl.h"

namespace {

struct Case {
    const char *text;  // null: the integer 5
    int optionLike;
    int result;
};

Case cases[] = {
    {"-displayof", 1, -1}, {"-a", 1, -1}, {"-side_2", 1, -1}, {"-X9", 1, -1},
    {"-", 0, -1},          {"", 0, -1},   {"-1", 0, -1},      {"--x", 0, -1},
    {"-a-b", 0, -1},       {"-a b", 0, -1}, {"forget", 0, -1}, {NULL, 0, -1},
};

void
classify(void *arg)
{
    dTHX;
    for (Case &c : cases) {
        SV *sv = c.text ? newSVpv(c.text, 0) : newSViv(5);
        c.result = ZelIsOptionLike(aTHX_ sv);
        SvREFCNT_dec(sv);
    }
}

TEST(OptionWord, Classification)
{
    EvalOutcome outcome = runInPerlEval(classify, NULL);
    ASSERT_EQ(outcome.error, "");
    for (const Case &c : cases) {
        EXPECT_EQ(c.result, c.optionLike) << (c.text ? c.text : "the integer 5");
    }
}

} // namespace
