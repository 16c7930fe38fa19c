/*
 * config_types.h --
 *
 *	The converters behind the option tables: for each type code, how a
 *	value is stored into a widget record's field, how the field is
 *	reported back, and what releasing the field means.
 */
#ifndef ZEL_CORE_CONFIG_TYPES_H
#define ZEL_CORE_CONFIG_TYPES_H

#include "zel/api.h"
#include "zel/config.h"

/* Stores the value into the row's field; isNull when the value is
 * undefined on a row that allows null.  0, or 1 with a message. */
typedef int ZelConfigSetProc(Mox_Interp *interp, Zel_Window *winPtr,
                             const Zel_ConfigSpec *specPtr, Arg value,
                             int isNull, char *widgRec);

/* The field as a value.  With *freeProcPtr left NULL the value is the
 * field's own (the caller copies it); otherwise the caller hands it to
 * *freeProcPtr when done. */
typedef Arg ZelConfigGetProc(Mox_Interp *interp, Zel_Window *winPtr,
                             const Zel_ConfigSpec *specPtr, char *widgRec,
                             Mox_FreeProc **freeProcPtr);

/* Releases what the field owns and clears it. */
typedef void ZelConfigFreeProc(char *fieldPtr, Display *display);

struct ZelConfigType {
    ZelConfigSetProc *setProc;      /* NULL: the code is no settable type */
    ZelConfigGetProc *getProc;
    ZelConfigFreeProc *freeProc;    /* NULL: the field owns nothing */
};

/* The free procedure of a value that its taker releases. */
void ZelConfigReleaseValue(char *value);

/* The converters of type code `type`, or NULL for an unknown code. */
const ZelConfigType *ZelConfigTypeOf(int type);

#endif /* ZEL_CORE_CONFIG_TYPES_H */
