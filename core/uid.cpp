/*
 * uid.cpp --
 *
 *	Unique shared strings.  Each text is registered once, process-wide,
 *	in one string-key hash table; its uid is the table's own copy of the
 *	key, so equal texts give the same pointer and uids compare by
 *	address.  Entries are never deleted, and an entry's key lives inside
 *	the entry, which never moves when the table grows: uids stay valid
 *	for the life of the process.
 */
#include "zel/api.h"
#include "zel/hash.h"

extern "C" Zel_Uid
Zel_GetUid(const char *string)
{
    static Mox_HashTable uidTable;
    static int initialized;
    if (!initialized) {
        Mox_InitHashTable(&uidTable, MOX_STRING_KEYS);
        initialized = 1;
    }
    int isNew;
    Mox_HashEntry *entryPtr = Mox_CreateHashEntry(&uidTable, string, &isNew);
    return Mox_GetHashKey(&uidTable, entryPtr);
}
