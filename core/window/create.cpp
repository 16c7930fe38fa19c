/*
 * create.cpp --
 *
 *	Making windows: main windows, top-level windows and children, their
 *	names and path names, and finding them again by path or by id.  A
 *	new window has no platform window; that comes when it is first
 *	needed on screen (platform.cpp).
 */
#include "core/window/window_int.h"

#include <ctype.h>
#include <string.h>

/* The default event mask of a new window. */
#define ZEL_DEFAULT_EVENT_MASK                                          \
    (KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask  \
     | EnterWindowMask | LeaveWindowMask | PointerMotionMask             \
     | ExposureMask | VisibilityChangeMask | FocusChangeMask             \
     | PropertyChangeMask | ColormapChangeMask)

Zel_Uid zelActiveUid = NULL;
Zel_Uid zelDisabledUid = NULL;
Zel_Uid zelNormalUid = NULL;
ZelMainInfo *zelMainWindowList = NULL;
int zelNumMainWindows = 0;

/*
 * ZelAllocWindow --
 *
 *	A new window record with the defaults of a window that does not
 *	exist on the platform yet.  It takes its visual, depth and colormap
 *	from a parent on the same screen, else from the screen.
 */
extern "C" Zel_Window *
ZelAllocWindow(ZelDisplay *dispPtr, int screenNum, Zel_Window *parent)
{
    Zel_Window *winPtr = ZelNew(Zel_Window);
    Display *display = dispPtr->display;

    winPtr->display = display;
    winPtr->displayRec = dispPtr;
    winPtr->screen = screenNum;
    if (parent != NULL && parent->display == display
            && parent->screen == screenNum) {
        winPtr->visual = parent->visual;
        winPtr->depth = parent->depth;
        winPtr->attributes.colormap = parent->attributes.colormap;
    } else {
        Screen *screen = &display->screens[screenNum];
        winPtr->visual = screen->root_visual;
        winPtr->depth = screen->root_depth;
        winPtr->attributes.colormap = screen->cmap;
    }
    winPtr->winChanges.width = 1;
    winPtr->winChanges.height = 1;
    winPtr->changesDirty = ZEL_GEOMETRY_BITS;
    winPtr->attributes.background_pixmap = None;
    winPtr->attributes.border_pixmap = CopyFromParent;
    winPtr->attributes.bit_gravity = NorthWestGravity;
    winPtr->attributes.win_gravity = NorthWestGravity;
    winPtr->attributes.backing_store = NotUseful;
    winPtr->attributes.backing_planes = ~0UL;
    winPtr->attributes.event_mask = ZEL_DEFAULT_EVENT_MASK;
    winPtr->attributes.cursor = None;
    winPtr->attributesDirty = CWEventMask | CWColormap | CWBitGravity;
    winPtr->optionStackLevel = -1;
    winPtr->requestedWidth = 1;
    winPtr->requestedHeight = 1;
    return winPtr;
}

/*
 * ZelLinkChildName --
 *
 *	Puts a window on top of its parent's children and gives it its name
 *	and path.  A window that fails stays linked (and counted in its main
 *	record) until the caller destroys it.
 */
extern "C" int
ZelLinkChildName(Mox_Interp *interp, Zel_Window *winPtr, Zel_Window *parent,
                 const char *name)
{
    char staticPath[200];
    char *path = staticPath;
    size_t parentLength, nameLength;
    Mox_HashEntry *entry;
    int isNew;

    winPtr->parent = parent;
    if (parent->firstChild == NULL) {
        parent->firstChild = winPtr;
    } else {
        parent->lastChild->nextSibling = winPtr;
    }
    parent->lastChild = winPtr;
    winPtr->mainRec = parent->mainRec;
    winPtr->mainRec->windowRefs++;
    winPtr->name = Zel_GetUid(name);

    if (isupper((unsigned char)name[0])) {
        Mox_AppendResult(interp,
            "window name starts with an upper-case letter: \"", name, "\"",
            NULL);
        return 1;
    }

    parentLength = strlen(parent->path);
    nameLength = strlen(name);
    if (parentLength + nameLength + 2 > sizeof(staticPath)) {
        path = (char *)ZelAlloc(parentLength + nameLength + 2);
    }
    if (parentLength == 1) {
        path[0] = '.';
        memcpy(path + 1, name, nameLength + 1);
    } else {
        memcpy(path, parent->path, parentLength);
        path[parentLength] = '.';
        memcpy(path + parentLength + 1, name, nameLength + 1);
    }
    entry = Mox_CreateHashEntry(&winPtr->mainRec->pathTable, path, &isNew);
    if (path != staticPath) {
        ZelFree(path);
    }
    if (!isNew) {
        Mox_AppendResult(interp, "window name \"", name,
                         "\" already exists in parent", NULL);
        return 1;
    }
    Mox_SetHashValue(entry, winPtr);
    winPtr->path = Mox_GetHashKey(&winPtr->mainRec->pathTable, entry);
    return 0;
}

