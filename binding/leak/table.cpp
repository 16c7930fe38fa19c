/*
 * table.cpp --
 *
 *	The leak checker's tables of value heads: tagging a head, the
 *	process-wide free list that consumed tables give their entries to,
 *	the registry of live tables that handles are checked against, and the
 *	walk over the live heads of the interpreter's arenas.
 */
#include "binding/leak/leak.h"

const char leakOld[] = "old";
const char leakNew[] = "new";

/* Entries of no table.  They are never given back to the allocator. */
static LeakEntry *freeEntries;
static size_t entriesMade;

/* Tables made and not yet checked, newest first. */
static LeakTable *liveTables;

LeakTable *
LeakNewTable(void)
{
    LeakTable *table;
    Newxz(table, 1, LeakTable);
    table->nextLive = liveTables;
    liveTables = table;
    return table;
}

/* Only addresses are compared: a handle that names nothing is never read. */
LeakTable *
LeakFindTable(IV handle)
{
    for (LeakTable *table = liveTables; table != NULL; table = table->nextLive) {
        if (PTR2IV(table) == handle) {
            return table;
        }
    }
    return NULL;
}

void
LeakDropTable(LeakTable *table)
{
    for (LeakEntry **bucket = table->buckets; bucket < table->buckets + LEAK_BUCKETS;
         bucket++) {
        while (*bucket != NULL) {
            LeakEntry *entry = *bucket;
            *bucket = entry->next;
            entry->next = freeEntries;
            freeEntries = entry;
        }
    }
    for (LeakTable **link = &liveTables; *link != NULL; link = &(*link)->nextLive) {
        if (*link == table) {
            *link = table->nextLive;
            break;
        }
    }
    Safefree(table);
}

static LeakEntry *
takeEntry(void)
{
    LeakEntry *entry = freeEntries;
    if (entry != NULL) {
        freeEntries = entry->next;
    } else {
        Newx(entry, 1, LeakEntry);
        entriesMade++;
    }
    return entry;
}

/*
 * LeakTag --
 *
 *	Gives the head the tag and returns the one it had, or NULL when the
 *	table did not know the head (it is entered then).  The whole address
 *	is kept, so two heads are never taken for one.
 */
const char *
LeakTag(LeakTable *table, const SV *value, const char *tag)
{
    LeakEntry **bucket = &table->buckets[PTR2UV(value) % LEAK_BUCKETS];
    for (LeakEntry *entry = *bucket; entry != NULL; entry = entry->next) {
        if (entry->address == value) {
            const char *previous = entry->tag;
            entry->tag = tag;
            return previous;
        }
    }
    LeakEntry *entry = takeEntry();
    entry->address = value;
    entry->tag = tag;
    entry->next = *bucket;
    *bucket = entry;
    return NULL;
}

/* Every live head, free ones skipped. */
IV
LeakVisit(pTHX_ LeakTable *table, LeakVisitProc *proc, IV count)
{
    LeakForEachHead(aTHX_ [&](SV *, SV *head) {
        if (SvTYPE(head) != (svtype)SVTYPEMASK) {
            count = proc(aTHX_ table, head, count);
        }
    });
    return count;
}

size_t
LeakEntriesMade(void)
{
    return entriesMade;
}
