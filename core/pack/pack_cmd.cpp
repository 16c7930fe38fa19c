/*
 * pack_cmd.cpp --
 *
 *	The "pack" command: its subcommands, and the checks both syntaxes
 *	make of a master and of a pad value.  The client data is a window of
 *	the application, the reference for path names.
 */
#include "core/pack/pack_int.h"

#include <limits.h>
#include <string.h>

int
ZelPackTopLevelBetween(Zel_Window *slave, Zel_Window *master)
{
    for (Zel_Window *w = master; w != slave->parent; w = w->parent) {
        if (w == NULL || (w->flags & ZEL_TOP_LEVEL)) {
            return 1;
        }
    }
    return 0;
}

/*
 * ZelPackSlavePlacesMaster --
 *
 *	Whether the master's place follows from the slave's: the master is
 *	the slave, lies inside it, or is packed (at any depth) into a window
 *	that does.  Packing the slave there would have each move the other
 *	for ever.  A window's place follows its packer master when it has
 *	one, and its parent otherwise.
 */
int
ZelPackSlavePlacesMaster(Zel_Window *slave, Zel_Window *master)
{
    Zel_Window *w = master;

    while (w != NULL && w != slave) {
        ZelPackRecord *packPtr = ZelFindPackRecord(w);

        w = packPtr != NULL && packPtr->master != NULL ? packPtr->master->window
                                                       : w->parent;
    }
    return w != NULL;
}

int
ZelPackCantPackInside(Mox_Interp *interp, const char *name, Zel_Window *master)
{
    Mox_AppendResult(interp, "can't pack ", name, " inside ", master->path,
                     NULL);
    return MOX_ERROR;
}

/*
 * ZelPackGetPad --
 *
 *	A pad is kept as the total for both sides, so one whose double does
 *	not fit an int is refused like a negative one.
 */
int
ZelPackGetPad(Mox_Interp *interp, Zel_Window *winPtr, Arg value, int *padPtr)
{
    const char *text = LangString(value);

    if (Zel_GetPixels(interp, winPtr, text, padPtr) != MOX_OK || *padPtr < 0
            || *padPtr > INT_MAX / 2) {
        Mox_ResetResult(interp);
        Mox_AppendResult(interp, "bad pad value \"", text,
                         "\": must be positive screen distance", NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/* The record of a named window, made if it had none. */
static ZelPackRecord *
NamedRecord(Mox_Interp *interp, Arg name, Zel_Window *refWin)
{
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(name), refWin);

    return winPtr == NULL ? NULL : ZelGetPackRecord(winPtr);
}

static int
WrongArgs(Mox_Interp *interp, Arg *args, const char *usage)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]),
                     usage, "\"", NULL);
    return MOX_ERROR;
}

static int
NotPacked(Mox_Interp *interp, Arg name)
{
    Mox_AppendResult(interp, "window \"", LangString(name), "\" isn't packed",
                     NULL);
    return MOX_ERROR;
}

/* The one window of info, slaves and unpack. */
static ZelPackRecord *
OnlyWindow(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args,
           const char *usage)
{
    if (argc != 3) {
        WrongArgs(interp, args, usage);
        return NULL;
    }
    return NamedRecord(interp, args[2], refWin);
}

typedef int PackSubCmd(Zel_Window *refWin, Mox_Interp *interp, int argc,
                       Arg *args);

/* "pack after sibling window options ...": after the sibling, in its
 * master. */
static int
AfterCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *siblingPtr = NamedRecord(interp, args[2], refWin);

    if (siblingPtr == NULL) {
        return MOX_ERROR;
    }
    if (siblingPtr->master == NULL) {
        return NotPacked(interp, args[2]);
    }
    return ZelPackOldSyntax(interp, siblingPtr, siblingPtr->master, argc - 3,
                            args + 3);
}

/* "pack append master window options ...": at the end of the list. */
static int
AppendCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *masterPtr = NamedRecord(interp, args[2], refWin);

    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    return ZelPackOldSyntax(interp, ZelPackLastSlave(masterPtr), masterPtr,
                            argc - 3, args + 3);
}

/* "pack before sibling window options ...". */
static int
BeforeCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *siblingPtr = NamedRecord(interp, args[2], refWin);

    if (siblingPtr == NULL) {
        return MOX_ERROR;
    }
    if (siblingPtr->master == NULL) {
        return NotPacked(interp, args[2]);
    }
    return ZelPackOldSyntax(interp, ZelPackPredecessor(siblingPtr),
                            siblingPtr->master, argc - 3, args + 3);
}

static int
ConfigureCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    if (LangString(args[2])[0] != '.') {
        Mox_AppendResult(interp, "bad argument \"", LangString(args[2]),
                         "\": must be name of window", NULL);
        return MOX_ERROR;
    }
    return ZelPackConfigure(interp, refWin, argc - 2, args + 2);
}

/*
 * ForgetCmd --
 *
 *	A name that is no window is passed over without a message: the
 *	command succeeds for the windows it could forget.
 */
static int
ForgetCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    for (int i = 2; i < argc; i++) {
        ZelPackRecord *slavePtr = NamedRecord(interp, args[i], refWin);

        if (slavePtr == NULL) {
            Mox_ResetResult(interp);
        } else if (slavePtr->master != NULL) {
            ZelPackForget(slavePtr);
        }
    }
    return MOX_OK;
}

