/*
 * xbm_reader.cpp --
 *
 *	The XBM reader shared by zelmain and the bitmap module (see
 *	zel/xbm.h).  Bitmap files come from anywhere, so every size read from
 *	one is checked before it is used: numbers must fit, the bitmap must
 *	stay within XBM_MAX_SIDE and XBM_MAX_BYTES, words are cut at a fixed
 *	length, and any input that does not parse ends with a message and a
 *	null result.
 *
 *	Compiled inside zelmain it calls the interpreter functions directly;
 *	compiled into a module (ZEL_MODULE) it calls them through the tables.
 */
#ifdef ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"
#else
#include "zel/api.h"
#endif
#include "zel/dstring.h"
#include "zel/lang.h"
#include "zel/xbm.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const char kFormatError[] = "format error in bitmap data";

/* Where the words come from: the rest of a string, or an open file. */
struct XbmInput {
    const char *text; /* null when reading the file */
    FILE *file;
    char word[XBM_MAX_WORD + 1];
};

bool
isSeparator(int c)
{
    return isspace(c) || c == ',';
}

/*
 * XbmNextWord --
 *
 *	The next word into in->word.  Answers 1 at the end of the input and
 *	for a word longer than XBM_MAX_WORD (the caller treats both as a
 *	format error), else 0.
 */
int
XbmNextWord(XbmInput *in)
{
    size_t length = 0;
    if (in->text != NULL) {
        while (*in->text != '\0' && isSeparator((unsigned char)*in->text)) {
            in->text++;
        }
        while (*in->text != '\0' && !isSeparator((unsigned char)*in->text)) {
            if (length == XBM_MAX_WORD) {
                return 1;
            }
            in->word[length++] = *in->text++;
        }
    } else {
        int c;
        while ((c = getc(in->file)) != EOF && isSeparator(c)) {
        }
        while (c != EOF && !isSeparator(c)) {
            if (length == XBM_MAX_WORD) {
                return 1;
            }
            in->word[length++] = (char)c;
            c = getc(in->file);
        }
    }
    in->word[length] = '\0';
    return length == 0;
}

bool
endsWith(const char *word, const char *suffix)
{
    size_t n = strlen(word), m = strlen(suffix);
    return n >= m && strcmp(word + n - m, suffix) == 0;
}

/* The number of a whole word in C notation (decimal, 0 octal, 0x hex),
 * within the range of an int. */
bool
wordNumber(const char *word, int *valuePtr)
{
    char *end;
    errno = 0;
    long value = strtol(word, &end, 0);
    if (end == word || *end != '\0' || errno == ERANGE || value < INT_MIN ||
        value > INT_MAX) {
        return false;
    }
    *valuePtr = (int)value;
    return true;
}

/* The byte a data word starts with: its leading number, cut to 8 bits. */
bool
wordByte(const char *word, char *bytePtr)
{
    char *end;
    unsigned long value = strtoul(word, &end, 0);
    if (end == word) {
        return false;
    }
    *bytePtr = (char)(value & 0xFF);
    return true;
}

/* The bytes of a width x height bitmap, or 0 when it is empty or larger
 * than the reader accepts. */
size_t
bitmapBytes(int width, int height)
{
    if (width < 1 || height < 1 || width > XBM_MAX_SIDE || height > XBM_MAX_SIDE) {
        return 0;
    }
    size_t bytes = ((size_t)width + 7) / 8 * (size_t)height;
    return bytes <= (size_t)XBM_MAX_BYTES ? bytes : 0;
}

/* The field a "#define" name sets, by its suffix; null for other words. */
int *
definedField(const char *word, int *width, int *height, int *hotX, int *hotY)
{
    if (endsWith(word, "_width")) return width;
    if (endsWith(word, "_height")) return height;
    if (endsWith(word, "_x_hot")) return hotX;
    if (endsWith(word, "_y_hot")) return hotY;
    return NULL;
}

/* The data bytes after "char ... {"; null when a word is missing or
 * holds no number. */
char *
readBits(XbmInput *in, size_t bytes)
{
    char *bits = (char *)calloc(bytes, 1);
    if (bits == NULL) {
        return NULL;
    }
    for (size_t i = 0; i < bytes; i++) {
        if (XbmNextWord(in) != 0 || !wordByte(in->word, &bits[i])) {
            free(bits);
            return NULL;
        }
    }
    return bits;
}

/*
 * Parses the words of `in`.  Leaves a message in the interpreter's result
 * on failure.
 */
char *
parseXbm(Mox_Interp *interp, XbmInput *in, int *widthPtr, int *heightPtr,
         int *hotXPtr, int *hotYPtr)
{
    int width = 0, height = 0, hotX = -1, hotY = -1;
    while (XbmNextWord(in) == 0) {
        int *field = definedField(in->word, &width, &height, &hotX, &hotY);
        if (field != NULL) {
            if (XbmNextWord(in) != 0 || !wordNumber(in->word, field)) {
                break;
            }
            continue;
        }
        if (strcmp(in->word, "{") == 0) {
            Mox_SetResult(interp, (char *)kFormatError, MOX_STATIC);
            Mox_AppendResult(interp, "; looks like it's an obsolete X10 bitmap file",
                             (char *)NULL);
            return NULL;
        }
        if (strcmp(in->word, "char") != 0) {
            continue;
        }
        int atEnd;
        while ((atEnd = XbmNextWord(in)) == 0 && strcmp(in->word, "{") != 0) {
        }
        size_t bytes = bitmapBytes(width, height);
        char *bits = (atEnd || bytes == 0) ? NULL : readBits(in, bytes);
        if (bits == NULL) {
            break;
        }
        *widthPtr = width;
        *heightPtr = height;
        *hotXPtr = hotX;
        *hotYPtr = hotY;
        return bits;
    }
    Mox_SetResult(interp, (char *)kFormatError, MOX_STATIC);
    return NULL;
}

} // namespace

extern "C" char *
XbmReadData(Mox_Interp *interp, const char *text, const char *fileName,
            int *widthPtr, int *heightPtr, int *hotXPtr, int *hotYPtr)
{
    XbmInput in;
    in.text = text;
    in.file = NULL;
    if (text == NULL) {
        Mox_DString buffer;
        const char *path = Mox_TranslateFileName(interp, fileName, &buffer);
        if (path == NULL) {
            return NULL;
        }
        in.file = fopen(path, "r");
        int openError = errno;
        Mox_DStringFree(&buffer);
        if (in.file == NULL) {
            errno = openError;
            Mox_ResetResult(interp);
            Mox_AppendResult(interp, "couldn't read bitmap file \"", fileName,
                             "\": ", Mox_PosixError(interp), (char *)NULL);
            return NULL;
        }
    }
    char *bits = parseXbm(interp, &in, widthPtr, heightPtr, hotXPtr, hotYPtr);
    if (in.file != NULL) {
        fclose(in.file);
    }
    return bits;
}
