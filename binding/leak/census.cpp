/*
 * census.cpp --
 *
 *	The census of the live values and the check against it, with the
 *	reports the check writes to the standard error.
 *
 *	A report must leave no value alive that the walk could still reach:
 *	the walk would report it as new, and that report would make another.
 *	So each report frees its temporaries before the walk goes on.
 */
#include "binding/leak/leak.h"
#include "binding/interp/interp.h"

#include <stdio.h>

/*
 * A head of the census that has gone is free by now, unless another value
 * took it during the walk.  A free head's contents are stale: only its
 * address and flags are shown.
 */
static void
report(pTHX_ const char *label, SV *value)
{
    if (SvTYPE(value) == (svtype)SVTYPEMASK) {
        fprintf(stderr, "%s (%d):\n%2d ", label, 1, 0);
        DumpArgLine(value, "FREE", (unsigned long)SvFLAGS(value), "");
        return;
    }
    ENTER;
    SAVETMPS;
    Arg vector[1] = {value};
    LangDumpVec(label, 1, vector);
    FREETMPS;
    LEAVE;
}

static IV
noteStep(pTHX_ LeakTable *table, SV *value, IV count)
{
    LeakTag(table, value, leakOld);
    return count + 1;
}

static IV
checkStep(pTHX_ LeakTable *table, SV *value, IV count)
{
    if (LeakTag(table, value, leakNew) != leakOld) {
        report(aTHX_ leakNew, value);
    }
    return count + 1;
}

IV
LeakNote(pTHX_ LeakTable *table)
{
    return LeakVisit(aTHX_ table, noteStep, 0);
}

IV
LeakCheck(pTHX_ LeakTable *table)
{
    IV count = LeakVisit(aTHX_ table, checkStep, 0);
    for (int i = 0; i < LEAK_BUCKETS; i++) {
        for (LeakEntry *entry = table->buckets[i]; entry != NULL; entry = entry->next) {
            if (entry->tag == leakOld) {
                report(aTHX_ leakOld, (SV *)entry->address);
            }
        }
    }
    LeakDropTable(table);
    return count;
}
