/*
 * grid_cmd.cpp --
 *
 *	The "grid" command: slave lists, and the subcommands that report
 *	and change slaves, masters and the constraints of columns and rows.
 *	The client data is a window of the application, the reference for
 *	path names.
 */
#include "core/grid/grid_int.h"

#include <limits.h>
#include <string.h>

// Picks a handler for one call by prefix from a table and leaves an answer or an error message in
// the interpreter. Zel_GridCmd passes slave lists straight to ZelGridConfigure; for the rest it
// checks that there are at least three words, so handlers read args[2] without a test of their
// own. Handlers turn that word into a window or its grid record, and the geometry queries call
// ZelGridSetSize before they read slots. Changes of propagation, slots or membership only queue a
// layout, while the location query runs a queued one on the spot.
typedef int GridSubCmd(Zel_Window *refWin, Mox_Interp *interp, int argc,
                       Arg *args);

// The usage text follows the command word directly inside the quotes, so each caller's string
// starts with its own space.
static int
WrongArgs(Mox_Interp *interp, Arg *args, const char *usage)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]),
                     usage, "\"", NULL);
    return MOX_ERROR;
}

/* The record of a window named as master, made if it had none. */
static ZelGridRecord *
NamedMaster(Mox_Interp *interp, Arg name, Zel_Window *refWin)
{
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(name), refWin);

    // Callers return MOX_ERROR on NULL without adding a message of their own.
    return winPtr == NULL ? NULL : ZelGetGridRecord(winPtr);
}

// Layout positions are summed as long long, while results are handed over as int; a position past
// either limit becomes that limit instead of wrapping round.
static int
ClampToInt(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

/*
 * SpanEdges --
 *
 *	The near edge of slot first and the far edge of slot last along an
 *	axis of end slots; slots past the end stop at the end, and those
 *	before the start at the start.
 */
static void
SpanEdges(const ZelGridAxis *a, int end, int first, int last, long long *nearPtr,
          long long *farPtr)
{
    // A slot stores only its far edge, so the near edge of slot n is the far edge of slot n - 1,
    // and 0 for the first. With offsets 40, 100 and 130, slots 1 to 2 run from 40 to 130. The
    // caller must pass an end above 0, because slots[end - 1] is read.
    const ZelGridSlot *slots = a->slots;

    *nearPtr = first >= end ? slots[end - 1].offset
             : first > 0 ? slots[first - 1].offset : 0;
    *farPtr = last >= end ? slots[end - 1].offset
            : last < 0 ? 0 : slots[last].offset;
}

/* "grid bbox master ?column row ?column row??". */
static int
BboxCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelGridRecord *masterPtr;
    // Both corners start at cell 0,0, and the result stays all zeros when the master has no slots
    // along either axis.
    int corner[2][2] = {{0, 0}, {0, 0}};    /* [corner][axis] */
    long long result[4] = {0, 0, 0, 0};

    if (argc != 3 && argc != 5 && argc != 7) {
        Mox_AppendResult(interp, "wrong number of arguments: ", "must be \"",
                         LangString(args[0]), " bbox master ?column row ?column row??\"",
                         NULL);
        return MOX_ERROR;
    }
    masterPtr = NamedMaster(interp, args[2], refWin);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    // Words 3 to 6 fill the corners in pairs: i = 3 gives corner[0][0], 4 gives corner[0][1], 5
    // gives corner[1][0] and 6 gives corner[1][1].
    for (int i = 3; i < argc; i++) {
        if (Mox_GetInt(interp, args[i], &corner[(i - 3) / 2][(i - 3) % 2]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    if (masterPtr->masterData != NULL) {
        ZelGridMasterData *data = masterPtr->masterData;
        int end[2];

        // This comes before the counts and offsets are read, as in the other queries that use the
        // slots.
        ZelGridSetSize(masterPtr);
        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
            end[axis] = ZelGridCount(&data->axes[axis]);
            if (argc == 3) {
                // The second corner lies one past the last slot on purpose: SpanEdges stops it at
                // the end, so the box takes in the whole grid.
                corner[1][axis] = end[axis];
            } else if (argc == 5) {
                // One cell given means that both corners are the same cell.
                corner[1][axis] = corner[0][axis];
            }
        }
        // Both counts are tested for either axis, since a grid without columns or without rows has
        // no box, and SpanEdges would index slot -1 for an empty axis.
        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW && end[0] > 0 && end[1] > 0;
                axis++) {
            int first = corner[0][axis], last = corner[1][axis];
            long long nearEdge, farEdge;

            // The corners may come in any order, and each axis is sorted separately: 3,0 and 1,2
            // cover columns 1 to 3 and rows 0 to 2.
            if (first > last) {
                first = corner[1][axis];
                last = corner[0][axis];
            }
            SpanEdges(&data->axes[axis], end[axis], first, last, &nearEdge, &farEdge);
            // Offsets count from the start of the layout, so the start is added to get a position
            // in the master. The size is a difference of two offsets and needs no such shift.
            result[axis] = nearEdge + data->start[axis];
            result[2 + axis] = farEdge - nearEdge;
        }
    }
    Mox_IntResults(interp, 4, 0, ClampToInt(result[0]), ClampToInt(result[1]),
                   ClampToInt(result[2]), ClampToInt(result[3]));
    return MOX_OK;
}

// The explicit form of a slave list. Its first word must be a path name here, so a list that opens
// with "x" or "^" is accepted only without the word configure.
static int
ConfigureCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    if (LangString(args[2])[0] != '.') {
        Mox_AppendResult(interp, "bad argument \"", LangString(args[2]),
                         "\": must be name of window", NULL);
        return MOX_ERROR;
    }
    // Two words are skipped, so that ZelGridConfigure sees the list just as it does in the short
    // form.
    return ZelGridConfigure(interp, refWin, argc - 2, args + 2);
}

