/*
 * config_types.cpp --
 *
 *	One set of converters per type code of the option tables.  Setting
 *	converts first and only then releases what the field held, so a
 *	failed conversion leaves the field as it was and a value that is
 *	set again to itself keeps its resource alive.
 */
#include "core/config/config_types.h"

#include <stdlib.h>
#include <string.h>

#include "zel/window.h"

// Converts option values between the language and the fields of a widget record, through one table
// row of set, get and free procedures per type code. configure.cpp asks ZelConfigTypeOf for the
// row, then calls setProc to store a value, getProc to report it or freeProc to release the field.
// A getter either hands out a new value together with ZelConfigReleaseValue or leaves the caller's
// *freeProcPtr alone, so the caller must set that to NULL beforehand. FIELD finds the field at its
// byte offset in the record and works only where widgRec and specPtr are in scope; the free
// procedures get the field's address instead.
#define FIELD(type) (*(type *)(widgRec + specPtr->fieldOffset))

/*
 * Values handed out by the getters.
 */

void
ZelConfigReleaseValue(char *value)
{
    // Mox_FreeProc passes a char pointer, so the value is cast back to the Arg it was.
    // ZelConfigValueArg also uses this procedure for the texts and undefined values it makes
    // itself.
    LangFreeArg((Arg)value);
}

// Marks a value as the caller's to release. Use it only for values made for this call: on a
// field's own value it would make the caller free what the record still points to.
static Arg
ownedValue(Arg value, Mox_FreeProc **freeProcPtr)
{
    *freeProcPtr = ZelConfigReleaseValue;
    return value;
}

static Arg
textValue(const char *text, Mox_FreeProc **freeProcPtr)
{
    // A NULL text gives NULL and leaves *freeProcPtr untouched. ZelConfigValueArg turns that NULL
    // into the undefined value and sets the release procedure itself.
    if (text == NULL) {
        return NULL;
    }
    // LangSetString gets the address of this slot, so it must hold NULL and not an indeterminate
    // pointer. intValue and doubleValue start the same way.
    Arg value = NULL;
    LangSetString(&value, text);
    return ownedValue(value, freeProcPtr);
}

static Arg
intValue(int number, Mox_FreeProc **freeProcPtr)
{
    Arg value = NULL;
    LangSetInt(&value, number);
    return ownedValue(value, freeProcPtr);
}

static Arg
doubleValue(double number, Mox_FreeProc **freeProcPtr)
{
    Arg value = NULL;
    LangSetDouble(&value, number);
    return ownedValue(value, freeProcPtr);
}

// The copy comes from malloc because setString and freeString release it with free. Callers do not
// test for NULL, as running out of memory ends in Mox_Panic.
static char *
copyText(const char *text)
{
    // Includes the terminating zero: "abc" takes 4 bytes and "" takes 1, so an empty text is still
    // a real allocation.
    size_t size = strlen(text) + 1;
    char *copy = (char *)malloc(size);
    if (copy == NULL) {
        Mox_Panic("out of memory for an option's text");
    }
    memcpy(copy, text, size);
    return copy;
}

/*
 * Numbers.
 */

static int
setBoolean(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
           Arg value, int isNull, char *widgRec)
{
    return Mox_GetBoolean(interp, value, &FIELD(int));
}

static int
setInt(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
       Arg value, int isNull, char *widgRec)
{
    // Parsing goes into a local first, so the field is written only after success. With 5 in the
    // field and a word that is no integer, the field still holds 5 and the caller gets 1.
    int number;
    if (Mox_GetInt(interp, value, &number) != 0) {
        return 1;
    }
    FIELD(int) = number;
    return 0;
}

static int
setDouble(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    return Mox_GetDouble(interp, value, &FIELD(double));
}

static Arg
getInt(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
       char *widgRec, Mox_FreeProc **freeProcPtr)
{
    return intValue(FIELD(int), freeProcPtr);
}

static Arg
getBoolean(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
           char *widgRec, Mox_FreeProc **freeProcPtr)
{
    // Any nonzero field is reported as 1, so a field that other code set to 4 reads as 1, not 4.
    return intValue(FIELD(int) != 0, freeProcPtr);
}

static Arg
getDouble(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    return doubleValue(FIELD(double), freeProcPtr);
}

/*
 * Texts: strings and object names are heap copies, uids are shared.
 */

