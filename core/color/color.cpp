/*
 * color.cpp --
 *
 *	Shared, reference-counted colours.  A colour is got by name (or "#"
 *	form) or by RGB value for a window's colormap; each name or value
 *	has one record per colormap and display, and callers hold the
 *	address of the record's XColor.
 */
#include "core/color/color_int.h"
#include "zel/lang.h"

#include <stdio.h>

namespace {

/* Marks a live record: a colour that did not come from here is caught. */
const unsigned int kColorMagic = 0x46140277;

/*
 * ZelColor --
 *
 *	One per cached colour.  The color field comes first: its address is
 *	the handle, so the handle and the record are one address.
 */
struct ZelColor {
    XColor color;
    unsigned int magic;
    GC gc;                      /* foreground this colour; None until asked */
    Screen *screen;
    Colormap colormap;
    Visual *visual;
    int refCount;
    Mox_HashTable *table;       /* the name cache or the value cache */
    Mox_HashEntry *hashEntry;
};

/* Key words: {name uid, colormap, display} and {red, green, blue,
 * colormap, display}. */
const int kNameKeyWords = 3;
const int kValueKeyWords = 5;

bool initialized = false;
Mox_HashTable nameTable;
Mox_HashTable valueTable;

void
colorInit(void)
{
    if (!initialized) {
        Mox_InitHashTable(&nameTable, kNameKeyWords);
        Mox_InitHashTable(&valueTable, kValueKeyWords);
        initialized = true;
    }
}

ZelColor *
recordOf(XColor *colorPtr)
{
    return (ZelColor *)colorPtr;
}

Screen *
screenOf(Zel_Window *winPtr)
{
    return &winPtr->display->screens[winPtr->screen];
}

/* Allocates the colour, or the nearest one when the colormap is full. */
void
allocateOrNearest(Zel_Window *winPtr, XColor *desiredPtr, XColor *colorPtr)
{
    Colormap colormap = winPtr->attributes.colormap;
    if (XAllocColor(winPtr->display, colormap, colorPtr)) {
        ZelDeleteStressedCmap(winPtr->display, colormap);
    } else {
        ZelFindClosestColor(winPtr, desiredPtr, colorPtr);
    }
}

/* The colour of a name into *colorPtr; 0 with the message when there is
 * none. */
int
allocateNamed(Mox_Interp *interp, Zel_Window *winPtr, Zel_Uid name, XColor *colorPtr)
{
    Display *display = winPtr->display;
    Colormap colormap = winPtr->attributes.colormap;
    if (*name == '#') {
        if (!XParseColor(display, colormap, name, colorPtr)) {
            Mox_AppendResult(interp, "invalid color name \"", name, "\"", NULL);
            return 0;
        }
        XColor desired = *colorPtr;
        allocateOrNearest(winPtr, &desired, colorPtr);
        return 1;
    }
    XColor screen;
    if (XAllocNamedColor(display, colormap, name, &screen, colorPtr)) {
        ZelDeleteStressedCmap(display, colormap);
        return 1;
    }
    if (!XLookupColor(display, colormap, name, colorPtr, &screen)) {
        Mox_AppendResult(interp, "unknown color name \"", name, "\"", NULL);
        return 0;
    }
    ZelFindClosestColor(winPtr, &screen, colorPtr);
    return 1;
}

ZelColor *
newRecord(Zel_Window *winPtr, const XColor *colorPtr, Mox_HashTable *table,
          Mox_HashEntry *entry)
{
    ZelColor *recPtr = ZelNew(ZelColor);
    recPtr->color = *colorPtr;
    recPtr->magic = kColorMagic;
    recPtr->gc = None;
    recPtr->screen = screenOf(winPtr);
    recPtr->colormap = winPtr->attributes.colormap;
    recPtr->visual = winPtr->visual;
    recPtr->refCount = 1;
    recPtr->table = table;
    recPtr->hashEntry = entry;
    Mox_SetHashValue(entry, recPtr);
    return recPtr;
}

/* Gives a pixel back, swallowing what the display may report about it. */
void
freePixel(ZelColor *recPtr)
{
    Visual *visual = recPtr->visual;
    Screen *screen = recPtr->screen;
    unsigned long pixel = recPtr->color.pixel;
    if (visual->c_class == StaticGray || visual->c_class == StaticColor ||
        pixel == screen->black_pixel || pixel == screen->white_pixel) {
        return;
    }
    Display *display = screen->display;
    Zel_ErrorHandler handler = Zel_CreateErrorHandler(display, -1, -1, -1, NULL, NULL);
    XFreeColors(display, recPtr->colormap, &pixel, 1, 0L);
    Zel_DeleteErrorHandler(handler);
}

} // namespace

