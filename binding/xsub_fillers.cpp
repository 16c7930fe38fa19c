/*
 * xsub_fillers.cpp --
 *
 *	Stand-ins for the XS functions, argument adapters and command
 *	procedures that the boot registers before the subsystems behind them
 *	exist.  Like the table stand-ins they are weak aliases that the real
 *	definitions replace at link time.  An XS stand-in raises an exception
 *	naming the Perl function; a command procedure stand-in fails with a
 *	message naming the command.
 */
#include "binding/zelperl.h"
#include "zel/types.h"

extern "C" int Mox_AppendResult(Mox_Interp *interp, ...);

extern "C" XSPROTO(zelUnbuiltXsub)
{
    GV *gv = CvGV(cv);
    croak("%s::%s is not implemented yet",
          gv ? HvNAME(GvSTASH(gv)) : "Zel", gv ? GvNAME(gv) : "?");
}

/* The command fails with its message, which the program then hears as
 * the exception. */
extern "C" int
zelUnbuiltCommand(ClientData clientData, Mox_Interp *interp, int argc,
                  Arg *args)
{
    dTHX;
    Mox_AppendResult(interp, "command \"", argc > 0 && args[0] ? SvPV_nolen(args[0]) : "?",
                     "\" is not implemented yet", (char *)NULL);
    return 1;
}

#define ZEL_WEAK_XSUB(cName) \
    extern "C" XSUBProc cName __attribute__((weak, alias("zelUnbuiltXsub")));
#define ZEL_XSUB(perlName, cName, proto) ZEL_WEAK_XSUB(cName)
#include "zel/internal/package_xsubs.def"
#include "zel/internal/glue_xsubs.def"
#undef ZEL_XSUB

ZEL_WEAK_XSUB(XEventInfo)
ZEL_WEAK_XSUB(XS_XEvent_DESTROY)
ZEL_WEAK_XSUB(XStoSubCmd)
ZEL_WEAK_XSUB(XStoGeometry)
ZEL_WEAK_XSUB(XStoGrid)
ZEL_WEAK_XSUB(XStoDisplayof)
ZEL_WEAK_XSUB(XStoWindowArgs)
ZEL_WEAK_XSUB(XStoOption)
ZEL_WEAK_XSUB(XStoImage)
ZEL_WEAK_XSUB(XStoCommand)
ZEL_WEAK_XSUB(XStoNoWindow)
ZEL_WEAK_XSUB(XStoBind)

/* Procedures that also stand in a table have their stand-in there. */
#define ZEL_CORE_COMMAND(name, adapter, proc) \
    extern "C" Mox_CmdProc proc __attribute__((weak, alias("zelUnbuiltCommand")));
#define ZEL_CORE_COMMAND_SLOT(name, adapter, proc)
#define ZEL_METHOD_COMMAND(name)
#include "zel/internal/core_commands.def"
