/*
 * window.cpp --
 *
 *	Window classes, the window tree, creation and destruction, window
 *	text and window words, owners, parents and subclassing.
 *
 *	Children are kept top first.  A window being destroyed stays valid
 *	until every window of its subtree has had its WM_DESTROY; it shows
 *	nothing meanwhile, takes no new children and refuses geometry
 *	changes.
 */
#include <stdlib.h>
#include <string.h>

#include "internal.h"

namespace pm::win {

namespace {

constexpr ULONG kMaxWindowBytes = 4096;
constexpr ULONG kFrameWords = 4;
// Each frame of a cascade sits this many pels further right and down than the one before.
constexpr LONG kShellStep = 24;
ULONG shellPlacements;

// The built-in frame class is compared on its own because it is not in the g.classes list.
// WinRegisterClass refuses names that begin with '#', so a program cannot redefine it. A null name
// finds nothing.
WindowClass *
FindClass(PCSZ name)
{
    if (!name) {
        return nullptr;
    }
    if (strcmp(name, g.frameClass.name) == 0) {
        return &g.frameClass;
    }
    for (WindowClass *c = g.classes; c; c = c->next) {
        if (strcmp(c->name, name) == 0) {
            return c;
        }
    }
    return nullptr;
}

// Frees the subtree, children first, without sending messages or mending links: the caller must
// already have unlinked w from its parent. The next sibling is read before its predecessor is
// freed.
void
FreeWindow(Window *w)
{
    for (Window *c = w->top; c;) {
        Window *next = c->below;
        FreeWindow(c);
        c = next;
    }
    pixman_region32_fini(&w->update);
    pixman_region32_fini(&w->visible);
    free(w->text);
    free(w->words);
    free(w->frame);
    FreeHandle(w->hwnd);
    // The desktop has no parent and so was not counted when created. ResetWindows must keep
    // g.desktop set until this returns, or the count would be one short.
    if (w != g.desktop) {
        g.windows--;
    }
    free(w);
}

ULONG
CountSubtree(Window *w)
{
    ULONG n = 0;
    ForEachWindow(w, [&](Window *) { n++; });
    return n;
}

/* A frame made to be placed by the stand-in goes down a cascade. */
void
ShellPosition(Window *w)
{
    // The cascade starts again after eight frames: placement 2 gives a step of 48, placement 8
    // gives 0. As y counts up from the bottom, subtracting cy and the step puts the frame's top
    // edge that far below the screen's top.
    LONG step = kShellStep * (LONG)(shellPlacements++ % 8);
    w->x = step;
    w->y = SysValue(SV_CYSCREEN) - w->cy - step;
}

// The index is a byte offset that must fall on a pointer boundary. With 8-byte pointers and cWords
// 2, offsets 0 and 8 are valid, while 4, 16 and negative ones set an error and give null.
PVOID *
WordAt(HWND hwnd, LONG index)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return nullptr;
    }
    if (index < 0 || index % (LONG)sizeof(PVOID) || (ULONG)index / sizeof(PVOID) >= w->cWords) {
        SetError(PMERR_INVALID_PARAMETER);
        return nullptr;
    }
    return &w->words[index / sizeof(PVOID)];
}

MRESULT
NoProc(HWND, ULONG, MPARAM, MPARAM)
{
    return nullptr;
}

} // namespace

Window *
WindowOf(HWND hwnd)
{
    if (hwnd == HWND_DESKTOP) {
        return g.desktop;
    }
    return (Window *)LookupHandle(hwnd, kHandleWindow);
}

Window *
CheckWindow(HWND hwnd)
{
    Window *w = WindowOf(hwnd);
    if (!w) {
        SetError(PMERR_INVALID_HWND);
    }
    return w;
}

