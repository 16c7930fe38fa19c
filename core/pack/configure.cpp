/*
 * configure.cpp --
 *
 *	The packer's new syntax: "pack ?configure? slave ?slave ...? ?option
 *	value ...?".  The options are parsed again for every slave; a
 *	position (-after, -before, -in) is read from the first slave's
 *	options only, and each later slave follows the one before it.
 */
#include "core/pack/pack_int.h"

#include <stddef.h>
#include <string.h>

/* What the options of one command have settled so far. */
typedef struct {
    Mox_Interp *interp;
    Zel_Window *refWin;         /* for path names */
    int slaveIndex;             /* 0 for the first slave */
    ZelPackRecord *slavePtr;
    ZelPackRecord *masterPtr;   /* the master a position named */
    ZelPackRecord *prevPtr;     /* insertion point; NULL for the head */
    int positionGiven;
} PackConfig;

/* An option's handler, with the option's own argument from the table. */
typedef int PackOptionProc(PackConfig *cfg, Arg value, int arg);

/*
 * Words of the -side and -fill values, with the side or fill bits each
 * stands for; a value must be a whole word.
 */
typedef struct {
    const char *name;
    int value;
} PackWord;

static const PackWord sideWords[] = {
    {"top", ZEL_PACK_TOP}, {"bottom", ZEL_PACK_BOTTOM},
    {"left", ZEL_PACK_LEFT}, {"right", ZEL_PACK_RIGHT}, {NULL, 0}};

static const PackWord fillWords[] = {
    {"none", 0}, {"x", ZEL_PACK_FILL_X}, {"y", ZEL_PACK_FILL_Y},
    {"both", ZEL_PACK_FILL_X | ZEL_PACK_FILL_Y}, {NULL, 0}};

static const PackWord *
FindWord(const PackWord *words, const char *text)
{
    for (; words->name != NULL; words++) {
        if (strcmp(words->name, text) == 0) {
            return words;
        }
    }
    return NULL;
}

/* The three ways of naming a position. */
enum { PACK_AFTER, PACK_BEFORE, PACK_IN };

/*
 * PositionOption --
 *
 *	-after and -before name a packed window, whose master becomes the
 *	master; -in names the master itself, and the slave goes last.  Only
 *	the first slave's position counts.
 */
static int
PositionOption(PackConfig *cfg, Arg value, int where)
{
    Zel_Window *other;
    ZelPackRecord *otherPtr;

    if (cfg->slaveIndex > 0) {
        return MOX_OK;
    }
    other = Zel_NameToWindow(cfg->interp, LangString(value), cfg->refWin);
    if (other == NULL) {
        return MOX_ERROR;
    }
    otherPtr = ZelGetPackRecord(other);
    if (where == PACK_IN) {
        cfg->masterPtr = otherPtr;
        cfg->prevPtr = ZelPackLastSlave(otherPtr);
    } else if (otherPtr->master == NULL) {
        Mox_AppendResult(cfg->interp, "window \"", LangString(value),
                         "\" isn't packed", NULL);
        return MOX_ERROR;
    } else {
        cfg->masterPtr = otherPtr->master;
        cfg->prevPtr = where == PACK_AFTER ? otherPtr
                                           : ZelPackPredecessor(otherPtr);
    }
    cfg->positionGiven = 1;
    return MOX_OK;
}

static int
AnchorOption(PackConfig *cfg, Arg value, int unused)
{
    return Zel_GetAnchor(cfg->interp, LangString(value),
                         &cfg->slavePtr->anchor);
}

static int
ExpandOption(PackConfig *cfg, Arg value, int unused)
{
    int expand;

    if (Mox_GetBoolean(cfg->interp, value, &expand) != MOX_OK) {
        return MOX_ERROR;
    }
    cfg->slavePtr->flags &= ~ZEL_PACK_EXPAND;
    if (expand) {
        cfg->slavePtr->flags |= ZEL_PACK_EXPAND;
    }
    return MOX_OK;
}

/* A value that must be one of the words, or the message naming them. */
static const PackWord *
WordValue(PackConfig *cfg, Arg value, const PackWord *words, const char *what,
          const char *choices)
{
    const PackWord *word = FindWord(words, LangString(value));

    if (word == NULL) {
        Mox_AppendResult(cfg->interp, "bad ", what, " \"", LangString(value),
                         "\": must be ", choices, NULL);
    }
    return word;
}

static int
FillOption(PackConfig *cfg, Arg value, int unused)
{
    const PackWord *word = WordValue(cfg, value, fillWords, "fill style",
                                     "none, x, y, or both");

    if (word == NULL) {
        return MOX_ERROR;
    }
    cfg->slavePtr->flags &= ~(ZEL_PACK_FILL_X | ZEL_PACK_FILL_Y);
    cfg->slavePtr->flags |= word->value;
    return MOX_OK;
}

static int
SideOption(PackConfig *cfg, Arg value, int unused)
{
    const PackWord *word = WordValue(cfg, value, sideWords, "side",
                                     "top, bottom, left, or right");

    if (word == NULL) {
        return MOX_ERROR;
    }
    cfg->slavePtr->side = word->value;
    return MOX_OK;
}

/* The four pads, by their place in the record, are stored doubled:
 * totals for both sides. */
static int
PadOption(PackConfig *cfg, Arg value, int offset)
{
    int pad;

    if (ZelPackGetPad(cfg->interp, cfg->slavePtr->window, value, &pad)
            != MOX_OK) {
        return MOX_ERROR;
    }
    *(int *)((char *)cfg->slavePtr + offset) = 2 * pad;
    return MOX_OK;
}

