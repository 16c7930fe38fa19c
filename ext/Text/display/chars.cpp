/*
 * chars.cpp --
 *
 *	Characters on the screen: the layout procedure of the character
 *	segments and the procedures of their chunks.  Tabs take no room
 *	inside a chunk (the line's tab stops place what follows them), and
 *	a chunk's final newline or carriage return is never drawn.
 */
#include <ctype.h>
#include <limits.h>
#include <stddef.h>
#include <string.h>

#include "display.h"

namespace {

/* A bound no line reaches. */
const int kNoLimit = INT_MAX;

/* The client data of a character chunk: a copy of its characters. */
struct CharInfo {
    int numChars;               /* those drawn: the chunk's less a final newline */
    char chars[4];              /* as many as the chunk holds, then a NUL */
};

ZelTextChunkDisplayProc CharDisplayProc;
ZelTextChunkUndisplayProc CharUndisplayProc;
ZelTextChunkMeasureProc CharMeasureProc;
ZelTextChunkBboxProc CharBboxProc;

XFontStruct *
FontOf(const ZelTextDispChunk *chunkPtr)
{
    return chunkPtr->stylePtr->sValuePtr->fontPtr;
}

/* The x where the first count characters of the chunk end. */
int
CharsEnd(const ZelTextDispChunk *chunkPtr, int count)
{
    int x;
    ZelMeasureChars(FontOf(chunkPtr), ChunkChars(chunkPtr), count, chunkPtr->x, kNoLimit, 0,
                    ZEL_IGNORE_TABS, &x);
    return x;
}

/*
 * WordBreak --
 *
 *	Where a line may break in a chunk of the "word" wrap mode: after
 *	its last white space, or after the whole chunk when it ends its
 *	segment in front of an embedded window.  -1: nowhere.
 */
int
WordBreak(ZelTextSegment *segPtr, const char *chars, int count, int ends)
{
    int breakIndex = -1;
    for (int i = count - 1; i >= 0; i--) {
        if (isspace((unsigned char)chars[i])) {
            breakIndex = i + 1;
            break;
        }
    }
    if (ends) {
        ZelTextSegment *nextPtr = segPtr->nextPtr;
        while (nextPtr != NULL && nextPtr->size == 0) {
            nextPtr = nextPtr->nextPtr;
        }
        if (nextPtr != NULL && nextPtr->typePtr != &zelTextCharType) {
            breakIndex = count;
        }
    }
    return breakIndex;
}

/*
 * CharDisplayProc --
 *
 *	Draws the characters at the baseline, raised by the style's offset,
 *	with its underline and overstrike; characters lying wholly left of
 *	the drawable are passed over.
 */
void
CharDisplayProc(ZelTextDispChunk *chunkPtr, int x, int y, int height, int baseline,
                Display *display, Drawable dst, int screenY)
{
    const CharInfo *ciPtr = (const CharInfo *)chunkPtr->clientData;
    const TextStyle *stylePtr = chunkPtr->stylePtr;
    const StyleValues *valuesPtr = stylePtr->sValuePtr;
    XFontStruct *fontPtr = valuesPtr->fontPtr;

    if (x + chunkPtr->width <= 0) {
        return;
    }
    int skipped = 0, startX = x;
    if (x < 0) {
        skipped = ZelMeasureChars(fontPtr, ciPtr->chars, ciPtr->numChars, x, 0, 0,
                                  ZEL_IGNORE_TABS, &startX);
    }
    int count = ciPtr->numChars - skipped;
    if (count <= 0) {
        return;
    }
    const char *chars = ciPtr->chars + skipped;
    int tabOrigin = x - chunkPtr->x;
    int lineY = y + baseline - (int)valuesPtr->offset;
    ZelDisplayChars(display, dst, stylePtr->fgGC, fontPtr, chars, count, startX, lineY,
                    tabOrigin, ZEL_IGNORE_TABS);
    if (valuesPtr->underline) {
        ZelUnderlineChars(display, dst, stylePtr->fgGC, fontPtr, chars, startX, lineY, tabOrigin,
                          ZEL_IGNORE_TABS, 0, count - 1);
    }
    if (valuesPtr->overstrike) {
        int strikeY = lineY - fontPtr->descent - (fontPtr->ascent * 3) / 10;
        ZelUnderlineChars(display, dst, stylePtr->fgGC, fontPtr, chars, startX, strikeY,
                          tabOrigin, ZEL_IGNORE_TABS, 0, count - 1);
    }
}

void
CharUndisplayProc(ZelText *textPtr, ZelTextDispChunk *chunkPtr)
{
    ZelTextFree(chunkPtr->clientData);
    chunkPtr->clientData = NULL;
}

/* The characters of the chunk, its last aside, that lie left of x. */
int
CharMeasureProc(ZelTextDispChunk *chunkPtr, int x)
{
    int end;
    return ZelMeasureChars(FontOf(chunkPtr), ChunkChars(chunkPtr), chunkPtr->numChars - 1,
                           chunkPtr->x, x, 0, ZEL_IGNORE_TABS, &end);
}

/*
 * CharBboxProc --
 *
 *	The box of one character.  The position after the drawn characters
 *	(a newline) and a tab that ends the chunk take the rest of the
 *	chunk, and no box reaches past the chunk's end.
 */
void
CharBboxProc(ZelTextDispChunk *chunkPtr, int index, int y, int lineHeight, int baseline,
             int *xPtr, int *yPtr, int *widthPtr, int *heightPtr)
{
    const CharInfo *ciPtr = (const CharInfo *)chunkPtr->clientData;
    int chunkEnd = chunkPtr->x + chunkPtr->width;

    *xPtr = CharsEnd(chunkPtr, index);
    if (index == ciPtr->numChars
        || (ciPtr->chars[index] == '\t' && index == chunkPtr->numChars - 1)) {
        *widthPtr = chunkEnd - *xPtr;
    } else {
        int end;
        ZelMeasureChars(FontOf(chunkPtr), ciPtr->chars + index, 1, *xPtr, kNoLimit, 0,
                        ZEL_IGNORE_TABS, &end);
        *widthPtr = (end > chunkEnd ? chunkEnd : end) - *xPtr;
    }
    *yPtr = y + baseline - chunkPtr->minAscent;
    *heightPtr = chunkPtr->minAscent + chunkPtr->minDescent;
}

} // namespace

