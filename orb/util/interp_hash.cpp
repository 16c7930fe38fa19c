/*
 * interp_hash.cpp --
 *
 *	Hash tables kept per interpreter under a name, for data of the Orb
 *	support that belongs to an application and goes with it.
 */
#include "orb/orb_int.h"
#include "zel/hash.h"

#include <stdlib.h>

namespace {

void
deleteHashTable(ClientData clientData, Mox_Interp *interp)
{
    Mox_HashTable *tablePtr = (Mox_HashTable *)clientData;
    Mox_DeleteHashTable(tablePtr);
    free(tablePtr);
}

} // namespace

extern "C" Mox_HashTable *
OrbGetHashTable(Mox_Interp *interp, const char *name, Mox_InterpDeleteProc *deleteProc)
{
    Mox_HashTable *tablePtr = (Mox_HashTable *)Mox_GetAssocData(interp, name, NULL);
    if (tablePtr != NULL) {
        return tablePtr;
    }
    tablePtr = (Mox_HashTable *)malloc(sizeof(Mox_HashTable));
    if (tablePtr == NULL) {
        Mox_Panic("out of memory for the hash table \"%s\"", name);
    }
    Mox_InitHashTable(tablePtr, MOX_STRING_KEYS);
    Mox_SetAssocData(interp, name, NULL, tablePtr);
    Mox_CallWhenDeleted(interp, deleteProc != NULL ? deleteProc : deleteHashTable, tablePtr);
    return tablePtr;
}
