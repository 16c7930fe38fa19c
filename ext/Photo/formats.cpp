/*
 * formats.cpp --
 *
 *	The file formats of photo images: the module's two records, the list
 *	of registered formats (newest first), and the choice of the format
 *	that reads a file or a data string and of the one that writes a
 *	file.  A format reads what it has both a match procedure and a
 *	reader for.
 */
#include "ext/Photo/photo_int.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

/* The module's formats: GIF reads files, PPM reads and writes them. */
Zel_PhotoFormat zelPhotoGifFormat = {"GIF", GifMatchFile, NULL, GifReadFile, NULL, NULL, NULL,
                                     NULL};
Zel_PhotoFormat zelPhotoPpmFormat = {"PPM", PpmMatchFile, NULL, PpmReadFile, NULL, PpmWriteFile,
                                     NULL, NULL};

namespace {

Zel_PhotoFormat *formatList;

/* A format's name, case ignored, begins the "-format" value. */
bool
namedBy(const Zel_PhotoFormat *formatPtr, const char *formatString)
{
    return strncasecmp(formatPtr->name, formatString, strlen(formatPtr->name)) == 0;
}

bool
readsFiles(const Zel_PhotoFormat *formatPtr)
{
    return formatPtr->fileMatchProc != NULL && formatPtr->fileReadProc != NULL;
}

bool
readsStrings(const Zel_PhotoFormat *formatPtr)
{
    return formatPtr->stringMatchProc != NULL && formatPtr->stringReadProc != NULL;
}

/* The picture's size as the readers are given it: at least 1 x 1. */
void
atLeastOne(int *widthPtr, int *heightPtr)
{
    if (*widthPtr < 1) {
        *widthPtr = 1;
    }
    if (*heightPtr < 1) {
        *heightPtr = 1;
    }
}

/*
 * Readers --
 *
 *	What tells the two kinds of reading apart: which formats read that
 *	kind, the option named when a named format cannot, and the question
 *	put to each format tried.
 */
struct Readers {
    bool (*reads)(const Zel_PhotoFormat *formatPtr);
    const char *option;
    int (*matches)(const Zel_PhotoFormat *formatPtr, void *source, const char *fileName,
                   const char *formatString, int *widthPtr, int *heightPtr);
};

int
fileMatches(const Zel_PhotoFormat *f, void *source, const char *fileName,
            const char *formatString, int *widthPtr, int *heightPtr)
{
    FILE *file = (FILE *)source;

    fseek(file, 0, SEEK_SET);
    if (!f->fileMatchProc(file, fileName, formatString, widthPtr, heightPtr)) {
        return 0;
    }
    atLeastOne(widthPtr, heightPtr);
    fseek(file, 0, SEEK_SET);
    return 1;
}

int
stringMatches(const Zel_PhotoFormat *f, void *source, const char *fileName,
              const char *formatString, int *widthPtr, int *heightPtr)
{
    return f->stringMatchProc((const char *)source, formatString, widthPtr, heightPtr);
}

const Readers kFileReaders = {readsFiles, "-file", fileMatches};
const Readers kStringReaders = {readsStrings, "-data", stringMatches};

/*
 * findReader --
 *
 *	Walks the formats in order: with a format string only those it
 *	names are asked (one that cannot read this kind fails at once), else
 *	every format that reads this kind.  0 with the format found, 1 with
 *	the message of a named format that cannot read, -1 when none
 *	recognised the source (*namedPtr telling whether one was named).
 */
int
findReader(Mox_Interp *interp, const Readers *kind, void *source, const char *fileName,
           const char *formatString, Zel_PhotoFormat **formatPtr, int *widthPtr,
           int *heightPtr, bool *namedPtr)
{
    *namedPtr = false;
    for (Zel_PhotoFormat *f = formatList; f != NULL; f = f->next) {
        if (formatString != NULL) {
            if (!namedBy(f, formatString)) {
                continue;
            }
            *namedPtr = true;
            if (!kind->reads(f)) {
                Mox_AppendResult(interp, kind->option, " option isn't supported for ",
                                 formatString, " images", NULL);
                return 1;
            }
        } else if (!kind->reads(f)) {
            continue;
        }
        if (kind->matches(f, source, fileName, formatString, widthPtr, heightPtr)) {
            *formatPtr = f;
            return 0;
        }
    }
    return -1;
}

} // namespace

