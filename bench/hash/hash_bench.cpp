// hash_bench: insert and lookup rates of the interpreter interface's hash
// tables for 10^3 to 10^6 string and one-word keys, next to
// std::unordered_map on the same keys in the same order.  A ratio above 1
// means the toolkit's table is faster.
//
// Small tables are filled and searched repeatedly so that every figure
// covers enough operations to time.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "zel/api.h"
#include "zel/hash.h"

namespace {

const long kOperationsPerFigure = 50000;

volatile uintptr_t sink;

struct Rates {
    double insert, lookup;  // millions of operations per second
};

double
millionsPerSecond(long operations, std::chrono::steady_clock::duration spent)
{
    double seconds = std::chrono::duration<double>(spent).count();
    return operations / seconds / 1e6;
}

// Times `rounds` fills of a fresh table and as many full lookup passes.
template <class Fill, class Lookup, class Clear>
Rates
measure(long keys, int rounds, Fill fill, Lookup lookup, Clear clear)
{
    std::chrono::steady_clock::duration insert{}, search{};
    for (int r = 0; r < rounds; r++) {
        auto start = std::chrono::steady_clock::now();
        fill();
        auto filled = std::chrono::steady_clock::now();
        lookup();
        auto looked = std::chrono::steady_clock::now();
        clear();
        insert += filled - start;
        search += looked - filled;
    }
    return {millionsPerSecond(keys * rounds, insert), millionsPerSecond(keys * rounds, search)};
}

Rates
moxRates(int keyType, const std::vector<const char *> &keys,
         const std::vector<const char *> &probes, int rounds)
{
    Mox_HashTable table;
    return measure(
        (long)keys.size(), rounds,
        [&] {
            Mox_InitHashTable(&table, keyType);
            int isNew;
            for (const char *key : keys) {
                Mox_SetHashValue(Mox_CreateHashEntry(&table, key, &isNew), key);
            }
        },
        [&] {
            uintptr_t sum = 0;
            for (const char *key : probes) {
                sum += (uintptr_t)Mox_GetHashValue(Mox_FindHashEntry(&table, key));
            }
            sink = sum;
        },
        [&] { Mox_DeleteHashTable(&table); });
}

template <class Key>
Rates
stdRates(const std::vector<Key> &keys, const std::vector<Key> &probes, int rounds)
{
    std::unordered_map<Key, uintptr_t> map;
    return measure(
        (long)keys.size(), rounds,
        [&] {
            for (const Key &key : keys) {
                map.emplace(key, (uintptr_t)&key);
            }
        },
        [&] {
            uintptr_t sum = 0;
            for (const Key &key : probes) {
                sum += map.find(key)->second;
            }
            sink = sum;
        },
        [&] { map = std::unordered_map<Key, uintptr_t>(); });
}

void
report(const char *kind, long n, Rates mox, Rates std)
{
    printf("%-7s %8ld %9.1f %9.1f %6.2f %9.1f %9.1f %6.2f\n", kind, n, mox.insert,
           std.insert, mox.insert / std.insert, mox.lookup, std.lookup,
           mox.lookup / std.lookup);
}

template <class T>
std::vector<T>
shuffled(std::vector<T> v, std::mt19937 &random)
{
    std::shuffle(v.begin(), v.end(), random);
    return v;
}

// String keys as the toolkit has them: short window path names.
void
benchStrings(long n, int rounds, std::mt19937 &random)
{
    std::vector<std::string> keys;
    for (long i = 0; i < n; i++) {
        keys.push_back(".f.b" + std::to_string(i));
    }
    keys = shuffled(keys, random);
    std::vector<std::string> probes = shuffled(keys, random);

    std::vector<const char *> moxKeys, moxProbes;
    for (const std::string &k : keys) moxKeys.push_back(k.c_str());
    for (const std::string &k : probes) moxProbes.push_back(k.c_str());
    report("string", n, moxRates(MOX_STRING_KEYS, moxKeys, moxProbes, rounds),
           stdRates(keys, probes, rounds));
}

// Word keys as the toolkit has them: addresses of records of one size.
void
benchWords(long n, int rounds, std::mt19937 &random)
{
    const uintptr_t base = (uintptr_t)0x55d0c0a80000ull;
    std::vector<uintptr_t> keys;
    for (long i = 0; i < n; i++) {
        keys.push_back(base + (uintptr_t)i * 48);
    }
    keys = shuffled(keys, random);
    std::vector<uintptr_t> probes = shuffled(keys, random);

    std::vector<const char *> moxKeys, moxProbes;
    for (uintptr_t k : keys) moxKeys.push_back((const char *)k);
    for (uintptr_t k : probes) moxProbes.push_back((const char *)k);
    report("word", n, moxRates(MOX_ONE_WORD_KEYS, moxKeys, moxProbes, rounds),
           stdRates(keys, probes, rounds));
}

} // namespace

int
main()
{
    std::mt19937 random(20240611);
    printf("Millions of operations per second; ratio = hash table / unordered_map.\n");
    printf("%-7s %8s %9s %9s %6s %9s %9s %6s\n", "keys", "n", "insert", "std", "ratio",
           "lookup", "std", "ratio");
    for (long n = 1000; n <= 1000000; n *= 10) {
        int rounds = (int)std::max(1L, kOperationsPerFigure / n);
        benchStrings(n, rounds, random);
        benchWords(n, rounds, random);
    }
    return 0;
}
