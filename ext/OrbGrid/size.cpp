/*
 * size.cpp --
 *
 *	How large the grid asks to be, the default sizes of its rows and
 *	columns in pixels of its font, and size specs: the size
 *	subcommand, their parser and printer, and character counts.
 */
#include "orbgrid.h"

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

long long
lineTotal(OrbGridWidget *gridPtr, int dim, int index)
{
    int pad0, pad1;
    int size = OrbGridLineSize(gridPtr, gridPtr->data, dim, index, &gridPtr->defSize[dim], &pad0,
                               &pad1);
    return (long long)size + pad0 + pad1;
}

/*
 * sumLines --
 *
 *	The lengths of lines 0 to count - 1 with their pads.  A count
 *	beyond the lines the dimension holds is summed from those lines and
 *	the default length of all the others, so that a huge -width or
 *	extent costs no more than the grid holds.
 */
long long
sumLines(OrbGridWidget *gridPtr, int dim, long long count)
{
    Mox_HashTable *table = &gridPtr->data->dims[dim];
    long long sum = 0;

    if (count <= table->entryCount) {
        for (long long index = 0; index < count; index++) {
            sum += lineTotal(gridPtr, dim, (int)index);
        }
        return sum;
    }
    const OrbGridSizeSpec *defSpec = &gridPtr->defSize[dim];
    long long defaultTotal = (long long)defSpec->pixels + defSpec->pad0 + defSpec->pad1;
    sum = count * defaultTotal;
    OrbGridLineIter lines;
    for (int end = OrbGridDataFirstLine(table, &lines); !end; end = OrbGridDataNextLine(&lines)) {
        int index = lines.line->index;
        if (index >= 0 && index < count) {
            sum += lineTotal(gridPtr, dim, index) - defaultTotal;
        }
    }
    return sum;
}

/* A default spec's pixels from its mode; mode 0 keeps them. */
void
resolveDefault(OrbGridWidget *gridPtr, int dim)
{
    OrbGridSizeSpec *specPtr = &gridPtr->defSize[dim];

    if (specPtr->mode == ORBGRID_SIZE_PIXELS) {
        specPtr->pixels = specPtr->fixedPixels;
    } else if (specPtr->mode == ORBGRID_SIZE_CHARS) {
        specPtr->pixels = OrbGridCharPixels(specPtr->chars, gridPtr->fontSize[dim]);
    }
}

/* "-size default -pad0 2 -pad1 2": one text. */
void
printSpec(Mox_Interp *interp, const OrbGridSizeSpec *specPtr)
{
    char size[64], text[128];

    switch (specPtr->mode) {
    case ORBGRID_SIZE_AUTO:
        snprintf(size, sizeof(size), "auto");
        break;
    case ORBGRID_SIZE_DEFAULT:
        snprintf(size, sizeof(size), "default");
        break;
    case ORBGRID_SIZE_PIXELS:
        snprintf(size, sizeof(size), "%d", specPtr->fixedPixels);
        break;
    default:
        snprintf(size, sizeof(size), "%fchar", specPtr->chars);
        break;
    }
    snprintf(text, sizeof(text), "-size %s -pad0 %d -pad1 %d", size, specPtr->pad0,
             specPtr->pad1);
    Mox_SetResult(interp, text, MOX_VOLATILE);
}

/* The value of -size: auto, default, a screen distance or characters. */
int
parseSize(Mox_Interp *interp, OrbGridWidget *gridPtr, Arg value, OrbGridSizeSpec *specPtr)
{
    const char *text = LangString(value);
    int pixels;

    if (strcmp(text, "auto") == 0) {
        specPtr->mode = ORBGRID_SIZE_AUTO;
    } else if (strcmp(text, "default") == 0) {
        specPtr->mode = ORBGRID_SIZE_DEFAULT;
    } else if (Zel_GetPixels(interp, gridPtr->kit.window, text, &pixels) == MOX_OK) {
        specPtr->mode = ORBGRID_SIZE_PIXELS;
        specPtr->fixedPixels = pixels;
    } else {
        Mox_ResetResult(interp);
        if (OrbGridParseChars(interp, text, &specPtr->chars) != MOX_OK) {
            return MOX_ERROR;
        }
        specPtr->mode = ORBGRID_SIZE_CHARS;
    }
    return MOX_OK;
}

