// The widget and the application of the display item tests.
#include "ditems_fixture.h"

#include <stdlib.h>
#include <string.h>

#include "orb/orb_int.h"
#include "pm/pmtest.h"
#include "port_gfx/pixmap_picture.h"
#include "zel/image.h"
#include "zel/internal/zelmain.h"

namespace {

// The cast holds only while dispData is the first member of ItemHolder. Repeated calls for one
// item are all kept, so a test can count them.
void
recordSizeChanged(OrbDItem *itemPtr)
{
    ((ItemHolder *)itemPtr->base.dispData)->sizeChanged.push_back(itemPtr);
}

// The type is read and a window item is unlinked before the free, since the item can't be followed
// afterwards; erasing it from items then compares the pointer only. sizeChanged is not purged, so
// its entries for a freed item may be compared but not followed.
void
freeHolderItem(ItemHolder *holder, OrbDItem *itemPtr)
{
    if (itemPtr->base.itemType->type == ORB_DITEM_WINDOW) {
        Orb_WindowItemListRemove(&holder->mappedWindows, itemPtr);
    }
    Orb_DItemFree(itemPtr);
    std::erase(holder->items, itemPtr);
}

// Ends the holder's life with its window. StructureNotifyMask also brings events such as
// ConfigureNotify, which are ignored here.
void
holderDestroyed(ClientData clientData, XEvent *eventPtr)
{
    ItemHolder *holder = (ItemHolder *)clientData;
    if (eventPtr->type == DestroyNotify) {
        // freeHolderItem shrinks the vector, so the loop takes the last item until none is left
        // instead of iterating.
        while (!holder->items.empty()) {
            freeHolderItem(holder, holder->items.back());
        }
        delete holder;
    }
}

} // namespace

// Overwritten by each swatchDisplay call, so it tells of the latest drawing and keeps its old
// value when nothing is drawn.
ULONG swatchDrawnWithBitmaps;

namespace {

/*
 * The image type "swatch": a rectangle of one pixel, of the size its
 * -width and -height give.  Drawing notes the platform's bitmaps.
 */
struct Swatch {
    Zel_ImageMaster *master;
    int width, height;
    unsigned long pixel;
};

// One for each swatchGet, released by swatchFree; its GC has the pixel the swatch had at the time
// of the get.
struct SwatchUse {
    GC gc;
};

// Starts from a 1 x 1 swatch of pixel 0 and reads the words in pairs; a last word without a value
// is ignored.
int
swatchCreate(Mox_Interp *interp, const char *name, int argc, Arg *args, Zel_ImageType *typePtr,
             Zel_ImageMaster *master, ClientData *masterDataPtr)
{
    Swatch *swatch = new Swatch{master, 1, 1, 0};
    for (int i = 0; i + 1 < argc; i += 2) {
        const char *option = LangString(args[i]);
        int value = atoi(LangString(args[i + 1]));
        if (strcmp(option, "-width") == 0) {
            swatch->width = value;
        } else if (strcmp(option, "-height") == 0) {
            swatch->height = value;
        } else {
            // Any option other than the two sizes lands here, "-pixel" among them. Base 0 accepts
            // both the decimal words of MakeSwatch and hexadecimal ones such as "0xff".
            swatch->pixel = strtoul(LangString(args[i + 1]), NULL, 0);
        }
    }
    *masterDataPtr = swatch;
    // Reports the whole area as changed together with the size, which is how the core learns the
    // image's dimensions.
    Zel_ImageChanged(master, 0, 0, swatch->width, swatch->height, swatch->width, swatch->height);
    return 0;
}

ClientData
swatchGet(Zel_Window *winPtr, ClientData masterData)
{
    XGCValues values = {};
    values.foreground = ((Swatch *)masterData)->pixel;
    return new SwatchUse{Zel_GetGC(winPtr, GCForeground, &values)};
}

void
swatchDisplay(ClientData instanceData, Display *display, Drawable drawable, int imageX,
              int imageY, int width, int height, int drawableX, int drawableY)
{
    // Counted before the fill, while the caller's own bitmaps for this drawing still exist. imageX
    // and imageY don't matter, as the swatch is one colour throughout.
    swatchDrawnWithBitmaps = PmTestCountBitmaps();
    XFillRectangle(display, drawable, ((SwatchUse *)instanceData)->gc, drawableX, drawableY,
                   (unsigned)width, (unsigned)height);
}

void
swatchFree(ClientData instanceData, Display *display)
{
    // The GC goes first because its handle is kept in the record deleted next.
    Zel_FreeGC(display, ((SwatchUse *)instanceData)->gc);
    delete (SwatchUse *)instanceData;
}

void
swatchDelete(ClientData masterData)
{
    delete (Swatch *)masterData;
}

// Registered by address in SetUp, so it has to be an object that lasts as long as the process.
Zel_ImageType swatchType = {"swatch", swatchCreate, swatchGet, swatchDisplay, swatchFree,
                            swatchDelete, NULL};

} // namespace

