/*
 * options.cpp --
 *
 *	The options of a form client, applied pair by pair in the order
 *	given: attachments of the four sides, pads, springs and fill.  An
 *	error stops at its pair and leaves the pairs before it applied.
 *
 *	An attachment is a list of one or two words, the second an offset:
 *	"%n" or "#n" for grid line n, a window path for the facing side of
 *	that window, "&" and a path for its same side, "none", or a screen
 *	distance alone, from the first grid line when it is positive (or 0)
 *	and from the last when it is negative (or written "-0").
 */
#include "orb/form/form_int.h"

#include <stdlib.h>
#include <string.h>

/* What every option of one command works with. */
typedef struct {
    Mox_Interp *interp;
    Zel_Window *refWin;         /* for path names */
    OrbFormClient *clientPtr;
} FormConfig;

/* Both sides of an axis, for -padx and -pady. */
#define BOTH_SIDES 2

typedef int FormOptionProc(FormConfig *cfg, Arg value, int axis, int side);

/* The value is named by its words. */
static int
Malformed(Mox_Interp *interp, int count, Arg *words)
{
    char *text = LangMergeString(count, words);

    Mox_ResetResult(interp);
    Mox_AppendResult(interp, "Malformed attachment value \"", text, "\"",
                     NULL);
    free(text);
    return MOX_ERROR;
}

/* The integer of a word's text after its first character. */
static int
IntAfterFirst(Mox_Interp *interp, const char *word, int *intPtr)
{
    Arg number = LangStringArg(word + 1);
    int status = Mox_GetInt(interp, number, intPtr);

    LangFreeArg(number);
    return status;
}

/*
 * AttachTarget --
 *
 *	The client whose side a side attachment names, made a client of the
 *	same master (leaving any other master) when it is not one already.
 */
static OrbFormClient *
AttachTarget(FormConfig *cfg, const char *path)
{
    Zel_Window *winPtr = Zel_NameToWindow(cfg->interp, path, cfg->refWin);
    OrbFormClient *targetPtr;

    if (winPtr == NULL) {
        return NULL;
    }
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        Mox_AppendResult(cfg->interp, "can't attach to \"", path,
                         "\": it's a top-level window", NULL);
        return NULL;
    }
    targetPtr = OrbFormGetClient(winPtr, 0);
    if (targetPtr == NULL || targetPtr->master != cfg->clientPtr->master) {
        if (OrbFormPlacesMaster(winPtr, cfg->clientPtr->master->window)) {
            Mox_AppendResult(cfg->interp, "can't attach to \"", path,
                             "\": the form's master is placed by it", NULL);
            return NULL;
        }
        targetPtr = OrbFormGetClient(winPtr, 1);
        OrbFormLeaveMaster(targetPtr);
        OrbFormAttachClient(targetPtr, cfg->clientPtr->master);
    }
    return targetPtr;
}

/*
 * ParseAttachment --
 *
 *	Sets the side from the words of its value; the offset of a second
 *	word is read by the caller.
 */
static int
ParseAttachment(FormConfig *cfg, int count, Arg *words, int axis, int side)
{
    OrbFormClient *clientPtr = cfg->clientPtr;
    const char *first = LangString(words[0]);
    int grid, distance;

    switch (first[0]) {
    case '%':
    case '#':
        if (IntAfterFirst(cfg->interp, first, &grid) != MOX_OK) {
            return MOX_ERROR;
        }
        clientPtr->attType[axis][side] = ORB_FORM_ATT_GRID;
        clientPtr->att[axis][side].grid = grid;
        return MOX_OK;
    case '&':
    case '.': {
        OrbFormClient *targetPtr = AttachTarget(cfg, first[0] == '&' ? first + 1
                                                                     : first);
        if (targetPtr == NULL) {
            return MOX_ERROR;
        }
        clientPtr->attType[axis][side] = first[0] == '&' ? ORB_FORM_ATT_PARALLEL
                                                         : ORB_FORM_ATT_OPPOSITE;
        clientPtr->att[axis][side].widget = targetPtr;
        return MOX_OK;
    }
    case 'n':
        if (count != 1 || strcmp(first, "none") != 0) {
            return Malformed(cfg->interp, count, words);
        }
        clientPtr->attType[axis][side] = ORB_FORM_ATT_NONE;
        clientPtr->att[axis][side].widget = NULL;
        return MOX_OK;
    default:
        if (count != 1 || Zel_GetPixels(cfg->interp, clientPtr->window, first,
                                        &distance) != MOX_OK) {
            return Malformed(cfg->interp, count, words);
        }
        clientPtr->attType[axis][side] = ORB_FORM_ATT_GRID;
        clientPtr->att[axis][side].grid =
            distance < 0 || strcmp(first, "-0") == 0
                ? clientPtr->master->grids[axis] : 0;
        clientPtr->off[axis][side] = distance;
        return MOX_OK;
    }
}

static int
AttachOption(FormConfig *cfg, Arg value, int axis, int side)
{
    OrbFormClient *clientPtr = cfg->clientPtr;
    LangFreeProc *freeProc;
    Arg *words;
    int count, status;

    if (Lang_SplitList(cfg->interp, value, &count, &words, &freeProc) != MOX_OK) {
        status = MOX_ERROR;
    } else {
        if (count != 1 && count != 2) {
            status = Malformed(cfg->interp, count, words);
        } else {
            clientPtr->off[axis][side] = 0;
            status = ParseAttachment(cfg, count, words, axis, side);
        }
        if (status == MOX_OK && count == 2) {
            status = Zel_GetPixels(cfg->interp, clientPtr->window,
                                   LangString(words[1]),
                                   &clientPtr->off[axis][side]);
        }
        if (freeProc != NULL) {
            freeProc(count, words);
        }
    }
    if (status != MOX_OK) {
        clientPtr->attType[axis][side] = ORB_FORM_ATT_NONE;
        clientPtr->att[axis][side].widget = NULL;
        clientPtr->off[axis][side] = 0;
    }
    return status;
}

