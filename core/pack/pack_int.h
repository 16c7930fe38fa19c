/*
 * pack_int.h --
 *
 *	The packer's records and the steps its sources share.  Each master
 *	keeps an ordered list of slaves; a layout cuts each slave a frame
 *	from one side of the space still free in the master (the cavity) and
 *	places the slave inside its frame.  Layouts run at idle time only.
 */
#ifndef ZEL_CORE_PACK_INT_H
#define ZEL_CORE_PACK_INT_H

#include "core/window/window_int.h"
#include "zel/config.h"

/* Sides, in the order of their names. */
enum { ZEL_PACK_TOP, ZEL_PACK_BOTTOM, ZEL_PACK_LEFT, ZEL_PACK_RIGHT };

/* Bits of ZelPackRecord.flags. */
#define ZEL_PACK_LAYOUT_PENDING 1   /* an idle ZelPackArrange is queued */
#define ZEL_PACK_FILL_X 2
#define ZEL_PACK_FILL_Y 4
#define ZEL_PACK_EXPAND 8
#define ZEL_PACK_OLD_STYLE 16       /* set by the old syntax, cleared by the new */
#define ZEL_PACK_NO_PROPAGATE 32    /* never asks its own manager for a size */

/*
 * ZelPackRecord --
 *
 *	One per window the packer has seen, as a slave, a master or both;
 *	lives until the window is destroyed, and while a layout holds it.
 */
typedef struct ZelPackRecord ZelPackRecord;

struct ZelPackRecord {
    Zel_Window *window;         /* NULL once the window is destroyed */
    ZelPackRecord *master;      /* whose list this one is on; NULL = not packed */
    ZelPackRecord *next;        /* next slave of the same master */
    ZelPackRecord *firstSlave;  /* own slaves, in packing order */
    int side;
    int anchor;
    int outerPadX, outerPadY;   /* totals for both sides, outside the window */
    int innerPadX, innerPadY;   /* totals for both sides, added to the request */
    int doubledBorder;          /* twice the border width last seen */
    int *abortFlag;             /* set while a layout of this master runs */
    int flags;
};

/* The packer's geometry-manager record. */
extern Zel_GeomMgr zelPackerType;

/* Records and their upkeep (records.cpp). */
ZelPackRecord *ZelGetPackRecord(Zel_Window *winPtr);
ZelPackRecord *ZelFindPackRecord(Zel_Window *winPtr);
void ZelPackResetSettings(ZelPackRecord *packPtr);
void ZelPackSchedule(ZelPackRecord *masterPtr);
void ZelPackRelayout(ZelPackRecord *masterPtr);
void ZelPackUnlink(ZelPackRecord *slavePtr);
void ZelPackInsert(ZelPackRecord *slavePtr, ZelPackRecord *masterPtr,
                   ZelPackRecord *prevPtr);
void ZelPackDetach(ZelPackRecord *slavePtr, ZelPackRecord *newMaster);
void ZelPackForget(ZelPackRecord *slavePtr);
ZelPackRecord *ZelPackLastSlave(ZelPackRecord *masterPtr);
ZelPackRecord *ZelPackPredecessor(ZelPackRecord *slavePtr);

/* The layout (arrange.cpp). */
void ZelPackArrange(ClientData clientData);

/* The two syntaxes of the command (configure.cpp, old_syntax.cpp). */
int ZelPackConfigure(Mox_Interp *interp, Zel_Window *refWin, int argc,
                     Arg *args);
int ZelPackOldSyntax(Mox_Interp *interp, ZelPackRecord *prevPtr,
                     ZelPackRecord *masterPtr, int argc, Arg *args);

/* Checks the command makes of a master (pack_cmd.cpp): whether a
 * top-level window lies between the master and the slave's parent,
 * whether the slave already decides where the master goes, and the
 * message that refuses such a master. */
int ZelPackTopLevelBetween(Zel_Window *slave, Zel_Window *master);
int ZelPackSlavePlacesMaster(Zel_Window *slave, Zel_Window *master);
int ZelPackCantPackInside(Mox_Interp *interp, const char *name,
                          Zel_Window *master);

/* Screen distances of the pad options: 0 or more, else a message. */
int ZelPackGetPad(Mox_Interp *interp, Zel_Window *winPtr, Arg value,
                  int *padPtr);

#endif /* ZEL_CORE_PACK_INT_H */
