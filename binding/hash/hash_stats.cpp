/*
 * hash_stats.cpp --
 *
 *	A text report on how evenly a hash table spreads its entries, for
 *	tuning and debugging.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/hash.h"

#include <stdio.h>

namespace {

/* Chains of this length and longer share the last line of the report. */
const int kChainLengths = 10;
const size_t kStatsSize = 900;

} // namespace

/*
 * Mox_HashStats --
 *
 *	Returns a new text that the caller releases with the allocator's
 *	free.  The average search distance of an empty table is 0.0.
 */
extern "C" char *
Mox_HashStats(Mox_HashTable *table)
{
    int count[kChainLengths + 1] = {0};
    double average = 0.0;

    for (int i = 0; i < table->bucketCount; i++) {
        int j = 0;
        for (Mox_HashEntry *entry = table->bucketArray[i]; entry; entry = entry->next) {
            j++;
        }
        count[j < kChainLengths ? j : kChainLengths]++;
        if (table->entryCount > 0) {
            average += (j + 1) * ((double)j / table->entryCount) / 2.0;
        }
    }

    char *text = (char *)safemalloc(kStatsSize);
    size_t used = (size_t)snprintf(text, kStatsSize, "%d entries in table, %d buckets\n",
                                   table->entryCount, table->bucketCount);
    for (int j = 0; j < kChainLengths; j++) {
        used += (size_t)snprintf(text + used, kStatsSize - used,
                                 "number of buckets with %d entries: %d\n", j, count[j]);
    }
    used += (size_t)snprintf(text + used, kStatsSize - used,
                             "number of buckets with %d or more entries: %d\n",
                             kChainLengths, count[kChainLengths]);
    snprintf(text + used, kStatsSize - used, "average search distance for entry: %.1f",
             average);
    return text;
}
