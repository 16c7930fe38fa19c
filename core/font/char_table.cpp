/*
 * char_table.cpp --
 *
 *	The per-font tables of the text routines: what each byte is (normal,
 *	tab, newline, shown as an escape, or skipped) and how wide it is,
 *	and the escape text a byte is shown as.
 */
#include "core/font/font_int.h"

#include <string.h>

namespace {

/* Bytes 7 to 13 have one-letter escapes. */
const int kEscapeFirst = 7;
const char kEscapeLetters[] = "abtnvfr";
const int kEscapeLast = kEscapeFirst + (int)sizeof(kEscapeLetters) - 2;

/* Every character an escape can be made of. */
const char kEscapeChars[] = "0123456789abcdefxtnvr\\";

const char kHexDigits[] = "0123456789abcdef";

/* A font structure holds metrics for at most this many characters from
 * its first, however wide its range: past them a byte has no width to
 * read. */
const unsigned kMaxPerChar = 255;

/* Pixel width of a character of the font; the font's range was checked. */
int
glyphWidth(const XFontStruct *font, int c)
{
    if (font->per_char == NULL) {
        return font->min_bounds.width;
    }
    return font->per_char[c - (int)font->min_char_or_byte2].width;
}

bool
inFontRange(const XFontStruct *font, int c)
{
    return c != 127 && (unsigned)c >= font->min_char_or_byte2 &&
           (unsigned)c <= font->max_char_or_byte2 &&
           (font->per_char == NULL || (unsigned)c - font->min_char_or_byte2 < kMaxPerChar);
}

} // namespace

/*
 * ZelCharEscape --
 *
 *	Writes the escape text of byte c into buffer (at least 5 bytes):
 *	"\n" and the like for the bytes that have a letter, else "\x" and
 *	two hexadecimal digits.  Returns its length.
 */
extern "C" int
ZelCharEscape(int c, char *buffer)
{
    buffer[0] = '\\';
    if (c >= kEscapeFirst && c <= kEscapeLast) {
        buffer[1] = kEscapeLetters[c - kEscapeFirst];
        buffer[2] = '\0';
        return 2;
    }
    buffer[1] = 'x';
    buffer[2] = kHexDigits[(c >> 4) & 0xF];
    buffer[3] = kHexDigits[c & 0xF];
    buffer[4] = '\0';
    return 4;
}

extern "C" void
ZelFontCharTable(ZelFontRecord *fontPtr)
{
    const XFontStruct *font = fontPtr->font;
    char *types = (char *)ZelAlloc(256);
    int *widths = (int *)ZelAlloc(256 * sizeof(int));
    for (int c = 0; c < 256; c++) {
        types[c] = ZEL_CHAR_REPLACE;
        widths[c] = 0;
        if (inFontRange(font, c)) {
            types[c] = ZEL_CHAR_NORMAL;
            widths[c] = glyphWidth(font, c);
        }
    }

    /* Escapes can only be shown when the font has all their characters. */
    bool canEscape = true;
    for (const char *p = kEscapeChars; *p != '\0'; p++) {
        if (types[(unsigned char)*p] != ZEL_CHAR_NORMAL) {
            canEscape = false;
        }
    }
    for (int c = 0; c < 256; c++) {
        if (types[c] != ZEL_CHAR_REPLACE) {
            continue;
        }
        if (canEscape) {
            char escape[5];
            ZelCharEscape(c, escape);
            for (const char *p = escape; *p != '\0'; p++) {
                widths[c] += widths[(unsigned char)*p];
            }
        } else {
            types[c] = ZEL_CHAR_SKIP;
        }
    }
    types['\n'] = ZEL_CHAR_NEWLINE;
    types['\t'] = ZEL_CHAR_TAB;
    widths['\t'] = 0;

    int tabWidth = types['0'] == ZEL_CHAR_NORMAL ? widths['0'] : font->max_bounds.width;
    fontPtr->tabWidth = 8 * tabWidth == 0 ? 1 : 8 * tabWidth;
    fontPtr->types = types;
    fontPtr->widths = widths;
}
