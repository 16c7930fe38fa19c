/*
 * form_cmd.cpp --
 *
 *	The "form" command and its subcommands.  The client data is the
 *	application's main window, the reference for path names.  Words
 *	that begin with a window path are a configure of that window.
 */
#include "orb/form/form_int.h"
#include "zel/orb.h"

#include <stdio.h>
#include <string.h>

/* The sides in the order of the info output and of the spring names. */
static const struct {
    // The option words serve twice: InfoCmd prints them as labels when it lists everything, and
    // compares them with the flag when one value is asked for. A changed word therefore changes
    // both the output and the accepted input.
    const char *attachName;
    const char *padName;
    // Indexes into the client's [axis][side] arrays; "-bottom" is axis 1, side 1, so its pad is
    // pad[1][1].
    int axis, side;
} infoSides[] = {
    {"-left", "-padleft", 0, 0},
    {"-right", "-padright", 0, 1},
    {"-top", "-padtop", 1, 0},
    {"-bottom", "-padbottom", 1, 1},
};

// The order matters to SpringCmd, which takes the first name that the given word is a prefix of.
static const struct {
    const char *name;
    int axis, side;
} springSides[] = {
    {"-top", 1, 0}, {"-bottom", 1, 1}, {"-left", 0, 0}, {"-right", 0, 1},
};

static Zel_Window *
NamedWindow(ClientData clientData, Mox_Interp *interp, Arg name)
{
    return Zel_NameToWindow(interp, LangString(name), (Zel_Window *)clientData);
}

/* The client of a named window that the form manages, else NULL with
 * a message. */
static OrbFormClient *
NamedClient(ClientData clientData, Mox_Interp *interp, Arg name)
{
    Zel_Window *winPtr = NamedWindow(clientData, interp, name);
    OrbFormClient *clientPtr;

    if (winPtr == NULL) {
        return NULL;
    }
    // Looked up without creating, so asking about an unmanaged window leaves no record behind. A
    // record may exist before it has a master, hence the second test; callers can rely on a
    // non-NULL master.
    clientPtr = OrbFormGetClient(winPtr, 0);
    if (clientPtr == NULL || clientPtr->master == NULL) {
        Mox_AppendResult(interp, "Window \"", winPtr->path,
                         "\" is not managed by the orbForm manager", NULL);
        return NULL;
    }
    return clientPtr;
}

/* The master record of a named window, made if it had none. */
static OrbFormMaster *
NamedMaster(ClientData clientData, Mox_Interp *interp, Arg name)
{
    Zel_Window *winPtr = NamedWindow(clientData, interp, name);

    // Because the record is created here, "check" and "grid" also work on a window that has never
    // had a client, and a grid query then reports the values of the new record.
    return winPtr == NULL ? NULL : OrbFormGetMaster(winPtr, 1);
}

/* "form check master": 1 when the attachments run in a circle. */
static int
CheckCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbFormMaster *masterPtr = NamedMaster(clientData, interp, args[0]);

    (void)argc;
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    // The first pass runs at once and overwrites each client's posn, which is scratch data that
    // the next arrangement computes afresh. No arrangement is queued, and no window moves.
    Mox_IntResults(interp, 1, 0, OrbFormFirstPass(masterPtr));
    return MOX_OK;
}

/*
 * ConfigureMaster --
 *
 *	The master a configure puts the client in: the one -in names (its
 *	pair then taken off the words), the client's own, or its parent.
 *	NULL for a window without a parent.
 */
static OrbFormMaster *
ConfigureMaster(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr,
                int *argcPtr, Arg **argsPtr)
{
    // Nothing is created at this point, so a configure that is refused later has not made a client
    // record for the window.
    OrbFormClient *clientPtr = OrbFormGetClient(winPtr, 0);

    // The -in pair is recognised only as the first option. The caller's count and word pointer
    // move past it even if the name turns out to be bad, so the remaining words are still whole
    // pairs.
    if (*argcPtr >= 2 && strcmp(LangString((*argsPtr)[0]), "-in") == 0) {
        Zel_Window *master = NamedWindow(clientData, interp, (*argsPtr)[1]);

        *argcPtr -= 2;
        *argsPtr += 2;
        return master == NULL ? NULL : OrbFormGetMaster(master, 1);
    }
    if (clientPtr != NULL && clientPtr->master != NULL) {
        // Keeping the present master lets a later configure change single options without
        // repeating -in, even when that master is not the window's parent.
        return clientPtr->master;
    }
    return winPtr->parent == NULL ? NULL : OrbFormGetMaster(winPtr->parent, 1);
}

