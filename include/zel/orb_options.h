/*
 * orb_options.h --
 *
 *	The custom options "-itemtype" and "-style" of option tables, for
 *	zelmain's item tables and the Orb widget modules alike:
 *
 *	    {ZEL_CONFIG_CUSTOM, "-itemtype", "itemType", "ItemType", "text",
 *	     offsetof(MyList, itemType), 0, &orbDItemTypeOption},
 *
 *	Their procedures forward to the procedures of OrbVtab: inside zelmain
 *	directly, in a module through the module's bound table.  Include
 *	after zel/api.h (zelmain) or zel/module.h (a module).
 */
#ifndef ZEL_ORB_OPTIONS_H
#define ZEL_ORB_OPTIONS_H

#include "zel/config.h"

static inline int
OrbDItemTypeOptionParse(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr,
                        Arg value, char *widRec, int offset)
{
    return OrbDItemParseProc(clientData, interp, winPtr, value, widRec, offset);
}

static inline Arg
OrbDItemTypeOptionPrint(ClientData clientData, Zel_Window *winPtr, char *widRec, int offset,
                        Mox_FreeProc **freeProcPtr)
{
    return OrbDItemPrintProc(clientData, winPtr, widRec, offset, freeProcPtr);
}

static inline int
OrbDItemStyleOptionParse(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr,
                         Arg value, char *widRec, int offset)
{
    return OrbDItemStyleParseProc(clientData, interp, winPtr, value, widRec, offset);
}

static inline Arg
OrbDItemStyleOptionPrint(ClientData clientData, Zel_Window *winPtr, char *widRec, int offset,
                         Mox_FreeProc **freeProcPtr)
{
    return OrbDItemStylePrintProc(clientData, winPtr, widRec, offset, freeProcPtr);
}

/* "-itemtype" of a widget record: an OrbDItemType * field holding the
 * type of the widget's new items. */
inline Zel_CustomOption orbDItemTypeOption = {OrbDItemTypeOptionParse,
                                              OrbDItemTypeOptionPrint, NULL};

/* "-style" of an item record: its style field. */
inline Zel_CustomOption orbDItemStyleOption = {OrbDItemStyleOptionParse,
                                               OrbDItemStyleOptionPrint, NULL};

#endif /* ZEL_ORB_OPTIONS_H */
