/*
 * api.h --
 *
 *	Every function and variable that the nine tables publish.  Code that
 *	is compiled into zelmain calls these directly.  A module includes
 *	zel/module.h instead, which turns the same names into calls through
 *	the tables its boot bound.
 *
 *	All of them have C linkage, so that a definition whose parameters
 *	differ from its table slot fails to compile instead of quietly
 *	becoming an overload that the table never sees.
 */
#ifndef ZEL_API_H
#define ZEL_API_H

#include "zel/vtabs.h"
#include "zel/xlib.h"

#ifdef ZEL_MODULE
#error "zel/api.h is for zelmain; modules include zel/module.h"
#endif

#define ZEL_DATA(slot, type, name) extern "C" type name;
#define ZEL_FN(slot, ret, name, params) extern "C" ret name params;
#define ZEL_FN_OWN ZEL_FN
#define ZEL_FN_IGN ZEL_FN
#include "zel/vtab/ZelVtab.def"
#include "zel/vtab/ZelintVtab.def"
#include "zel/vtab/LangVtab.def"
#include "zel/vtab/ZelglueVtab.def"
#include "zel/vtab/XlibVtab.def"
#include "zel/vtab/ZeloptionVtab.def"
#include "zel/vtab/OrbVtab.def"
#include "zel/vtab/OrbintVtab.def"
#include "zel/vtab/OrbimgxpmVtab.def"
#undef ZEL_DATA
#undef ZEL_FN
#undef ZEL_FN_OWN
#undef ZEL_FN_IGN

/* Attributes the slot lists cannot carry. */
extern "C" void Mox_Panic(const char *format, ...)
    __attribute__((noreturn, format(printf, 1, 2)));
extern "C" void Mox_SprintfResult(Mox_Interp *interp, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
extern "C" void Mox_Exit(int status) __attribute__((noreturn));
extern "C" void LangExit(int status) __attribute__((noreturn));

/* The table getters: each fills its global table pointer and returns it. */
#define ZEL_DECLARE_GETTER(table, slots)         \
    extern "C" struct table *table##Get(void);   \
    extern struct table *table##Ptr;
ZEL_FOR_EACH_VTAB(ZEL_DECLARE_GETTER)
#undef ZEL_DECLARE_GETTER

#endif /* ZEL_API_H */
