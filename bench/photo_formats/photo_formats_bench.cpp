/*
 * photo_formats_bench.cpp --
 *
 *	Pixels per second for a 2048 x 2048 picture of 256 colours: read
 *	into a photo from a GIF and from a PPM file with the "read"
 *	subcommand, next to giflib's DGifSlurp decoding the same GIF, and to
 *	an fread of the PPM file's bytes in 64 KB pieces, which bounds any
 *	reader of it.
 */
#include "ext/Photo/photo_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/support/rate.h"
#include "giflib_side.h"
#include "photo_bench.h"

namespace {

constexpr int kSide = 2048;
constexpr double kSeconds = 1.0; /* per measurement */
constexpr double kPixels = (double)kSide * kSide;

/* Pixels per second of f, or 0 when its first run fails. */
template <class F>
double
PixelRate(F f)
{
    return f() ? ZelBenchRate(kSeconds, f) * kPixels : 0;
}

/* Indices in blocks and stripes, so that LZW finds strings of typical
 * length, and a palette of 256 distinct colours. */
void
MakePicture(std::vector<unsigned char> *indices, std::vector<unsigned char> *palette)
{
    indices->resize((size_t)kSide * kSide);
    for (int y = 0; y < kSide; y++) {
        for (int x = 0; x < kSide; x++) {
            (*indices)[(size_t)y * kSide + x] =
                (unsigned char)(((x >> 4) ^ (y >> 4)) * 7 + ((x * y) >> 13) + (x & 3));
        }
    }
    palette->resize(256 * 3);
    for (int i = 0; i < 256; i++) {
        (*palette)[3 * i] = (unsigned char)i;
        (*palette)[3 * i + 1] = (unsigned char)(255 - i);
        (*palette)[3 * i + 2] = (unsigned char)(i * 7);
    }
}

bool
WritePpm(const char *path, const std::vector<unsigned char> &indices,
         const std::vector<unsigned char> &palette)
{
    FILE *file = fopen(path, "wb");
    if (file == NULL) {
        return false;
    }
    fprintf(file, "P6\n%d %d\n255\n", kSide, kSide);
    for (unsigned char index : indices) {
        fwrite(&palette[3 * index], 1, 3, file);
    }
    return fclose(file) == 0;
}

/* Every byte of the file through a buffer that stays in the cache. */
bool
FreadAll(const char *path, std::vector<unsigned char> *buffer)
{
    FILE *file = fopen(path, "rb");
    size_t total = 0, read;
    if (file == NULL) {
        return false;
    }
    while ((read = fread(buffer->data(), 1, buffer->size(), file)) > 0) {
        total += read;
    }
    fclose(file);
    return total > 0;
}

Arg
Word(const char *text)
{
    dTHX;
    return sv_2mortal(newSVpv(text, 0));
}

/* Reads the file into the photo with its "read" subcommand. */
bool
ReadInto(Mox_Interp *interp, PhotoMasterRecord *photo, const char *path)
{
    dTHX;
    ENTER;
    SAVETMPS;
    Arg words[] = {Word("bench"), Word("read"), Word(path)};
    bool ok = ImgPhotoCommand(photo, interp, 3, words) == 0;
    if (!ok) {
        fprintf(stderr, "%s\n", Mox_GetResult(interp));
    }
    FREETMPS;
    LEAVE;
    return ok;
}

} // namespace

int
main()
{
    Mox_Interp *interp;
    Zel_Window *mainWin = PhotoBenchStart(false, &interp);
    if (mainWin == NULL) {
        fprintf(stderr, "the platform did not start\n");
        return 1;
    }
    Arg create[] = {Word("image"), Word("create"), Word("photo"), Word("bench")};
    if (PhotoBenchImageCommand(interp, mainWin, 4, create) != 0) {
        fprintf(stderr, "%s\n", Mox_GetResult(interp));
        return 1;
    }
    zelimgphotoVtab.Zel_AddPhotoFormat(zelimgphotoVtab.zelPhotoPpmFormat);
    zelimgphotoVtab.Zel_AddPhotoFormat(zelimgphotoVtab.zelPhotoGifFormat);
    PhotoMasterRecord *photo = PhotoLookupMaster("bench");

    std::string dir = P_tmpdir;
    std::string gif = dir + "/photo_formats_bench." + std::to_string(getpid()) + ".gif";
    std::string ppm = dir + "/photo_formats_bench." + std::to_string(getpid()) + ".ppm";
    std::vector<unsigned char> indices, palette;
    MakePicture(&indices, &palette);
    if (!GiflibWrite(gif.c_str(), kSide, kSide, indices.data(), palette.data())
            || !WritePpm(ppm.c_str(), indices, palette)) {
        fprintf(stderr, "the test files could not be written\n");
        return 1;
    }
    std::vector<unsigned char> bytes(64 * 1024);

    double gifRead = PixelRate([&] { return ReadInto(interp, photo, gif.c_str()); });
    double slurp = PixelRate([&] { return GiflibSlurp(gif.c_str()); });
    double ppmRead = PixelRate([&] { return ReadInto(interp, photo, ppm.c_str()); });
    double fread = PixelRate([&] { return FreadAll(ppm.c_str(), &bytes); });
    unlink(gif.c_str());
    unlink(ppm.c_str());

    printf("reading a %dx%d picture of 256 colours:\n", kSide, kSide);
    printf("  GIF into a photo                %8.1f Mpixels/s\n", gifRead / 1e6);
    printf("  GIF with giflib's DGifSlurp     %8.1f Mpixels/s\n", slurp / 1e6);
    printf("  PPM into a photo                %8.1f Mpixels/s\n", ppmRead / 1e6);
    printf("  fread of the PPM bytes          %8.1f Mpixels/s\n", fread / 1e6);
    return gifRead > 0 && slurp > 0 && ppmRead > 0 && fread > 0 ? 0 : 1;
}
