/*
 * xpm_data.cpp --
 *
 *	The lines of an XPM image: the double-quoted strings of XPM text,
 *	read from a file or a "-data" value, or a built-in array named by
 *	"-id"; and the header that gives the image's size, colours and
 *	characters per pixel.  XPM files come from anywhere: every string and
 *	comment must end inside the text, the header's numbers must be sane
 *	and match the lines, and anything else is a "File format error".
 */
#include "ext/Pixmap/xpm_int.h"
#include "zel/dstring.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

namespace {

const char kFormatError[] = "File format error";

int
formatError(Mox_Interp *interp)
{
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, kFormatError, (char *)NULL);
    return 1;
}

/* The end of the comment that starts at p, or NULL when the text ends
 * inside it. */
char *
commentEnd(char *p)
{
    char *end = strstr(p + 2, "*/");
    return end != NULL ? end + 2 : NULL;
}

/*
 * What the first pass learns of a text: the strings and their characters
 * (every string of the text: a count no later pass can exceed) and where
 * the array opens, the first "{" outside strings and comments.
 */
struct TextCounts {
    size_t strings;
    size_t characters;
    char *brace;
};

/*
 * countStrings --
 *
 *	The first pass: blanks the comments outside strings (the text is
 *	the caller's copy) and counts the strings.  False when a string or a
 *	comment runs past the end of the text.
 */
bool
countStrings(char *text, TextCounts *counts)
{
    counts->strings = counts->characters = 0;
    counts->brace = NULL;
    for (char *p = text; *p != '\0';) {
        if (p[0] == '/' && p[1] == '*') {
            char *end = commentEnd(p);
            if (end == NULL) {
                return false;
            }
            memset(p, ' ', (size_t)(end - p));
            p = end;
        } else if (*p == '"') {
            char *close = strchr(p + 1, '"');
            if (close == NULL) {
                return false;
            }
            counts->strings++;
            counts->characters += (size_t)(close - p - 1);
            p = close + 1;
        } else {
            if (*p == '{' && counts->brace == NULL) {
                counts->brace = p;
            }
            p++;
        }
    }
    return true;
}

/*
 * copyStrings --
 *
 *	The second pass, from just after the array's "{": the strings into
 *	the block, separated by white space and commas, up to "}" or the end
 *	of the text.  Answers the number copied, or -1 for any other
 *	character between strings.
 */
long
copyStrings(const char *from, char **array, char *chars)
{
    long count = 0;
    for (const char *p = from; *p != '\0' && *p != '}'; p++) {
        if (isspace((unsigned char)*p) || *p == ',') {
            continue;
        }
        if (*p != '"') {
            return -1;
        }
        const char *close = strchr(p + 1, '"');
        size_t length = (size_t)(close - p - 1);
        memcpy(chars, p + 1, length);
        array[count++] = chars;
        chars += length + 1;
        p = close;
    }
    return count;
}

/*
 * parseText --
 *
 *	The lines of XPM text, the text being the caller's copy that the
 *	parse may change; NULL with "File format error" when it is not XPM.
 */
const char **
parseText(Mox_Interp *interp, char *text, int *countPtr)
{
    TextCounts counts;

    *countPtr = 0;
    while (isspace((unsigned char)*text)) {
        text++;
    }
    if (strncmp(text, "/* XPM", 6) != 0 || !countStrings(text, &counts)
            || counts.strings == 0 || counts.brace == NULL || counts.strings >= INT_MAX) {
        formatError(interp);
        return NULL;
    }
    size_t pointers = (counts.strings + 1) * sizeof(char *);
    char **block = (char **)calloc(1, pointers + counts.characters + counts.strings);
    if (block == NULL) {
        Mox_AppendResult(interp, "not enough memory for the lines of a pixmap", (char *)NULL);
        return NULL;
    }
    long count = copyStrings(counts.brace + 1, block, (char *)block + pointers);
    if (count <= 0) {
        free(block);
        formatError(interp);
        return NULL;
    }
    *countPtr = (int)count;
    return (const char **)block;
}

/* Reads one number of the header in C notation; false at the end of the
 * text or for a number outside the int range. */
