/*
 * internal.h --
 *
 *	The records of the window half and the helpers its files share.
 *
 *	Handles are checked through one table (handles.cpp): a handle packs
 *	a slot, the kind of record and a generation, so a handle of a freed
 *	record is refused.  Records refer to each other by pointer only
 *	inside the window tree; everything else that may outlive a window
 *	(owner, focus, capture, clipboard owner, timers, queued messages)
 *	keeps its handle and checks it when used.
 *
 *	The code is written in C style (plain records, malloc and free, no
 *	objects with destructors on the stack) because window procedures are
 *	called from almost everywhere and may leave by a longjmp.
 */
#ifndef PM_WIN_INTERNAL_H
#define PM_WIN_INTERNAL_H

#include <pixman.h>
#include <stdint.h>

#include "pm/bsedos.h"
#include "pm/pmtest.h"
#include "pm/pmwin.h"
#include "config.h"

namespace pm::win {

/* --- handles.cpp --- */

enum HandleKind { kHandleWindow = 1, kHandleAnchor, kHandleQueue, kHandlePointer };

LHANDLE NewHandle(HandleKind kind, void *object);
void *LookupHandle(LHANDLE handle, HandleKind kind);
void FreeHandle(LHANDLE handle);
void ResetHandles();

/* --- Records --- */

struct WindowClass {
    char *name;
    PFNWP proc;
    ULONG style;
    ULONG cWords; /* pointer-sized window words */
    WindowClass *next;
};

struct FrameInfo {
    ULONG fcf;   /* creation flags, from FRAMECDATA */
    HPTR icon;
    bool created; /* a second WM_CREATE is ignored */
};

struct Queue;

struct Window {
    /* First what walks over many siblings look at, kept together. */
    Window *parent;
    Window *top;   /* topmost child */
    Window *below; /* next sibling down */
    Window *above;
    ULONG style;
    LONG x, y, cx, cy; /* in the parent, platform coordinates */
    bool minimized;
    bool destroying;
    ULONG mark; /* the last tree change that recomputed its visible region */
    HWND hwnd;
    WindowClass *cls; /* null for the desktop and foreign windows */
    PFNWP proc;
    Queue *queue; /* null: nobody takes its messages */
    HWND owner;
    ULONG id;
    LONG rx, ry, rcx, rcy; /* the rectangle to restore */
    bool destroySent;
    bool foreign;
    char *text;
    PVOID *words;
    ULONG cWords;
    FrameInfo *frame;
    pixman_region32_t update;  /* window coordinates */
    pixman_region32_t visible; /* what it shows, screen device coordinates */
};

struct QueueEntry {
    QMSG qmsg;
    bool input;       /* not counted against the queue's room */
    USHORT keyVk;     /* 0, or the key whose state this message sets */
    BYTE keyState;
    QueueEntry *next;
};

struct Timer {
    HWND hwnd;
    ULONG id;
    ULONG interval; /* milliseconds */
    int64_t due;    /* nanoseconds */
    Timer *next;
};

struct Anchor;

struct Queue {
    HMQ hmq;
    Anchor *anchor;
    QueueEntry *head, *tail;
    ULONG posted, room;
    Timer *timers;
    QMSG last;          /* the message last taken */
    BYTE keys[256];     /* key state as of that message (KS_* bits >> 8 | toggle) */
    int deadWaits;      /* dead waits since a message was last taken */
};

struct Anchor {
    HAB hab;
    Queue *queue;
    ERRORID error;
    Anchor *next; /* every anchor block of the process */
};

/* Key state bytes: these bits, kept per key. */
enum { kKeyDown = 0x80, kKeyToggled = 0x01 };

struct State {
    bool started;
    Window *desktop;
    WindowClass *classes;
    WindowClass frameClass;
    HWND focus;
    HWND capture;
    HWND active;       /* top window of the focus, as last drawn */
    POINTL pointer;    /* screen, platform coordinates */
    HPTR current;      /* the pointer shown */
    BYTE keys[256];    /* key state now */
    bool deadWaitAbort;
    ULONG windows;     /* live windows, the desktop not counted */
};

extern State g;

/* --- Anchor, errors, time (queue.cpp) --- */

Anchor *CurrentAnchor();
Queue *CurrentQueue();
Anchor *CheckAnchor(HAB hab);
Queue *QueueOf(HAB hab); /* setting PMERR_NO_MSG_QUEUE when it has none */
void SetError(ULONG code);
int64_t NowNs();
ULONG NowMs();
void ResetQueues();
/* Whether a message for hwnd passes a window filter (null: all). */
bool ForWindow(HWND hwnd, const Window *filter);
/* Queues a message as the platform's input would (no room limit). */
void QueueInput(Queue *q, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, USHORT keyVk,
                BYTE keyState);

/* --- Timers (timer.cpp) --- */

constexpr int64_t kNsPerMs = 1000000;
Timer *DueTimer(Queue *q, const Window *filter, int64_t now); /* the earliest due */
int64_t NextTimer(Queue *q, const Window *filter);           /* when, or -1 */
void AdvanceTimer(Timer *t, int64_t now);
void StopWindowTimers(Window *w);

/* --- Windows (window.cpp) --- */

Window *WindowOf(HWND hwnd);    /* HWND_DESKTOP is the desktop; null when stale */
Window *CheckWindow(HWND hwnd); /* the same, setting PMERR_INVALID_HWND */
bool IsInside(const Window *w, const Window *ancestor); /* w is ancestor or below it */
Window *TopWindowOf(Window *w); /* the desktop child holding w */
Window *CreateWindowRecord(Window *parent, PCSZ text, WindowClass *cls, PFNWP proc,
                           ULONG style, LONG x, LONG y, LONG cx, LONG cy, HWND behind);
void LinkChild(Window *parent, Window *w, HWND behind);
void UnlinkChild(Window *w);
MRESULT CallProc(Window *w, ULONG msg, MPARAM mp1, MPARAM mp2);
void StartDesktop();
void ResetWindows();

/* Calls fn for w and every window below it, parents first. */
template <typename F> void
ForEachWindow(Window *w, F fn)
{
    fn(w);
    for (Window *c = w->top; c; c = c->below) {
        ForEachWindow(c, fn);
    }
}

/* --- Visibility and update regions (visibility.cpp) --- */

bool Showing(const Window *w);
void ScreenOrigin(const Window *w, LONG *left, LONG *bottom);
pixman_box32_t DeviceBox(const Window *w);
/* What w shows now, in screen device coordinates. */
void VisibleRegion(const Window *w, pixman_region32_t *out);
void StartVisibility(); /* the new desktop shows the whole screen */
void DeviceToWindow(const Window *w, const pixman_region32_t *dev, pixman_region32_t *out);
void WindowToDevice(const Window *w, const pixman_region32_t *win, pixman_region32_t *out);
/* Every change of the tree runs between these two, one window at a
 * time: showing, hiding, moving, sizing, restacking, reparenting or
 * destroying the window the first names.  The second brings the visible
 * regions the change can reach up to date, adds what became visible to
 * update regions, keeps the pixels of moved windows and repaints
 * uncovered desktop. */
void BeginTreeChange(Window *changed);
void EndTreeChange();
void InvalidateWindow(Window *w, const pixman_region32_t *win, bool includeChildren);
void ValidateWindow(Window *w, const pixman_region32_t *win, bool includeChildren);

/* The first window of q at or below filter (0: all) that needs painting. */
Window *FirstPaintable(Queue *q, Window *filter);

/* --- Painting (paint.cpp) --- */

void ResetPaints();

/* --- Geometry (winpos.cpp) --- */

/* Positions and sizes stay within a million pixels, so that sums of them
 * fit the 32-bit regions. */
constexpr LONG kCoordLimit = 1 << 20;
inline LONG
Coord(LONG v)
{
    return v < -kCoordLimit ? -kCoordLimit : v > kCoordLimit ? kCoordLimit : v;
}
inline LONG
Size(LONG v)
{
    return v < 0 ? 0 : v > kCoordLimit ? kCoordLimit : v;
}

void FrameBorder(ULONG fcf, LONG *cx, LONG *cy, LONG *cyTitle);
Window *WindowAtScreenPoint(LONG x, LONG y); /* the desktop when no window is there */

/* --- Input (input.cpp) --- */

void NoteActiveChange();

/* --- Frames (frame.cpp) --- */

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

/* --- Pointers (pointer.cpp) --- */

void StartPointers();
void ResetPointers();

/* --- Clipboard (clipboard.cpp) --- */

void ResetClipboard();

} // namespace pm::win

#endif /* PM_WIN_INTERNAL_H */
