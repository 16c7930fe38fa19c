/*
 * font.h --
 *
 *	The port's font table.  A font id (the X Font) is an index into the
 *	table and, under the same number, the local id of the logical font
 *	in the port's memory presentation space.  Index 0 is never handed
 *	out: it stands for the presentation space's default font.
 */
#ifndef ZEL_OS2_FONT_FONT_H
#define ZEL_OS2_FONT_FONT_H

#include "pm/pmgpi.h"
#include "zel/xlib.h"

#define ZEL_OS2_MAX_FONTS 255

/* The code page of the symbol faces. */
#define ZEL_OS2_SYMBOL_CODEPAGE 65400

struct ZelOS2FontEntry {
    FATTRS fattrs;
    POINTL shear;        /* character shear, (0, 1) when upright */
    LONG shearFlag;      /* the shear must be set when the font is used */
    LONG outlineFlag;    /* an outline font: the character box must be set */
    LONG size;           /* tenths of a pixel */
    FONTMETRICS metrics; /* filled by XQueryFont */
};

/* What a font name asks for: the entry's attributes, and whether the
 * size was given in points (which the closeness score compares). */
struct ZelOS2FontRequest {
    ZelOS2FontEntry entry;
    bool pointSizeGiven;
};

/* A fresh entry: record length 56, nothing else set, upright, 12 pixels. */
void ZelOS2InitFontEntry(ZelOS2FontEntry *entry);

/* Fills the request from an X11 font name by the first form that accepts
 * it (XLFD, family-size-styles list, alias, points and face, face);
 * vertFontRes is the display's vertical font resolution. */
void ZelOS2ParseFontName(const char *name, LONG vertFontRes, ZelOS2FontRequest *request);

/* The entry of a loaded font id, null for any other id. */
ZelOS2FontEntry *ZelOS2FontEntryOf(Font font);

/* Selects a font into a presentation space for measuring or drawing, with
 * its shear and character box, and puts the previous character set back
 * afterwards. */
LONG ZelOS2SelectFont(HPS ps, Font font);
void ZelOS2DeselectFont(HPS ps, Font font, LONG savedSet);

void ZelOS2SetCharBox(HPS ps, LONG height, LONG width);

extern "C" XFontStruct *XQueryFont(Display *display, Font font);

#endif /* ZEL_OS2_FONT_FONT_H */