#define PACK_PAD(field) PadOption, (int)offsetof(ZelPackRecord, field)

/* In the order in which an abbreviation is tried against them. */
static const struct {
    const char *name;
    PackOptionProc *proc;
    int arg;
} packOptions[] = {
    {"-after", PositionOption, PACK_AFTER},
    {"-anchor", AnchorOption, 0},
    {"-before", PositionOption, PACK_BEFORE},
    {"-expand", ExpandOption, 0},
    {"-fill", FillOption, 0},
    {"-in", PositionOption, PACK_IN},
    {"-ipadx", PACK_PAD(innerPadX)},
    {"-ipady", PACK_PAD(innerPadY)},
    {"-padx", PACK_PAD(outerPadX)},
    {"-pady", PACK_PAD(outerPadY)},
    {"-side", SideOption, 0},
};

/*
 * FindOption --
 *
 *	An option name with or without its "-", at least two characters in
 *	all: the first option of which it is an abbreviation.
 */
static int
FindOption(const char *text)
{
    const char *word = text[0] == '-' ? text + 1 : text;
    size_t length = strlen(word);

    if (strlen(text) < 2) {
        return -1;
    }
    for (int i = 0; i < (int)(sizeof(packOptions) / sizeof(packOptions[0])); i++) {
        if (strncmp(packOptions[i].name + 1, word, length) == 0) {
            return i;
        }
    }
    return -1;
}

static int
ApplyOptions(PackConfig *cfg, int argc, Arg *args)
{
    for (int i = 0; i < argc; i += 2) {
        const char *name = LangString(args[i]);
        int option;

        if (i + 1 >= argc) {
            Mox_AppendResult(cfg->interp, "extra option \"", name,
                             "\" (option with no value?)", NULL);
            return MOX_ERROR;
        }
        option = FindOption(name);
        if (option < 0) {
            Mox_AppendResult(cfg->interp, "unknown or ambiguous option \"",
                             name, "\": must be -after, -anchor, -before, ",
                             "-expand, -fill, -in, -ipadx, -ipady, -padx, ",
                             "-pady, or -side", NULL);
            return MOX_ERROR;
        }
        if (packOptions[option].proc(cfg, args[i + 1], packOptions[option].arg)
                != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

/*
 * PlaceSlave --
 *
 *	Puts the configured slave where its options (or those of the first
 *	slave) say.  Without a position a packed slave stays where it is and
 *	any other goes at the end of its parent's list.
 */
static int
PlaceSlave(PackConfig *cfg, const char *name)
{
    ZelPackRecord *slavePtr = cfg->slavePtr;
    Zel_Window *slave = slavePtr->window, *master;

    if (!cfg->positionGiven) {
        if (slavePtr->master != NULL) {
            ZelPackRelayout(slavePtr->master);
            return MOX_OK;
        }
        cfg->masterPtr = ZelGetPackRecord(slave->parent);
        cfg->prevPtr = ZelPackLastSlave(cfg->masterPtr);
    }
    if (cfg->prevPtr == slavePtr) {
        ZelPackRelayout(slavePtr->master);
        return MOX_OK;
    }

    master = cfg->masterPtr->window;
    if (ZelPackTopLevelBetween(slave, master)) {
        return ZelPackCantPackInside(cfg->interp, name, master);
    }
    if (master == slave) {
        Mox_AppendResult(cfg->interp, "can't pack ", name, " inside itself",
                         NULL);
        return MOX_ERROR;
    }
    if (ZelPackSlavePlacesMaster(slave, master)) {
        return ZelPackCantPackInside(cfg->interp, name, master);
    }

    if (slavePtr->master != NULL) {
        ZelPackDetach(slavePtr, cfg->masterPtr);
    }
    ZelPackInsert(slavePtr, cfg->masterPtr, cfg->prevPtr);
    cfg->prevPtr = slavePtr;
    ZelPackRelayout(cfg->masterPtr);
    return MOX_OK;
}

static int
ConfigureSlave(PackConfig *cfg, Arg slaveArg, int argc, Arg *args)
{
    const char *name = LangString(slaveArg);
    Zel_Window *slave = Zel_NameToWindow(cfg->interp, name, cfg->refWin);

    if (slave == NULL) {
        return MOX_ERROR;
    }
    if (slave->flags & ZEL_TOP_LEVEL) {
        Mox_AppendResult(cfg->interp, "can't pack \"", name,
                         "\": it's a top-level window", NULL);
        return MOX_ERROR;
    }
    cfg->slavePtr = ZelGetPackRecord(slave);
    cfg->slavePtr->flags &= ~ZEL_PACK_OLD_STYLE;
    if (cfg->slavePtr->master == NULL) {
        ZelPackResetSettings(cfg->slavePtr);
    }
    if (ApplyOptions(cfg, argc, args) != MOX_OK) {
        return MOX_ERROR;
    }
    return PlaceSlave(cfg, name);
}

/*
 * ZelPackConfigure --
 *
 *	The leading words that begin with "." are the slaves; the rest are
 *	option and value pairs.  Slaves handled before a failure stay
 *	packed.
 */
int
ZelPackConfigure(Mox_Interp *interp, Zel_Window *refWin, int argc, Arg *args)
{
    PackConfig cfg;
    int numWindows = 0;

    memset(&cfg, 0, sizeof(cfg));
    cfg.interp = interp;
    cfg.refWin = refWin;
    while (numWindows < argc && LangString(args[numWindows])[0] == '.') {
        numWindows++;
    }
    for (int j = 0; j < numWindows; j++) {
        cfg.slaveIndex = j;
        if (ConfigureSlave(&cfg, args[j], argc - numWindows,
                           args + numWindows) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}