/*
 * ForgetOrRemove --
 *
 *	Each slave named leaves its master; forget also drops its settings,
 *	remove keeps them for when it is gridded again.
 */
static int
ForgetOrRemove(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args,
               int forget)
{
    for (int i = 2; i < argc; i++) {
        Zel_Window *slave = Zel_NameToWindow(interp, LangString(args[i]), refWin);
        ZelGridRecord *slavePtr;

        if (slave == NULL) {
            // Slaves named before the bad one have already left their masters; nothing is put
            // back.
            return MOX_ERROR;
        }
        slavePtr = ZelFindGridRecord(slave);
        // A window that is in no grid is passed over without an error, so forgetting it twice does
        // no harm.
        if (slavePtr == NULL || slavePtr->master == NULL) {
            continue;
        }
        // The reset must come before the slave is let go: it reads the border width through the
        // record's window, and the unmap in ZelGridLetGo runs handlers that may destroy that
        // window. It leaves the master link alone, which ZelGridLetGo still needs.
        if (forget) {
            ZelGridResetSettings(slavePtr);
        }
        Zel_ManageGeometry(slave, NULL, NULL);
        ZelGridLetGo(slavePtr);
    }
    return MOX_OK;
}

static int
ForgetCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    return ForgetOrRemove(refWin, interp, argc, args, 1);
}

static int
RemoveCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    return ForgetOrRemove(refWin, interp, argc, args, 0);
}

static void
AppendInt(Mox_Interp *interp, const char *option, int value)
{
    Mox_AppendElement(interp, option);
    Mox_IntResults(interp, 1, 1, value);
}

