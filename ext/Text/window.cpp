/*
 * window.cpp --
 *
 *	Embedded windows: their kind of segment, their place in the index
 *	grammar and the "window" subcommand.  None can be made yet, so the
 *	kind has no procedures, no path names a window, and "window" says
 *	it is not built.
 */
#include "text.h"

/* name, left gravity, split, delete, cleanup, line change, layout, check */
const ZelTextSegType zelTextEmbWindowType = {
    "window", 0, NULL, NULL, NULL, NULL, NULL, NULL};

int
ZelTextWindowIndex(ZelText *textPtr, const char *name, ZelTextIndex *indexPtr)
{
    return 0;
}

int
ZelTextWindowCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "window");
}
