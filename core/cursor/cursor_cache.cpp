/*
 * cursor_cache.cpp --
 *
 *	Shared cursors, by name or by bitmap data.  The platform makes and
 *	frees the cursor records (their head is ZelCursor, zel/resources.h);
 *	this cache counts their holders and finds a record again from its
 *	handle.
 */
#include "core/window/window_int.h"
#include "zel/resources.h"

#include <stdio.h>

namespace {

/* Key words: {name uid, display}; {source, mask, width, height, x hot,
 * y hot, foreground uid, background uid, display}; {display, cursor}. */
const int kNameKeyWords = 2;
const int kDataKeyWords = 9;
// The display is part of the key because a cursor id is unique only within its display.
const int kIdKeyWords = 2;

// Set by the first request for a cursor; until then the tables must not be searched.
bool initialized = false;
Mox_HashTable nameTable;
Mox_HashTable dataTable;
Mox_HashTable idTable;

void
cursorInit(void)
{
    if (!initialized) {
        Mox_InitHashTable(&nameTable, kNameKeyWords);
        Mox_InitHashTable(&dataTable, kDataKeyWords);
        Mox_InitHashTable(&idTable, kIdKeyWords);
        initialized = true;
    }
}

/* Enters a new platform record in its cache and in the id table. */
Cursor
registerCursor(ZelCursor *cursorPtr, Display *display, Mox_HashTable *table,
               Mox_HashEntry *hashPtr, const char *caller)
{
    // The caller that asked for the cursor is its first holder.
    cursorPtr->refCount = 1;
    // Table and entry are kept in the record so that Zel_FreeCursor can remove the entry without
    // rebuilding its key, and Zel_NameOfCursor can tell named cursors from the others.
    cursorPtr->otherTable = table;
    cursorPtr->hashPtr = hashPtr;
    Mox_HashWord idKey[kIdKeyWords] = {(Mox_HashWord)display, (Mox_HashWord)cursorPtr->cursor};
    int isNew;
    Mox_HashEntry *idHashPtr = Mox_CreateHashEntry(&idTable, (const char *)idKey, &isNew);
    // One handle leads to one record; a second record under the same id would make releases count
    // against the wrong holder.
    if (!isNew) {
        Mox_Panic("cursor already registered in %s", caller);
    }
    // The caller created this entry without a value; from here on a lookup of the same key finds
    // the record.
    Mox_SetHashValue(hashPtr, cursorPtr);
    Mox_SetHashValue(idHashPtr, cursorPtr);
    return cursorPtr->cursor;
}

Mox_HashEntry *
findId(Display *display, Cursor cursor)
{
    Mox_HashWord idKey[kIdKeyWords] = {(Mox_HashWord)display, (Mox_HashWord)cursor};
    return Mox_FindHashEntry(&idTable, (const char *)idKey);
}

} // namespace

// Gives a cursor that the caller holds until it calls Zel_FreeCursor. A repeated name on the same
// display only raises the count and never reaches the platform.
extern "C" Cursor
Zel_GetCursor(Mox_Interp *interp, Zel_Window *winPtr, Arg string)
{
    cursorInit();
    // The key holds the uid pointer, not the characters, and Zel_NameOfCursor reads it back as the
    // name.
    Mox_HashWord key[kNameKeyWords] = {(Mox_HashWord)Zel_GetUid(LangString(string)),
                                       (Mox_HashWord)winPtr->display};
    int isNew;
    Mox_HashEntry *hashPtr = Mox_CreateHashEntry(&nameTable, (const char *)key, &isNew);
    if (!isNew) {
        ZelCursor *cursorPtr = (ZelCursor *)Mox_GetHashValue(hashPtr);
        cursorPtr->refCount++;
        return cursorPtr->cursor;
    }
    ZelCursor *cursorPtr = ZelGetCursorByName(interp, winPtr, string);
    if (cursorPtr == NULL) {
        // The entry was made before the platform was asked. Left behind, it would look like a hit
        // next time, with no record to count.
        Mox_DeleteHashEntry(hashPtr);
        return None;
    }
    return registerCursor(cursorPtr, winPtr->display, &nameTable, hashPtr, "Zel_GetCursor");
}

