/*
 * border.cpp --
 *
 *	The cache of 3-D borders: a background colour with a light and a
 *	dark shadow derived from it.  On deep displays with room in the
 *	colormap the shadows are real colours; otherwise they are the
 *	background stippled over black or white.
 */
#include "core/border/border_int.h"

namespace {

/* Key words: {colour name uid, colormap, screen}. */
const int kBorderKeyWords = 3;

// The largest value of an XColor channel, which is 16 bits wide.
const int kMaxIntensity = 65535;

/* Shallower displays get stippled shadows. */
const int kMinShadowDepth = 6;

bool initialized = false;
// Maps each key to its one live Zel_3DBorder. Entries are added by Zel_Get3DBorder and removed
// when the last reference is freed.
Mox_HashTable borderTable;

Display *
displayOf(const Zel_3DBorder *borderPtr)
{
    return borderPtr->screen->display;
}

/* The shadow channels of a background channel. */
unsigned short
darkChannel(unsigned short c)
{
    // Sixty percent of the channel: 50000 becomes 30000, and 0 stays 0.
    return (unsigned short)((60 * (int)c) / 100);
}

// The larger of 140 percent, capped at full intensity, and the point halfway to white. For 10000
// that is 37767 rather than 14000; for 60000 the capped 65535 beats 62767. The halfway value keeps
// dark backgrounds from getting a light shadow too close to them: 0 gives 32767.
unsigned short
lightChannel(unsigned short c)
{
    int brighter = (14 * (int)c) / 10;
    if (brighter > kMaxIntensity) {
        brighter = kMaxIntensity;
    }
    int halfway = (kMaxIntensity + (int)c) / 2;
    return (unsigned short)(brighter > halfway ? brighter : halfway);
}

/* A shared colour of the given channels and a GC drawing in it. */
GC
shadowGC(Zel_Window *winPtr, unsigned short (*channel)(unsigned short), const XColor *bg,
         XColor **colorPtrPtr)
{
    XColor want = {};
    want.red = channel(bg->red);
    want.green = channel(bg->green);
    want.blue = channel(bg->blue);
    *colorPtrPtr = Zel_GetColorByValue(winPtr, &want);
    XGCValues values = {};
    // The GC needs the pixel of the shared colour, so the colour has to be got first. The border
    // record keeps the colour until Zel_Free3DBorder.
    values.foreground = (*colorPtrPtr)->pixel;
    return Zel_GetGC(winPtr, GCForeground, &values);
}

GC
foregroundGC(Zel_Window *winPtr, unsigned long pixel)
{
    XGCValues values = {};
    values.foreground = pixel;
    return Zel_GetGC(winPtr, GCForeground, &values);
}

} // namespace

extern "C" void
ZelBorderShadows(Zel_3DBorder *borderPtr, Zel_Window *winPtr)
{
    // lightGC marks the shadows as made, so each path below must set both it and darkGC.
    if (borderPtr->lightGC != None) {
        return;
    }
    // The choice is made once per record: the window that first needs the shadows decides by its
    // depth and the colormap's state then, and later users of the border share the result.
    if (winPtr->depth >= kMinShadowDepth &&
        !ZelColormapExhausted(winPtr, borderPtr->colormap)) {
        borderPtr->darkGC = shadowGC(winPtr, darkChannel, borderPtr->bgColorPtr,
                                     &borderPtr->darkColorPtr);
        borderPtr->lightGC = shadowGC(winPtr, lightChannel, borderPtr->bgColorPtr,
                                      &borderPtr->lightColorPtr);
        return;
    }

    // The stipple is kept in the record so that Zel_Free3DBorder can release it. The two shadow
    // colours stay NULL on this path.
    if (borderPtr->shadow == None) {
        borderPtr->shadow = Zel_GetBitmap(NULL, winPtr, Zel_GetUid("gray50"));
        if (borderPtr->shadow == None) {
            Mox_Panic("GetShadows couldn't allocate bitmap for border");
        }
    }
    const unsigned long stippled = GCForeground | GCBackground | GCFillStyle | GCStipple;
    XGCValues values = {};
    values.stipple = borderPtr->shadow;
    // Opaque stippling paints the stipple's set bits in the foreground and its clear bits in the
    // background, so the two colours mix. Plain FillStippled would leave the clear bits undrawn.
    values.fill_style = FillOpaqueStippled;
    Screen *screen = borderPtr->screen;
    // With more than two colormap entries, the background colour is mixed with black for the dark
    // shadow and with white for the light one.
    if (borderPtr->visual->map_entries > 2) {
        values.foreground = borderPtr->bgColorPtr->pixel;
        values.background = screen->black_pixel;
        borderPtr->darkGC = Zel_GetGC(winPtr, stippled, &values);
        values.background = screen->white_pixel;
        borderPtr->lightGC = Zel_GetGC(winPtr, stippled, &values);
        return;
    }

    /* Two colours: white stippled over black is the lighter shadow, unless
     * the background is white and black is all that is darker. */
    values.foreground = screen->white_pixel;
    values.background = screen->black_pixel;
    GC stippleGC = Zel_GetGC(winPtr, stippled, &values);
    if (borderPtr->bgColorPtr->pixel == screen->white_pixel) {
        borderPtr->lightGC = stippleGC;
        borderPtr->darkGC = foregroundGC(winPtr, screen->black_pixel);
    } else {
        // On any other background, such as black, the stipple serves as the dark shadow and solid
        // white as the light one, so the two still differ.
        borderPtr->darkGC = stippleGC;
        borderPtr->lightGC = foregroundGC(winPtr, screen->white_pixel);
    }
}

