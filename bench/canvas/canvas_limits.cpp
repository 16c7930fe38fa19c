/*
 * canvas_limits.cpp --
 *
 *	The reference figures of the canvas benchmark (canvas.pl): what the
 *	machine does at best with the same rectangles the benchmark puts on
 *	a canvas.  For each count given it prints, in seconds,
 *
 *	    move N    a plain loop that moves N boxes by 1, 1
 *	    find N    a plain loop that tests N boxes against a 100 x 100 area
 *	    draw N    the stand-in filling and outlining the N rectangles
 *	              into a 1000 x 1000 pixmap (XFillRectangle,
 *	              XDrawRectangle), straight from C++
 *
 *	The places come from the generator canvas.pl uses.
 */
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "os2/zelos2.h"
#include "bench/support/perl.h"
#include "zel/kit.h"

namespace {

constexpr int kSize = 1000;     /* the canvas, square */
constexpr int kSide = 10;       /* each rectangle, square */

struct Box {
    int x1, y1, x2, y2;
};

/* The places of canvas.pl: a linear congruential generator from 1. */
std::vector<Box>
places(long count)
{
    std::vector<Box> boxes;
    unsigned long long seed = 1;
    for (long i = 0; i < count; i++) {
        seed = (seed * 1103515245 + 12345) % 2147483648ULL;
        int x = (int)(seed % (kSize - kSide));
        seed = (seed * 1103515245 + 12345) % 2147483648ULL;
        int y = (int)(seed % (kSize - kSide));
        boxes.push_back(Box{x, y, x + kSide, y + kSide});
    }
    return boxes;
}

/* The best of three runs of f, in seconds. */
template <class F>
double
best(F f)
{
    double least = 1e9;
    for (int run = 0; run < 3; run++) {
        auto start = std::chrono::steady_clock::now();
        f();
        double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        least = took < least ? took : least;
    }
    return least;
}

volatile long gSink;

Zel_Window *
startPlatform()
{
    ZelBenchStartPerl();
    if (ZelOS2DllInitTerm(NULLHANDLE, 0) != 1) {
        fprintf(stderr, "the platform does not start\n");
        exit(1);
    }
    Mox_Interp *interp = Mox_CreateInterp();
    Arg words[] = {LangStringArg("MainWindow"), LangStringArg(".")};
    if (ZelCreateFrame(NULL, interp, 2, words, 1, "canvaslimits") != MOX_OK) {
        fprintf(stderr, "no main window: %s\n", Mox_GetResult(interp));
        exit(1);
    }
    Zel_Window *mainWindow = Zel_MainWindow(interp);
    Zel_MakeWindowExist(mainWindow);
    return mainWindow;
}

GC
colourGC(Zel_Window *winPtr, unsigned long pixel)
{
    XGCValues values = {};
    values.foreground = pixel;
    values.line_width = 1;
    return Zel_GetGC(winPtr, GCForeground | GCLineWidth, &values);
}

} // namespace

int
main(int argc, char **argv)
{
    Zel_Window *winPtr = startPlatform();
    Display *display = winPtr->display;
    GC fill = colourGC(winPtr, 0xff0000), outline = colourGC(winPtr, 0x000000);

    for (int i = 1; i < argc; i++) {
        long count = atol(argv[i]);
        std::vector<Box> boxes = places(count);
        printf("move %ld %.9f\n", count, best([&] {
                   for (Box &box : boxes) {
                       box.x1 += 1, box.y1 += 1, box.x2 += 1, box.y2 += 1;
                   }
                   gSink = boxes[count / 2].x1;
               }));
        boxes = places(count);
        printf("find %ld %.9f\n", count, best([&] {
                   long found = 0;
                   for (const Box &box : boxes) {
                       found += box.x1 < 550 && 450 < box.x2 && box.y1 < 550 && 450 < box.y2;
                   }
                   gSink = found;
               }));
        printf("draw %ld %.9f\n", count, best([&] {
                   Pixmap pixmap = Zel_GetPixmap(display, winPtr->windowId, kSize, kSize,
                                                 winPtr->depth);
                   for (const Box &box : boxes) {
                       XFillRectangle(display, pixmap, fill, box.x1, box.y1, kSide, kSide);
                       XDrawRectangle(display, pixmap, outline, box.x1, box.y1, kSide, kSide);
                   }
                   Zel_FreePixmap(display, pixmap);
               }));
    }
    return 0;
}
