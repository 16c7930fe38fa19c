/*
 * shared_stubs.cpp --
 *
 *	Weak stand-ins for the functions of shared.h, replaced by each half's
 *	real definitions at link time.  They make either half usable alone:
 *	one full-screen window, presentation spaces that are plain tokens.
 */
#include "shared.h"

namespace pm::shared {

// Answers the calls of shared.h with fixed values or does nothing, so that a program with only one
// half still links. Each definition is weak, so the linker takes an ordinary definition of the
// same function in its place without a clash. The answers agree with each other: the window box
// and the visible region both cover the whole screen as ScreenWidth and ScreenHeight give it, and
// any non-zero window handle counts as live.
__attribute__((weak)) int ScreenWidth() { return 1024; }
__attribute__((weak)) int ScreenHeight() { return 768; }
__attribute__((weak)) bool IsLiveWindow(HWND hwnd) { return hwnd != 0; }

__attribute__((weak)) bool
WindowScreenBox(HWND hwnd, pixman_box32_t *box)
{
    *box = {0, 0, ScreenWidth(), ScreenHeight()};
    return hwnd != 0;
}

__attribute__((weak)) void
WindowVisibleRegion(HWND hwnd, pixman_region32_t *out)
{
    // The caller passes an initialised region; its old storage is released before the new
    // rectangle is set.
    pixman_region32_fini(out);
    pixman_region32_init_rect(out, 0, 0, ScreenWidth(), ScreenHeight());
}

__attribute__((weak)) void InvalidateScreenRegion(const pixman_region32_t *) {}

__attribute__((weak)) void RecordError(ERRORID) {}

__attribute__((weak)) void
QueryDevice(PMTESTDEVICE *out)
{
    *out = {24, FALSE, 0xFFFFFF, 3780, 3780, 96, 96, TRUE};
}

__attribute__((weak)) bool ConfiguredSysColor(LONG, LONG *) { return false; }
__attribute__((weak)) ULONG ConfiguredFontCount() { return 0; }
__attribute__((weak)) const char *ConfiguredFont(ULONG) { return nullptr; }
__attribute__((weak)) bool FailureOn(ULONG) { return false; }
__attribute__((weak)) void PaletteChanged(HWND) {}

// The window handle itself serves as the token, so window 0 gives the null handle that
// ReleaseWindowPS refuses.
__attribute__((weak)) HPS GetWindowPS(HWND hwnd) { return (HPS)hwnd; }
__attribute__((weak)) bool ReleaseWindowPS(HPS hps) { return hps != 0; }
__attribute__((weak)) void PaintDesktop(const pixman_region32_t *) {}
__attribute__((weak)) void ClipWindowPS(HPS, const pixman_region32_t *) {}
__attribute__((weak)) void CopyScreenPixels(const pixman_region32_t *, int, int) {}
__attribute__((weak)) void FillRectColor(HPS, const RECTL *, LONG) {}
__attribute__((weak)) void DrawTextCentred(HPS, const RECTL *, PCSZ, LONG) {}
__attribute__((weak)) bool RegionRects(HRGN, pixman_region32_t *) { return false; }
__attribute__((weak)) ULONG OpenPresentationSpaces() { return 0; }
__attribute__((weak)) ULONG LiveBitmaps() { return 0; }

} // namespace pm::shared
