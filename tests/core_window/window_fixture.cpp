/*
 * Builds window trees in memory by filling in a display and its screen by hand and then running
 * the core's own steps for records, linking and naming over them. An application comes first and
 * children hang from its main window. A window needs its id from giveId before eventFor, which
 * copies that id into the event.
 */
#include "window_fixture.h"

#include <string.h>

FakeApp *
newFakeApp(const char *displayName)
{
    FakeApp *app = new FakeApp();
    memset(&app->display, 0, sizeof(app->display));
    memset(&app->screen, 0, sizeof(app->screen));
    memset(&app->visual, 0, sizeof(app->visual));
    app->screen.display = &app->display;
    app->screen.root = 0x100;
    app->screen.root_visual = &app->visual;
    app->screen.root_depth = 24;
    app->screen.cmap = 0x200;
    app->display.nscreens = 1;
    app->display.screens = &app->screen;
    // The pointer is kept, not copied, so the caller's string has to outlive the display.
    app->display.display_name = (char *)displayName;
    app->dispPtr = ZelNewDisplayRecord(&app->display, displayName,
                                       (int)strlen(displayName));
    app->mainWindow = ZelAllocWindow(app->dispPtr, 0, NULL);
    app->mainWindow->flags |= ZEL_TOP_LEVEL;
    ZelNewMainRecord(NULL, app->mainWindow);
    return app;
}

Zel_Window *
newChild(Zel_Window *parent, const char *name)
{
    Zel_Window *winPtr =
        ZelAllocWindow(parent->displayRec, parent->screen, parent);
    return ZelLinkChildName(NULL, winPtr, parent, name) == 0 ? winPtr : NULL;
}

void
giveId(Zel_Window *winPtr, Window id)
{
    int isNew;
    winPtr->windowId = id;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&winPtr->displayRec->windowTable,
                                               (char *)id, &isNew);
    Mox_SetHashValue(entry, winPtr);
}

XEvent
eventFor(Zel_Window *winPtr, int type)
{
    XEvent event;
    memset(&event, 0, sizeof(event));
    event.type = type;
    event.xany.display = winPtr->display;
    event.xany.window = winPtr->windowId;
    // Key, button, motion and crossing events all hold root at the same place, so xbutton can fill
    // it for the whole range.
    if (type >= KeyPress && type <= LeaveNotify) {
        event.xbutton.root = winPtr->display->screens[winPtr->screen].root;
    } else if (type >= DestroyNotify && type <= CirculateNotify) {
        event.xmap.window = winPtr->windowId;  /* about the receiver itself */
    }
    return event;
}

void
drainEvents()
{
    while (Mox_DoOneEvent(DONT_WAIT)) {
    }
}
