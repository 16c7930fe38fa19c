/*
 * command.cpp --
 *
 *	The command of a photo image, which its object's methods run: blank,
 *	cget, configure, copy, get, put, read, redither and write.  Sizes
 *	that options ask for are counted in 64 bits and checked before any
 *	pixel changes.
 */
#include "ext/Photo/photo_int.h"

#include <stdlib.h>
#include <string.h>

namespace {

// The shared signature lets ImgPhotoCommand call a handler through kSubcommands without knowing
// which one it is. A handler gets the whole word list, so its own arguments start at args[2]. It
// returns 0 on success and otherwise leaves the message in interp.
typedef int SubcommandProc(PhotoMasterRecord *master, Mox_Interp *interp,
                           const char *name, int argc, Arg *args);

int
wrongArgs(Mox_Interp *interp, const char *name, const char *usage)
{
    // The name and usage are joined with nothing between them, so a usage text has to begin with
    // its own space. The fixed result of 1 lets callers return this call directly.
    Mox_AppendResult(interp, "wrong # args: should be \"", name, usage, "\"", NULL);
    return 1;
}

/* An options record as the subcommands start from: factors of 1. */
PhotoCmdOptions
newOptions(void)
{
    PhotoCmdOptions options;

    // Zeroing gives an empty option mask, a NULL name, which parseWords tests to see whether a
    // plain word came, and corners at 0, so that sums using fromX or toX hold when the option was
    // not given.
    memset(&options, 0, sizeof(options));
    options.zoomX = options.zoomY = 1;
    options.subsampleX = options.subsampleY = 1;
    return options;
}

/* Parses the words after the subcommand; 1 when they fail or leave a
 * second plain word, with the usage in the second case. */
int
parseWords(PhotoCmdOptions *options, Mox_Interp *interp, int allowed, const char *name,
           const char *usage, int argc, Arg *args)
{
    // Parsing starts behind the object and the subcommand word. ImgPhotoParseOptions moves the
    // index on, and an index still below argc afterwards means that words were left over.
    int index = 2;

    if (ImgPhotoParseOptions(options, interp, allowed, &index, argc, args) != 0) {
        return 1;
    }
    // A missing plain word gets the same usage message as a surplus one, so callers may use
    // options->name without testing it for NULL.
    if (options->name == NULL || index < argc) {
        return wrongArgs(interp, name, usage);
    }
    return 0;
}

/*
 * storeFits --
 *
 *	Checks, before anything changes, that a store of the area (x, y) to
 *	(x2, y2) leaves the image a size it may take; 1 with the message
 *	when it does not.
 */
int
storeFits(Mox_Interp *interp, PhotoMasterRecord *master, long long x, long long y,
          long long x2, long long y2)
{
    // The far corner is compared with INT_MAX first because callers later cast the sizes back to
    // int. With x = 2147483000 and a width of 1000, x2 is 2147484000 and is refused here instead
    // of wrapping.
    if (x2 <= INT_MAX && y2 <= INT_MAX && PhotoSizeAfterStore(master, x, y, x2 - x, y2 - y)) {
        return 0;
    }
    // The reported size is the larger of the far corner and the present size on each axis, since a
    // store inside the image does not reduce it.
    return PhotoSizeError(interp, x2 > master->width ? x2 : master->width,
                          y2 > master->height ? y2 : master->height);
}

/* The message of a "-from" beyond the picture's size, or 0. */
int
fromOutside(Mox_Interp *interp, const PhotoCmdOptions *o, int width, int height,
            const char *what)
{
    // A corner equal to the size passes, as the far corner is exclusive. A far corner of -1,
    // meaning that it was not given, passes too, which is why the near corner is tested by itself.
    // Without "-from" nothing is tested.
    if ((o->mask & PHOTO_OPT_FROM)
            && (o->fromX > width || o->fromY > height || o->fromX2 > width
                || o->fromY2 > height)) {
        Mox_AppendResult(interp, "coordinates for -from option extend ", what, NULL);
        return 1;
    }
    return 0;
}

/* Without "-from" or its far corner, the far corner is the size. */
void
defaultFar(PhotoCmdOptions *o, int width, int height)
{
    // Testing fromX2 alone is enough to tell that the far corner is absent, and both coordinates
    // are then replaced. This has to run before narrowBlock, which would otherwise make a width
    // from the -1.
    if (!(o->mask & PHOTO_OPT_FROM) || o->fromX2 == -1) {
        o->fromX2 = width;
        o->fromY2 = height;
    }
}

/* The block narrowed to the "-from" rectangle. */
void
narrowBlock(Zel_PhotoBlock *block, const PhotoCmdOptions *o)
{
    // The pitch stays that of the full picture, so stepping down a row still works in the narrowed
    // block. With a pitch of 30, a corner at (2, 1) moves the start by 30 + 6 = 36 bytes. The
    // factor 3 assumes three bytes per pixel.
    block->firstPixel += (size_t)o->fromY * block->pitch + (size_t)o->fromX * 3;
    block->width = o->fromX2 - o->fromX;
    block->height = o->fromY2 - o->fromY;
}

/* Destination pixels a source span gives: per source pixel taken
 * (every |subsample|-th, rounded up), zoom of them. */
long long
copiedLength(int span, int subsample, int zoom)
{
    // A factor of 0 takes no pixels, and returning here also keeps it from becoming the divisor
    // below.
    if (subsample == 0) {
        return 0;
    }
    // Only the size of the factor matters for the length, not its sign. It is widened before the
    // negation because the lowest int has no positive counterpart in an int.
    long long step = subsample > 0 ? subsample : -(long long)subsample;
    // Adding step - 1 rounds the division up. A span of 10 with a subsample of 3 takes pixels 0,
    // 3, 6 and 9, so (10 + 2) / 3 = 4, and a zoom of 2 makes that 8.
    return (span + step - 1) / step * zoom;
}

int
blankCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
         Arg *args)
{
    if (argc != 2) {
        return wrongArgs(interp, name, " blank");
    }
    Zel_PhotoClear(master);
    return 0;
}

