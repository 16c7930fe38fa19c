/*
 * boot.cpp --
 *
 *	boot_Zel, the one entry point Perl calls when it loads zelmain as the
 *	extension module Zel.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"
#include "zel/version.h"

namespace {

struct PackageXsub {
    const char *perlName;
    XSUBProc *body;
    const char *prototype;
};

/* The functions of package Zel and its subpackages, in the fixed order. */
const PackageXsub packageXsubs[] = {
#define ZEL_XSUB(perlName, cName, proto) {perlName, cName, proto},
#include "zel/internal/package_xsubs.def"
#undef ZEL_XSUB
};

} // namespace

/*
 * boot_Zel --
 *
 *	Checks the version, registers the functions of package Zel, then runs
 *	the glue boot, which publishes the tables and registers the rest.
 *	Nothing exists yet when the version check fails.
 */
extern "C" __attribute__((visibility("default"))) void boot_Zel(pTHX_ CV *cv);
XS_EXTERNAL(boot_Zel)
{
    dVAR;
    dXSARGS;
    PERL_UNUSED_VAR(cv);

    if (items < 1) {
        croak("Usage: boot_Zel(module, [version])");
    }
    ZelCheckVersion(aTHX_ &ST(0), items);
    for (const PackageXsub &x : packageXsubs) {
        newXS_flags(x.perlName, x.body, "Zel", x.prototype, 0);
    }
    ZelGlueBoot();
    XSRETURN_YES;
}
