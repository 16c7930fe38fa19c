/*
 * registry.cpp --
 *
 *	The name registry of a display: the "InterpRegistry" property on the
 *	root window of screen 0, which lists every registered application of
 *	every process on the display with its communication window.  It is
 *	read into a private copy, searched and changed there, and written
 *	back when closed.  Any program can write the property, so entries
 *	are checked for their form and every walk is bounded by the length
 *	actually read.
 */
#include "core/send/send_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The window whose property is the registry. */
static Window
RegistryWindow(ZelDisplay *dispPtr)
{
    return dispPtr->display->screens[0].root;
}

static void *
RegAlloc(size_t size)
{
    void *block = calloc(1, size);

    if (block == NULL) {
        Mox_Panic("out of memory in the name registry");
    }
    return block;
}

/*
 * ZelRegFromText --
 *
 *	A registry holding a copy of text.  A text that does not end in a
 *	zero byte counts one byte more, the zero that terminates it.
 */
extern "C" ZelNameRegistry *
ZelRegFromText(ZelDisplay *dispPtr, const char *text, unsigned long length,
               int lock)
{
    ZelNameRegistry *regPtr = (ZelNameRegistry *)RegAlloc(sizeof(*regPtr));

    regPtr->dispPtr = dispPtr;
    regPtr->locked = lock;
    regPtr->property = (char *)RegAlloc(length + 2);
    if (length > 0) {
        memcpy(regPtr->property, text, length);
        if (text[length - 1] != '\0') {
            length++;
        }
    }
    regPtr->length = length;
    return regPtr;
}

/*
 * ZelRegOpen --
 *
 *	Reads the registry of a display.  A registry of the wrong type or
 *	format, or one that cannot be read, is thrown away.
 */
extern "C" ZelNameRegistry *
ZelRegOpen(ZelDisplay *dispPtr, int lock)
{
    Display *display = dispPtr->display;
    ZelPropertyText prop;
    ZelNameRegistry *regPtr;
    int result;

    result = ZelSendReadProperty(display, RegistryWindow(dispPtr),
                                 dispPtr->registryProperty, 0, &prop);
    if (result == Success && prop.text != NULL) {
        regPtr = ZelRegFromText(dispPtr, prop.text, prop.length, lock);
        regPtr->fromPlatform = 1;
    } else {
        if (result != Success || prop.type != None) {
            XDeleteProperty(display, RegistryWindow(dispPtr),
                            dispPtr->registryProperty);
        }
        regPtr = ZelRegFromText(dispPtr, NULL, 0, lock);
    }
    ZelSendFreeProperty(&prop);
    return regPtr;
}

/*
 * ZelRegEntryName --
 *
 *	The name of the entry at [entry, end) (the text after its first
 *	blank, ending in the zero byte at end), or NULL when it has no
 *	blank.  *idPtr gets the window id in front, None when that is not
 *	a hexadecimal id.
 */
extern "C" const char *
ZelRegEntryName(const char *entry, const char *end, Window *idPtr)
{
    const char *blank = (const char *)memchr(entry, ' ', (size_t)(end - entry));

    *idPtr = None;
    if (blank == NULL) {
        return NULL;
    }
    if (!ZelSendParseWindowId(entry, blank, idPtr)) {
        *idPtr = None;
    }
    return blank + 1;
}

/*
 * FindEntry --
 *
 *	The first entry named name, NULL if none; with needId, only an entry
 *	with a well-formed window id counts.  *nextPtr gets the start of the
 *	entry after it and *idPtr its window id.
 */
static char *
FindEntry(ZelNameRegistry *regPtr, const char *name, int needId,
          char **nextPtr, Window *idPtr)
{
    char *end = regPtr->property + regPtr->length;
    char *p, *entryEnd;

    for (p = regPtr->property; p < end; p = entryEnd + 1) {
        const char *entryName;

        entryEnd = (char *)ZelSendFieldEnd(p, end);
        entryName = ZelRegEntryName(p, entryEnd, idPtr);
        if (entryName != NULL && strcmp(entryName, name) == 0
                && (!needId || *idPtr != None)) {
            *nextPtr = entryEnd < end ? entryEnd + 1 : end;
            return p;
        }
    }
    return NULL;
}

/*
 * ZelRegFindName --
 *
 *	The communication window registered under name, None if none.
 */
extern "C" Window
ZelRegFindName(ZelNameRegistry *regPtr, const char *name)
{
    char *next;
    Window id;

    if (FindEntry(regPtr, name, 1, &next, &id) == NULL) {
        return None;
    }
    return id;
}

/*
 * ZelRegDeleteName --
 *
 *	Removes the first entry of that name.
 */
extern "C" void
ZelRegDeleteName(ZelNameRegistry *regPtr, const char *name)
{
    char *end = regPtr->property + regPtr->length;
    char *next;
    Window id;
    char *entry = FindEntry(regPtr, name, 0, &next, &id);

    if (entry == NULL) {
        return;
    }
    memmove(entry, next, (size_t)(end - next));
    regPtr->length -= (unsigned long)(next - entry);
    regPtr->property[regPtr->length] = '\0';
    regPtr->modified = 1;
}

/*
 * ZelRegAddName --
 *
 *	Puts an entry for name in front.
 */
extern "C" void
ZelRegAddName(ZelNameRegistry *regPtr, const char *name, Window commWindow)
{
    char id[2 * sizeof(Window) + 2];
    size_t idLength = (size_t)snprintf(id, sizeof(id), "%lx ", (unsigned long)commWindow);
    size_t nameLength = strlen(name);
    size_t entryLength = idLength + nameLength + 1;
    char *text = (char *)RegAlloc(entryLength + regPtr->length + 1);

    memcpy(text, id, idLength);
    memcpy(text + idLength, name, nameLength);
    memcpy(text + entryLength, regPtr->property, regPtr->length);
    free(regPtr->property);
    regPtr->property = text;
    regPtr->length += entryLength;
    regPtr->fromPlatform = 0;
    regPtr->modified = 1;
}

/*
 * ZelRegClose --
 *
 *	Writes a changed registry back and frees the copy.
 */
extern "C" void
ZelRegClose(ZelNameRegistry *regPtr)
{
    if (regPtr->modified) {
        if (!regPtr->locked) {
            Mox_Panic("The name registry was modified without being locked!");
        }
        XChangeProperty(regPtr->dispPtr->display, RegistryWindow(regPtr->dispPtr),
                        regPtr->dispPtr->registryProperty, XA_STRING, 8,
                        PropModeReplace, (const unsigned char *)regPtr->property,
                        (int)regPtr->length);
    }
    free(regPtr->property);
    free(regPtr);
}
