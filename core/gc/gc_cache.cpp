/*
 * gc_cache.cpp --
 *
 *	Shared, read-only GCs.  A GC is looked up by every value it holds,
 *	so two requests that end in equal values share one GC whatever
 *	masks they were made with; a second table finds the record of a GC
 *	handle when it is freed.
 */
#include "core/gc/gc_int.h"
#include "core/window/window_int.h"

#include <string.h>

namespace {

/*
 * The whole of a GC's identity.  It is zero-filled before it is filled
 * in, so the padding between fields is zero too and keys of equal values
 * are equal word for word.
 */
struct GCKey {
    XGCValues values;
    Display *display;
    Mox_HashWord screenNum;
    Mox_HashWord depth;
};
static_assert(sizeof(GCKey) % sizeof(Mox_HashWord) == 0, "a GC key is whole words");
const int kValueKeyWords = (int)(sizeof(GCKey) / sizeof(Mox_HashWord));
const int kIdKeyWords = 2; /* {display, gc} */

struct ZelGCRecord {
    GC gc;
    Display *display;
    int refCount;
    Mox_HashEntry *valueHashPtr;
};

bool initialized = false;
Mox_HashTable valueTable;
Mox_HashTable idTable;

/* Every value of a GC: the caller's where its bit is in the mask, the
 * X11 default elsewhere. */
void
fillValues(XGCValues *v, unsigned long mask, const XGCValues *given)
{
#define GC_FIELD(bit, field, fallback) v->field = (mask & (bit)) ? given->field : (fallback)
    GC_FIELD(GCFunction, function, GXcopy);
    GC_FIELD(GCPlaneMask, plane_mask, ~0UL);
    GC_FIELD(GCForeground, foreground, 0);
    GC_FIELD(GCBackground, background, 1);
    GC_FIELD(GCLineWidth, line_width, 0);
    GC_FIELD(GCLineStyle, line_style, LineSolid);
    GC_FIELD(GCCapStyle, cap_style, CapButt);
    GC_FIELD(GCJoinStyle, join_style, JoinMiter);
    GC_FIELD(GCFillStyle, fill_style, FillSolid);
    GC_FIELD(GCFillRule, fill_rule, EvenOddRule);
    GC_FIELD(GCArcMode, arc_mode, ArcPieSlice);
    GC_FIELD(GCTile, tile, None);
    GC_FIELD(GCStipple, stipple, None);
    GC_FIELD(GCTileStipXOrigin, ts_x_origin, 0);
    GC_FIELD(GCTileStipYOrigin, ts_y_origin, 0);
    GC_FIELD(GCFont, font, None);
    GC_FIELD(GCSubwindowMode, subwindow_mode, ClipByChildren);
    GC_FIELD(GCGraphicsExposures, graphics_exposures, True);
    GC_FIELD(GCClipXOrigin, clip_x_origin, 0);
    GC_FIELD(GCClipYOrigin, clip_y_origin, 0);
    GC_FIELD(GCClipMask, clip_mask, None);
    GC_FIELD(GCDashOffset, dash_offset, 0);
    GC_FIELD(GCDashList, dashes, 4);
#undef GC_FIELD
}

void
gcInit(void)
{
    if (!initialized) {
        Mox_InitHashTable(&valueTable, kValueKeyWords);
        Mox_InitHashTable(&idTable, kIdKeyWords);
        initialized = true;
    }
}

/* Makes the GC on a drawable of the window's screen and depth: the window
 * itself once it exists, the root window at the screen's depth, or else
 * a 1 x 1 pixmap of the window's depth, made for the purpose. */
GC
createGC(Zel_Window *winPtr, unsigned long mask, XGCValues *values)
{
    Display *display = winPtr->display;
    if (winPtr->windowId != None) {
        return XCreateGC(display, winPtr->windowId, mask, values);
    }
    Screen *screen = &display->screens[winPtr->screen];
    if (winPtr->depth == screen->root_depth) {
        return XCreateGC(display, screen->root, mask, values);
    }
    Pixmap pixmap = Zel_GetPixmap(display, screen->root, 1, 1, winPtr->depth);
    GC gc = XCreateGC(display, pixmap, mask, values);
    Zel_FreePixmap(display, pixmap);
    return gc;
}

} // namespace

extern "C" GC
Zel_GetGC(Zel_Window *winPtr, unsigned long valueMask, XGCValues *valuePtr)
{
    gcInit();
    GCKey key;
    memset(&key, 0, sizeof(key));
    fillValues(&key.values, valueMask, valuePtr);
    key.display = winPtr->display;
    key.screenNum = (Mox_HashWord)winPtr->screen;
    key.depth = (Mox_HashWord)winPtr->depth;

    int isNew;
    Mox_HashEntry *valueHashPtr = Mox_CreateHashEntry(&valueTable, (const char *)&key, &isNew);
    if (!isNew) {
        ZelGCRecord *gcPtr = (ZelGCRecord *)Mox_GetHashValue(valueHashPtr);
        gcPtr->refCount++;
        return gcPtr->gc;
    }
    GC gc = createGC(winPtr, valueMask, &key.values);
    if (gc == None) {
        Mox_DeleteHashEntry(valueHashPtr);
        return None;
    }
    ZelGCRecord *gcPtr = ZelNew(ZelGCRecord);
    gcPtr->gc = gc;
    gcPtr->display = winPtr->display;
    gcPtr->refCount = 1;
    gcPtr->valueHashPtr = valueHashPtr;
    Mox_HashWord idKey[kIdKeyWords] = {(Mox_HashWord)winPtr->display, (Mox_HashWord)gc};
    Mox_HashEntry *idHashPtr = Mox_CreateHashEntry(&idTable, (const char *)idKey, &isNew);
    if (!isNew) {
        Mox_Panic("GC already registered in Zel_GetGC");
    }
    Mox_SetHashValue(valueHashPtr, gcPtr);
    Mox_SetHashValue(idHashPtr, gcPtr);
    return gc;
}

extern "C" void
Zel_FreeGC(Display *display, GC gc)
{
    if (!initialized) {
        Mox_Panic("Zel_FreeGC called before Zel_GetGC");
    }
    Mox_HashWord idKey[kIdKeyWords] = {(Mox_HashWord)display, (Mox_HashWord)gc};
    Mox_HashEntry *idHashPtr = Mox_FindHashEntry(&idTable, (const char *)idKey);
    if (idHashPtr == NULL) {
        Mox_Panic("Zel_FreeGC received unknown gc argument");
    }
    ZelGCRecord *gcPtr = (ZelGCRecord *)Mox_GetHashValue(idHashPtr);
    if (--gcPtr->refCount > 0) {
        return;
    }
    Zel_FreeXId(gcPtr->display, (XID)XGContextFromGC(gcPtr->gc));
    XFreeGC(gcPtr->display, gcPtr->gc);
    Mox_DeleteHashEntry(gcPtr->valueHashPtr);
    Mox_DeleteHashEntry(idHashPtr);
    ZelFree(gcPtr);
}

int
ZelGCCacheCount(void)
{
    return initialized ? valueTable.entryCount : 0;
}
