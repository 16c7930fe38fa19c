/*
 * shared.h --
 *
 *	What the two halves of the stand-in ask of each other.  The window
 *	half (windows, messages, input, frames, clipboard, the display's
 *	set-up and failure switches, error ids) owns the window tree,
 *	visibility and update regions; the graphics half (device contexts,
 *	presentation spaces, bitmaps, drawing, fonts, colours, regions) owns
 *	the pixels.
 *
 *	Regions handed across are pixman regions in screen device
 *	coordinates: x to the right, row 0 at the top of the framebuffer.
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

/* The display device as set up (pmtest.h); it changes only before start
 * and on PmTestReset. */
void QueryDevice(PMTESTDEVICE *out);

/* A system colour set up by a test (SYSCLR_FIRST .. -1, rgb 0xRRGGBB);
 * false when the test left it to the graphics half's default. */
bool ConfiguredSysColor(LONG index, LONG *rgb);

/* The font set up by a test, in order; none (the graphics half's own
 * faces) by default. */
ULONG ConfiguredFontCount();
const char *ConfiguredFont(ULONG i);

/* Whether a failure switch of pmtest.h is on (PMFAIL_PRESENTATION_SPACE
 * and PMFAIL_PALETTE_FULL are the graphics half's to honour). */
bool FailureOn(ULONG which);

/* The system palette changed because of hwndRealizer's window (0: none):
 * every other top window gets WM_REALIZEPALETTE. */
void PaletteChanged(HWND hwndRealizer);

/* Records the error id of a failing graphics call for the calling
 * thread's anchor block (WinGetLastError). */
void RecordError(ERRORID id);

/* --- provided by the graphics half --- */

/* A window presentation space with attributes at their defaults, and its
 * release.  Several may be held at once. */
HPS GetWindowPS(HWND hwnd);
bool ReleaseWindowPS(HPS hps);

/* While a window is painted (between begin-paint and end-paint), drawing
 * through hps is further limited to this screen region; null lifts the
 * limit. */
void ClipWindowPS(HPS hps, const pixman_region32_t *screen);

/* Paints the desktop colour over a screen region (uncovered desktop). */
void PaintDesktop(const pixman_region32_t *screen);

/* A window moved: every pixel (x, y) of dst (screen) takes the value the
 * pixel (x - dx, y - dy) had before the call.  Sources and destinations
 * may overlap; sources off the screen leave their pixels as they were. */
void CopyScreenPixels(const pixman_region32_t *dst, int dx, int dy);

/* Fills a rectangle in window coordinates (platform units, y up) with a
 * colour, system colour indices (negative) included, overpainting. */
void FillRectColor(HPS hps, const RECTL *rcl, LONG color);

/* Draws one line of text in the default font, centred in a rectangle
 * (window coordinates), in a colour as FillRectColor takes it. */
void DrawTextCentred(HPS hps, const RECTL *rcl, PCSZ text, LONG color);

/* The rectangles of a region in its own coordinates (x right, y up;
 * boxes [x1, x2) by [y1, y2) with y1 the bottom); false for a bad handle. */
bool RegionRects(HRGN hrgn, pixman_region32_t *out);

/* Leak counts for the test interface. */
ULONG OpenPresentationSpaces();
ULONG LiveBitmaps();

/* Frees every graphics object and repaints the screen (PmTestReset). */
void ResetGraphics();

} // namespace pm::shared

#endif /* PM_SHARED_H */
