/*
 * leak_xsubs.cpp --
 *
 *	The functions of package Leak: Leak::NoteSV takes a census of the live
 *	values, Leak::CheckSV reports what changed since and consumes the
 *	census, Leak::check_arenas stops the program at the first reference
 *	value whose body pointer is odd.
 */
#include "binding/leak/leak.h"
#include "binding/package/usage.h"

#include <stdlib.h>

/* Leak::NoteSV(obj): the handle goes into the caller's variable. */
extern "C" XSPROTO(XS_Leak_NoteSV)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Leak::NoteSV(obj)");
    SV *handle = ST(0);
    if (SvREADONLY(handle)) {
        croak_no_modify();
    }
    LeakTable *table = LeakNewTable();
    IV count = LeakNote(aTHX_ table);
    sv_setiv_mg(handle, PTR2IV(table));
    XSRETURN_IV(count);
}

/* Leak::CheckSV(obj): a handle is good for one check. */
extern "C" XSPROTO(XS_Leak_CheckSV)
{
    dXSARGS;
    ZEL_USAGE(1, "Usage: Leak::CheckSV(obj)");
    IV handle = SvIV(ST(0));
    LeakTable *table = LeakFindTable(handle);
    if (table == NULL) {
        croak("Leak::CheckSV: %" IVdf " is no census of Leak::NoteSV still to check",
              handle);
    }
    XSRETURN_IV(LeakCheck(aTHX_ table));
}

/*
 * Leak::check_arenas() --
 *
 *	Free heads are looked at too: their flags never carry the reference
 *	bit.  A damaged interpreter cannot go on safely, so a find ends the
 *	process at once.
 */
extern "C" XSPROTO(XS_Leak_check_arenas)
{
    dXSARGS;
    ZEL_USAGE(0, "Usage: Leak::check_arenas()");
    LeakForEachHead(aTHX_ [&](SV *arena, SV *head) {
        if (SvROK(head) && (PTR2UV(SvANY(head)) & 1)) {
            warn("Odd SvANY for %p @ %p[%d]", (void *)head, (void *)arena,
                 (int)(head - arena));
            abort();
        }
    });
    XSRETURN_EMPTY;
}
