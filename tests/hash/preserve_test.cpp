// Preserve/release keeps a widget record alive while a callback that may
// destroy it runs; the faults that matter are a record freed too early,
// freed twice, or never.  The table of held records is process-wide, so
// every test leaves it as it found it.
#include <gtest/gtest.h>

#include <malloc.h>
#include <stdio.h>

#include <string>

#include "binding/memory/preserve.h"
#include "binding/zelperl.h"
#include "embedded_perl.h"
#include "zel/api.h"

namespace {

// A record that counts how often its free procedure ran.
struct Record {
    int freed;
    Record *partner;  // preserved and released by the free procedure
};

void
countFree(char *block)
{
    Record *r = (Record *)block;
    r->freed++;
    if (r->partner != nullptr) {
        Mox_Preserve(r->partner);
        Mox_Release(r->partner);
    }
}

TEST(Preserve, LastReleaseFreesWhatWasEventuallyFreed)
{
    Record r = {0, nullptr};
    Mox_Preserve(&r);
    Mox_Preserve(&r);
    Mox_EventuallyFree(&r, countFree);
    EXPECT_EQ(r.freed, 0);
    Mox_Release(&r);
    EXPECT_EQ(r.freed, 0);
    Mox_Release(&r);
    EXPECT_EQ(r.freed, 1);
}

TEST(Preserve, ReleaseWithoutEventualFreeFreesNothing)
{
    Record r = {0, nullptr};
    Mox_Preserve(&r);
    Mox_Release(&r);
    EXPECT_EQ(r.freed, 0);
    Mox_EventuallyFree(&r, countFree);  // nobody holds it any more
    EXPECT_EQ(r.freed, 1);
}

TEST(Preserve, EventuallyFreeOfAnUnheldRecordFreesAtOnce)
{
    Record r = {0, nullptr};
    Mox_EventuallyFree(&r, countFree);
    EXPECT_EQ(r.freed, 1);
}

// Releasing one record moves the last held one into its place; every
// record must still be found afterwards and freed exactly once.
TEST(Preserve, RecordsReleasedInAnyOrderAreEachFreedOnce)
{
    Record r[5] = {};
    for (Record &x : r) Mox_Preserve(&x);
    Mox_Preserve(&r[2]);
    for (Record &x : r) Mox_EventuallyFree(&x, countFree);
    int order[] = {0, 2, 4, 1, 2, 3};
    int expectedFreed[][5] = {
        {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 1},
        {1, 1, 0, 0, 1}, {1, 1, 1, 0, 1}, {1, 1, 1, 1, 1},
    };
    for (int step = 0; step < 6; step++) {
        Mox_Release(&r[order[step]]);
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(r[i].freed, expectedFreed[step][i]) << "step " << step << " record " << i;
        }
    }
}

TEST(Preserve, FreeProcedureMayPreserveAndRelease)
{
    Record partner = {0, nullptr};
    Record r = {0, &partner};
    Mox_Preserve(&partner);
    Mox_Preserve(&r);
    Mox_EventuallyFree(&partner, countFree);
    Mox_EventuallyFree(&r, countFree);
    Mox_Release(&r);  // its free procedure holds and drops the partner
    EXPECT_EQ(r.freed, 1);
    EXPECT_EQ(partner.freed, 0);
    Mox_Release(&partner);
    EXPECT_EQ(partner.freed, 1);
}

// Blocks this large come from their own mapping, so the allocator's count
// of mapped bytes shows whether the block went back.  The sanitizers'
// allocator keeps no such count, but reports the leak itself.
#if defined(__SANITIZE_ADDRESS__)
const bool kAllocatorCountsMappings = false;
#else
const bool kAllocatorCountsMappings = true;
#endif

TEST(Preserve, DynamicMarkerFreesWithTheAllocator)
{
    const size_t size = 4 << 20;
    size_t before = mallinfo2().hblkhd;
    char *block = (char *)safemalloc(size);
    Mox_Preserve(block);
    Mox_EventuallyFree(block, (Mox_FreeProc *)3);
    if (kAllocatorCountsMappings) {
        EXPECT_GE(mallinfo2().hblkhd, before + size);
    }
    Mox_Release(block);
    if (kAllocatorCountsMappings) {
        EXPECT_LT(mallinfo2().hblkhd, before + size);
    }
}

struct PanicCase {
    const char *name;
    void (*body)(void *record);
    const char *prefix;
    bool leftHeld;  // the body's preserve still holds the record
};

TEST(PreservePanic, MisuseIsRefusedWithTheRecordsAddress)
{
    PanicCase cases[] = {
        {"release without preserve",
         [](void *r) { Mox_Release(r); },
         "Mox_Release couldn't find reference for ", false},
        {"eventual free twice",
         [](void *r) {
             Mox_Preserve(r);
             Mox_EventuallyFree(r, countFree);
             Mox_EventuallyFree(r, countFree);
         },
         "Mox_EventuallyFree called twice for ", true},
    };
    for (const PanicCase &c : cases) {
        Record r = {0, nullptr};
        char address[32];
        snprintf(address, sizeof address, "%p", (void *)&r);
        EvalOutcome outcome = runInPerlEval(c.body, &r);
        EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << c.name << ": " << outcome.error;
        EXPECT_EQ(outcome.errorOutput.rfind(std::string(c.prefix) + address, 0), 0u)
            << c.name << ": " << outcome.errorOutput;
        EXPECT_EQ(r.freed, 0) << c.name;
        if (c.leftHeld) {
            // The first request stands: the release frees the record.
            Mox_Release(&r);
            EXPECT_EQ(r.freed, 1) << c.name;
        }
    }
}

TEST(Preserve, ExitDropsTheTableButFreesNoHeldRecord)
{
    Record r = {0, nullptr};
    Mox_Preserve(&r);
    Mox_EventuallyFree(&r, countFree);
    MoxPreserveExitProc(nullptr);
    EXPECT_EQ(r.freed, 0);
    EvalOutcome outcome = runInPerlEval([](void *x) { Mox_Release(x); }, &r);
    EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << outcome.error;

    Mox_Preserve(&r);  // a new table after exit
    Mox_Release(&r);
    EXPECT_EQ(r.freed, 0);
}

} // namespace
