/*
 * pending.cpp --
 *
 *	The view of the hierarchical list as it stands until its layout,
 *	drawing, scrolling and geometric queries are built in this
 *	directory (each then replaces its stand-in here): the idle passes
 *	compute and draw nothing, and the subcommands of the view fail with
 *	"... is not implemented yet".
 */
#include "ext/HList/hlist.h"

namespace {

int
notYet(Mox_Interp *interp, const char *what)
{
    Mox_AppendResult(interp, "hlist ", what, " is not implemented yet", NULL);
    return MOX_ERROR;
}

} // namespace

void
OrbHListComputeGeometry(OrbHListWidget *wPtr)
{
}

void
OrbHListDisplay(OrbHListWidget *wPtr)
{
}

void
OrbHListUpdateScrollBars(OrbHListWidget *wPtr, int sizeChanged)
{
}

int
OrbHListColumnCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "column");
}

int
OrbHListGeoInfoCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "geometryinfo");
}

int
OrbHListItemCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "item");
}

int
OrbHListIndicatorCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "indicator");
}

int
OrbHListNearestCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "nearest");
}

int
OrbHListSeeCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "see");
}

int
OrbHListXviewCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "xview");
}

int
OrbHListYviewCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "yview");
}

int
OrbHListInfoBbox(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "info bbox");
}

int
OrbHListInfoItem(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return notYet(interp, "info item");
}
