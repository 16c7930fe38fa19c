/*
 * photo_fuzz.cpp --
 *
 *	The fuzz target of one file format of photo images, chosen by
 *	PHOTO_FUZZ_FORMAT (the slot of ZelimgphotoVtab that holds it): each
 *	input is opened as a stream, given to the format's match procedure
 *	and, when it matches, read whole into a new photo, as "image create
 *	photo -file" would.  A picture read larger than the size the match
 *	gave is a fault of its own.
 */
#include "ext/Photo/photo_int.h"
#include "zel/notifier.h"

#include "fuzz/zelfuzz.h"
#include "support/embedded_app.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

Mox_Interp *interp;
Zel_Window *mainWin;

const long long kFuzzedPixels = 1 << 20;

int
imageCommand(const char *subcommand)
{
    dTHX;
    Arg words[] = {sv_2mortal(newSVpvs("image")), sv_2mortal(newSVpv(subcommand, 0)),
                   sv_2mortal(newSVpvs("photo")), sv_2mortal(newSVpvs("fuzz"))};
    bool create = strcmp(subcommand, "create") == 0;
    if (!create) {
        words[2] = words[3];
    }
    Mox_ResetResult(interp);
    return ZelAppImageCommand(interp, mainWin, create ? 4 : 3, words);
}

std::string
readInput(FILE *file, Zel_PhotoFormat *format)
{
    int width = 0, height = 0;
    char text[64];

    if (!format->fileMatchProc(file, "fuzz", NULL, &width, &height)) {
        return "no match";
    }
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    /* Pictures this large only slow the search down; the replay reads them. */
    if ((long long)width * height > kFuzzedPixels) {
        return "not fuzzed";
    }
#endif
    fseek(file, 0, SEEK_SET);
    if (imageCommand("create") != 0) {
        return std::string("cannot make the photo: ") + Mox_GetResult(interp);
    }
    PhotoMasterRecord *photo = PhotoLookupMaster("fuzz");
    Mox_ResetResult(interp);
    int status = format->fileReadProc(interp, file, "fuzz", NULL, photo, 0, 0, width, height,
                                      0, 0);
    std::string result = Mox_GetResult(interp);
    if (status != 0) {
        return "error: " + result;
    }
    if (photo->width > width || photo->height > height) {
        fprintf(stderr, "a %dx%d picture read as %dx%d\n", width, height, photo->width,
                photo->height);
        abort();
    }
    snprintf(text, sizeof(text), "ok %dx%d", photo->width, photo->height);
    return result.empty() ? text : text + (": " + result);
}

} // namespace

int
ZelFuzzSetUp(void)
{
    ZelAppStartPerl();
    mainWin = ZelAppStart("photofuzz", false, &interp);
    if (mainWin == NULL) {
        return 1;
    }
    Zel_CreateImageType(&imgPhotoType);
    return 0;
}

std::string
ZelFuzzRun(const uint8_t *data, size_t size)
{
    static uint8_t none[1];
    dTHX;
    ENTER;
    SAVETMPS;
    FILE *file = fmemopen((void *)(size > 0 ? data : none), size, "rb");
    std::string outcome = file == NULL ? "no stream"
                                       : readInput(file, zelimgphotoVtab.PHOTO_FUZZ_FORMAT);
    if (file != NULL) {
        fclose(file);
    }
    imageCommand("delete");
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
    FREETMPS;
    LEAVE;
    return outcome;
}
