/*
 * orb_boot.cpp --
 *
 *	The Orb support's part of the boot: it publishes the three Orb tables
 *	and gives the Orb widgets the uids they compare their states with.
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
 *	them; only "normal" and "disabled" are set here.  The built-in display
 *	item types are registered by the display item support itself once it
 *	exists.
 */
extern "C" void
OrbBoot(void)
{
    ZEL_PUBLISH(OrbVtab);
    ZEL_PUBLISH(OrbintVtab);
    ZEL_PUBLISH(OrbimgxpmVtab);
    *OrbintVtabPtr->orbNormalUid = ZelVtabPtr->Zel_GetUid("normal");
    *OrbintVtabPtr->orbDisabledUid = ZelVtabPtr->Zel_GetUid("disabled");
}
