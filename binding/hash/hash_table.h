/*
 * hash_table.h --
 *
 *	The hash functions behind the tables of zel/hash.h, for zelmain code
 *	that needs a key's hash without a table.
 */
#ifndef ZEL_BINDING_HASH_TABLE_H
#define ZEL_BINDING_HASH_TABLE_H

#include <stdint.h>

/* The 32-bit hash of a string key, before it is masked to a bucket. */
uint32_t MoxHashString(const char *string);

#endif /* ZEL_BINDING_HASH_TABLE_H */
