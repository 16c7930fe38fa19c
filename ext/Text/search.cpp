/*
 * search.cpp --
 *
 *	The read-only walks over the text: "search" and "dump".  Neither is
 *	built yet; each says so.
 */
#include "text.h"

int
ZelTextSearchCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "search");
}

int
ZelTextDumpCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "dump");
}