void
DItemTest::SetUp()
{
    OrbTest::SetUp();
    // The boot calls and the image type are registered once per process, while the window and
    // holder below are made anew for each test.
    static bool booted;
    if (!booted) {
        ZelVtabGet();
        OrbBoot();
        Zel_CreateImageType(&swatchType);
        booted = true;
    }
    widget = Zel_CreateWindowFromPath(interp, app, ".t", nullptr);
    ASSERT_NE(widget, nullptr) << Result();
    // Sized before it is made, so the platform window starts at 200 x 100. It has to exist before
    // Paper can use its windowId.
    Zel_ResizeWindow(widget, 200, 100);
    Zel_MakeWindowExist(widget);
    holder = MakeHolder(widget);
}

// Pixmaps and colours are released while the display is still open, thus before the base class
// tears down. The holder is not freed here: holderDestroyed deletes it when its window is
// destroyed.
void
DItemTest::TearDown()
{
    for (Pixmap p : pixmaps_) {
        Zel_FreePixmap(display, p);
    }
    for (XColor *color : colors_) {
        Zel_FreeColor(color);
    }
    OrbTest::TearDown();
}

ItemHolder *
DItemTest::MakeHolder(Zel_Window *winPtr)
{
    ItemHolder *h = new ItemHolder{};
    h->dispData = {winPtr->display, winPtr->mainRec->interp, winPtr, recordSizeChanged};
    Orb_LinkListInit(&h->mappedWindows);
    // From here on the handler owns the holder, so callers must not delete it, nor use it after
    // the window is destroyed.
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, holderDestroyed, h);
    return h;
}

OrbDItem *
DItemTest::Create(const char *type, ItemHolder *h)
{
    h = h != nullptr ? h : holder;
    OrbDItem *itemPtr = Orb_DItemCreate(&h->dispData, type);
    // A null, as for a type that could not be made, is returned but not recorded, so items holds
    // real items only.
    if (itemPtr != nullptr) {
        h->items.push_back(itemPtr);
    }
    return itemPtr;
}

int
DItemTest::Configure(OrbDItem *itemPtr, const std::vector<const char *> &words, int flags)
{
    // Cleared so that a message read through Result() after a failure belongs to this call.
    Mox_ResetResult(interp);
    return Orb_DItemConfigure(itemPtr, (int)words.size(), Words(words), flags);
}

// The holder must be the one that created the item; otherwise the item stays in its real holder's
// list and would be freed again with that window.
void
DItemTest::Free(OrbDItem *itemPtr, ItemHolder *h)
{
    freeHolderItem(h != nullptr ? h : holder, itemPtr);
}

namespace {

// Calls itself for nested arrays: a list of "a" and an undefined value becomes "{a {}}". Words
// with spaces are not quoted, so "a b" reads like two elements.
std::string
listWord(pTHX_ SV *value)
{
    if (SvROK(value) && SvTYPE(SvRV(value)) == SVt_PVAV) {
        AV *list = (AV *)SvRV(value);
        std::string text = "{";
        for (SSize_t i = 0; i < (SSize_t)av_count(list); i++) {
            text += (i > 0 ? " " : "") + listWord(aTHX_ *av_fetch(list, i, 0));
        }
        return text + "}";
    }
    std::string text = SvOK(value) ? LangString(value) : "";
    return text.empty() ? "{}" : text;
}

} // namespace

