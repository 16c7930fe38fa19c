/*
 * bind_int.h --
 *
 *	What the sources of bindings, event patterns and virtual events
 *	share: the records of a binding table and of a virtual-event table,
 *	the name tables of event descriptions, and the steps that both kinds
 *	of table are built from.  Nothing here is published to modules.
 */
#ifndef ZEL_CORE_BIND_BIND_INT_H
#define ZEL_CORE_BIND_BIND_INT_H

#include "core/window/window_int.h"
#include "zel/bind.h"
#include "zel/config.h"
#include "zel/dstring.h"

/* The events a table remembers, and the longest sequence. */
#define ZEL_EVENT_RING_SIZE 30
#define ZEL_MAX_PATTERNS 30

/*
 * Flag classes of event types: what matching, the ring and the event
 * fields know about an event's layout.
 */
enum {
    ZEL_EV_KEY = 0x1,
    ZEL_EV_BUTTON = 0x2,
    ZEL_EV_MOTION = 0x4,
    ZEL_EV_CROSSING = 0x8,
    ZEL_EV_FOCUS = 0x10,
    ZEL_EV_EXPOSE = 0x20,
    ZEL_EV_VISIBILITY = 0x40,
    ZEL_EV_CREATE = 0x80,
    ZEL_EV_DESTROY = 0x100,
    ZEL_EV_UNMAP = 0x200,
    ZEL_EV_MAP = 0x400,
    ZEL_EV_REPARENT = 0x800,
    ZEL_EV_CONFIG = 0x1000,
    ZEL_EV_GRAVITY = 0x2000,
    ZEL_EV_CIRCULATE = 0x4000,
    ZEL_EV_PROPERTY = 0x8000,
    ZEL_EV_COLORMAP = 0x10000,
    ZEL_EV_VIRTUAL = 0x20000,
    ZEL_EV_ACTIVATE = 0x40000
};

/* Events laid out as key events up to the state. */
#define ZEL_EV_POINTER_LIKE (ZEL_EV_KEY | ZEL_EV_BUTTON | ZEL_EV_MOTION | ZEL_EV_VIRTUAL)
/* Events about a window's structure, with its id in the second member. */
#define ZEL_EV_STRUCTURE                                                  \
    (ZEL_EV_CREATE | ZEL_EV_DESTROY | ZEL_EV_UNMAP | ZEL_EV_MAP           \
     | ZEL_EV_REPARENT | ZEL_EV_CONFIG | ZEL_EV_GRAVITY | ZEL_EV_CIRCULATE)

/* The flag classes of an event type; 0 for types the table does not know. */
extern "C" int ZelEventFlags(int type);

/* Symbolic modifier bits that matching replaces by the display's. */
#define ZEL_META_MODIFIER 0x10000
#define ZEL_ALT_MODIFIER 0x20000

/* The detail of a pattern or ring event: keysym, button or uid; 0: any. */
typedef Mox_HashWord ZelDetail;

typedef struct ZelPattern {
    int eventType;
    int needMods;
    ZelDetail detail;
} ZelPattern;

/* The virtual events a physical sequence defines: their name entries. */
typedef struct ZelVirtualOwners {
    int numOwners;
    Mox_HashEntry *owners[1];
} ZelVirtualOwners;

/*
 * ZelPatSeq --
 *
 *	One binding, or one physical sequence of a virtual-event table.
 *	Allocated with room for numPats patterns; pats[0] is the last event
 *	of the sequence.
 */
#define ZEL_PAT_NEARBY 0x1  /* from Double or Triple: the events must be close */

typedef struct ZelPatSeq {
    int numPats;
    LangCallback *callback;         /* NULL in a virtual-event table */
    int flags;
    struct ZelPatSeq *nextSeqPtr;   /* same first key; newest first */
    Mox_HashEntry *hPtr;            /* the patternTable entry of the chain */
    ZelVirtualOwners *voPtr;        /* virtual-event tables only */
    struct ZelPatSeq *nextObjPtr;   /* same object; binding tables only */
    ZelPattern pats[1];
} ZelPatSeq;

/* The three words that key a pattern table: object, event type, detail. */
typedef struct ZelPatternKey {
    Mox_HashWord words[3];
} ZelPatternKey;
#define ZEL_PATTERN_KEY_WORDS 3

static inline ZelPatternKey
ZelMakePatternKey(ClientData object, int type, ZelDetail detail)
{
    ZelPatternKey key = {{(Mox_HashWord)object, (Mox_HashWord)type, detail}};
    return key;
}

struct Zel_BindingTable {
    XEvent eventRing[ZEL_EVENT_RING_SIZE];  /* type -1: empty or cancelled */
    ZelDetail detailRing[ZEL_EVENT_RING_SIZE];
    int curEvent;                   /* the newest slot */
    Mox_HashTable patternTable;     /* ZelPatternKey -> ZelPatSeq chain */
    Mox_HashTable objectTable;      /* object -> its newest ZelPatSeq */
    Mox_Interp *interp;
};

