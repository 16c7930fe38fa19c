// Base services and the set-up before start: beep log, system
// information, shared memory, the main module, system values and the
// device as the graphics half reads it.
#include "fixture.h"
#include "shared.h"

namespace {

// Checks the base services by their return codes and the test set-up by reading values back after
// Start. Configuration such as version, screen, device, colours and fonts must be given before
// Start, which closes it to changes until PmTestReset restores the defaults. The shared memory and
// beep tests instead follow counters that the calls leave behind.
class Dos : public PmWinTest {};

TEST_F(Dos, BeepsAreRecorded)
{
    Start();
    EXPECT_EQ(DosBeep(440, 100), (APIRET)NO_ERROR);
    EXPECT_EQ(DosBeep(0, 0), (APIRET)ERROR_INVALID_FREQUENCY); // recorded all the same
    ASSERT_EQ(PmTestBeepCount(), 2u);
    ULONG f, d;
    ASSERT_TRUE(PmTestBeep(0, &f, &d));
    EXPECT_EQ(f, 440u);
    EXPECT_EQ(d, 100u);
    ASSERT_TRUE(PmTestBeep(1, &f, &d));
    EXPECT_EQ(f, 0u);
    // Beeps are numbered from 0, so with two recorded, index 2 is past the end.
    EXPECT_FALSE(PmTestBeep(2, &f, &d));
    PmTestClearBeeps();
    EXPECT_EQ(PmTestBeepCount(), 0u);
}

TEST_F(Dos, SystemInformationGivesTheSetUpVersion)
{
    ASSERT_TRUE(PmTestSetVersion(20, 45, 7));
    Start();
    EXPECT_FALSE(PmTestSetVersion(20, 40, 0)); // too late
    ULONG all[QSV_MAX];
    ASSERT_EQ(DosQuerySysInfo(1, QSV_MAX, all, sizeof all), (APIRET)NO_ERROR);
    // Information indexes start at 1 and the array at 0, hence the 1 taken off.
    EXPECT_EQ(all[QSV_VERSION_MAJOR - 1], 20u);
    EXPECT_EQ(all[QSV_VERSION_MINOR - 1], 45u);
    EXPECT_EQ(all[QSV_VERSION_REVISION - 1], 7u);
    ULONG one;
    // A range of one value is written to the start of the buffer, not at the position of its
    // index.
    ASSERT_EQ(DosQuerySysInfo(QSV_VERSION_MINOR, QSV_VERSION_MINOR, &one, sizeof one),
              (APIRET)NO_ERROR);
    EXPECT_EQ(one, 45u);
    struct {
        ULONG first, last, cb;
        APIRET want;
    } bad[] = {
        {0, 1, sizeof all, ERROR_INVALID_PARAMETER},
        {1, QSV_MAX + 1, sizeof all, ERROR_INVALID_PARAMETER},
        {5, 4, sizeof all, ERROR_INVALID_PARAMETER},
        {1, 2, sizeof(ULONG), ERROR_BUFFER_OVERFLOW},
    };
    for (const auto &b : bad) {
        EXPECT_EQ(DosQuerySysInfo(b.first, b.last, all, b.cb), b.want) << b.first << "-" << b.last;
    }
}

TEST_F(Dos, SharedMemory)
{
    Start();
    ULONG flags = PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE;
    PVOID p = nullptr;
    ASSERT_EQ(DosAllocSharedMem(&p, nullptr, 64, flags), (APIRET)NO_ERROR);
    // Byte 63 is the last of the 64, and it reads as 0 because new blocks are cleared.
    EXPECT_EQ(((char *)p)[63], 0);
    EXPECT_EQ(PmTestCountSharedMem(), 1u);
    EXPECT_EQ(DosFreeMem(p), (APIRET)NO_ERROR);
    EXPECT_EQ(DosFreeMem(p), (APIRET)ERROR_INVALID_ADDRESS);
    EXPECT_EQ(DosAllocSharedMem(&p, "\\SHAREMEM\\X", 64, flags), (APIRET)ERROR_INVALID_NAME);
    EXPECT_EQ(DosAllocSharedMem(&p, nullptr, 0, flags), (APIRET)ERROR_INVALID_PARAMETER);
    PmTestSetFailure(PMFAIL_SHARED_MEMORY, TRUE);
    EXPECT_EQ(DosAllocSharedMem(&p, nullptr, 64, flags), (APIRET)ERROR_NOT_ENOUGH_MEMORY);
    // p once held the address of the freed block, so null here shows that failed calls do not
    // leave it in place.
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(PmTestCountSharedMem(), 0u);
}

TEST_F(Dos, TheMainModuleByName)
{
    // Directory, with either kind of slash, and extension are ignored, as is case. What remains
    // must be the whole name: neither the shorter "zel" nor the longer "zelmainx" will do.
    struct {
        const char *name;
        bool found;
    } cases[] = {
        {"zelmain", true}, {"ZELMAIN", true}, {"/x/blib/arch/auto/Zel/zelmain.so", true},
        {"C:\\ZEL\\ZELMAIN.DLL", true}, {"zel", false}, {"zelmainx", false}, {"", false},
    };
    HMODULE first = 0;
    for (const auto &c : cases) {
        // Starts at 1 so that a failed lookup is seen to set the handle to 0.
        HMODULE h = 1;
        EXPECT_EQ(DosQueryModuleHandle(c.name, &h) == NO_ERROR, c.found) << c.name;
        EXPECT_EQ(h != 0, c.found) << c.name;
        if (c.found) {
            // The first name found stores its handle in first, and later names must give the same
            // one.
            EXPECT_EQ(h, first ? first : (first = h)) << c.name;
        }
    }
}

TEST_F(Dos, SetUpHappensBeforeStart)
{
    // Most of these differ from what a plain device would report, such as 8 bits per pel against
    // the default 24, so a value that was not passed on shows up below.
    PMTESTDEVICE dev = {8, TRUE, 255, 2000, 3000, 120, 100, FALSE};
    ASSERT_TRUE(PmTestSetScreenSize(640, 480));
    ASSERT_TRUE(PmTestSetSysValue(SV_CYTITLEBAR, 25));
    ASSERT_TRUE(PmTestSetDevice(&dev));
    ASSERT_TRUE(PmTestSetSysColor(-15, 0x123456));
    const char *fonts[] = {"DejaVu Sans", "DejaVu Sans Mono"};
    ASSERT_TRUE(PmTestSetFonts(fonts, 2));
    EXPECT_FALSE(PmTestSetSysColor(0, 0));     // not a system colour index
    // The refused size must not disturb the one set earlier: the screen still comes up as 640 by
    // 480.
    EXPECT_FALSE(PmTestSetScreenSize(0, 480)); // not a screen
    Start();
    EXPECT_TRUE(PmTestStarted());
    EXPECT_FALSE(PmTestSetScreenSize(800, 600));
    EXPECT_FALSE(PmTestSetDevice(&dev));

    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 640);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 480);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR), 25);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, 0), 0);
    EXPECT_EQ(pm::shared::ScreenWidth(), 640);
    RECTL desk;
    WinQueryWindowRect(HWND_DESKTOP, &desk);
    EXPECT_EQ(desk, (RECTL{0, 0, 640, 480}));

    PMTESTDEVICE got;
    pm::shared::QueryDevice(&got);
    EXPECT_EQ(got.lBitCount, 8);
    EXPECT_TRUE(got.fPaletteManager);
    EXPECT_EQ(got.lHighestColorIndex, 255);
    EXPECT_EQ(got.lVertResolution, 3000);
    EXPECT_EQ(got.lHorzFontRes, 120);
    EXPECT_FALSE(got.fColorTable);
    LONG rgb;
    EXPECT_TRUE(pm::shared::ConfiguredSysColor(-15, &rgb));
    EXPECT_EQ(rgb, 0x123456);
    // Just the colour that was set counts as configured; its neighbour -16 is reported as absent.
    EXPECT_FALSE(pm::shared::ConfiguredSysColor(-16, &rgb));
    ASSERT_EQ(pm::shared::ConfiguredFontCount(), 2u);
    EXPECT_STREQ(pm::shared::ConfiguredFont(1), "DejaVu Sans Mono");
    // Font positions are 0 and 1, so position 2 lies past the end and gives null.
    EXPECT_EQ(pm::shared::ConfiguredFont(2), nullptr);

    // The reset also ends the started state's hold on the configuration, discarding the device and
    // the fonts set above.
    PmTestReset();
    pm::shared::QueryDevice(&got);
    EXPECT_EQ(got.lBitCount, 24); // back to the defaults
    EXPECT_EQ(pm::shared::ConfiguredFontCount(), 0u);
}

} // namespace
