/*
 * pointer.cpp --
 *
 *	Pointers (mouse shapes): the system pointers by number, the pointer
 *	resources of the main module by id, and the pointer shown.
 *
 *	Each pointer has a 32 by 32 picture of one simple shape, chosen by
 *	the system pointer's number or by the resource's name: an arrow, an
 *	I-beam, an hourglass, crossed lines, a double arrow, a ring, a
 *	corner, or a box for everything else.
 */
#include <stdlib.h>
#include <string.h>

#include "../dos/dos.h"
#include "internal.h"

namespace pm::win {

namespace {

// An id minus 4096 is the index into kResourceNames, so 4096 is "zel" and 4098 is "arrow". The
// order of the table therefore fixes the ids: a name put in the middle would renumber the names
// after it.
constexpr ULONG kFirstResource = 4096;

/* The pointer resources, from kFirstResource on. */
const char *const kResourceNames[] = {
    "zel", "X_cursor", "arrow", "based_arrow_down", "based_arrow_up", "boat", "bogosity",
    "bottom_left_corner", "bottom_right_corner", "bottom_side", "bottom_tee", "box_spiral",
    "center_ptr", "circle", "clock", "coffee_mug", "cross", "cross_reverse", "crosshair",
    "diamond_cross", "dot", "dotbox", "double_arrow", "draft_large", "draft_small", "draped_box",
    "exchange", "fleur", "gobbler", "gumby", "hand1", "hand2", "heart", "icon", "iron_cross",
    "left_ptr", "left_side", "left_tee", "leftbutton", "ll_angle", "lr_angle", "man",
    "middlebutton", "mouse", "pencil", "pirate", "plus", "question_arrow", "right_ptr",
    "right_side", "right_tee", "rightbutton", "rtl_logo", "sailboat", "sb_down_arrow",
    "sb_h_double_arrow", "sb_left_arrow", "sb_right_arrow", "sb_up_arrow", "sb_v_double_arrow",
    "shuttle", "sizing", "spider", "spraycan", "star", "target", "tcross", "top_left_arrow",
    "top_left_corner", "top_right_corner", "top_side", "top_tee", "trek", "ul_angle", "umbrella",
    "ur_angle", "watch", "xterm",
};
constexpr ULONG kResourceCount = sizeof kResourceNames / sizeof kResourceNames[0];

enum Shape {
    kBox, kArrow, kIBeam, kHourglass, kCross, kDiagonalDown, kDiagonalUp, kHorizontal, kVertical,
    kRing, kNo, kCorner,
};

// Indexed by the system pointer's number. Numbers start at 1, so entry 0 is only a filler. kBox is
// 0, so an entry not listed would come out as a box.
const Shape kSystemShapes[SPTR_CPTR + 1] = {
    kBox, kArrow, kIBeam, kHourglass, kCross, kCross, kDiagonalDown, kDiagonalUp, kHorizontal,
    kVertical, kBox, kBox, kRing, kBox, kBox, kBox, kBox, kBox, kNo,
};

/* The first word of a resource's name that names its shape wins. */
const struct {
    // Matched anywhere in the name, so longer words must stand before the shorter ones they
    // contain. "sb_h_double_arrow" holds "sb_h_", "double_arrow" and "arrow"; being first, "sb_h_"
    // makes it horizontal rather than vertical or a plain arrow.
    const char *word;
    Shape shape;
} kNameShapes[] = {
    {"sb_h_", kHorizontal}, {"sb_left", kHorizontal}, {"sb_right", kHorizontal},
    {"sb_v_", kVertical}, {"sb_up", kVertical}, {"sb_down", kVertical},
    {"double_arrow", kVertical}, {"xterm", kIBeam}, {"watch", kHourglass},
    {"clock", kHourglass}, {"cross", kCross}, {"plus", kCross}, {"fleur", kCross},
    {"sizing", kDiagonalDown}, {"corner", kCorner}, {"angle", kCorner}, {"circle", kRing},
    {"dot", kRing}, {"target", kRing}, {"pirate", kNo}, {"arrow", kArrow}, {"ptr", kArrow},
};

struct Pointer {
    HPTR hptr;
    // Also true for a copy of a system pointer; it tells how to read id.
    bool system;
    bool shared; /* the system's own: never destroyed */
    // A system pointer number if system is set, else a resource id. The functions that make
    // pointers check the range, and ShapeOf indexes its tables without checking again.
    ULONG id;
    Pointer *next;
};

Pointer *pointers;
// The shared handles by number. An entry is 0 before StartPointers, after ResetPointers, and where
// a pointer could not be made.
HPTR systemPointers[SPTR_CPTR + 1];

Shape
ShapeOf(const Pointer *p)
{
    if (p->system) {
        return kSystemShapes[p->id];
    }
    const char *name = kResourceNames[p->id - kFirstResource];
    for (const auto &n : kNameShapes) {
        if (strstr(name, n.word)) {
            return n.shape;
        }
    }
    return kBox;
}

int Abs(int v) { return v < 0 ? -v : v; }
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

/* Whether the pixel at column x, row y (from the top) of a shape is ink. */
bool
Ink(Shape shape, int x, int y)
{
    // rr is the squared distance from (16, 16). The ring's test for 100 to 144 thus inks a band
    // between radius 10 and 12, with no square root.
    int dx = x - 16, dy = y - 16, rr = dx * dx + dy * dy;
    bool hBar = Between(y, 15, 16) && Between(x, 2, 29);
    bool vBar = Between(x, 15, 16) && Between(y, 2, 29);
    switch (shape) {
    case kArrow:
        // The head fills columns 0 to y, so row 5 has six pixels. The tail is four pixels wide and
        // moves right by one each row, from columns 4 to 7 in row 16 to columns 11 to 14 in row
        // 23.
        return (y < 16 && x <= y) || (Between(y, 16, 23) && Between(x, y - 12, y - 9));
    case kIBeam:
        return (Between(x, 15, 16) && Between(y, 4, 27)) ||
               ((y == 4 || y == 27) && Between(x, 11, 20));
    // The width follows the distance from row 16: row 3 inks columns 4 to 28, and row 16 itself is
    // empty.
    case kHourglass: return Between(y, 3, 28) && Abs(dx) < Abs(dy);
    case kCross: return hBar || vBar;
    case kDiagonalDown: return Between(y, 4, 27) && Between(y - x, 0, 1);
    case kDiagonalUp: return Between(y, 4, 27) && Between(x + y, 31, 32);
    case kHorizontal: /* a bar with a head at either end */
        // The head's tip is one pixel at column 2, row 16; by column 8 it has widened to rows 10
        // to 22. The right head mirrors this from column 29.
        return hBar || (Between(x, 2, 8) && Abs(dy) <= x - 2) ||
               (Between(x, 23, 29) && Abs(dy) <= 29 - x);
    case kVertical:
        return vBar || (Between(y, 2, 8) && Abs(dx) <= y - 2) ||
               (Between(y, 23, 29) && Abs(dx) <= 29 - y);
    case kRing: return Between(rr, 100, 144);
    case kNo: return Between(rr, 100, 144) || (rr < 100 && Between(y - x, 0, 1));
    case kCorner: return (Between(y, 4, 6) && x >= 4) || (Between(x, 4, 6) && y >= 4);
    case kBox:
    default:
        return Between(x, 4, 27) && Between(y, 4, 27) && (x == 4 || x == 27 || y == 4 || y == 27);
    }
}

/* Draws a shape; rows top down, hot spot in platform coordinates (y up). */
void
Draw(Shape shape, ULONG *rows, LONG *hx, LONG *hy)
{
    // The hot spot's y is 31 minus its row: the arrow's tip in row 0 gives 31, the corner's row 4
    // gives 27, and the centre row 16 gives 15.
    for (int y = 0; y < 32; y++) {
        rows[y] = 0;
        for (int x = 0; x < 32; x++) {
            // Column 0 is the highest bit of the row and column 31 the lowest.
            rows[y] |= Ink(shape, x, y) ? 0x80000000u >> x : 0;
        }
    }
    *hx = shape == kArrow ? 0 : shape == kCorner ? 4 : 16;
    *hy = shape == kArrow ? 31 : shape == kCorner ? 27 : 15;
}

// Returns 0 without recording an error when memory or a handle runs out. The pointer joins the
// list only once it has its handle, so a failure leaves the list as it was.
HPTR
NewPointer(bool system, bool shared, ULONG id)
{
    Pointer *p = (Pointer *)calloc(1, sizeof *p);
    if (!p) {
        return 0;
    }
    p->hptr = NewHandle(kHandlePointer, p);
    if (!p->hptr) {
        free(p);
        return 0;
    }
    p->system = system;
    p->shared = shared;
    p->id = id;
    p->next = pointers;
    pointers = p;
    return p->hptr;
}

Pointer *
PointerOf(HPTR hptr)
{
    return (Pointer *)LookupHandle(hptr, kHandlePointer);
}

} // namespace

void
StartPointers()
{
    for (LONG i = 1; i <= SPTR_CPTR; i++) {
        systemPointers[i] = NewPointer(true, true, i);
    }
    g.current = systemPointers[SPTR_ARROW];
}

// Frees the shared pointers too, which WinDestroyPointer refuses to do. g.current is not touched
// here; PmTestReset replaces the whole of g afterwards.
void
ResetPointers()
{
    while (pointers) {
        Pointer *p = pointers;
        pointers = p->next;
        FreeHandle(p->hptr);
        free(p);
    }
    memset(systemPointers, 0, sizeof systemPointers);
}

} // namespace pm::win

