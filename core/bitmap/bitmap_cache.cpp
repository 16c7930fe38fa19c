/*
 * bitmap_cache.cpp --
 *
 *	Shared bitmaps, named three ways: a name defined with its bits (the
 *	built-ins among them), "@" and a file name, or the bits themselves,
 *	which get a generated name.  One bitmap per name and screen; a
 *	second table finds the record of a bitmap handle.
 */
#include "core/bitmap/bitmap_int.h"
#include "core/window/window_int.h"
#include "zel/dstring.h"

#include <stdio.h>

namespace {

/* Key words: {name uid, screen}; {display, bitmap}; {bits, width,
 * height}. */
const int kNameKeyWords = 2;
const int kIdKeyWords = 2;
const int kDataKeyWords = 3;

// One live bitmap, reached from both nameTable and idTable. The two entries and the record are
// made together in Zel_GetBitmap and removed together when the last reference goes.
struct ZelBitmap {
    Pixmap bitmap;
    int width, height;
    Display *display;
    int refCount;
    // Kept so that Zel_FreeBitmap can delete the name entry without rebuilding its key, and so
    // that the name can be read back from that key.
    Mox_HashEntry *hashPtr;     /* in the name table */
};

// Bits a name stands for, independent of display and screen. No pixmap exists until makeBitmap is
// asked for one.
struct ZelPredefBitmap {
    char *source;
    int width, height;
};

// Guards the four tables: lookups by handle test it before touching idTable, as the tables are not
// set up until bitmapInit has run.
bool initialized = false;
Mox_HashTable nameTable;
Mox_HashTable idTable;
Mox_HashTable predefTable;      /* name uid -> ZelPredefBitmap */
// The first key word is the address of the bits, not their contents, so equal bits at two
// addresses get two names.
Mox_HashTable dataTable;        /* {bits, width, height} -> generated name uid */

/* Names given to bitmaps made from data, "_zel1" first. */
int generatedNames = 0;

void
bitmapInit(void)
{
    if (initialized) {
        return;
    }
    // Set before the built-ins are defined, because Zel_DefineBitmap calls bitmapInit itself and
    // would otherwise recurse without end.
    initialized = true;
    Mox_InitHashTable(&nameTable, kNameKeyWords);
    Mox_InitHashTable(&idTable, kIdKeyWords);
    Mox_InitHashTable(&predefTable, MOX_ONE_WORD_KEYS);
    Mox_InitHashTable(&dataTable, kDataKeyWords);
    // Zel_DefineBitmap reports through an interpreter and none is passed in here, so a temporary
    // one serves for the built-ins.
    Mox_Interp *interp = Mox_CreateInterp();
    for (int i = 0; i < zelNumBuiltinBitmaps; i++) {
        const ZelBuiltinBitmap *b = &zelBuiltinBitmaps[i];
        Zel_DefineBitmap(interp, Zel_GetUid(b->name), (char *)b->bits, b->width, b->height);
    }
    Mox_DeleteInterp(interp);
}

/* The bitmap a name stands for, made on the screen's root window; None
 * with the message (when there is an interpreter) if there is none. */
Pixmap
makeBitmap(Mox_Interp *interp, Zel_Window *winPtr, Zel_Uid name, unsigned *widthPtr,
           unsigned *heightPtr)
{
    Display *display = winPtr->display;
    // A pixmap can be used only with drawables of the same screen, which is why the root comes
    // from the window and the name table is keyed by screen too.
    Window root = ZelRootOf(winPtr);
    if (name[0] == '@') {
        Mox_DString buffer;
        const char *fileName = Mox_TranslateFileName(interp, name + 1, &buffer);
        if (fileName == NULL) {
            return None;
        }
        Pixmap bitmap = None;
        int xHot, yHot;
        int result = XReadBitmapFile(display, root, fileName, widthPtr, heightPtr, &bitmap,
                                     &xHot, &yHot);
        if (result != 0 && interp != NULL) {
            Mox_AppendResult(interp, "error reading bitmap file \"", fileName, "\"", NULL);
        }
        // Freed only after the message is built, since fileName may point into this buffer.
        Mox_DStringFree(&buffer);
        // XReadBitmapFile returns 0, BitmapSuccess, when it has made the pixmap. The hot spot is
        // read but not kept.
        return result == 0 ? bitmap : None;
    }
    Mox_HashEntry *predefHashPtr = Mox_FindHashEntry(&predefTable, name);
    if (predefHashPtr == NULL) {
        if (interp != NULL) {
            Mox_AppendResult(interp, "bitmap \"", name, "\" not defined", NULL);
        }
        return None;
    }
    ZelPredefBitmap *predefPtr = (ZelPredefBitmap *)Mox_GetHashValue(predefHashPtr);
    *widthPtr = (unsigned)predefPtr->width;
    *heightPtr = (unsigned)predefPtr->height;
    return XCreateBitmapFromData(display, root, predefPtr->source, *widthPtr, *heightPtr);
}

/* The id-table entry of a bitmap the cache made; any other bitmap is the
 * panic of the caller. */
Mox_HashEntry *
idEntry(Display *display, Pixmap bitmap, const char *unknownMessage)
{
    // Stays NULL if the tables are not set up yet, so that case ends in the same panic as an
    // unknown handle.
    Mox_HashEntry *idHashPtr = NULL;
    if (initialized) {
        Mox_HashWord idKey[kIdKeyWords] = {(Mox_HashWord)display, (Mox_HashWord)bitmap};
        idHashPtr = Mox_FindHashEntry(&idTable, (const char *)idKey);
    }
    if (idHashPtr == NULL) {
        Mox_Panic("%s", unknownMessage);
    }
    return idHashPtr;
}

// For callers that need just the record; Zel_FreeBitmap uses idEntry directly because it must also
// delete the entry.
ZelBitmap *
findBitmap(Display *display, Pixmap bitmap, const char *unknownMessage)
{
    return (ZelBitmap *)Mox_GetHashValue(idEntry(display, bitmap, unknownMessage));
}

} // namespace

