/*
 * version.h --
 *
 *	The version every deliverable is built for, and the check that each
 *	boot makes against the Perl side before it registers anything.  It
 *	is header-only because zelmain and the modules must not link to each
 *	other, yet must apply exactly the same rule.
 *
 *	Include after perl.h and XSUB.h.
 */
#ifndef ZEL_VERSION_H
#define ZEL_VERSION_H

#define ZEL_VERSION "402.001"

/*
 * ZelCheckVersion --
 *
 *	With a second boot argument, that value is the version and the name
 *	shown is empty.  Otherwise $<module>::XS_VERSION, or $<module>::VERSION
 *	when the first is missing or undefined; without either variable
 *	nothing is checked.  A mismatch raises the exception at this XS entry,
 *	before the boot has created anything.
 */
static inline void
ZelCheckVersion(pTHX_ SV **args, int items)
{
    const char *module = SvPV_nolen(args[0]);
    SV *version = NULL;
    SV *varName;

    if (items >= 2) {
        version = args[1];
        varName = sv_2mortal(newSVpvs(""));
    } else {
        varName = sv_2mortal(newSVpvf("%s::XS_VERSION", module));
        version = get_sv(SvPV_nolen(varName), 0);
        if (version == NULL || !SvOK(version)) {
            sv_setpvf(varName, "%s::VERSION", module);
            version = get_sv(SvPV_nolen(varName), 0);
        }
    }
    if (version == NULL) {
        return;
    }
    if (!SvOK(version) || strcmp(SvPV_nolen(version), ZEL_VERSION) != 0
            || SvCUR(version) != sizeof(ZEL_VERSION) - 1) {
        croak("%s object version %s does not match $%s %" SVf,
              module, ZEL_VERSION, SvPV_nolen(varName), SVfARG(version));
    }
}

#endif /* ZEL_VERSION_H */