extern "C" Zel_3DBorder *
Zel_Get3DBorder(Mox_Interp *interp, Zel_Window *winPtr, Zel_Uid colorName)
{
    if (!initialized) {
        Mox_InitHashTable(&borderTable, kBorderKeyWords);
        initialized = true;
    }
    Screen *screen = &winPtr->display->screens[winPtr->screen];
    // The key holds the name's address, not its characters, so colorName must be a real Zel_Uid;
    // equal text at another address would get a separate border.
    Mox_HashWord key[kBorderKeyWords] = {(Mox_HashWord)colorName,
                                         (Mox_HashWord)winPtr->attributes.colormap,
                                         (Mox_HashWord)screen};
    int isNew;
    Mox_HashEntry *hashPtr = Mox_CreateHashEntry(&borderTable, (const char *)key, &isNew);
    if (!isNew) {
        Zel_3DBorder *borderPtr = (Zel_3DBorder *)Mox_GetHashValue(hashPtr);
        // Each successful get adds a reference and needs its own Zel_Free3DBorder.
        borderPtr->refCount++;
        return borderPtr;
    }
    // Fields not set below, such as lightGC and shadow, are later tested against None or NULL, so
    // this code relies on a zeroed record.
    Zel_3DBorder *borderPtr = ZelNew(Zel_3DBorder);
    borderPtr->screen = screen;
    borderPtr->visual = winPtr->visual;
    borderPtr->depth = winPtr->depth;
    borderPtr->colormap = winPtr->attributes.colormap;
    borderPtr->refCount = 1;
    borderPtr->hashPtr = hashPtr;
    Mox_SetHashValue(hashPtr, borderPtr);

    borderPtr->bgColorPtr = Zel_GetColor(interp, winPtr, colorName);
    if (borderPtr->bgColorPtr == NULL) {
        // The record is already in the table with a count of 1, so the normal free path undoes
        // everything: it skips the colours and GCs not yet made and removes the entry.
        Zel_Free3DBorder(borderPtr);
        return NULL;
    }
    borderPtr->bgGC = foregroundGC(winPtr, borderPtr->bgColorPtr->pixel);
    return borderPtr;
}

extern "C" void
Zel_Free3DBorder(Zel_3DBorder *borderPtr)
{
    if (--borderPtr->refCount > 0) {
        return;
    }
    Display *display = displayOf(borderPtr);
    XColor *colors[] = {borderPtr->bgColorPtr, borderPtr->darkColorPtr,
                        borderPtr->lightColorPtr};
    for (XColor *colorPtr : colors) {
        if (colorPtr != NULL) {
            Zel_FreeColor(colorPtr);
        }
    }
    if (borderPtr->shadow != None) {
        Zel_FreeBitmap(display, borderPtr->shadow);
    }
    GC gcs[] = {borderPtr->bgGC, borderPtr->darkGC, borderPtr->lightGC};
    for (GC gc : gcs) {
        if (gc != None) {
            Zel_FreeGC(display, gc);
        }
    }
    // The entry goes while hashPtr can still be read from the record. Were it left behind, the
    // next get with this key would return freed memory.
    Mox_DeleteHashEntry(borderPtr->hashPtr);
    ZelFree(borderPtr);
}

extern "C" const char *
Zel_NameOf3DBorder(Zel_3DBorder *borderPtr)
{
    // Word 0 of the key is the colour name that Zel_Get3DBorder was given.
    return (const char *)((Mox_HashWord *)Mox_GetHashKey(&borderTable, borderPtr->hashPtr))[0];
}

extern "C" XColor *
Zel_3DBorderColor(Zel_3DBorder *borderPtr)
{
    // The colour still belongs to the border, which releases it in Zel_Free3DBorder; the caller
    // must not free it.
    return borderPtr->bgColorPtr;
}

extern "C" GC
Zel_3DBorderGC(Zel_Window *winPtr, Zel_3DBorder *borderPtr, int which)
{
    // The light and dark GCs may not have been made yet, while the flat one exists from creation.
    if (which != ZEL_3D_FLAT_GC) {
        ZelBorderShadows(borderPtr, winPtr);
    }
    switch (which) {
    case ZEL_3D_FLAT_GC: return borderPtr->bgGC;
    case ZEL_3D_LIGHT_GC: return borderPtr->lightGC;
    case ZEL_3D_DARK_GC: return borderPtr->darkGC;
    }
    Mox_Panic("bogus \"which\" value in Zel_3DBorderGC");
}

extern "C" void
Zel_SetBackgroundFromBorder(Zel_Window *winPtr, Zel_3DBorder *borderPtr)
{
    // Only the pixel is passed on; no reference to the border is taken.
    Zel_SetWindowBackground(winPtr, borderPtr->bgColorPtr->pixel);
}