int
cgetCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
        Arg *args)
{
    if (argc != 3) {
        return wrongArgs(interp, name, " cget option");
    }
    return Zel_ConfigureValue(interp, Zel_MainWindow(interp), photoConfigSpecs,
                              (char *)master, LangString(args[2]), 0);
}

int
configureCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
             Arg *args)
{
    // With two words the option passed is NULL, and with three it is the one named. Only from four
    // words on are there values to set.
    if (argc <= 3) {
        return Zel_ConfigureInfo(interp, Zel_MainWindow(interp), photoConfigSpecs,
                                 (char *)master, argc == 3 ? LangString(args[2]) : NULL, 0);
    }
    return ImgPhotoApplyOptions(interp, master, argc - 2, args + 2, ZEL_CONFIG_ARGV_ONLY);
}

int
copyCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
        Arg *args)
{
    PhotoCmdOptions o = newOptions();
    PhotoMasterRecord *source;
    Zel_PhotoBlock block;

    if (parseWords(&o, interp,
                   PHOTO_OPT_FROM | PHOTO_OPT_SHRINK | PHOTO_OPT_SUBSAMPLE | PHOTO_OPT_TO
                       | PHOTO_OPT_ZOOM,
                   name,
                   " copy source-image ?-from x1 y1 x2 y2? ?-to x1 y1 x2 y2? ?-zoom x y?"
                   " ?-subsample x y?",
                   argc, args) != 0) {
        return 1;
    }
    source = PhotoLookupMaster(LangString(o.name));
    if (source == NULL) {
        Mox_AppendResult(interp, "image \"", LangString(o.name),
                         "\" doesn't exist or is not a photo image", NULL);
        return 1;
    }
    Zel_PhotoPixels(source, &block);
    // The rectangle is checked as the user gave it, before defaultFar fills in a missing corner
    // from the source's size.
    if (fromOutside(interp, &o, source->width, source->height, "outside source image")) {
        return 1;
    }
    defaultFar(&o, source->width, source->height);

    long long toX2 = o.toX2, toY2 = o.toY2;
    // Without a far corner for "-to", the area is just large enough for one scaled copy. Taking 10
    // source columns at zoom 2 to toX 5 gives toX2 = 25.
    if (!(o.mask & PHOTO_OPT_TO) || o.toX2 == -1) {
        toX2 = o.toX + copiedLength(o.fromX2 - o.fromX, o.subsampleX, o.zoomX);
        toY2 = o.toY + copiedLength(o.fromY2 - o.fromY, o.subsampleY, o.zoomY);
    }
    if (storeFits(interp, master, o.toX, o.toY, toX2, toY2) != 0) {
        return 1;
    }
    // Shrinking changes the image, so it waits until storeFits has accepted the area. The new size
    // is the far corner itself, counted from the image's origin, so the part left of and above
    // "-to" is kept.
    if ((o.mask & PHOTO_OPT_SHRINK) && ImgPhotoResize(master, toX2, toY2) != 0) {
        return PhotoSizeError(interp, toX2, toY2);
    }
    narrowBlock(&block, &o);
    // The casts to int rely on storeFits having held both far corners to INT_MAX.
    if (PhotoStoreScaledBlock(master, &block, o.toX, o.toY, (int)(toX2 - o.toX),
                              (int)(toY2 - o.toY), o.zoomX, o.zoomY, o.subsampleX,
                              o.subsampleY) != 0) {
        return PhotoSizeError(interp, toX2, toY2);
    }
    return 0;
}