// Returns the shared bitmap of a name on the window's screen, making it on first use. Each
// successful call adds one reference, to be given back with Zel_FreeBitmap. On failure the result
// is None and no reference is held.
extern "C" Pixmap
Zel_GetBitmap(Mox_Interp *interp, Zel_Window *winPtr, Zel_Uid name)
{
    bitmapInit();
    // Uids are unique per string, so the pointer alone can serve as the name part of the key.
    Mox_HashWord key[kNameKeyWords] = {(Mox_HashWord)name,
                                       (Mox_HashWord)&winPtr->display->screens[winPtr->screen]};
    int isNew;
    Mox_HashEntry *nameHashPtr = Mox_CreateHashEntry(&nameTable, (const char *)key, &isNew);
    if (!isNew) {
        ZelBitmap *bitmapPtr = (ZelBitmap *)Mox_GetHashValue(nameHashPtr);
        bitmapPtr->refCount++;
        return bitmapPtr->bitmap;
    }
    unsigned width = 0, height = 0;
    Pixmap bitmap = makeBitmap(interp, winPtr, name, &width, &height);
    if (bitmap == None) {
        // The entry was created before the bitmap was known to exist. If it stayed, the next call
        // would take it for a cached bitmap and read a record that was never set.
        Mox_DeleteHashEntry(nameHashPtr);
        return None;
    }
    ZelBitmap *bitmapPtr = ZelNew(ZelBitmap);
    bitmapPtr->bitmap = bitmap;
    bitmapPtr->width = (int)width;
    bitmapPtr->height = (int)height;
    bitmapPtr->display = winPtr->display;
    bitmapPtr->refCount = 1;
    bitmapPtr->hashPtr = nameHashPtr;
    // X resource ids are unique only within one display, so the display is part of the key.
    Mox_HashWord idKey[kIdKeyWords] = {(Mox_HashWord)winPtr->display, (Mox_HashWord)bitmap};
    Mox_HashEntry *idHashPtr = Mox_CreateHashEntry(&idTable, (const char *)idKey, &isNew);
    if (!isNew) {
        Mox_Panic("bitmap already registered in Zel_GetBitmap");
    }
    Mox_SetHashValue(nameHashPtr, bitmapPtr);
    Mox_SetHashValue(idHashPtr, bitmapPtr);
    return bitmap;
}

