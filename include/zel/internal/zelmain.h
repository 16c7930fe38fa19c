/*
 * zelmain.h --
 *
 *	Declarations shared by the subsystems inside zelmain that are not
 *	published in any table: the boot steps, the command procedures and
 *	argument adapters of the core command entries, and the XS functions
 *	that the boot registers.  Modules never see this header.
 */
#ifndef ZEL_INTERNAL_ZELMAIN_H
#define ZEL_INTERNAL_ZELMAIN_H

#include "zel/api.h"

/* Boot steps. */
extern "C" void ZelGlueBoot(void);
extern "C" void PublishVtab(const char *name, void *table, int size);
extern "C" void OrbBoot(void);
extern "C" CV *CommandXSUB(const char *name, XSUBProc *body, Mox_CmdProc *proc);

/* Command dispatch: the invoker's helpers and the core commands' lookup
 * of their interpreter. */
extern "C" int ResultToStack(Mox_Interp *interp, int items, int offset);
extern "C" int FindInterpAndWindow(Lang_CmdInfo *info, Mox_CmdProc *proc,
                                   int wantWindow, int items, SV **args);
extern "C" int InsertArg(SV **mark, int index, SV *value);
extern "C" Arg NameFromCv(CV *cv);
extern "C" Zel_GetXSelProc SelectionGetProc;

/* Widget objects: the core's destruction of a named window detaches its
 * object; a command record's delete procedure runs once. */
extern "C" void LangDeleteObjectEntry(Mox_Interp *interp, Zel_Window *winPtr);
extern "C" void DeleteCmdInfo(Mox_Interp *interp, Lang_CmdInfo *info);

/* The XS functions the boot registers. */
#define ZEL_XSUB(perlName, cName, proto) extern "C" XSUBProc cName;
#include "zel/internal/package_xsubs.def"
#include "zel/internal/glue_xsubs.def"
#undef ZEL_XSUB

/* The body shared by the event-field accessors XEvent::<letter> and
 * XEvent::xy, and the event object's destructor. */
extern "C" XSUBProc XEventInfo;
extern "C" XSUBProc XS_XEvent_DESTROY;

/* The argument adapters of the core command entries. */
extern "C" XSUBProc XStoSubCmd, XStoGeometry, XStoGrid, XStoDisplayof,
    XStoWindowArgs, XStoOption, XStoImage, XStoCommand, XStoNoWindow, XStoBind;

/* The command procedures behind the core command entries. */
#define ZEL_CORE_COMMAND(name, adapter, proc) extern "C" Mox_CmdProc proc;
#define ZEL_CORE_COMMAND_SLOT(name, adapter, proc)
#define ZEL_METHOD_COMMAND(name)
#include "zel/internal/core_commands.def"
#undef ZEL_CORE_COMMAND
#undef ZEL_CORE_COMMAND_SLOT
#undef ZEL_METHOD_COMMAND

#endif /* ZEL_INTERNAL_ZELMAIN_H */