/* "form configure slave ?-flag value ...?", also "form slave ...". */
static int
ConfigureCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *winPtr;
    OrbFormMaster *masterPtr;
    OrbFormClient *clientPtr;

    // The window plus whole flag and value pairs is an odd count: ".a -top 5" has three words and
    // passes, ".a -top" has two and fails. ConfigureMaster relies on this when it reads the word
    // after -in.
    if (argc % 2 == 0) {
        Mox_AppendResult(interp, "Wrong # of arguments, should be ",
                         "orbForm configure slave ?-flag value ...?", NULL);
        return MOX_ERROR;
    }
    winPtr = NamedWindow(clientData, interp, args[0]);
    if (winPtr == NULL) {
        return MOX_ERROR;
    }
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        Mox_AppendResult(interp, "can't put \"", winPtr->path,
                         "\"in a form: it's a top-level window", NULL);
        return MOX_ERROR;
    }
    argc--;
    args++;
    masterPtr = ConfigureMaster(clientData, interp, winPtr, &argc, &args);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    // Tested before the client record is made or moved, so a refusal leaves the window under the
    // master it had.
    if (OrbFormPlacesMaster(winPtr, masterPtr->window)) {
        Mox_AppendResult(interp, "can't put \"", winPtr->path,
                         "\" in a form inside \"", masterPtr->window->path,
                         "\"", NULL);
        return MOX_ERROR;
    }
    clientPtr = OrbFormGetClient(winPtr, 1);
    // A client that stays with its master keeps its place in the list, and so in the "slaves"
    // output. One that changes master leaves the old list before it joins the new one, since the
    // record has a single next link. A new record has no master yet and takes this branch too.
    if (clientPtr->master != masterPtr) {
        OrbFormLeaveMaster(clientPtr);
        OrbFormAttachClient(clientPtr, masterPtr);
    }
    // The move to the new master has already happened; an option error returns without undoing it
    // here.
    if (OrbFormApplyOptions(interp, (Zel_Window *)clientData, clientPtr, argc,
                            args) != MOX_OK) {
        return MOX_ERROR;
    }
    // Layout waits for idle time, so a script that configures many clients of one master in a row
    // gets one arrangement for them all, not one per command.
    OrbFormSchedule(masterPtr);
    return MOX_OK;
}

/* The catch-all entry takes words that begin with a window path. */
static int
StartsWithPath(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    (void)clientData;
    (void)interp;
    // The path stays in the words as args[0], where ConfigureCmd expects the window: "form .a -top
    // 5" acts as "form configure .a -top 5".
    return argc > 0 && LangString(args[0])[0] == '.';
}

/* "form forget slave ?slave ...?": those before an error stay forgotten. */
static int
ForgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    for (int i = 0; i < argc; i++) {
        OrbFormClient *clientPtr = NamedClient(clientData, interp, args[i]);

        if (clientPtr == NULL) {
            return MOX_ERROR;
        }
        // The record must not be touched after this call, as it is freed when its window leaves
        // the manager. A window named twice is thus no longer managed the second time and ends the
        // loop with an error.
        OrbFormForgetClient(clientPtr, 1);
    }
    return MOX_OK;
}