// A window counts as inside itself, which WinSetParent relies on to refuse a window as its own
// parent.
bool
IsInside(const Window *w, const Window *ancestor)
{
    for (; w; w = w->parent) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

// Climbs to the ancestor directly below the desktop. The desktop itself, and a window whose chain
// of parents does not reach it, give null.
Window *
TopWindowOf(Window *w)
{
    while (w && w->parent && w->parent != g.desktop) {
        w = w->parent;
    }
    return w && w->parent == g.desktop ? w : nullptr;
}

// The window must not be linked anywhere, since its sibling links are overwritten. A sibling
// handle that is unknown or belongs to another parent puts the window on top.
void
LinkChild(Window *parent, Window *w, HWND behind)
{
    w->parent = parent;
    Window *after = nullptr; /* the sibling w goes below; null: on top */
    if (behind == HWND_BOTTOM) {
        for (after = parent->top; after && after->below; after = after->below) {
        }
    } else if (behind != HWND_TOP) {
        Window *s = WindowOf(behind);
        // The parent field is already set, so w would pass the parent test itself; without the
        // last test a window placed behind itself would link into a loop.
        after = s && s->parent == parent && s != w ? s : nullptr;
    }
    w->above = after;
    w->below = after ? after->below : parent->top;
    if (w->below) {
        w->below->above = w;
    }
    if (after) {
        after->below = w;
    } else {
        parent->top = w;
    }
}

// With no sibling above, w was the parent's top child, so the parent's link moves on. The parent
// is cleared last because that step still needs it.
void
UnlinkChild(Window *w)
{
    if (w->above) {
        w->above->below = w->below;
    } else if (w->parent) {
        w->parent->top = w->below;
    }
    if (w->below) {
        w->below->above = w->above;
    }
    w->above = w->below = nullptr;
    w->parent = nullptr;
}

// Makes the record with its handle, text copy and zeroed words, and links it when there is a
// parent. It sends no message and leaves queue and owner empty for the caller. Null means that
// nothing was kept.
Window *
CreateWindowRecord(Window *parent, PCSZ text, WindowClass *cls, PFNWP proc, ULONG style, LONG x,
                   LONG y, LONG cx, LONG cy, HWND behind)
{
    Window *w = (Window *)calloc(1, sizeof *w);
    if (!w) {
        return nullptr;
    }
    // The window keeps its own word count and procedure, so registering its class again later
    // changes neither for it.
    w->cWords = cls ? cls->cWords : 0;
    w->words = w->cWords ? (PVOID *)calloc(w->cWords, sizeof(PVOID)) : nullptr;
    w->text = strdup(text ? text : "");
    w->hwnd = NewHandle(kHandleWindow, w);
    if ((w->cWords && !w->words) || !w->text || !w->hwnd) {
        free(w->words);
        free(w->text);
        FreeHandle(w->hwnd);
        free(w);
        return nullptr;
    }
    w->cls = cls;
    w->proc = proc;
    w->style = style;
    w->x = Coord(x);
    w->y = Coord(y);
    w->cx = Size(cx);
    w->cy = Size(cy);
    pixman_region32_init(&w->update);
    pixman_region32_init(&w->visible);
    if (parent) {
        LinkChild(parent, w, behind);
        g.windows++;
    }
    return w;
}

// The procedure may destroy the window, so callers must look the handle up again before touching w
// afterwards.
MRESULT
CallProc(Window *w, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return w->proc ? w->proc(w->hwnd, msg, mp1, mp2) : nullptr;
}

void
StartDesktop()
{
    g.frameClass = {(char *)"#frame", FrameProc, CS_SIZEREDRAW, kFrameWords, nullptr};
    g.desktop = CreateWindowRecord(nullptr, "", nullptr, NoProc, WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                   0, SysValue(SV_CXSCREEN), SysValue(SV_CYSCREEN), 0);
    // The desktop is created visible, outside any tree change, so its visible region has to be
    // computed here once.
    if (g.desktop) {
        StartVisibility();
    }
}

// Tears everything down without WM_DESTROY. Windows go before the classes they point to; the frame
// class is not in the list, and its literal name is not freed.
void
ResetWindows()
{
    if (g.desktop) {
        FreeWindow(g.desktop);
    }
    g.desktop = nullptr;
    while (g.classes) {
        WindowClass *c = g.classes;
        g.classes = c->next;
        free(c->name);
        free(c);
    }
    shellPlacements = 0;
}

} // namespace pm::win

