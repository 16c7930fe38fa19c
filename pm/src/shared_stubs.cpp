/*
 * shared_stubs.cpp --
 *
 *	Weak stand-ins for the functions of shared.h, replaced by each half's
 *	real definitions at link time.  They make either half usable alone:
 *	one full-screen window, presentation spaces that are plain tokens.
 */
#include "shared.h"

namespace pm::shared {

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
    pixman_region32_fini(out);
    pixman_region32_init_rect(out, 0, 0, ScreenWidth(), ScreenHeight());
}

__attribute__((weak)) void InvalidateScreenRegion(const pixman_region32_t *) {}

__attribute__((weak)) void RecordError(ERRORID) {}

__attribute__((weak)) HPS GetWindowPS(HWND hwnd) { return (HPS)hwnd; }
__attribute__((weak)) bool ReleaseWindowPS(HPS hps) { return hps != 0; }
__attribute__((weak)) void PaintDesktop(const pixman_region32_t *) {}

} // namespace pm::shared