static int
setString(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    // Null and empty stay distinct: a null value stores a NULL pointer, which getString reports as
    // undefined, while "" stores a one-byte copy and is reported as an empty text. isNull can be
    // set only on rows with ZEL_CONFIG_NULL_OK.
    char *copy = isNull ? NULL : copyText(LangString(value));
    // The first set on a record frees whatever the field starts with, so the record must have been
    // zeroed before it is configured. The same holds for the other setters that release an old
    // value.
    free(FIELD(char *));
    FIELD(char *) = copy;
    return 0;
}

static Arg
getString(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    return textValue(FIELD(char *), freeProcPtr);
}

static void
freeString(char *fieldPtr, Display *display)
{
    // free accepts NULL, so no test is needed. Clearing the pointer afterwards makes a second
    // Zel_FreeOptions on the same record harmless for this field.
    free(*(char **)fieldPtr);
    *(char **)fieldPtr = NULL;
}

static int
setUid(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
       Arg value, int isNull, char *widgRec)
{
    // The old uid is simply overwritten: uids are shared and the field holds no use of them, which
    // is why the type has no free procedure in the table.
    FIELD(Zel_Uid) = isNull ? NULL : Zel_GetUid(LangString(value));
    return 0;
}

static Arg
getUid(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
       char *widgRec, Mox_FreeProc **freeProcPtr)
{
    return textValue(FIELD(Zel_Uid), freeProcPtr);
}

static Arg
getObject(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    // The field holds the object's name, stored by setString, and the object is looked up again on
    // every report. *freeProcPtr stays as the caller set it, so the found value is not released by
    // the caller.
    const char *name = FIELD(char *);
    return name ? LangFindWidgetValue(interp, name) : NULL;
}

/*
 * Shared resources looked up by the uid of their name: colours, fonts
 * and 3-D borders.  Each keeps one use for the field.
 */

template <class T, T *(*get)(Mox_Interp *, Zel_Window *, Zel_Uid),
          void (*release)(T *)>
static int
setResource(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
            Arg value, int isNull, char *widgRec)
{
    // The procedures are template arguments, so every instance keeps the plain ZelConfigSetProc
    // signature and fits the table. A null value skips the lookup and leaves newResource NULL,
    // which empties the field.
    T *newResource = NULL;
    if (!isNull) {
        newResource = get(interp, winPtr, Zel_GetUid(LangString(value)));
        if (newResource == NULL) {
            return 1;
        }
    }
    // The new use is taken before the old one is given up. If the field holds the only use of a
    // colour and the same name is set again, the count goes 1, 2, 1; releasing first would take it
    // to 0 and could destroy the colour.
    if (FIELD(T *) != NULL) {
        release(FIELD(T *));
    }
    FIELD(T *) = newResource;
    return 0;
}

template <class T, const char *(*nameOf)(T *)>
static Arg
getResource(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
            char *widgRec, Mox_FreeProc **freeProcPtr)
{
    // Only the name is reported, and textValue copies it, so the caller's release does not touch
    // the resource or the field's use of it.
    T *resource = FIELD(T *);
    return resource ? textValue(nameOf(resource), freeProcPtr) : NULL;
}

template <class T, void (*release)(T *)>
static void
freeResource(char *fieldPtr, Display *display)
{
    // The table has no type information at the call, so the field's address arrives as char * and
    // T must match what the setter stored there. The NULL test covers fields that were never set
    // or are already released.
    T **resourcePtr = (T **)fieldPtr;
    if (*resourcePtr != NULL) {
        release(*resourcePtr);
        *resourcePtr = NULL;
    }
}

// These constants name the template instances for the table. A get or release function whose
// signature does not match the template parameters fails to compile here.
static constexpr ZelConfigSetProc *setColor =
    setResource<XColor, Zel_GetColor, Zel_FreeColor>;
static constexpr ZelConfigGetProc *getColor = getResource<XColor, Zel_NameOfColor>;
static constexpr ZelConfigFreeProc *freeColor = freeResource<XColor, Zel_FreeColor>;
static constexpr ZelConfigSetProc *setFont =
    setResource<XFontStruct, Zel_GetFontStruct, Zel_FreeFontStruct>;
static constexpr ZelConfigGetProc *getFont =
    getResource<XFontStruct, Zel_NameOfFontStruct>;
static constexpr ZelConfigFreeProc *freeFont =
    freeResource<XFontStruct, Zel_FreeFontStruct>;
static constexpr ZelConfigSetProc *setBorder =
    setResource<Zel_3DBorder, Zel_Get3DBorder, Zel_Free3DBorder>;
static constexpr ZelConfigGetProc *getBorder =
    getResource<Zel_3DBorder, Zel_NameOf3DBorder>;
static constexpr ZelConfigFreeProc *freeBorder =
    freeResource<Zel_3DBorder, Zel_Free3DBorder>;