using namespace pm::win;

extern "C" BOOL
WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData)
{
    if (!CheckAnchor(hab)) {
        return FALSE;
    }
    if (!pszClassName || !*pszClassName || pszClassName[0] == '#' || !pfnWndProc ||
        cbWindowData > kMaxWindowBytes) {
        SetError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    if (Failing(PMFAIL_CLASS_REGISTRATION)) {
        SetError(PMERR_CLASS_REGISTRATION_FAILED);
        return FALSE;
    }
    // A known name is updated in place. Existing windows keep their procedure and words, but the
    // class style is read through the class and so changes for them too.
    WindowClass *c = FindClass(pszClassName);
    if (!c) {
        c = (WindowClass *)calloc(1, sizeof *c);
        if (!c || !(c->name = strdup(pszClassName))) {
            free(c);
            SetError(PMERR_CLASS_REGISTRATION_FAILED);
            return FALSE;
        }
        c->next = g.classes;
        g.classes = c;
    }
    c->proc = pfnWndProc;
    c->style = flStyle;
    // Rounds the bytes up to whole pointers: with 8-byte pointers, 12 bytes give 2 words.
    c->cWords = (cbWindowData + sizeof(PVOID) - 1) / sizeof(PVOID);
    return TRUE;
}

extern "C" MRESULT
WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM)
{
    Window *w = WindowOf(hwnd);
    if (!w) {
        return nullptr;
    }
    switch (msg) {
    case WM_CLOSE:
        // Closing does not destroy the window; it posts WM_QUIT to the queue that owns it.
        if (w->queue) {
            WinPostQueueMsg(w->queue->hmq, WM_QUIT, nullptr, nullptr);
        }
        return nullptr;
    case WM_PAINT: {
        HPS hps = WinBeginPaint(hwnd, 0, nullptr);
        if (hps) {
            WinEndPaint(hps);
        } else {
            WinValidateRect(hwnd, nullptr, FALSE); /* else WM_PAINT would come back forever */
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// The caller must keep the returned procedure to pass messages on to it. The desktop has no queue
// and is refused.
extern "C" PFNWP
WinSubclassWindow(HWND hwnd, PFNWP pfnwp)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return nullptr;
    }
    if (!pfnwp || !w->queue) {
        SetError(!pfnwp ? PMERR_INVALID_PARAMETER : PMERR_INVALID_WINDOW_OPERATION);
        return nullptr;
    }
    PFNWP previous = w->proc;
    w->proc = pfnwp;
    return previous;
}

extern "C" HWND
WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y,
                LONG cx, LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id,
                PVOID pCtlData, PVOID pPresParams)
{
    Queue *q = CurrentQueue();
    if (!q) {
        SetError(PMERR_NO_MSG_QUEUE);
        return 0;
    }
    Window *parent = CheckWindow(hwndParent);
    if (!parent) {
        return 0;
    }
    if (parent->destroying) {
        SetError(PMERR_INVALID_WINDOW_OPERATION);
        return 0;
    }
    WindowClass *cls = FindClass(pszClass);
    if (!cls) {
        SetError(PMERR_INVALID_CLASS);
        return 0;
    }
    if (Failing(PMFAIL_WINDOW_CREATION)) {
        SetError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    // WS_VISIBLE is held back so that WM_CREATE runs on a hidden window.
    Window *w = CreateWindowRecord(parent, pszName, cls, cls->proc, flStyle & ~WS_VISIBLE, x, y,
                                   cx, cy, hwndInsertBehind);
    if (!w) {
        SetError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    if (cls == &g.frameClass && !(w->frame = (FrameInfo *)calloc(1, sizeof(FrameInfo)))) {
        WinDestroyWindow(w->hwnd);
        return 0;
    }
    if (w->frame && (flStyle & FS_SHELLPOSITION)) {
        ShellPosition(w);
    }
    // The queue must be set before the window is shown: newly exposed parts of a window without
    // one are painted as desktop instead of joining its update region.
    w->queue = q;
    w->id = id;
    w->owner = WindowOf(hwndOwner) ? hwndOwner : 0;
    HWND hwnd = w->hwnd;
    CREATESTRUCT cs = {pPresParams, pCtlData, id, hwndInsertBehind, w->owner, w->cy, w->cx, w->y,
                       w->x, flStyle, w->text, cls->name, parent->hwnd};
    MRESULT refused = CallProc(w, WM_CREATE, pCtlData, &cs);
    // The procedure may have destroyed the window, so the handle is looked up again. A nonzero
    // answer to WM_CREATE refuses the creation.
    if (!(w = WindowOf(hwnd)) || refused) {
        if (w) {
            WinDestroyWindow(hwnd);
        }
        SetError(PMERR_CREATION_ABORTED);
        return 0;
    }
    if ((flStyle & WS_VISIBLE) && !w->destroying) {
        // The style bit is set inside the tree change. Set earlier, the window would count as
        // showing before, and its old box would be taken as already on screen.
        BeginTreeChange(w);
        w->style |= WS_VISIBLE;
        EndTreeChange();
    }
    return hwnd;
}

extern "C" BOOL
WinDestroyWindow(HWND hwnd)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    if (w == g.desktop) {
        SetError(PMERR_INVALID_WINDOW_OPERATION);
        return FALSE;
    }
    if (w->destroying) {
        return TRUE; /* an enclosing destruction takes care of it */
    }
    hwnd = w->hwnd;
    // Marking the subtree hides it and uncovers what lay beneath. The change must end before
    // procedures run, because there is only one change record and they may change the tree
    // themselves.
    BeginTreeChange(w);
    ForEachWindow(w, [](Window *x) { x->destroying = true; });
    EndTreeChange();

    /* Parents hear first; handles, because procedures may destroy too. */
    ULONG n = CountSubtree(w), i = 0;
    HWND *order = (HWND *)malloc(n * sizeof(HWND));
    if (order) {
        ForEachWindow(w, [&](Window *x) { order[i++] = x->hwnd; });
        for (i = 0; i < n; i++) {
            Window *x = WindowOf(order[i]);
            // A procedure may destroy an ancestor from its own WM_DESTROY. That inner call skips
            // windows already told and frees the subtree, after which these lookups find nothing
            // and the outer call returns.
            if (x && !x->destroySent) {
                x->destroySent = true;
                CallProc(x, WM_DESTROY, nullptr, nullptr);
            }
        }
        free(order);
    }
    if (!(w = WindowOf(hwnd))) {
        return TRUE;
    }
    ForEachWindow(w, StopWindowTimers);
    UnlinkChild(w);
    FreeWindow(w);
    NoteActiveChange();
    return TRUE;
}

extern "C" BOOL
WinIsWindow(HAB, HWND hwnd)
{
    return WindowOf(hwnd) != nullptr;
}

extern "C" HWND
WinQueryDesktopWindow(HAB, HDC)
{
    return g.desktop ? g.desktop->hwnd : 0;
}

// Zero with no error set means there is no such relative. The owner is kept as a handle and looked
// up each time, so one destroyed since gives zero.
extern "C" HWND
WinQueryWindow(HWND hwnd, LONG cmd)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return 0;
    }
    Window *r = nullptr;
    switch (cmd) {
    case QW_NEXT: r = w->below; break;
    case QW_PREV: r = w->above; break;
    case QW_TOP: r = w->top; break;
    case QW_BOTTOM:
        for (r = w->top; r && r->below; r = r->below) {
        }
        break;
    case QW_OWNER: return WindowOf(w->owner) ? w->owner : 0;
    case QW_PARENT: r = w->parent; break;
    default: SetError(PMERR_INVALID_PARAMETER); return 0;
    }
    return r ? r->hwnd : 0;
}