static int
InfoCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *slave;
    ZelGridRecord *slavePtr;
    // Room for the four side letters and the closing null.
    char sticky[5];
    int n = 0;

    if (argc != 3) {
        return WrongArgs(interp, args, " info window");
    }
    slave = Zel_NameToWindow(interp, LangString(args[2]), refWin);
    if (slave == NULL) {
        return MOX_ERROR;
    }
    // The lookup makes no record, so asking about a window leaves the grid manager's table as it
    // was. A window that is not gridded gives an empty answer, not an error.
    slavePtr = ZelFindGridRecord(slave);
    if (slavePtr == NULL || slavePtr->master == NULL) {
        return MOX_OK;
    }
    Mox_AppendElement(interp, "-in");
    Mox_AppendArg(interp, LangWidgetArg(interp, slavePtr->master->window));
    AppendInt(interp, "-column", slavePtr->cell[ZEL_GRID_COLUMN]);
    AppendInt(interp, "-row", slavePtr->cell[ZEL_GRID_ROW]);
    AppendInt(interp, "-columnspan", slavePtr->span[ZEL_GRID_COLUMN]);
    AppendInt(interp, "-rowspan", slavePtr->span[ZEL_GRID_ROW]);
    // Pads are stored as totals for both sides but reported for one side, so a stored total of 6
    // is shown as 3. The same holds for the three pads that follow.
    AppendInt(interp, "-ipadx", slavePtr->innerPad[ZEL_GRID_COLUMN] / 2);
    AppendInt(interp, "-ipady", slavePtr->innerPad[ZEL_GRID_ROW] / 2);
    AppendInt(interp, "-padx", slavePtr->outerPad[ZEL_GRID_COLUMN] / 2);
    AppendInt(interp, "-pady", slavePtr->outerPad[ZEL_GRID_ROW] / 2);
    // The letters come out in table order whatever order they were set in: a sticky value of 9,
    // north and west, gives "nw".
    for (const auto &s : zelGridSides) {
        if (slavePtr->sticky & s.side) {
            sticky[n++] = s.letter;
        }
    }
    sticky[n] = '\0';
    Mox_AppendElement(interp, "-sticky");
    Mox_AppendElement(interp, n == 0 ? "{}" : sticky);
    return MOX_OK;
}

/*
 * LocationCmd --
 *
 *	The cell under a point of the master.  A layout that is queued runs
 *	first, so that the answer is current; its moves run handlers, which
 *	may destroy the master, so the record is held meanwhile.
 */
static int
LocationCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelGridRecord *masterPtr;
    // -1 is the answer for an axis when the point lies before the layout, and for both axes when
    // the master has no grid data or is destroyed meanwhile.
    int point[2], cell[2] = {-1, -1};

    if (argc != 5) {
        return WrongArgs(interp, args, " location master x y");
    }
    masterPtr = NamedMaster(interp, args[2], refWin);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    // Distances are parsed before the record is held, so the error return has nothing to release.
    for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
        if (Zel_GetPixels(interp, masterPtr->window, LangString(args[3 + axis]),
                          &point[axis]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    Mox_Preserve((ClientData)masterPtr);
    if (masterPtr->masterData != NULL) {
        // A loop rather than a single test, because handlers run by the layout may queue another
        // one. The idle call is cancelled before the direct call, so the same queued layout does
        // not run a second time later.
        while (masterPtr->flags & ZEL_GRID_LAYOUT_PENDING) {
            Mox_CancelIdleCall(ZelGridArrange, (ClientData)masterPtr);
            ZelGridArrange((ClientData)masterPtr);
        }
    }
    // Tested again, since the layout may have cost the master its window; the held record itself
    // is still there to be read.
    if (masterPtr->masterData != NULL && masterPtr->window != NULL) {
        ZelGridSetSize(masterPtr);
        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
            const ZelGridAxis *a = &masterPtr->masterData->axes[axis];
            // The point is made relative to the start of the layout, in long long so that the
            // subtraction cannot overflow.
            long long pos = (long long)point[axis] - masterPtr->masterData->start[axis];
            int end = ZelGridCount(a), i = 0;

            if (pos < 0) {
                continue;
            }
            // Stops at the first slot whose far edge is not before the point, so an edge belongs
            // to the slot it closes. With offsets 40 and 100, position 40 is in slot 0, 41 in slot
            // 1, and 150 gives 2, one past the last slot.
            while (i < end && a->slots[i].offset < pos) {
                i++;
            }
            cell[axis] = i;
        }
    }
    // Pairs with the Mox_Preserve above; a record whose window was destroyed meanwhile can be
    // freed from here on, so nothing below touches it.
    Mox_Release((ClientData)masterPtr);
    Mox_IntResults(interp, 2, 0, cell[0], cell[1]);
    return MOX_OK;
}

