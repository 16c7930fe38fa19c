/*
 * variables.cpp --
 *
 *	Variables of the interpreter interface.  A variable handle is the
 *	Perl value itself: a scalar, or a hash for a two-part name whose
 *	second part names an element.  The flags arguments are accepted and
 *	not used.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"

#include <string.h>

namespace {

enum { VAR_SCALAR = 24, VAR_HASH = 25, VAR_ARRAY = 26 };

/*
 * twoPartElement --
 *
 *	The value a (variable, part2) pair means: the variable itself, or its
 *	element part2, made when `create` is set.
 */
SV *
twoPartElement(pTHX_ SV *var, const char *part2, int create)
{
    if (part2 == NULL) {
        return var;
    }
    if (SvTYPE(var) != SVt_PVHV) {
        Mox_Panic("two part %s not implemented", "Mox_GetVar2");
    }
    SV **svp = hv_fetch((HV *)var, part2, (I32)strlen(part2), create);
    return svp ? *svp : NULL;
}

/* The text is Latin-1 bytes: a scalar that held characters keeps its
 * UTF-8 flag through sv_setpv, which would make the bytes UTF-8. */
const char *
storeText(pTHX_ SV *sv, const char *value)
{
    sv_setpv(sv, value);
    SvUTF8_off(sv);
    SvSETMAGIC(sv);
    return SvPV_nolen(sv);
}

int
hasPackage(const char *name)
{
    return strstr(name, "::") != NULL || strchr(name, '\'') != NULL;
}

} // namespace

extern "C" const char *
LangLibraryDir(void)
{
    dTHX;
    SV *sv = FindZelScalar("library", 0);
    return sv != NULL && SvPOK(sv) ? SvPVX(sv) : NULL;
}

extern "C" Arg
Mox_GetVar2(Mox_Interp *interp, Var var, const char *part2, int flags)
{
    dTHX;
    return twoPartElement(aTHX_ var, part2, 0);
}

extern "C" Arg
Mox_GetVar(Mox_Interp *interp, Var var, int flags)
{
    return Mox_GetVar2(interp, var, NULL, flags);
}

extern "C" const char *
Mox_SetVar2(Mox_Interp *interp, Var var, const char *part2, const char *newValue,
            int flags)
{
    dTHX;
    return storeText(aTHX_ twoPartElement(aTHX_ var, part2, 1), newValue);
}

extern "C" const char *
Mox_SetVar(Mox_Interp *interp, Var var, const char *newValue, int flags)
{
    return Mox_SetVar2(interp, var, NULL, newValue, flags);
}

extern "C" const char *
Mox_SetVarArg(Mox_Interp *interp, Var var, Arg value)
{
    dTHX;
    sv_setsv(var, value ? value : &PL_sv_undef);
    SvSETMAGIC(var);
    return LangString(var);
}

extern "C" void
LangFreeVar(Var var)
{
    dTHX;
    SvREFCNT_dec(var);
}

extern "C" Arg
LangVarRef(Var var)
{
    dTHX;
    return newRV_inc(var);
}

/*
 * LangSaveVar --
 *
 *	A variable option's value (a reference, or the name of a global) as
 *	a variable handle of the wanted kind, with one reference held.
 */
extern "C" int
LangSaveVar(Mox_Interp *interp, Arg refOrName, Var *varOut, int type)
{
    dTHX;
    *varOut = NULL;
    if (SvROK(refOrName)) {
        SV *var = SvRV(refOrName);
        if (var == &PL_sv_undef) {
            warn("variable is 'undef'");
        }
        if (type == VAR_HASH && SvTYPE(var) != SVt_PVHV) {
            Mox_SprintfResult(interp, "%s is not a hash", LangString(refOrName));
            return 1;
        }
        if (type == VAR_ARRAY && SvTYPE(var) != SVt_PVAV) {
            Mox_SprintfResult(interp, "%s is not an array", LangString(refOrName));
            return 1;
        }
        *varOut = SvREFCNT_inc_simple_NN(var);
        return 0;
    }
    if (!SvPOK(refOrName)) {
        Mox_SprintfResult(interp, "Not a reference %s", LangString(refOrName));
        return 1;
    }

    /* An unqualified name belongs to main, whatever package runs now. */
    const char *name = SvPV_nolen(refOrName);
    SV *qualified = sv_2mortal(hasPackage(name) ? newSVpv(name, 0)
                                                : newSVpvf("main::%s", name));
    SV *var;
    switch (type) {
    case VAR_HASH:
        var = (SV *)get_hv(SvPV_nolen(qualified), GV_ADD);
        break;
    case VAR_ARRAY:
        var = (SV *)get_av(SvPV_nolen(qualified), GV_ADD);
        break;
    default:
        var = strchr(name, ':') == NULL ? FindZelScalar(name, 1)
                                        : get_sv(name, GV_ADD);
        break;
    }
    if (var == NULL) {
        int sigil = type == VAR_SCALAR ? '$' : type == VAR_HASH ? '%'
                  : type == VAR_ARRAY ? '@' : '?';
        Mox_SprintfResult(interp, "%c%s does not exist", sigil, name);
        return 1;
    }
    *varOut = SvREFCNT_inc_simple_NN(var);
    return 0;
}

/*
 * LangFindVar --
 *
 *	Where a widget option that names no variable of its own keeps its
 *	value: the element of the widget's hash under the option's name (or
 *	"Value" for the window's own name); without a window, $Zel::<name>.
 *	The caller gets one reference.
 */
extern "C" Var
LangFindVar(Mox_Interp *interp, Zel_Window *winPtr, const char *name)
{
    dTHX;
    if (winPtr != NULL) {
        const char *key = name == winPtr->name ? "Value" : name;
        SV *widget = WidgetRef(winPtr, NULL);
        if (!SvROK(widget) || SvTYPE(SvRV(widget)) != SVt_PVHV) {
            return newSVpvs("");
        }
        HV *hash = (HV *)SvRV(widget);
        I32 length = (I32)strlen(key);
        SV **element = hv_fetch(hash, key, length, 0);
        if (element == NULL) {
            element = hv_store(hash, key, length, newSVpvs(""), 0);
        }
        return element != NULL ? SvREFCNT_inc_simple_NN(*element) : newSVpvs("");
    }
    SV *sv = FindZelScalar(name, 1);
    return sv != NULL ? SvREFCNT_inc_simple_NN(sv) : newSVpvs("");
}