// Looks at direct children only; of several with the same id, the topmost is found.
extern "C" HWND
WinWindowFromID(HWND hwndParent, ULONG id)
{
    Window *p = CheckWindow(hwndParent);
    for (Window *c = p ? p->top : nullptr; c; c = c->below) {
        if (c->id == id) {
            return c->hwnd;
        }
    }
    return 0;
}

extern "C" BOOL
WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL)
{
    Window *w = CheckWindow(hwnd);
    Window *p = w ? CheckWindow(hwndNewParent) : nullptr;
    if (!p) {
        return FALSE;
    }
    // Moving a window under itself or a descendant would cut the subtree off in a loop.
    if (w == g.desktop || w->destroying || p->destroying || IsInside(p, w)) {
        SetError(PMERR_INVALID_WINDOW_OPERATION);
        return FALSE;
    }
    if (p != w->parent) {
        // The old parent has to be recorded before unlinking clears it. The window keeps its x and
        // y, now relative to the new parent, and lands on top.
        BeginTreeChange(w);
        UnlinkChild(w);
        LinkChild(p, w, HWND_TOP);
        EndTreeChange();
        NoteActiveChange();
    }
    return TRUE;
}

extern "C" BOOL
WinSetOwner(HWND hwnd, HWND hwndNewOwner)
{
    Window *w = CheckWindow(hwnd);
    if (!w || (hwndNewOwner && !CheckWindow(hwndNewOwner))) {
        return FALSE;
    }
    w->owner = hwndNewOwner;
    return TRUE;
}

