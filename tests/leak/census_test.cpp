// The leak checker's tables: what a check reports, word for word, the
// registry that handles are looked up in, and the free list that lets
// repeated cycles stop asking the allocator.  Each body runs in the
// embedded Perl with nothing between its calls that makes Perl values,
// so the reports are exactly the values the body made or freed.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string>

#include "../hash/embedded_perl.h"
#include "binding/interp/interp.h"
#include "binding/leak/leak.h"

namespace {

// Runs each body inside the embedded Perl through runInPerlEval, which hands back what the body
// died with and what it wrote to stderr. A body takes a census with LeakNote, changes the set of
// living values, and calls LeakCheck, which writes the report and ends the table. It leaves its
// counts and pointers in a struct of the test, which then compares them outside Perl. Pointers to
// freed values or tables serve there as addresses only and must not be followed.
struct Cycle {
    IV noted, found;
    SV *value;
};

void
reportMadeValue(void *arg)
{
    dTHX;
    Cycle *cycle = (Cycle *)arg;
    LeakTable *table = LeakNewTable();
    cycle->noted = LeakNote(aTHX_ table);
    cycle->value = newSVpvs("made after the census");
    cycle->found = LeakCheck(aTHX_ table);
    // Written with plain C output, which makes no Perl value, to divide the report from the dump
    // line that follows.
    fputs("--\n", stderr);
    // Dumps the value after the check, so the test can compare the report with a real dump line
    // instead of spelling out its format. The value has to live until then, hence the release at
    // the end.
    LangDumpArg(cycle->value);
    SvREFCNT_dec(cycle->value);
}

TEST(LeakCheck, ReportsAValueMadeSinceTheCensusWithItsDumpLine)
{
    Cycle cycle;
    EvalOutcome outcome = runInPerlEval(reportMadeValue, &cycle);
    ASSERT_EQ(outcome.error, "");
    size_t split = outcome.errorOutput.find("--\n");
    // Has to stop the test: with npos the split + 3 below would wrap around to 2 and cut the
    // output at a meaningless place.
    ASSERT_NE(split, std::string::npos);
    std::string report = outcome.errorOutput.substr(0, split);
    std::string dumpLine = outcome.errorOutput.substr(split + 3);
    EXPECT_EQ(report, "new (1):\n 0 " + dumpLine);
    EXPECT_NE(dumpLine.find("made after the census"), std::string::npos);
    EXPECT_EQ(cycle.found - cycle.noted, 1);
}

// A hash's rendering makes a temporary reference; if it outlived the
// report, the walk could meet it and report it as well.
void
reportMadeHash(void *arg)
{
    dTHX;
    Cycle *cycle = (Cycle *)arg;
    LeakTable *table = LeakNewTable();
    cycle->noted = LeakNote(aTHX_ table);
    cycle->value = (SV *)newHV();
    cycle->found = LeakCheck(aTHX_ table);
    SvREFCNT_dec(cycle->value);
}

TEST(LeakCheck, AReportLeavesNoValueBehindForTheWalkToMeet)
{
    Cycle cycle;
    EvalOutcome outcome = runInPerlEval(reportMadeHash, &cycle);
    ASSERT_EQ(outcome.error, "");
    char head[64];
    // Only the start of the line is fixed here, up to the type; what follows it is left open.
    snprintf(head, sizeof(head), "new (1):\n 0 %p PVHV ", (void *)cycle.value);
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
    EXPECT_EQ(outcome.errorOutput.rfind(head, 0), 0u) << outcome.errorOutput;
    // The search from 1 skips the heading at 0 and would find a second one.
    EXPECT_EQ(outcome.errorOutput.find("new (1)", 1), std::string::npos) << "one report only";
    EXPECT_EQ(cycle.found - cycle.noted, 1);
}

void
reportFreedValue(void *arg)
{
    dTHX;
    Cycle *cycle = (Cycle *)arg;
    // Made before the census, so that the table knows it and can miss it later.
    cycle->value = newSVpvs("freed after the census");
    LeakTable *table = LeakNewTable();
    cycle->noted = LeakNote(aTHX_ table);
    // Drops the only reference, which frees the value before the check.
    SvREFCNT_dec(cycle->value);
    cycle->found = LeakCheck(aTHX_ table);
}

TEST(LeakCheck, ReportsAFreedValueAsTheFreeHeadItIs)
{
    Cycle cycle;
    EvalOutcome outcome = runInPerlEval(reportFreedValue, &cycle);
    ASSERT_EQ(outcome.error, "");
    char expected[128];
    // Perl marks a free head by setting its flags to SVTYPEMASK, so that is the flag word the
    // report shows for the address.
    snprintf(expected, sizeof(expected), "old (1):\n 0 %p FREE f=%08lx \n",
             (void *)cycle.value, (unsigned long)SVTYPEMASK);
    EXPECT_EQ(outcome.errorOutput, expected);
    EXPECT_EQ(cycle.found - cycle.noted, -1);
}

void
takeHeadAgain(void *arg)
{
    dTHX;
    Cycle *cycle = (Cycle *)arg;
    SV *old = newSVpvs("census value");
    LeakTable *table = LeakNewTable();
    cycle->noted = LeakNote(aTHX_ table);
    SvREFCNT_dec(old);
    // Perl hands out the head freed last first, so this value gets the address of the old one,
    // provided nothing else makes or frees a value in between.
    cycle->value = newSVpvs("in the same head");
    cycle->found = LeakCheck(aTHX_ table);
    // A message on stderr makes the test's check for empty output fail and tells why: in another
    // head the new value would not exercise the case.
    if (cycle->value != old) {
        fputs("the head was not taken again\n", stderr);
    }
    SvREFCNT_dec(cycle->value);
}

TEST(LeakCheck, AHeadTakenAgainIsReportedUnderNeitherLabel)
{
    Cycle cycle;
    EvalOutcome outcome = runInPerlEval(takeHeadAgain, &cycle);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.errorOutput, "");
    // One value went and one came, so the counts agree as well.
    EXPECT_EQ(cycle.found, cycle.noted);
}