int
getCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
       Arg *args)
{
    int x, y;
    char text[48];

    if (argc != 4) {
        return wrongArgs(interp, name, " get x y");
    }
    if (Mox_GetInt(interp, args[2], &x) != 0 || Mox_GetInt(interp, args[3], &y) != 0) {
        return 1;
    }
    // The coordinates must be tested before the pixel address is formed. In an image 10 wide the
    // last valid x is 9, and an image without pixels refuses any pair.
    if (x < 0 || y < 0 || x >= master->width || y >= master->height) {
        Mox_AppendResult(interp, name, " get: coordinates out of range", NULL);
        return 1;
    }
    // Rows follow each other without padding here, so pixel (3, 2) of an image 10 wide starts at
    // byte (2 * 10 + 3) * 3 = 69. The widening to size_t comes before the multiplication.
    const unsigned char *pixel = master->pix24 + ((size_t)y * master->width + x) * 3;
    snprintf(text, sizeof(text), "%d %d %d", pixel[0], pixel[1], pixel[2]);
    Mox_AppendResult(interp, text, NULL);
    return 0;
}

/* A vector split from a list value; released with releaseSplit (no
 * destructor: a Perl exception may unwind the command). */
struct Split {
    int count;
    Arg *values;
    // NULL means that there is nothing to release. A Split has to start out zeroed, because
    // splitList releases the old contents before it fills in new ones.
    LangFreeProc *freeProc;
};

void
releaseSplit(Split *split)
{
    if (split->freeProc != NULL) {
        split->freeProc(split->count, split->values);
    }
    // Clearing the fields makes a second release do nothing, which allows one Split to be reused
    // row after row and still be released at the end.
    split->freeProc = NULL;
    split->count = 0;
    split->values = NULL;
}

int
splitList(Mox_Interp *interp, Arg list, Split *split)
{
    // Values from the previous split are gone after this, so a caller must have finished with a
    // row before it splits the next one into the same record.
    releaseSplit(split);
    return Lang_SplitList(interp, list, &split->count, &split->values, &split->freeProc);
}

