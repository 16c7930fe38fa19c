/*
 * hash_table.cpp --
 *
 *	Chained hash tables with string, one-word or multi-word keys.  A table
 *	starts with the four bucket heads inside its record and grows by four
 *	whenever it holds three entries per bucket; it never shrinks.
 *
 *	The three key types share one find, one create and one rehash; each
 *	type only says how its key is hashed, compared and copied.
 */
#include "binding/hash/hash_table.h"

#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/hash.h"

#include <stddef.h>
#include <string.h>

namespace {

/* The growth rule: three entries per bucket on average, then four times
 * the buckets (and two bits less shift for the word hash). */
const int kEntriesPerBucket = 3;
const int kGrowthFactor = 4;
const int kInitialDownShift = 28;

/*
 * Word keys are scrambled by a multiplicative hash, because addresses
 * and ids cluster in their low bits.  Only the low 32 bits of a word
 * take part, and the shift is arithmetic, so a key lands in the same
 * bucket on every platform.
 */
int
wordIndex(const Mox_HashTable *table, uint32_t word)
{
    int32_t scrambled = (int32_t)(word * 1103515245u);
    return (scrambled >> table->downShift) & table->mask;
}

/* The bytes of an entry's key: it runs past the declared union. */
char *
keyBytes(Mox_HashEntry *entry)
{
    return (char *)entry + offsetof(Mox_HashEntry, key);
}

/*
 * What each key type contributes.  `key` is always the argument as the
 * find and create procedures receive it.
 */
struct KeyType {
    int (*index)(const Mox_HashTable *table, const char *key);
    int (*matches)(const Mox_HashTable *table, Mox_HashEntry *entry,
                   const char *key);
    size_t (*size)(const Mox_HashTable *table, const char *key);
    void (*copy)(Mox_HashEntry *entry, const char *key, size_t size);
    /* The table's procedures for this key type. */
    Mox_HashEntry *(*find)(Mox_HashTable *table, const char *key);
    Mox_HashEntry *(*create)(Mox_HashTable *table, const char *key, int *newPtr);
};

int
stringIndex(const Mox_HashTable *table, const char *key)
{
    return (int)(MoxHashString(key) & (uint32_t)table->mask);
}

int
stringMatches(const Mox_HashTable *table, Mox_HashEntry *entry, const char *key)
{
    return strcmp(keyBytes(entry), key) == 0;
}

size_t
stringSize(const Mox_HashTable *table, const char *key)
{
    return strlen(key) + 1;
}

int
oneWordIndex(const Mox_HashTable *table, const char *key)
{
    return wordIndex(table, (uint32_t)(uintptr_t)key);
}

int
oneWordMatches(const Mox_HashTable *table, Mox_HashEntry *entry, const char *key)
{
    return entry->key.oneWordValue == key;
}

size_t
oneWordSize(const Mox_HashTable *table, const char *key)
{
    return sizeof(char *);
}

void
oneWordCopy(Mox_HashEntry *entry, const char *key, size_t size)
{
    entry->key.oneWordValue = (char *)key;
}

int
arrayIndex(const Mox_HashTable *table, const char *key)
{
    const Mox_HashWord *words = (const Mox_HashWord *)key;
    uint32_t sum = 0;
    for (int i = 0; i < table->keyType; i++) {
        sum += (uint32_t)words[i];
    }
    return wordIndex(table, sum);
}

int
arrayMatches(const Mox_HashTable *table, Mox_HashEntry *entry, const char *key)
{
    return memcmp(keyBytes(entry), key, table->keyType * sizeof(Mox_HashWord)) == 0;
}

size_t
arraySize(const Mox_HashTable *table, const char *key)
{
    return (size_t)table->keyType * sizeof(Mox_HashWord);
}

/* Strings and arrays are copied byte for byte behind the entry. */
void
bytesCopy(Mox_HashEntry *entry, const char *key, size_t size)
{
    memcpy(keyBytes(entry), key, size);
}

Mox_HashEntry *
findEntry(Mox_HashTable *table, const KeyType *type, const char *key)
{
    Mox_HashEntry *entry = table->bucketArray[type->index(table, key)];
    while (entry != NULL && !type->matches(table, entry, key)) {
        entry = entry->next;
    }
    return entry;
}

/*
 * MoxRebuildTable --
 *
 *	Four times the buckets.  Entries move in bucket order, each chain
 *	from its head, to the head of their new bucket.
 */
void
MoxRebuildTable(Mox_HashTable *table, const KeyType *type)
{
    Mox_HashEntry **oldBuckets = table->bucketArray;
    int oldCount = table->bucketCount;

    table->bucketCount *= kGrowthFactor;
    table->rebuildLimit *= kGrowthFactor;
    table->downShift -= 2;
    table->mask = table->mask * kGrowthFactor + (kGrowthFactor - 1);
    table->bucketArray = (Mox_HashEntry **)safecalloc(table->bucketCount,
                                                      sizeof(Mox_HashEntry *));
    for (int i = 0; i < oldCount; i++) {
        Mox_HashEntry *entry = oldBuckets[i];
        while (entry != NULL) {
            Mox_HashEntry *next = entry->next;
            Mox_HashEntry **bucket =
                &table->bucketArray[type->index(table, Mox_GetHashKey(table, entry))];
            entry->bucket = bucket;
            entry->next = *bucket;
            *bucket = entry;
            entry = next;
        }
    }
    if (oldBuckets != table->staticBuckets) {
        safefree(oldBuckets);
    }
}

Mox_HashEntry *
createEntry(Mox_HashTable *table, const KeyType *type, const char *key, int *newPtr)
{
    Mox_HashEntry *entry = findEntry(table, type, key);
    if (entry != NULL) {
        *newPtr = 0;
        return entry;
    }
    *newPtr = 1;

    size_t keySize = type->size(table, key);
    size_t entrySize = offsetof(Mox_HashEntry, key) + keySize;
    if (entrySize < sizeof(Mox_HashEntry)) {
        entrySize = sizeof(Mox_HashEntry);
    }
    entry = (Mox_HashEntry *)safemalloc(entrySize);
    Mox_HashEntry **bucket = &table->bucketArray[type->index(table, key)];
    entry->next = *bucket;
    entry->table = table;
    entry->bucket = bucket;
    entry->value = NULL;
    type->copy(entry, key, keySize);
    *bucket = entry;

    table->entryCount++;
    if (table->entryCount >= table->rebuildLimit) {
        MoxRebuildTable(table, type);
    }
    return entry;
}

/*
 * The find and create procedures that a table carries, one pair for each
 * key type, so that the key's hash and comparison are compiled in.
 */
template <const KeyType &type>
Mox_HashEntry *
findProc(Mox_HashTable *table, const char *key)
{
    return findEntry(table, &type, key);
}

template <const KeyType &type>
Mox_HashEntry *
createProc(Mox_HashTable *table, const char *key, int *newPtr)
{
    return createEntry(table, &type, key, newPtr);
}

const KeyType kStringKeys = {stringIndex, stringMatches, stringSize, bytesCopy,
                             findProc<kStringKeys>, createProc<kStringKeys>};
const KeyType kOneWordKeys = {oneWordIndex, oneWordMatches, oneWordSize, oneWordCopy,
                              findProc<kOneWordKeys>, createProc<kOneWordKeys>};
const KeyType kArrayKeys = {arrayIndex, arrayMatches, arraySize, bytesCopy,
                            findProc<kArrayKeys>, createProc<kArrayKeys>};

const KeyType *
keyTypeOf(int keyType)
{
    switch (keyType) {
    case MOX_STRING_KEYS: return &kStringKeys;
    case MOX_ONE_WORD_KEYS: return &kOneWordKeys;
    default: return &kArrayKeys;
    }
}

/* A deleted table answers every lookup with a panic. */
Mox_HashEntry *
MoxBogusFind(Mox_HashTable *table, const char *key)
{
    Mox_Panic("called Mox_FindHashEntry on deleted table");
}

Mox_HashEntry *
MoxBogusCreate(Mox_HashTable *table, const char *key, int *newPtr)
{
    Mox_Panic("called Mox_CreateHashEntry on deleted table");
}

} // namespace

