/*
 * vtabs.h --
 *
 *	The nine function tables through which every module reaches zelmain.
 *	Each table is a struct of pointer-sized slots generated from its slot
 *	list in zel/vtab/<Table>.def; the static assertions pin every slot to
 *	its number, so a list edited out of order does not compile.
 */
#ifndef ZEL_VTABS_H
#define ZEL_VTABS_H

#include "zel/types.h"

/* Every table, with its slot count: the published interface. */
#define ZEL_FOR_EACH_VTAB(X) \
    X(ZelVtab, 150)          \
    X(ZelintVtab, 71)        \
    X(LangVtab, 142)         \
    X(ZelglueVtab, 12)       \
    X(XlibVtab, 106)         \
    X(ZeloptionVtab, 5)      \
    X(OrbVtab, 29)           \
    X(OrbintVtab, 42)        \
    X(OrbimgxpmVtab, 7)

#define ZEL_DATA(slot, type, name) type *name;
#define ZEL_FN(slot, ret, name, params) ret (*name) params;
#define ZEL_FN_OWN ZEL_FN
#define ZEL_FN_IGN ZEL_FN

struct ZelVtab {
#include "zel/vtab/ZelVtab.def"
};
struct ZelintVtab {
#include "zel/vtab/ZelintVtab.def"
};
struct LangVtab {
#include "zel/vtab/LangVtab.def"
};
struct ZelglueVtab {
#include "zel/vtab/ZelglueVtab.def"
};
struct XlibVtab {
#include "zel/vtab/XlibVtab.def"
};
struct ZeloptionVtab {
#include "zel/vtab/ZeloptionVtab.def"
};
struct OrbVtab {
#include "zel/vtab/OrbVtab.def"
};
struct OrbintVtab {
#include "zel/vtab/OrbintVtab.def"
};
struct OrbimgxpmVtab {
#include "zel/vtab/OrbimgxpmVtab.def"
};

#undef ZEL_DATA
#undef ZEL_FN

/* Each slot sits at its number... */
#define ZEL_DATA(slot, type, name) \
    static_assert(offsetof(ZEL_TABLE, name) == (slot) * sizeof(void *), #name " is not in its slot");
#define ZEL_FN(slot, ret, name, params) ZEL_DATA(slot, ret, name)

#define ZEL_TABLE ZelVtab
#include "zel/vtab/ZelVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE ZelintVtab
#include "zel/vtab/ZelintVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE LangVtab
#include "zel/vtab/LangVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE ZelglueVtab
#include "zel/vtab/ZelglueVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE XlibVtab
#include "zel/vtab/XlibVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE ZeloptionVtab
#include "zel/vtab/ZeloptionVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE OrbVtab
#include "zel/vtab/OrbVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE OrbintVtab
#include "zel/vtab/OrbintVtab.def"
#undef ZEL_TABLE
#define ZEL_TABLE OrbimgxpmVtab
#include "zel/vtab/OrbimgxpmVtab.def"
#undef ZEL_TABLE

#undef ZEL_DATA
#undef ZEL_FN
#undef ZEL_FN_OWN
#undef ZEL_FN_IGN

/* ...and each table has exactly its slot count of pointer-sized slots. */
#define ZEL_ASSERT_SIZE(table, slots) \
    static_assert(sizeof(table) == (slots) * sizeof(void *), #table " has the wrong slot count");
ZEL_FOR_EACH_VTAB(ZEL_ASSERT_SIZE)
#undef ZEL_ASSERT_SIZE

#endif /* ZEL_VTABS_H */
