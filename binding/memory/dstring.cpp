/*
 * dstring.cpp --
 *
 *	Dynamic strings: the text lives in the record's inline space until it
 *	outgrows it, then in a buffer of twice the needed size, so appending
 *	byte by byte costs a logarithmic number of copies.
 */
#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/dstring.h"
#include "zel/lang.h"

#include <limits.h>
#include <string.h>

namespace {

/*
 * Moves the text into a new buffer of `wanted` bytes, at least `needed`.
 * Lengths are ints in the record, so a text that could not be counted
 * there is refused before any size wraps around; short of that, growth
 * stops at the largest buffer an int can count.
 */
void
moveToBuffer(Mox_DString *ds, long long needed, long long wanted)
{
    if (needed > INT_MAX) {
        Mox_Panic("Mox_DString of %lld bytes is too long", needed - 1);
    }
    int space = wanted > INT_MAX ? INT_MAX : (int)wanted;
    char *buffer = (char *)safemalloc((size_t)space);
    memcpy(buffer, ds->string, (size_t)ds->length);
    if (ds->string != ds->staticSpace) {
        safefree(ds->string);
    }
    ds->string = buffer;
    ds->spaceAvl = space;
}

} // namespace

extern "C" void
Mox_DStringInit(Mox_DString *ds)
{
    ds->string = ds->staticSpace;
    ds->length = 0;
    ds->spaceAvl = MOX_DSTRING_STATIC_SIZE;
    ds->staticSpace[0] = '\0';
}

/* The bytes may hold NULs; a negative length means up to the first one. */
extern "C" char *
Mox_DStringAppend(Mox_DString *ds, const char *bytes, int length)
{
    if (length < 0) {
        length = (int)strlen(bytes);
    }
    long long newLength = (long long)ds->length + length;
    if (newLength >= ds->spaceAvl) {
        moveToBuffer(ds, newLength + 1, 2 * newLength);
    }
    if (length > 0) {
        memcpy(ds->string + ds->length, bytes, (size_t)length);
    }
    ds->length = (int)newLength;
    ds->string[ds->length] = '\0';
    return ds->string;
}

/* Growing leaves the bytes past the old text as the allocator gives them. */
extern "C" void
Mox_DStringSetLength(Mox_DString *ds, int length)
{
    if (length < 0) {
        length = 0;
    }
    if (length >= ds->spaceAvl) {
        moveToBuffer(ds, (long long)length + 1, (long long)length + 1);
    }
    ds->length = length;
    ds->string[length] = '\0';
}

extern "C" void
Mox_DStringFree(Mox_DString *ds)
{
    if (ds->string != ds->staticSpace) {
        safefree(ds->string);
    }
    Mox_DStringInit(ds);
}

/* The result keeps a copy: the buffer stays the string's, to be freed. */
extern "C" void
Mox_DStringResult(Mox_Interp *interp, Mox_DString *ds)
{
    Mox_SetResult(interp, ds->string, MOX_VOLATILE);
    Mox_DStringFree(ds);
}
