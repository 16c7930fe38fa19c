/*
 * conversions.cpp --
 *
 *	Arguments as booleans, integers and doubles, and the comparisons of
 *	option names and values.  Perl's own conversions decide, with the
 *	boolean words of the interpreter world on top.  Tied and linked
 *	variables give their current value: get-magic runs first.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <limits.h>
#include <string.h>
#include <strings.h>

namespace {

struct BooleanWord {
    const char *word;
    int value;
};

/* Whole words only, without regard to case, true ones first. */
const BooleanWord booleanWords[] = {
    {"y", 1}, {"yes", 1}, {"true", 1}, {"on", 1},
    {"n", 0}, {"no", 0}, {"false", 0}, {"off", 0},
};

void
runGetMagic(pTHX_ Arg value)
{
    if (value != NULL) {
        SvGETMAGIC(value);
    }
}

} // namespace

extern "C" int
Mox_GetBoolean(Mox_Interp *interp, Arg value, int *boolPtr)
{
    dTHX;
    runGetMagic(aTHX_ value);
    if (value != NULL && SvPOK(value)) {
        for (const BooleanWord &b : booleanWords) {
            if (strcasecmp(SvPVX(value), b.word) == 0) {
                *boolPtr = b.value;
                return MOX_OK;
            }
        }
    }
    *boolPtr = value != NULL && SvTRUE_nomg(value);
    return MOX_OK;
}

extern "C" int
Mox_GetDouble(Mox_Interp *interp, Arg value, double *doublePtr)
{
    dTHX;
    runGetMagic(aTHX_ value);
    *doublePtr = value != NULL ? SvNV_nomg(value) : 0.0;
    return MOX_OK;
}

namespace {

/* The message of a value that gives no int: its text in quotes, then
 * what is wrong with it. */
int
intError(pTHX_ Mox_Interp *interp, Arg value, const char *complaint)
{
    SV *message = newSVpvf("'%s' %s", LangString(value), complaint);
    Lang_SetBinaryResult(interp, SvPVX(message), (int)SvCUR(message),
                         MOX_VOLATILE);
    SvREFCNT_dec(message);
    return MOX_ERROR;
}

/* Whether a number's integer part fits an int: checked before the cut,
 * so that 4294967297 is refused rather than taken as 1. */
bool
fitsInt(pTHX_ Arg value)
{
    if (SvIOK(value)) {
        if (SvIsUV(value)) {
            return SvUVX(value) <= (UV)INT_MAX;
        }
        return SvIVX(value) >= INT_MIN && SvIVX(value) <= INT_MAX;
    }
    NV number = SvNV_nomg(value);
    return number > (NV)INT_MIN - 1.0 && number < (NV)INT_MAX + 1.0; /* NaN fails */
}

} // namespace

extern "C" int
Mox_GetInt(Mox_Interp *interp, Arg value, int *intPtr)
{
    dTHX;
    runGetMagic(aTHX_ value);
    *intPtr = 0;
    if (value == NULL || !(SvIOK(value) || looks_like_number(value))) {
        return intError(aTHX_ interp, value, "isn't numeric");
    }
    if (!fitsInt(aTHX_ value)) {
        return intError(aTHX_ interp, value,
                        "is out of range for an integer (-2147483648 to 2147483647)");
    }
    *intPtr = (int)SvIV_nomg(value);
    return MOX_OK;
}

/*
 * LangCmpOpt --
 *
 *	Each side may carry the option's dash or not; a length of 0 means the
 *	whole argument, so every abbreviation of the option matches.
 */
extern "C" int
LangCmpOpt(const char *option, const char *arg, int len)
{
    if (len == 0) {
        len = (int)strlen(arg);
    }
    if (*option == '-') {
        option++;
    }
    if (*arg == '-') {
        arg++;
        if (len > 0) {
            len--;
        }
    }
    for (; len > 0; len--, option++, arg++) {
        int diff = (unsigned char)*option - (unsigned char)*arg;
        if (diff != 0 || *arg == '\0') {
            return diff;
        }
    }
    return 0;
}

/* The text of a value for comparing, and its length: "" when there is
 * none. */
static const char *
comparisonText(pTHX_ Arg value, bool getMagic, size_t *lengthPtr)
{
    if (value == NULL) {
        *lengthPtr = 0;
        return "";
    }
    if (getMagic) {
        SvGETMAGIC(value);
    }
    if (SvPOK(value)) {
        STRLEN length = SvCUR(value);
        const char *text = ZelTextBytes(value, SvPVX(value), &length);
        *lengthPtr = length;
        return text;
    }
    const char *text = PerlText(value);
    *lengthPtr = strlen(text);
    return text;
}

extern "C" int
LangCmpArg(Arg a, Arg b)
{
    dTHX;
    size_t lengthA, lengthB;
    const char *textA = comparisonText(aTHX_ a, true, &lengthA);
    const char *textB = comparisonText(aTHX_ b, true, &lengthB);
    return strcmp(textA, textB);
}

/* A string with a zero byte inside equals no C text, however it begins. */
extern "C" int
LangStringMatch(const char *string, Arg value)
{
    dTHX;
    size_t length = 0;
    const char *text = comparisonText(aTHX_ value, false, &length);
    return length == strlen(string) && memcmp(text, string, length) == 0;
}
