// Hash tables are embedded in records of every module, which read their
// fields directly, so the growth steps and the bucket each key lands in
// are part of the interface, not just lookups that work.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "binding/hash/hash_table.h"
#include "embedded_perl.h"
#include "zel/api.h"
#include "zel/hash.h"

namespace {

// A one-word key travels in the const char * parameter as the pointer's own value, so 1 or 100
// will do although neither is an address. Such a pointer must not be printed or read as text.
const char *
word(uintptr_t value)
{
    return (const char *)value;
}

// entry->bucket is the address of the slot that heads the entry's chain, so its distance from
// bucketArray is the bucket number. The entry must belong to the given table, or the subtraction
// has no meaning.
int
bucketOf(const Mox_HashTable &table, const Mox_HashEntry *entry)
{
    return (int)(entry->bucket - table.bucketArray);
}

// Fills a one-word table with keys that no case uses, up to `count`.
void
fillTo(Mox_HashTable *table, int count)
{
    int isNew;
    // Each call starts again at 100000. Keys left by an earlier call are found rather than added,
    // so entryCount stands still until the loop reaches a fresh one: after a fill that added
    // 100000 to 100002, the next call passes over those three and adds 100003.
    for (uintptr_t key = 100000; table->entryCount < count; key++) {
        Mox_CreateHashEntry(table, word(key), &isNew);
    }
}

std::vector<uintptr_t>
walkKeys(Mox_HashTable *table)
{
    std::vector<uintptr_t> keys;
    Mox_HashSearch search;
    for (Mox_HashEntry *e = Mox_FirstHashEntry(table, &search); e;
         e = Mox_NextHashEntry(&search)) {
        // In a one-word table the key comes back as the pointer itself, so the cast restores the
        // number. With string keys this would collect addresses instead.
        keys.push_back((uintptr_t)Mox_GetHashKey(table, e));
    }
    return keys;
}

TEST(HashTable, GrowsFourfoldAtThreeEntriesPerBucket)
{
    // The rows stand on either side of a growth step: 11 entries still fit 4 buckets, and the
    // twelfth reaches the limit of 3 * 4 and makes 16. Each growth adds two bits to the mask and
    // takes two from downShift, and the new limit is again three times the bucket count.
    struct Step {
        int entries, buckets, downShift, mask, rebuildLimit;
    } steps[] = {
        {0, 4, 28, 3, 12},     {11, 4, 28, 3, 12},    {12, 16, 26, 15, 48},
        {47, 16, 26, 15, 48},  {48, 64, 24, 63, 192}, {192, 256, 22, 255, 768},
    };
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_STRING_KEYS);
    std::vector<std::string> keys;
    for (const Step &step : steps) {
        // The table is kept from row to row, so only the missing keys are added and every row also
        // checks that older entries survived the rebuilds.
        while ((int)keys.size() < step.entries) {
            keys.push_back("key" + std::to_string(keys.size()));
            int isNew;
            Mox_HashEntry *e = Mox_CreateHashEntry(&table, keys.back().c_str(), &isNew);
            ASSERT_EQ(isNew, 1);
            // The value is the key's index plus one, which the lookup loop below expects as i + 1;
            // no entry has the value 0, which a fresh entry would show.
            Mox_SetHashValue(e, keys.size());
        }
        SCOPED_TRACE(step.entries);
        EXPECT_EQ(table.entryCount, step.entries);
        EXPECT_EQ(table.bucketCount, step.buckets);
        EXPECT_EQ(table.downShift, step.downShift);
        EXPECT_EQ(table.mask, step.mask);
        EXPECT_EQ(table.rebuildLimit, step.rebuildLimit);
        // The first four buckets lie inside the table record itself; from the first growth on,
        // bucketArray must point elsewhere.
        EXPECT_EQ(table.bucketArray == table.staticBuckets, step.buckets == 4);
        for (size_t i = 0; i < keys.size(); i++) {
            Mox_HashEntry *e = Mox_FindHashEntry(&table, keys[i].c_str());
            ASSERT_NE(e, nullptr) << keys[i];
            EXPECT_EQ((size_t)Mox_GetHashValue(e), i + 1);
            EXPECT_EQ(e->bucket, &table.bucketArray[bucketOf(table, e)]);
        }
    }
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, StringHashTakesCharactersAsSigned)
{
    // The hash multiplies by 9 and adds the next character: "ab" gives 97 * 9 + 98 = 971. The
    // literal "\x80" "a" is in two pieces because a hex escape would otherwise take the a as one
    // more digit.
    struct Case {
        const char *text;
        uint32_t hash;
    } cases[] = {
        {"ab", 971},
        {"", 0},
        {"\xff", 0xffffffffu},          // -1
        {"\x80" "a", 0xfffffbe1u},      // -128 * 9 + 97
        {"aaaaaaaaaaaaaaaaaaaa", 849534596u},  // wraps at 32 bits
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MoxHashString(c.text), c.hash) << c.text;
    }
}