int
IsCharChunk(const ZelTextDispChunk *chunkPtr)
{
    return chunkPtr->displayProc == CharDisplayProc;
}

const char *
ChunkChars(const ZelTextDispChunk *chunkPtr)
{
    return ((const CharInfo *)chunkPtr->clientData)->chars;
}

/*
 * ZelTextCharLayoutProc --
 *
 *	A chunk of the characters from offset: as many as fit before maxX
 *	(at most maxChars), at least one on a line that has none yet.  A
 *	space or tab that meets the limit still fits and fills the line to
 *	it, and a newline after the characters taken goes with them.  0
 *	when none fits.
 */
int
ZelTextCharLayoutProc(ZelText *textPtr, ZelTextIndex *indexPtr, ZelTextSegment *segPtr,
                      int offset, int maxX, int maxChars, int noCharsYet, Zel_Uid wrapMode,
                      ZelTextDispChunk *chunkPtr)
{
    const StyleValues *valuesPtr = chunkPtr->stylePtr->sValuePtr;
    XFontStruct *fontPtr = valuesPtr->fontPtr;
    const char *chars = ZelTextSegChars(segPtr) + offset;
    int nextX;

    int count = ZelMeasureChars(fontPtr, chars, maxChars, chunkPtr->x, maxX, 0, ZEL_IGNORE_TABS,
                                &nextX);
    if (count < maxChars) {
        if (count == 0 && noCharsYet) {
            count = ZelMeasureChars(fontPtr, chars, 1, chunkPtr->x, kNoLimit, 0,
                                    ZEL_IGNORE_TABS, &nextX);
        }
        if (count < maxChars && nextX < maxX && (chars[count] == ' ' || chars[count] == '\t')) {
            count++;
            nextX = maxX;
        }
        if (count < maxChars && chars[count] == '\n') {
            count++;
        }
        if (count == 0) {
            return 0;
        }
    }

    chunkPtr->displayProc = CharDisplayProc;
    chunkPtr->undisplayProc = CharUndisplayProc;
    chunkPtr->measureProc = CharMeasureProc;
    chunkPtr->bboxProc = CharBboxProc;
    chunkPtr->numChars = count;
    chunkPtr->minAscent = fontPtr->ascent + (int)valuesPtr->offset;
    chunkPtr->minDescent = fontPtr->descent - (int)valuesPtr->offset;
    chunkPtr->minHeight = 0;
    chunkPtr->width = nextX - chunkPtr->x;

    CharInfo *ciPtr = (CharInfo *)ZelTextAlloc(offsetof(CharInfo, chars) + (size_t)count + 1);
    memcpy(ciPtr->chars, chars, (size_t)count);
    ciPtr->chars[count] = '\0';
    ciPtr->numChars = count;
    if (chars[count - 1] == '\n' || chars[count - 1] == '\r') {
        ciPtr->numChars--;
    }
    chunkPtr->clientData = ciPtr;

    if (wrapMode != zelTextWordUid) {
        chunkPtr->breakIndex = count;
    } else {
        chunkPtr->breakIndex = WordBreak(segPtr, chars, count, offset + count == segPtr->size);
    }
    return 1;
}
