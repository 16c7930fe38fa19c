/*
 * kit_int.h --
 *
 *	What the kit's sources include: Perl first, then the kit's header,
 *	in a module (ZEL_MODULE: calls through the bound tables) as in
 *	zelmain (direct calls).  Also the few steps the sources share.
 */
#ifndef ZEL_KIT_KIT_INT_H
#define ZEL_KIT_KIT_INT_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

/* Perl's short names that collide with toolkit names. */
#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"
#include "zel/dstring.h"
#include "zel/notifier.h"

/* The variable links of a record, as its class lists them. */
ZelKitVarLink *ZelKitLinkOf(ZelKitWidget *widgetPtr, const ZelKitVarSpec *specPtr);

/* Cancels every idle pass still queued (destruction). */
void ZelKitCancelPasses(ZelKitWidget *widgetPtr);

#endif /* ZEL_KIT_KIT_INT_H */