uint32_t
MoxHashString(const char *string)
{
    uint32_t hash = 0;
    for (const char *p = string; *p != '\0'; p++) {
        hash = hash * 9 + (uint32_t)(int32_t)(signed char)*p;
    }
    return hash;
}

extern "C" void
Mox_InitHashTable(Mox_HashTable *table, int keyType)
{
    table->bucketArray = table->staticBuckets;
    for (int i = 0; i < MOX_SMALL_HASH_TABLE; i++) {
        table->staticBuckets[i] = NULL;
    }
    table->bucketCount = MOX_SMALL_HASH_TABLE;
    table->entryCount = 0;
    table->rebuildLimit = MOX_SMALL_HASH_TABLE * kEntriesPerBucket;
    table->downShift = kInitialDownShift;
    table->mask = MOX_SMALL_HASH_TABLE - 1;
    table->keyType = keyType;
    table->findProc = keyTypeOf(keyType)->find;
    table->createProc = keyTypeOf(keyType)->create;
}

/*
 * Mox_DeleteHashEntry --
 *
 *	The caller owns the value and frees it first if it must.  An entry
 *	missing from its own bucket means a double delete or a corrupted
 *	chain; going on would free memory that is not an entry.
 */
extern "C" void
Mox_DeleteHashEntry(Mox_HashEntry *entry)
{
    Mox_HashEntry **link = entry->bucket;
    while (*link != entry) {
        if (*link == NULL) {
            Mox_Panic("malformed bucket chain in Mox_DeleteHashEntry");
        }
        link = &(*link)->next;
    }
    *link = entry->next;
    entry->table->entryCount--;
    safefree(entry);
}

/* Frees the entries and buckets; the values and the record stay the owner's. */
extern "C" void
Mox_DeleteHashTable(Mox_HashTable *table)
{
    for (int i = 0; i < table->bucketCount; i++) {
        Mox_HashEntry *entry = table->bucketArray[i];
        while (entry != NULL) {
            Mox_HashEntry *next = entry->next;
            safefree(entry);
            entry = next;
        }
    }
    if (table->bucketArray != table->staticBuckets) {
        safefree(table->bucketArray);
    }
    table->findProc = MoxBogusFind;
    table->createProc = MoxBogusCreate;
}

extern "C" Mox_HashEntry *
Mox_FirstHashEntry(Mox_HashTable *table, Mox_HashSearch *search)
{
    search->table = table;
    search->nextIndex = 0;
    search->nextEntry = NULL;
    return Mox_NextHashEntry(search);
}

/* The successor is taken before the entry is handed out, so the caller
 * may delete that entry and go on. */
extern "C" Mox_HashEntry *
Mox_NextHashEntry(Mox_HashSearch *search)
{
    while (search->nextEntry == NULL) {
        if (search->nextIndex >= search->table->bucketCount) {
            return NULL;
        }
        search->nextEntry = search->table->bucketArray[search->nextIndex];
        search->nextIndex++;
    }
    Mox_HashEntry *entry = search->nextEntry;
    search->nextEntry = entry->next;
    return entry;
}
