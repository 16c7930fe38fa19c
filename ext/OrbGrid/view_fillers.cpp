/*
 * view_fillers.cpp --
 *
 *	Stand-ins for the grid's view: scrolling, the view of visible cells
 *	and its drawing, formatting and the selection.  Each is a weak
 *	definition that the view's own sources replace at link time.  The
 *	subcommands fail with a message that names them; the procedures do
 *	nothing (there is no view, nothing is held, nothing selected), so a
 *	redraw draws nothing.
 */
#include "orbgrid.h"

namespace {

int
notBuilt(Mox_Interp *interp, const char *subcommand)
{
    Mox_AppendResult(interp, "orbGrid subcommand \"", subcommand, "\" is not implemented yet",
                     NULL);
    return MOX_ERROR;
}

} // namespace

#define ORBGRID_FILLER_CMD(proc, name)                                            \
    __attribute__((weak)) int proc(ClientData, Mox_Interp *interp, int, Arg *) \
    {                                                                             \
        return notBuilt(interp, name);                                            \
    }

ORBGRID_FILLER_CMD(OrbGridBdtypeCmd, "bdtype")
ORBGRID_FILLER_CMD(OrbGridFormatCmd, "format")
ORBGRID_FILLER_CMD(OrbGridGeometryInfoCmd, "geometryinfo")
ORBGRID_FILLER_CMD(OrbGridNearestCmd, "nearest")
ORBGRID_FILLER_CMD(OrbGridSelectionCmd, "selection")

/* xview and yview share their procedure: the word as typed names it. */
__attribute__((weak)) int
OrbGridViewCmd(ClientData, Mox_Interp *interp, int, Arg *argv)
{
    return notBuilt(interp, LangString(argv[-1])[0] == 'x' ? "xview" : "yview");
}

__attribute__((weak)) int
OrbGridInfoBbox(OrbGridWidget *, Mox_Interp *interp, int, int)
{
    return notBuilt(interp, "info bbox");
}

__attribute__((weak)) void
OrbGridRedraw(OrbGridWidget *)
{
}

__attribute__((weak)) void
OrbGridExposeSites(OrbGridWidget *, const int *, int)
{
}

__attribute__((weak)) void
OrbGridFreeView(OrbGridWidget *, OrbGridView *)
{
}

__attribute__((weak)) void
OrbGridReleaseHeld(OrbGridWidget *, int)
{
}

__attribute__((weak)) void
OrbGridFreeSelection(OrbGridWidget *)
{
}
