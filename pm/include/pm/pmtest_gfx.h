/*
 * pmtest_gfx.h --
 *
 *	The test interface of the stand-in's graphics: the display device
 *	that the capabilities report, switches that make calls fail, pixel
 *	read-back, pictures of the screen, a window or a bitmap, and counts
 *	of live objects for leak checks.
 *
 *	Read-back addresses device pixels: column x to the right, row counted
 *	down from the top of the screen, window or bitmap.
 */
#ifndef PM_PMTEST_GFX_H
#define PM_PMTEST_GFX_H

#include "pm/os2def.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    LONG bitCount;        /* colour bits per pel: 24 (default), 16, 8, 4 */
    BOOL paletteManager;  /* pixels are palette indices (use with 8 bits) */
    BOOL logColorTable;   /* the device reports logical colour table support */
    LONG colorIndexMax;   /* highest colour index; 0 picks the bit count's */
    LONG hRes, vRes;      /* pels per metre (default 3780, 96 per inch) */
    LONG hFontRes, vFontRes; /* font resolution, pels per inch (default 96) */
} PMTESTDEVICE;

/* The device that DevQueryCaps describes and the pixels follow.  Setting
 * it (null: the defaults) resets everything as PmTestGfxReset does. */
void PmTestGfxGetDevice(PMTESTDEVICE *pdev);
BOOL PmTestGfxSetDevice(const PMTESTDEVICE *pdev);

/* Frees every device context, presentation space, bitmap, palette and
 * region, repaints the screen with the desktop colour, restores the
 * system colours and device palette and clears the failure switches. */
void PmTestGfxReset(void);

/* Failure switches: the next lCount GpiCreatePS calls fail; palettes and
 * logical colour tables cannot grow while bFull is set. */
void PmTestGfxFailCreatePS(LONG lCount);
void PmTestGfxSetPaletteFull(BOOL bFull);

/* Sets a system colour (SYSCLR_FIRST .. -1) to 0xRRGGBB. */
BOOL PmTestGfxSetSysColor(LONG lIndex, LONG lRgb);

/* Raw pixel values (0xRRGGBB, a palette index, or 0/1 in a 1-bit
 * bitmap); -1 outside. */
LONG PmTestGfxScreenPixel(LONG x, LONG row);
LONG PmTestGfxWindowPixel(HWND hwnd, LONG x, LONG row);
LONG PmTestGfxBitmapPixel(HBITMAP hbm, LONG x, LONG row);
/* 0xRRGGBB of a screen pixel value (through the device palette when the
 * device has a palette manager). */
LONG PmTestGfxPixelRGB(LONG lPixel);

/* Pictures: the whole screen, the visible part of a window (pixels that
 * other windows cover are written black), or a bitmap. */
#define PMTEST_PNG 1
#define PMTEST_PPM 2
BOOL PmTestGfxSaveScreen(PCSZ pszPath, LONG lFormat);
BOOL PmTestGfxSaveWindow(HWND hwnd, PCSZ pszPath, LONG lFormat);
BOOL PmTestGfxSaveBitmap(HBITMAP hbm, PCSZ pszPath, LONG lFormat);

/* Live presentation spaces (memory ones and window or screen ones not yet
 * released) and bitmaps. */
LONG PmTestGfxPSCount(void);
LONG PmTestGfxBitmapCount(void);

/* The font file behind a face name, for diagnostics; null when the face
 * is not in the font set. */
PCSZ PmTestGfxFontFile(PCSZ pszFacename);

#ifdef __cplusplus
}
#endif

#endif /* PM_PMTEST_GFX_H */