// Reports or sets whether the master asks its own manager for a size. The flag is stored the other
// way round, so a set bit reads as "0".
static int
PropagateCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelGridRecord *masterPtr;
    int propagate;

    if (argc > 4) {
        return WrongArgs(interp, args, " propagate window ?boolean?");
    }
    masterPtr = NamedMaster(interp, args[2], refWin);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    if (argc == 3) {
        Mox_SetResult(interp,
                      (char *)((masterPtr->flags & ZEL_GRID_NO_PROPAGATE) ? "0" : "1"),
                      MOX_STATIC);
        return MOX_OK;
    }
    if (Mox_GetBoolean(interp, args[3], &propagate) != MOX_OK) {
        return MOX_ERROR;
    }
    // Both sides are reduced to 0 or 1 before they are compared, and since they differ inside the
    // branch, flipping the bit gives the wanted state. Setting the value it already has queues no
    // layout.
    if (!propagate != ((masterPtr->flags & ZEL_GRID_NO_PROPAGATE) != 0)) {
        masterPtr->flags ^= ZEL_GRID_NO_PROPAGATE;
        ZelGridRelayout(masterPtr);
    }
    return MOX_OK;
}

static int
SizeCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelGridRecord *masterPtr;
    // A master without grid data reports 0 0.
    int size[2] = {0, 0};

    if (argc != 3) {
        return WrongArgs(interp, args, " size window");
    }
    masterPtr = NamedMaster(interp, args[2], refWin);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    if (masterPtr->masterData != NULL) {
        ZelGridSetSize(masterPtr);
        for (int axis = ZEL_GRID_COLUMN; axis <= ZEL_GRID_ROW; axis++) {
            size[axis] = ZelGridCount(&masterPtr->masterData->axes[axis]);
        }
    }
    Mox_IntResults(interp, 2, 0, size[0], size[1]);
    return MOX_OK;
}

/* Whether a slave's cell covers the index along an axis; -1 covers
 * everything. */
static int
Covers(const ZelGridRecord *slavePtr, int axis, int index)
{
    // A cell at 2 with span 3 covers 2, 3 and 4 but not 5.
    return index < 0 || (slavePtr->cell[axis] <= index
                         && index < slavePtr->cell[axis] + slavePtr->span[axis]);
}

/* "grid slaves master ?-row n? ?-column n?". */
static int
SlavesCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    static const char usage[] = " slaves window ?-option value...?";
    ZelGridRecord *masterPtr;
    // -1 means no filter on that axis, which is why negative values are refused below.
    int filter[2] = {-1, -1};

    // Options come in pairs after three fixed words, so the count must be odd.
    if (argc < 3 || argc % 2 == 0) {
        return WrongArgs(interp, args, usage);
    }
    masterPtr = NamedMaster(interp, args[2], refWin);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    for (int i = 3; i < argc; i += 2) {
        const char *option = LangString(args[i]);
        size_t length = strlen(option);
        int value;

        // A lone "-" is refused here, because as a prefix it would match "-column".
        if (option[0] != '-' || length < 2) {
            Mox_AppendResult(interp, "invalid args: should be \"", LangString(args[0]),
                             usage, "\"", NULL);
            return MOX_ERROR;
        }
        // The value is read before the option name is checked, so with both wrong the message is
        // about the value.
        if (Mox_GetInt(interp, args[i + 1], &value) != MOX_OK) {
            return MOX_ERROR;
        }
        if (value < 0) {
            Mox_AppendResult(interp, option, " is an invalid value: should NOT be < 0",
                             NULL);
            return MOX_ERROR;
        }
        // Options may be shortened, down to "-c" and "-r". If one is repeated, the last value
        // counts.
        if (strncmp(option, "-column", length) == 0) {
            filter[ZEL_GRID_COLUMN] = value;
        } else if (strncmp(option, "-row", length) == 0) {
            filter[ZEL_GRID_ROW] = value;
        } else {
            Mox_AppendResult(interp, option, " is an invalid option: should be \"",
                             "-row, -column\"", NULL);
            return MOX_ERROR;
        }
    }
    // Follows the master's list, so the newest slave comes first. A slave must pass both filters
    // to be listed.
    for (ZelGridRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        if (Covers(slavePtr, ZEL_GRID_COLUMN, filter[ZEL_GRID_COLUMN])
                && Covers(slavePtr, ZEL_GRID_ROW, filter[ZEL_GRID_ROW])) {
            Mox_AppendArg(interp, LangWidgetArg(interp, slavePtr->window));
        }
    }
    return MOX_OK;
}

/* The constraints of a slot, in the order they are tried as prefixes. */
enum { GRID_MINSIZE, GRID_WEIGHT, GRID_PAD };

// Indexed by the enum above, so the two must keep the same order.
static const char *const slotOptions[] = {"-minsize", "-weight", "-pad"};

