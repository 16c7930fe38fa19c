// The display device of the stand-in, by the graphics half's test calls.
#include "pm/pmtest_gfx.h"

void
SetTestDevice(LONG bitCount, BOOL paletteManager, LONG highestIndex)
{
    PMTESTDEVICE device;
    PmTestGfxGetDevice(&device);
    device.bitCount = bitCount;
    device.paletteManager = paletteManager;
    device.colorIndexMax = highestIndex;
    PmTestGfxSetDevice(&device);
}

void
ResetTestGraphics()
{
    PmTestGfxReset();
}

LONG
TestWindowPixel(HWND hwnd, LONG x, LONG row)
{
    return PmTestGfxWindowPixel(hwnd, x, row);
}

LONG
TestPSCount()
{
    return PmTestGfxPSCount();
}

LONG
TestBitmapCount()
{
    return PmTestGfxBitmapCount();
}
