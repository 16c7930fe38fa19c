/*
 * place_int.h --
 *
 *	The placer's records and the steps its sources share.  Each slave
 *	has a place of its own inside its master: pixels, fractions of the
 *	master's size, or both added up, pinned at an anchor point.  The
 *	slaves of one master are laid out together, at idle time only.
 */
#ifndef ZEL_CORE_PLACE_INT_H
#define ZEL_CORE_PLACE_INT_H

#include "core/window/window_int.h"
#include "zel/config.h"

/* How the master's border counts (ZelPlaceSlave.borderMode). */
enum { ZEL_PLACE_INSIDE, ZEL_PLACE_OUTSIDE, ZEL_PLACE_IGNORE };

/* Bits of ZelPlaceSlave.flags: which sizes were given. */
#define ZEL_PLACE_WIDTH 1
#define ZEL_PLACE_REL_WIDTH 2
#define ZEL_PLACE_HEIGHT 4
#define ZEL_PLACE_REL_HEIGHT 8

/* Bits of ZelPlaceMaster.flags. */
#define ZEL_PLACE_LAYOUT_PENDING 1  /* an idle ZelPlaceRecompute is queued */

typedef struct ZelPlaceMaster ZelPlaceMaster;
typedef struct ZelPlaceSlave ZelPlaceSlave;

/*
 * ZelPlaceSlave --
 *
 *	One per window the placer manages; lives until the window is
 *	destroyed, forgotten or taken by another manager.
 */
struct ZelPlaceSlave {
    Zel_Window *window;
    ZelPlaceMaster *master;     /* NULL: none yet, or it was destroyed */
    ZelPlaceSlave *next;        /* next slave of the same master */
    int x, y;                   /* -x, -y */
    float relX, relY;           /* -relx, -rely */
    int width, height;          /* -width, -height */
    float relWidth, relHeight;  /* -relwidth, -relheight */
    int anchor;
    int borderMode;
    int flags;
};

/*
 * ZelPlaceMaster --
 *
 *	One per window that slaves are placed in; lives until the window is
 *	destroyed, and while a layout holds it.
 */
struct ZelPlaceMaster {
    Zel_Window *window;         /* NULL once the window is destroyed */
    ZelPlaceSlave *firstSlave;  /* newest first */
    int *abortFlag;             /* set while a run over the slaves goes on */
    int flags;
};

/* The placer's geometry-manager record. */
extern Zel_GeomMgr zelPlacerType;

/* Records and their upkeep (records.cpp). */
ZelPlaceSlave *ZelPlaceFindSlave(Zel_Window *winPtr);
ZelPlaceSlave *ZelPlaceLookupSlave(Zel_Window *winPtr);
ZelPlaceMaster *ZelPlaceFindMaster(Zel_Window *winPtr);
ZelPlaceMaster *ZelPlaceLookupMaster(Zel_Window *winPtr);
void ZelPlaceLinkSlave(ZelPlaceSlave *slavePtr, ZelPlaceMaster *masterPtr);
void ZelPlaceUnlinkSlave(ZelPlaceSlave *slavePtr);
void ZelPlaceSchedule(ZelPlaceMaster *masterPtr);
void ZelPlaceForget(ZelPlaceSlave *slavePtr);

/* The layout (recompute.cpp). */
void ZelPlaceRecompute(ClientData clientData);

/* The options of a slave (configure.cpp). */
int ZelPlaceConfigure(Mox_Interp *interp, Zel_Window *slave, int argc,
                      Arg *args);

#endif /* ZEL_CORE_PLACE_INT_H */
