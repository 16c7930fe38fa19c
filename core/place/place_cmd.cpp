/*
 * place_cmd.cpp --
 *
 *	The "place" command: a window's options, and the subcommands that
 *	configure, forget and report placed windows.  The client data is a
 *	window of the application, the reference for path names.
 */
#include "core/place/place_int.h"

#include <limits.h>
#include <stddef.h>
#include <string.h>

// Turns the words of one command into a call on the placer's records. Zel_PlaceCmd sends a path
// straight to ZelPlaceConfigure; otherwise it resolves the window, finds the subcommand in a
// table, checks the word count against that row and calls the row's handler. Handlers get the full
// argument list, so they skip the leading words themselves. The reporting handlers read the slave
// and master records and append to the interpreter's result.
typedef int PlaceSubCmd(Mox_Interp *interp, Zel_Window *winPtr, int argc,
                        Arg *args);

static int
ConfigureCmd(Mox_Interp *interp, Zel_Window *winPtr, int argc, Arg *args)
{
    // Skips the command, the subcommand and the path: "place configure .w -x 10" has argc 5 and
    // hands on the two words "-x 10".
    return ZelPlaceConfigure(interp, winPtr, argc - 3, args + 3);
}

static int
ForgetCmd(Mox_Interp *interp, Zel_Window *winPtr, int argc, Arg *args)
{
    ZelPlaceSlave *slavePtr = ZelPlaceLookupSlave(winPtr);

    // Forgetting a window that has no slave record succeeds and does nothing.
    if (slavePtr != NULL) {
        ZelPlaceForget(slavePtr);
    }
    return MOX_OK;
}

/* The settings info reports first, in its order; a size not given is
 * reported as nothing. */
#define PLACE_FIELD(field) offsetof(ZelPlaceSlave, field)

static const struct {
    const char *name;
    // Byte offset into ZelPlaceSlave; isFraction must match the field's type, since InfoCmd reads
    // the bytes as float or int on its word alone.
    size_t field;
    int isFraction;
    int flag;                   /* 0: always given */
} infoFields[] = {
    {"-x", PLACE_FIELD(x), 0, 0},
    {"-relx", PLACE_FIELD(relX), 1, 0},
    {"-y", PLACE_FIELD(y), 0, 0},
    {"-rely", PLACE_FIELD(relY), 1, 0},
    {"-width", PLACE_FIELD(width), 0, ZEL_PLACE_WIDTH},
    {"-relwidth", PLACE_FIELD(relWidth), 1, ZEL_PLACE_REL_WIDTH},
    {"-height", PLACE_FIELD(height), 0, ZEL_PLACE_HEIGHT},
    {"-relheight", PLACE_FIELD(relHeight), 1, ZEL_PLACE_REL_HEIGHT},
};

// Indexed by borderMode, so the order must follow the enum in place_int.h: 0 inside, 1 outside, 2
// ignore.
static const char *const borderModeNames[] = {"inside", "outside", "ignore"};

static int
InfoCmd(Mox_Interp *interp, Zel_Window *winPtr, int argc, Arg *args)
{
    ZelPlaceSlave *slavePtr = ZelPlaceLookupSlave(winPtr);

    if (slavePtr == NULL) {
        return MOX_OK;
    }
    for (const auto &f : infoFields) {
        const char *value = (const char *)slavePtr + f.field;

        Mox_AppendElement(interp, f.name);
        // The empty element keeps names and values in pairs. With flags 5 (width 1 plus height 4),
        // -width and -height show numbers while -relwidth and -relheight show nothing.
        if (f.flag != 0 && !(slavePtr->flags & f.flag)) {
            Mox_AppendElement(interp, "");
        } else if (f.isFraction) {
            Mox_DoubleResults(interp, 1, 1, (double)*(const float *)value);
        } else {
            Mox_IntResults(interp, 1, 1, *(const int *)value);
        }
    }
    Mox_AppendElement(interp, "-anchor");
    Mox_AppendElement(interp, Zel_NameOfAnchor(slavePtr->anchor));
    if (slavePtr->borderMode != ZEL_PLACE_INSIDE) {
        Mox_AppendElement(interp, "-bordermode");
        Mox_AppendElement(interp, borderModeNames[slavePtr->borderMode]);
    }
    // A slave without a master has no -in to report, and the parent is left out because
    // ZelPlaceConfigure falls back to it.
    if (slavePtr->master != NULL && slavePtr->master->window != winPtr->parent) {
        Mox_AppendElement(interp, "-in");
        Mox_AppendArg(interp, LangWidgetArg(interp, slavePtr->master->window));
    }
    return MOX_OK;
}

static int
SlavesCmd(Mox_Interp *interp, Zel_Window *winPtr, int argc, Arg *args)
{
    ZelPlaceMaster *masterPtr = ZelPlaceLookupMaster(winPtr);

    if (masterPtr == NULL) {
        return MOX_OK;
    }
    for (ZelPlaceSlave *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        Mox_AppendArg(interp, LangWidgetArg(interp, slavePtr->window));
    }
    return MOX_OK;
}

/* A subcommand may be given by any prefix; the first characters differ. */
static const struct {
    const char *name;
    // Limits on the whole argc, command word included.
    int minArgs, maxArgs;
    const char *usage;
    PlaceSubCmd *proc;
} placeSubCmds[] = {
    {"configure", 5, INT_MAX, " configure pathName option value ?option value ...?",
     ConfigureCmd},
    {"forget", 3, 3, " forget pathName", ForgetCmd},
    {"info", 3, 3, " info pathName", InfoCmd},
    {"slaves", 3, 3, " slaves pathName", SlavesCmd},
};

static int
WrongArgs(Mox_Interp *interp, Arg *args, const char *usage)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]),
                     usage, "\"", NULL);
    return MOX_ERROR;
}

/*
 * Zel_PlaceCmd --
 *
 *	"place pathName option value ?option value ...?" and the
 *	subcommands, whose window is looked up before the word is matched.
 */
extern "C" int
Zel_PlaceCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *refWin = (Zel_Window *)clientData, *winPtr;
    const char *word;
    size_t length;

    if (argc < 3) {
        return WrongArgs(interp, args, " option|pathName args");
    }
    word = LangString(args[1]);
    // No subcommand starts with a dot, so this test cannot hide one.
    if (word[0] == '.') {
        winPtr = Zel_NameToWindow(interp, word, refWin);
        return winPtr == NULL ? MOX_ERROR
                              : ZelPlaceConfigure(interp, winPtr, argc - 2, args + 2);
    }
    // The argc check above guarantees args[2]. A bad path is reported even when the subcommand is
    // also unknown.
    winPtr = Zel_NameToWindow(interp, LangString(args[2]), refWin);
    if (winPtr == NULL) {
        return MOX_ERROR;
    }
    length = strlen(word);
    for (const auto &sub : placeSubCmds) {
        // Comparing the first character rejects an empty word, which strncmp with length 0 would
        // match to the first row.
        if (word[0] == sub.name[0] && strncmp(sub.name, word, length) == 0) {
            if (argc < sub.minArgs || argc > sub.maxArgs) {
                return WrongArgs(interp, args, sub.usage);
            }
            return sub.proc(interp, winPtr, argc, args);
        }
    }
    Mox_AppendResult(interp, "unknown or ambiguous option \"", word,
                     "\": must be configure, forget, info, or slaves", NULL);
    return MOX_ERROR;
}
