/*
 * window_table.cpp --
 *
 *	The port's own map from platform window handles to the drawables of
 *	its windows and frames.  A handle that is not there belongs to some
 *	other program, or to no window of the toolkit.
 */
#include "os2/zelos2.h"

namespace {

Mox_HashTable windowTable;
bool tableReady;

Mox_HashTable *
table(void)
{
    if (!tableReady) {
        Mox_InitHashTable(&windowTable, MOX_ONE_WORD_KEYS);
        tableReady = true;
    }
    return &windowTable;
}

} // namespace

extern "C" ZelOS2Drawable *
ZelOS2LookupWindow(HWND hwnd)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(table(), (const char *)hwnd);
    return entry != NULL ? (ZelOS2Drawable *)Mox_GetHashValue(entry) : NULL;
}

/* A handle is entered once, while its window is being created. */
extern "C" void
ZelOS2EnterWindow(HWND hwnd, ZelOS2Drawable *drawPtr)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(table(), (const char *)hwnd, &isNew);
    if (!isNew) {
        Mox_Panic("Duplicate window handle: %p", (void *)hwnd);
    }
    Mox_SetHashValue(entry, drawPtr);
}

extern "C" void
ZelOS2ClearWindowTable(void)
{
    if (!tableReady) return;
    Mox_DeleteHashTable(&windowTable);
    tableReady = false;
}

extern "C" void
ZelOS2ForgetWindow(HWND hwnd)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(table(), (const char *)hwnd);
    if (entry != NULL) Mox_DeleteHashEntry(entry);
}
