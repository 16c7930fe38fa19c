/*
 * photo_bench.cpp --
 *
 *	Pixels per second for a 1024 x 1024 photo: a full store dithered
 *	into a 24-bit instance and into an 8-bit palette instance, a copy of
 *	the whole image and a copy zoomed 2 from a quarter of it, next to
 *	memcpy of the same 3 bytes per pixel, which bounds any store of this
 *	layout.  Each device runs in a child process of its own, since the
 *	platform keeps the device it starts with.
 */
#include "ext/Photo/photo_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <vector>

#include "bench/support/rate.h"
#include "photo_bench.h"

namespace {

constexpr int kSide = 1024;
constexpr double kSeconds = 0.5; /* per measurement */
constexpr double kPixels = (double)kSide * kSide;

Arg
Word(const char *text)
{
    dTHX;
    return sv_2mortal(newSVpv(text, 0));
}

struct Bench {
    Mox_Interp *interp;
    Zel_Window *mainWin;

    PhotoMasterRecord *Make(const char *name)
    {
        Arg words[] = {Word("image"), Word("create"), Word("photo"), Word(name)};
        if (PhotoBenchImageCommand(interp, mainWin, 4, words) != 0) {
            fprintf(stderr, "%s\n", Mox_GetResult(interp));
            exit(1);
        }
        return PhotoLookupMaster(name);
    }
};

void
ignoreChange(ClientData, int, int, int, int, int, int)
{
}

/* A picture of smooth gradients, so that dithering has work to do. */
std::vector<unsigned char>
Gradient()
{
    std::vector<unsigned char> pixels((size_t)kSide * kSide * 3);
    for (int y = 0; y < kSide; y++) {
        for (int x = 0; x < kSide; x++) {
            unsigned char *p = &pixels[((size_t)y * kSide + x) * 3];
            p[0] = (unsigned char)(x / 4);
            p[1] = (unsigned char)(y / 4);
            p[2] = (unsigned char)((x + y) / 8);
        }
    }
    return pixels;
}

/* The rate of a full store into a photo shown in one window. */
double
DitheredStore(Bench *b, std::vector<unsigned char> &pixels)
{
    PhotoMasterRecord *p = b->Make("shown");
    Zel_PhotoBlock block = {pixels.data(), kSide, kSide, kSide * 3, 3, 0, 1, 2};
    zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, kSide, kSide);
    Zel_Image *use = Zel_GetImage(b->interp, b->mainWin, "shown", ignoreChange, NULL);
    double rate = ZelBenchRate(kSeconds, [&] { zelimgphotoVtab.Zel_PhotoStoreBlock(p, &block, 0, 0, kSide, kSide); });
    Zel_FreeImage(use);
    return rate * kPixels;
}

void
RunDevice(bool palette)
{
    Bench b;
    b.mainWin = PhotoBenchStart(palette, &b.interp);
    if (b.mainWin == NULL) {
        fprintf(stderr, "the platform did not start\n");
        exit(1);
    }
    std::vector<unsigned char> pixels = Gradient();
    double store = DitheredStore(&b, pixels);
    printf("  full store dithered into %-26s %8.1f Mpixels/s\n",
           palette ? "an 8-bit palette instance" : "a 24-bit instance", store / 1e6);
    if (palette) {
        return;
    }

    PhotoMasterRecord *src = b.Make("source"), *dst = b.Make("copy");
    Zel_PhotoBlock block = {pixels.data(), kSide, kSide, kSide * 3, 3, 0, 1, 2};
    zelimgphotoVtab.Zel_PhotoStoreBlock(src, &block, 0, 0, kSide, kSide);
    Zel_PhotoBlock whole, quarter;
    zelimgphotoVtab.Zel_PhotoPixels(src, &whole);
    quarter = whole;
    quarter.width = quarter.height = kSide / 2;
    double copy = ZelBenchRate(kSeconds, [&] {
        zelimgphotoVtab.Zel_PhotoStoreScaledBlock(dst, &whole, 0, 0, kSide, kSide, 1, 1, 1, 1);
    });
    double zoom = ZelBenchRate(kSeconds, [&] {
        zelimgphotoVtab.Zel_PhotoStoreScaledBlock(dst, &quarter, 0, 0, kSide, kSide, 2, 2, 1, 1);
    });
    std::vector<unsigned char> target(pixels.size());
    double bound = ZelBenchRate(kSeconds, [&] { memcpy(target.data(), pixels.data(), pixels.size()); });
    printf("  copy                                                %8.1f Mpixels/s\n", copy * kPixels / 1e6);
    printf("  copy with -zoom 2                                   %8.1f Mpixels/s\n", zoom * kPixels / 1e6);
    printf("  memcpy of the same bytes                            %8.1f Mpixels/s\n", bound * kPixels / 1e6);
}

} // namespace

int
main()
{
    printf("photo %dx%d:\n", kSide, kSide);
    fflush(stdout);
    for (bool palette : {false, true}) {
        pid_t pid = fork();
        if (pid == 0) {
            RunDevice(palette);
            fflush(stdout);
            _exit(0);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) < 0 || status != 0) {
            fprintf(stderr, "the %s run failed\n", palette ? "palette" : "24-bit");
            return 1;
        }
    }
    return 0;
}
