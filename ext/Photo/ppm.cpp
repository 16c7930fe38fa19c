/*
 * ppm.cpp --
 *
 *	The photo format "PPM": reads raw portable pixmaps ("P6", three
 *	bytes a pixel) and graymaps ("P5", one byte) with a maximum value of
 *	1 to 255, in chunks of about 10000 bytes that are stored as they
 *	come, and writes photos as raw pixmaps.
 *
 *	Files are untrusted: the header's numbers must fit an int, the
 *	picture must be a size an image may take, and the row pitch, the
 *	chunk and the offset of the first row read are computed in size_t
 *	and off_t.
 */
#include "ext/Photo/photo_int.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int kHeaderSpace = 1000;
const int kChunkBytes = 10000;

enum { PPM_NONE = 0, PPM_GRAY = 1, PPM_COLOR = 2 };

/*
 * readTokens --
 *
 *	The header's four tokens into the buffer, each followed by one
 *	blank, skipping white space and comments between them.  The one
 *	white-space character that ends the last token is the last read; a
 *	token cut by the end of the file, or past the buffer, keeps what it
 *	had.
 */
void
readTokens(FILE *file, char *buffer)
{
    int length = 0, c = getc(file);

    for (int tokens = 0; tokens < 4; tokens++) {
        for (;;) {
            while (c != EOF && isspace(c)) {
                c = getc(file);
            }
            if (c != '#') {
                break;
            }
            while (c != EOF && c != '\n') {
                c = getc(file);
            }
        }
        while (c != EOF && !isspace(c)) {
            if (length < kHeaderSpace - 2) {
                buffer[length++] = (char)c;
            }
            c = getc(file);
        }
        if (length < kHeaderSpace - 1) {
            buffer[length++] = ' ';
        }
        if (tokens < 3 && c != EOF) {
            c = getc(file);
        }
    }
    buffer[length] = '\0';
}

/* A decimal int at *textPtr after white space, moving past it; false
 * when there is none or it does not fit an int. */
bool
readInt(const char **textPtr, int *valuePtr)
{
    char *end;

    errno = 0;
    long long value = strtoll(*textPtr, &end, 10);
    if (end == *textPtr || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    *valuePtr = (int)value;
    *textPtr = end;
    return true;
}

/*
 * PpmReadHeader --
 *
 *	PPM_COLOR for a "P6" header, PPM_GRAY for "P5", with the size and
 *	the maximum value; PPM_NONE when the header is neither.  The file is
 *	left where the pixels begin.
 */
int
PpmReadHeader(FILE *file, int *widthPtr, int *heightPtr, int *maxPtr)
{
    char buffer[kHeaderSpace];
    int kind;

    readTokens(file, buffer);
    if (strncmp(buffer, "P6 ", 3) == 0) {
        kind = PPM_COLOR;
    } else if (strncmp(buffer, "P5 ", 3) == 0) {
        kind = PPM_GRAY;
    } else {
        return PPM_NONE;
    }
    const char *text = buffer + 3;
    if (!readInt(&text, widthPtr) || !readInt(&text, heightPtr) || !readInt(&text, maxPtr)) {
        return PPM_NONE;
    }
    return kind;
}

/* The message of a failed read of the pixels: 1. */
int
readError(Mox_Interp *interp, FILE *file, const char *fileName)
{
    Mox_AppendResult(interp, "error reading PPM image file \"", fileName, "\": ",
                     feof(file) ? "not enough data" : Mox_PosixError(interp), NULL);
    return 1;
}

/* Bytes of a maximum below 255 brought to 0..255; one above the
 * maximum counts as the maximum. */
void
scaleTable(int maximum, unsigned char *table)
{
    for (int byte = 0; byte < 256; byte++) {
        int value = byte * 255 / maximum;
        table[byte] = (unsigned char)(value > 255 ? 255 : value);
    }
}

/* The header's faults that the match lets through: 0, or 1 with the message. */
int
checkHeader(Mox_Interp *interp, const char *fileName, int fileWidth, int fileHeight,
            int maximum)
{
    char number[16];

    if (fileWidth <= 0 || fileHeight <= 0) {
        Mox_AppendResult(interp, "PPM image file \"", fileName, "\" has dimension(s) <= 0",
                         NULL);
        return 1;
    }
    if (maximum < 1 || maximum > 255) {
        snprintf(number, sizeof(number), "%d", maximum);
        Mox_AppendResult(interp, "PPM image file \"", fileName,
                         "\" has bad maximum intensity value ", number, NULL);
        return 1;
    }
    if (!ZelImageSizeFits(fileWidth, fileHeight)) {
        return PhotoSizeError(interp, fileWidth, fileHeight);
    }
    return 0;
}

/*
 * PpmChunks --
 *
 *	The rows read, a chunk of them at a time, and stored into the photo
 *	as they come.
 */
struct PpmChunks {
    Mox_Interp *interp;
    FILE *file;
    const char *fileName;
    Zel_PhotoHandle photo;
    Zel_PhotoBlock block;       /* its firstPixel within buffer */
    unsigned char *buffer;
    size_t pitch;
    int maximum;
};

int
readChunks(PpmChunks *c, int destX, int destY, int rows, int rowsPerChunk)
{
    unsigned char scale[256];

    if (c->maximum != 255) {
        scaleTable(c->maximum, scale);
    }
    while (rows > 0) {
        int chunkRows = rows < rowsPerChunk ? rows : rowsPerChunk;
        size_t bytes = (size_t)chunkRows * c->pitch;

        if (fread(c->buffer, 1, bytes, c->file) != bytes) {
            return readError(c->interp, c->file, c->fileName);
        }
        if (c->maximum != 255) {
            for (size_t i = 0; i < bytes; i++) {
                c->buffer[i] = scale[c->buffer[i]];
            }
        }
        c->block.height = chunkRows;
        if (PhotoStoreBlock(c->photo, &c->block, destX, destY, c->block.width, chunkRows)
                != 0) {
            return PhotoSizeError(c->interp, (long long)destX + c->block.width,
                                  (long long)destY + chunkRows);
        }
        destY += chunkRows;
        rows -= chunkRows;
    }
    return 0;
}

/* Writes the block's pixels; false when a write fails. */
bool
writePixels(FILE *file, const Zel_PhotoBlock *b)
{
    if (b->width <= 0 || b->height <= 0) {
        return true;
    }
    if (b->pixelSize == 3 && b->greenOffset == b->redOffset + 1
            && b->blueOffset == b->redOffset + 2 && b->pitch == b->width * 3) {
        size_t bytes = (size_t)b->pitch * b->height;
        return fwrite(b->firstPixel + b->redOffset, 1, bytes, file) == bytes;
    }
    size_t rowBytes = (size_t)b->width * 3;
    unsigned char *row = (unsigned char *)malloc(rowBytes);
    bool written = row != NULL;
    for (int y = 0; written && y < b->height; y++) {
        const unsigned char *src = b->firstPixel + (size_t)y * b->pitch;
        unsigned char *dst = row;
        for (int x = 0; x < b->width; x++, src += b->pixelSize) {
            *dst++ = src[b->redOffset];
            *dst++ = src[b->greenOffset];
            *dst++ = src[b->blueOffset];
        }
        written = fwrite(row, 1, rowBytes, file) == rowBytes;
    }
    free(row);
    return written;
}

} // namespace

