/*
 * bind_event.cpp --
 *
 *	Offering an event to a binding table: the ring of recent events, the
 *	choice of one matching sequence per object, and the run of the
 *	chosen callbacks.  Every callback to run is collected, with its own
 *	reference and a copy of the event, before the first one runs, so a
 *	callback may change the table, or delete it with its window.
 */
#include "core/bind/bind_int.h"

#include <stdlib.h>
#include <string.h>

/* How far apart, in pixels and milliseconds, Double and Triple events may be. */
#define NEARBY_PIXELS 5
#define NEARBY_MS 500

/* The status a callback returns to let the later ones run as well. */
#define ZEL_CONTINUE 4

/*
 * ZelBindState --
 *
 *	Per interpreter: the screen of the last callback run, and how deeply
 *	binding runs are nested.
 */
typedef struct ZelBindState {
    ZelDisplay *dispPtr;
    int screen;
    int depth;
} ZelBindState;

#define BIND_STATE_KEY "zelBind"

static void
ZelFreeBindState(ClientData clientData, Mox_Interp *interp)
{
    ZelFree(clientData);
}

static ZelBindState *
getBindState(Mox_Interp *interp)
{
    ZelBindState *state = (ZelBindState *)Mox_GetAssocData(interp, BIND_STATE_KEY, NULL);
    if (state == NULL) {
        state = ZelNew(ZelBindState);
        state->dispPtr = NULL;
        state->screen = -1;
        state->depth = 0;
        Mox_SetAssocData(interp, BIND_STATE_KEY, ZelFreeBindState, state);
    }
    return state;
}

extern "C" Zel_Window *
Zel_EventWindow(XEvent *eventPtr)
{
    return Zel_IdToWindow(eventPtr->xany.display, eventPtr->xany.window);
}

/*
 * Ring --
 */

static int
previousSlot(int index)
{
    return index == 0 ? ZEL_EVENT_RING_SIZE - 1 : index - 1;
}

/*
 * recordEvent --
 *
 *	Motion in a row takes one slot.  A modifier key that repeats while
 *	held gives press, release, press...: the release is cancelled and
 *	the new press takes the old press's slot, so holding a modifier
 *	pushes nothing out of the ring.
 */
static void
recordEvent(Zel_BindingTable *table, ZelDisplay *dispPtr, XEvent *eventPtr)
{
    XEvent *newest = &table->eventRing[table->curEvent];

    if (eventPtr->type == MotionNotify && newest->type == MotionNotify) {
        /* Overwrites the newest slot. */
    } else if (eventPtr->type == KeyPress && newest->type == KeyRelease
               && newest->xkey.keycode == eventPtr->xkey.keycode
               && ZelIsModifierKey(dispPtr, eventPtr->xkey.keycode)) {
        int before = previousSlot(table->curEvent);
        XEvent *press = &table->eventRing[before];
        if (press->type == KeyPress && press->xkey.keycode == eventPtr->xkey.keycode) {
            newest->type = -1;
            table->curEvent = before;
        } else {
            table->curEvent = (table->curEvent + 1) % ZEL_EVENT_RING_SIZE;
        }
    } else {
        table->curEvent = (table->curEvent + 1) % ZEL_EVENT_RING_SIZE;
    }
    memcpy(&table->eventRing[table->curEvent], eventPtr, sizeof(XEvent));
}

static ZelDetail
detailOfEvent(ZelDisplay *dispPtr, XEvent *eventPtr)
{
    int flags = ZelEventFlags(eventPtr->type);
    if (flags & ZEL_EV_KEY) {
        return (ZelDetail)ZelKeysymOfEvent(dispPtr, eventPtr);
    }
    if (flags & ZEL_EV_BUTTON) {
        return (ZelDetail)eventPtr->xbutton.button;
    }
    if (flags & ZEL_EV_VIRTUAL) {
        return (ZelDetail)((ZelVirtualEvent *)eventPtr)->name;
    }
    return 0;
}

/*
 * Matching --
 */

static unsigned int
stateOfEvent(XEvent *eventPtr)
{
    int flags = ZelEventFlags(eventPtr->type);
    if (flags & ZEL_EV_POINTER_LIKE) {
        return eventPtr->xkey.state;
    }
    if (flags & ZEL_EV_CROSSING) {
        return eventPtr->xcrossing.state;
    }
    return 0;
}

