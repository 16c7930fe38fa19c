/*
 * module.h --
 *
 *	What an extension module other than zelmain includes.  It binds the
 *	module to zelmain through the published tables and makes every name
 *	of those tables (Zel_GetUid, Mox_AppendResult, XDrawLine, ...) a call
 *	through them, so module code reads like code inside zelmain.
 *
 *	A module defines ZEL_MODULE before including anything, includes
 *	perl.h and XSUB.h, then this header, and writes its boot with
 *	ZEL_MODULE_BOOT:
 *
 *	    ZEL_MODULE_BOOT(Zel__Scrollbar, ZEL_BIND_TOOLKIT) {
 *	        MakeCommandXSUB("scrollbar", Zel_ScrollbarCmd);
 *	    }
 */
#ifndef ZEL_MODULE_H
#define ZEL_MODULE_H

#ifndef ZEL_MODULE
#error "define ZEL_MODULE before including zel/module.h"
#endif

#include "zel/vtabs.h"
#include "zel/version.h"

/* The tables a boot may bind, in the order it binds them. */
enum {
    ZEL_BIND_ZELOPTION = 1 << 0,
    ZEL_BIND_LANG = 1 << 1,
    ZEL_BIND_ZEL = 1 << 2,
    ZEL_BIND_ZELINT = 1 << 3,
    ZEL_BIND_ZELGLUE = 1 << 4,
    ZEL_BIND_XLIB = 1 << 5,
    ZEL_BIND_ORB = 1 << 6,
    ZEL_BIND_ORBINT = 1 << 7,
    ZEL_BIND_ORBIMGXPM = 1 << 8,
    /* The six toolkit tables that every module binds. */
    ZEL_BIND_TOOLKIT = 0x3f,
    ZEL_BIND_ALL = 0x1ff
};

/*
 * The module's own table pointers.  Each module has its copies (symbols
 * are hidden), so one module can never see another's.
 */
#define ZEL_DECLARE_POINTER(table, slots) extern struct table *table##Ptr;
ZEL_FOR_EACH_VTAB(ZEL_DECLARE_POINTER)
#undef ZEL_DECLARE_POINTER

/*
 * ZelModuleBindTables --
 *
 *	Reads each table's address from $Zel::<table>, in the fixed order.
 *	A scalar that is missing or zero means zelmain has not published its
 *	tables: the module refuses to load instead of calling through a null
 *	pointer later.
 */
static inline void
ZelModuleBindTables(pTHX_ const char *module, unsigned tables)
{
    static const struct {
        unsigned bit;
        const char *scalar;
    } order[] = {
        {ZEL_BIND_ZELOPTION, "Zel::ZeloptionVtab"},
        {ZEL_BIND_LANG, "Zel::LangVtab"},
        {ZEL_BIND_ZEL, "Zel::ZelVtab"},
        {ZEL_BIND_ZELINT, "Zel::ZelintVtab"},
        {ZEL_BIND_ZELGLUE, "Zel::ZelglueVtab"},
        {ZEL_BIND_XLIB, "Zel::XlibVtab"},
        {ZEL_BIND_ORB, "Zel::OrbVtab"},
        {ZEL_BIND_ORBINT, "Zel::OrbintVtab"},
        {ZEL_BIND_ORBIMGXPM, "Zel::OrbimgxpmVtab"},
    };
    void **slots[] = {
        (void **)&ZeloptionVtabPtr, (void **)&LangVtabPtr,
        (void **)&ZelVtabPtr, (void **)&ZelintVtabPtr,
        (void **)&ZelglueVtabPtr, (void **)&XlibVtabPtr,
        (void **)&OrbVtabPtr, (void **)&OrbintVtabPtr,
        (void **)&OrbimgxpmVtabPtr,
    };
    for (size_t i = 0; i < sizeof(order) / sizeof(order[0]); i++) {
        if (!(tables & order[i].bit)) {
            continue;
        }
        SV *sv = get_sv(order[i].scalar, GV_ADDWARN);
        IV address = SvIOK(sv) ? SvIVX(sv) : SvIV(sv);
        if (address == 0) {
            croak("%s: $%s is not set: load Zel before %s",
                  module, order[i].scalar, module);
        }
        *slots[i] = INT2PTR(void *, address);
    }
}

/*
 * ZEL_MODULE_BOOT(export, tables) { registration }
 *
 *	Defines the table pointers and the boot export boot_<export>: the
 *	version check, the binding of `tables`, then the block, which
 *	registers what the module offers.  ZEL_MODULE_BOOT_XS also runs
 *	`before` (a function of pTHX) ahead of the binding, for the modules
 *	that define XS functions of their own first.
 */
#define ZEL_DEFINE_POINTER(table, slots) struct table *table##Ptr;

#define ZEL_MODULE_BOOT_XS(export, tables, before)                      \
    ZEL_FOR_EACH_VTAB(ZEL_DEFINE_POINTER)                                \
    static void zelModuleRegister(pTHX);                                 \
    extern "C" __attribute__((visibility("default")))                   \
    void boot_##export(pTHX_ CV *cv);                                    \
    XS_EXTERNAL(boot_##export)                                           \
    {                                                                    \
        dVAR; dXSARGS;                                                   \
        PERL_UNUSED_VAR(cv);                                             \
        if (items < 1) {                                                 \
            croak("Usage: boot_" #export "(module, [version])");         \
        }                                                                \
        ZelCheckVersion(aTHX_ &ST(0), items);                            \
        before(aTHX);                                                    \
        ZelModuleBindTables(aTHX_ SvPV_nolen(ST(0)), (tables));          \
        zelModuleRegister(aTHX);                                         \
        XSRETURN_YES;                                                    \
    }                                                                    \
    static void zelModuleRegister(pTHX)

static inline void ZelModuleNothingFirst(pTHX) {}

#define ZEL_MODULE_BOOT(export, tables) \
    ZEL_MODULE_BOOT_XS(export, tables, ZelModuleNothingFirst)

/* From here on, every published name calls through the bound tables. */
#include "zel/vtab_macros.h"

#endif /* ZEL_MODULE_H */
