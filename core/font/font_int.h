/*
 * font_int.h --
 *
 *	The font registry's record, shared by the registry and the text
 *	routines that measure and draw with its character tables.
 */
#ifndef ZEL_CORE_FONT_INT_H
#define ZEL_CORE_FONT_INT_H

#include "core/window/window_int.h"
#include "zel/resources.h"

/* What each byte of a string is to the text routines. */
enum {
    ZEL_CHAR_NORMAL = 1,  /* drawn by the font as it is */
    ZEL_CHAR_TAB = 2,
    ZEL_CHAR_NEWLINE = 3,
    ZEL_CHAR_REPLACE = 4, /* shown as a backslash escape */
    ZEL_CHAR_SKIP = 5     /* no width, not drawn */
};

/*
 * ZelFontRecord --
 *
 *	One per distinct font name on a display, shared by every holder of
 *	the name.  Widths are ints: an escape or a glyph of a large font can
 *	be wider than a byte holds.
 */
typedef struct ZelFontRecord {
    XFontStruct *font;
    Display *display;
    int refCount;
    char *types;                /* 256 character types, NULL until needed */
    int *widths;                /* 256 pixel widths, NULL until needed */
    int tabWidth;
    Mox_HashEntry *nameHashPtr;
} ZelFontRecord;

extern "C" void ZelFontInit(void);
extern "C" void ZelFontCharTable(ZelFontRecord *fontPtr);

/* The escape text a byte is shown as ("\n", "\x1f") into a buffer of
 * at least 5 bytes; answers its length. */
extern "C" int ZelCharEscape(int c, char *buffer);

/* The x a tab at x reaches: the next multiple of the tab width counted
 * from the tab origin. */
static inline int
ZelNextTabStop(const ZelFontRecord *fontPtr, int x, int tabOrigin)
{
    int newX = x + fontPtr->tabWidth;
    int rem = (newX - tabOrigin) % fontPtr->tabWidth;
    if (rem < 0) {
        rem += fontPtr->tabWidth;
    }
    return newX - rem;
}

/* The record of a font the registry holds, with its character tables
 * built; any other font is a panic naming the caller. */
extern "C" ZelFontRecord *ZelFontRecordOf(XFontStruct *font,
                                          const char *caller);

#endif /* ZEL_CORE_FONT_INT_H */