std::string
DItemTest::ResultList()
{
    dTHX;
    // LangSaveResult takes the address of an interpreter pointer, so a local copy is passed and
    // the fixture's own member is left alone.
    Mox_Interp *holding = interp;
    Arg saved = LangSaveResult(&holding);
    AV *elements = (AV *)saved;
    std::string text;
    for (SSize_t i = 0; i < (SSize_t)av_count(elements); i++) {
        text += (i > 0 ? " " : "") + listWord(aTHX_ *av_fetch(elements, i, 0));
    }
    // The saved result is put back before the reset, so a second ResultList without a new command
    // gives "".
    LangRestoreResult(&holding, saved);
    Mox_ResetResult(interp);
    return text;
}

std::string
DItemTest::StyleOf(OrbDItem *itemPtr)
{
    OrbDItemStyle *stylePtr = itemPtr->base.style;
    return stylePtr != nullptr ? stylePtr->base.name : "";
}

OrbDItemStyle *
DItemTest::Style(const char *name)
{
    Mox_HashTable *table = OrbGetHashTable(interp, "orbDItemStyles", NULL);
    Mox_HashEntry *entry = Mox_FindHashEntry(table, name);
    return entry != nullptr ? (OrbDItemStyle *)Mox_GetHashValue(entry) : nullptr;
}

Zel_Window *
DItemTest::Child(const char *path, int width, int height)
{
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, app, path, nullptr);
    EXPECT_NE(winPtr, nullptr) << Result();
    // EXPECT_NE does not leave the function, so a failed creation has to be kept from the size
    // request here.
    if (winPtr != nullptr) {
        Zel_GeometryRequest(winPtr, width, height);
    }
    return winPtr;
}

Zel_Window *
DItemTest::Toplevel(const char *path)
{
    // The empty screen name makes this a top-level window; Child passes null there to get an inner
    // one.
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, app, path, "");
    EXPECT_NE(winPtr, nullptr) << Result();
    return winPtr;
}

unsigned long
DItemTest::Pixel(const char *name)
{
    XColor *color = Zel_GetColor(interp, widget, Zel_GetUid(name));
    EXPECT_NE(color, nullptr) << name;
    // Each call records its own entry, even for a repeated name, so every Zel_GetColor is matched
    // by one Zel_FreeColor in TearDown.
    colors_.push_back(color);
    return color->pixel;
}

// Needs the widget's window to exist and takes its depth. The pixmap belongs to the fixture until
// TearDown, so a test must not free it.
Pixmap
DItemTest::Paper(int width, int height, unsigned long pixel)
{
    Pixmap p = Zel_GetPixmap(display, widget->windowId, width, height, widget->depth);
    EXPECT_NE(p, None);
    pixmaps_.push_back(p);
    XGCValues values = {};
    values.foreground = pixel;
    GC gc = Zel_GetGC(widget, GCForeground, &values);
    XFillRectangle(display, p, gc, 0, 0, (unsigned)width, (unsigned)height);
    Zel_FreeGC(display, gc);
    return p;
}

LONG
DItemTest::Pel(Pixmap pixmap, int x, int y)
{
    return PixmapPixel(pixmap, x, y);
}

void
DItemTest::MakeSwatch(const char *name, int width, int height, unsigned long pixel)
{
    // Named strings, because the word list only borrows their c_str() pointers.
    std::string w = std::to_string(width), h = std::to_string(height),
                p = std::to_string(pixel);
    Arg *args = Words({"image", "create", "swatch", name, "-width", w.c_str(), "-height",
                       h.c_str(), "-pixel", p.c_str()});
    // The 10 is the number of words listed above and has to change with them.
    ASSERT_EQ(Zel_ImageCmd(app, interp, 10, args), 0) << Result();
    Mox_ResetResult(interp);
}

// Writes the record directly instead of going through an image command, so the name must be that
// of a swatch: the cast of masterData is not checked. The pixel stays as it was.
void
DItemTest::ResizeSwatch(const char *name, int width, int height)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&app->mainRec->images, name);
    ASSERT_NE(entry, nullptr);
    Zel_ImageMaster *master = (Zel_ImageMaster *)Mox_GetHashValue(entry);
    Swatch *swatch = (Swatch *)master->masterData;
    swatch->width = width;
    swatch->height = height;
    Zel_ImageChanged(master, 0, 0, width, height, width, height);
}
