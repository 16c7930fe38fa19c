/*
 * text_chars.cpp --
 *
 *	Measuring, drawing and underlining one run of characters.  All three
 *	walk the string with the same character model (font_int.h), so what
 *	is drawn is what was measured: tabs stop at multiples of the tab
 *	width from the tab origin, replaced characters take the room of
 *	their escapes.
 */
#include "core/font/font_int.h"

#include <ctype.h>

namespace {

/* A bound no text reaches: measuring up to a position, not to a width. */
const int kNoLimit = 1000000;

bool
isSpaceOrNul(int c)
{
    return c == 0 || isspace(c);
}

} // namespace

// Keeps two positions: curX after the last accepted character, newX after the one being tried.
// *nextXPtr receives an absolute x, startX included. With 10-pixel characters, startX 0 and maxX
// 35, "ab cd" stops at the c: 2 characters ending at 20 under ZEL_WHOLE_WORDS, 3 ending at 30 with
// no flags.
extern "C" int
ZelMeasureChars(XFontStruct *font, const char *source, int maxChars,
                int startX, int maxX, int tabOrigin, int flags, int *nextXPtr)
{
    ZelFontRecord *fontPtr = ZelFontRecordOf(font, "ZelMeasureChars");
    // Unsigned, so that bytes above 127 give neither negative table indexes nor invalid isspace
    // arguments.
    const unsigned char *start = (const unsigned char *)source;
    const unsigned char *end = start + (maxChars > 0 ? maxChars : 0);
    const unsigned char *term = start; /* just after the last word break */
    int termX = 0;
    int curX = startX, newX = startX;
    const unsigned char *c;

    for (c = start; c < end; c++) {
        switch (fontPtr->types[*c]) {
        case ZEL_CHAR_NORMAL:
        case ZEL_CHAR_REPLACE:
            newX += fontPtr->widths[*c];
            break;
        case ZEL_CHAR_TAB:
            if (!(flags & ZEL_IGNORE_TABS)) {
                newX = ZelNextTabStop(fontPtr, newX, tabOrigin);
            }
            break;
        case ZEL_CHAR_NEWLINE:
            if (!(flags & ZEL_NEWLINES_NOT_SPECIAL)) {
                goto walked;
            }
            newX += fontPtr->widths[*c];
            break;
        case ZEL_CHAR_SKIP:
            break;
        default:
            Mox_Panic("Unknown type %d in ZelMeasureChars", fontPtr->types[*c]);
        }
        // A character ending exactly at maxX still fits. Leaving here, c is the character that did
        // not fit, with curX before it and newX after it; the steps below the loop rely on this.
        if (newX > maxX) {
            break;
        }
        // The break lies before the white space, which is therefore not counted. The end of the
        // range is a break too, tested without reading c[1] beyond it.
        if (isSpaceOrNul(c + 1 < end ? c[1] : 0)) {
            term = c + 1;
            termX = newX;
        }
        curX = newX;
    }

walked:
    if ((flags & ZEL_PARTIAL_OK) && c < end && curX < maxX) {
        curX = newX;
        c++;
    }
    // With no break reached, the word is cut where room ran out, or after one character if none
    // fit, so that a wrapping loop advances. Leading white space is excepted: the count can then
    // be 0, and the loops in text_lines.cpp move on by skipping that character.
    if ((flags & ZEL_AT_LEAST_ONE) && term == start && c < end && !isspace(*start)) {
        term = c;
        termX = curX;
        if (term == start) {
            term++;
            termX = newX;
        }
    } else if (c >= end || !(flags & ZEL_WHOLE_WORDS)) {
        term = c;
        termX = curX;
    }
    *nextXPtr = termX;
    return (int)(term - start);
}

extern "C" void
ZelDisplayChars(Display *display, Drawable drawable, GC gc, XFontStruct *font,
                const char *string, int numChars, int x, int y, int tabOrigin,
                int flags)
{
    ZelFontRecord *fontPtr = ZelFontRecordOf(font, "ZelDisplayChars");
    const unsigned char *p = (const unsigned char *)string;
    const unsigned char *end = p + (numChars > 0 ? numChars : 0);
    const unsigned char *run = p; /* first character not drawn yet */
    int runX = x, curX = x;

    for (; p < end; p++) {
        int type = fontPtr->types[*p];
        // Normal characters only add up their widths, so a whole stretch goes out in one
        // XDrawString call.
        if (type == ZEL_CHAR_NORMAL) {
            curX += fontPtr->widths[*p];
            continue;
        }
        if (p != run) {
            XDrawString(display, drawable, gc, runX, y, (const char *)run, (int)(p - run));
        }
        if (type == ZEL_CHAR_TAB) {
            if (!(flags & ZEL_IGNORE_TABS)) {
                curX = ZelNextTabStop(fontPtr, curX, tabOrigin);
            }
        } else if (type == ZEL_CHAR_REPLACE ||
                   (type == ZEL_CHAR_NEWLINE && (flags & ZEL_NEWLINES_NOT_SPECIAL))) {
            char escape[5];
            int length = ZelCharEscape(*p, escape);
            XDrawString(display, drawable, gc, curX, y, escape, length);
            curX += fontPtr->widths[*p];
        } else if (type == ZEL_CHAR_NEWLINE) {
            // Drawing carries on one line lower from the original x, whereas ZelMeasureChars stops
            // at such a newline.
            y += font->ascent + font->descent;
            curX = x;
        } else if (type != ZEL_CHAR_SKIP) {
            Mox_Panic("Unknown type %d in ZelDisplayChars", type);
        }
        // Must follow the changes to curX, since the next run starts where this character ended.
        run = p + 1;
        runX = curX;
    }
    // No special character follows the last run to flush it.
    if (p != run) {
        XDrawString(display, drawable, gc, runX, y, (const char *)run, (int)(p - run));
    }
}

extern "C" void
ZelUnderlineChars(Display *display, Drawable drawable, GC gc, XFontStruct *font,
                  const char *string, int x, int y, int tabOrigin, int flags,
                  int firstChar, int lastChar)
{
    unsigned long value;
    if (XGetFontProperty(font, XA_UNDERLINE_POSITION, &value)) {
        y += (int)(long)value;
    } else {
        // The font names no underline position, so half its deepest descent below the baseline
        // serves.
        y += font->max_bounds.descent / 2;
    }
    int height = XGetFontProperty(font, XA_UNDERLINE_THICKNESS, &value) ? (int)(long)value : 2;

    int left, right;
    ZelMeasureChars(font, string, firstChar, x, kNoLimit, tabOrigin, flags, &left);
    // lastChar is included: 2 to 4 measures 3 characters. Starting from left keeps tab stops where
    // drawing puts them.
    ZelMeasureChars(font, string + firstChar, lastChar + 1 - firstChar, left, kNoLimit,
                    tabOrigin, flags, &right);
    XFillRectangle(display, drawable, gc, left, y, (unsigned)(right - left), (unsigned)height);
}
