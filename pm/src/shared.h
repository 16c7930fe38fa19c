/*
 * shared.h --
 *
 *	What the two halves of the stand-in ask of each other.  The window
 *	half (windows, messages, input, frames, clipboard) owns the window
 *	tree, visibility and update regions; the graphics half (device
 *	contexts, presentation spaces, bitmaps, drawing, fonts, colours,
 *	regions) owns the pixels.
 *
 *	Regions handed across are pixman regions in screen device
 *	coordinates: x to the right, row 0 at the top of the framebuffer.
 *
 *	Each side defines its functions; shared_stubs.cpp holds weak
 *	stand-ins so that either half builds and tests without the other.
 */
#ifndef PM_SHARED_H
#define PM_SHARED_H

#include <pixman.h>

#include "pm/os2def.h"
#include "pm/pmtest.h"

namespace pm::shared {

/* --- provided by the window half --- */

/* The screen size in pixels (from the configured system values). */
int ScreenWidth();
int ScreenHeight();

/* Whether hwnd names a live window (the desktop included). */
bool IsLiveWindow(HWND hwnd);

/* The window's rectangle on the screen, in device rows (top-down). */
bool WindowScreenBox(HWND hwnd, pixman_box32_t *box);

/* The part of the screen that drawing through a window presentation
 * space may touch: its rectangle within its ancestors, less the visible
 * siblings above it (clip-siblings) and visible children (clip-children).
 * Empty for a hidden window. */
void WindowVisibleRegion(HWND hwnd, pixman_region32_t *out);

/* Adds a screen region to the update regions of the windows it shows
 * (used when pixels are scrolled away or a window's content is lost). */
void InvalidateScreenRegion(const pixman_region32_t *screen);

/* The device set-up of the display (pmtest.h), fixed at start: colour
 * depth, palette manager, highest colour index, resolution, font
 * resolution, colour-table support. */
void QueryDevice(PMTESTDEVICE *out);

/* A system colour set up by a test (index negative, rgb 0xRRGGBB);
 * false when the test left it to the graphics half's default. */
bool ConfiguredSysColor(LONG index, LONG *rgb);

/* The font set up by a test, in order; none by default. */
ULONG ConfiguredFontCount();
const char *ConfiguredFont(ULONG i);

/* Whether a failure switch of pmtest.h is on (PMFAIL_PRESENTATION_SPACE
 * and PMFAIL_PALETTE_FULL are the graphics half's to honour). */
bool FailureOn(ULONG which);

/* The system palette changed because of hwndRealizer's window (0: none):
 * every other top window gets WM_REALIZEPALETTE. */
void PaletteChanged(HWND hwndRealizer);

/* --- provided by the graphics half --- */

/* A window presentation space with attributes at their defaults, and its
 * release.  Several may be held at once. */
HPS GetWindowPS(HWND hwnd);
bool ReleaseWindowPS(HPS hps);

/* Paints the desktop colour over a screen region (uncovered desktop). */
void PaintDesktop(const pixman_region32_t *screen);

/* --- provided by the window half, asked for by the graphics half --- */

/* Records the error id of a failing graphics call, for WinGetLastError. */
void RecordError(ERRORID id);

/* While a window is painted (between begin-paint and end-paint), drawing
 * through hps is further limited to this screen region; null lifts the
 * limit. */
void ClipWindowPS(HPS hps, const pixman_region32_t *screen);

/* A window moved: every pixel of dst (screen) takes the value the pixel
 * (x - dx, y - dy) had before the call.  Sources and destinations may
 * overlap. */
void CopyScreenPixels(const pixman_region32_t *dst, int dx, int dy);

/* Fills a rectangle in window coordinates (platform units, y up) with a
 * colour index, system colour indices (negative) included. */
void FillRectColor(HPS hps, const RECTL *rcl, LONG color);

/* Draws one line of text centred in a rectangle (window coordinates). */
void DrawTextCentred(HPS hps, const RECTL *rcl, PCSZ text, LONG color);

/* The rectangles of a region in its own coordinates (x right, y up;
 * boxes [x1, x2) by [y1, y2) with y1 the bottom); false for a bad handle. */
bool RegionRects(HRGN hrgn, pixman_region32_t *out);

/* Leak counts for the test interface. */
ULONG OpenPresentationSpaces();
ULONG LiveBitmaps();

} // namespace pm::shared

#endif /* PM_SHARED_H */