static int
neededModifiers(ZelDisplay *dispPtr, int needMods)
{
    unsigned int mask = (unsigned int)needMods;
    if ((mask & ZEL_META_MODIFIER) && dispPtr->metaMask != 0) {
        mask = (mask & ~ZEL_META_MODIFIER) | dispPtr->metaMask;
    }
    if ((mask & ZEL_ALT_MODIFIER) && dispPtr->altMask != 0) {
        mask = (mask & ~ZEL_ALT_MODIFIER) | dispPtr->altMask;
    }
    return (int)mask;
}

enum { SLOT_MATCHES, SLOT_SKIPPED, SEQUENCE_FAILS };

/* How one ring event meets one pattern of a sequence. */
static int
compareSlot(ZelDisplay *dispPtr, const ZelPatSeq *psPtr, const ZelPattern *patPtr,
            XEvent *eventPtr, ZelDetail detail, XEvent *newest)
{
    if (eventPtr->type != patPtr->eventType) {
        int patFlags = ZelEventFlags(patPtr->eventType);
        int evFlags = ZelEventFlags(eventPtr->type);
        if ((patFlags & ZEL_EV_KEY) && (evFlags & ZEL_EV_BUTTON)) {
            return SEQUENCE_FAILS;
        }
        if ((patFlags & ZEL_EV_BUTTON) && (evFlags & ZEL_EV_KEY)
            && !ZelIsModifierKey(dispPtr, eventPtr->xkey.keycode)) {
            return SEQUENCE_FAILS;
        }
        return SLOT_SKIPPED;
    }
    if (eventPtr->xany.window != newest->xany.window) {
        return SEQUENCE_FAILS;
    }
    if (patPtr->detail != 0 && patPtr->detail != detail) {
        if (eventPtr->type == KeyPress
            && ZelIsModifierKey(dispPtr, eventPtr->xkey.keycode)) {
            return SLOT_SKIPPED;
        }
        return SEQUENCE_FAILS;
    }
    unsigned int need = (unsigned int)neededModifiers(dispPtr, patPtr->needMods);
    if ((stateOfEvent(eventPtr) & need) != need) {
        return SEQUENCE_FAILS;
    }
    if (psPtr->flags & ZEL_PAT_NEARBY) {
        if (abs(newest->xkey.x_root - eventPtr->xkey.x_root) > NEARBY_PIXELS
            || abs(newest->xkey.y_root - eventPtr->xkey.y_root) > NEARBY_PIXELS
            || (long)(newest->xkey.time - eventPtr->xkey.time) > NEARBY_MS) {
            return SEQUENCE_FAILS;
        }
    }
    return SLOT_MATCHES;
}

/* 1 when the ring, newest event first, matches every pattern of psPtr. */
static int
ringMatches(ZelDisplay *dispPtr, Zel_BindingTable *table, const ZelPatSeq *psPtr)
{
    XEvent *newest = &table->eventRing[table->curEvent];
    int slot = table->curEvent;
    int patIndex = 0;

    for (int seen = 0; seen < ZEL_EVENT_RING_SIZE; seen++) {
        int outcome = compareSlot(dispPtr, psPtr, &psPtr->pats[patIndex],
                                  &table->eventRing[slot], table->detailRing[slot],
                                  newest);
        if (outcome == SEQUENCE_FAILS) {
            return 0;
        }
        if (outcome == SLOT_MATCHES && ++patIndex == psPtr->numPats) {
            return 1;
        }
        slot = previousSlot(slot);
    }
    return 0;
}

/*
 * virtualCallback --
 *
 *	A physical sequence of the virtual-event table counts for an object
 *	only through a binding of the object to one of the virtual events
 *	the sequence defines; the first such binding gives the callback.
 */
static LangCallback *
virtualCallback(Zel_BindingTable *table, const ZelPatSeq *psPtr, ClientData object,
                ZelVirtualEventTable *vetPtr, int *foundPtr)
{
    ZelVirtualOwners *voPtr = psPtr->voPtr;

    for (int i = 0; voPtr != NULL && i < voPtr->numOwners; i++) {
        Zel_Uid uid = (Zel_Uid)Mox_GetHashKey(&vetPtr->nameTable, voPtr->owners[i]);
        ZelPatSeq *bound = ZelFindChain(&table->patternTable, object,
                                        ZEL_VIRTUAL_EVENT, (ZelDetail)uid);
        if (bound != NULL) {
            if (bound->numPats != 1 || bound->nextSeqPtr != NULL) {
                Mox_Panic("MatchPattern: badly constructed virtual event");
            }
            *foundPtr = 1;
            return bound->callback;
        }
    }
    *foundPtr = 0;
    return NULL;
}

