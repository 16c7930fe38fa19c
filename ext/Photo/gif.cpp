/*
 * gif.cpp --
 *
 *	The photo format "GIF": reads the first image of a GIF87a or GIF89a
 *	file, plain or interlaced, with its global or local colour table and
 *	the transparent index of a graphic control extension, through an LZW
 *	decoder.  It has no writer.
 *
 *	Files are untrusted.  The screen buffer and the colour tables are
 *	zero-filled; the decoder refuses a code size above 8, a first code
 *	that is no colour index and a code above the next free one, so that
 *	every index it gives lies within the colour tables and every chain
 *	of the string table is shorter than the table.  A stream that ends
 *	or goes wrong inside the image data ends the decoding; what was
 *	decoded is stored.
 */
#include "ext/Photo/photo_int.h"

#include <stdlib.h>
#include <string.h>

namespace {

const int kMaxCodeBits = 12;
const int kTableSize = 1 << kMaxCodeBits;
const int kStackSize = 2 * kTableSize;
const int kMaxInitialCodeSize = 8;

const int kInterlaceStart[] = {0, 4, 2, 1};
const int kInterlaceStep[] = {8, 8, 4, 2};

/* A colour table: all reds, then all greens, then all blues. */
typedef unsigned char GifColorTable[3][256];

/*
 * GifDecoder --
 *
 *	What one read works with: the code reader over the sub-blocks of
 *	the image data, and the LZW string table with its stack of pending
 *	colour indices.
 */
struct GifDecoder {
    /* Code reader: the bits held, from the last two bytes of the
     * sub-block before on. */
    unsigned char bits[280];
    int bitPos, bitEnd, bytesHeld;
    bool done;

    unsigned char subBlock[256];

    unsigned short prefix[kTableSize];
    unsigned char suffix[kTableSize];
    unsigned char stack[kStackSize];
    int stackSize;

    int initialSize, codeSize, clearCode, endCode, sizeLimit, nextCode;
    int firstCode, previousCode;
    bool fresh;
};

bool
readBytes(FILE *file, void *buffer, size_t count)
{
    return fread(buffer, 1, count, file) == count;
}

int
littleEndian16(const unsigned char *bytes)
{
    return bytes[0] | (bytes[1] << 8);
}

/* The result replaced by the message; failure. */
int
gifError(Mox_Interp *interp, const char *message)
{
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, message, NULL);
    return 1;
}

/*
 * GifReadScreen --
 *
 *	The signature and the logical screen size: 1, or 0 when the file is
 *	too short or no GIF.
 */
int
GifReadScreen(FILE *file, int *widthPtr, int *heightPtr)
{
    unsigned char bytes[6];

    if (!readBytes(file, bytes, 6)
            || (memcmp(bytes, "GIF87a", 6) != 0 && memcmp(bytes, "GIF89a", 6) != 0)
            || !readBytes(file, bytes, 4)) {
        return 0;
    }
    *widthPtr = littleEndian16(bytes);
    *heightPtr = littleEndian16(bytes + 2);
    return 1;
}

/* count entries of red, green and blue into the table; 0 when short. */
int
GifReadPalette(FILE *file, int count, GifColorTable table)
{
    unsigned char rgb[3];

    for (int i = 0; i < count; i++) {
        if (!readBytes(file, rgb, 3)) {
            return 0;
        }
        table[0][i] = rgb[0];
        table[1][i] = rgb[1];
        table[2][i] = rgb[2];
    }
    return 1;
}

/* One sub-block into the buffer: its count, or -1 when the file ends. */
int
GifReadSubBlock(FILE *file, unsigned char *buffer)
{
    int count = getc(file);

    if (count == EOF) {
        return -1;
    }
    if (count != 0 && !readBytes(file, buffer, (size_t)count)) {
        return -1;
    }
    return count;
}

/* Sub-blocks up to the one of count 0: 0, or -1 when the file ends. */
int
skipSubBlocks(GifDecoder *d, FILE *file)
{
    int count;

    while ((count = GifReadSubBlock(file, d->subBlock)) > 0) {
    }
    return count;
}

/*
 * GifSkipExtension --
 *
 *	Passes over an extension, taking the transparent index from a
 *	graphic control extension.  0, 1 when the graphic control block
 *	could not be read, -1 when the file ends in the sub-blocks.
 */
int
GifSkipExtension(GifDecoder *d, FILE *file, int label, int *transparentPtr)
{
    if (label == 0xF9) {
        int count = GifReadSubBlock(file, d->subBlock);
        if (count < 0) {
            return 1;
        }
        if (count == 0) {
            return 0;           /* the extension ended there */
        }
        if (count >= 4 && (d->subBlock[0] & 1)) {
            *transparentPtr = d->subBlock[3];
        }
    }
    return skipSubBlocks(d, file);
}

