/*
 * hash.h --
 *
 *	Chained hash tables of the interpreter interface.  The records are
 *	embedded in their owners' records all over the toolkit and every
 *	module reads them field by field, so their layout is fixed: words
 *	that may hold an address (bucket heads, entry links, one-word and
 *	array keys) are pointer-sized, counts are ints.
 *
 *	Lookups go through the procedures stored in the table, so a module
 *	finds and creates entries without a call through a function table;
 *	the other operations are the LangVtab slots declared in zel/api.h
 *	(zel/module.h in a module).
 */
#ifndef ZEL_HASH_H
#define ZEL_HASH_H

#include <stdint.h>

#include "zel/types.h"

/* Key types: any value from 2 up is the number of words in an array key. */
#define MOX_STRING_KEYS 0
#define MOX_ONE_WORD_KEYS 1

/* Bucket heads kept inside the table record, so small tables allocate none. */
#define MOX_SMALL_HASH_TABLE 4

/* One word of an array key: wide enough for the addresses keys are made of. */
typedef uintptr_t Mox_HashWord;

struct Mox_HashEntry {
    Mox_HashEntry *next;     /* next entry in the same bucket */
    Mox_HashTable *table;    /* the owning table */
    Mox_HashEntry **bucket;  /* the bucket head this entry hangs from */
    ClientData value;        /* the client's word, NULL when made */
    union {                  /* the key, stored inline; the entry is */
        char *oneWordValue;  /* allocated as large as the key needs */
        Mox_HashWord words[1];
        char string[sizeof(char *)];
    } key;
};

struct Mox_HashTable {
    Mox_HashEntry **bucketArray;  /* staticBuckets until the first growth */
    Mox_HashEntry *staticBuckets[MOX_SMALL_HASH_TABLE];
    int bucketCount;   /* a power of 4 */
    int entryCount;
    int rebuildLimit;  /* grow when entryCount reaches this */
    int downShift;     /* shift of the multiplicative hash of word keys */
    int mask;          /* bucketCount - 1 */
    int keyType;
    Mox_HashEntry *(*findProc)(Mox_HashTable *table, const char *key);
    Mox_HashEntry *(*createProc)(Mox_HashTable *table, const char *key,
                                 int *newPtr);
};

/* A walk over every entry; deleting the entry just returned is allowed. */
struct Mox_HashSearch {
    Mox_HashTable *table;
    int nextIndex;             /* next bucket to visit */
    Mox_HashEntry *nextEntry;  /* entry to hand out next */
};

/*
 * The key argument is the text of a string key, the word itself of a
 * one-word key (cast to const char *), or the address of an array key's
 * words.
 */
#define Mox_FindHashEntry(tablePtr, key) \
    (*((tablePtr)->findProc))(tablePtr, key)
#define Mox_CreateHashEntry(tablePtr, key, newPtr) \
    (*((tablePtr)->createProc))(tablePtr, key, newPtr)

#define Mox_GetHashValue(h) ((h)->value)
#define Mox_SetHashValue(h, v) ((h)->value = (ClientData)(v))
#define Mox_GetHashKey(tablePtr, h)                           \
    ((char *)(((tablePtr)->keyType == MOX_ONE_WORD_KEYS)      \
                  ? (h)->key.oneWordValue                     \
                  : (h)->key.string))

#endif /* ZEL_HASH_H */