/* One row of colour values as pixels; 1 with the message. */
int
parseRow(Mox_Interp *interp, Zel_Window *mainWin, const Split *row, unsigned char *pixels)
{
    for (int x = 0; x < row->count; x++, pixels += 3) {
        const char *spec = LangString(row->values[x]);
        XColor color;

        if (!XParseColor(mainWin->display, mainWin->attributes.colormap, spec, &color)) {
            Mox_AppendResult(interp, "can't parse color \"", spec, "\"", NULL);
            return 1;
        }
        // XParseColor gives 16-bit channels, of which the high byte is kept: 0x80FF becomes 0x80,
        // or 128.
        pixels[0] = (unsigned char)(color.red >> 8);
        pixels[1] = (unsigned char)(color.green >> 8);
        pixels[2] = (unsigned char)(color.blue >> 8);
    }
    return 0;
}

/*
 * parseRows --
 *
 *	The rows of colour values as pixels of width x rows, or 1 with the
 *	message; *pixelsPtr stays NULL for data without pixels.
 */
int
parseRows(Mox_Interp *interp, Split *rows, Split *row, unsigned char **pixelsPtr,
          int *widthPtr, int *rowsPtr)
{
    Zel_Window *mainWin = Zel_MainWindow(interp);
    unsigned char *pixels;

    // The first row is split ahead of the loop because its length sets the width of the picture.
    // An empty list is a success without pixels, as is an empty first row below.
    if (rows->count == 0 || splitList(interp, rows->values[0], row) != 0) {
        return rows->count == 0 ? 0 : 1;
    }
    int width = row->count, height = rows->count;
    if (width == 0) {
        return 0;
    }
    // The size is tested before malloc is asked for the memory, and a failed malloc gives the same
    // size message.
    if (!ZelImageSizeFits(width, height)
            || (pixels = (unsigned char *)malloc((size_t)width * height * 3)) == NULL) {
        return PhotoSizeError(interp, width, height);
    }
    *pixelsPtr = pixels;
    // The buffer was handed to the caller before this loop, so the error returns inside it need no
    // clean-up: parseColors frees the buffer and both splits. Row 0 is already split and is not
    // split again.
    for (int y = 0; y < height; y++) {
        if (y > 0 && splitList(interp, rows->values[y], row) != 0) {
            return 1;
        }
        if (row->count != width) {
            Mox_AppendResult(interp, "all elements of color list must",
                             " have the same number of elements", NULL);
            return 1;
        }
        if (parseRow(interp, mainWin, row, pixels + (size_t)y * width * 3) != 0) {
            return 1;
        }
    }
    *widthPtr = width;
    *rowsPtr = height;
    return 0;
}

/* The data of put as pixels: NULL with 0 when there are none. */
int
parseColors(Mox_Interp *interp, Arg data, unsigned char **pixelsPtr, int *widthPtr,
            int *rowsPtr)
{
    Split rows = {0, NULL, NULL}, row = {0, NULL, NULL};
    int status;

    *pixelsPtr = NULL;
    status = splitList(interp, data, &rows);
    if (status == 0) {
        status = parseRows(interp, &rows, &row, pixelsPtr, widthPtr, rowsPtr);
    }
    // Both splits are released whether or not parsing worked. The pixels hold converted bytes and
    // do not depend on the list values any more.
    releaseSplit(&row);
    releaseSplit(&rows);
    if (status != 0) {
        // The pointer is still NULL when the failure came before the allocation, and free accepts
        // that. After a failure the caller therefore has nothing to free.
        free(*pixelsPtr);
        *pixelsPtr = NULL;
    }
    return status;
}