TEST(HashTable, StringKeyLandsInHashMaskedBucketAndIsCopied)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_STRING_KEYS);
    char key[] = "ab";
    int isNew;
    Mox_HashEntry *e = Mox_CreateHashEntry(&table, key, &isNew);
    // 971 & 3 is 3: string hashes are masked directly, without the downShift that one-word keys go
    // through.
    EXPECT_EQ(bucketOf(table, e), 971 & 3);
    EXPECT_STREQ(Mox_GetHashKey(&table, e), "ab");
    // Changing the caller's buffer must not rename the entry, so "ab" is still found and "xb" is
    // not.
    key[0] = 'x';
    EXPECT_EQ(Mox_FindHashEntry(&table, "ab"), e);
    EXPECT_EQ(Mox_FindHashEntry(&table, "xb"), nullptr);

    Mox_HashEntry *empty = Mox_CreateHashEntry(&table, "", &isNew);
    EXPECT_EQ(bucketOf(table, empty), 0);
    EXPECT_EQ(Mox_FindHashEntry(&table, ""), empty);
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, OneWordKeysUseLowThirtyTwoBitsForTheBucket)
{
    // The three columns are the same bits of one product, cut at different lengths, so dropping
    // two low bits of a bucket number gives the one in the next smaller table: key 100 has 49,
    // then 49 >> 2 = 12, then 12 >> 2 = 3. A new row has to fit this pattern.
    struct Case {
        uintptr_t key;
        int bucket4, bucket16, bucket64;
    } cases[] = {
        {1, 0, 0, 1},
        {2, 0, 0, 3},    // the product wraps negative
        {3, 0, 1, 5},
        {10, 1, 4, 17},
        {100, 3, 12, 49},
        {0x7fffffff, 3, 15, 62},
        {0xdeadbeef, 1, 7, 28},
        {(uintptr_t)0x100000001ull, 0, 0, 1},  // high bits play no part
    };
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
    for (const Case &c : cases) {
        int isNew;
        Mox_CreateHashEntry(&table, word(c.key), &isNew);
        // Needs pointers wider than 32 bits: in a narrower one the last key would be cut to 1,
        // which is already in the table.
        ASSERT_EQ(isNew, 1) << c.key;
    }
    for (int buckets : {4, 16, 64}) {
        // 11 is the most that 4 buckets hold. For the larger sizes the count is the limit of the
        // size before, which triggers the growth: 16 * 3 / 4 = 12 and 64 * 3 / 4 = 48.
        fillTo(&table, buckets == 4 ? 11 : buckets * 3 / 4);
        ASSERT_EQ(table.bucketCount, buckets);
        for (const Case &c : cases) {
            Mox_HashEntry *e = Mox_FindHashEntry(&table, word(c.key));
            ASSERT_NE(e, nullptr) << c.key;
            EXPECT_EQ((uintptr_t)Mox_GetHashKey(&table, e), c.key);
            int expected = buckets == 4 ? c.bucket4 : buckets == 16 ? c.bucket16 : c.bucket64;
            EXPECT_EQ(bucketOf(table, e), expected) << c.key << " in " << buckets;
        }
    }
    // Keys that share their low bits stay distinct entries.
    EXPECT_NE(Mox_FindHashEntry(&table, word(1)),
              Mox_FindHashEntry(&table, word((uintptr_t)0x100000001ull)));
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, ArrayKeysHashTheirSumAndCompareEveryWord)
{
    // The sum is hashed like a one-word key, so the buckets agree with those of keys 3 and 10 in
    // the test above. The last row differs from the first only above the low 32 bits: it shares
    // the bucket but must be a separate entry.
    struct Case {
        Mox_HashWord words[2];
        int bucket4, bucket16;
    } cases[] = {
        {{1, 2}, 0, 1},                    // sum 3
        {{2, 1}, 0, 1},                    // same sum, another key
        {{0xffffffff, 0xb}, 1, 4},         // the sum wraps to 10
        {{(Mox_HashWord)0x100000001ull, 2}, 0, 1},  // low bits sum to 3
    };
    Mox_HashTable table;
    // A key type of 2 or more is the number of words in each key, and lookups read that many from
    // the pointer they are given.
    Mox_InitHashTable(&table, 2);
    std::set<Mox_HashEntry *> entries;
    for (const Case &c : cases) {
        Mox_HashWord key[2] = {c.words[0], c.words[1]};
        int isNew;
        Mox_HashEntry *e = Mox_CreateHashEntry(&table, (const char *)key, &isNew);
        EXPECT_EQ(isNew, 1);
        EXPECT_EQ(bucketOf(table, e), c.bucket4);
        key[0] = key[1] = 77;  // the entry keeps its own copy
        entries.insert(e);
    }
    EXPECT_EQ(entries.size(), 4u);
    // Nine fillers and the four cases make 13 entries, past the limit of 12, so the table grows to
    // 16 buckets. No filler equals a case, since their first words start at 1000.
    for (int i = 0; i < 9; i++) {
        Mox_HashWord filler[2] = {(Mox_HashWord)1000 + i, 0};
        int isNew;
        Mox_CreateHashEntry(&table, (const char *)filler, &isNew);
    }
    ASSERT_EQ(table.bucketCount, 16);
    for (const Case &c : cases) {
        Mox_HashEntry *e = Mox_FindHashEntry(&table, (const char *)c.words);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(memcmp(Mox_GetHashKey(&table, e), c.words, sizeof c.words), 0);
        EXPECT_EQ(bucketOf(table, e), c.bucket16);
    }
    Mox_DeleteHashTable(&table);

    Mox_HashTable triples;
    Mox_InitHashTable(&triples, 3);
    // The sums 6 and 7 both fall in bucket 0, so looking up abd meets the entry for abc, and only
    // the third word tells them apart.
    Mox_HashWord abc[3] = {1, 2, 3}, abd[3] = {1, 2, 4};
    int isNew;
    Mox_HashEntry *e = Mox_CreateHashEntry(&triples, (const char *)abc, &isNew);
    EXPECT_EQ(Mox_FindHashEntry(&triples, (const char *)abc), e);
    EXPECT_EQ(Mox_FindHashEntry(&triples, (const char *)abd), nullptr);
    Mox_DeleteHashTable(&triples);
}