/*
 * GifNextCode --
 *
 *	The next code of codeSize bits, least significant bit first, or -1
 *	when the image data has no whole code left.  Each sub-block is read
 *	behind the last two bytes of the one before, which still hold the
 *	start of a code that crosses over.
 */
int
GifNextCode(GifDecoder *d, FILE *file, int codeSize, bool start)
{
    if (start) {
        d->bitPos = 0;
        d->bitEnd = 0;
        d->bytesHeld = 0;
        d->done = false;
        return 0;
    }
    if (d->bitPos + codeSize >= d->bitEnd) {
        if (d->done) {
            return -1;
        }
        if (d->bytesHeld >= 2) {
            d->bits[0] = d->bits[d->bytesHeld - 2];
            d->bits[1] = d->bits[d->bytesHeld - 1];
        }
        int count = GifReadSubBlock(file, d->bits + 2);
        if (count <= 0) {
            count = 0;
            d->done = true;
        }
        d->bytesHeld = 2 + count;
        d->bitPos = (d->bitPos - d->bitEnd) + 16;
        d->bitEnd = 8 * d->bytesHeld;
        if (d->bitPos + codeSize > d->bitEnd) {
            return -1;          /* the data ended inside this code */
        }
    }
    /* A code of at most 12 bits spans at most three bytes; the buffer
     * holds two more than the longest sub-block, so these lie within it. */
    const unsigned char *at = d->bits + (d->bitPos >> 3);
    int code = ((at[0] | (at[1] << 8) | (at[2] << 16)) >> (d->bitPos & 7)) & ((1 << codeSize) - 1);
    d->bitPos += codeSize;
    return code;
}

/* The string table as it is after a clear code. */
void
resetTable(GifDecoder *d)
{
    for (int i = 0; i < kTableSize; i++) {
        d->prefix[i] = 0;
        d->suffix[i] = i < d->clearCode ? (unsigned char)i : 0;
    }
    d->codeSize = d->initialSize + 1;
    d->sizeLimit = 2 * d->clearCode;
    d->nextCode = d->clearCode + 2;
    d->stackSize = 0;
    d->fresh = true;
}

bool
push(GifDecoder *d, int value)
{
    if (d->stackSize == kStackSize) {
        return false;
    }
    d->stack[d->stackSize++] = (unsigned char)value;
    return true;
}

/* The first code after a start or a clear: a colour index, or -2. */
int
firstIndex(GifDecoder *d, FILE *file)
{
    int code;

    d->fresh = false;
    do {
        code = GifNextCode(d, file, d->codeSize, false);
    } while (code == d->clearCode);
    if (code < 0) {
        return code;
    }
    if (code >= d->clearCode) {
        return -2;
    }
    d->firstCode = d->previousCode = code;
    return code;
}

/*
 * expandCode --
 *
 *	Pushes the string of a code that is not the clear or end code,
 *	enters the previous string plus its first index into the table and
 *	answers the string's first index, or -2 for damaged data.
 */
int
expandCode(GifDecoder *d, int code)
{
    int incoming = code;

    if (code > d->nextCode) {
        return -2;
    }
    if (code == d->nextCode) {
        push(d, d->firstCode);
        code = d->previousCode;
    }
    while (code >= d->clearCode) {
        if (!push(d, d->suffix[code]) || d->prefix[code] >= code) {
            return -2;
        }
        code = d->prefix[code];
    }
    d->firstCode = d->suffix[code];
    if (!push(d, d->firstCode)) {
        return -2;
    }
    if (d->nextCode < kTableSize) {
        d->prefix[d->nextCode] = (unsigned short)d->previousCode;
        d->suffix[d->nextCode] = (unsigned char)d->firstCode;
        d->nextCode++;
        if (d->nextCode >= d->sizeLimit && d->sizeLimit < kTableSize) {
            d->sizeLimit *= 2;
            d->codeSize++;
        }
    }
    d->previousCode = incoming;
    return d->stack[--d->stackSize];
}

/*
 * GifNextIndex --
 *
 *	The LZW decoder: in start mode sets up for codes of codeSize + 1
 *	bits and answers 0, or -1 for a code size it cannot decode; then
 *	each call answers the next colour index, or a negative value when
 *	the data ends (-1) or is damaged (-2).  A clear code starts again
 *	as at the beginning; the end code ends the image.
 */