/*
 * ZelNewTopLevel --
 *
 *	A top-level window, named below its parent when one is given.  An
 *	empty screen name with a parent means the parent's screen.
 */
extern "C" Zel_Window *
ZelNewTopLevel(Mox_Interp *interp, Zel_Window *parent, const char *name,
               const char *screenName)
{
    static int initialized = 0;
    ZelDisplay *dispPtr;
    Zel_Window *winPtr;
    int screenId;

    if (!initialized) {
        initialized = 1;
        zelActiveUid = Zel_GetUid("active");
        zelDisabledUid = Zel_GetUid("disabled");
        zelNormalUid = Zel_GetUid("normal");
        Mox_CreateExitHandler(ZelDestroyAllMainWindows, NULL);
    }

    if (parent != NULL && screenName != NULL && screenName[0] == '\0') {
        dispPtr = parent->displayRec;
        screenId = parent->screen;
    } else {
        dispPtr = ZelOpenDisplayForScreen(interp, screenName, &screenId);
        if (dispPtr == NULL) {
            return NULL;
        }
    }

    winPtr = ZelAllocWindow(dispPtr, screenId, parent);
    winPtr->attributesDirty |= CWBorderPixel;
    winPtr->attributes.event_mask |= StructureNotifyMask;
    winPtr->flags |= ZEL_TOP_LEVEL;
    if (parent != NULL && ZelLinkChildName(interp, winPtr, parent, name) != 0) {
        Zel_DestroyWindow(winPtr);
        return NULL;
    }
    ZelWmNewWindow(winPtr);
    return winPtr;
}

/*
 * Zel_CreateWindow --
 *
 *	A child of parent, or a top-level window below it when a screen name
 *	is given.
 */
extern "C" Zel_Window *
Zel_CreateWindow(Mox_Interp *interp, Zel_Window *parent, const char *name,
                 const char *screenName)
{
    Zel_Window *winPtr;

    if (parent != NULL && (parent->flags & ZEL_ALREADY_DEAD)) {
        Mox_AppendResult(interp,
            "can't create window: parent has been destroyed", NULL);
        return NULL;
    }
    if (screenName != NULL) {
        return ZelNewTopLevel(interp, parent, name, screenName);
    }
    winPtr = ZelAllocWindow(parent->displayRec, parent->screen, parent);
    if (ZelLinkChildName(interp, winPtr, parent, name) != 0) {
        Zel_DestroyWindow(winPtr);
        return NULL;
    }
    return winPtr;
}

/*
 * Zel_CreateWindowFromPath --
 *
 *	A window named by its full path in the application of winPtr: the
 *	path up to the last dot names the parent.
 */
extern "C" Zel_Window *
Zel_CreateWindowFromPath(Mox_Interp *interp, Zel_Window *winPtr,
                         const char *pathName, const char *screenName)
{
    char staticParent[200];
    char *parentPath = staticParent;
    const char *dot = strrchr(pathName, '.');
    Zel_Window *parent;
    size_t length;

    if (dot == NULL) {
        Mox_AppendResult(interp, "bad window path name \"", pathName, "\"",
                         NULL);
        return NULL;
    }
    length = dot == pathName ? 1 : (size_t)(dot - pathName);
    if (length >= sizeof(staticParent)) {
        parentPath = (char *)ZelAlloc(length + 1);
    }
    memcpy(parentPath, pathName, length);
    parentPath[length] = '\0';
    parent = Zel_NameToWindow(interp, parentPath, winPtr);
    if (parentPath != staticParent) {
        ZelFree(parentPath);
    }
    if (parent == NULL) {
        return NULL;
    }
    if (parent->flags & ZEL_ALREADY_DEAD) {
        Mox_AppendResult(interp,
            "can't create window: parent has been destroyed", NULL);
        return NULL;
    }
    return Zel_CreateWindow(interp, parent, dot + 1, screenName);
}

/*
 * ZelNewMainRecord --
 *
 *	The per-application record of a new main window, with "." entered
 *	in its path table, at the head of the main-window list.
 */