extern "C" BOOL
WinSetWindowText(HWND hwnd, PCSZ pszText)
{
    Window *w = CheckWindow(hwnd);
    if (!w) {
        return FALSE;
    }
    // Copying before freeing keeps the old text if memory runs out, and lets the caller pass the
    // window's own text.
    char *copy = strdup(pszText ? pszText : "");
    if (!copy) {
        return FALSE;
    }
    free(w->text);
    w->text = copy;
    if (w->frame) {
        WinInvalidateRect(hwnd, nullptr, FALSE); /* the title bar shows it */
    }
    return TRUE;
}

extern "C" LONG
WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer)
{
    Window *w = CheckWindow(hwnd);
    if (!w || cchBufferMax <= 0 || !pchBuffer) {
        return 0;
    }
    LONG n = (LONG)strlen(w->text);
    // Leaves room for the closing zero: "Hello" into 4 bytes stores "Hel" and returns 3.
    if (n > cchBufferMax - 1) {
        n = cchBufferMax - 1;
    }
    memcpy(pchBuffer, w->text, n);
    pchBuffer[n] = 0;
    return n;
}

extern "C" LONG
WinQueryWindowTextLength(HWND hwnd)
{
    Window *w = CheckWindow(hwnd);
    return w ? (LONG)strlen(w->text) : 0;
}

// Null can be a stored value as well as a failure.
extern "C" PVOID
WinQueryWindowPtr(HWND hwnd, LONG index)
{
    PVOID *word = WordAt(hwnd, index);
    return word ? *word : nullptr;
}

extern "C" BOOL
WinSetWindowPtr(HWND hwnd, LONG index, PVOID p)
{
    PVOID *word = WordAt(hwnd, index);
    if (!word) {
        return FALSE;
    }
    *word = p;
    return TRUE;
}

extern "C" ULONG
WinQueryWindowULong(HWND hwnd, LONG index)
{
    return (ULONG)(uintptr_t)WinQueryWindowPtr(hwnd, index);
}

// Replaces the whole pointer-sized word, so indexes step by the size of a pointer, not of a ULONG.
extern "C" BOOL
WinSetWindowULong(HWND hwnd, LONG index, ULONG ul)
{
    return WinSetWindowPtr(hwnd, index, (PVOID)(uintptr_t)ul);
}