int
GifNextIndex(GifDecoder *d, FILE *file, bool start, int codeSize)
{
    if (start) {
        if (codeSize > kMaxInitialCodeSize) {
            return -1;
        }
        d->initialSize = codeSize;
        d->clearCode = 1 << codeSize;
        d->endCode = d->clearCode + 1;
        resetTable(d);
        GifNextCode(d, file, 0, true);
        return 0;
    }
    if (d->fresh) {
        return firstIndex(d, file);
    }
    if (d->stackSize > 0) {
        return d->stack[--d->stackSize];
    }
    int code = GifNextCode(d, file, d->codeSize, false);
    if (code < 0) {
        return code;
    }
    if (code == d->clearCode) {
        resetTable(d);
        return firstIndex(d, file);
    }
    if (code == d->endCode) {
        return -2;
    }
    return expandCode(d, code);
}

/*
 * paintTransparent --
 *
 *	The transparent index takes the colour $Zel::TRANSPARENT_GIF_COLOR
 *	names, when it names one; else it keeps the table's colour and the
 *	read leaves no message behind.
 */
void
paintTransparent(Mox_Interp *interp, GifColorTable table, int index)
{
    Zel_Window *mainWin = Zel_MainWindow(interp);
    if (mainWin == NULL) {
        return;
    }
    Var var = LangFindVar(interp, NULL, "TRANSPARENT_GIF_COLOR");
    XColor *color = Zel_GetColor(interp, mainWin, Zel_GetUid(LangString(var)));

    if (color != NULL) {
        table[0][index] = (unsigned char)(color->red >> 8);
        table[1][index] = (unsigned char)(color->green >> 8);
        table[2][index] = (unsigned char)(color->blue >> 8);
        Zel_FreeColor(color);
    } else {
        Mox_ResetResult(interp);
    }
    LangFreeVar(var);
}

/* Where the decoded pixels go: rows of the screen, interlaced or not. */
struct PixelCursor {
    int column, row, pass;
    int width, height;
    bool interlaced;
};

/* Moves past one pixel; false once the last row is full. */
bool
advance(PixelCursor *c)
{
    if (++c->column < c->width) {
        return true;
    }
    c->column = 0;
    if (!c->interlaced) {
        return ++c->row < c->height;
    }
    c->row += kInterlaceStep[c->pass];
    while (c->row >= c->height) {
        if (++c->pass > 3) {
            return false;
        }
        c->row = kInterlaceStart[c->pass];
    }
    return true;
}

/*
 * GifDecodePixels --
 *
 *	Decodes the image data into the screen buffer of width x height
 *	pixels.  1 with a message when the data cannot begin; else 0, also
 *	when it ends or goes wrong before the buffer is full.
 */
int
GifDecodePixels(Mox_Interp *interp, GifDecoder *d, unsigned char *buffer, FILE *file,
                int width, int height, GifColorTable table, bool interlaced,
                int transparent)
{
    int codeSize = getc(file);

    if (codeSize == EOF) {
        Mox_AppendResult(interp, "error reading GIF image: ",
                         feof(file) ? "not enough data" : Mox_PosixError(interp), NULL);
        return 1;
    }
    if (GifNextIndex(d, file, true, codeSize) < 0) {
        return gifError(interp, "format error in GIF image");
    }
    if (transparent >= 0) {
        paintTransparent(interp, table, transparent);
    }
    PixelCursor cursor = {0, 0, 0, width, height, interlaced};
    int index;
    do {
        if ((index = GifNextIndex(d, file, false, 0)) < 0) {
            break;
        }
        unsigned char *pixel = buffer + ((size_t)cursor.row * width + cursor.column) * 3;
        pixel[0] = table[0][index];
        pixel[1] = table[1][index];
        pixel[2] = table[2][index];
    } while (advance(&cursor));
    return 0;
}

/*
 * GifReader --
 *
 *	What GifReadFile holds while it reads the blocks of the file.
 */
struct GifReader {
    Mox_Interp *interp;
    FILE *file;
    int screenWidth, screenHeight;
    unsigned char *buffer;
    GifColorTable *global, *local;
    GifDecoder *decoder;
    int transparent;
};

/* The image descriptor, its colour table and its data: 0 or 1. */
int
readImage(GifReader *r)
{
    unsigned char descriptor[9];
    GifColorTable *table = r->global;

    if (!readBytes(r->file, descriptor, 9)) {
        return gifError(r->interp, "couldn't read left/top/width/height in GIF image");
    }
    int flags = descriptor[8];
    if (flags & 0x80) {
        if (!GifReadPalette(r->file, 1 << ((flags & 7) + 1), *r->local)) {
            Mox_AppendResult(r->interp, "error reading color map", NULL);
            return 1;
        }
        table = r->local;
    }
    return GifDecodePixels(r->interp, r->decoder, r->buffer, r->file, r->screenWidth,
                           r->screenHeight, *table, (flags & 0x40) != 0, r->transparent);
}