TEST(HashTable, CreatingAnExistingKeyReturnsItUnchanged)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_STRING_KEYS);
    // Starts at -1, which is neither answer, so the checks show that the call wrote isNew.
    int isNew = -1;
    Mox_HashEntry *e = Mox_CreateHashEntry(&table, "x", &isNew);
    EXPECT_EQ(isNew, 1);
    EXPECT_EQ(Mox_GetHashValue(e), nullptr);
    Mox_SetHashValue(e, &table);
    EXPECT_EQ(Mox_CreateHashEntry(&table, "x", &isNew), e);
    EXPECT_EQ(isNew, 0);
    EXPECT_EQ(table.entryCount, 1);
    EXPECT_EQ(Mox_GetHashValue(e), &table);
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, WalkGoesByBucketAndNewestFirstWithinOne)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
    Mox_HashSearch search;
    EXPECT_EQ(Mox_FirstHashEntry(&table, &search), nullptr);
    int isNew;
    // 10 is added before 3 yet comes last in the walk, because bucket order outranks age. Within
    // bucket 0 new entries go to the head of the chain, which gives 3, 2, 1.
    for (uintptr_t key : {1, 2, 10, 3}) {  // 10 in bucket 1, the others in 0
        Mox_CreateHashEntry(&table, word(key), &isNew);
    }
    EXPECT_EQ(walkKeys(&table), (std::vector<uintptr_t>{3, 2, 1, 10}));
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, DeletingWhileWalkingVisitsEveryEntryOnce)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
    int isNew;
    for (uintptr_t key = 1; key <= 100; key++) {
        Mox_CreateHashEntry(&table, word(key), &isNew);
    }
    // A multiset keeps repeats: 100 visits in all and 100 distinct keys together mean that no
    // entry was skipped or seen twice.
    std::multiset<uintptr_t> seen;
    Mox_HashSearch search;
    for (Mox_HashEntry *e = Mox_FirstHashEntry(&table, &search); e;
         e = Mox_NextHashEntry(&search)) {
        seen.insert((uintptr_t)Mox_GetHashKey(&table, e));
        // The search must already hold what it needs to go on, since Mox_NextHashEntry runs after
        // the entry it last returned is gone. Only that entry is deleted here, not one still
        // ahead.
        Mox_DeleteHashEntry(e);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(std::set<uintptr_t>(seen.begin(), seen.end()).size(), 100u);
    EXPECT_EQ(table.entryCount, 0);
    EXPECT_EQ(Mox_FindHashEntry(&table, word(50)), nullptr);
    EXPECT_EQ(table.bucketCount, 64);  // tables never shrink
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, DeletingRelinksHeadMiddleAndTail)
{
    // Keys 1, 2 and 3 share bucket 0, chained 3, 2, 1.
    for (uintptr_t doomed : {3, 2, 1}) {
        Mox_HashTable table;
        Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
        int isNew;
        for (uintptr_t key : {1, 2, 3}) {
            Mox_CreateHashEntry(&table, word(key), &isNew);
        }
        Mox_DeleteHashEntry(Mox_FindHashEntry(&table, word(doomed)));
        std::vector<uintptr_t> expected;
        for (uintptr_t key : {3, 2, 1}) {
            if (key != doomed) expected.push_back(key);
        }
        EXPECT_EQ(walkKeys(&table), expected) << doomed;
        EXPECT_EQ(table.entryCount, 2);
        Mox_DeleteHashTable(&table);
    }
}