int
putCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
       Arg *args)
{
    PhotoCmdOptions o = newOptions();
    unsigned char *pixels;
    int width = 0, rows = 0, status;

    if (parseWords(&o, interp, PHOTO_OPT_TO, name, " put {{colors...}...} ?-to x1 y1 x2 y2?",
                   argc, args) != 0
            || parseColors(interp, o.name, &pixels, &width, &rows) != 0) {
        return 1;
    }
    // Data without pixels leaves the image unchanged and counts as success, even when "-to" names
    // an area.
    if (pixels == NULL) {
        return 0;
    }
    long long toX2 = o.toX2, toY2 = o.toY2;
    if (!(o.mask & PHOTO_OPT_TO) || o.toX2 == -1) {
        toX2 = (long long)o.toX + width;
        toY2 = (long long)o.toY + rows;
    }
    // From here on the command owns the pixel buffer, so failures are kept in status and control
    // runs on to the free at the end instead of returning early.
    status = storeFits(interp, master, o.toX, o.toY, toX2, toY2);
    if (status == 0) {
        // The block describes the layout that parseRow wrote: rows packed at width * 3 bytes,
        // three bytes per pixel, and red, green and blue at offsets 0, 1 and 2. Four columns give
        // rows of 12 bytes.
        Zel_PhotoBlock block = {pixels, width, rows, width * 3, 3, 0, 1, 2};
        if (PhotoStoreBlock(master, &block, o.toX, o.toY, (int)(toX2 - o.toX),
                            (int)(toY2 - o.toY)) != 0) {
            status = PhotoSizeError(interp, toX2, toY2);
        }
    }
    free(pixels);
    return status;
}

int
readCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
        Arg *args)
{
    PhotoCmdOptions o = newOptions();
    Zel_PhotoFormat *formatPtr;
    int fileWidth, fileHeight, status;
    FILE *file;

    if (parseWords(&o, interp, PHOTO_OPT_FORMAT | PHOTO_OPT_FROM | PHOTO_OPT_SHRINK | PHOTO_OPT_TO,
                   name,
                   " read fileName ?-format format-name? ?-from x1 y1 x2 y2? ?-to x y?"
                   " ?-shrink?",
                   argc, args) != 0) {
        return 1;
    }
    const char *fileName = LangString(o.name);
    if ((file = PhotoOpenFile(interp, fileName)) == NULL) {
        return 1;
    }
    // Once the file is open, each later step runs only while status is 0, so that the one fclose
    // at the end is reached on failure as well. The file's size is used only after this call
    // succeeds.
    status = FindFileFormat(interp, file, fileName, o.format, &formatPtr, &fileWidth,
                            &fileHeight);
    if (status == 0) {
        status = fromOutside(interp, &o, fileWidth, fileHeight, "outside source image");
    }
    if (status == 0) {
        // By default the area runs from the near corner to the file's far edge: a file 100 wide
        // read from x 30 gives 70 columns. Without "-from" the near corner is (0, 0), set by
        // newOptions.
        int width = fileWidth - o.fromX, height = fileHeight - o.fromY;
        if ((o.mask & PHOTO_OPT_FROM) && o.fromX2 != -1) {
            width = o.fromX2 - o.fromX;
            height = o.fromY2 - o.fromY;
        }
        long long toX2 = (long long)o.toX + width, toY2 = (long long)o.toY + height;
        status = storeFits(interp, master, o.toX, o.toY, toX2, toY2);
        // The resize comes before the read because the format's reader stores straight into the
        // master, and after storeFits so that a refused size changes nothing.
        if (status == 0 && (o.mask & PHOTO_OPT_SHRINK)
                && ImgPhotoResize(master, toX2, toY2) != 0) {
            status = PhotoSizeError(interp, toX2, toY2);
        }
        if (status == 0) {
            status = formatPtr->fileReadProc(interp, file, fileName, o.format, master, o.toX,
                                             o.toY, width, height, o.fromX, o.fromY);
        }
    }
    fclose(file);
    return status;
}

