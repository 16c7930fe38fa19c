/*
 * lang.h --
 *
 *	Records and constants of the interpreter interface that modules read
 *	or build field by field.  The interpreter record itself stays opaque:
 *	it is a Perl hash, reached only through the functions of LangVtab.
 */
#ifndef ZEL_LANG_H
#define ZEL_LANG_H

#include "zel/types.h"

/* Status codes of command procedures and callbacks. */
enum {
    MOX_OK = 0,
    MOX_ERROR = 1,
    MOX_BREAK = 3
};

/*
 * How a result text handed to Mox_SetResult or Lang_SetBinaryResult is
 * owned.  Any other value is a procedure called with the text once it
 * has been copied.
 */
#define MOX_STATIC ((Mox_FreeProc *)0)   /* stays the caller's, unchanged */
#define MOX_VOLATILE ((Mox_FreeProc *)1) /* stays the caller's, copied */
#define MOX_DYNAMIC ((Mox_FreeProc *)3)  /* from malloc: copied, then freed */

/*
 * One name of an interpreter's assoc data.  Kept as the bytes of a Perl
 * string of exactly sizeof(Mox_AssocData) in the hash under "_AssocData_"
 * of the record; the procedure runs when the interpreter is destroyed.
 */
struct Mox_AssocData {
    Mox_InterpDeleteProc *proc;
    ClientData clientData;
};

/*
 * A named command of an interpreter, kept the same way in the hash under
 * "_CmdInfo_".
 */
struct Mox_CmdInfo {
    Mox_CmdProc *proc;
    ClientData clientData;
    Mox_CmdDeleteProc *deleteProc;
    ClientData deleteData;
};

/*
 * The command record of a widget or named object, kept as the bytes of a
 * Perl string attached to the object's hash.  A widget has a window and
 * no image name; an image or other named object the reverse.
 */
struct Lang_CmdInfo {
    Mox_CmdProc *proc;              /* null once the command is deleted */
    ClientData clientData;
    Mox_CmdDeleteProc *deleteProc;  /* null once it has run */
    ClientData deleteData;
    Mox_Interp *interp;             /* holds one reference on the record */
    Zel_Window *window;
    Arg image;                      /* the object's name */
};

#endif /* ZEL_LANG_H */
