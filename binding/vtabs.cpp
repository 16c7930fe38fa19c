/*
 * vtabs.cpp --
 *
 *	The nine tables zelmain publishes, filled from their slot lists, and
 *	their getters.  A slot whose function is not built yet holds its
 *	stand-in from slot_fillers.cpp.
 */
#include "zel/api.h"

#define ZEL_DATA(slot, type, name) .name = &name,
#define ZEL_FN(slot, ret, name, params) .name = &name,
#define ZEL_FN_OWN ZEL_FN
#define ZEL_FN_IGN ZEL_FN

static struct ZelVtab ZelVtabTable = {
#include "zel/vtab/ZelVtab.def"
};
static struct ZelintVtab ZelintVtabTable = {
#include "zel/vtab/ZelintVtab.def"
};
static struct LangVtab LangVtabTable = {
#include "zel/vtab/LangVtab.def"
};
static struct ZelglueVtab ZelglueVtabTable = {
#include "zel/vtab/ZelglueVtab.def"
};
static struct XlibVtab XlibVtabTable = {
#include "zel/vtab/XlibVtab.def"
};
static struct ZeloptionVtab ZeloptionVtabTable = {
#include "zel/vtab/ZeloptionVtab.def"
};
static struct OrbVtab OrbVtabTable = {
#include "zel/vtab/OrbVtab.def"
};
static struct OrbintVtab OrbintVtabTable = {
#include "zel/vtab/OrbintVtab.def"
};
static struct OrbimgxpmVtab OrbimgxpmVtabTable = {
#include "zel/vtab/OrbimgxpmVtab.def"
};

#undef ZEL_DATA
#undef ZEL_FN
#undef ZEL_FN_OWN
#undef ZEL_FN_IGN

#define ZEL_DEFINE_GETTER(table, slots) \
    struct table *table##Ptr;           \
    extern "C" struct table *table##Get(void) { return table##Ptr = &table##Table; }

ZEL_FOR_EACH_VTAB(ZEL_DEFINE_GETTER)
