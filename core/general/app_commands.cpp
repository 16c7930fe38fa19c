/*
 * app_commands.cpp --
 *
 *	The "zel" command, which asks for or changes the application's
 *	name, and the command that takes the place of every command of an
 *	application that has been destroyed.
 */
#include "core/general/general_int.h"

/*
 * Zel_ZelCmd --
 *
 *	zel appname ?newName?  The name given may come back changed, to keep
 *	it apart from the names of other applications.
 */
extern "C" int
Zel_ZelCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    if (argc < 2) {
        return ZelUsageError(interp, args[0], " option ?arg?\"");
    }
    const char *option = LangString(args[1]);
    if (!ZelMatchesPrefix(option, "appname", 1)) {
        return ZelBadOption(interp, option, "appname");
    }
    if (argc > 3) {
        return ZelUsageError(interp, args[0], " appname ?newName?\"");
    }
    if (argc == 3) {
        mainWin->name = Zel_GetUid(Zel_SetAppName(mainWin, LangString(args[2])));
    }
    Mox_SetResult(interp, (char *)mainWin->name, MOX_STATIC);
    return 0;
}

/*
 * ZelDeadAppCmd --
 *
 *	Answers every command of an application whose main window is gone.
 */
extern "C" int
ZelDeadAppCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Mox_AppendResult(interp, "can't invoke \"", LangString(args[0]),
                     "\" command:  application has been destroyed", NULL);
    return 1;
}
