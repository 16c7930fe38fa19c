/*
 * button_int.h --
 *
 *	The record shared by the four widgets of the button family (label,
 *	button, checkbutton and radiobutton) and what their sources share.
 *	The four kinds have one record, one option table and one set of
 *	procedures; each is a kit class of its own, and the class tells the
 *	kind (its place in zelButtonClasses).
 */
#ifndef ZEL_CORE_BUTTON_INT_H
#define ZEL_CORE_BUTTON_INT_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/resources.h"

/* The kinds, in the order of zelButtonClasses. */
enum ZelButtonType {
    ZEL_BUTTON_LABEL,
    ZEL_BUTTON_BUTTON,
    ZEL_BUTTON_CHECK,
    ZEL_BUTTON_RADIO,
    ZEL_BUTTON_TYPES
};

/* The option kind bits: a kind's bit is its class's need mask. */
#define ZEL_BUTTON_LABEL_KIND 0x100
#define ZEL_BUTTON_BUTTON_KIND 0x200
#define ZEL_BUTTON_CHECK_KIND 0x400
#define ZEL_BUTTON_RADIO_KIND 0x800

/* flags: the check or radio button is selected. */
#define ZEL_BUTTON_SELECTED ZEL_KIT_USER_BIT

struct ZelButton {
    ZelKitWidget kit;           /* kit.border is -background */
    char *text;                 /* -text, or the text variable's text */
    int numChars;
    int underline;              /* -underline: the character underlined, -1 none */
    ZelKitVarLink textVariable; /* -textvariable */
    Pixmap bitmap;              /* -bitmap */
    char *imageString;          /* -image */
    Zel_Image *image;           /* its instance */
    char *selectImageString;    /* -selectimage, or a button's -activeimage */
    Zel_Image *selectImage;     /* its instance */
    Zel_Uid state;              /* -state; NULL for a label, which has none */
    Zel_3DBorder *activeBorder; /* -activebackground */
    XFontStruct *font;
    XColor *normalFg;           /* -foreground */
    XColor *activeFg;           /* -activeforeground */
    XColor *disabledFg;         /* -disabledforeground, NULL: the gray stipple */
    GC normalTextGC;
    GC activeTextGC;            /* not for a label */
    Pixmap grayStipple;         /* "gray50", got when a disabled look needs it */
    GC disabledGC;              /* disabled text, or the stipple that greys the widget */
    Arg widthValue;             /* -width as given */
    Arg heightValue;            /* -height as given */
    int width;                  /* characters of text, or pixels of a bitmap or image; 0: natural */
    int height;                 /* lines of text, or pixels */
    int wrapLength;             /* -wraplength, 0: no wrapping */
    int padX, padY;             /* never negative once configured */
    int anchor;
    int justify;
    int indicatorOn;            /* -indicatoron */
    Zel_3DBorder *selectBorder; /* -selectcolor, may be NULL */
    int textWidth, textHeight;  /* the laid-out text */
    int indicatorSpace;         /* room left of the contents for the indicator, 0: none */
    int indicatorDiameter;
    ZelKitVarLink selectVariable; /* -variable */
    Arg onValue;                /* -onvalue, or a radiobutton's -value */
    Arg offValue;               /* -offvalue */
    Cursor cursor;
    char *takeFocus;
    LangCallback *command;      /* -command */
};

/* The classes, indexed by ZelButtonType. */
extern const ZelKitClass zelButtonClasses[ZEL_BUTTON_TYPES];

static inline ZelButtonType
ZelButtonTypeOf(const ZelButton *butPtr)
{
    return (ZelButtonType)(butPtr->kit.classPtr - zelButtonClasses);
}

/* The subcommand tables of the kinds (button_cmd.cpp). */
extern const ZelKitSubcommandTable zelButtonCommands[ZEL_BUTTON_TYPES];

/* The creation command of a kind (button.cpp). */
int ZelButtonCreate(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv,
                    ZelButtonType type);

/* The size asked for, from the options and contents. */
void ZelButtonComputeGeometry(ZelButton *butPtr);

/* The select image is the one shown: the widget is selected, or is a
 * button in the active state (its -activeimage). */
bool ZelButtonShowsSelectImage(const ZelButton *butPtr);

/* Runs the button as a click would: the variable, then -command. */
int ZelButtonInvoke(ZelButton *butPtr);

/* The idle display pass (button_draw.cpp). */
void ZelButtonDisplay(ZelKitWidget *widgetPtr, unsigned what);

/* The creation commands. */
extern "C" Mox_CmdProc Zel_LabelCmd, Zel_ButtonCmd, Zel_CheckbuttonCmd, Zel_RadiobuttonCmd;

#endif /* ZEL_CORE_BUTTON_INT_H */
