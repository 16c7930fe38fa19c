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

} // namespace pm::shared

#endif /* PM_SHARED_H */