/*
 * Bitmaps and cursors are ids of their display.
 */

static int
setBitmap(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    // None plays the part that NULL plays for pointers: an empty field. These types cannot use the
    // resource templates, because naming and releasing an id also need its display.
    Pixmap newBitmap = None;
    if (!isNull) {
        newBitmap = Zel_GetBitmap(interp, winPtr, Zel_GetUid(LangString(value)));
        if (newBitmap == None) {
            return 1;
        }
    }
    if (FIELD(Pixmap) != None) {
        Zel_FreeBitmap(winPtr->display, FIELD(Pixmap));
    }
    FIELD(Pixmap) = newBitmap;
    return 0;
}

static Arg
getBitmap(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    // An empty field must not reach Zel_NameOfBitmap, since None is no bitmap; it is reported as
    // NULL, which the caller turns into the undefined value.
    Pixmap bitmap = FIELD(Pixmap);
    return bitmap != None
        ? textValue(Zel_NameOfBitmap(winPtr->display, bitmap), freeProcPtr)
        : NULL;
}

static void
freeBitmap(char *fieldPtr, Display *display)
{
    // The display comes in as a parameter because Zel_FreeOptions has no window to take it from.
    // It must be the display the bitmap was obtained on.
    Pixmap *bitmapPtr = (Pixmap *)fieldPtr;
    if (*bitmapPtr != None) {
        Zel_FreeBitmap(display, *bitmapPtr);
        *bitmapPtr = None;
    }
}

/* Cursors take the value itself, which may name a file or a list. */
static int
setCursor(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    Cursor newCursor = None;
    if (!isNull) {
        newCursor = Zel_GetCursor(interp, winPtr, value);
        if (newCursor == None) {
            return 1;
        }
    }
    if (FIELD(Cursor) != None) {
        Zel_FreeCursor(winPtr->display, FIELD(Cursor));
    }
    FIELD(Cursor) = newCursor;
    // Both cursor codes share this setter and differ only here: the active kind also puts the
    // cursor on the window at once, while the plain kind just stores it. A null value passes None
    // on to the window as well.
    if (specPtr->type == ZEL_CONFIG_ACTIVE_CURSOR) {
        Zel_DefineCursor(winPtr, newCursor);
    }
    return 0;
}

static Arg
getCursor(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    Cursor cursor = FIELD(Cursor);
    return cursor != None
        ? textValue(Zel_NameOfCursor(winPtr->display, cursor), freeProcPtr)
        : NULL;
}

static void
freeCursor(char *fieldPtr, Display *display)
{
    Cursor *cursorPtr = (Cursor *)fieldPtr;
    if (*cursorPtr != None) {
        Zel_FreeCursor(display, *cursorPtr);
        *cursorPtr = None;
    }
}

/*
 * Enumerations, each with its parser and its namer.
 */

#define ENUM_CONVERTERS(kind, parser, namer)                                  \
    static int set##kind(Mox_Interp *interp, Zel_Window *winPtr,             \
                         const Zel_ConfigSpec *specPtr, Arg value, int isNull, \
                         char *widgRec)                                       \
    {                                                                         \
        int number;                                                           \
        if (parser(interp, LangString(value), &number) != 0) {                \
            return 1;                                                         \
        }                                                                     \
        FIELD(int) = number;                                                  \
        return 0;                                                             \
    }                                                                         \
    static Arg get##kind(Mox_Interp *interp, Zel_Window *winPtr,             \
                         const Zel_ConfigSpec *specPtr, char *widgRec,        \
                         Mox_FreeProc **freeProcPtr)                          \
    {                                                                         \
        return textValue(namer(FIELD(int)), freeProcPtr);                     \
    }

/* Reliefs are looked up by uid. */
static int
getReliefOfText(Mox_Interp *interp, const char *text, int *reliefPtr)
{
    // Zel_GetRelief wants a uid where the other parsers take plain text. This adapter gives it the
    // parameter list that ENUM_CONVERTERS calls, with the text turned into a uid on the way.
    return Zel_GetRelief(interp, Zel_GetUid(text), reliefPtr);
}

// Each line defines a setter and a getter, so Relief yields setRelief and getRelief. The parser
// fills an int and returns 0 on success; the namer turns that int back into a text, which is
// copied for the caller.
ENUM_CONVERTERS(Relief, getReliefOfText, Zel_NameOfRelief)
ENUM_CONVERTERS(Justify, Zel_GetJustify, Zel_NameOfJustify)
ENUM_CONVERTERS(Anchor, Zel_GetAnchor, Zel_NameOfAnchor)
ENUM_CONVERTERS(CapStyle, Zel_GetCapStyle, Zel_NameOfCapStyle)
ENUM_CONVERTERS(JoinStyle, Zel_GetJoinStyle, Zel_NameOfJoinStyle)