/* The header's kind when the file begins with a raw PPM or PGM header. */
int
PpmMatchFile(FILE *file, const char *fileName, const char *formatString, int *widthPtr,
             int *heightPtr)
{
    int maximum;

    return PpmReadHeader(file, widthPtr, heightPtr, &maximum);
}

/*
 * PpmReadFile --
 *
 *	Reads the area from (srcX, srcY), width x height cut to the file,
 *	into the photo at (destX, destY).  On a failure the chunks stored
 *	before stay in the photo.
 */
int
PpmReadFile(Mox_Interp *interp, FILE *file, const char *fileName, const char *formatString,
            Zel_PhotoHandle photo, int destX, int destY, int width, int height, int srcX,
            int srcY)
{
    int fileWidth, fileHeight, maximum;
    int kind = PpmReadHeader(file, &fileWidth, &fileHeight, &maximum);

    if (kind == PPM_NONE) {
        Mox_AppendResult(interp, "couldn't read raw PPM header from file \"", fileName, "\"",
                         NULL);
        return 1;
    }
    if (checkHeader(interp, fileName, fileWidth, fileHeight, maximum) != 0) {
        return 1;
    }
    if (width > fileWidth - srcX) {
        width = fileWidth - srcX;
    }
    if (height > fileHeight - srcY) {
        height = fileHeight - srcY;
    }
    if (width <= 0 || height <= 0 || srcX >= fileWidth || srcY >= fileHeight) {
        return 0;
    }

    int pixelSize = kind == PPM_COLOR ? 3 : 1;
    size_t pitch = (size_t)pixelSize * fileWidth;
    int rowsPerChunk = (int)((pitch + kChunkBytes - 1) / pitch);
    rowsPerChunk = rowsPerChunk > height ? height : rowsPerChunk;
    unsigned char *buffer = (unsigned char *)calloc((size_t)rowsPerChunk, pitch);
    if (buffer == NULL) {
        return PhotoSizeError(interp, fileWidth, rowsPerChunk);
    }
    int greenOffset = kind == PPM_COLOR ? 1 : 0, blueOffset = kind == PPM_COLOR ? 2 : 0;
    PpmChunks chunks = {interp, file, fileName, photo,
                        {buffer + (size_t)srcX * pixelSize, width, 0, (int)pitch, pixelSize, 0,
                         greenOffset, blueOffset},
                        buffer, pitch, maximum};
    int status = 0;

    Zel_PhotoGrow(photo, destX + width, destY + height);
    if (srcY > 0 && fseeko(file, (off_t)srcY * (off_t)pitch, SEEK_CUR) != 0) {
        status = readError(interp, file, fileName);
    } else {
        status = readChunks(&chunks, destX, destY, height, rowsPerChunk);
    }
    free(buffer);
    return status;
}

/*
 * PpmWriteFile --
 *
 *	Writes the block as a raw "P6" file of maximum 255; a failure leaves
 *	what was written.
 */
int
PpmWriteFile(Mox_Interp *interp, const char *fileName, const char *formatString,
             Zel_PhotoBlock *blockPtr)
{
    int openError;
    FILE *file = PhotoFopen(interp, fileName, "wb", &openError);

    if (file == NULL) {
        if (openError != 0) {
            Mox_AppendResult(interp, fileName, ": ", strerror(openError), NULL);
        }
        return 1;
    }
    bool written = fprintf(file, "P6\n%d %d\n255\n", blockPtr->width, blockPtr->height) > 0
                   && writePixels(file, blockPtr);
    int writeError = errno;
    if (fclose(file) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        Mox_AppendResult(interp, "error writing \"", fileName, "\": ", strerror(writeError),
                         NULL);
        return 1;
    }
    return 0;
}
