/*
 * orb_boot.cpp --
 *
 *	The Orb support's part of the boot: it publishes the three Orb tables
 *	and gives the Orb widgets the uids they compare their states and
 *	selection units with.
 */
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
 *	"row" and "column" of the grid (nothing reads the cell uid).  The
 *	built-in display item types are registered by the display item
 *	support itself once it exists.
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
}
