/*
 * configure.cpp --
 *
 *	Slave lists: "grid .a - .b x .c ^ ?option value ...?".  The windows
 *	of a list go side by side in a new row of one master; "-" widens
 *	the window before it by a column, "x" leaves a column empty and "^"
 *	extends the slave above by a row.  The options are applied to every
 *	window of the list in turn.  No change may give a slave a cell that
 *	ends past the last column or row.
 */
#include "core/grid/grid_int.h"
#include "core/geometry/geometry_int.h"

#include <limits.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

/* What the options of one command have settled so far. */
typedef struct {
    Mox_Interp *interp;
    ZelGridRecord *slavePtr;
    ZelGridRecord *masterPtr;   /* named by -in, or the first window's */
    ZelGridRecord *heldPtr;     /* the master, held for the command */
} GridConfig;

typedef struct GridOption GridOption;
typedef int GridOptionProc(GridConfig *cfg, Arg value, const GridOption *option);

/* An option: its handler, the field it sets, the axis of that field, and
 * the word of its bad-value message. */
struct GridOption {
    const char *name;
    GridOptionProc *proc;
    size_t field;
    int axis;
    const char *what;
};

/* The words that name an axis in the messages of cells and spans. */
static const char *const cellWords[2] = {"column", "grid"};
static const char *const spanWords[2] = {"columnspan", "rowspan"};
static const char *const axisNames[2] = {"column", "row"};

/*
 * CellFits --
 *
 *	Refuses a cell that would end past the last index, naming the value
 *	that puts it there: the start when it lies beyond by itself, else
 *	the span.  Returns 1 when the cell fits.
 */
static int
CellFits(Mox_Interp *interp, int axis, long long start, long long span)
{
    char value[32];
    int spanAtFault = start <= ZEL_GRID_MAX_INDEX;

    if (start + span <= ZEL_GRID_MAX_SLOTS) {
        return 1;
    }
    snprintf(value, sizeof(value), "%lld", spanAtFault ? span : start);
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, "bad ", spanAtFault ? spanWords[axis] : cellWords[axis],
                     " value \"", value, "\": the cell would end past ",
                     axisNames[axis], " 9999", NULL);
    return 0;
}