extern "C" ZelMainInfo *
ZelNewMainRecord(Mox_Interp *interp, Zel_Window *winPtr)
{
    ZelMainInfo *mainPtr = ZelNew(ZelMainInfo);
    Mox_HashEntry *entry;
    int isNew;

    mainPtr->windowRefs = 1;
    mainPtr->mainWindow = winPtr;
    mainPtr->interp = interp;
    Mox_InitHashTable(&mainPtr->pathTable, MOX_STRING_KEYS);
    ZelBindInit(mainPtr);
    Mox_InitHashTable(&mainPtr->images, MOX_STRING_KEYS);
    mainPtr->nextMain = zelMainWindowList;
    zelMainWindowList = mainPtr;
    winPtr->mainRec = mainPtr;

    entry = Mox_CreateHashEntry(&mainPtr->pathTable, ".", &isNew);
    Mox_SetHashValue(entry, winPtr);
    winPtr->path = Mox_GetHashKey(&mainPtr->pathTable, entry);
    return mainPtr;
}

/* Sets a global setting to a text. */
static void
SetSetting(Mox_Interp *interp, const char *name, const char *value)
{
    Var var = LangFindVar(interp, NULL, name);
    Mox_SetVar(interp, var, value, ZEL_GLOBAL_ONLY);
    LangFreeVar(var);
}

/*
 * ZelCreateMainWindow --
 *
 *	The main window "." of a new application on the named screen.
 */
extern "C" Zel_Window *
ZelCreateMainWindow(Mox_Interp *interp, const char *screenName,
                    const char *baseName)
{
    const char *libDir = LangLibraryDir();
    Zel_Window *winPtr;
    ZelMainInfo *mainPtr;

    winPtr = ZelNewTopLevel(interp, NULL, baseName, screenName);
    if (winPtr == NULL) {
        return NULL;
    }
    mainPtr = ZelNewMainRecord(interp, winPtr);

    /* The setting need not exist; the field then stays 0. */
    if (Mox_LinkVar(interp, "zel_strictMotif", (char *)&mainPtr->strictMotif,
                    ZEL_LINK_BOOLEAN) != 0) {
        Mox_ResetResult(interp);
    }

    winPtr->name = Zel_GetUid(Zel_SetAppName(winPtr, baseName));
    SetInterpMainWindow(interp, winPtr);
    if (libDir != NULL) {
        SetSetting(interp, "zel_library", libDir);
    }
    SetSetting(interp, "zel_patchLevel", "4.2p2");
    SetSetting(interp, "zel_version", "4.2");
    zelNumMainWindows++;
    return winPtr;
}

/*
 * Zel_GetNumMainWindows --
 *
 *	How many main windows exist; the event loop runs while any does.
 */
extern "C" int
Zel_GetNumMainWindows(void)
{
    return zelNumMainWindows;
}

/*
 * Zel_NameToWindow --
 *
 *	The window of a path in the application of winPtr.
 */
extern "C" Zel_Window *
Zel_NameToWindow(Mox_Interp *interp, const char *pathName, Zel_Window *winPtr)
{
    Mox_HashEntry *entry = NULL;

    if (winPtr != NULL && winPtr->mainRec != NULL) {
        entry = Mox_FindHashEntry(&winPtr->mainRec->pathTable, pathName);
    }
    if (entry == NULL) {
        Mox_AppendResult(interp, "bad window path name \"", pathName, "\"",
                         NULL);
        return NULL;
    }
    return (Zel_Window *)Mox_GetHashValue(entry);
}

/*
 * Zel_IdToWindow --
 *
 *	The window behind a platform window id of a display, or NULL.
 */
extern "C" Zel_Window *
Zel_IdToWindow(Display *display, Window window)
{
    ZelDisplay *dispPtr = ZelGetDisplay(display);
    Mox_HashEntry *entry;

    if (dispPtr == NULL) {
        return NULL;
    }
    entry = Mox_FindHashEntry(&dispPtr->windowTable, (char *)window);
    return entry == NULL ? NULL : (Zel_Window *)Mox_GetHashValue(entry);
}

/*
 * Zel_SetClass --
 *
 *	The window's class, which the option database looks options up by.
 */
extern "C" void
Zel_SetClass(Zel_Window *winPtr, const char *className)
{
    winPtr->className = Zel_GetUid(className);
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        ZelWmSetClass(winPtr);
    }
    ZelOptionClassChanged(winPtr);
}

/*
 * Zel_StrictMotif --
 *
 *	The strict-Motif setting of the window's application.
 */
extern "C" int
Zel_StrictMotif(Zel_Window *winPtr)
{
    return winPtr->mainRec != NULL ? winPtr->mainRec->strictMotif : 0;
}
