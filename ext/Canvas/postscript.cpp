/*
 * postscript.cpp --
 *
 *	The canvas's PostScript output, the "postscript" subcommand.  It is
 *	not built yet and says so.
 */
#include "canvas.h"

int
CanvasPostscriptCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Mox_AppendResult(interp, "subcommand \"postscript\" is not implemented yet", NULL);
    return MOX_ERROR;
}
