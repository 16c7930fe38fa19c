/*
 * cmdinfo.h --
 *
 *	The command record of a widget or image object.  Every Perl object
 *	that stands for a widget or a named object carries one, as the bytes
 *	of a Perl string attached to the object's hash; a method call on the
 *	object runs `proc` with `clientData`.  The create functions hand out
 *	a pointer into that string as the command token (Mox_Command).
 */
#ifndef ZEL_CMDINFO_H
#define ZEL_CMDINFO_H

#include "zel/types.h"

struct Lang_CmdInfo {
    Mox_CmdProc *proc;              /* serves the methods; null once deleted */
    ClientData clientData;          /* for widgets, the widget record */
    Mox_CmdDeleteProc *deleteProc;  /* null once it has run */
    ClientData deleteData;          /* always equal to clientData */
    Mox_Interp *interp;             /* the record holds one reference on it */
    Zel_Window *window;             /* null for an image or other named object */
    SV *image;                      /* the object's name; null for a widget */
};

#endif /* ZEL_CMDINFO_H */
