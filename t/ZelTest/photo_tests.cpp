/*
 * photo_tests.cpp --
 *
 *	File formats for the tests of photo images, registered through slot 2
 *	of $Zel::ZelimgphotoVtab as a format module would.  Their files are
 *	"ZT <width> <height>\n" followed by the pixels, three bytes each; a
 *	data string "ZT <width> <height> <rrggbb>" is a picture of one
 *	colour.  Every call logs "<what> <tag> ..." to @ZelTest::log, the tag
 *	telling which registration was called.
 */
#include "test_args.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zel/lang.h"
#include "zel/photo.h"

namespace {

ZelimgphotoVtab *
photoTable(pTHX)
{
    SV *sv = get_sv("Zel::ZelimgphotoVtab", 0);
    IV address = sv != NULL ? SvIV(sv) : 0;
    if (address == 0) croak("load Zel::Photo first");
    return INT2PTR(ZelimgphotoVtab *, address);
}

const char *
orNone(const char *text)
{
    return text != NULL ? text : "-";
}

bool
readHeader(FILE *file, int *widthPtr, int *heightPtr)
{
    return fscanf(file, "ZT %d %d", widthPtr, heightPtr) == 2 && fgetc(file) == '\n';
}

/* The procedures of registration Tag. */
template <int Tag>
struct TestFormat {
    static int fileMatch(FILE *file, const char *fileName, const char *formatString,
                         int *widthPtr, int *heightPtr)
    {
        zelTestLogf("match %d %s", Tag, orNone(formatString));
        return readHeader(file, widthPtr, heightPtr);
    }

    /* Stores the part of the file's picture through the table. */
    static int fileRead(Mox_Interp *interp, FILE *file, const char *fileName,
                        const char *formatString, Zel_PhotoHandle photo, int destX,
                        int destY, int width, int height, int srcX, int srcY)
    {
        dTHX;
        int fileWidth, fileHeight;

        zelTestLogf("read %d %d %d %d %d %d %d", Tag, destX, destY, width, height, srcX, srcY);
        if (!readHeader(file, &fileWidth, &fileHeight)) {
            Mox_AppendResult(interp, "bad test image", NULL);
            return 1;
        }
        size_t bytes = (size_t)fileWidth * fileHeight * 3;
        unsigned char *pixels = (unsigned char *)calloc(bytes + 1, 1);
        if (fread(pixels, 1, bytes, file) != bytes) {
            free(pixels);
            Mox_AppendResult(interp, "short test image", NULL);
            return 1;
        }
        Zel_PhotoBlock block = {pixels + ((size_t)srcY * fileWidth + srcX) * 3,
                                width, height, fileWidth * 3, 3, 0, 1, 2};
        photoTable(aTHX)->Zel_PhotoStoreBlock(photo, &block, destX, destY, width, height);
        free(pixels);
        return 0;
    }

    static int fileWrite(Mox_Interp *interp, const char *fileName, const char *formatString,
                         Zel_PhotoBlock *block)
    {
        FILE *file = fopen(fileName, "wb");

        zelTestLogf("write %d %s %s %d %d", Tag, fileName, orNone(formatString), block->width,
                block->height);
        if (file == NULL) {
            Mox_AppendResult(interp, "can't write ", fileName, NULL);
            return 1;
        }
        fprintf(file, "ZT %d %d\n", block->width, block->height);
        for (int y = 0; y < block->height; y++) {
            const unsigned char *p = block->firstPixel + (size_t)y * block->pitch;
            for (int x = 0; x < block->width; x++, p += block->pixelSize) {
                fputc(p[block->redOffset], file);
                fputc(p[block->greenOffset], file);
                fputc(p[block->blueOffset], file);
            }
        }
        fclose(file);
        return 0;
    }

    static int stringMatch(const char *string, const char *formatString, int *widthPtr,
                           int *heightPtr)
    {
        zelTestLogf("match-data %d %s", Tag, orNone(formatString));
        return sscanf(string, "ZT %d %d", widthPtr, heightPtr) == 2;
    }

