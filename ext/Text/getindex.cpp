/*
 * getindex.cpp --
 *
 *	Index strings: a base (a mark, "tag.first" or "tag.last", "@x,y",
 *	"line.char" or "line.end", "end", an embedded window's path)
 *	followed by any number of modifiers ("+ 3 chars", "-1l",
 *	"linestart", "wordend", ...).  The string is parsed in a private
 *	copy, by lengths: the caller's value is never written, and "@x,y"
 *	may run Perl code (a window's -create callback) that changes it.
 *	An index handed back is printed as "line.char".
 */
#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "text.h"

namespace {

struct Parse {
    Mox_Interp *interp;
    ZelText *textPtr;
    const char *string;         /* the whole string, for the messages */
    Mox_DString scratch;        /* names cut out of it */
};

int
BadIndex(Parse *parsePtr)
{
    Mox_AppendResult(parsePtr->interp, "bad text index \"", parsePtr->string, "\"",
                     (char *)NULL);
    return MOX_ERROR;
}

/* The count bytes at p as a string of their own. */
const char *
Cut(Parse *parsePtr, const char *p, size_t count)
{
    Mox_DStringSetLength(&parsePtr->scratch, 0);
    return Mox_DStringAppend(&parsePtr->scratch, p, (int)count);
}

int
IsWordChar(char c)
{
    return isalnum((unsigned char)c) || c == '_';
}

const char *
SkipSpace(const char *p)
{
    while (isspace((unsigned char)*p)) {
        p++;
    }
    return p;
}

/* A number in the runtime's syntax (decimal, 0x hexadecimal, leading-0
 * octal, signed), held to the int range; NULL when there is none. */
const char *
ParseInt(const char *p, int *valuePtr)
{
    char *end;
    long value = strtol(p, &end, 0);
    if (end == p) {
        return NULL;
    }
    *valuePtr = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
    return end;
}

int
ClampLine(long long line)
{
    return line > INT_MAX ? INT_MAX : line < INT_MIN ? INT_MIN : (int)line;
}

/*
 * TagBase --
 *
 *	"tag.first" and "tag.last": 1 when the string has that form for a
 *	tag of the widget (*restPtr then points after "first" or "last"),
 *	0 when it has not, -1 when the tag is on no character.
 */
int
TagBase(Parse *parsePtr, ZelTextIndex *indexPtr, const char **restPtr)
{
    const char *dot = strrchr(parsePtr->string, '.');
    if (dot == NULL) {
        return 0;
    }
    int last = strncmp(dot + 1, "last", 4) == 0;
    if (!last && strncmp(dot + 1, "first", 5) != 0) {
        return 0;
    }
    ZelText *textPtr = parsePtr->textPtr;
    const char *name = Cut(parsePtr, parsePtr->string, (size_t)(dot - parsePtr->string));
    Mox_HashEntry *hPtr = Mox_FindHashEntry(&textPtr->tagTable, name);
    if (hPtr == NULL) {
        return 0;
    }
    ZelTextTag *tagPtr = (ZelTextTag *)Mox_GetHashValue(hPtr);
    ZelTextIndex first, end;
    ZelTextSearch search;
    ZelTextMakeIndex(textPtr->tree, 0, 0, &first);
    ZelTextEndIndex(textPtr->tree, &end);
    ZelBTreeStartSearch(&first, &end, tagPtr, &search);
    *indexPtr = first;
    if (!ZelBTreeCharTagged(&first, tagPtr)) {
        if (!ZelBTreeNextTag(&search)) {
            Mox_AppendResult(parsePtr->interp,
                             "text doesn't contain any characters tagged with \"", name, "\"",
                             (char *)NULL);
            return -1;
        }
        *indexPtr = search.curIndex;
    }
    while (last && ZelBTreeNextTag(&search)) {
        *indexPtr = search.curIndex;
    }
    *restPtr = dot + 1 + (last ? 4 : 5);
    return 1;
}

/* "@x,y": the character at those window coordinates. */
const char *
PixelBase(Parse *parsePtr, const char *p, ZelTextIndex *indexPtr)
{
    int x, y;
    p = ParseInt(p + 1, &x);
    if (p == NULL || *p != ',' || (p = ParseInt(p + 1, &y)) == NULL) {
        return NULL;
    }
    ZelTextPixelIndex(parsePtr->textPtr, x, y, indexPtr);
    return p;
}

/* "line.char" and "line.end", lines counted from 1. */
const char *
LineBase(Parse *parsePtr, const char *p, ZelTextIndex *indexPtr)
{
    int line, charIndex;
    p = ParseInt(p, &line);
    if (p == NULL || *p != '.') {
        return NULL;
    }
    p++;
    if (strncmp(p, "end", 3) == 0) {
        charIndex = INT_MAX;
        p += 3;
    } else if ((p = ParseInt(p, &charIndex)) == NULL) {
        return NULL;
    }
    ZelTextMakeIndex(parsePtr->textPtr->tree, ClampLine((long long)line - 1), charIndex,
                     indexPtr);
    return p;
}

/* A word up to white space, "+" or "-": a window, "end" or a mark. */
const char *
WordBase(Parse *parsePtr, const char *p, ZelTextIndex *indexPtr)
{
    ZelText *textPtr = parsePtr->textPtr;
    size_t length = strcspn(p, " \t\n\r\f\v+-");
    const char *word = Cut(parsePtr, p, length);

    if (word[0] == '.' && ZelTextWindowIndex(textPtr, word, indexPtr)) {
        return p + length;
    }
    if (word[0] == 'e' && strncmp(word, "end", length) == 0) {
        ZelTextEndIndex(textPtr->tree, indexPtr);
        return p + length;
    }
    if (ZelTextMarkNameToIndex(textPtr, word, indexPtr) == 0) {
        return p + length;
    }
    return NULL;
}

/* "+ count unit" or "- count unit", the unit a prefix of "chars" or
 * "lines"; p is at the sign. */
const char *
MoveBy(Parse *parsePtr, const char *p, ZelTextIndex *indexPtr)
{
    int forward = *p == '+';
    int count;
    p = ParseInt(SkipSpace(p + 1), &count);
    if (p == NULL) {
        return NULL;
    }
    p = SkipSpace(p);
    size_t length = strcspn(p, " \t\n\r\f\v+-");
    if (length == 0) {
        return NULL;
    }
    if (strncmp(p, "chars", length) == 0) {
        if (forward) {
            ZelTextIndexForwChars(indexPtr, count, indexPtr);
        } else {
            ZelTextIndexBackChars(indexPtr, count, indexPtr);
        }
    } else if (strncmp(p, "lines", length) == 0) {
        long long line = ZelBTreeLineIndex(indexPtr->linePtr);
        line += forward ? count : -(long long)count;
        if (!forward && line < 0) {
            line = 0;
        }
        ZelTextMakeIndex(parsePtr->textPtr->tree, ClampLine(line), indexPtr->charIndex,
                         indexPtr);
    } else {
        return NULL;
    }
    return p + length;
}

/* 1 when the character at the index is a word character, 0 when it is
 * another, -1 for a position that holds no character (a window). */
int
WordCharAt(const ZelTextIndex *indexPtr)
{
    int offset;
    ZelTextSegment *segPtr = ZelTextIndexToSeg(indexPtr, &offset);
    if (segPtr->typePtr != &zelTextCharType) {
        return -1;
    }
    return IsWordChar(ZelTextSegChars(segPtr)[offset]);
}

/* Steps forward to the first position after a word, at least one.  The
 * line's newline ends every word. */
void
WordEnd(ZelTextIndex *indexPtr)
{
    int firstChar = 1;
    for (int c; (c = WordCharAt(indexPtr)) != 0; indexPtr->charIndex++) {
        firstChar &= c < 0;
    }
    if (firstChar) {
        ZelTextIndexForwChars(indexPtr, 1, indexPtr);
    }
}

/* Steps back to the first character of the word at the index, no
 * further than the line's start. */
void
WordStart(ZelTextIndex *indexPtr)
{
    int firstChar = 1;
    for (int c; (c = WordCharAt(indexPtr)) != 0; indexPtr->charIndex--) {
        firstChar &= c < 0;
        if (indexPtr->charIndex == 0) {
            return;
        }
    }
    if (!firstChar) {
        ZelTextIndexForwChars(indexPtr, 1, indexPtr);
    }
}

void
LineEnd(ZelTextIndex *indexPtr)
{
    indexPtr->charIndex = ZelBTreeCharsInLine(indexPtr->linePtr) - 1;
}

void
LineStart(ZelTextIndex *indexPtr)
{
    indexPtr->charIndex = 0;
}

struct Motion {
    const char *name;
    void (*move)(ZelTextIndex *indexPtr);
};

const Motion motions[] = {
    {"lineend", LineEnd},
    {"linestart", LineStart},
    {"wordend", WordEnd},
    {"wordstart", WordStart},
};

/* A word of letters and digits, at least 5 of them, that begins the
 * name of a motion. */
const char *
MoveTo(const char *p, ZelTextIndex *indexPtr)
{
    size_t length = 0;
    while (isalnum((unsigned char)p[length])) {
        length++;
    }
    if (length < 5) {
        return NULL;
    }
    for (const Motion &motion : motions) {
        if (strncmp(p, motion.name, length) == 0) {
            motion.move(indexPtr);
            return p + length;
        }
    }
    return NULL;
}

int
ApplyModifiers(Parse *parsePtr, const char *p, ZelTextIndex *indexPtr)
{
    for (p = SkipSpace(p); *p != '\0'; p = SkipSpace(p)) {
        if (*p == '+' || *p == '-') {
            p = MoveBy(parsePtr, p, indexPtr);
        } else {
            p = MoveTo(p, indexPtr);
        }
        if (p == NULL) {
            return BadIndex(parsePtr);
        }
    }
    return MOX_OK;
}

int
GetIndex(Parse *parsePtr, ZelTextIndex *indexPtr)
{
    const char *string = parsePtr->string;
    const char *rest = NULL;

    if (ZelTextMarkNameToIndex(parsePtr->textPtr, string, indexPtr) == 0) {
        return MOX_OK;
    }
    int tagged = TagBase(parsePtr, indexPtr, &rest);
    if (tagged < 0) {
        return MOX_ERROR;
    }
    if (tagged == 0) {
        if (string[0] == '@') {
            rest = PixelBase(parsePtr, string, indexPtr);
        } else if (isdigit((unsigned char)string[0]) || string[0] == '-') {
            rest = LineBase(parsePtr, string, indexPtr);
        } else {
            rest = WordBase(parsePtr, string, indexPtr);
        }
        if (rest == NULL) {
            return BadIndex(parsePtr);
        }
    }
    return ApplyModifiers(parsePtr, rest, indexPtr);
}

} // namespace

/*
 * ZelTextGetIndex --
 *
 *	The position an index string names; 1 with the message in the
 *	interpreter's result when it names none (*indexPtr is then not to
 *	be used).
 */
int
ZelTextGetIndex(Mox_Interp *interp, ZelText *textPtr, const char *string,
                ZelTextIndex *indexPtr)
{
    Mox_DString copy;
    Parse parse;

    Mox_DStringInit(&copy);
    Mox_DStringInit(&parse.scratch);
    parse.interp = interp;
    parse.textPtr = textPtr;
    parse.string = Mox_DStringAppend(&copy, string, -1);
    int status = GetIndex(&parse, indexPtr);
    Mox_DStringFree(&parse.scratch);
    Mox_DStringFree(&copy);
    return status;
}

void
ZelTextAppendIndex(Mox_Interp *interp, const ZelTextIndex *indexPtr)
{
    char string[ZEL_TEXT_INDEX_SPACE];
    ZelTextPrintIndex(indexPtr, string);
    Mox_AppendElement(interp, string);
}