extern "C" XColor *
Zel_GetColor(Mox_Interp *interp, Zel_Window *winPtr, Zel_Uid name)
{
    colorInit();
    Mox_HashWord key[kNameKeyWords] = {(Mox_HashWord)name,
                                       (Mox_HashWord)winPtr->attributes.colormap,
                                       (Mox_HashWord)winPtr->display};
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&nameTable, (const char *)key, &isNew);
    if (!isNew) {
        ZelColor *recPtr = (ZelColor *)Mox_GetHashValue(entry);
        recPtr->refCount++;
        return &recPtr->color;
    }
    XColor color = {};
    if (!allocateNamed(interp, winPtr, name, &color)) {
        Mox_DeleteHashEntry(entry);
        return NULL;
    }
    return &newRecord(winPtr, &color, &nameTable, entry)->color;
}

extern "C" XColor *
Zel_GetColorByValue(Zel_Window *winPtr, XColor *colorPtr)
{
    colorInit();
    Mox_HashWord key[kValueKeyWords] = {colorPtr->red, colorPtr->green, colorPtr->blue,
                                        (Mox_HashWord)winPtr->attributes.colormap,
                                        (Mox_HashWord)winPtr->display};
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&valueTable, (const char *)key, &isNew);
    if (!isNew) {
        ZelColor *recPtr = (ZelColor *)Mox_GetHashValue(entry);
        recPtr->refCount++;
        return &recPtr->color;
    }
    XColor color = {};
    color.red = colorPtr->red;
    color.green = colorPtr->green;
    color.blue = colorPtr->blue;
    color.flags = DoRed | DoGreen | DoBlue;
    XColor desired = color;
    allocateOrNearest(winPtr, &desired, &color);
    return &newRecord(winPtr, &color, &valueTable, entry)->color;
}

extern "C" const char *
Zel_NameOfColor(XColor *colorPtr)
{
    ZelColor *recPtr = recordOf(colorPtr);
    const Mox_HashWord *key = NULL;
    if (recPtr->magic == kColorMagic) {
        key = (const Mox_HashWord *)Mox_GetHashKey(recPtr->table, recPtr->hashEntry);
        if (recPtr->table == &nameTable) {
            return (const char *)key[0];
        }
    }
    /* A colour of the value cache is named by the value it was asked by,
     * which the device may have rounded. */
    static char hexName[16];
    snprintf(hexName, sizeof(hexName), "#%04x%04x%04x",
             key != NULL ? (unsigned)key[0] : colorPtr->red,
             key != NULL ? (unsigned)key[1] : colorPtr->green,
             key != NULL ? (unsigned)key[2] : colorPtr->blue);
    return hexName;
}

extern "C" GC
Zel_GCForColor(XColor *colorPtr, Drawable drawable)
{
    ZelColor *recPtr = recordOf(colorPtr);
    if (recPtr->magic != kColorMagic) {
        Mox_Panic("Zel_GCForColor called with bogus color");
    }
    if (recPtr->gc == None) {
        XGCValues values = {};
        values.foreground = recPtr->color.pixel;
        recPtr->gc = XCreateGC(recPtr->screen->display, drawable, GCForeground, &values);
    }
    return recPtr->gc;
}

extern "C" void
Zel_FreeColor(XColor *colorPtr)
{
    ZelColor *recPtr = recordOf(colorPtr);
    if (recPtr->magic != kColorMagic) {
        Mox_Panic("Zel_FreeColor called with bogus color");
    }
    if (--recPtr->refCount > 0) {
        return;
    }
    freePixel(recPtr);
    Display *display = recPtr->screen->display;
    if (recPtr->gc != None) {
        XFreeGC(display, recPtr->gc);
    }
    ZelDeleteStressedCmap(display, recPtr->colormap);
    Mox_DeleteHashEntry(recPtr->hashEntry);
    recPtr->magic = 0;
    ZelFree(recPtr);
}
