/*
 * fake_windows.h --
 *
 *	A stand-in for the window half in the graphics tests: a screen of a
 *	chosen size, the desktop (window 1) and top-level windows stacked in
 *	the order they were added (the last on top).
 */
#ifndef TESTS_PM_GFX_FAKE_WINDOWS_H
#define TESTS_PM_GFX_FAKE_WINDOWS_H

#include <pixman.h>

#include "pm/os2def.h"

namespace fakewin {

constexpr HWND kDesktop = 1;

void Reset(int width, int height);
/* A window at screen columns [x, x + w) and rows [row, row + h). */
HWND Add(int x, int row, int w, int h);
void Destroy(HWND hwnd);

/* What the graphics asked the window half to invalidate, in screen rows. */
pixman_region32_t *Invalidated();
ERRORID LastError();

} // namespace fakewin

#endif
