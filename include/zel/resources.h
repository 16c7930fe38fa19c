/*
 * resources.h --
 *
 *	Constants and records of the core's shared resources that widgets
 *	and the platform port use by value: the flags of text measuring, the
 *	relief codes and border GC selectors, and the part of a cursor
 *	record that the core keeps.
 */
#ifndef ZEL_RESOURCES_H
#define ZEL_RESOURCES_H

#include "zel/types.h"
#include "zel/xlib.h"

/* Flags of ZelMeasureChars, ZelDisplayChars and ZelUnderlineChars. */
#define ZEL_WHOLE_WORDS 0x1          /* break only after a word */
#define ZEL_AT_LEAST_ONE 0x2         /* never answer nothing */
#define ZEL_PARTIAL_OK 0x4           /* the character crossing the limit counts */
#define ZEL_NEWLINES_NOT_SPECIAL 0x8 /* a newline is shown as its escape */
#define ZEL_IGNORE_TABS 0x10         /* tabs take no room */

/* Reliefs, as widget records store them. */
#define ZEL_RELIEF_RAISED 1
#define ZEL_RELIEF_FLAT 2
#define ZEL_RELIEF_SUNKEN 4
#define ZEL_RELIEF_GROOVE 8
#define ZEL_RELIEF_RIDGE 16

/* Which GC of a border Zel_3DBorderGC answers. */
#define ZEL_3D_FLAT_GC 1
#define ZEL_3D_LIGHT_GC 2
#define ZEL_3D_DARK_GC 3

/*
 * ZelCursor --
 *
 *	The head of every cursor record.  The platform allocates the record
 *	(ZelGetCursorByName, ZelCreateCursorFromData), sets cursor and
 *	appends fields of its own; the core's cache owns the other fields.
 */
struct ZelCursor {
    Cursor cursor;              /* the handle callers hold */
    int refCount;
    Mox_HashTable *otherTable;  /* the cache by name or by data */
    Mox_HashEntry *hashPtr;     /* this record's entry there */
};

#endif /* ZEL_RESOURCES_H */