static const char *const sideNames[] = {"top", "bottom", "left", "right"};
static const char *const fillNames[] = {"none", "x", "y", "both"};

static void
AppendInt(Mox_Interp *interp, const char *option, int value)
{
    Mox_AppendElement(interp, option);
    Mox_IntResults(interp, 1, 1, value);
}

static int
InfoCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *slavePtr = OnlyWindow(refWin, interp, argc, args,
                                         " info window");

    if (slavePtr == NULL) {
        return MOX_ERROR;
    }
    if (slavePtr->master == NULL) {
        return NotPacked(interp, args[2]);
    }
    Mox_AppendElement(interp, "-in");
    Mox_AppendArg(interp, LangWidgetArg(interp, slavePtr->master->window));
    Mox_AppendElement(interp, "-anchor");
    Mox_AppendElement(interp, Zel_NameOfAnchor(slavePtr->anchor));
    AppendInt(interp, "-expand", (slavePtr->flags & ZEL_PACK_EXPAND) != 0);
    Mox_AppendElement(interp, "-fill");
    Mox_AppendElement(interp, fillNames[(slavePtr->flags
                                         & (ZEL_PACK_FILL_X | ZEL_PACK_FILL_Y)) >> 1]);
    AppendInt(interp, "-ipadx", slavePtr->innerPadX / 2);
    AppendInt(interp, "-ipady", slavePtr->innerPadY / 2);
    AppendInt(interp, "-padx", slavePtr->outerPadX / 2);
    AppendInt(interp, "-pady", slavePtr->outerPadY / 2);
    Mox_AppendElement(interp, "-side");
    Mox_AppendElement(interp, sideNames[slavePtr->side]);
    return MOX_OK;
}

static int
PropagateCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *masterPtr;
    int propagate;

    if (argc > 4) {
        return WrongArgs(interp, args, " propagate window ?boolean?");
    }
    masterPtr = NamedRecord(interp, args[2], refWin);
    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    if (argc == 3) {
        Mox_SetResult(interp,
                      (char *)((masterPtr->flags & ZEL_PACK_NO_PROPAGATE) ? "0" : "1"),
                      MOX_STATIC);
        return MOX_OK;
    }
    if (Mox_GetBoolean(interp, args[3], &propagate) != MOX_OK) {
        return MOX_ERROR;
    }
    if (propagate) {
        masterPtr->flags &= ~ZEL_PACK_NO_PROPAGATE;
        ZelPackRelayout(masterPtr);
    } else {
        masterPtr->flags |= ZEL_PACK_NO_PROPAGATE;
    }
    return MOX_OK;
}

static int
SlavesCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *masterPtr = OnlyWindow(refWin, interp, argc, args,
                                          " slaves window");

    if (masterPtr == NULL) {
        return MOX_ERROR;
    }
    for (ZelPackRecord *slavePtr = masterPtr->firstSlave; slavePtr != NULL;
            slavePtr = slavePtr->next) {
        Mox_AppendArg(interp, LangWidgetArg(interp, slavePtr->window));
    }
    return MOX_OK;
}

/* "pack unpack window": forget for one window, whose name must be good. */
static int
UnpackCmd(Zel_Window *refWin, Mox_Interp *interp, int argc, Arg *args)
{
    ZelPackRecord *slavePtr = OnlyWindow(refWin, interp, argc, args,
                                         " unpack window");

    if (slavePtr == NULL) {
        return MOX_ERROR;
    }
    if (slavePtr->master != NULL) {
        ZelPackForget(slavePtr);
    }
    return MOX_OK;
}

/* A subcommand may be abbreviated down to its shortest form. */
static const struct {
    const char *name;
    size_t shortest;
    PackSubCmd *proc;
} packSubCmds[] = {
    {"after", 2, AfterCmd},         {"append", 2, AppendCmd},
    {"before", 1, BeforeCmd},       {"configure", 1, ConfigureCmd},
    {"forget", 1, ForgetCmd},       {"info", 1, InfoCmd},
    {"propagate", 1, PropagateCmd}, {"slaves", 1, SlavesCmd},
    {"unpack", 1, UnpackCmd},
};

/*
 * Zel_PackCmd --
 *
 *	"pack slave ?slave ...? ?options?" and the subcommands.  A window
 *	name first is the short form of configure, which may then stand
 *	alone.
 */
extern "C" int
Zel_PackCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *refWin = (Zel_Window *)clientData;
    const char *word;
    size_t length;

    if (argc >= 2 && LangString(args[1])[0] == '.') {
        return ZelPackConfigure(interp, refWin, argc - 1, args + 1);
    }
    if (argc < 3) {
        return WrongArgs(interp, args, " option arg ?arg ...?");
    }
    word = LangString(args[1]);
    length = strlen(word);
    for (const auto &sub : packSubCmds) {
        if (length >= sub.shortest && strncmp(sub.name, word, length) == 0) {
            return sub.proc(refWin, interp, argc, args);
        }
    }
    Mox_AppendResult(interp, "bad option \"", word,
                     "\": must be configure, forget, info, ",
                     "propagate, or slaves", NULL);
    return MOX_ERROR;
}
