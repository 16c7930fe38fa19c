/*
 * stand_in.h --
 *
 *	The calls that zelmain hands the test module by name: the platform
 *	stand-in's test interface and the few procedures of zelmain that no
 *	table publishes.  They come from zelmain's one exported lookup,
 *	found with DynaLoader:
 *
 *	    LONG pixel = STAND_IN(PmTestGfxScreenPixel)(x, y);
 */
#ifndef ZELTEST_STAND_IN_H
#define ZELTEST_STAND_IN_H

#include "zeltest.h"

/* The platform's names of truth values; Perl's are the same numbers. */
#undef TRUE
#undef FALSE
#include "os2/testing/test_entries.h"

static inline void *
zelTestStandInCall(pTHX_ const char *name)
{
    static ZelOS2TestEntryProc *lookup;
    if (lookup == NULL) {
        dSP;
        PUSHMARK(SP);
        XPUSHs(sv_2mortal(newSVpv(ZEL_OS2_TEST_ENTRY_NAME, 0)));
        PUTBACK;
        int count = call_pv("DynaLoader::dl_find_symbol_anywhere", G_SCALAR);
        SPAGAIN;
        IV address = count == 1 ? POPi : 0;
        PUTBACK;
        lookup = INT2PTR(ZelOS2TestEntryProc *, address);
        if (lookup == NULL) croak("zelmain exports no %s", ZEL_OS2_TEST_ENTRY_NAME);
    }
    void *call = lookup(name);
    if (call == NULL) croak("zelmain hands out no %s", name);
    return call;
}

#define STAND_IN(fn) ((decltype(&fn))zelTestStandInCall(aTHX_ #fn))

#endif /* ZELTEST_STAND_IN_H */
