/*
 * window_commands.cpp --
 *
 *	Commands on windows as a whole: "destroy", "raise", "lower" and
 *	"bell".
 */
#include "core/general/general_int.h"
#include "zel/os2port.h"

#define ZEL_ABOVE 0
#define ZEL_BELOW 1

/* 1 while the application of a main window is on the main-window list. */
static int
applicationAlive(Zel_Window *mainWin)
{
    for (ZelMainInfo *mainPtr = zelMainWindowList; mainPtr != NULL;
         mainPtr = mainPtr->nextMain) {
        if (mainPtr->mainWindow == mainWin) {
            return 1;
        }
    }
    return 0;
}

/*
 * Zel_DestroyCmd --
 *
 *	destroy ?window ...?  The windows named before a bad name stay
 *	destroyed.  Once the main window is gone (named here, or destroyed
 *	by a binding of a window that goes) the names left have no
 *	application to be looked up in: the command stops there.
 */
extern "C" int
Zel_DestroyCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    for (int i = 1; i < argc; i++) {
        Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(args[i]), mainWin);
        if (winPtr == NULL) {
            return 1;
        }
        Zel_DestroyWindow(winPtr);
        if (!applicationAlive(mainWin)) {
            break;
        }
    }
    return 0;
}

/* raise and lower: window ?other? */
static int
restackCommand(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args,
               int aboveBelow)
{
    static const char *const tails[] = {" window ?aboveThis?\"", " window ?belowThis?\""};
    static const char *const verbs[] = {"can't raise \"", "can't lower \""};
    static const char *const relations[] = {"\" above \"", "\" below \""};

    if (argc < 2 || argc > 3) {
        return ZelUsageError(interp, args[0], tails[aboveBelow]);
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(args[1]), mainWin);
    if (winPtr == NULL) {
        return 1;
    }
    Zel_Window *otherPtr = NULL;
    if (argc == 3) {
        otherPtr = Zel_NameToWindow(interp, LangString(args[2]), mainWin);
        if (otherPtr == NULL) {
            return 1;
        }
    }
    if (Zel_RestackWindow(winPtr, aboveBelow, otherPtr) != 0) {
        Mox_AppendResult(interp, verbs[aboveBelow], LangString(args[1]),
                         relations[aboveBelow], LangString(args[2]), "\"", NULL);
        return 1;
    }
    return 0;
}

extern "C" int
Zel_RaiseCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    return restackCommand(interp, (Zel_Window *)clientData, argc, args, ZEL_ABOVE);
}

extern "C" int
Zel_LowerCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    return restackCommand(interp, (Zel_Window *)clientData, argc, args, ZEL_BELOW);
}

/*
 * Zel_BellCmd --
 *
 *	bell ?-displayof window?
 */
extern "C" int
Zel_BellCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *winPtr = (Zel_Window *)clientData;

    if (argc != 1 && argc != 3) {
        return ZelUsageError(interp, args[0], " ?-displayof window?\"");
    }
    if (argc == 3) {
        const char *option = LangString(args[1]);
        if (!ZelIsDisplayof(option)) {
            return ZelBadOption(interp, option, "-displayof");
        }
        winPtr = Zel_NameToWindow(interp, LangString(args[2]), winPtr);
        if (winPtr == NULL) {
            return 1;
        }
    }
    XBell(winPtr->display, 0);
    ZelBellHook(winPtr->display, 0);
    Mox_ResetResult(interp);
    return 0;
}
