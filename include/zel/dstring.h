/*
 * dstring.h --
 *
 *	Dynamic strings of the interpreter interface: texts of any length
 *	built without allocating while they stay short.  Users declare the
 *	record themselves, usually on the stack, and read its text and
 *	length directly; the operations are the LangVtab slots declared in
 *	zel/api.h (zel/module.h in a module).
 */
#ifndef ZEL_DSTRING_H
#define ZEL_DSTRING_H

#include "zel/types.h"

/* Inline space: texts of up to MOX_DSTRING_STATIC_SIZE - 1 bytes. */
#define MOX_DSTRING_STATIC_SIZE 200

struct Mox_DString {
    char *string;   /* the text, NUL-terminated; staticSpace while it fits */
    int length;     /* bytes of text, without the NUL */
    int spaceAvl;   /* bytes available where string points */
    char staticSpace[MOX_DSTRING_STATIC_SIZE];
};

#define Mox_DStringValue(dsPtr) ((dsPtr)->string)
#define Mox_DStringLength(dsPtr) ((dsPtr)->length)

#endif /* ZEL_DSTRING_H */