/*
 * Screen distances.
 */

static int
setPixels(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    // The distance is resolved against winPtr when it is set, and only the pixel count is kept.
    // The table pairs this setter with getInt, so a report gives that number and not the text the
    // user wrote.
    int pixels;
    if (Zel_GetPixels(interp, winPtr, LangString(value), &pixels) != 0) {
        return 1;
    }
    FIELD(int) = pixels;
    return 0;
}

static int
setMM(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
      Arg value, int isNull, char *widgRec)
{
    // Stored as a double and reported by getDouble, so a report gives plain millimetres without
    // the unit of the original text.
    double mm;
    if (Zel_GetScreenMM(interp, winPtr, LangString(value), &mm) != 0) {
        return 1;
    }
    FIELD(double) = mm;
    return 0;
}

/*
 * Windows by path name.
 */

static int
setWindow(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    // The field borrows the window: no use is taken, so replacing the pointer releases nothing and
    // the table lists no free procedure. winPtr gives the lookup its application and is not the
    // window being stored.
    Zel_Window *other = NULL;
    if (!isNull) {
        other = Zel_NameToWindow(interp, LangString(value), winPtr);
        if (other == NULL) {
            return 1;
        }
    }
    FIELD(Zel_Window *) = other;
    return 0;
}

static Arg
getWindow(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    Zel_Window *other = FIELD(Zel_Window *);
    return other ? LangWidgetArg(interp, other) : NULL;
}

/*
 * Custom options: the row's own procedures.
 */

static int
setCustom(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          Arg value, int isNull, char *widgRec)
{
    // The row's procedure gets the record and the offset rather than the field's address, and does
    // its own storing. It is not told about isNull, so it must judge a null value from value
    // itself. Its return code becomes the setter's.
    const Zel_CustomOption *custom = specPtr->custom;
    return custom->parseProc(custom->clientData, interp, winPtr, value, widgRec,
                             specPtr->fieldOffset);
}

static Arg
getCustom(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
          char *widgRec, Mox_FreeProc **freeProcPtr)
{
    // freeProcPtr is passed through, so printProc decides whether the caller releases the result.
    // The table has no free procedure for custom rows, so Zel_FreeOptions leaves their fields
    // alone.
    const Zel_CustomOption *custom = specPtr->custom;
    return custom->printProc(custom->clientData, winPtr, widgRec,
                             specPtr->fieldOffset, freeProcPtr);
}

/*
 * Values of the language: callbacks, plain values and variables.
 */

static int
setCallback(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
            Arg value, int isNull, char *widgRec)
{
    // The new callback is made before the old one is freed, which matters when value refers to the
    // callback already in the field.
    LangCallback *callback = isNull ? NULL : LangMakeCallback(value);
    if (FIELD(LangCallback *) != NULL) {
        LangFreeCallback(FIELD(LangCallback *));
    }
    FIELD(LangCallback *) = callback;
    return 0;
}

static Arg
getCallback(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
            char *widgRec, Mox_FreeProc **freeProcPtr)
{
    LangCallback *callback = FIELD(LangCallback *);
    // The value from LangCallbackArg is released by the caller; the callback itself stays with the
    // field.
    return callback ? ownedValue(LangCallbackArg(callback), freeProcPtr) : NULL;
}

static void
freeCallback(char *fieldPtr, Display *display)
{
    LangCallback **callbackPtr = (LangCallback **)fieldPtr;
    if (*callbackPtr != NULL) {
        LangFreeCallback(*callbackPtr);
        *callbackPtr = NULL;
    }
}

static int
setLangArg(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
           Arg value, int isNull, char *widgRec)
{
    // The field keeps its own copy because the caller may free value right after the call, as
    // applyFromSource does with database entries and defaults.
    Arg copy = isNull ? NULL : LangCopyArg(value);
    if (FIELD(Arg) != NULL) {
        LangFreeArg(FIELD(Arg));
    }
    FIELD(Arg) = copy;
    return 0;
}

static Arg
getLangArg(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
           char *widgRec, Mox_FreeProc **freeProcPtr)
{
    // This is the field's own value, so *freeProcPtr is deliberately not set. Wrapping it in
    // ownedValue would let the caller free it and leave the field dangling.
    return FIELD(Arg);
}