/* Extensions, the first image, the end: 0 or 1 with the message. */
int
readBlocks(GifReader *r)
{
    int c;

    while ((c = getc(r->file)) != EOF) {
        if (c == ';') {
            break;
        }
        if (c == '!') {
            int label = getc(r->file);
            if (label == EOF) {
                return gifError(r->interp, "error reading extension function code in GIF image");
            }
            if (GifSkipExtension(r->decoder, r->file, label, &r->transparent) < 0) {
                return gifError(r->interp, "error reading extension in GIF image");
            }
        } else if (c == ',') {
            return readImage(r);
        }
    }
    return 0;
}

/*
 * readScreen --
 *
 *	The screen's size, flags and global colour table: 0 when the blocks
 *	follow, -1 when the file ends before the flags (nothing to store),
 *	1 with the message.
 */
int
readScreen(GifReader *r, const char *fileName)
{
    unsigned char bytes[3];

    if (!GifReadScreen(r->file, &r->screenWidth, &r->screenHeight)) {
        Mox_AppendResult(r->interp, "couldn't read GIF header from file \"", fileName, "\"",
                         NULL);
        return 1;
    }
    if (r->screenWidth <= 0 || r->screenHeight <= 0) {
        Mox_AppendResult(r->interp, "GIF image file \"", fileName,
                         "\" has dimension(s) <= 0", NULL);
        return 1;
    }
    if (!readBytes(r->file, bytes, 3)) {
        return -1;
    }
    if ((bytes[0] & 0x80) && !GifReadPalette(r->file, 2 << (bytes[0] & 7), *r->global)) {
        Mox_AppendResult(r->interp, "error reading color map", NULL);
        return 1;
    }
    return 0;
}

/* The screen buffer and the decoder, zero-filled; 0 or 1 with the message. */
int
allocate(GifReader *r)
{
    if (!ZelImageSizeFits(r->screenWidth, r->screenHeight)) {
        return PhotoSizeError(r->interp, r->screenWidth, r->screenHeight);
    }
    r->buffer = (unsigned char *)calloc((size_t)r->screenWidth * r->screenHeight, 3);
    r->decoder = (GifDecoder *)calloc(1, sizeof(GifDecoder));
    if (r->buffer == NULL || r->decoder == NULL) {
        return PhotoSizeError(r->interp, r->screenWidth, r->screenHeight);
    }
    return 0;
}

int
readFile(GifReader *r, const char *fileName, Zel_PhotoHandle photo, int destX, int destY,
         int width, int height, int srcX, int srcY)
{
    int status = readScreen(r, fileName);

    if (status != 0) {
        return status > 0;
    }
    if (width > r->screenWidth - srcX) {
        width = r->screenWidth - srcX;
    }
    if (height > r->screenHeight - srcY) {
        height = r->screenHeight - srcY;
    }
    if (width <= 0 || height <= 0 || srcX >= r->screenWidth || srcY >= r->screenHeight) {
        return 0;
    }
    if (allocate(r) != 0) {
        return 1;
    }
    Zel_PhotoGrow(photo, destX + width, destY + height);
    if (readBlocks(r) != 0) {
        return 1;
    }
    size_t pitch = (size_t)r->screenWidth * 3;
    Zel_PhotoBlock block = {r->buffer + (size_t)srcY * pitch + (size_t)srcX * 3,
                            width, height, (int)pitch, 3, 0, 1, 2};
    if (PhotoStoreBlock(photo, &block, destX, destY, width, height) != 0) {
        return PhotoSizeError(r->interp, (long long)destX + width, (long long)destY + height);
    }
    return 0;
}

} // namespace

/* 1 with the screen's size when the file begins as a GIF, else 0. */
int
GifMatchFile(FILE *file, const char *fileName, const char *formatString, int *widthPtr,
             int *heightPtr)
{
    return GifReadScreen(file, widthPtr, heightPtr);
}

/*
 * GifReadFile --
 *
 *	Reads the area of the file's first image from (srcX, srcY), width x
 *	height cut to the screen, into the photo at (destX, destY).
 */
int
GifReadFile(Mox_Interp *interp, FILE *file, const char *fileName, const char *formatString,
            Zel_PhotoHandle photo, int destX, int destY, int width, int height, int srcX,
            int srcY)
{
    GifColorTable global, local;
    GifReader r = {interp, file, 0, 0, NULL, &global, &local, NULL, -1};

    memset(global, 0, sizeof(global));
    memset(local, 0, sizeof(local));
    int status = readFile(&r, fileName, photo, destX, destY, width, height, srcX, srcY);
    free(r.buffer);
    free(r.decoder);
    return status;
}
