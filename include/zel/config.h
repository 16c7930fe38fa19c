/*
 * config.h --
 *
 *	The option tables that every widget module describes its options
 *	with, the small enumerations the converters know, state maps, the
 *	results of the scroll-command parser and the priority levels of the
 *	option database.
 *
 *	A table is a static array of Zel_ConfigSpec rows ending with a row
 *	of type ZEL_CONFIG_END:
 *
 *	    static Zel_ConfigSpec configSpecs[] = {
 *	        {ZEL_CONFIG_BORDER, "-background", "background", "Background",
 *	         "#d9d9d9", offsetof(Frame, border), 0, NULL},
 *	        {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
 *	        {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}
 *	    };
 *
 *	The first configuration call replaces the row's texts by uids, so a
 *	table is never const and is shared by every widget of its kind.
 */
#ifndef ZEL_CONFIG_H
#define ZEL_CONFIG_H

#include "zel/types.h"

/* Type codes: what the field at fieldOffset holds and how it converts. */
enum {
    ZEL_CONFIG_BOOLEAN = 1,     /* int 0 or 1 */
    ZEL_CONFIG_INT = 2,         /* int */
    ZEL_CONFIG_DOUBLE = 3,      /* double */
    ZEL_CONFIG_STRING = 4,      /* char *, the field's own heap copy */
    ZEL_CONFIG_UID = 5,         /* Zel_Uid */
    ZEL_CONFIG_COLOR = 6,       /* XColor * */
    ZEL_CONFIG_FONT = 7,        /* XFontStruct * */
    ZEL_CONFIG_BITMAP = 8,      /* Pixmap */
    ZEL_CONFIG_BORDER = 9,      /* Zel_3DBorder * */
    ZEL_CONFIG_RELIEF = 10,     /* int */
    ZEL_CONFIG_CURSOR = 11,     /* Cursor */
    ZEL_CONFIG_ACTIVE_CURSOR = 12, /* Cursor, also defined on the window */
    ZEL_CONFIG_JUSTIFY = 13,    /* int */
    ZEL_CONFIG_ANCHOR = 14,     /* int */
    ZEL_CONFIG_SYNONYM = 15,    /* no field: stands for the row with its databaseName */
    ZEL_CONFIG_CAP_STYLE = 16,  /* int */
    ZEL_CONFIG_JOIN_STYLE = 17, /* int */
    ZEL_CONFIG_PIXELS = 18,     /* int */
    ZEL_CONFIG_MM = 19,         /* double */
    ZEL_CONFIG_WINDOW = 20,     /* Zel_Window * */
    ZEL_CONFIG_CUSTOM = 21,     /* whatever the Zel_CustomOption procedures make of it */
    ZEL_CONFIG_CALLBACK = 22,   /* LangCallback * */
    ZEL_CONFIG_LANGARG = 23,    /* Arg, the field's own copy */
    ZEL_CONFIG_SCALARVAR = 24,  /* Var */
    ZEL_CONFIG_HASHVAR = 25,    /* Var */
    ZEL_CONFIG_ARRAYVAR = 26,   /* Var */
    ZEL_CONFIG_OBJECT = 27,     /* char *, an object's name, the field's own copy */
    ZEL_CONFIG_END = 28
};

/* Row flags (specFlags). */
#define ZEL_CONFIG_COLOR_ONLY 0x1
#define ZEL_CONFIG_MONO_ONLY 0x2
#define ZEL_CONFIG_NULL_OK 0x4          /* an undefined value stores NULL */
#define ZEL_CONFIG_DONT_SET_DEFAULT 0x8 /* the default is never applied */
#define ZEL_CONFIG_OPTION_SPECIFIED 0x10 /* internal: given in this call */
#define ZEL_CONFIG_PREPARED 0x20        /* internal: texts already uids */
#define ZEL_CONFIG_USER_BIT 0x100       /* first of the widget-kind bits */

/* Caller flags of Zel_ConfigureWidget: the given words only. */
#define ZEL_CONFIG_ARGV_ONLY 0x1

/*
 * A custom option (ZEL_CONFIG_CUSTOM).  parseProc stores the value into
 * the field at the offset and returns 0, or 1 with a message.  printProc
 * returns the field as a value: with *freeProcPtr left NULL the value
 * stays the widget's and the caller copies it; otherwise the caller
 * calls *freeProcPtr with the value once done with it.
 */
struct Zel_CustomOption {
    Zel_OptionParseProc *parseProc;
    Zel_OptionPrintProc *printProc;
    ClientData clientData;
};

struct Zel_ConfigSpec {
    int type;
    const char *optionName;     /* "-background"; NULL: takes the value of the row before */
    const char *databaseName;
    const char *databaseClass;
    const char *defaultValue;
    int fieldOffset;
    int specFlags;
    Zel_CustomOption *custom;
};

/* A number/string table; the last entry has a NULL strKey and holds the
 * number returned when nothing matches. */
struct ZelStateMap {
    int numKey;
    const char *strKey;
};

/* Anchor positions. */
enum {
    ZEL_ANCHOR_N, ZEL_ANCHOR_NE, ZEL_ANCHOR_E, ZEL_ANCHOR_SE, ZEL_ANCHOR_S,
    ZEL_ANCHOR_SW, ZEL_ANCHOR_W, ZEL_ANCHOR_NW, ZEL_ANCHOR_CENTER
};

/* Justifications. */
enum { ZEL_JUSTIFY_LEFT, ZEL_JUSTIFY_RIGHT, ZEL_JUSTIFY_CENTER };

/* Results of Zel_GetScrollInfo. */
enum {
    ZEL_SCROLL_MOVETO = 1,
    ZEL_SCROLL_PAGES = 2,
    ZEL_SCROLL_UNITS = 3,
    ZEL_SCROLL_ERROR = 4
};

/* Priority levels of the option database. */
#define ZEL_WIDGET_DEFAULT_PRIO 20
#define ZEL_STARTUP_FILE_PRIO 40
#define ZEL_USER_DEFAULT_PRIO 60
#define ZEL_INTERACTIVE_PRIO 80
#define ZEL_MAX_PRIO 100

#ifndef ZEL_MODULE
/*
 * Inside zelmain only: the steps of configuration that other parts of
 * the core (and the Orb support) build their own configuration on.
 */
extern "C" Zel_ConfigSpec *ZelLookupConfigSpec(Mox_Interp *interp,
                                               Zel_ConfigSpec *specs,
                                               const char *name,
                                               int needFlags, int hateFlags);
extern "C" int ZelApplyConfigValue(Mox_Interp *interp, Zel_Window *winPtr,
                                   Zel_ConfigSpec *specPtr, Arg value,
                                   char *widgRec);
extern "C" Arg ZelConfigInfoList(Mox_Interp *interp, Zel_Window *winPtr,
                                 Zel_ConfigSpec *specPtr, char *widgRec);
extern "C" Arg ZelConfigValueArg(Mox_Interp *interp, Zel_Window *winPtr,
                                 Zel_ConfigSpec *specPtr, char *widgRec,
                                 Mox_FreeProc **freeProcPtr);
/* Zel_ConfigureInfo of a whole table, appended to the result. */
extern "C" void ZelAppendConfigInfo(Mox_Interp *interp, Zel_Window *winPtr,
                                    Zel_ConfigSpec *specs, char *widgRec, int flags);

/* 1 when word abbreviates name: same first letter, name begins with it. */
extern "C" int ZelIsAbbreviation(const char *word, const char *name);
#endif

#endif /* ZEL_CONFIG_H */
