/*
 * pmtest_gfx.h --
 *
 *	The test interface of the stand-in's graphics: its reset, a switch
 *	that makes presentation spaces fail, pixel read-back, pictures of
 *	the screen, a window or a bitmap.  The display device, the system
 *	colours, the font set, the other failure switches and the leak
 *	counts are in pmtest.h.
 *
 *	Read-back addresses device pixels: column x to the right, row counted
 *	down from the top of the screen, window or bitmap.
 */
#ifndef PM_PMTEST_GFX_H
#define PM_PMTEST_GFX_H

#include "pm/pmtest.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Frees every device context, presentation space, bitmap, palette and
 * region, restores the device palette, clears the presentation space
 * failures and repaints the screen with the desktop colour.  PmTestReset
 * does this too. */
PM_TEST_API void PmTestGfxReset(void);

/* The next lCount GpiCreatePS calls fail (PMFAIL_PRESENTATION_SPACE
 * makes them all fail while it is on). */
PM_TEST_API void PmTestGfxFailCreatePS(LONG lCount);

/* Raw pixel values (0xRRGGBB, a palette index, or 0/1 in a 1-bit
 * bitmap); -1 outside. */
PM_TEST_API LONG PmTestGfxScreenPixel(LONG x, LONG row);
PM_TEST_API LONG PmTestGfxWindowPixel(HWND hwnd, LONG x, LONG row);
PM_TEST_API LONG PmTestGfxBitmapPixel(HBITMAP hbm, LONG x, LONG row);
/* 0xRRGGBB of a screen pixel value (through the device palette when the
 * device has a palette manager). */
PM_TEST_API LONG PmTestGfxPixelRGB(LONG lPixel);

/* Pictures: the whole screen, the visible part of a window (pixels that
 * other windows cover are written black), or a bitmap. */
#define PMTEST_PNG 1
#define PMTEST_PPM 2
PM_TEST_API BOOL PmTestGfxSaveScreen(PCSZ pszPath, LONG lFormat);
PM_TEST_API BOOL PmTestGfxSaveWindow(HWND hwnd, PCSZ pszPath, LONG lFormat);
PM_TEST_API BOOL PmTestGfxSaveBitmap(HBITMAP hbm, PCSZ pszPath, LONG lFormat);

/* The font file behind a face name, for diagnostics; null when the face
 * is not in the font set. */
PM_TEST_API PCSZ PmTestGfxFontFile(PCSZ pszFacename);

#ifdef __cplusplus
}
#endif

#endif /* PM_PMTEST_GFX_H */