/*
 * isBetter --
 *
 *	Whether a matched sequence beats the best so far: more patterns win;
 *	then, pair by pair from the last event, a detail beats none and a
 *	strict superset of modifiers beats its subset.  When nothing decides,
 *	the best so far stays.
 */
static int
isBetter(const ZelPatSeq *psPtr, const ZelPatSeq *bestPtr)
{
    if (bestPtr == NULL) {
        return 1;
    }
    if (psPtr->numPats != bestPtr->numPats) {
        return psPtr->numPats > bestPtr->numPats;
    }
    for (int i = 0; i < psPtr->numPats; i++) {
        const ZelPattern *p = &psPtr->pats[i], *b = &bestPtr->pats[i];
        if (p->detail != b->detail) {
            return b->detail == 0;
        }
        if (p->needMods != b->needMods) {
            if ((p->needMods & b->needMods) == b->needMods) {
                return 1;
            }
            if ((p->needMods & b->needMods) == p->needMods) {
                return 0;
            }
        }
    }
    return 0;
}

/*
 * MatchPattern --
 *
 *	The best of a chain's sequences that the ring matches, or bestPtr
 *	when none beats it.  With an object the chain is a virtual-event
 *	chain.  The winner's callback goes to *cbPtr.
 */
static ZelPatSeq *
MatchPattern(ZelDisplay *dispPtr, Zel_BindingTable *table, ZelPatSeq *chain,
             ZelPatSeq *bestPtr, ClientData object, ZelVirtualEventTable *vetPtr,
             LangCallback **cbPtr)
{
    for (ZelPatSeq *psPtr = chain; psPtr != NULL; psPtr = psPtr->nextSeqPtr) {
        if (!ringMatches(dispPtr, table, psPtr)) {
            continue;
        }
        LangCallback *callback = psPtr->callback;
        if (object != NULL) {
            int found;
            callback = virtualCallback(table, psPtr, object, vetPtr, &found);
            if (!found) {
                continue;
            }
        }
        if (isBetter(psPtr, bestPtr)) {
            bestPtr = psPtr;
            *cbPtr = callback;
        }
    }
    return bestPtr;
}

/*
 * Collected callbacks --
 */

typedef struct PendingCall {
    LangCallback *callback;     /* a reference of its own */
    XEvent event;
    ZelDetail detail;
} PendingCall;

typedef struct PendingCalls {
    int count;
    int room;
    PendingCall *calls;
    PendingCall inline_[5];
} PendingCalls;

static void
addPending(PendingCalls *pending, LangCallback *callback, XEvent *eventPtr,
           ZelDetail detail)
{
    if (pending->count == pending->room) {
        pending->room *= 2;
        if (pending->calls == pending->inline_) {
            pending->calls = (PendingCall *)ZelAlloc(pending->room * sizeof(PendingCall));
            memcpy(pending->calls, pending->inline_, sizeof(pending->inline_));
        } else {
            pending->calls = (PendingCall *)saferealloc(
                pending->calls, pending->room * sizeof(PendingCall));
        }
    }
    PendingCall *call = &pending->calls[pending->count++];
    call->callback = LangCopyCallback(callback);
    memcpy(&call->event, eventPtr, sizeof(XEvent));
    call->detail = detail;
}

/* The match of one object: physical bindings first, then virtual ones. */
static void
matchObject(ZelDisplay *dispPtr, Zel_BindingTable *table, ClientData object,
            int type, ZelDetail detail, ZelPatSeq *virtualChains[2],
            ZelVirtualEventTable *vetPtr, XEvent *eventPtr, PendingCalls *pending)
{
    ZelPatSeq *matchPtr = NULL;
    LangCallback *callback = NULL;

    for (int pass = 0; pass < 2 && matchPtr == NULL; pass++) {
        ZelDetail d = pass == 0 ? detail : 0;
        if (pass == 1 && detail == 0) {
            break;
        }
        ZelPatSeq *chain = ZelFindChain(&table->patternTable, object, type, d);
        if (chain != NULL) {
            matchPtr = MatchPattern(dispPtr, table, chain, NULL, NULL, vetPtr, &callback);
        }
        if (virtualChains[pass] != NULL) {
            matchPtr = MatchPattern(dispPtr, table, virtualChains[pass], matchPtr,
                                    object, vetPtr, &callback);
        }
    }
    if (matchPtr != NULL) {
        if (callback == NULL) {
            Mox_Panic("Zel_BindEvent: missing command");
        }
        addPending(pending, callback, eventPtr, detail);
    }
}