    /* A picture of one colour, stored as one pixel repeated. */
    static int stringRead(Mox_Interp *interp, const char *string, const char *formatString,
                          Zel_PhotoHandle photo, int destX, int destY, int width, int height,
                          int srcX, int srcY)
    {
        dTHX;
        unsigned int rgb = 0;
        int w, h;

        zelTestLogf("read-data %d %d %d", Tag, width, height);
        if (sscanf(string, "ZT %d %d %x", &w, &h, &rgb) != 3) {
            Mox_AppendResult(interp, "bad test data", NULL);
            return 1;
        }
        unsigned char pixel[3] = {(unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8),
                                  (unsigned char)rgb};
        Zel_PhotoBlock block = {pixel, 1, 1, 3, 3, 0, 1, 2};
        photoTable(aTHX)->Zel_PhotoStoreBlock(photo, &block, destX, destY, width, height);
        return 0;
    }

    /* A record with the procedures that `kinds` names: r (file match and
     * reader), w (writer), d (data match and reader), m (file match only). */
    static void fill(Zel_PhotoFormat *record, const char *kinds)
    {
        if (strchr(kinds, 'r') || strchr(kinds, 'm')) record->fileMatchProc = fileMatch;
        if (strchr(kinds, 'r')) record->fileReadProc = fileRead;
        if (strchr(kinds, 'w')) record->fileWriteProc = fileWrite;
        if (strchr(kinds, 'd')) {
            record->stringMatchProc = stringMatch;
            record->stringReadProc = stringRead;
        }
    }
};

typedef void FillProc(Zel_PhotoFormat *record, const char *kinds);
FillProc *const kFills[] = {TestFormat<1>::fill, TestFormat<2>::fill, TestFormat<3>::fill,
                            TestFormat<4>::fill, TestFormat<5>::fill, TestFormat<6>::fill};
int registrations;

} // namespace

/* ZelTest::photo_format_register(name, kinds): registers a test format
 * from a record and name that are scribbled over afterwards; returns its
 * tag (1, 2, ...). */
ZELTEST_XS(photo_format_register)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::photo_format_register(name, kinds)");
    if (registrations >= (int)(sizeof(kFills) / sizeof(kFills[0]))) croak("too many formats");
    char name[64];
    Zel_PhotoFormat record = {name, NULL, NULL, NULL, NULL, NULL, NULL, NULL};

    snprintf(name, sizeof(name), "%s", SvPV_nolen(ST(0)));
    kFills[registrations++](&record, SvPV_nolen(ST(1)));
    photoTable(aTHX)->Zel_AddPhotoFormat(&record);
    memset(name, 'x', sizeof(name) - 1);
    memset(&record, 0, sizeof(record));
    XSRETURN_IV(registrations);
}

/* ZelTest::photo_builtin_formats(): the names of the module's two records,
 * as slots 0 and 1 hold them. */
ZELTEST_XS(photo_builtin_formats)
{
    dXSARGS;
    if (items != 0) croak("Usage: ZelTest::photo_builtin_formats()");
    ZelimgphotoVtab *table = photoTable(aTHX);
    SP -= items;
    EXTEND(SP, 2);
    mPUSHp(table->zelPhotoGifFormat->name, strlen(table->zelPhotoGifFormat->name));
    mPUSHp(table->zelPhotoPpmFormat->name, strlen(table->zelPhotoPpmFormat->name));
    PUTBACK;
}

/* ZelTest::object_command(object, word, ...): runs the object's command on
 * the words as its methods do, for words that no method entry carries. */
ZELTEST_XS(object_command)
{
    dXSARGS;
    if (items < 1) croak("Usage: ZelTest::object_command(object, word, ...)");
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, 1);
    int count = Call_Zel(info, items, &ST(0));
    XSRETURN(count);
}
