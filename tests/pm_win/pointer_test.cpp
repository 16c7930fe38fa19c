// Pointers: system pointers by number, resources of the main module by
// id, the pointer shown, and their pictures.
#include "fixture.h"

namespace {

// Checks pointer handles by asking PmTestQueryPointer what each one stands for: its number or id,
// its kind, its picture rows and its hot spot. System pointers are shared and stay; loaded
// resources and copies belong to the program, are counted by PmTestCountPointers and go away with
// WinDestroyPointer. Resources are found by module handle and id together, so tests first ask for
// the handle of the main module.
class Pointers : public PmWinTest {};

TEST_F(Pointers, SystemPointersByNumber)
{
    Start();
    for (LONG n : {1, 2, 3, 5, 6, 7, 8, 9, 12, 18}) {
        HPTR h = WinQuerySysPointer(HWND_DESKTOP, n, FALSE);
        PMTESTPOINTER info;
        ASSERT_TRUE(PmTestQueryPointer(h, &info)) << n;
        EXPECT_TRUE(info.fSystem);
        EXPECT_EQ(info.ulId, (ULONG)n);
        EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, n, FALSE), h) << "one handle per number";
        EXPECT_FALSE(WinDestroyPointer(h)) << "the system keeps its own";
    }
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 0, FALSE), 0u);
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, SPTR_CPTR + 1, FALSE), 0u);
    // TRUE asks for a copy with a handle of its own. The count is then 1, so the shared handles
    // fetched above are not in it.
    HPTR copy = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, TRUE);
    EXPECT_NE(copy, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
    EXPECT_EQ(PmTestCountPointers(), 1u);
    EXPECT_TRUE(WinDestroyPointer(copy));
    EXPECT_EQ(PmTestCountPointers(), 0u);
}

TEST_F(Pointers, ResourcesLoadByIdFromTheMainModule)
{
    Start();
    HMODULE hmod = 0;
    ASSERT_EQ(DosQueryModuleHandle("zelmain", &hmod), (APIRET)NO_ERROR);
    for (ULONG id : {4096u, 4125u, 4173u}) {
        HPTR h = WinLoadPointer(HWND_DESKTOP, hmod, id);
        PMTESTPOINTER info;
        ASSERT_TRUE(PmTestQueryPointer(h, &info)) << id;
        EXPECT_FALSE(info.fSystem);
        EXPECT_EQ(info.ulId, id);
    }
    EXPECT_EQ(PmTestCountPointers(), 3u);
    // One id past each end of 4096..4173, then a good id with no module and with a wrong one.
    struct {
        HMODULE hmod;
        ULONG id;
    } bad[] = {{hmod, 4095}, {hmod, 4174}, {0, 4096}, {hmod + 1, 4096}};
    for (const auto &b : bad) {
        EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, b.hmod, b.id), 0u) << b.id;
        EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
    }
}

TEST_F(Pointers, TheCurrentPointer)
{
    Start();
    PMTESTPOINTER info;
    ASSERT_TRUE(PmTestCurrentPointer(&info));
    EXPECT_TRUE(info.fSystem);
    EXPECT_EQ(info.ulId, (ULONG)SPTR_ARROW);
    HMODULE hmod;
    DosQueryModuleHandle("zelmain", &hmod);
    HPTR gumby = WinLoadPointer(HWND_DESKTOP, hmod, 4125);
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, gumby));
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), gumby);
    ASSERT_TRUE(PmTestCurrentPointer(&info));
    EXPECT_EQ(info.ulId, 4125u);
    // Destroyed while it is the current one: the query then gives 0, and the stale handle can no
    // longer be set.
    WinDestroyPointer(gumby);
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), 0u); // a destroyed pointer is not shown
    EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, gumby));
    EXPECT_EQ(LastError(), PMERR_INVALID_HPTR);
}

TEST_F(Pointers, EveryPointerHasAPictureWithItsHotSpotOnIt)
{
    Start();
    HMODULE hmod;
    DosQueryModuleHandle("zelmain", &hmod);
    std::vector<HPTR> all;
    for (LONG n = 1; n <= SPTR_CPTR; n++) {
        all.push_back(WinQuerySysPointer(HWND_DESKTOP, n, FALSE));
    }
    for (ULONG id = 4096; id <= 4173; id++) {
        all.push_back(WinLoadPointer(HWND_DESKTOP, hmod, id));
    }
    for (HPTR h : all) {
        PMTESTPOINTER info;
        ASSERT_TRUE(PmTestQueryPointer(h, &info));
        // Counts the set bits over the picture's rows; a blank or nearly blank picture stays at 20
        // or below and fails.
        int ink = 0;
        for (ULONG row : info.aulRows) {
            ink += __builtin_popcount(row);
        }
        EXPECT_GT(ink, 20) << info.ulId;
        EXPECT_GE(info.xHotspot, 0);
        EXPECT_LT(info.xHotspot, 32);
        EXPECT_GE(info.yHotspot, 0);
        EXPECT_LT(info.yHotspot, 32);
    }
    PMTESTPOINTER arrow, text;
    PmTestQueryPointer(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE), &arrow);
    PmTestQueryPointer(WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE), &text);
    // Guards against one picture serving for every pointer, which the ink count alone would let
    // through.
    EXPECT_NE(memcmp(arrow.aulRows, text.aulRows, sizeof arrow.aulRows), 0);
    EXPECT_EQ(arrow.xHotspot, 0); // the arrow points from the top-left corner
    // The hot spot's y counts up from the bottom, so 31 is the top row of 0..31.
    EXPECT_EQ(arrow.yHotspot, 31);
}

} // namespace