/*
 * runPending --
 *
 *	Runs the collected callbacks in order.  A break stops the rest; an
 *	error becomes a background error and stops them too.
 */
static void
runPending(Mox_Interp *interp, ZelDisplay *dispPtr, int screen, Zel_Window *winPtr,
           PendingCalls *pending)
{
    Arg savedResult = LangSaveResult(&interp);
    ZelBindState *state = getBindState(interp);
    ZelDisplay *entryDisp = state->dispPtr;
    int entryScreen = state->screen;
    int i;

    for (i = 0; i < pending->count; i++) {
        PendingCall *call = &pending->calls[i];
        if (state->dispPtr != dispPtr || state->screen != screen) {
            state->dispPtr = dispPtr;
            state->screen = screen;
            Zel_ChangeScreen(interp, dispPtr->name, screen);
        }
        state->depth++;
        int status = LangEventCallback(interp, winPtr, call->callback, &call->event,
                                       (KeySym)call->detail);
        state->depth--;
        LangFreeCallback(call->callback);
        if (status == MOX_OK || status == ZEL_CONTINUE) {
            continue;
        }
        if (status != MOX_BREAK) {
            Mox_AddErrorInfo(interp, "\n    (command bound to event)");
            Mox_BackgroundError(interp);
        }
        i++;
        break;
    }
    for (; i < pending->count; i++) {
        LangFreeCallback(pending->calls[i].callback);
    }
    if (state->depth != 0
        && (state->dispPtr != entryDisp || state->screen != entryScreen)) {
        state->dispPtr = entryDisp;
        state->screen = entryScreen;
        if (entryDisp != NULL) {
            Zel_ChangeScreen(interp, entryDisp->name, entryScreen);
        }
    }
    LangRestoreResult(&interp, savedResult);
}

static int
isInferiorNotify(XEvent *eventPtr)
{
    int flags = ZelEventFlags(eventPtr->type);
    if (flags & ZEL_EV_CROSSING) {
        return eventPtr->xcrossing.detail == NotifyInferior;
    }
    if (flags & ZEL_EV_FOCUS) {
        return eventPtr->xfocus.detail == NotifyInferior;
    }
    return 0;
}

/*
 * Zel_BindEvent --
 *
 *	Offers an event of a window to the table on behalf of each object in
 *	turn; each object runs at most one callback.  Null objects are
 *	skipped.  The window's display and screen are read before any
 *	callback runs, since a callback may destroy the window.
 */
extern "C" void
Zel_BindEvent(Zel_BindingTable *table, XEvent *eventPtr, Zel_Window *winPtr,
              int numObjects, ClientData *objectPtr)
{
    if (isInferiorNotify(eventPtr)) {
        return;
    }
    ZelDisplay *dispPtr = winPtr->displayRec;
    int screen = winPtr->screen;
    int type = eventPtr->type;

    recordEvent(table, dispPtr, eventPtr);
    ZelDetail detail = detailOfEvent(dispPtr, eventPtr);
    table->detailRing[table->curEvent] = detail;

    ZelVirtualEventTable *vetPtr = winPtr->mainRec != NULL
        ? (ZelVirtualEventTable *)winPtr->mainRec->virtualEvents : NULL;
    ZelPatSeq *virtualChains[2] = {NULL, NULL};
    if (vetPtr != NULL && type != ZEL_VIRTUAL_EVENT) {
        virtualChains[0] = ZelFindChain(&vetPtr->patternTable, NULL, type, detail);
        if (detail != 0) {
            virtualChains[1] = ZelFindChain(&vetPtr->patternTable, NULL, type, 0);
        }
    }

    PendingCalls pending;
    pending.count = 0;
    pending.room = (int)(sizeof(pending.inline_) / sizeof(pending.inline_[0]));
    pending.calls = pending.inline_;
    for (int i = 0; i < numObjects; i++) {
        if (objectPtr[i] != NULL) {
            matchObject(dispPtr, table, objectPtr[i], type, detail, virtualChains,
                        vetPtr, eventPtr, &pending);
        }
    }
    if (pending.count > 0) {
        runPending(table->interp, dispPtr, screen, winPtr, &pending);
    }
    if (pending.calls != pending.inline_) {
        ZelFree(pending.calls);
    }
}