// Ties a name to bits for later Zel_GetBitmap calls. A name can be defined once; a second try
// returns 1 with a message and keeps the first definition.
extern "C" int
Zel_DefineBitmap(Mox_Interp *interp, Zel_Uid name, char *source, int width, int height)
{
    bitmapInit();
    int isNew;
    Mox_HashEntry *predefHashPtr = Mox_CreateHashEntry(&predefTable, name, &isNew);
    if (!isNew) {
        Mox_AppendResult(interp, "bitmap \"", name, "\" is already defined", NULL);
        return 1;
    }
    ZelPredefBitmap *predefPtr = ZelNew(ZelPredefBitmap);
    // The pointer is stored without copying the bits, so they must stay in place as long as the
    // name may still be turned into a bitmap.
    predefPtr->source = source;
    predefPtr->width = width;
    predefPtr->height = height;
    Mox_SetHashValue(predefHashPtr, predefPtr);
    return 0;
}

// Gives the bits a name on first sight and then goes through Zel_GetBitmap, so sharing and
// reference counts work as for named bitmaps.
extern "C" Pixmap
Zel_GetBitmapFromData(Mox_Interp *interp, Zel_Window *winPtr, char *source, int width,
                      int height)
{
    bitmapInit();
    Mox_HashWord key[kDataKeyWords] = {(Mox_HashWord)source, (Mox_HashWord)width,
                                       (Mox_HashWord)height};
    int isNew;
    Mox_HashEntry *dataHashPtr = Mox_CreateHashEntry(&dataTable, (const char *)key, &isNew);
    Zel_Uid name;
    if (!isNew) {
        name = (Zel_Uid)Mox_GetHashValue(dataHashPtr);
    } else {
        char text[32];
        // The counter goes up even if the define below fails, so a later call tries a new name:
        // after "_zel1" comes "_zel2".
        snprintf(text, sizeof(text), "_zel%d", ++generatedNames);
        name = Zel_GetUid(text);
        Mox_SetHashValue(dataHashPtr, name);
        if (Zel_DefineBitmap(interp, name, source, width, height) != 0) {
            // Without this, the next call with the same bits would find a name that stands for
            // some other definition.
            Mox_DeleteHashEntry(dataHashPtr);
            return None;
        }
    }
    return Zel_GetBitmap(interp, winPtr, name);
}

extern "C" const char *
Zel_NameOfBitmap(Display *display, Pixmap bitmap)
{
    ZelBitmap *bitmapPtr =
        findBitmap(display, bitmap, "Zel_NameOfBitmap received unknown bitmap argument");
    // The key stored in the name table is {name uid, screen}, so word 0 is the name. The string
    // belongs to the uid table and must not be freed.
    return (const char *)((Mox_HashWord *)Mox_GetHashKey(&nameTable, bitmapPtr->hashPtr))[0];
}

extern "C" void
Zel_SizeOfBitmap(Display *display, Pixmap bitmap, int *widthPtr, int *heightPtr)
{
    ZelBitmap *bitmapPtr =
        findBitmap(display, bitmap, "Zel_SizeOfBitmap received unknown bitmap argument");
    *widthPtr = bitmapPtr->width;
    *heightPtr = bitmapPtr->height;
}

// Gives back one reference. After two gets the count is 2: the first free leaves 1 and returns,
// the second reaches 0 and releases the pixmap, both entries and the record.
extern "C" void
Zel_FreeBitmap(Display *display, Pixmap bitmap)
{
    if (!initialized) {
        Mox_Panic("Zel_FreeBitmap called before Zel_GetBitmap");
    }
    Mox_HashEntry *idHashPtr =
        idEntry(display, bitmap, "Zel_FreeBitmap received unknown bitmap argument");
    ZelBitmap *bitmapPtr = (ZelBitmap *)Mox_GetHashValue(idHashPtr);
    if (--bitmapPtr->refCount > 0) {
        return;
    }
    Zel_FreePixmap(bitmapPtr->display, bitmapPtr->bitmap);
    Mox_DeleteHashEntry(idHashPtr);
    // hashPtr is read from the record, so this comes before the record is freed. The definition in
    // predefTable stays, and the same name can be fetched again later.
    Mox_DeleteHashEntry(bitmapPtr->hashPtr);
    ZelFree(bitmapPtr);
}
