/*
 * hash_tests.cpp --
 *
 *	Entries that use hash tables, dynamic strings and preserve/release
 *	from a module's side: through the bound tables, and through the
 *	procedures and fields of the records themselves.
 */
#include "zeltest.h"

#include <stdlib.h>
#include <string.h>

#include "zel/dstring.h"
#include "zel/hash.h"

namespace {

/* A string-key table of the words, each entry's value counting its word. */
void
countWords(pTHX_ Mox_HashTable *table, SV **words, int count)
{
    Mox_InitHashTable(table, MOX_STRING_KEYS);
    for (int i = 0; i < count; i++) {
        int isNew;
        Mox_HashEntry *e = Mox_CreateHashEntry(table, SvPV_nolen(words[i]), &isNew);
        Mox_SetHashValue(e, (IV)Mox_GetHashValue(e) + 1);
    }
}

} // namespace

/* ZelTest::hash_count_words(@words): counts the words in a string-key
 * table; returns the bucket count, then word => count pairs in the
 * table's walk order. */
ZELTEST_XS(hash_count_words)
{
    dXSARGS;
    Mox_HashTable table;
    countWords(aTHX_ &table, &ST(0), items);
    SP -= items;
    mXPUSHi(table.bucketCount);
    Mox_HashSearch search;
    for (Mox_HashEntry *e = Mox_FirstHashEntry(&table, &search); e;
         e = Mox_NextHashEntry(&search)) {
        mXPUSHp(Mox_GetHashKey(&table, e), strlen(Mox_GetHashKey(&table, e)));
        mXPUSHi((IV)Mox_GetHashValue(e));
    }
    Mox_DeleteHashTable(&table);
    PUTBACK;
}

/* ZelTest::hash_stats(@words): the statistics text of a table of the
 * distinct words. */
ZELTEST_XS(hash_stats)
{
    dXSARGS;
    Mox_HashTable table;
    countWords(aTHX_ &table, &ST(0), items);
    char *stats = Mox_HashStats(&table);
    Mox_DeleteHashTable(&table);
    ST(0) = sv_2mortal(newSVpv(stats, 0));
    free(stats);
    XSRETURN(1);
}

/* ZelTest::dstring_concat(@parts): (the parts appended to one dynamic
 * string, whether the text still lives inline). */
ZELTEST_XS(dstring_concat)
{
    dXSARGS;
    Mox_DString ds;
    Mox_DStringInit(&ds);
    for (int i = 0; i < items; i++) {
        STRLEN len;
        const char *part = SvPV(ST(i), len);
        Mox_DStringAppend(&ds, part, (int)len);
    }
    SV *text = newSVpvn(Mox_DStringValue(&ds), Mox_DStringLength(&ds));
    int inlined = ds.string == ds.staticSpace;
    Mox_DStringFree(&ds);
    SP -= items;
    mXPUSHs(text);
    mXPUSHi(inlined);
    PUTBACK;
}

/* ZelTest::release_unheld(): releases a record nobody preserved. */
ZELTEST_XS(release_unheld)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    static int record;
    Mox_Release(&record);
    XSRETURN_EMPTY;
}
