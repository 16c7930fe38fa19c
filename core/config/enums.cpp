/*
 * enums.cpp --
 *
 *	The small enumerations of the option tables (anchor positions,
 *	justifications, cap and join styles) between their names and their
 *	numbers, and the state maps that widgets keep for their own words.
 */
#include "zel/api.h"
#include "zel/config.h"

#include <string.h>

/* A name and the number it stands for. */
struct EnumName {
    const char *name;
    int value;
};

/* An enumeration: its names in the order its messages list them. */
struct EnumKind {
    const EnumName *names;
    int count;
    const char *badPrefix;  /* "bad justification \"" */
    const char *mustBe;     /* "\": must be left, right, or center" */
    const char *unknown;    /* the name of a number outside the kind */
};

#define COUNT(array) ((int)(sizeof(array) / sizeof((array)[0])))

static const EnumName anchorNames[] = {
    {"n", ZEL_ANCHOR_N}, {"ne", ZEL_ANCHOR_NE}, {"e", ZEL_ANCHOR_E},
    {"se", ZEL_ANCHOR_SE}, {"s", ZEL_ANCHOR_S}, {"sw", ZEL_ANCHOR_SW},
    {"w", ZEL_ANCHOR_W}, {"nw", ZEL_ANCHOR_NW}, {"center", ZEL_ANCHOR_CENTER},
};
static const EnumName justifyNames[] = {
    {"left", ZEL_JUSTIFY_LEFT}, {"right", ZEL_JUSTIFY_RIGHT},
    {"center", ZEL_JUSTIFY_CENTER},
};
static const EnumName capNames[] = {
    {"butt", CapButt}, {"projecting", CapProjecting}, {"round", CapRound},
};
static const EnumName joinNames[] = {
    {"bevel", JoinBevel}, {"miter", JoinMiter}, {"round", JoinRound},
};

static const EnumKind anchorKind = {
    anchorNames, COUNT(anchorNames), "bad anchor position \"",
    "\": must be n, ne, e, se, s, sw, w, nw, or center", "unknown anchor position"};
static const EnumKind justifyKind = {
    justifyNames, COUNT(justifyNames), "bad justification \"",
    "\": must be left, right, or center", "unknown justification style"};
static const EnumKind capKind = {
    capNames, COUNT(capNames), "bad cap style \"",
    "\": must be butt, projecting, or round", "unknown cap style"};
static const EnumKind joinKind = {
    joinNames, COUNT(joinNames), "bad join style \"",
    "\": must be bevel, miter, or round", "unknown join style"};

extern "C" int
ZelIsAbbreviation(const char *word, const char *name)
{
    size_t length = strlen(word);
    return word[0] == name[0] && length <= strlen(name)
        && strncmp(name, word, length) == 0;
}

/* Of the anchor names only "center" may be shortened. */
static int
namesAnchor(const char *text, const char *name)
{
    return name[0] == 'c' ? ZelIsAbbreviation(text, name) : strcmp(text, name) == 0;
}

static int
parseEnum(Mox_Interp *interp, const EnumKind *kind, const char *text,
          int (*matches)(const char *, const char *), int *valuePtr)
{
    for (int i = 0; i < kind->count; i++) {
        if (matches(text, kind->names[i].name)) {
            *valuePtr = kind->names[i].value;
            return 0;
        }
    }
    Mox_AppendResult(interp, kind->badPrefix, text, kind->mustBe, NULL);
    return 1;
}

static const char *
nameOfEnum(const EnumKind *kind, int value)
{
    for (int i = 0; i < kind->count; i++) {
        if (kind->names[i].value == value) {
            return kind->names[i].name;
        }
    }
    return kind->unknown;
}

extern "C" int
Zel_GetAnchor(Mox_Interp *interp, const char *string, int *anchorPtr)
{
    return parseEnum(interp, &anchorKind, string, namesAnchor, anchorPtr);
}

extern "C" int
Zel_GetJustify(Mox_Interp *interp, const char *string, int *justifyPtr)
{
    return parseEnum(interp, &justifyKind, string, ZelIsAbbreviation, justifyPtr);
}

extern "C" int
Zel_GetCapStyle(Mox_Interp *interp, const char *string, int *capPtr)
{
    return parseEnum(interp, &capKind, string, ZelIsAbbreviation, capPtr);
}

extern "C" int
Zel_GetJoinStyle(Mox_Interp *interp, const char *string, int *joinPtr)
{
    return parseEnum(interp, &joinKind, string, ZelIsAbbreviation, joinPtr);
}

extern "C" const char *
Zel_NameOfAnchor(int anchor)
{
    return nameOfEnum(&anchorKind, anchor);
}

extern "C" const char *
Zel_NameOfJustify(int justify)
{
    return nameOfEnum(&justifyKind, justify);
}

extern "C" const char *
Zel_NameOfCapStyle(int cap)
{
    return nameOfEnum(&capKind, cap);
}

extern "C" const char *
Zel_NameOfJoinStyle(int join)
{
    return nameOfEnum(&joinKind, join);
}

/*
 * ZelFindStateNum --
 *
 *	The number of a word, compared exactly.  A word the map lacks gives
 *	the map's closing number and, with an interpreter, a message listing
 *	the words.
 */
extern "C" int
ZelFindStateNum(Mox_Interp *interp, const char *option, const ZelStateMap *mapPtr,
                const char *strKey)
{
    if (mapPtr->strKey == NULL) {
        Mox_Panic("ZelFindStateNum: no choices in lookup table");
    }
    const ZelStateMap *entryPtr;
    for (entryPtr = mapPtr; entryPtr->strKey != NULL; entryPtr++) {
        if (strcmp(strKey, entryPtr->strKey) == 0) {
            return entryPtr->numKey;
        }
    }
    if (interp != NULL) {
        Mox_AppendResult(interp, "bad ", option, " value \"", strKey, "\": must be ",
                         mapPtr->strKey, NULL);
        for (const ZelStateMap *otherPtr = mapPtr + 1; otherPtr->strKey != NULL;
             otherPtr++) {
            Mox_AppendResult(interp, ", ", otherPtr->strKey, NULL);
        }
    }
    return entryPtr->numKey;
}

extern "C" const char *
ZelFindStateString(const ZelStateMap *mapPtr, int numKey)
{
    for (; mapPtr->strKey != NULL; mapPtr++) {
        if (mapPtr->numKey == numKey) {
            return mapPtr->strKey;
        }
    }
    return NULL;
}
