/*
 * form_int.h --
 *
 *	The form geometry manager's records and the steps its sources
 *	share.  Each side of each client is attached to a grid line of the
 *	master, to a side of another client of the same master, or to
 *	nothing, with an offset; pads keep the window away from its sides,
 *	and springs share out the free space along chains of neighbours.
 *	Layouts run at idle time only.
 *
 *	Sides are indexed by axis (0 horizontal, 1 vertical) and side (0
 *	left or top, 1 right or bottom).
 */
#ifndef ZEL_ORB_FORM_FORM_INT_H
#define ZEL_ORB_FORM_FORM_INT_H

#include "core/geometry/geometry_int.h"

/* Kinds of attachment (OrbFormClient.attType). */
enum {
    ORB_FORM_ATT_NONE = 0,
    ORB_FORM_ATT_GRID = 1,
    ORB_FORM_ATT_OPPOSITE = 2,  /* the facing side of another client */
    ORB_FORM_ATT_PARALLEL = 3   /* the same side of another client */
};

/* Bits of OrbFormClient.sideFlags, per side: resolved in the current
 * pass, and being resolved (so met again only through a cycle). */
#define ORB_FORM_FIRST_BUSY 1
#define ORB_FORM_SECOND_BUSY 2
#define ORB_FORM_FIRST_DONE 4
#define ORB_FORM_SECOND_DONE 8

/* Bits of OrbFormMaster.flags. */
#define ORB_FORM_MASTER_DELETED 1
#define ORB_FORM_ARRANGE_PENDING 2

/* The default number of grid divisions of each axis. */
#define ORB_FORM_DEFAULT_GRIDS 100

typedef struct OrbFormClient OrbFormClient;

/*
 * OrbFormMaster --
 *
 *	One per window that has been a form master; lives until the window
 *	is destroyed, and while an arrangement holds it.
 */
typedef struct {
    Zel_Window *window;
    OrbFormClient *client;      /* the clients, in the order they were attached */
    OrbFormClient *clientTail;
    int numClients;
    int reqSize[2];             /* what the clients need, from the last layout */
    int numRequests;            /* geometry requests in a row without settling */
    int grids[2];               /* grid divisions per axis */
    int flags;
    int *abortFlag;             /* set while an arrangement of this master places */
} OrbFormMaster;

/* A grid line and an offset from it: where the first pass puts a side. */
typedef struct {
    int grid;
    int offset;
} OrbFormPosn;

/* What a side is attached to: a grid line or another client. */
typedef union {
    int grid;
    OrbFormClient *widget;
} OrbFormAttach;

/*
 * OrbFormClient --
 *
 *	One per window the form manages; freed when the window leaves the
 *	manager or is destroyed.
 */
struct OrbFormClient {
    Zel_Window *window;         /* NULL while the record is being freed */
    OrbFormMaster *master;      /* NULL before the client is attached */
    OrbFormClient *next;        /* next client of the same master */
    int depth;                  /* > 0 while a layout pass resolves the client */
    OrbFormAttach att[2][2];
    int off[2][2];
    unsigned char attType[2][2];
    int pad[2][2];
    OrbFormPosn posn[2][2];     /* first pass */
    int sideFlags[2];
    int pos[2][2];              /* second pass: pixels in the cavity */
    int spring[2][2];           /* strength, -1 for no spring */
    OrbFormClient *strWidget[2][2]; /* the neighbour sharing the spring */
    int springFail[2];          /* the spring chain along the axis has no solution */
    int fill[2];                /* stretched by its springs along the axis */
};

/* The manager's record. */
extern Zel_GeomMgr orbFormType;

/* Records and their upkeep (records.cpp). */
OrbFormClient *OrbFormGetClient(Zel_Window *winPtr, int create);
OrbFormMaster *OrbFormGetMaster(Zel_Window *winPtr, int create);
int OrbFormPlacesMaster(Zel_Window *winPtr, Zel_Window *master);
void OrbFormAttachClient(OrbFormClient *clientPtr, OrbFormMaster *masterPtr);
void OrbFormUnlinkClient(OrbFormClient *clientPtr);
void OrbFormLeaveMaster(OrbFormClient *clientPtr);
void OrbFormForgetClient(OrbFormClient *clientPtr, int clearManager);

/* Scheduling and the layout (arrange.cpp). */
void OrbFormSchedule(OrbFormMaster *masterPtr);
void OrbFormCancel(OrbFormMaster *masterPtr);

/*
 * OrbFormPass --
 *
 *	One of the two passes that resolve every side of every client: the
 *	first to a grid line and an offset, the second to a pixel position.
 *	Both follow the attachments in the same order with the same test for
 *	cycles (resolve.cpp); what a side becomes is the pass's own.
 */
typedef struct OrbFormPass OrbFormPass;

struct OrbFormPass {
    OrbFormMaster *master;
    int cavity[2];              /* second pass: the master's inside, per axis */
    /* A side that follows no other: attached to a grid line, or the
     * first side of a client attached to nothing on the axis. */
    void (*fixed)(OrbFormPass *pass, OrbFormClient *clientPtr, int axis,
                  int side);
    /* A side delta pixels from a side already resolved. */
    void (*derive)(OrbFormPass *pass, OrbFormClient *clientPtr, int axis,
                   int side, const OrbFormClient *fromPtr, int fromSide,
                   int delta);
    /* Resolves the side some other way when it can (1), or not (0);
     * NULL for none. */
    int (*settle)(OrbFormPass *pass, OrbFormClient *clientPtr, int axis,
                  int side);
};

/* The passes (resolve.cpp, first_pass.cpp, second_pass.cpp, springs.cpp):
 * 1 when a circular attachment stops them, else 0. */
int OrbFormRunPass(OrbFormPass *pass);
int OrbFormResolveSide(OrbFormPass *pass, OrbFormClient *clientPtr, int axis,
                       int side, const OrbFormClient *callerPtr);
int OrbFormFirstPass(OrbFormMaster *masterPtr);
void OrbFormNeededSize(OrbFormMaster *masterPtr);
int OrbFormSecondPass(OrbFormMaster *masterPtr, const int cavity[2]);
int OrbFormSolveSprings(OrbFormPass *pass, OrbFormClient *clientPtr, int axis);
int OrbFormGridPixel(const OrbFormPass *pass, int axis, OrbFormPosn posn);

/* The options of a client (options.cpp). */
int OrbFormApplyOptions(Mox_Interp *interp, Zel_Window *refWin,
                        OrbFormClient *clientPtr, int argc, Arg *args);
void OrbFormSetSpring(OrbFormClient *clientPtr, int axis, int side,
                      int strength);

/* Helpers of the passes. */
static inline int
OrbFormDoneBit(int side)
{
    return side == 0 ? ORB_FORM_FIRST_DONE : ORB_FORM_SECOND_DONE;
}

static inline int
OrbFormBusyBit(int side)
{
    return side == 0 ? ORB_FORM_FIRST_BUSY : ORB_FORM_SECOND_BUSY;
}

/* The requested size and both pads of a client along an axis. */
static inline int
OrbFormClientSize(const OrbFormClient *clientPtr, int axis)
{
    const Zel_Window *winPtr = clientPtr->window;

    return (axis == 0 ? winPtr->requestedWidth : winPtr->requestedHeight)
        + clientPtr->pad[axis][0] + clientPtr->pad[axis][1];
}

#endif /* ZEL_ORB_FORM_FORM_INT_H */
