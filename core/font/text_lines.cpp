/*
 * text_lines.cpp --
 *
 *	Multi-line text: breaking a text into lines at newlines and at word
 *	breaks before a wrap length, its size, and drawing it justified with
 *	one character underlined.
 */
#include "core/font/font_int.h"
#include "zel/config.h"

#include <ctype.h>
#include <limits.h>

namespace {

const int kLineFlags = ZEL_WHOLE_WORDS | ZEL_AT_LEAST_ONE;

/* The characters of the next line of p (remaining bytes), and its width. */
int
nextLine(XFontStruct *font, const char *p, int remaining, int maxWidth, int *widthPtr)
{
    return ZelMeasureChars(font, p, remaining, 0, maxWidth, 0, kLineFlags, widthPtr);
}

/* Skips the one white-space character that ended a line; answers how many
 * characters were skipped. */
int
skipBreak(const char *p, int remaining)
{
    return remaining > 0 && isspace((unsigned char)*p) ? 1 : 0;
}

} // namespace

extern "C" void
ZelComputeTextGeometry(XFontStruct *font, const char *string, int numChars,
                       int wrapLength, int *widthPtr, int *heightPtr)
{
    int maxWidth = wrapLength > 0 ? wrapLength : INT_MAX;
    const char *p = string;
    int remaining = numChars > 0 ? numChars : 0;
    int lines = 1, widest = 0;
    for (;;) {
        int width;
        int n = nextLine(font, p, remaining, maxWidth, &width);
        if (width > widest) {
            widest = width;
        }
        p += n;
        remaining -= n;
        if (remaining <= 0) {
            break;
        }
        int skipped = skipBreak(p, remaining);
        p += skipped;
        remaining -= skipped;
        lines++;
    }
    *widthPtr = widest;
    *heightPtr = lines * (font->ascent + font->descent);
}

extern "C" void
ZelDisplayText(Display *display, Drawable drawable, XFontStruct *font,
               const char *string, int numChars, int x, int y, int length,
               int justify, int underline, GC gc)
{
    const char *p = string;
    int remaining = numChars > 0 ? numChars : 0;
    y += font->ascent;
    for (;;) {
        int width;
        int n = nextLine(font, p, remaining, length, &width);
        int lineX = x;
        if (justify == ZEL_JUSTIFY_CENTER) {
            lineX = x + (length - width) / 2;
        } else if (justify == ZEL_JUSTIFY_RIGHT) {
            lineX = x + (length - width);
        }
        ZelDisplayChars(display, drawable, gc, font, p, n, lineX, y, lineX, 0);
        if (underline >= 0 && underline < n) {
            ZelUnderlineChars(display, drawable, gc, font, p, lineX, y, lineX, 0,
                              underline, underline);
        }
        y += font->ascent + font->descent;
        p += n;
        remaining -= n;
        underline -= n;
        if (remaining <= 0) {
            break;
        }
        int skipped = skipBreak(p, remaining);
        p += skipped;
        remaining -= skipped;
        underline -= skipped;
    }
}