/* "form grid master ?x_grids y_grids?". */
static int
GridCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbFormMaster *masterPtr = NamedMaster(clientData, interp, args[0]);
    int grids[2];

    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    if (argc == 1) {
        Mox_SprintfResult(interp, "%d %d", masterPtr->grids[0],
                          masterPtr->grids[1]);
        return MOX_OK;
    }
    // The command table sets no upper limit for "grid", so a lone x value or surplus words are
    // turned away here.
    if (argc != 3) {
        Mox_AppendResult(interp, "Wrong # of arguments, should be ",
                         "orbForm grid master ?x_grids y_grids?", NULL);
        return MOX_ERROR;
    }
    // Both numbers are read into locals and checked before either is stored, so a bad second value
    // leaves the master's grid as it was.
    for (int axis = 0; axis < 2; axis++) {
        if (Mox_GetInt(interp, args[1 + axis], &grids[axis]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    if (grids[0] <= 0 || grids[1] <= 0) {
        Mox_AppendResult(interp, "Grid sizes must be positive integers", NULL);
        return MOX_ERROR;
    }
    masterPtr->grids[0] = grids[0];
    masterPtr->grids[1] = grids[1];
    OrbFormSchedule(masterPtr);
    return MOX_OK;
}

/* A side's attachment as info gives it, followed by a blank. */
static void
AppendAttachment(Mox_Interp *interp, const OrbFormClient *clientPtr, int axis,
                 int side)
{
    char number[48];
    int offset = clientPtr->off[axis][side];

    // The type tells which member of the att union is valid: grid for a grid line, widget for the
    // two client attachments. Reading the other one would take a number for a pointer.
    switch (clientPtr->attType[axis][side]) {
    case ORB_FORM_ATT_GRID:
        snprintf(number, sizeof(number), "{%%%d %d} ",
                 clientPtr->att[axis][side].grid, offset);
        Mox_AppendResult(interp, number, NULL);
        break;
    case ORB_FORM_ATT_OPPOSITE:
    case ORB_FORM_ATT_PARALLEL:
        snprintf(number, sizeof(number), " %d} ", offset);
        // Only the "&" tells a parallel attachment from an opposite one, as in "{&.a 5} " against
        // "{.a 5} ".
        Mox_AppendResult(interp,
                         clientPtr->attType[axis][side] == ORB_FORM_ATT_PARALLEL
                             ? "{&" : "{",
                         clientPtr->att[axis][side].widget->window->path, number,
                         NULL);
        break;
    default:
        Mox_AppendResult(interp, "none ", NULL);
        break;
    }
}

/* "form info slave ?-flag?". */
static int
InfoCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbFormClient *clientPtr = NamedClient(clientData, interp, args[0]);
    const char *option = argc > 1 ? LangString(args[1]) : NULL;
    char number[24];

    if (clientPtr == NULL) {
        return MOX_ERROR;
    }
    // Without an option the loop runs through all four sides and builds a list of flags and
    // values. With one, it returns at the first exact match; unlike the sides of "spring", these
    // names cannot be shortened.
    for (const auto &s : infoSides) {
        snprintf(number, sizeof(number), "%d", clientPtr->pad[s.axis][s.side]);
        if (option == NULL) {
            Mox_AppendResult(interp, s.attachName, " ", NULL);
            AppendAttachment(interp, clientPtr, s.axis, s.side);
            Mox_AppendResult(interp, s.padName, " ", number, " ", NULL);
        } else if (strcmp(option, s.attachName) == 0) {
            AppendAttachment(interp, clientPtr, s.axis, s.side);
            return MOX_OK;
        } else if (strcmp(option, s.padName) == 0) {
            Mox_AppendResult(interp, number, NULL);
            return MOX_OK;
        }
    }
    // With an option given, the loop appends nothing until a name matches, so the message stands
    // without partial output before it.
    if (option != NULL) {
        Mox_AppendResult(interp, "Unknown option \"", option, "\"", NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/* "form slaves master": the clients' paths in attachment order. */
static int
SlavesCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *winPtr = NamedWindow(clientData, interp, args[0]);
    OrbFormMaster *masterPtr;

    (void)argc;
    if (winPtr == NULL) {
        return MOX_ERROR;
    }
    // Not created on demand, unlike in NamedMaster: a window that was never a master is an error,
    // while a master that has lost its clients gives an empty list.
    masterPtr = OrbFormGetMaster(winPtr, 0);
    if (masterPtr == NULL) {
        Mox_AppendResult(interp, "Window \"", winPtr->path,
                         "\" is not a orbForm master window", NULL);
        return MOX_ERROR;
    }
    for (OrbFormClient *clientPtr = masterPtr->client; clientPtr != NULL;
            clientPtr = clientPtr->next) {
        Mox_AppendElement(interp, clientPtr->window->path);
    }
    return MOX_OK;
}

/* "form spring slave side strength": the side by a prefix of its name. */
static int
SpringCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbFormClient *clientPtr = NamedClient(clientData, interp, args[0]);
    const char *side = LangString(args[1]);
    int strength;

    (void)argc;
    if (clientPtr == NULL || Mox_GetInt(interp, args[2], &strength) != MOX_OK) {
        return MOX_ERROR;
    }
    for (const auto &s : springSides) {
        // Comparing only the length of the given word accepts "-l" for "-left". A bare "-" fits
        // every name and takes "-top", the first entry; "-topx" fits none, because the comparison
        // reaches the end of "-top".
        if (strncmp(s.name, side, strlen(side)) == 0) {
            OrbFormSetSpring(clientPtr, s.axis, s.side, strength);
            // The master cannot be NULL, since NamedClient has refused clients without one.
            OrbFormSchedule(clientPtr->master);
            return MOX_OK;
        }
    }
    Mox_AppendResult(interp, "Unknown option \"", side, "\"", NULL);
    return MOX_ERROR;
}

// The two numbers bound the words after the subcommand's name. Handlers index args on the strength
// of them: SpringCmd reads args[2] without a test because its entry demands exactly three.
// Lowering a minimum needs a matching check in the handler.
static OrbSubCmdInfo formSubCmds[] = {
    {-1, "check", 1, 1, CheckCmd, "master", NULL},
    {-1, "configure", 1, ORB_VAR_ARGS, ConfigureCmd, "slave ?-flag value ...?", NULL},
    {-1, "forget", 1, ORB_VAR_ARGS, ForgetCmd, "slave ?slave ...?", NULL},
    {-1, "grid", 1, ORB_VAR_ARGS, GridCmd, "master ?x_grids y_grids?", NULL},
    {-1, "info", 1, 2, InfoCmd, "slave ?-flag?", NULL},
    {-1, "slaves", 1, 1, SlavesCmd, "master", NULL},
    {-1, "spring", 3, 3, SpringCmd, "slave side strength", NULL},
    {-1, NULL, 0, ORB_VAR_ARGS, ConfigureCmd, NULL, StartsWithPath},
};

// The count is taken from the table, the catch-all entry included, so a new subcommand needs only
// its own row.
static OrbCmdInfo formCmdInfo = {
    (int)(sizeof(formSubCmds) / sizeof(formSubCmds[0])), 1, ORB_VAR_ARGS,
    "?option? arg ?arg ...?"};

/*
 * Orb_FormCmd --
 *
 *	"form ?option? arg ?arg ...?".
 */
extern "C" int
Orb_FormCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    return Orb_HandleSubCmds(&formCmdInfo, formSubCmds, clientData, interp,
                             argc, args);
}
