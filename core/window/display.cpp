/*
 * display.cpp --
 *
 *	Display records: one per open display, found by the display or by
 *	the name a window was asked for, and kept for the life of the
 *	process.
 */
#include "core/window/window_int.h"

#include <limits.h>
#include <string.h>

ZelDisplay *zelDisplayList = NULL;

/*
 * ZelNewDisplayRecord --
 *
 *	A record for an open display, named by the first length characters
 *	of name, put at the head of the display list.
 */
extern "C" ZelDisplay *
ZelNewDisplayRecord(Display *display, const char *name, int length)
{
    ZelDisplay *dispPtr = ZelNew(ZelDisplay);

    dispPtr->display = display;
    dispPtr->name = (char *)ZelAlloc(length + 1);
    memcpy(dispPtr->name, name, length);
    dispPtr->name[length] = '\0';
    dispPtr->modifierInfoStale = 1;
    Mox_InitHashTable(&dispPtr->windowTable, MOX_ONE_WORD_KEYS);
    dispPtr->next = zelDisplayList;
    zelDisplayList = dispPtr;
    return dispPtr;
}

/*
 * ZelParseScreenName --
 *
 *	Splits "name.screen" into the length of the display name and the
 *	screen number.  Only a dot followed by digits at the very end counts;
 *	anything else names screen 0 of the whole name.  A number too large
 *	for an int gives -1, so that it can never index the screens.
 */
extern "C" int
ZelParseScreenName(const char *name, int *lengthPtr)
{
    int length = (int)strlen(name);
    const char *p = name + length - 1;
    long screen = 0;

    *lengthPtr = length;
    if (length == 0) {
        return 0;
    }
    while (p > name && *p >= '0' && *p <= '9') {
        p--;
    }
    if (*p != '.' || p[1] == '\0') {
        return 0;
    }
    for (const char *d = p + 1; *d != '\0'; d++) {
        screen = screen * 10 + (*d - '0');
        if (screen > INT_MAX) {
            screen = -1;
            break;
        }
    }
    *lengthPtr = (int)(p - name);
    return (int)screen;
}

/*
 * ZelOpenDisplayForScreen --
 *
 *	The display record for a screen name, opening the display when no
 *	record has its name yet.  NULL with a message on failure.
 */
extern "C" ZelDisplay *
ZelOpenDisplayForScreen(Mox_Interp *interp, const char *screenName,
                        int *screenPtr)
{
    ZelDisplay *dispPtr;
    int length, screenId;

    screenName = ZelGetDefaultScreenName(interp, screenName);
    if (screenName == NULL) {
        Mox_AppendResult(interp,
            "no display name and no $DISPLAY environment variable", NULL);
        return NULL;
    }
    screenId = ZelParseScreenName(screenName, &length);

    for (dispPtr = zelDisplayList; dispPtr != NULL; dispPtr = dispPtr->next) {
        if (strncmp(dispPtr->name, screenName, length) == 0
                && dispPtr->name[length] == '\0') {
            break;
        }
    }
    if (dispPtr == NULL) {
        Display *display = XOpenDisplay(screenName);
        if (display == NULL) {
            Mox_AppendResult(interp, "couldn't connect to display \"",
                             screenName, "\"", NULL);
            return NULL;
        }
        dispPtr = ZelNewDisplayRecord(display, screenName, length);
    }
    if (screenId < 0) {
        Mox_AppendResult(interp, "bad screen number \"",
                         screenName + length + 1, "\"", NULL);
        return NULL;
    }
    if (screenId >= dispPtr->display->nscreens) {
        Mox_SprintfResult(interp, "bad screen number \"%d\"", screenId);
        return NULL;
    }
    *screenPtr = screenId;
    return dispPtr;
}

/*
 * ZelGetDisplay --
 *
 *	The record of an open display, or NULL.
 */
extern "C" ZelDisplay *
ZelGetDisplay(Display *display)
{
    ZelDisplay *dispPtr;

    for (dispPtr = zelDisplayList; dispPtr != NULL; dispPtr = dispPtr->next) {
        if (dispPtr->display == display) {
            break;
        }
    }
    return dispPtr;
}

/*
 * Zel_DisplayName --
 *
 *	The name the window's display was opened with.
 */
extern "C" const char *
Zel_DisplayName(Zel_Window *winPtr)
{
    return winPtr->display->display_name;
}