int
reditherCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
            Arg *args)
{
    if (argc != 2) {
        return wrongArgs(interp, name, " redither");
    }
    // The dither position is saved because DitherArea may move it on, while the area reported at
    // the end must begin where the dithering started.
    int x = master->ditherX, y = master->ditherY;
    // A nonzero x means that row y is only partly dithered, so its rest is done first as an area
    // one row high, leaving whole rows for the next step.
    if (x != 0) {
        DitherArea(master, x, y, master->width - x, 1);
    }
    // The position is read again from the master, as the call above may have advanced it. In a 10
    // by 4 image dithered up to (3, 1), that call covers 7 pixels of row 1, and this one covers
    // rows 2 and 3 if the position has reached row 2.
    if (master->ditherY < master->height) {
        // Whole rows were redone, so the changed area must start at the left edge. If only the
        // rest of the last row was dithered, x keeps its old value and the report stays narrow.
        x = 0;
        DitherArea(master, 0, master->ditherY, master->width,
                   master->height - master->ditherY);
    }
    // A saved y at the height means that nothing was left to dither, and no change is reported.
    if (y < master->height) {
        Zel_ImageChanged(master->token, x, y, master->width - x, master->height - y,
                         master->width, master->height);
    }
    return 0;
}

int
writeCmd(PhotoMasterRecord *master, Mox_Interp *interp, const char *name, int argc,
         Arg *args)
{
    PhotoCmdOptions o = newOptions();
    Zel_PhotoFormat *formatPtr;
    Zel_PhotoBlock block;

    if (parseWords(&o, interp, PHOTO_OPT_FORMAT | PHOTO_OPT_FROM, name,
                   " write fileName ?-format format-name?"
                   "?-from x1 y1 x2 y2?",
                   argc, args) != 0
            || fromOutside(interp, &o, master->width, master->height, "outside image")) {
        return 1;
    }
    defaultFar(&o, master->width, master->height);
    // The writer is looked up before the block is prepared, so an unsuitable format ends the
    // command before a writer is called with the file name.
    if (FindFileWriter(interp, o.format, &formatPtr) != 0) {
        return 1;
    }
    Zel_PhotoPixels(master, &block);
    narrowBlock(&block, &o);
    return formatPtr->fileWriteProc(interp, LangString(o.name), o.format, &block);
}

/* The subcommands in the order they are tried, each with the fewest
 * characters that select it. */
const struct {
    const char *name;
    // This keeps ambiguous abbreviations out: "re" selects nothing, while "rea" gives read and
    // "red" gives redither. A new entry that shares a prefix with an old one needs both lengths
    // reconsidered.
    size_t shortest;
    SubcommandProc *proc;
} kSubcommands[] = {
    {"blank", 1, blankCmd},       {"cget", 2, cgetCmd},         {"configure", 3, configureCmd},
    {"copy", 3, copyCmd},         {"get", 1, getCmd},           {"put", 1, putCmd},
    {"read", 3, readCmd},         {"redither", 3, reditherCmd}, {"write", 1, writeCmd},
};
const int kSubcommandCount = sizeof(kSubcommands) / sizeof(kSubcommands[0]);

int
badOption(Mox_Interp *interp, const char *word)
{
    Mox_AppendResult(interp, "bad option \"", word, "\": must be ", NULL);
    for (int i = 0; i < kSubcommandCount; i++) {
        // The last name gets "or " after its comma, so the list ends in "redither, or write".
        Mox_AppendResult(interp, i == 0 ? "" : ", ", i == kSubcommandCount - 1 ? "or " : "",
                         kSubcommands[i].name, NULL);
    }
    return 1;
}

} // namespace

/*
 * ImgPhotoCommand --
 *
 *	The image command: args[0] is the image object, whose text is the
 *	image's name, args[1] the subcommand.
 */
int
ImgPhotoCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    PhotoMasterRecord *master = (PhotoMasterRecord *)clientData;
    const char *name = LangString(args[0]);

    if (argc < 2) {
        return wrongArgs(interp, name, " option ?arg arg ...?");
    }
    const char *word = LangString(args[1]);
    size_t length = strlen(word);
    for (int i = 0; i < kSubcommandCount; i++) {
        // Comparing as many characters as were typed accepts abbreviations. A word longer than the
        // name fails at the name's terminating zero, so "gets" does not select get.
        if (length >= kSubcommands[i].shortest
                && strncmp(kSubcommands[i].name, word, length) == 0) {
            return kSubcommands[i].proc(master, interp, name, argc, args);
        }
    }
    return badOption(interp, word);
}
