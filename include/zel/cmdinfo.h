/*
 * cmdinfo.h --
 *
 *	The command record of a widget or image object, Lang_CmdInfo.  Every
 *	Perl object that stands for a widget or a named object carries one,
 *	as the bytes of a Perl string attached to the object's hash as its
 *	'~' magic; a method call on the object runs `proc` with `clientData`.
 *	The create functions hand out a pointer into that string as the
 *	command token (Mox_Command), valid while the magic item exists.
 *
 *	    proc        serves the methods; null once the command is deleted
 *	    clientData  for widgets, the widget record
 *	    deleteProc  runs when the command is deleted; null once it has run
 *	    deleteData  always equal to clientData
 *	    interp      the interpreter record; the record holds a reference
 *	    window      the widget's window; null for a named object
 *	    image       the object's name; null for a widget
 *
 *	The record is declared with the other interpreter records in
 *	zel/lang.h; code that handles command records includes this header.
 */
#ifndef ZEL_CMDINFO_H
#define ZEL_CMDINFO_H

#include "zel/lang.h"

#endif /* ZEL_CMDINFO_H */
