/*
 * message_int.h --
 *
 *	The message widget's record and what its sources share.  A message
 *	shows a read-only text of several lines, broken at newlines and
 *	between words; unless given a line length it chooses one that gives
 *	the text block the wanted aspect ratio.
 */
#ifndef ZEL_CORE_MESSAGE_INT_H
#define ZEL_CORE_MESSAGE_INT_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/resources.h"

struct ZelMessage {
    ZelKitWidget kit;           /* kit.border is -background */
    char *text;                 /* -text, or the text variable's text */
    int numChars;
    ZelKitVarLink textVariable; /* -textvariable */
    XFontStruct *font;
    XColor *fgColor;            /* -foreground */
    GC textGC;
    int padX, padY;             /* -1 asks for a value from the font */
    int anchor;                 /* where the text block sits in a window of another size */
    int width;                  /* -width: the line length; 0 or less: by the aspect ratio */
    int aspect;                 /* -aspect: the wanted 100 x width / height */
    int justify;                /* of each line within msgWidth */
    Cursor cursor;
    char *takeFocus;
    int msgWidth;               /* the widest line */
    int msgHeight;              /* lines x (ascent + descent) */
};

extern const ZelKitClass zelMessageClass;

/* The creation command "message". */
extern "C" Mox_CmdProc Zel_MessageCmd;

/*
 * ZelMessageBlock --
 *
 *	The text broken into lines of at most a line length: its widest
 *	line and its count of lines (an empty text has one line).
 */
struct ZelMessageBlock {
    int width;
    int lines;
};

typedef ZelMessageBlock ZelMessageMeasureProc(void *clientData, int lineLength);

/*
 * ZelMessageSearch --
 *
 *	What the line-length search works with: the aspect ratio wanted,
 *	the line length given (0 or less: none), the screen's width, the
 *	height of a line and what the block has around it each way.
 */
struct ZelMessageSearch {
    int aspect;
    int givenLength;
    int screenWidth;
    int lineHeight;
    int extraWidth;             /* 2 x (inset + padX) */
    int extraHeight;            /* 2 x (inset + padY) */
};

/* The block of the line length the search settles on (message_layout.cpp). */
ZelMessageBlock ZelMessageChooseBlock(const ZelMessageSearch *searchPtr,
                                      ZelMessageMeasureProc *measure, void *clientData);

/* The size asked for, and the idle display pass. */
void ZelMessageComputeGeometry(ZelMessage *msgPtr);
void ZelMessageDisplay(ZelKitWidget *widgetPtr, unsigned what);

#endif /* ZEL_CORE_MESSAGE_INT_H */