TEST(HashTable, StatsCountChainLengths)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_STRING_KEYS);
    int isNew;
    Mox_CreateHashEntry(&table, "a", &isNew);  // bucket 1
    Mox_CreateHashEntry(&table, "b", &isNew);  // bucket 2
    // The text is allocated with malloc and belongs to the caller, who must free it. Both entries
    // are first in their chains, so the average distance is 1.0.
    char *stats = Mox_HashStats(&table);
    EXPECT_STREQ(stats,
                 "2 entries in table, 4 buckets\n"
                 "number of buckets with 0 entries: 2\n"
                 "number of buckets with 1 entries: 2\n"
                 "number of buckets with 2 entries: 0\n"
                 "number of buckets with 3 entries: 0\n"
                 "number of buckets with 4 entries: 0\n"
                 "number of buckets with 5 entries: 0\n"
                 "number of buckets with 6 entries: 0\n"
                 "number of buckets with 7 entries: 0\n"
                 "number of buckets with 8 entries: 0\n"
                 "number of buckets with 9 entries: 0\n"
                 "number of buckets with 10 or more entries: 0\n"
                 "average search distance for entry: 1.0");
    free(stats);
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, StatsOfLongChainAndOfEmptyTable)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
    char *stats = Mox_HashStats(&table);
    EXPECT_NE(strstr(stats, "0 entries in table, 4 buckets\n"
                            "number of buckets with 0 entries: 4\n"), nullptr);
    // With no entries there is nothing to divide by, and the average is given as 0.0.
    EXPECT_NE(strstr(stats, "\naverage search distance for entry: 0.0"), nullptr) << stats;
    free(stats);

    int isNew;
    // Eleven keys stay one below the growth limit, so the chain is not split up. Finding them
    // takes 1 to 11 steps, and 66 / 11 gives the average of 6.0.
    for (uintptr_t key : {1, 2, 3, 4, 5, 6, 7, 8, 9, 37, 38}) {  // all bucket 0
        Mox_CreateHashEntry(&table, word(key), &isNew);
    }
    stats = Mox_HashStats(&table);
    EXPECT_NE(strstr(stats, "number of buckets with 0 entries: 3\n"), nullptr) << stats;
    EXPECT_NE(strstr(stats, "number of buckets with 10 or more entries: 1\n"
                            "average search distance for entry: 6.0"), nullptr) << stats;
    free(stats);
    Mox_DeleteHashTable(&table);
}

