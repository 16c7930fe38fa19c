/*
 * config.cpp --
 *
 *	The display as the tests set it up: system values, the device, the
 *	system colours and fonts, the version, and the failure switches.
 *	Set-up is refused once the stand-in has started, because windows
 *	and the graphics half have taken their measures from it by then.
 */
#include <stdlib.h>
#include <string.h>

#include "../shared.h"
#include "internal.h"

namespace pm::win {

namespace {

// Keeps one set of display settings that tests fill in before the start and both halves read
// afterwards. Access goes through Current(), which loads the defaults on first use, so setters and
// queries work without a prior reset. The setters check their arguments before storing anything
// and refuse once g.started is set, except for the failure switches, which may change at any time.
// System colours have negative indices, and index i is kept in slot -i - 1: -1 goes to slot 0 and
// the lowest to the last slot.
constexpr LONG kSysColors = -PMTEST_SYSCLR_LOWEST;

struct Config {
    LONG sysValues[SV_CSYSVALUES];
    PMTESTDEVICE device;
    LONG sysColors[kSysColors];
    // Tells a colour set to black, whose value is 0, from one never set.
    bool sysColorSet[kSysColors];
    char **fonts;
    ULONG fontCount;
    ULONG version[3];
    bool failures[PMFAIL_COUNT];
};

Config config;
bool configured;

// Values beyond those listed start at 0.
const LONG kDefaultSysValues[SV_CSYSVALUES] = {
    0,          /* unused */
    1024, 768,  /* screen */
    18,         /* title bar */
    1, 1,       /* border */
    4, 4,       /* sizing border */
    3, 3,       /* dialog frame */
    32, 32,     /* icon */
    32, 32,     /* pointer */
};

void
FreeFonts()
{
    for (ULONG i = 0; i < config.fontCount; i++) {
        free(config.fonts[i]);
    }
    free(config.fonts);
    config.fonts = nullptr;
    config.fontCount = 0;
}

Config &
Current()
{
    if (!configured) {
        ResetConfig();
    }
    return config;
}

} // namespace

void
ResetConfig()
{
    // The fonts are freed before the memset, which would otherwise lose their pointers. On the
    // very first call the static data is all zero, so there is nothing to free.
    FreeFonts();
    memset(&config, 0, sizeof config);
    memcpy(config.sysValues, kDefaultSysValues, sizeof kDefaultSysValues);
    config.device = {24, FALSE, 0, 3780, 3780, 96, 96, FALSE};
    config.version[0] = 20;
    config.version[1] = 40;
    configured = true;
}

// Gives 0 for an index out of range and records no error; WinQuerySysValue adds that check for its
// callers.
LONG
SysValue(LONG index)
{
    return index > 0 && index < SV_CSYSVALUES ? Current().sysValues[index] : 0;
}

bool
Failing(ULONG which)
{
    return which < PMFAIL_COUNT && Current().failures[which];
}

void
QueryVersion(ULONG *major, ULONG *minor, ULONG *revision)
{
    *major = Current().version[0];
    *minor = Current().version[1];
    *revision = Current().version[2];
}

} // namespace pm::win

using namespace pm::win;

extern "C" BOOL
PmTestSetSysValue(LONG iSysValue, LONG value)
{
    if (g.started || iSysValue <= 0 || iSysValue >= SV_CSYSVALUES || value < 0) {
        return FALSE;
    }
    if ((iSysValue == SV_CXSCREEN || iSysValue == SV_CYSCREEN) && (value < 1 || value > 32767)) {
        return FALSE;
    }
    Current().sysValues[iSysValue] = value;
    return TRUE;
}

extern "C" BOOL
PmTestSetScreenSize(LONG cx, LONG cy)
{
    // Both sizes are checked before either is stored, so a refused pair changes nothing.
    if (g.started || cx < 1 || cy < 1 || cx > 32767 || cy > 32767) {
        return FALSE;
    }
    return PmTestSetSysValue(SV_CXSCREEN, cx) && PmTestSetSysValue(SV_CYSCREEN, cy);
}