// Reading and writing a constraint both go through this pointer, so a new constraint needs its
// field added here as well as in the enum and the option names.
static int *
SlotField(ZelGridSlot *slotPtr, int which)
{
    return which == GRID_MINSIZE ? &slotPtr->minSize
         : which == GRID_WEIGHT ? &slotPtr->weight : &slotPtr->pad;
}

// The reason text begins with the quote that closes the option's name. The error code is returned
// so that a caller can pass it on in one statement.
static int
InvalidArg(Mox_Interp *interp, const char *option, const char *why)
{
    Mox_AppendResult(interp, "invalid arg \"", option, why, NULL);
    return MOX_ERROR;
}

/* Which constraint an option names, or -1 and its message. */
static int
FindSlotOption(Mox_Interp *interp, const char *option)
{
    size_t length = strlen(option);

    // At least one letter must follow the dash, or a bare "-" would be taken for "-minsize", the
    // first one tried.
    if (option[0] != '-' || length < 2) {
        InvalidArg(interp, option, "\" :expecting -minsize, -pad, or -weight.");
        return -1;
    }
    for (int which = GRID_MINSIZE; which <= GRID_PAD; which++) {
        if (strncmp(option, slotOptions[which], length) == 0) {
            return which;
        }
    }
    InvalidArg(interp, option, "\": expecting -minsize, -pad, or -weight.");
    return -1;
}

/* One constraint from its value: a size or a weight; weights and pads
 * are never below 0. */
static int
SetSlotOption(Mox_Interp *interp, Zel_Window *master, ZelGridSlot *slotPtr,
              int which, const char *option, Arg value)
{
    int number;
    // Only a weight is a plain integer; the other two are screen distances, measured for the
    // master's window.
    int status = which == GRID_WEIGHT
        ? Mox_GetInt(interp, value, &number)
        : Zel_GetPixels(interp, master, LangString(value), &number);

    if (status != MOX_OK) {
        return MOX_ERROR;
    }
    // The test comes before the store, so a refused value leaves the slot as it was.
    if (which != GRID_MINSIZE && number < 0) {
        return InvalidArg(interp, option, "\": should be non-negative");
    }
    *SlotField(slotPtr, which) = number;
    return MOX_OK;
}

/* After a change, slots at the end without constraints no longer count;
 * the master lays out again. */
static void
SlotsChanged(ZelGridRecord *masterPtr, ZelGridAxis *a)
{
    // Trims from the end and stops at the first slot that still has a constraint: with max 6,
    // slots 4 and 5 all zero and a weight in slot 3, max becomes 4. Zero slots before that one
    // stay counted, and the array keeps its size.
    while (a->max > 0) {
        const ZelGridSlot *last = &a->slots[a->max - 1];

        if (last->minSize != 0 || last->weight != 0 || last->pad != 0) {
            break;
        }
        a->max--;
    }
    ZelGridRelayout(masterPtr);
}

/*
 * SlotConfigure --
 *
 *	"grid columnconfigure master index ?-option value ...?" and the
 *	same for rows: all three constraints, one, or new values.
 */