struct Tables {
    LeakTable *first, *second;
    LeakTable *firstFound, *secondFound, *firstAfter, *secondAfter;
};

void
registerTables(void *arg)
{
    dTHX;
    Tables *t = (Tables *)arg;
    t->first = LeakNewTable();
    t->second = LeakNewTable();
    LeakNote(aTHX_ t->first);
    LeakNote(aTHX_ t->second);
    // The handle is the table's address as an integer. Both are looked up while live, and again
    // after the first check, to show that a check removes its own table and no other.
    t->firstFound = LeakFindTable(PTR2IV(t->first));
    t->secondFound = LeakFindTable(PTR2IV(t->second));
    LeakCheck(aTHX_ t->first);
    t->firstAfter = LeakFindTable(PTR2IV(t->first));
    t->secondAfter = LeakFindTable(PTR2IV(t->second));
    LeakCheck(aTHX_ t->second);
}

TEST(LeakTables, HandlesAreLookedUpInTheRegistryOfLiveTables)
{
    Tables t;
    EvalOutcome outcome = runInPerlEval(registerTables, &t);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(t.firstFound, t.first);
    EXPECT_EQ(t.secondFound, t.second);
    EXPECT_EQ(t.firstAfter, nullptr) << "a checked table is gone";
    EXPECT_EQ(t.secondAfter, t.second) << "the other stays";
    EXPECT_EQ(LeakFindTable(PTR2IV(t.second)), nullptr);
    EXPECT_EQ(LeakFindTable(0), nullptr);
    // The address of t is valid memory but not a table, so the answer has to come from comparing
    // with the registry, not from following the pointer.
    EXPECT_EQ(LeakFindTable(PTR2IV(&t)), nullptr) << "any other address is no handle";
}

struct Recycling {
    size_t beforeFirst, afterFirst, afterSecond;
};

void
twoCycles(void *arg)
{
    dTHX;
    Recycling *r = (Recycling *)arg;
    // Kept as plain C numbers, so that taking the counts adds no Perl value to the next walk.
    r->beforeFirst = LeakEntriesMade();
    LeakTable *table = LeakNewTable();
    LeakNote(aTHX_ table);
    LeakCheck(aTHX_ table);
    r->afterFirst = LeakEntriesMade();
    table = LeakNewTable();
    LeakNote(aTHX_ table);
    LeakCheck(aTHX_ table);
    r->afterSecond = LeakEntriesMade();
}

TEST(LeakTables, ASecondCycleTakesEveryEntryFromTheFreeList)
{
    Recycling r;
    EvalOutcome outcome = runInPerlEval(twoCycles, &r);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.errorOutput, "");
    EXPECT_EQ(r.afterSecond, r.afterFirst) << "no entry is allocated again";
    // Not strictly greater: if free entries were left from earlier cycles in the process, the
    // first cycle here may need no new ones.
    EXPECT_GE(r.afterFirst, r.beforeFirst);
    EXPECT_GT(r.afterFirst, 0u);
}

} // namespace