using namespace pm::win;

extern "C" HPTR
WinQuerySysPointer(HWND, LONG iptr, BOOL fCopy)
{
    // The range is tested before the array is indexed. Before StartPointers the entries are 0, so
    // a valid number then gets the same error as a bad one.
    HPTR h = iptr >= 1 && iptr <= SPTR_CPTR ? systemPointers[iptr] : 0;
    if (!h) {
        SetError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    // A copy keeps the number, and so the shape, but is not shared: the caller may destroy it, and
    // PmTestCountPointers counts it until then.
    return fCopy ? NewPointer(true, false, iptr) : h;
}

extern "C" HPTR
WinLoadPointer(HWND, HMODULE hmod, ULONG idres)
{
    if (!g.started || hmod != pm::dos::MainModule() || idres < kFirstResource ||
        idres >= kFirstResource + kResourceCount) {
        SetError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    // Each load makes a new pointer, even for an id already loaded, and each needs its own
    // WinDestroyPointer.
    return NewPointer(false, false, idres);
}

extern "C" BOOL
WinDestroyPointer(HPTR hptr)
{
    Pointer *p = PointerOf(hptr);
    if (!p || p->shared) {
        SetError(PMERR_INVALID_HPTR);
        return FALSE;
    }
    // pp points at the link that leads to the entry, so the head of the list needs no case of its
    // own.
    for (Pointer **pp = &pointers; *pp; pp = &(*pp)->next) {
        if (*pp == p) {
            *pp = p->next;
            break;
        }
    }
    FreeHandle(hptr);
    free(p);
    return TRUE;
}

/* hptr 0 hides the pointer. */
extern "C" BOOL
WinSetPointer(HWND, HPTR hptr)
{
    if (hptr && !PointerOf(hptr)) {
        SetError(PMERR_INVALID_HPTR);
        return FALSE;
    }
    g.current = hptr;
    return TRUE;
}

extern "C" HPTR
WinQueryPointer(HWND)
{
    // WinDestroyPointer does not clear g.current, so the handle is looked up again here. One that
    // no longer resolves is answered as 0, just like a hidden pointer.
    return PointerOf(g.current) ? g.current : 0;
}

extern "C" BOOL
PmTestQueryPointer(HPTR hptr, PMTESTPOINTER *pinfo)
{
    Pointer *p = PointerOf(hptr);
    if (!p || !pinfo) {
        return FALSE;
    }
    pinfo->fSystem = p->system;
    pinfo->ulId = p->id;
    Draw(ShapeOf(p), pinfo->aulRows, &pinfo->xHotspot, &pinfo->yHotspot);
    return TRUE;
}

extern "C" BOOL
PmTestCurrentPointer(PMTESTPOINTER *pinfo)
{
    return PmTestQueryPointer(WinQueryPointer(HWND_DESKTOP), pinfo);
}

extern "C" ULONG
PmTestCountPointers(void)
{
    ULONG n = 0;
    for (Pointer *p = pointers; p; p = p->next) {
        // Adds 1 for each loaded or copied pointer, the ones a program has to destroy itself.
        n += !p->shared;
    }
    return n;
}
