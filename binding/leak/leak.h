/*
 * leak.h --
 *
 *	The leak checker of package Leak: a census of the live Perl values,
 *	taken from the interpreter's value arenas, and the later comparison
 *	that reports the values that appeared and the ones that went.  The
 *	Perl functions are thin layers over what this header declares; the
 *	unit tests call it directly.
 */
#ifndef ZEL_BINDING_LEAK_LEAK_H
#define ZEL_BINDING_LEAK_LEAK_H

#include "binding/zelperl.h"

#include <stddef.h>

#define LEAK_BUCKETS 1009

/* One value head known to a table.  The tag is one of leakOld and leakNew,
 * compared by address. */
struct LeakEntry {
    LeakEntry *next;
    const SV *address;
    const char *tag;
};

struct LeakTable {
    LeakEntry *buckets[LEAK_BUCKETS];
    LeakTable *nextLive;	/* the registry of tables not yet checked */
};

extern const char leakOld[];
extern const char leakNew[];

/*
 * LeakForEachHead --
 *
 *	Calls fn(arena, head) for every head of every arena, free ones
 *	included, in address order within an arena.  An arena's first head is
 *	its header: its body pointer links the next arena and its reference
 *	count is the number of heads, itself included.
 */
template <class Fn>
inline void
LeakForEachHead(pTHX_ Fn fn)
{
    for (SV *arena = PL_sv_arenaroot; arena != NULL; arena = (SV *)SvANY(arena)) {
        SV *end = arena + SvREFCNT(arena);
        for (SV *head = arena + 1; head < end; head++) {
            fn(arena, head);
        }
    }
}

/* Called for every live value; its answer is the new count. */
typedef IV (LeakVisitProc)(pTHX_ LeakTable *table, SV *value, IV count);

/*
 * Tables.  LeakNewTable makes an empty one and enters it in the registry
 * of live tables; LeakFindTable gives the live table whose handle is
 * `handle`, or NULL, without touching any memory the handle names.
 * LeakDropTable puts every entry on the free list, takes the table out of
 * the registry and frees it.
 */
LeakTable *LeakNewTable(void);
LeakTable *LeakFindTable(IV handle);
void LeakDropTable(LeakTable *table);

const char *LeakTag(LeakTable *table, const SV *value, const char *tag);
IV LeakVisit(pTHX_ LeakTable *table, LeakVisitProc *proc, IV count);

/*
 * The census and the check.  LeakCheck reports on the standard error,
 * then drops the table; both give the number of live values they saw.
 */
IV LeakNote(pTHX_ LeakTable *table);
IV LeakCheck(pTHX_ LeakTable *table);

/* How many entries were ever taken from the allocator (for the tests). */
size_t LeakEntriesMade(void);

#endif /* ZEL_BINDING_LEAK_LEAK_H */
