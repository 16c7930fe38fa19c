/*
 * pm_gfx_bench.cpp --
 *
 *	Pels per second of a solid fill, a copy blit and an XOR blit over a
 *	1024 x 768 memory bitmap, next to memset and memcpy of the same
 *	bytes, which bound what any pel store of this layout can do.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "bench/support/pm_memory.h"
#include "bench/support/rate.h"
#include "pm/pmgpi.h"

namespace {

constexpr LONG kW = 1024, kH = 768;
constexpr double kSeconds = 0.4; /* per measurement */
constexpr size_t kBytes = (size_t)kW * kH * sizeof(uint32_t); /* one word per pel */

volatile uint8_t gSink;

} // namespace

int main()
{
    ZelBenchMemory a = ZelBenchMakeMemory(kW, kH), b = ZelBenchMakeMemory(kW, kH);
    RECTL all = {0, 0, kW, kH};
    LONG color = 0;
    POINTL pts[3] = {{0, 0}, {kW, kH}, {0, 0}};
    std::vector<uint8_t> src(kBytes, 0x5A), dst(kBytes);

    const double pels = (double)kW * kH;
    double fill = ZelBenchRate(kSeconds, [&] { WinFillRect(a.ps, &all, color++ & 0xFFFFFF); }) * pels;
    double copy = ZelBenchRate(kSeconds, [&] { GpiBitBlt(a.ps, b.ps, 3, pts, ROP_SRCCOPY, BBO_IGNORE); }) * pels;
    double xorb = ZelBenchRate(kSeconds, [&] { GpiBitBlt(a.ps, b.ps, 3, pts, ROP_SRCINVERT, BBO_IGNORE); }) * pels;
    int byte = 0;
    double set = ZelBenchRate(kSeconds, [&] {
        memset(dst.data(), byte++ & 0xFF, kBytes);
        gSink = dst[kBytes / 2];
    }) * pels;
    double cpy = ZelBenchRate(kSeconds, [&] {
        memcpy(dst.data(), src.data(), kBytes);
        gSink = dst[kBytes / 3];
    }) * pels;

    printf("%ldx%ld area, %zu bytes per pass\n", kW, kH, kBytes);
    printf("%-12s %10.1f Mpel/s\n", "memset", set / 1e6);
    printf("%-12s %10.1f Mpel/s\n", "memcpy", cpy / 1e6);
    printf("%-12s %10.1f Mpel/s  %5.2f of memset\n", "solid fill", fill / 1e6, fill / set);
    printf("%-12s %10.1f Mpel/s  %5.2f of memcpy\n", "copy blit", copy / 1e6, copy / cpy);
    printf("%-12s %10.1f Mpel/s  %5.2f of memcpy\n", "xor blit", xorb / 1e6, xorb / cpy);
    return 0;
}
