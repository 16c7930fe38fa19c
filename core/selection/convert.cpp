/*
 * convert.cpp --
 *
 *	Selection data of other types than STRING, between text and 32-bit
 *	items (longs): atoms are written as their names, anything else as
 *	decimal integers, items separated by spaces.
 */
#include "core/selection/selection_int.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Types whose items are atoms. */
static int
IsAtomType(Zel_Window *winPtr, Atom type)
{
    return type == XA_ATOM || type == Zel_InternAtom(winPtr, "TARGETS");
}

static int
IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'
        || c == '\v';
}

/* A whole decimal integer that fits a long; 0 when the word is not one. */
static int
ParseInteger(const char *word, long *valuePtr)
{
    char *end;

    errno = 0;
    *valuePtr = strtol(word, &end, 10);
    return end != word && *end == '\0' && errno == 0;
}

/*
 * ZelSelCvtToX --
 *
 *	Fills buffer with the items that the words of string stand for, as
 *	many as maxBytes hold; words past those are dropped.  Returns the
 *	item count, or -1 when a word is no integer of an integer type.  The
 *	string is split in place and put back as it was.
 */
extern "C" int
ZelSelCvtToX(char *string, long *buffer, Atom type, Zel_Window *winPtr,
             int maxBytes)
{
    int atoms = IsAtomType(winPtr, type);
    int maxItems = maxBytes / (int)sizeof(long);
    int count = 0;
    char *p = string;

    while (count < maxItems) {
        char *word, saved;
        int ok = 1;

        while (IsSpace(*p)) {
            p++;
        }
        if (*p == '\0') {
            break;
        }
        word = p;
        while (*p != '\0' && !IsSpace(*p)) {
            p++;
        }
        saved = *p;
        *p = '\0';
        if (atoms) {
            buffer[count] = (long)Zel_InternAtom(winPtr, word);
        } else {
            ok = ParseInteger(word, &buffer[count]);
        }
        *p = saved;
        if (!ok) {
            return -1;
        }
        count++;
    }
    return count;
}

/*
 * ZelSelCvtFromX --
 *
 *	The text of numValues items, newly allocated; the caller frees it
 *	with ZelFree.
 */
extern "C" char *
ZelSelCvtFromX(long *propPtr, int numValues, Atom type, Zel_Window *winPtr)
{
    int atoms = IsAtomType(winPtr, type);
    Mox_DString words;
    char number[24];
    char *text;
    int i;

    Mox_DStringInit(&words);
    for (i = 0; i < numValues; i++) {
        const char *word = number;

        if (atoms) {
            word = Zel_GetAtomName(winPtr, (Atom)propPtr[i]);
        } else {
            snprintf(number, sizeof(number), "%ld", propPtr[i]);
        }
        if (i > 0) {
            Mox_DStringAppend(&words, " ", 1);
        }
        Mox_DStringAppend(&words, word, -1);
    }
    text = (char *)ZelAlloc(Mox_DStringLength(&words) + 1);
    memcpy(text, Mox_DStringValue(&words), Mox_DStringLength(&words) + 1);
    Mox_DStringFree(&words);
    return text;
}