static int
PadOption(FormConfig *cfg, Arg value, int axis, int side)
{
    int pad;

    if (Zel_GetPixels(cfg->interp, cfg->clientPtr->window, LangString(value),
                      &pad) != MOX_OK) {
        return MOX_ERROR;
    }
    for (int s = 0; s < 2; s++) {
        if (side == BOTH_SIDES || side == s) {
            cfg->clientPtr->pad[axis][s] = pad;
        }
    }
    return MOX_OK;
}

/*
 * OrbFormSetSpring --
 *
 *	A spring on a side attached to the facing side of another client is
 *	shared with it, and links the two as neighbours of one chain; the
 *	neighbour the other client had on that side loses its link.
 */
void
OrbFormSetSpring(OrbFormClient *clientPtr, int axis, int side, int strength)
{
    OrbFormClient *otherPtr, *thirdPtr;

    clientPtr->spring[axis][side] = strength;
    if (clientPtr->attType[axis][side] != ORB_FORM_ATT_OPPOSITE) {
        return;
    }
    otherPtr = clientPtr->att[axis][side].widget;
    otherPtr->spring[axis][!side] = strength;
    if (strength == 0 || clientPtr->strWidget[axis][side] != NULL) {
        return;
    }
    clientPtr->strWidget[axis][side] = otherPtr;
    thirdPtr = otherPtr->strWidget[axis][!side];
    if (thirdPtr != NULL && thirdPtr != clientPtr) {
        thirdPtr->strWidget[axis][side] = NULL;
        thirdPtr->spring[axis][side] = -1;
    }
    otherPtr->strWidget[axis][!side] = clientPtr;
}

static int
SpringOption(FormConfig *cfg, Arg value, int axis, int side)
{
    int strength;

    if (Mox_GetInt(cfg->interp, value, &strength) != MOX_OK) {
        return MOX_ERROR;
    }
    OrbFormSetSpring(cfg->clientPtr, axis, side, strength);
    return MOX_OK;
}

/* The fill styles, matched by prefix in this order. */
static const struct {
    const char *name;
    int fill[2];
} fillStyles[] = {
    {"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}, {"none", {0, 0}},
};

static int
FillOption(FormConfig *cfg, Arg value, int axis, int side)
{
    const char *text = LangString(value);
    size_t length = strlen(text);

    (void)axis;
    (void)side;
    for (const auto &style : fillStyles) {
        if (strncmp(style.name, text, length) == 0) {
            cfg->clientPtr->fill[0] = style.fill[0];
            cfg->clientPtr->fill[1] = style.fill[1];
            return MOX_OK;
        }
    }
    Mox_AppendResult(cfg->interp, "bad fill style \"", text,
                     "\": must be none, x, y, or both", NULL);
    return MOX_ERROR;
}

/* -in is taken by the command before the options, when it comes first. */
static int
InOption(FormConfig *cfg, Arg value, int axis, int side)
{
    (void)value;
    (void)axis;
    (void)side;
    Mox_AppendResult(cfg->interp,
                     "\"-in \" must be the first option given to orbForm",
                     NULL);
    return MOX_ERROR;
}

/* The options, each with its short form (or NULL) and the sides it
 * sets. */
static const struct {
    const char *name;
    const char *shortName;
    FormOptionProc *proc;
    int axis, side;
} formOptions[] = {
    {"-in", NULL, InOption, 0, 0},
    {"-left", "-l", AttachOption, 0, 0},
    {"-right", "-r", AttachOption, 0, 1},
    {"-top", "-t", AttachOption, 1, 0},
    {"-bottom", "-b", AttachOption, 1, 1},
    {"-padx", NULL, PadOption, 0, BOTH_SIDES},
    {"-pady", NULL, PadOption, 1, BOTH_SIDES},
    {"-padleft", "-lp", PadOption, 0, 0},
    {"-padright", "-rp", PadOption, 0, 1},
    {"-padtop", "-tp", PadOption, 1, 0},
    {"-padbottom", "-bp", PadOption, 1, 1},
    {"-leftspring", "-ls", SpringOption, 0, 0},
    {"-rightspring", "-rs", SpringOption, 0, 1},
    {"-topspring", "-ts", SpringOption, 1, 0},
    {"-bottomspring", "-bs", SpringOption, 1, 1},
    {"-fill", NULL, FillOption, 0, 0},
};

static int
ApplyOption(FormConfig *cfg, const char *name, Arg value)
{
    for (const auto &option : formOptions) {
        if (strcmp(option.name, name) == 0
                || (option.shortName != NULL && strcmp(option.shortName, name) == 0)) {
            return option.proc(cfg, value, option.axis, option.side);
        }
    }
    Mox_AppendResult(cfg->interp, "Wrong option \"", name, "\".", NULL);
    return MOX_ERROR;
}

/*
 * OrbFormApplyOptions --
 *
 *	The option and value pairs of args, for a client that has its
 *	master.
 */
int
OrbFormApplyOptions(Mox_Interp *interp, Zel_Window *refWin,
                    OrbFormClient *clientPtr, int argc, Arg *args)
{
    FormConfig cfg = {interp, refWin, clientPtr};

    for (int i = 0; i + 1 < argc; i += 2) {
        if (ApplyOption(&cfg, LangString(args[i]), args[i + 1]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}
