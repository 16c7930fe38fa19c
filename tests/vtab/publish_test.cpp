// PublishVtab: the scalar a module reads a table from, and the checks
// made on the way, which warn without stopping the boot.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../hash/embedded_perl.h"
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"

namespace {

// Runs PublishVtab inside a Perl eval, then looks at the error the eval caught, the text left on
// the standard error and the integer held by the named scalar. A Publication carries the three
// arguments through the one void pointer that runInPerlEval passes on to publish. Each case has a
// scalar name of its own, so a value stored by one can't satisfy the check of another.
struct Publication {
    const char *name;
    void *table;
    int size;
};

void
publish(void *arg)
{
    Publication *p = (Publication *)arg;
    PublishVtab(p->name, p->table, p->size);
}

// Answers 0 both for a scalar that doesn't exist and for one that is undefined, which lets a test
// compare with 0 to see that nothing was stored.
IV
scalarValue(const char *name)
{
    dTHX;
    SV *sv = FindZelScalar(name, 0);
    return sv != NULL && SvOK(sv) ? SvIV(sv) : 0;
}

// Whole slots of a pointer each, counted from 0; a remainder is no slot.
TEST(PublishVtab, WarnsOfStrangeSizesAndNullSlots)
{
    static int word;
    void *table[3] = {&word, NULL, &word};
    const int slot = (int)sizeof(void *);
    // With 8-byte pointers the sizes are 24, 8, 11 and 17. Only 24 and 17 reach the NULL in slot
    // 1, since 11 / 8 is one whole slot and 17 / 8 is two.
    struct Case {
        const char *name;
        int size;
        std::string warnings;
    } cases[] = {
        {"ProbeFullVtab", 3 * slot, "ProbeFullVtab slot 1 is NULL"},
        {"ProbeOneVtab", slot, ""},
        {"ProbeOddVtab", slot + 3, "ProbeOddVtab is strange size " + std::to_string(slot + 3)},
        {"ProbeOddNullVtab", 2 * slot + 1,
         "ProbeOddNullVtab is strange size " + std::to_string(2 * slot + 1)
             + "[\\s\\S]*ProbeOddNullVtab slot 1 is NULL"},
    };
    for (const Case &c : cases) {
        Publication p = {c.name, table, c.size};
        EvalOutcome outcome = runInPerlEval(publish, &p);
        EXPECT_EQ(outcome.error, "") << c.name;
        if (c.warnings.empty()) {
            EXPECT_EQ(outcome.errorOutput, "") << c.name;
        } else {
            // The pattern may match anywhere in the output. "[\s\S]*" spans the line end between
            // two warnings, which "." would not, and fixes their order: size first, then slot.
            EXPECT_TRUE(std::regex_search(outcome.errorOutput, std::regex(c.warnings)))
                << c.name << ": " << outcome.errorOutput;
        }
        EXPECT_EQ(scalarValue(c.name), PTR2IV(table)) << c.name << ": published all the same";
    }
}

TEST(PublishVtab, RefusesANullTable)
{
    Publication p = {"ProbeNullVtab", NULL, 8};
    EvalOutcome outcome = runInPerlEval(publish, &p);
    EXPECT_EQ(outcome.error.rfind("ProbeNullVtab pointer is NULL", 0), 0u) << outcome.error;
    EXPECT_EQ(scalarValue("ProbeNullVtab"), 0) << "nothing is stored";
}

} // namespace