extern "C" BOOL
PmTestSetDevice(const PMTESTDEVICE *pdev)
{
    static const LONG kBitCounts[] = {1, 4, 8, 16, 24, 32};
    if (g.started || !pdev) {
        return FALSE;
    }
    bool known = false;
    for (LONG n : kBitCounts) {
        known = known || pdev->lBitCount == n;
    }
    /* Palette indices are kept in 8 bits. */
    if (!known || (pdev->fPaletteManager && pdev->lBitCount > 8) ||
        pdev->lHighestColorIndex < 0 || pdev->lHorzResolution <= 0 ||
        pdev->lVertResolution <= 0 || pdev->lHorzFontRes <= 0 || pdev->lVertFontRes <= 0) {
        return FALSE;
    }
    Current().device = *pdev;
    return TRUE;
}

extern "C" void
PmTestQueryDevice(PMTESTDEVICE *pdev)
{
    *pdev = Current().device;
}

extern "C" BOOL
PmTestSetSysColor(LONG index, LONG rgb)
{
    // The last test refuses a value with bits above the low 24, negative numbers included.
    if (g.started || index >= 0 || index < PMTEST_SYSCLR_LOWEST || (rgb & ~0xFFFFFFL)) {
        return FALSE;
    }
    Current().sysColors[-index - 1] = rgb;
    config.sysColorSet[-index - 1] = true;
    return TRUE;
}

extern "C" BOOL
PmTestSetFonts(const char *const *names, ULONG count)
{
    if (g.started || (count && !names)) {
        return FALSE;
    }
    // The defaults must be loaded first; otherwise the next call of Current() would reset the
    // configuration and drop the new list.
    Current();
    char **copy = count ? (char **)calloc(count, sizeof(char *)) : nullptr;
    if (count && !copy) {
        return FALSE;
    }
    for (ULONG i = 0; i < count; i++) {
        // A null name is refused in the same way as a failed copy.
        copy[i] = names[i] ? strdup(names[i]) : nullptr;
        if (!copy[i]) {
            // Frees the copies already made, from the last to the first: a failure at i = 2 frees
            // entries 1 and 0.
            while (i > 0) {
                free(copy[--i]);
            }
            free(copy);
            return FALSE;
        }
    }
    // The old list goes only after the new one is complete, so a failed call keeps it. A count of
    // 0 goes back to no configured fonts.
    FreeFonts();
    config.fonts = copy;
    config.fontCount = count;
    return TRUE;
}

extern "C" BOOL
PmTestSetVersion(ULONG major, ULONG minor, ULONG revision)
{
    if (g.started) {
        return FALSE;
    }
    Current().version[0] = major;
    config.version[1] = minor;
    config.version[2] = revision;
    return TRUE;
}

extern "C" BOOL
PmTestSetFailure(ULONG which, BOOL fOn)
{
    // Switch 0 cannot be turned on, so Failing(0) is always false.
    if (which == 0 || which >= PMFAIL_COUNT) {
        return FALSE;
    }
    Current().failures[which] = fOn != FALSE;
    return TRUE;
}

extern "C" BOOL
PmTestFailure(ULONG which)
{
    return Failing(which);
}

namespace pm::shared {

int ScreenWidth() { return (int)SysValue(SV_CXSCREEN); }
int ScreenHeight() { return (int)SysValue(SV_CYSCREEN); }

void
QueryDevice(PMTESTDEVICE *out)
{
    *out = Current().device;
}

bool
ConfiguredSysColor(LONG index, LONG *rgb)
{
    // The range tests come first because the index is used to reach into the array. When it
    // returns false, rgb is left untouched.
    if (index >= 0 || index < PMTEST_SYSCLR_LOWEST || !Current().sysColorSet[-index - 1]) {
        return false;
    }
    *rgb = config.sysColors[-index - 1];
    return true;
}

ULONG ConfiguredFontCount() { return Current().fontCount; }

const char *
ConfiguredFont(ULONG i)
{
    return i < Current().fontCount ? config.fonts[i] : nullptr;
}

bool FailureOn(ULONG which) { return Failing(which); }

} // namespace pm::shared

extern "C" LONG
WinQuerySysValue(HWND hwndDesktop, LONG iSysValue)
{
    // The desktop may be named by the constant or by its real handle.
    if (hwndDesktop != HWND_DESKTOP && hwndDesktop != WinQueryDesktopWindow(0, 0)) {
        SetError(PMERR_INVALID_HWND);
        return 0;
    }
    if (iSysValue <= 0 || iSysValue >= SV_CSYSVALUES) {
        SetError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    return SysValue(iSysValue);
}
