/*
 * font_registry.cpp --
 *
 *	The shared, reference-counted fonts of the process.  Each distinct
 *	font name on a display is loaded once; every holder gets the same
 *	XFontStruct, and the font is freed with its last holder.
 */
#include "core/font/font_int.h"

#include <stdio.h>

namespace {

/* Words of a name-table key: the name's uid and the display. */
const int kNameKeyWords = 2;

// Tables may be searched only once this is true; the lookups below test it first, so a call made
// before any font was loaded finds nothing instead of reading an unset table.
bool initialized = false;
Mox_HashTable nameTable; /* {name uid, display} -> record */
Mox_HashTable fontTable; /* XFontStruct * -> record */

/* The font the text routines used last, for the common case of many
 * calls with one font. */
XFontStruct *lastFont = NULL;
ZelFontRecord *lastRecord = NULL;

} // namespace

// Repeated calls do nothing, so Zel_GetFontStruct can call this every time without emptying the
// tables.
extern "C" void
ZelFontInit(void)
{
    if (!initialized) {
        Mox_InitHashTable(&nameTable, kNameKeyWords);
        Mox_InitHashTable(&fontTable, MOX_ONE_WORD_KEYS);
        initialized = true;
    }
}

extern "C" XFontStruct *
Zel_GetFontStruct(Mox_Interp *interp, Zel_Window *winPtr, Zel_Uid name)
{
    ZelFontInit();
    // The key holds the name's address, not its text, so two requests share a font only if they
    // pass the same uid pointer for the same display.
    Mox_HashWord key[kNameKeyWords] = {(Mox_HashWord)name,
                                       (Mox_HashWord)winPtr->display};
    int isNew;
    Mox_HashEntry *nameHashPtr =
        Mox_CreateHashEntry(&nameTable, (const char *)key, &isNew);
    if (!isNew) {
        ZelFontRecord *fontPtr = (ZelFontRecord *)Mox_GetHashValue(nameHashPtr);
        fontPtr->refCount++;
        return fontPtr->font;
    }

    XFontStruct *font = XLoadQueryFont(winPtr->display, name);
    if (font == NULL) {
        // The entry was created before the load; left behind, it would make the next request for
        // this name take a missing record for a loaded font.
        Mox_DeleteHashEntry(nameHashPtr);
        Mox_AppendResult(interp, "font \"", name, "\" doesn't exist", NULL);
        return NULL;
    }
    ZelFontRecord *fontPtr = ZelNew(ZelFontRecord);
    fontPtr->font = font;
    fontPtr->display = winPtr->display;
    fontPtr->refCount = 1;
    fontPtr->nameHashPtr = nameHashPtr;
    Mox_HashEntry *fontHashPtr =
        Mox_CreateHashEntry(&fontTable, (const char *)font, &isNew);
    if (!isNew) {
        Mox_Panic("XFontStruct already registered in Zel_GetFontStruct");
    }
    Mox_SetHashValue(nameHashPtr, fontPtr);
    Mox_SetHashValue(fontHashPtr, fontPtr);
    return font;
}

extern "C" const char *
Zel_NameOfFontStruct(XFontStruct *font)
{
    // Shared by all calls: the text for an unregistered font lasts only until the next such call.
    static char idName[40];
    Mox_HashEntry *fontHashPtr =
        initialized ? Mox_FindHashEntry(&fontTable, (const char *)font) : NULL;
    if (fontHashPtr == NULL) {
        snprintf(idName, sizeof(idName), "font id 0x%lx", (unsigned long)font->fid);
        return idName;
    }
    ZelFontRecord *fontPtr = (ZelFontRecord *)Mox_GetHashValue(fontHashPtr);
    const Mox_HashWord *key =
        (const Mox_HashWord *)Mox_GetHashKey(&nameTable, fontPtr->nameHashPtr);
    // The first key word is the uid itself, so the record needs no copy of the name.
    return (const char *)key[0];
}

extern "C" void
Zel_FreeFontStruct(XFontStruct *font)
{
    if (!initialized) {
        Mox_Panic("Zel_FreeFontStruct called before Zel_GetFontStruct");
    }
    Mox_HashEntry *fontHashPtr = Mox_FindHashEntry(&fontTable, (const char *)font);
    if (fontHashPtr == NULL) {
        Mox_Panic("Zel_FreeFontStruct received unknown font argument");
    }
    ZelFontRecord *fontPtr = (ZelFontRecord *)Mox_GetHashValue(fontHashPtr);
    // With two holders the first call goes from 2 to 1 and returns; the second reaches 0 and frees
    // everything.
    if (--fontPtr->refCount > 0) {
        return;
    }
    XFreeFont(fontPtr->display, fontPtr->font);
    // Both entries go before the record, which holds the pointer to the name entry.
    Mox_DeleteHashEntry(fontPtr->nameHashPtr);
    Mox_DeleteHashEntry(fontHashPtr);
    ZelFree(fontPtr->types);
    ZelFree(fontPtr->widths);
    ZelFree(fontPtr);
    // Cleared whichever font was freed: a later font could get the same address and match a stale
    // record.
    lastFont = NULL;
    lastRecord = NULL;
}

extern "C" ZelFontRecord *
ZelFontRecordOf(XFontStruct *font, const char *caller)
{
    // The NULL test keeps a NULL font from matching the empty cache.
    if (font != lastFont || lastRecord == NULL) {
        Mox_HashEntry *fontHashPtr =
            initialized ? Mox_FindHashEntry(&fontTable, (const char *)font) : NULL;
        if (fontHashPtr == NULL) {
            Mox_Panic("%s received unknown font argument", caller);
        }
        lastFont = font;
        lastRecord = (ZelFontRecord *)Mox_GetHashValue(fontHashPtr);
    }
    // Character tables are built on first use here, then kept until the font's last holder frees
    // it.
    if (lastRecord->types == NULL) {
        ZelFontCharTable(lastRecord);
    }
    return lastRecord;
}
