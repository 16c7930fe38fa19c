/*
 * old_syntax.cpp --
 *
 *	The packer's old syntax: "pack after|append|before ... window
 *	options ?window options ...?", where each window is followed by a
 *	list of words such as "left expand fillx padx 5".  Every window
 *	starts again from the default settings.
 */
#include "core/pack/pack_int.h"

#include <string.h>

/* The words of one option list, and the slave they set. */
typedef struct {
    Mox_Interp *interp;
    ZelPackRecord *slavePtr;
    int count;
    Arg *words;
} PackWords;

/* A word's handler; *indexPtr is the word, moved on over its value. */
typedef int PackWordProc(PackWords *pw, int *indexPtr, int bits);

static int
SideWord(PackWords *pw, int *indexPtr, int side)
{
    pw->slavePtr->side = side;
    return MOX_OK;
}

static int
FlagWord(PackWords *pw, int *indexPtr, int bits)
{
    pw->slavePtr->flags |= bits;
    return MOX_OK;
}

/* The word after *indexPtr, or NULL and the message for its absence. */
static Arg
WordValue(PackWords *pw, int *indexPtr, const char *what)
{
    const char *word = LangString(pw->words[*indexPtr]);

    if (*indexPtr + 1 >= pw->count) {
        Mox_AppendResult(pw->interp, "wrong # args: \"", word,
                         "\" option must be followed by ", what, NULL);
        return NULL;
    }
    return pw->words[++*indexPtr];
}

/* padx and pady: the total external pad of the axis, which only widens
 * the frame; the internal pad of the axis goes. */
static int
PadWord(PackWords *pw, int *indexPtr, int vertical)
{
    Arg value = WordValue(pw, indexPtr, "screen distance");
    int pad;

    if (value == NULL || ZelPackGetPad(pw->interp, pw->slavePtr->window,
                                       value, &pad) != MOX_OK) {
        return MOX_ERROR;
    }
    if (vertical) {
        pw->slavePtr->outerPadY = pad;
        pw->slavePtr->innerPadY = 0;
    } else {
        pw->slavePtr->outerPadX = pad;
        pw->slavePtr->innerPadX = 0;
    }
    return MOX_OK;
}

static int
FrameWord(PackWords *pw, int *indexPtr, int unused)
{
    Arg value = WordValue(pw, indexPtr, "anchor point");

    if (value == NULL) {
        return MOX_ERROR;
    }
    return Zel_GetAnchor(pw->interp, LangString(value), &pw->slavePtr->anchor);
}

/*
 * The words, in the order they are tried.  A word with a shortest
 * abbreviation may be shortened down to it; the others are whole words.
 */
static const struct {
    const char *name;
    size_t shortest;            /* 0: the whole word only */
    PackWordProc *proc;
    int arg;
} packWords[] = {
    {"top", 1, SideWord, ZEL_PACK_TOP},
    {"bottom", 1, SideWord, ZEL_PACK_BOTTOM},
    {"left", 1, SideWord, ZEL_PACK_LEFT},
    {"right", 1, SideWord, ZEL_PACK_RIGHT},
    {"expand", 1, FlagWord, ZEL_PACK_EXPAND},
    {"fill", 0, FlagWord, ZEL_PACK_FILL_X | ZEL_PACK_FILL_Y},
    {"fillx", 0, FlagWord, ZEL_PACK_FILL_X},
    {"filly", 0, FlagWord, ZEL_PACK_FILL_Y},
    {"padx", 0, PadWord, 0},
    {"pady", 0, PadWord, 1},
    {"frame", 2, FrameWord, 0},
};

static int
ApplyWord(PackWords *pw, int *indexPtr)
{
    const char *word = LangString(pw->words[*indexPtr]);
    size_t length = strlen(word);

    for (const auto &w : packWords) {
        int matches = w.shortest == 0
            ? strcmp(w.name, word) == 0
            : length >= w.shortest && strncmp(w.name, word, length) == 0;

        if (matches) {
            return w.proc(pw, indexPtr, w.arg);
        }
    }
    Mox_AppendResult(pw->interp, "bad option \"", word,
                     "\": should be top, bottom, left, right, ",
                     "expand, fill, fillx, filly, padx, pady, or frame", NULL);
    return MOX_ERROR;
}

/* A window's option list, from the default settings. */
static int
ApplyWords(Mox_Interp *interp, ZelPackRecord *slavePtr, Arg list)
{
    PackWords pw;
    LangFreeProc *freeProc;
    int status = MOX_OK;

    pw.interp = interp;
    pw.slavePtr = slavePtr;
    if (Lang_SplitList(interp, list, &pw.count, &pw.words, &freeProc)
            != MOX_OK) {
        return MOX_ERROR;
    }
    ZelPackResetSettings(slavePtr);
    slavePtr->flags |= ZEL_PACK_OLD_STYLE;
    for (int i = 0; i < pw.count && status == MOX_OK; i++) {
        status = ApplyWord(&pw, &i);
    }
    if (freeProc != NULL) {
        freeProc(pw.count, pw.words);
    }
    return status;
}

static int
PackOne(Mox_Interp *interp, ZelPackRecord *masterPtr, ZelPackRecord **prevPtr,
        Arg windowArg, Arg list)
{
    const char *name = LangString(windowArg);
    Zel_Window *master = masterPtr->window;
    Zel_Window *slave = Zel_NameToWindow(interp, name, master);
    ZelPackRecord *slavePtr;

    if (slave == NULL) {
        return MOX_ERROR;
    }
    if ((slave->flags & ZEL_TOP_LEVEL) || ZelPackTopLevelBetween(slave, master)
            || ZelPackSlavePlacesMaster(slave, master)) {
        return ZelPackCantPackInside(interp, name, master);
    }
    slavePtr = ZelGetPackRecord(slave);
    if (ApplyWords(interp, slavePtr, list) != MOX_OK) {
        return MOX_ERROR;
    }
    if (slavePtr != *prevPtr) {
        if (slavePtr->master != NULL) {
            ZelPackDetach(slavePtr, masterPtr);
        }
        ZelPackInsert(slavePtr, masterPtr, *prevPtr);
    }
    *prevPtr = slavePtr;
    return MOX_OK;
}

/*
 * ZelPackOldSyntax --
 *
 *	Packs each window after prevPtr (first when NULL) in the master, in
 *	turn.  Windows packed before a failure stay packed, and are laid out
 *	like the others.
 */
int
ZelPackOldSyntax(Mox_Interp *interp, ZelPackRecord *prevPtr,
                 ZelPackRecord *masterPtr, int argc, Arg *args)
{
    int status = MOX_OK;

    for (int i = 0; i < argc && status == MOX_OK; i += 2) {
        if (i + 1 >= argc) {
            Mox_AppendResult(interp, "wrong # args: window \"",
                             LangString(args[i]),
                             "\" should be followed by options", NULL);
            status = MOX_ERROR;
        } else {
            status = PackOne(interp, masterPtr, &prevPtr, args[i], args[i + 1]);
        }
    }
    ZelPackRelayout(masterPtr);
    return status;
}
