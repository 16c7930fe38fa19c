/*
 * orb_int.h --
 *
 *	Services of the Orb support that only zelmain's own code can reach:
 *	a hash table per interpreter and name, and the relief option, whose
 *	values are bits (raised 1, flat 2, sunken 4, groove 8, ridge 16,
 *	solid 32) rather than the core's relief numbers.  No table
 *	publishes them.
 */
#ifndef ZEL_ORB_ORB_INT_H
#define ZEL_ORB_ORB_INT_H

#include "zel/api.h"
#include "zel/config.h"

/*
 * The string-keyed table kept under name in the interpreter, made on
 * first use.  It goes with the interpreter: deleteProc (client data the
 * table) runs then, or, when NULL, a procedure that frees the table and
 * its entries (not what they point to).
 */
extern "C" Mox_HashTable *OrbGetHashTable(Mox_Interp *interp, const char *name,
                                          Mox_InterpDeleteProc *deleteProc);

/* The relief option: an int field holding one of the bits. */
enum {
    ORB_RELIEF_RAISED = 1,
    ORB_RELIEF_FLAT = 2,
    ORB_RELIEF_SUNKEN = 4,
    ORB_RELIEF_GROOVE = 8,
    ORB_RELIEF_RIDGE = 16,
    ORB_RELIEF_SOLID = 32
};

extern "C" Zel_OptionParseProc OrbReliefParseProc;
extern "C" Zel_OptionPrintProc OrbReliefPrintProc;
extern "C" Zel_CustomOption orbReliefOption;

#endif /* ZEL_ORB_ORB_INT_H */