bool
headerNumber(const char **textPtr, int *valuePtr)
{
    char *end;
    errno = 0;
    long long value = strtoll(*textPtr, &end, 0);
    if (end == *textPtr || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    *textPtr = end;
    *valuePtr = (int)value;
    return true;
}

/*
 * Header --
 *
 *	The four numbers that open the lines: width, height, colours and
 *	characters per pixel.
 */
struct Header {
    int width, height, ncolors, cpp;
};

/*
 * readHeader --
 *
 *	The header of the lines, checked: no number is negative, a pixel
 *	has at least one character, the image stays within the pixel limit,
 *	every colour line holds its key and, when the count of lines is
 *	known (-1 for a built-in array), it is the header's.
 */
bool
readHeader(const char **lines, int count, Header *h)
{
    const char *text = lines[0];
    if (!headerNumber(&text, &h->width) || !headerNumber(&text, &h->height)
            || !headerNumber(&text, &h->ncolors) || !headerNumber(&text, &h->cpp)) {
        return false;
    }
    if (h->width < 0 || h->height < 0 || h->ncolors < 0 || h->cpp < 1
            || !ZelImageSizeFits(h->width, h->height)) {
        return false;
    }
    long long wanted = 1LL + h->ncolors + h->height;
    if (count >= 0 && wanted != count) {
        return false;
    }
    for (int i = 1; i <= h->ncolors; i++) {
        if (strlen(lines[i]) < (size_t)h->cpp) {
            return false;
        }
    }
    return true;
}

/* The table of built-in pixmaps: name uid (one word) -> array. */
Mox_HashTable builtinTable;
bool builtinTableMade;

Mox_HashTable *
builtins(void)
{
    if (!builtinTableMade) {
        Mox_InitHashTable(&builtinTable, MOX_ONE_WORD_KEYS);
        builtinTableMade = true;
    }
    return &builtinTable;
}

int
fileError(Mox_Interp *interp, const char *what, const char *name, int error)
{
    errno = error;
    Mox_AppendResult(interp, what, name, "\": ", Mox_PosixError(interp), (char *)NULL);
    return 1;
}

/* The whole of an open file as a string; NULL with the message. */
char *
readWhole(Mox_Interp *interp, FILE *file, const char *name)
{
    struct stat info;

    if (fstat(fileno(file), &info) != 0) {
        fileError(interp, "couldn't stat file \"", name, errno);
        return NULL;
    }
    size_t size = info.st_size > 0 ? (size_t)info.st_size : 0;
    if ((unsigned long long)info.st_size > XPM_MAX_FILE_BYTES) {
        fileError(interp, "couldn't read file \"", name, EFBIG);
        return NULL;
    }
    char *buffer = (char *)calloc(1, size + 1);
    if (buffer == NULL) {
        fileError(interp, "couldn't read file \"", name, ENOMEM);
        return NULL;
    }
    if (fread(buffer, 1, size, file) != size) {
        fileError(interp, "error in reading file \"", name, ferror(file) ? errno : EIO);
        free(buffer);
        return NULL;
    }
    return buffer;
}

} // namespace

/*
 * DefineBuiltinPixmap --
 *
 *	Enters a built-in XPM array under its name, which "-id" names.
 */
int
DefineBuiltinPixmap(Mox_Interp *interp, Zel_Uid name, const char **array)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(builtins(), name, &isNew);

    if (!isNew) {
        Mox_AppendResult(interp, "pixmap \"", name, "\" is already defined", (char *)NULL);
        return 1;
    }
    Mox_SetHashValue(entry, (ClientData)array);
    return 0;
}

const char **
XpmLinesById(Mox_Interp *interp, Zel_Uid id)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(builtins(), id);

    if (entry == NULL) {
        Mox_AppendResult(interp, "unknown pixmap ID \"", id, "\"", (char *)NULL);
        return NULL;
    }
    return (const char **)Mox_GetHashValue(entry);
}

/*
 * XpmLinesFromText --
 *
 *	The lines of XPM text.  The text is parsed in a copy: the stored
 *	option value must read the same at the next configuration.
 */
const char **
XpmLinesFromText(Mox_Interp *interp, const char *text, int *countPtr)
{
    char *copy = strdup(text);

    *countPtr = 0;
    if (copy == NULL) {
        Mox_AppendResult(interp, "not enough memory for the lines of a pixmap", (char *)NULL);
        return NULL;
    }
    const char **lines = parseText(interp, copy, countPtr);
    free(copy);
    return lines;
}

/*
 * XpmLinesFromFile --
 *
 *	The lines of an XPM file, read whole, up to XPM_MAX_FILE_BYTES.
 */
const char **
XpmLinesFromFile(Mox_Interp *interp, const char *name, int *countPtr)
{
    Mox_DString buffer;
    const char *path = Mox_TranslateFileName(interp, name, &buffer);

    *countPtr = 0;
    if (path == NULL) {
        return NULL;
    }
    FILE *file = fopen(path, "rb");
    int openError = errno;
    Mox_DStringFree(&buffer);
    if (file == NULL) {
        fileError(interp, "couldn't read file \"", name, openError);
        return NULL;
    }
    char *text = readWhole(interp, file, name);
    if (fclose(file) != 0 && text != NULL) {
        fileError(interp, "error closing file \"", name, errno);
        free(text);
        return NULL;
    }
    if (text == NULL) {
        return NULL;
    }
    const char **lines = parseText(interp, text, countPtr);
    free(text);
    return lines;
}

/*
 * ImgXpmGetData --
 *
 *	Takes the master's lines from "-id", else "-file", else "-data", and
 *	its size, colours and characters per pixel from their header.  The
 *	master keeps what it had when the lines cannot be had or their
 *	header is not sound.
 */
int
ImgXpmGetData(Mox_Interp *interp, OrbXpmMaster *master)
{
    const char **lines;
    int count = -1, owned = 1;
    Header h;

    if (master->id != NULL && master->id[0] != '\0') {
        lines = XpmLinesById(interp, master->id);
        owned = 0;
    } else if (master->fileString != NULL && master->fileString[0] != '\0') {
        lines = XpmLinesFromFile(interp, master->fileString, &count);
    } else {
        lines = XpmLinesFromText(interp, master->dataString, &count);
    }
    if (lines == NULL) {
        return 1;
    }
    if (!readHeader(lines, owned ? count : -1, &h)) {
        if (owned) {
            free(lines);
        }
        return formatError(interp);
    }
    if (master->linesOwned) {
        free(master->lines);
    }
    master->lines = lines;
    master->linesOwned = owned;
    master->width = h.width;
    master->height = h.height;
    master->ncolors = h.ncolors;
    master->cpp = h.cpp;
    return 0;
}