/* The physical sequences a virtual event owns. */
typedef struct ZelOwnedSequences {
    int numOwned;
    ZelPatSeq *patSeqs[1];
} ZelOwnedSequences;

typedef struct ZelVirtualEventTable {
    Mox_HashTable patternTable;     /* {0, type, detail} -> ZelPatSeq chain */
    Mox_HashTable nameTable;        /* uid -> ZelOwnedSequences */
} ZelVirtualEventTable;

/*
 * The name tables of event descriptions (event_names.cpp).
 */
#define ZEL_MOD_DOUBLE 0x1
#define ZEL_MOD_TRIPLE 0x2

typedef struct ZelModifierName {
    const char *name;
    int mask;
    int flags;
} ZelModifierName;

typedef struct ZelEventName {
    const char *name;
    int type;
    unsigned long eventMask;
} ZelEventName;

extern const ZelModifierName zelModifierNames[];
extern const int zelNumModifierNames;

/* Builds the shared lookups once; 1 once Zel_CreateBindingTable did.
 * The keysym lookups also build themselves on first use. */
extern "C" void ZelInitBindNames(void);
extern "C" void ZelInitKeysymNames(void);
extern int zelBindNamesReady;

extern "C" const ZelModifierName *ZelFindModifier(const char *name);
extern "C" const ZelEventName *ZelFindEventName(const char *name);
extern "C" const char *ZelEventTypeName(int type);  /* the name a pattern prints */

/* State maps of the event fields and of "event generate". */
extern const ZelStateMap zelNotifyModes[];
extern const ZelStateMap zelNotifyDetails[];
extern const ZelStateMap zelCirculatePlaces[];
extern const ZelStateMap zelVisibilityStates[];

/*
 * Sequences (event_pattern.cpp, binding_table.cpp).
 */
extern "C" int ZelParseEventDescription(Mox_Interp *interp,
                                        const char **eventStringPtr,
                                        ZelPattern *patPtr,
                                        unsigned long *eventMaskPtr);
extern "C" void ZelPatternText(ZelPatSeq *psPtr, Mox_DString *dsPtr);
extern "C" ZelPatSeq *ZelFindSequence(Mox_Interp *interp,
                                      Mox_HashTable *patternTable,
                                      ClientData object,
                                      const char *eventString, int create,
                                      int allowVirtual,
                                      unsigned long *maskPtr);
/* Takes a sequence off its chain; 0 when the chain does not hold it. */
extern "C" int ZelUnlinkFromChain(ZelPatSeq *psPtr);

/* The chain of a pattern table's key, or NULL. */
extern "C" ZelPatSeq *ZelFindChain(Mox_HashTable *patternTable,
                                   ClientData object, int type,
                                   ZelDetail detail);

/*
 * Virtual events (virtual_events.cpp).
 */
extern "C" ZelVirtualEventTable *ZelCreateVirtualEventTable(void);
extern "C" void ZelDeleteVirtualEventTable(ZelVirtualEventTable *vetPtr);
extern "C" int ZelDefineVirtualEvent(Mox_Interp *interp,
                                     ZelVirtualEventTable *vetPtr,
                                     const char *virtString,
                                     const char *eventString);
extern "C" int ZelUndefineVirtualEvent(Mox_Interp *interp,
                                       ZelVirtualEventTable *vetPtr,
                                       const char *virtString,
                                       const char *eventString);
extern "C" int ZelVirtualEventInfo(Mox_Interp *interp,
                                   ZelVirtualEventTable *vetPtr,
                                   const char *virtString);
extern "C" void ZelAllVirtualEvents(Mox_Interp *interp,
                                    ZelVirtualEventTable *vetPtr);
extern "C" Zel_Uid ZelVirtualEventUid(Mox_Interp *interp, const char *virtString);
extern "C" int ZelGenerateEvent(Mox_Interp *interp, Zel_Window *mainWin,
                                int argc, Arg *args);

/*
 * Keys (key_symbols.cpp).
 */
extern "C" KeySym ZelKeysymOfEvent(ZelDisplay *dispPtr, XEvent *eventPtr);
extern "C" void ZelLoadModifierInfo(ZelDisplay *dispPtr);
extern "C" int ZelIsModifierKey(ZelDisplay *dispPtr, unsigned int keycode);
/* The key code of a keysym, with the Shift and Mode_switch bits of the
 * level that gives it added to the state; 0 when there is none. */
extern "C" unsigned int ZelKeycodeForKeysym(ZelDisplay *dispPtr, KeySym keysym,
                                            unsigned int *statePtr);

#endif /* ZEL_CORE_BIND_BIND_INT_H */