extern "C" Cursor
Zel_GetCursorFromData(Mox_Interp *interp, Zel_Window *winPtr, char *source, char *mask,
                      int width, int height, int xHot, int yHot, Zel_Uid fg, Zel_Uid bg)
{
    cursorInit();
    // Source and mask count by address, not by content: equal bits stored elsewhere make a
    // separate cursor.
    Mox_HashWord key[kDataKeyWords] = {
        (Mox_HashWord)source, (Mox_HashWord)mask,   (Mox_HashWord)width,
        (Mox_HashWord)height, (Mox_HashWord)xHot,   (Mox_HashWord)yHot,
        (Mox_HashWord)fg,     (Mox_HashWord)bg,     (Mox_HashWord)winPtr->display};
    int isNew;
    Mox_HashEntry *hashPtr = Mox_CreateHashEntry(&dataTable, (const char *)key, &isNew);
    if (!isNew) {
        ZelCursor *cursorPtr = (ZelCursor *)Mox_GetHashValue(hashPtr);
        cursorPtr->refCount++;
        return cursorPtr->cursor;
    }

    XColor fgColor = {}, bgColor = {};
    Colormap colormap = winPtr->attributes.colormap;
    // The two arrays run in parallel, foreground first, so a message names the first colour that
    // fails to parse.
    const Zel_Uid names[] = {fg, bg};
    XColor *colors[] = {&fgColor, &bgColor};
    for (int i = 0; i < 2; i++) {
        if (!XParseColor(winPtr->display, colormap, names[i], colors[i])) {
            Mox_DeleteHashEntry(hashPtr);
            Mox_AppendResult(interp, "invalid color name \"", names[i], "\"", NULL);
            return None;
        }
    }
    ZelCursor *cursorPtr = ZelCreateCursorFromData(winPtr, source, mask, width, height, xHot,
                                                   yHot, fgColor, bgColor);
    if (cursorPtr == NULL) {
        // As with a colour that fails, the empty entry must go before returning.
        Mox_DeleteHashEntry(hashPtr);
        return None;
    }
    return registerCursor(cursorPtr, winPtr->display, &dataTable, hashPtr,
                          "Zel_GetCursorFromData");
}

// Gives the name for a cursor made by name; one made from data, or one not in the cache, gets its
// id in hexadecimal, so 26 reads "cursor id 0x1a".
extern "C" const char *
Zel_NameOfCursor(Display *display, Cursor cursor)
{
    Mox_HashEntry *idHashPtr = initialized ? findId(display, cursor) : NULL;
    if (idHashPtr != NULL) {
        ZelCursor *cursorPtr = (ZelCursor *)Mox_GetHashValue(idHashPtr);
        if (cursorPtr->otherTable == &nameTable) {
            return (const char *)((Mox_HashWord *)Mox_GetHashKey(&nameTable,
                                                                 cursorPtr->hashPtr))[0];
        }
    }
    // Shared by all calls: the next id written here replaces the text an earlier caller still
    // points to.
    static char idName[40];
    snprintf(idName, sizeof(idName), "cursor id 0x%lx", (unsigned long)cursor);
    return idName;
}

extern "C" void
Zel_FreeCursor(Display *display, Cursor cursor)
{
    if (!initialized) {
        Mox_Panic("Zel_FreeCursor called before Zel_GetCursor");
    }
    Mox_HashEntry *idHashPtr = findId(display, cursor);
    if (idHashPtr == NULL) {
        Mox_Panic("Zel_FreeCursor received unknown cursor argument");
    }
    ZelCursor *cursorPtr = (ZelCursor *)Mox_GetHashValue(idHashPtr);
    // Two requests for one name leave a count of 2, so the first release stops here and the second
    // goes on to free the record.
    if (--cursorPtr->refCount > 0) {
        return;
    }
    // Both entries go before the record does, since the first is reached through it and no lookup
    // may find a freed record.
    Mox_DeleteHashEntry(cursorPtr->hashPtr);
    Mox_DeleteHashEntry(idHashPtr);
    ZelFreeCursor(cursorPtr);
}
