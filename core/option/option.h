/*
 * option.h --
 *
 *	The option database inside the core: each application's tree of
 *	resource patterns, and the one set of search stacks shared by all
 *	applications that describes the window last asked about.
 */
#ifndef ZEL_CORE_OPTION_H
#define ZEL_CORE_OPTION_H

#include <stdint.h>

#include "zel/api.h"

/* Element flags; their value also numbers the search stack of the element. */
#define ZEL_OPTION_CLASS 0x1     /* the word begins with an upper-case letter */
#define ZEL_OPTION_NODE 0x2      /* more words follow */
#define ZEL_OPTION_WILDCARD 0x4  /* the word was preceded by "*" */
#define ZEL_OPTION_STACKS 8

typedef struct ZelOptionArray ZelOptionArray;

/*
 * ZelOptionElement --
 *
 *	One word of a pattern.  The priority holds the level in its top bits
 *	and the serial number of the addition below, so that of two entries
 *	at one level the later ranks higher; the serial is wide enough never
 *	to reach the level bits.
 */
struct ZelOptionElement {
    Zel_Uid nameUid;
    union {
        ZelOptionArray *arrayPtr;   /* node: the elements of the next word */
        Zel_Uid valueUid;           /* leaf: the value */
    } child;
    int64_t priority;
    int flags;
};

#define ZEL_OPTION_SERIAL_BITS 56
#define ZEL_OPTION_SERIAL_MASK ((INT64_C(1) << ZEL_OPTION_SERIAL_BITS) - 1)

struct ZelOptionArray {
    int size;
    int count;
    ZelOptionElement elements[];
};

/* The serial number of the latest addition (settable by tests). */
extern uint64_t zelOptionSerial;

/* Arrays and trees. */
ZelOptionArray *ZelNewOptionArray(int size);
ZelOptionArray *ZelAppendOptionElement(ZelOptionArray *arrayPtr,
                                       const ZelOptionElement *elementPtr);
void ZelClearOptionTree(ZelOptionArray *arrayPtr);

/* The database of an application, made (with its defaults) on first use. */
void ZelOptionInit(ZelMainInfo *mainPtr);
void ZelClearOptionDatabase(ZelMainInfo *mainPtr);

/* Forgets the window the stacks describe: the next lookup rebuilds them. */
void ZelOptionDropCache(void);

/* Loading. */
int ZelParsePriority(Mox_Interp *interp, const char *text);
int ZelAddOptionsFromString(Mox_Interp *interp, Zel_Window *winPtr,
                            const char *string, int priority);
int ZelReadOptionFile(Mox_Interp *interp, Zel_Window *winPtr,
                      const char *fileName, int priority);
int ZelLoadDefaultOptions(Mox_Interp *interp, Zel_Window *winPtr);

#endif /* ZEL_CORE_OPTION_H */