static int
SlotConfigure(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args,
              int axis)
{
    ZelGridRecord *masterPtr;
    ZelGridSlot *slotPtr = NULL;
    int index, failed, result = MOX_OK;

    // Four words ask for all constraints, five for one; setting takes whole pairs, so 6, 8, 10 and
    // so on pass while 7 does not.
    if (!(argc == 4 || argc == 5 || argc == 6 || (argc >= 8 && argc % 2 == 0))) {
        Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]), " ",
                         LangString(args[1]), " master index ?-option value...?\"", NULL);
        return MOX_ERROR;
    }
    masterPtr = NamedMaster(interp, args[2], refWin);
    if (masterPtr == NULL || Mox_GetInt(interp, args[3], &index) != MOX_OK) {
        return MOX_ERROR;
    }
    // Queries only check and never grow the axis; setting makes room and counts the slot as
    // constrained.
    failed = ZelGridCheckSlot(masterPtr, index, axis,
                              argc <= 5 ? ZEL_GRID_CHECK_ONLY : ZEL_GRID_CHECK_NORMAL);
    // Asking for all constraints of a slot that fails the check is no error: it reports zeros
    // below. The other forms need a real slot.
    if (failed && argc != 4) {
        Mox_AppendResult(interp, LangString(args[0]), " ", LangString(args[1]), ": \"",
                         LangString(args[3]), "\" is out of range", NULL);
        return MOX_ERROR;
    }
    if (!failed) {
        // Taken only after the check, which may move the array when it grows it.
        slotPtr = &masterPtr->masterData->axes[axis].slots[index];
    }
    if (argc == 4) {
        Mox_SprintfResult(interp, "-minsize %d -pad %d -weight %d",
                          slotPtr ? slotPtr->minSize : 0, slotPtr ? slotPtr->pad : 0,
                          slotPtr ? slotPtr->weight : 0);
        return MOX_OK;
    }
    for (int i = 4; i < argc && result == MOX_OK; i += 2) {
        const char *option = LangString(args[i]);
        int which = FindSlotOption(interp, option);

        if (which < 0) {
            result = MOX_ERROR;
        } else if (argc == 5) {
            // With five words there is no value to read, so the loop ends here in its first round.
            Mox_IntResults(interp, 1, 0, *SlotField(slotPtr, which));
            return MOX_OK;
        } else {
            // Pairs are applied one by one; if a later one fails, the earlier ones stay in force.
            result = SetSlotOption(interp, masterPtr->window, slotPtr, which, option,
                                   args[i + 1]);
        }
    }
    // Runs after a failed option too: the check above has already raised the count, and earlier
    // pairs may have changed the slot, so trimming and a new layout are still due.
    if (argc > 5) {
        SlotsChanged(masterPtr, &masterPtr->masterData->axes[axis]);
    }
    return result;
}

static int
ColumnConfigureCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    return SlotConfigure(refWin, interp, argc, args, ZEL_GRID_COLUMN);
}

static int
RowConfigureCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    return SlotConfigure(refWin, interp, argc, args, ZEL_GRID_ROW);
}

/* In the order they are tried; a subcommand may be abbreviated down to
 * its shortest form. */
static const struct {
    const char *name;
    // Least number of letters accepted, which with the table order settles shared prefixes: "r" is
    // remove and "ro" rowconfigure, "co" is configure and "col" columnconfigure, while "s" alone
    // matches nothing.
    size_t shortest;
    // Gets the whole command line, with the command word at args[0] for usage messages and its own
    // arguments from args[2].
    GridSubCmd *proc;
} gridSubCmds[] = {
    {"bbox", 1, BboxCmd},
    {"configure", 1, ConfigureCmd},
    {"forget", 1, ForgetCmd},
    {"remove", 1, RemoveCmd},
    {"info", 1, InfoCmd},
    {"location", 1, LocationCmd},
    {"propagate", 1, PropagateCmd},
    {"size", 2, SizeCmd},
    {"slaves", 2, SlavesCmd},
    {"columnconfigure", 3, ColumnConfigureCmd},
    {"rowconfigure", 2, RowConfigureCmd},
};

/*
 * Zel_GridCmd --
 *
 *	A slave list (a first word that is a window, "x" or "^"), or a
 *	subcommand.
 */
extern "C" int
Zel_GridCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *refWin = (Zel_Window *)clientData;
    // Without a second word this is an empty string, which passes the window test below and ends
    // in the usage message.
    const char *word = argc >= 2 ? LangString(args[1]) : "";
    size_t length = strlen(word);

    // Only the first character decides, so no subcommand name may begin with one of these three.
    if (word[0] == '.' || word[0] == 'x' || word[0] == '^') {
        return ZelGridConfigure(interp, refWin, argc - 1, args + 1);
    }
    if (argc < 3) {
        return WrongArgs(interp, args, " option arg ?arg ...?");
    }
    for (const auto &sub : gridSubCmds) {
        // The length test also keeps out an empty word, which would otherwise match the first
        // entry. A word longer than a name fails the comparison at the name's closing null.
        if (length >= sub.shortest && strncmp(sub.name, word, length) == 0) {
            return sub.proc(refWin, interp, argc, args);
        }
    }
    Mox_AppendResult(interp, "bad option \"", word, "\":  must be ",
                     "bbox, columnconfigure, configure, forget, info, ",
                     "location, propagate, remove, rowconfigure, size, or slaves.",
                     NULL);
    return MOX_ERROR;
}
