/*
 * style_int.h --
 *
 *	What the two halves of the display styles share: the registry of
 *	styles (styles.cpp) and the style objects and the command that makes
 *	named styles (style_command.cpp).
 */
#ifndef ZEL_ORB_STYLE_STYLE_INT_H
#define ZEL_ORB_STYLE_STYLE_INT_H

#include "orb/ditem/ditem_int.h"

/* A style made by the style-creating command, deleted with its
 * reference window through a handler of its own. */
#define ORB_STYLE_REFWINDOW 0x4

/* The live style of a name in the interpreter's application, or NULL. */
OrbDItemStyle *OrbFindStyle(Mox_Interp *interp, const char *name);

/*
 * The style of a name, made (with its object, for winPtr and the type)
 * when the application has none; *isNewPtr says which.
 */
OrbDItemStyle *OrbFindOrCreateStyle(Mox_Interp *interp, Zel_Window *winPtr,
                                    OrbDItemType *typePtr, const char *name, bool *isNewPtr);

void OrbDeleteStyle(OrbDItemStyle *stylePtr);

/* The style's object under its name, blessed into Zel::DItemStyle. */
Mox_Command OrbCreateStyleObject(Mox_Interp *interp, const char *name,
                                 OrbDItemStyle *stylePtr, Mox_CmdDeleteProc *deletedProc);

/* A deleted style stops watching its reference window. */
void OrbForgetRefWindow(OrbDItemStyle *stylePtr);

/* The command procedure that makes named styles (client data: the main
 * window).  No command name is registered for it. */
extern "C" Mox_CmdProc OrbDItemStyleCmd;

#endif /* ZEL_ORB_STYLE_STYLE_INT_H */