bool
specsDiffer(const OrbGridSizeSpec *a, const OrbGridSizeSpec *b)
{
    return a->mode != b->mode || a->fixedPixels != b->fixedPixels || a->chars != b->chars
           || a->pad0 != b->pad0 || a->pad1 != b->pad1;
}

/* The length of a decimal number at the start of text: sign, digits,
 * fraction, exponent; 0 when there is none. */
size_t
numberLength(const char *text)
{
    size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    size_t digits = 0;

    for (; isdigit((unsigned char)text[i]); i++) {
        digits++;
    }
    if (text[i] == '.') {
        for (i++; isdigit((unsigned char)text[i]); i++) {
            digits++;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (text[i] == 'e' || text[i] == 'E') {
        size_t j = i + 1 + (text[i + 1] == '+' || text[i + 1] == '-');
        if (isdigit((unsigned char)text[j])) {
            for (i = j; isdigit((unsigned char)text[i]); i++) {
            }
        }
    }
    return i;
}

const char *
skipBlanks(const char *text)
{
    while (isspace((unsigned char)*text)) {
        text++;
    }
    return text;
}

/* size row|column index|default ?option value ...?: the axis is the
 * one the word as typed begins. */
int
sizeLineCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    int dim = LangString(argv[-1])[0] == 'c' ? 0 : 1;
    int index, changed = 0, status;

    if (Mox_GetInt(interp, argv[0], &index) == MOX_OK) {
        status = OrbGridConfigLine(interp, gridPtr, gridPtr->data, dim, index, argc - 1,
                                   argv + 1, &changed);
    } else {
        const char *word = LangString(argv[0]);
        Mox_ResetResult(interp);
        if (!OrbGridIsPrefix(word, "default")) {
            Mox_AppendResult(interp, "unknown option \"", word,
                             "\"; must be an integer or \"default\"", NULL);
            return MOX_ERROR;
        }
        OrbGridSizeSpec *specPtr = &gridPtr->defSize[dim];
        status = OrbGridSizeSpecConfigure(interp, gridPtr, argc - 1, argv + 1, specPtr, &changed);
        if (status == MOX_OK) {
            if (specPtr->mode == ORBGRID_SIZE_DEFAULT) {
                specPtr->mode = ORBGRID_SIZE_CHARS;
                specPtr->chars = dim == 0 ? 10.0 : 1.1;
            }
            resolveDefault(gridPtr, dim);
        }
    }
    if (changed) {
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    }
    return status;
}

OrbSubCmdInfo sizeSubCmds[] = {
    {-1, "row", 1, ORB_VAR_ARGS, sizeLineCmd, "index ?option value ...?", NULL},
    {-1, "column", 1, ORB_VAR_ARGS, sizeLineCmd, "index ?option value ...?", NULL},
};

OrbCmdInfo sizeCmdInfo = {2, 1, ORB_VAR_ARGS, "option index ?arg ...?"};

} // namespace

/*
 * OrbGridResize --
 *
 *	Room for -width columns and -height rows, each at its own size
 *	(with 0: the data's extent and one more), inside the frame; then the
 *	view is built again and drawn.
 */
void
OrbGridResize(OrbGridWidget *gridPtr)
{
    int extent[2];
    int length[2];

    OrbGridDataExtent(gridPtr->data, &extent[0], &extent[1]);
    for (int dim = 0; dim < 2; dim++) {
        long long count = gridPtr->reqSize[dim] != 0 ? gridPtr->reqSize[dim]
                                                     : (long long)extent[dim] + 1;
        length[dim] = ZelKitClampCoord(sumLines(gridPtr, dim, count) + 2LL * gridPtr->kit.inset);
    }
    Zel_GeometryRequest(gridPtr->kit.window, length[0], length[1]);
    gridPtr->kit.flags |= ORBGRID_REBUILD_VIEW | ORBGRID_MARK_SELECTION | ORBGRID_REDRAW_HIGHLIGHT;
    OrbGridSchedule(gridPtr, ORBGRID_REDRAW);
}

