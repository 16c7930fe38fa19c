/*
 * cmd_options.cpp --
 *
 *	The options of the image command's subcommands (-format, -from,
 *	-shrink, -subsample, -to, -zoom) and the one plain word each
 *	subcommand takes, parsed into a PhotoCmdOptions record.
 */
#include "ext/Photo/photo_int.h"

#include <ctype.h>
#include <string.h>

namespace {

/* The options in the order of their bits; values: the most integers
 * taken, 0 for -shrink, -1 for the one word of -format. */
const struct {
    const char *name;
    int maxValues;
    const char *howMany;        /* in "requires one ... integer values" */
} kOptions[] = {
    {"-format", -1, NULL},
    {"-from", 4, "to four"},
    {"-shrink", 0, NULL},
    {"-subsample", 2, "or two"},
    {"-to", 4, "to four"},
    {"-zoom", 2, "or two"},
};
const int kOptionCount = sizeof(kOptions) / sizeof(kOptions[0]);

/* "unrecognized option ..." with the allowed options as a list. */
int
unrecognized(Mox_Interp *interp, const char *word, int allowed)
{
    int total = 0, listed = 0;

    for (int i = 0; i < kOptionCount; i++) {
        total += (allowed >> i) & 1;
    }
    Mox_AppendResult(interp, "unrecognized option \"", word, "\": must be ", NULL);
    for (int i = 0; i < kOptionCount; i++) {
        if (!(allowed & (1 << i))) {
            continue;
        }
        listed++;
        Mox_AppendResult(interp, listed == 1 ? "" : ", ",
                         listed == total && total > 1 ? "or " : "", kOptions[i].name,
                         NULL);
    }
    return 1;
}

/* The index of the one option the word abbreviates, else -1. */
int
optionOf(const char *word)
{
    size_t length = strlen(word);
    int found = -1;

    for (int i = 0; i < kOptionCount; i++) {
        if (strncmp(kOptions[i].name, word, length) == 0) {
            if (found >= 0) {
                return -1;
            }
            found = i;
        }
    }
    return found;
}

bool
looksLikeInteger(const char *text)
{
    return isdigit((unsigned char)text[0])
           || (text[0] == '-' && isdigit((unsigned char)text[1]));
}

/* A corner, or two corners ordered so the first is the top-left one. */
void
storeCorners(const int *v, int count, int *x1, int *y1, int *x2, int *y2)
{
    if (count <= 2) {
        *x1 = v[0];
        *y1 = v[1];
        *x2 = -1;
        *y2 = -1;
        return;
    }
    *x1 = v[0] < v[2] ? v[0] : v[2];
    *x2 = v[0] < v[2] ? v[2] : v[0];
    *y1 = v[1] < v[3] ? v[1] : v[3];
    *y2 = v[1] < v[3] ? v[3] : v[1];
}

/*
 * takeIntegers --
 *
 *	The integer values that follow an option, as many as look like
 *	integers, up to the option's most; one value stands for two, a
 *	third for the fourth as well.
 */
int
takeIntegers(Mox_Interp *interp, int option, const char *word, int *indexPtr, int argc,
             Arg *args, int values[4], int *countPtr)
{
    int count = 0;

    while (count < kOptions[option].maxValues && *indexPtr + 1 < argc
           && looksLikeInteger(LangString(args[*indexPtr + 1]))) {
        if (Mox_GetInt(interp, args[*indexPtr + 1], &values[count]) != 0) {
            return 1;
        }
        count++;
        (*indexPtr)++;
    }
    if (count == 0) {
        Mox_AppendResult(interp, "the \"", word, "\" option requires one ",
                         kOptions[option].howMany, " integer values", NULL);
        return 1;
    }
    if (count == 1) {
        values[1] = values[0];
    }
    if (count == 3) {
        values[3] = values[2];
    }
    *countPtr = count;
    return 0;
}

} // namespace

/*
 * ImgPhotoParseOptions --
 *
 *	Parses the words from *indexPtr on: the options allowed (a mask of
 *	PHOTO_OPT_ bits) and one plain word, which becomes options->name.
 *	Stops at a second plain word, leaving *indexPtr there.
 */
int
ImgPhotoParseOptions(PhotoCmdOptions *options, Mox_Interp *interp, int allowed,
                     int *indexPtr, int argc, Arg *args)
{
    int index;

    for (index = *indexPtr; index < argc; index++) {
        const char *word = LangString(args[index]);
        int values[4] = {0, 0, 0, 0}, count = 0;

        if (word[0] != '-') {
            if (options->name != NULL) {
                break;
            }
            options->name = args[index];
            continue;
        }
        int option = optionOf(word);
        if (option < 0 || !(allowed & (1 << option))) {
            return unrecognized(interp, word, allowed);
        }
        int bit = 1 << option;
        if (bit == PHOTO_OPT_FORMAT) {
            if (index + 1 >= argc) {
                Mox_AppendResult(interp, "the \"-format\" option requires a value", NULL);
                return 1;
            }
            options->format = LangString(args[++index]);
        } else if (bit != PHOTO_OPT_SHRINK) {
            if (takeIntegers(interp, option, word, &index, argc, args, values, &count) != 0) {
                return 1;
            }
        }
        switch (bit) {
        case PHOTO_OPT_FROM:
        case PHOTO_OPT_TO:
            for (int i = 0; i < count; i++) {
                if (values[i] < 0) {
                    Mox_AppendResult(interp, "value(s) for the ", kOptions[option].name,
                                     " option must be non-negative", NULL);
                    return 1;
                }
            }
            if (bit == PHOTO_OPT_FROM) {
                storeCorners(values, count, &options->fromX, &options->fromY,
                             &options->fromX2, &options->fromY2);
            } else {
                storeCorners(values, count, &options->toX, &options->toY, &options->toX2,
                             &options->toY2);
            }
            break;
        case PHOTO_OPT_ZOOM:
            if (values[0] <= 0 || values[1] <= 0) {
                Mox_AppendResult(interp, "value(s) for the -zoom option must be positive",
                                 NULL);
                return 1;
            }
            options->zoomX = values[0];
            options->zoomY = values[1];
            break;
        case PHOTO_OPT_SUBSAMPLE:
            options->subsampleX = values[0];
            options->subsampleY = values[1];
            break;
        }
        options->mask |= bit;
    }
    *indexPtr = index;
    return 0;
}