TEST(HashTable, DeletedTableCanBeInitialisedAgain)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_STRING_KEYS);
    int isNew;
    // Twenty entries push the table past its built-in buckets, so the second initialisation must
    // return to them and drop the old count and key type.
    for (int i = 0; i < 20; i++) {
        Mox_CreateHashEntry(&table, std::to_string(i).c_str(), &isNew);
    }
    Mox_DeleteHashTable(&table);
    Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
    Mox_HashEntry *e = Mox_CreateHashEntry(&table, word(5), &isNew);
    EXPECT_EQ(Mox_FindHashEntry(&table, word(5)), e);
    EXPECT_EQ(table.entryCount, 1);
    Mox_DeleteHashTable(&table);
}

// The panics.  Each body runs inside a Perl eval.

struct DeletedTableCase {
    const char *name;
    // A plain function pointer, as runInPerlEval takes; the lambdas in the cases convert to it
    // only because they capture nothing.
    void (*body)(void *table);
    const char *message;
};

TEST(HashTablePanic, DeletedTableRefusesLookups)
{
    DeletedTableCase cases[] = {
        {"find",
         [](void *t) { Mox_FindHashEntry((Mox_HashTable *)t, "k"); },
         "called Mox_FindHashEntry on deleted table\n"},
        {"create",
         [](void *t) {
             int isNew;
             Mox_CreateHashEntry((Mox_HashTable *)t, "k", &isNew);
         },
         "called Mox_CreateHashEntry on deleted table\n"},
    };
    for (const DeletedTableCase &c : cases) {
        Mox_HashTable table;
        Mox_InitHashTable(&table, MOX_STRING_KEYS);
        Mox_DeleteHashTable(&table);
        EvalOutcome outcome = runInPerlEval(c.body, &table);
        // rfind with position 0 matches only at the start, so this tests for a prefix; Perl may
        // add more text after it.
        EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << c.name << ": " << outcome.error;
        EXPECT_EQ(outcome.errorOutput, c.message) << c.name;
    }
}

TEST(HashTablePanic, EntryMissingFromItsBucketChain)
{
    Mox_HashTable table;
    Mox_InitHashTable(&table, MOX_ONE_WORD_KEYS);
    int isNew;
    Mox_CreateHashEntry(&table, word(1), &isNew);
    Mox_HashEntry *real = Mox_CreateHashEntry(&table, word(2), &isNew);
    // The copy has the bucket and next fields of the real entry but another address. Deletion
    // looks for that address along the chain 2, 1, reaches the end and panics.
    Mox_HashEntry stray = *real;  // claims bucket 0 but is not on its chain

    EvalOutcome outcome = runInPerlEval(
        [](void *e) { Mox_DeleteHashEntry((Mox_HashEntry *)e); }, &stray);
    EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << outcome.error;
    EXPECT_EQ(outcome.errorOutput, "malformed bucket chain in Mox_DeleteHashEntry\n");
    // The panic must come before anything is changed: the count is still 2, and both entries are
    // still linked, with key 1 at the end.
    EXPECT_EQ(table.entryCount, 2);
    EXPECT_EQ(Mox_FindHashEntry(&table, word(2)), real);
    EXPECT_EQ(Mox_FindHashEntry(&table, word(1))->next, nullptr);
    Mox_DeleteHashTable(&table);
}

} // namespace