/* The width of "0" and the line height of -font, and the default sizes
 * in them; an auto default takes ten characters or one line. */
void
OrbGridMeasureFont(OrbGridWidget *gridPtr)
{
    int width, height;

    ZelComputeTextGeometry(gridPtr->font, "0", 1, 0, &width, &height);
    gridPtr->fontSize[0] = width;
    gridPtr->fontSize[1] = height;
    gridPtr->measuredFont = gridPtr->font;
    for (int dim = 0; dim < 2; dim++) {
        OrbGridSizeSpec *specPtr = &gridPtr->defSize[dim];
        if (specPtr->mode == ORBGRID_SIZE_AUTO) {
            specPtr->pixels = dim == 0 ? OrbGridCharPixels(10, width) : height;
        } else {
            resolveDefault(gridPtr, dim);
        }
    }
}

int
OrbGridSizeCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return Orb_HandleSubCmds(&sizeCmdInfo, sizeSubCmds, clientData, interp, argc + 1, argv - 1);
}

/*
 * OrbGridSizeSpecConfigure --
 *
 *	No words: the size spec as one text.  Otherwise option-value
 *	pairs, applied to a copy that takes its place only when all of
 *	them are good.
 */
int
OrbGridSizeSpecConfigure(Mox_Interp *interp, OrbGridWidget *gridPtr, int argc, Arg *argv,
                         OrbGridSizeSpec *specPtr, int *changedPtr)
{
    if (argc == 0) {
        printSpec(interp, specPtr);
        return MOX_OK;
    }
    if (argc % 2 != 0) {
        Mox_AppendResult(interp, "value missing for option \"", LangString(argv[argc - 1]), "\"",
                         NULL);
        return MOX_ERROR;
    }
    OrbGridSizeSpec copy = *specPtr;
    for (int i = 0; i < argc; i += 2) {
        const char *option = LangString(argv[i]);
        int *pad = strcmp(option, "-pad0") == 0   ? &copy.pad0
                   : strcmp(option, "-pad1") == 0 ? &copy.pad1
                                                  : NULL;
        if (OrbGridIsPrefix(option, "-size")) {
            if (parseSize(interp, gridPtr, argv[i + 1], &copy) != MOX_OK) {
                return MOX_ERROR;
            }
        } else if (pad != NULL) {
            if (Zel_GetPixels(interp, gridPtr->kit.window, LangString(argv[i + 1]), pad)
                != MOX_OK) {
                return MOX_ERROR;
            }
        } else {
            Mox_AppendResult(interp, "Unknown option \"", option,
                             "\"; must be -pad0, -pad1 or -size", NULL);
            return MOX_ERROR;
        }
    }
    if (changedPtr != NULL && specsDiffer(&copy, specPtr)) {
        *changedPtr = 1;
    }
    *specPtr = copy;
    return MOX_OK;
}

/* "3char", "2.5 char", "0char": a number that is not negative, the word
 * char, blanks around them allowed. */
int
OrbGridParseChars(Mox_Interp *interp, const char *text, double *charsPtr)
{
    const char *number = skipBlanks(text);
    size_t length = numberLength(number);

    if (length > 0) {
        double chars = strtod(number, NULL);
        const char *rest = skipBlanks(number + length);
        if (strncmp(rest, "char", 4) == 0 && *skipBlanks(rest + 4) == '\0' && !(chars < 0)) {
            *charsPtr = chars;
            return MOX_OK;
        }
    }
    Mox_AppendResult(interp, "bad screen distance \"", text, "\"", NULL);
    return MOX_ERROR;
}

int
OrbGridCharPixels(double chars, int charSize)
{
    double pixels = chars * charSize;

    if (pixels >= (double)INT_MAX) {
        return INT_MAX;
    }
    if (pixels <= (double)INT_MIN) {
        return INT_MIN;
    }
    return pixels == pixels ? (int)pixels : 0;
}
