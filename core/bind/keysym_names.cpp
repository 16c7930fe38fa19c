/*
 * keysym_names.cpp --
 *
 *	Keysyms and their names.  The table holds the classic X11 names in a
 *	fixed order; where a keysym has several names, the last row decides
 *	the name it prints as.  The platform's own keysym names are asked
 *	only for what the table lacks.
 */
#include "core/bind/bind_int.h"

namespace {

struct KeysymName {
    const char *name;
    KeySym value;
};

const KeysymName keysymNames[] = {
#include "core/bind/keysym_table.inc"
};

int keysymNamesReady = 0;
Mox_HashTable nameToKeysym;   /* name -> row */
Mox_HashTable keysymToName;   /* keysym -> row */

} // namespace

/* Built on first use, so that lookups work before any binding table. */
extern "C" void
ZelInitKeysymNames(void)
{
    if (keysymNamesReady) {
        return;
    }
    Mox_InitHashTable(&nameToKeysym, MOX_STRING_KEYS);
    Mox_InitHashTable(&keysymToName, MOX_ONE_WORD_KEYS);
    for (const KeysymName &row : keysymNames) {
        int isNew;
        Mox_HashEntry *entry = Mox_CreateHashEntry(&nameToKeysym, row.name, &isNew);
        Mox_SetHashValue(entry, &row);
        entry = Mox_CreateHashEntry(&keysymToName, (const char *)row.value, &isNew);
        Mox_SetHashValue(entry, &row);
    }
    keysymNamesReady = 1;
}

extern "C" const char *
ZelKeysymToString(KeySym keysym)
{
    ZelInitKeysymNames();
    Mox_HashEntry *entry = Mox_FindHashEntry(&keysymToName, (const char *)keysym);
    if (entry != NULL) {
        return ((const KeysymName *)Mox_GetHashValue(entry))->name;
    }
    return XKeysymToString(keysym);
}

/*
 * ZelStringToKeysym --
 *
 *	A one-character name that the table lacks still names the keysym of
 *	its character code, when that keysym has a name.
 */
extern "C" KeySym
ZelStringToKeysym(const char *name)
{
    ZelInitKeysymNames();
    Mox_HashEntry *entry = Mox_FindHashEntry(&nameToKeysym, name);
    if (entry != NULL) {
        return ((const KeysymName *)Mox_GetHashValue(entry))->value;
    }
    if (name[0] != '\0' && name[1] == '\0') {
        KeySym code = (unsigned char)name[0];
        if (ZelKeysymToString(code) != NULL) {
            return code;
        }
    }
    return XStringToKeysym(name);
}
