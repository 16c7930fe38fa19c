/*
 * orb_boot.cpp --
 *
 *	The Orb support's part of the boot: it publishes the three Orb tables,
 *	gives the Orb widgets the uids they compare their states and
 *	selection units with, and registers the built-in display item types.
 */
#include "orb/ditem/ditem_int.h"
#include "zel/internal/zelmain.h"

/* The uid variables behind the first five slots of OrbintVtab. */
Zel_Uid orbCellUid;
Zel_Uid orbColumnUid;
Zel_Uid orbDisabledUid;
Zel_Uid orbNormalUid;
Zel_Uid orbRowUid;

#define ZEL_PUBLISH(table) \
    PublishVtab(#table, table##Get(), (int)sizeof(struct table))

/*
 * OrbBoot --
 *
 *	The uids come through the published tables, as a module would reach
 *	them: the states "normal" and "disabled", and the selection units
 *	"row" and "column" of the grid (nothing reads the cell uid).  Then
 *	the item types, which lookups meet newest first: window, imagetext,
 *	image, text.
 */
extern "C" void
OrbBoot(void)
{
    ZEL_PUBLISH(OrbVtab);
    ZEL_PUBLISH(OrbintVtab);
    ZEL_PUBLISH(OrbimgxpmVtab);
    *OrbintVtabPtr->orbNormalUid = ZelVtabPtr->Zel_GetUid("normal");
    *OrbintVtabPtr->orbDisabledUid = ZelVtabPtr->Zel_GetUid("disabled");
    *OrbintVtabPtr->orbRowUid = ZelVtabPtr->Zel_GetUid("row");
    *OrbintVtabPtr->orbColumnUid = ZelVtabPtr->Zel_GetUid("column");
    Orb_AddDItemType(&orbTextItemType);
    Orb_AddDItemType(&orbImageItemType);
    Orb_AddDItemType(&orbImageTextItemType);
    Orb_AddDItemType(&orbWindowItemType);
}