/* An integer option value, or the option's bad-value message. */
static int
GetCount(GridConfig *cfg, Arg value, int lowest, const char *what,
         const char *must, int *countPtr)
{
    if (Mox_GetInt(cfg->interp, value, countPtr) != MOX_OK || *countPtr < lowest) {
        Mox_ResetResult(cfg->interp);
        Mox_AppendResult(cfg->interp, "bad ", what, " value \"", LangString(value),
                         "\": must be ", must, NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

#define FIELD(slavePtr, option) ((int *)((char *)(slavePtr) + (option)->field))

/* -column and -row: 0 or more, and inside the grid. */
static int
CellOption(GridConfig *cfg, Arg value, const GridOption *option)
{
    int cell;

    if (GetCount(cfg, value, 0, option->what, "a non-negative integer", &cell) != MOX_OK
            || !CellFits(cfg->interp, option->axis, cell, 1)) {
        return MOX_ERROR;
    }
    *FIELD(cfg->slavePtr, option) = cell;
    return MOX_OK;
}

/* -columnspan and -rowspan: 1 or more, and no longer than the grid. */
static int
SpanOption(GridConfig *cfg, Arg value, const GridOption *option)
{
    int span;

    if (GetCount(cfg, value, 1, option->what, "a positive integer", &span) != MOX_OK
            || !CellFits(cfg->interp, option->axis, 0, span)) {
        return MOX_ERROR;
    }
    *FIELD(cfg->slavePtr, option) = span;
    return MOX_OK;
}

/* The pads, stored as totals for both sides, which must fit an int. */
static int
PadOption(GridConfig *cfg, Arg value, const GridOption *option)
{
    const char *text = LangString(value);
    int pad;

    if (Zel_GetPixels(cfg->interp, cfg->slavePtr->window, text, &pad) != MOX_OK
            || pad < 0 || pad > INT_MAX / 2) {
        Mox_ResetResult(cfg->interp);
        Mox_AppendResult(cfg->interp, "bad ", option->what, " value \"", text,
                         "\": must be positive screen distance", NULL);
        return MOX_ERROR;
    }
    *FIELD(cfg->slavePtr, option) = 2 * pad;
    return MOX_OK;
}

static int
InOption(GridConfig *cfg, Arg value, const GridOption *option)
{
    Zel_Window *slave = cfg->slavePtr->window;
    Zel_Window *master = Zel_NameToWindow(cfg->interp, LangString(value), slave);

    if (master == NULL) {
        return MOX_ERROR;
    }
    if (master == slave) {
        Mox_AppendResult(cfg->interp, "Window can't be managed in itself", NULL);
        return MOX_ERROR;
    }
    cfg->masterPtr = ZelGetGridRecord(master);
    ZelGridInitMaster(cfg->masterPtr);
    return MOX_OK;
}

/* The sides, in either case; blanks and commas between them are
 * ignored, and nothing means none. */
static int
StickyOption(GridConfig *cfg, Arg value, const GridOption *option)
{
    const char *text = LangString(value);
    int sticky = 0;

    for (const char *p = text; *p != '\0'; p++) {
        int found = strchr(" \t\n\r,", *p) != NULL;

        for (const auto &l : zelGridSides) {
            if (*p == l.letter || *p == l.letter - 'a' + 'A') {
                sticky |= l.side;
                found = 1;
            }
        }
        if (!found) {
            Mox_AppendResult(cfg->interp, "bad stickyness value \"", text,
                             "\": must be a string containing n, e, s, and/or w",
                             NULL);
            return MOX_ERROR;
        }
    }
    cfg->slavePtr->sticky = sticky;
    return MOX_OK;
}

/* A field of one axis, and the word of its messages. */
#define GRID_FIELD(field, axis, what) \
    offsetof(ZelGridRecord, field[axis]), axis, what

/*
 * In the order in which an abbreviation is tried against them; the
 * second character of a name picks the candidates, and -sticky must be
 * given whole.  A row is a "grid value" in the messages.
 */
static const GridOption gridOptions[] = {
    {"-column", CellOption, GRID_FIELD(cell, ZEL_GRID_COLUMN, "column")},
    {"-columnspan", SpanOption, GRID_FIELD(span, ZEL_GRID_COLUMN, "columnspan")},
    {"-in", InOption, 0, 0, NULL},
    {"-ipadx", PadOption, GRID_FIELD(innerPad, ZEL_GRID_COLUMN, "ipadx")},
    {"-ipady", PadOption, GRID_FIELD(innerPad, ZEL_GRID_ROW, "ipady")},
    {"-padx", PadOption, GRID_FIELD(outerPad, ZEL_GRID_COLUMN, "padx")},
    {"-pady", PadOption, GRID_FIELD(outerPad, ZEL_GRID_ROW, "pady")},
    {"-row", CellOption, GRID_FIELD(cell, ZEL_GRID_ROW, "grid")},
    {"-rowspan", SpanOption, GRID_FIELD(span, ZEL_GRID_ROW, "rowspan")},
    {"-sticky", StickyOption, 0, 0, NULL},
};

static int
FindOption(const char *name)
{
    size_t length = strlen(name);

    if (length < 2) {
        return -1;
    }
    for (int i = 0; i < (int)(sizeof(gridOptions) / sizeof(gridOptions[0])); i++) {
        const char *option = gridOptions[i].name;

        if (option[1] == name[1] && LangCmpOpt(option, name, 0) == 0
                && (gridOptions[i].proc != StickyOption || length == strlen(option))) {
            return i;
        }
    }
    return -1;
}

static int
ApplyOptions(GridConfig *cfg, int argc, Arg *args)
{
    for (int i = 0; i < argc; i += 2) {
        const char *name = LangString(args[i]);
        int option = FindOption(name);

        if (option < 0) {
            Mox_AppendResult(cfg->interp, "unknown or ambiguous option \"", name,
                             "\": must be ", "-column, -columnspan, -in, -ipadx, -ipady, ",
                             "-padx, -pady, -row, -rowspan, or -sticky", NULL);
            return MOX_ERROR;
        }
        if (gridOptions[option].proc(cfg, args[i + 1], &gridOptions[option]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

/* The master a window was gridded in, for the loop check. */
static Zel_Window *
GridMasterOf(Zel_Window *winPtr)
{
    ZelGridRecord *gridPtr = ZelFindGridRecord(winPtr);

    return gridPtr != NULL && gridPtr->master != NULL ? gridPtr->master->window
                                                      : NULL;
}

static int
CantPut(Mox_Interp *interp, const char *name, Zel_Window *master,
        const char *why)
{
    Mox_AppendResult(interp, "can't put ", name, " inside ", master->path, why,
                     NULL);
    return MOX_ERROR;
}

/* The cell and spans of a slave, to be given back when a command
 * would leave them out of the grid. */
typedef struct {
    int cell[2], span[2];
} GridCell;

static void
SaveCell(const ZelGridRecord *slavePtr, GridCell *saved)
{
    memcpy(saved->cell, slavePtr->cell, sizeof(saved->cell));
    memcpy(saved->span, slavePtr->span, sizeof(saved->span));
}

static void
RestoreCell(ZelGridRecord *slavePtr, const GridCell *saved)
{
    memcpy(slavePtr->cell, saved->cell, sizeof(saved->cell));
    memcpy(slavePtr->span, saved->span, sizeof(saved->span));
}

/*
 * ConfigureSlave --
 *
 *	One window of the list, followed by dashes "-": its options, its
 *	master, its cell (the current column and the master's next row
 *	unless given), and its place in the master's list.  The checks come
 *	first, so that a refused window stays where it was.  The window is
 *	held: the manager it had, or the place kept for it in another
 *	master, may unmap it, and its handlers may destroy it.
 */
static int
ConfigureSlave(GridConfig *cfg, Zel_Window *refWin, const char *name,
               int dashes, int *columnPtr, int argc, Arg *args)
{
    Mox_Interp *interp = cfg->interp;
    Zel_Window *slave = Zel_NameToWindow(interp, name, refWin);
    ZelGridRecord *slavePtr, *masterPtr, *oldPtr;
    GridCell saved, cell;

    if (slave == NULL) {
        return MOX_ERROR;
    }
    if (slave->flags & ZEL_TOP_LEVEL) {
        Mox_AppendResult(interp, "can't manage \"", name,
                         "\": it's a top-level window", NULL);
        return MOX_ERROR;
    }
    slavePtr = cfg->slavePtr = ZelGetGridRecord(slave);
    SaveCell(slavePtr, &saved);
    if (ApplyOptions(cfg, argc, args) != MOX_OK) {
        /* The options before the bad one keep their values, unless
         * together they leave the cell out of the grid. */
        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
            if ((long long)slavePtr->cell[axis] + slavePtr->span[axis]
                    > ZEL_GRID_MAX_SLOTS) {
                RestoreCell(slavePtr, &saved);
                break;
            }
        }
        return MOX_ERROR;
    }

    if (cfg->masterPtr == NULL) {
        cfg->masterPtr = slavePtr->master;
    }
    if (cfg->masterPtr == NULL) {
        cfg->masterPtr = ZelGetGridRecord(slave->parent);
        ZelGridInitMaster(cfg->masterPtr);
    }
    masterPtr = cfg->masterPtr;
    if (cfg->heldPtr != masterPtr) {
        if (cfg->heldPtr != NULL) {
            Mox_Release((ClientData)cfg->heldPtr);
        }
        Mox_Preserve((ClientData)masterPtr);
        cfg->heldPtr = masterPtr;
    }
    if (ZelTopLevelBetween(slave, masterPtr->window)) {
        return CantPut(interp, name, masterPtr->window, "");
    }
    if (ZelSlavePlacesMaster(slave, masterPtr->window, GridMasterOf)) {
        return CantPut(interp, name, masterPtr->window,
                       ", would cause management loop.");
    }

    SaveCell(slavePtr, &cell);
    if (cell.cell[ZEL_GRID_COLUMN] < 0) {
        cell.cell[ZEL_GRID_COLUMN] = *columnPtr;
        cell.span[ZEL_GRID_COLUMN] += dashes;
    }
    if (cell.cell[ZEL_GRID_ROW] < 0) {
        cell.cell[ZEL_GRID_ROW] = masterPtr->masterData == NULL
            ? 0 : masterPtr->masterData->axes[ZEL_GRID_ROW].end;
    }
    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        if (!CellFits(interp, axis, cell.cell[axis], cell.span[axis])) {
            RestoreCell(slavePtr, &saved);
            return MOX_ERROR;
        }
    }
    RestoreCell(slavePtr, &cell);
    *columnPtr += slavePtr->span[ZEL_GRID_COLUMN];

    oldPtr = slavePtr->master;
    if (oldPtr != masterPtr) {
        ZelGridUnlink(slavePtr);
        ZelGridLink(slavePtr, masterPtr);
    }
    ZelGridRelayout(masterPtr);
    Mox_Preserve((ClientData)slave);
    Zel_ManageGeometry(slave, &zelGridType, (ClientData)slavePtr);
    if (oldPtr != NULL && oldPtr != masterPtr && oldPtr->window != slave->parent
            && !(slave->flags & ZEL_ALREADY_DEAD)) {
        Zel_UnmaintainGeometry(slave, oldPtr->window);
    }
    Mox_Release((ClientData)slave);
    return MOX_OK;
}

/*
 * ExtendUp --
 *
 *	A group of width "^" extends by a row the slaves of that width
 *	that end just above it: below the remembered window's row, right of
 *	its span, or in the bottom row from column 0 when no window came
 *	before.  The remembered window becomes each slave scanned.
 */
static int
ExtendUp(Mox_Interp *interp, ZelGridRecord *masterPtr, int width,
         ZelGridRecord **rememberedPtr)
{
    ZelGridRecord *remembered = *rememberedPtr;
    int row, column, matched = 0;

    if (remembered == NULL) {
        ZelGridSetSize(masterPtr);
        row = masterPtr->masterData->axes[ZEL_GRID_ROW].end - 1;
        column = 0;
    } else {
        row = remembered->cell[ZEL_GRID_ROW];
        column = remembered->cell[ZEL_GRID_COLUMN] + remembered->span[ZEL_GRID_COLUMN];
    }
    for (ZelGridRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        if (slavePtr->span[ZEL_GRID_COLUMN] == width
                && slavePtr->cell[ZEL_GRID_COLUMN] == column
                && slavePtr->cell[ZEL_GRID_ROW] + slavePtr->span[ZEL_GRID_ROW] == row) {
            if (!CellFits(interp, ZEL_GRID_ROW, slavePtr->cell[ZEL_GRID_ROW],
                          slavePtr->span[ZEL_GRID_ROW] + 1LL)) {
                return MOX_ERROR;
            }
            slavePtr->span[ZEL_GRID_ROW]++;
            matched++;
        }
        *rememberedPtr = slavePtr;
    }
    if (!matched) {
        Mox_AppendResult(interp, "can't find slave to extend with \"^\".", NULL);
        return MOX_ERROR;
    }
    ZelGridRelayout(masterPtr);
    return MOX_OK;
}

/* The "^" groups, once every window of the list has its cell. */
static int
ResolveCarets(GridConfig *cfg, Zel_Window *refWin, int numWindows, Arg *args)
{
    ZelGridRecord *remembered = NULL;

    for (int j = 0; j < numWindows; j++) {
        const char *word = LangString(args[j]);
        int width = 1;

        if (word[0] == '.') {
            Zel_Window *winPtr = Zel_NameToWindow(cfg->interp, word, refWin);

            if (winPtr == NULL) {
                /* Destroyed by handlers since it was gridded. */
                Mox_ResetResult(cfg->interp);
            }
            remembered = winPtr == NULL ? NULL : ZelFindGridRecord(winPtr);
        }
        if (strcmp(word, "^") != 0) {
            continue;
        }
        if (cfg->masterPtr == NULL) {
            Mox_AppendResult(cfg->interp, "can't use '^', cant find master", NULL);
            return MOX_ERROR;
        }
        while (j + width < numWindows && strcmp(LangString(args[j + width]), "^") == 0) {
            width++;
        }
        if (ExtendUp(cfg->interp, cfg->masterPtr, width, &remembered) != MOX_OK) {
            return MOX_ERROR;
        }
        j += width - 1;
    }
    return MOX_OK;
}

/*
 * CountWindows --
 *
 *	The leading words that are windows or shortcuts, up to the first
 *	option; -1 and a message for a word that is neither, or a "-" that
 *	follows no window.
 */
static int
CountWindows(Mox_Interp *interp, int argc, Arg *args)
{
    int i;

    for (i = 0; i < argc; i++) {
        const char *word = LangString(args[i]);
        size_t length = strlen(word);

        if (word[0] == '.') {
            continue;
        }
        if (length > 1 && word[0] == '-') {
            break;
        }
        if (length > 1) {
            Mox_AppendResult(interp, "unexpected parameter, \"", word,
                             "\", in configure list. ",
                             "Should be window name or option", NULL);
            return -1;
        }
        if (length == 1 && word[0] == '-') {
            const char *before = i == 0 ? "x" : LangString(args[i - 1]);

            if (before[0] != '.' && strcmp(before, "-") != 0) {
                Mox_AppendResult(interp, "Must specify window before shortcut '-'.",
                                 NULL);
                return -1;
            }
            continue;
        }
        if (length != 1 || (word[0] != 'x' && word[0] != '^')) {
            Mox_AppendResult(interp, "invalid window shortcut, \"", word,
                             "\" should be '-', 'x', or '^'", NULL);
            return -1;
        }
    }
    return i;
}

/*
 * ZelGridConfigure --
 *
 *	A slave list and its options.  Windows handled before a failure
 *	stay gridded.
 */
static int
ConfigureList(GridConfig *cfg, Zel_Window *refWin, int numWindows, int argc,
              Arg *args)
{
    int column = 0;

    for (int j = 0; j < numWindows; j++) {
        const char *word = LangString(args[j]);
        int dashes = 0;

        if (word[0] != '.') {
            column += word[0] != '-';
            continue;
        }
        while (j + 1 + dashes < numWindows
                && strcmp(LangString(args[j + 1 + dashes]), "-") == 0) {
            dashes++;
        }
        if (ConfigureSlave(cfg, refWin, word, dashes, &column, argc - numWindows,
                           args + numWindows) != MOX_OK) {
            return MOX_ERROR;
        }
        if (cfg->masterPtr->window == NULL) {
            /* Handlers of an unmap destroyed the master. */
            return MOX_OK;
        }
    }
    if (ResolveCarets(cfg, refWin, numWindows, args) != MOX_OK) {
        return MOX_ERROR;
    }
    if (cfg->masterPtr == NULL) {
        Mox_AppendResult(cfg->interp, "can't determine master window", NULL);
        return MOX_ERROR;
    }
    ZelGridSetSize(cfg->masterPtr);
    return MOX_OK;
}

int
ZelGridConfigure(Mox_Interp *interp, Zel_Window *refWin, int argc, Arg *args)
{
    GridConfig cfg = {interp, NULL, NULL, NULL};
    int numWindows = CountWindows(interp, argc, args);
    int result;

    if (numWindows < 0) {
        return MOX_ERROR;
    }
    if ((argc - numWindows) % 2 != 0) {
        Mox_AppendResult(interp, "extra option or", " option with no value", NULL);
        return MOX_ERROR;
    }
    result = ConfigureList(&cfg, refWin, numWindows, argc, args);
    if (cfg.heldPtr != NULL) {
        Mox_Release((ClientData)cfg.heldPtr);
    }
    return result;
}