/*
 * Zel_AddPhotoFormat --
 *
 *	Registers a copy of the record and of its name in front of every
 *	format registered before, one of the same name included.
 */
extern "C" void
Zel_AddPhotoFormat(Zel_PhotoFormat *formatPtr)
{
    Zel_PhotoFormat *copy = (Zel_PhotoFormat *)safecalloc(1, sizeof(Zel_PhotoFormat));
    size_t length = strlen(formatPtr->name) + 1;
    char *name = (char *)safemalloc(length);

    memcpy(name, formatPtr->name, length);
    *copy = *formatPtr;
    copy->name = name;
    copy->next = formatList;
    formatList = copy;
}

/*
 * FindFileFormat --
 *
 *	The format that recognises the open file, with the picture's size
 *	(at least 1 x 1); the file is left at its start.
 */
int
FindFileFormat(Mox_Interp *interp, FILE *file, const char *fileName,
               const char *formatString, Zel_PhotoFormat **formatPtr, int *widthPtr,
               int *heightPtr)
{
    bool named;
    int status = findReader(interp, &kFileReaders, file, fileName, formatString, formatPtr,
                            widthPtr, heightPtr, &named);

    if (status >= 0) {
        return status;
    }
    if (formatString == NULL || named) {
        Mox_AppendResult(interp, "couldn't recognize data in image file \"", fileName,
                         "\"", NULL);
    } else {
        Mox_AppendResult(interp, "image file format \"", formatString,
                         "\" is not supported", NULL);
    }
    return 1;
}

/* As FindFileFormat, for a "-data" string. */
int
FindDataFormat(Mox_Interp *interp, const char *string, const char *formatString,
               Zel_PhotoFormat **formatPtr, int *widthPtr, int *heightPtr)
{
    bool named;
    int status = findReader(interp, &kStringReaders, (void *)string, NULL, formatString,
                            formatPtr, widthPtr, heightPtr, &named);

    if (status >= 0) {
        return status;
    }
    if (formatString == NULL || named) {
        Mox_AppendResult(interp, "couldn't recognize image data", NULL);
    } else {
        Mox_AppendResult(interp, "image format \"", formatString, "\" is not supported",
                         NULL);
    }
    return 1;
}

/*
 * PhotoFopen --
 *
 *	The named file, its name translated as the toolkit's file names
 *	are, opened with the mode.  NULL when it cannot be: *errorPtr is
 *	then the system's error, or 0 when the name could not be translated
 *	(its message is in the result).
 */
FILE *
PhotoFopen(Mox_Interp *interp, const char *name, const char *mode, int *errorPtr)
{
    Mox_DString buffer;
    char *fileName = Mox_TranslateFileName(interp, name, &buffer);
    FILE *file;

    *errorPtr = 0;
    if (fileName == NULL) {
        return NULL;
    }
    file = fopen(fileName, mode);
    *errorPtr = file == NULL ? errno : 0;
    Mox_DStringFree(&buffer);
    return file;
}

/*
 * PhotoOpenFile --
 *
 *	The named image file opened for reading, or NULL with the message.
 */
FILE *
PhotoOpenFile(Mox_Interp *interp, const char *name)
{
    int openError;
    FILE *file = PhotoFopen(interp, name, "rb", &openError);

    if (file == NULL && openError != 0) {
        Mox_AppendResult(interp, "couldn't read image file \"", name, "\": ",
                         strerror(openError), NULL);
    }
    return file;
}

/*
 * FindFileWriter --
 *
 *	The first format with a file writer, among those the format string
 *	names when there is one.
 */
int
FindFileWriter(Mox_Interp *interp, const char *formatString, Zel_PhotoFormat **formatPtr)
{
    bool named = false;

    for (Zel_PhotoFormat *f = formatList; f != NULL; f = f->next) {
        if (formatString != NULL) {
            if (!namedBy(f, formatString)) {
                continue;
            }
            named = true;
        }
        if (f->fileWriteProc != NULL) {
            *formatPtr = f;
            return 0;
        }
    }
    if (formatString == NULL) {
        Mox_AppendResult(interp, "no available image file format ",
                         "has file writing capability", NULL);
    } else if (!named) {
        Mox_AppendResult(interp, "image file format \"", formatString, "\" is unknown",
                         NULL);
    } else {
        Mox_AppendResult(interp, "image file format \"", formatString,
                         "\" has no file writing capability", NULL);
    }
    return 1;
}