static void
freeLangArg(char *fieldPtr, Display *display)
{
    Arg *valuePtr = (Arg *)fieldPtr;
    if (*valuePtr != NULL) {
        LangFreeArg(*valuePtr);
        *valuePtr = NULL;
    }
}

static int
setVar(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
       Arg value, int isNull, char *widgRec)
{
    Var var = NULL;
    // The type code tells LangSaveVar whether a scalar, hash or array variable is wanted, so one
    // setter serves all three codes. On failure the old variable is still in the field and still
    // held.
    if (!isNull && LangSaveVar(interp, value, &var, specPtr->type) != 0) {
        return 1;
    }
    if (FIELD(Var) != NULL) {
        LangFreeVar(FIELD(Var));
    }
    FIELD(Var) = var;
    return 0;
}

static Arg
getVar(Mox_Interp *interp, Zel_Window *winPtr, const Zel_ConfigSpec *specPtr,
       char *widgRec, Mox_FreeProc **freeProcPtr)
{
    Var var = FIELD(Var);
    // The reference is handed to the caller for release, while the field goes on holding the
    // variable.
    return var ? ownedValue(LangVarRef(var), freeProcPtr) : NULL;
}

static void
freeVar(char *fieldPtr, Display *display)
{
    Var *varPtr = (Var *)fieldPtr;
    if (*varPtr != NULL) {
        LangFreeVar(*varPtr);
        *varPtr = NULL;
    }
}

/*
 * The table, by type code.
 */

static const ZelConfigType configTypes[ZEL_CONFIG_END] = {
    /* 0 */ {NULL, NULL, NULL},
    /* ZEL_CONFIG_BOOLEAN */ {setBoolean, getBoolean, NULL},
    /* ZEL_CONFIG_INT */ {setInt, getInt, NULL},
    /* ZEL_CONFIG_DOUBLE */ {setDouble, getDouble, NULL},
    /* ZEL_CONFIG_STRING */ {setString, getString, freeString},
    /* ZEL_CONFIG_UID */ {setUid, getUid, NULL},
    /* ZEL_CONFIG_COLOR */ {setColor, getColor, freeColor},
    /* ZEL_CONFIG_FONT */ {setFont, getFont, freeFont},
    /* ZEL_CONFIG_BITMAP */ {setBitmap, getBitmap, freeBitmap},
    /* ZEL_CONFIG_BORDER */ {setBorder, getBorder, freeBorder},
    /* ZEL_CONFIG_RELIEF */ {setRelief, getRelief, NULL},
    /* ZEL_CONFIG_CURSOR */ {setCursor, getCursor, freeCursor},
    /* ZEL_CONFIG_ACTIVE_CURSOR */ {setCursor, getCursor, freeCursor},
    /* ZEL_CONFIG_JUSTIFY */ {setJustify, getJustify, NULL},
    /* ZEL_CONFIG_ANCHOR */ {setAnchor, getAnchor, NULL},
    /* ZEL_CONFIG_SYNONYM */ {NULL, NULL, NULL},
    /* ZEL_CONFIG_CAP_STYLE */ {setCapStyle, getCapStyle, NULL},
    /* ZEL_CONFIG_JOIN_STYLE */ {setJoinStyle, getJoinStyle, NULL},
    /* ZEL_CONFIG_PIXELS */ {setPixels, getInt, NULL},
    /* ZEL_CONFIG_MM */ {setMM, getDouble, NULL},
    /* ZEL_CONFIG_WINDOW */ {setWindow, getWindow, NULL},
    /* ZEL_CONFIG_CUSTOM */ {setCustom, getCustom, NULL},
    /* ZEL_CONFIG_CALLBACK */ {setCallback, getCallback, freeCallback},
    /* ZEL_CONFIG_LANGARG */ {setLangArg, getLangArg, freeLangArg},
    /* ZEL_CONFIG_SCALARVAR */ {setVar, getVar, freeVar},
    /* ZEL_CONFIG_HASHVAR */ {setVar, getVar, freeVar},
    /* ZEL_CONFIG_ARRAYVAR */ {setVar, getVar, freeVar},
    /* ZEL_CONFIG_OBJECT */ {setString, getObject, freeString},
};

const ZelConfigType *
ZelConfigTypeOf(int type)
{
    // The range tests must come before the index. Code 0 and the synonym row have no getProc and
    // count as unknown, so a synonym has to be resolved to its real row first, as
    // ZelLookupConfigSpec does. The table is indexed by code, so a new type needs its entry at
    // exactly the position of its number.
    if (type <= 0 || type >= ZEL_CONFIG_END || configTypes[type].getProc == NULL) {
        return NULL;
    }
    return &configTypes[type];
}
