/*
 * platform.cpp --
 *
 *	The platform side of a window: making the platform window when it is
 *	first needed, mapping and unmapping, geometry, attributes and
 *	stacking.  Until the platform window exists every change is only
 *	recorded in the window record, with a dirty bit, and the platform
 *	window is then made with the recorded values.
 */
#include "core/window/window_int.h"

#include <stddef.h>
#include <string.h>

/*
 * The first later sibling that has a platform window and is not a
 * top-level window: the platform window this one stacks just below.
 */
static Zel_Window *
NextStackedSibling(Zel_Window *winPtr)
{
    Zel_Window *sibling;

    for (sibling = winPtr->nextSibling; sibling != NULL;
            sibling = sibling->nextSibling) {
        if (sibling->windowId != None && !(sibling->flags & ZEL_TOP_LEVEL)) {
            break;
        }
    }
    return sibling;
}

/* Stacks the platform window under sibling. */
static void
StackBelow(Zel_Window *winPtr, Zel_Window *sibling)
{
    XWindowChanges changes;

    changes.sibling = sibling->windowId;
    changes.stack_mode = Below;
    XConfigureWindow(winPtr->display, winPtr->windowId,
                     CWSibling | CWStackMode, &changes);
}

/* The fields that every structure notification starts with. */
static void
InitStructureEvent(Zel_Window *winPtr, XEvent *eventPtr, int type)
{
    memset(eventPtr, 0, sizeof(*eventPtr));
    eventPtr->type = type;
    eventPtr->xany.serial = winPtr->display->last_request_read;
    eventPtr->xany.send_event = False;
    eventPtr->xany.display = winPtr->display;
    /* event and window: the first two window fields of every kind */
    eventPtr->xmap.event = winPtr->windowId;
    eventPtr->xmap.window = winPtr->windowId;
}

/*
 * ZelSendConfigureNotify --
 *
 *	Dispatches at once a ConfigureNotify that tells the window's
 *	handlers its recorded geometry.
 */
extern "C" void
ZelSendConfigureNotify(Zel_Window *winPtr)
{
    XEvent event;

    InitStructureEvent(winPtr, &event, ConfigureNotify);
    event.xconfigure.x = winPtr->winChanges.x;
    event.xconfigure.y = winPtr->winChanges.y;
    event.xconfigure.width = winPtr->winChanges.width;
    event.xconfigure.height = winPtr->winChanges.height;
    event.xconfigure.border_width = winPtr->winChanges.border_width;
    event.xconfigure.above = winPtr->winChanges.stack_mode == Above
        ? winPtr->winChanges.sibling : None;
    event.xconfigure.override_redirect = winPtr->attributes.override_redirect;
    Zel_HandleEvent(&event);
}

/*
 * MakeParentExist --
 *
 *	Making the parent may dispatch the ConfigureNotify it owes, and its
 *	handlers may destroy the parent, the window or both; the window is
 *	held meanwhile.  1 when the window can still be made in its parent:
 *	it did not die there, and the parent is still its parent and exists.
 *	A dead window is made only for its DestroyNotify; should its parent
 *	go meanwhile, the parent's destruction orphans it.
 */
static int
MakeParentExist(Zel_Window *winPtr)
{
    unsigned int wasDead = winPtr->flags & ZEL_ALREADY_DEAD;
    int usable;

    Mox_Preserve((ClientData)winPtr);
    Zel_MakeWindowExist(winPtr->parent);
    usable = (winPtr->flags & ZEL_ALREADY_DEAD) == wasDead
        && winPtr->parent != NULL && winPtr->parent->windowId != None;
    Mox_Release((ClientData)winPtr);
    return usable;
}

/*
 * Zel_MakeWindowExist --
 *
 *	Creates the platform window, its parent's first, from the recorded
 *	geometry and attributes.  The ConfigureNotify a window owes is its
 *	last step: a caller that goes on using the window after it must
 *	hold the record, since the handlers may destroy the window.
 */
extern "C" void
Zel_MakeWindowExist(Zel_Window *winPtr)
{
    Mox_HashEntry *entry;
    Window parentId;
    int isNew;

    if (winPtr->windowId != None) {
        return;
    }
    if ((winPtr->flags & ZEL_TOP_LEVEL) || winPtr->parent == NULL) {
        parentId = XRootWindow(winPtr->display, winPtr->screen);
    } else {
        if (winPtr->parent->windowId == None && !MakeParentExist(winPtr)) {
            return;
        }
        parentId = winPtr->parent->windowId;
    }

    winPtr->windowId = ZelMakeWindow(winPtr, parentId);
    if (winPtr->windowId == None) {
        /* The platform could not make it: the window stays unmade, and
         * None must never name a window in the table. */
        return;
    }
    entry = Mox_CreateHashEntry(&winPtr->displayRec->windowTable,
                                (char *)winPtr->windowId, &isNew);
    Mox_SetHashValue(entry, winPtr);
    winPtr->attributesDirty = 0;
    winPtr->changesDirty = 0;

    if (!(winPtr->flags & ZEL_TOP_LEVEL)) {
        Zel_Window *sibling = NextStackedSibling(winPtr);

        if (sibling != NULL) {
            StackBelow(winPtr, sibling);
        }
        if (winPtr->parent != NULL && winPtr->parent->attributes.colormap
                != winPtr->attributes.colormap) {
            ZelWmAddToColormapWindows(winPtr);
            winPtr->flags |= ZEL_WM_COLORMAP_WINDOW;
        }
    }

    if ((winPtr->flags & ZEL_NEED_CONFIG_NOTIFY)
            && !(winPtr->flags & ZEL_ALREADY_DEAD)) {
        winPtr->flags &= ~ZEL_NEED_CONFIG_NOTIFY;
        ZelSendConfigureNotify(winPtr);
    }
}

/*
 * ZelMakeWindowExistHeld --
 *
 *	Zel_MakeWindowExist for a caller that goes on using the window,
 *	which is held across the ConfigureNotify it may owe.  1 when the
 *	window is still alive afterwards (its windowId tells whether the
 *	platform made it); 0 when it is dead, and then the record may be
 *	freed already.
 */
extern "C" int
ZelMakeWindowExistHeld(Zel_Window *winPtr)
{
    int alive;

    if (winPtr->windowId != None) {
        return 1;
    }
    Mox_Preserve((ClientData)winPtr);
    Zel_MakeWindowExist(winPtr);
    alive = !(winPtr->flags & ZEL_ALREADY_DEAD);
    Mox_Release((ClientData)winPtr);
    return alive;
}

/*
 * Zel_MapWindow, Zel_UnmapWindow --
 *
 *	Top-level windows are the window manager's to map; children are
 *	mapped here and told so at once.
 */
extern "C" void
Zel_MapWindow(Zel_Window *winPtr)
{
    XEvent event;

    if (winPtr->flags & ZEL_MAPPED) {
        return;
    }
    if (!ZelMakeWindowExistHeld(winPtr) || winPtr->windowId == None) {
        return;
    }
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        ZelWmMapWindow(winPtr);
        return;
    }
    winPtr->flags |= ZEL_MAPPED;
    XMapWindow(winPtr->display, winPtr->windowId);
    InitStructureEvent(winPtr, &event, MapNotify);
    event.xmap.override_redirect = winPtr->attributes.override_redirect;
    Zel_HandleEvent(&event);
}

extern "C" void
Zel_UnmapWindow(Zel_Window *winPtr)
{
    XEvent event;

    if (!(winPtr->flags & ZEL_MAPPED) || (winPtr->flags & ZEL_ALREADY_DEAD)) {
        return;
    }
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        ZelWmUnmapWindow(winPtr);
        return;
    }
    winPtr->flags &= ~ZEL_MAPPED;
    XUnmapWindow(winPtr->display, winPtr->windowId);
    InitStructureEvent(winPtr, &event, UnmapNotify);
    event.xunmap.from_configure = False;
    Zel_HandleEvent(&event);
}

/*
 * GeometryRecorded --
 *
 *	After new geometry is stored and, when the platform window exists,
 *	passed on: a child's handlers hear of it now, a window not made yet
 *	owes them a ConfigureNotify for when it is.
 */
static void
GeometryRecorded(Zel_Window *winPtr, unsigned int bits)
{
    if (winPtr->windowId != None) {
        if (!(winPtr->flags & ZEL_TOP_LEVEL)) {
            ZelSendConfigureNotify(winPtr);
        }
    } else {
        winPtr->changesDirty |= bits;
        winPtr->flags |= ZEL_NEED_CONFIG_NOTIFY;
    }
}

/* The geometry members of XWindowChanges, by their mask bit. */
static const struct {
    unsigned int bit;
    size_t offset;
} geometryFields[] = {
    {CWX, offsetof(XWindowChanges, x)},
    {CWY, offsetof(XWindowChanges, y)},
    {CWWidth, offsetof(XWindowChanges, width)},
    {CWHeight, offsetof(XWindowChanges, height)},
    {CWBorderWidth, offsetof(XWindowChanges, border_width)},
};

extern "C" void
Zel_ConfigureWindow(Zel_Window *winPtr, unsigned int valueMask,
                    XWindowChanges *valuePtr)
{
    if (valueMask & (CWSibling | CWStackMode)) {
        Mox_Panic("Can't set sibling or stack mode from Zel_ConfigureWindow.");
    }
    for (const auto &field : geometryFields) {
        if (valueMask & field.bit) {
            memcpy((char *)&winPtr->winChanges + field.offset,
                   (char *)valuePtr + field.offset, sizeof(int));
        }
    }
    if (winPtr->windowId != None) {
        XConfigureWindow(winPtr->display, winPtr->windowId, valueMask,
                         valuePtr);
    }
    GeometryRecorded(winPtr, valueMask);
}

extern "C" void
Zel_MoveWindow(Zel_Window *winPtr, int x, int y)
{
    winPtr->winChanges.x = x;
    winPtr->winChanges.y = y;
    if (winPtr->windowId != None) {
        XMoveWindow(winPtr->display, winPtr->windowId, x, y);
    }
    GeometryRecorded(winPtr, CWX | CWY);
}

extern "C" void
Zel_ResizeWindow(Zel_Window *winPtr, int width, int height)
{
    winPtr->winChanges.width = width;
    winPtr->winChanges.height = height;
    if (winPtr->windowId != None) {
        XResizeWindow(winPtr->display, winPtr->windowId, (unsigned)width,
                      (unsigned)height);
    }
    GeometryRecorded(winPtr, CWWidth | CWHeight);
}

extern "C" void
Zel_MoveResizeWindow(Zel_Window *winPtr, int x, int y, int width, int height)
{
    winPtr->winChanges.x = x;
    winPtr->winChanges.y = y;
    winPtr->winChanges.width = width;
    winPtr->winChanges.height = height;
    if (winPtr->windowId != None) {
        XMoveResizeWindow(winPtr->display, winPtr->windowId, x, y,
                          (unsigned)width, (unsigned)height);
    }
    GeometryRecorded(winPtr, CWX | CWY | CWWidth | CWHeight);
}

extern "C" void
Zel_SetWindowBorderWidth(Zel_Window *winPtr, int width)
{
    winPtr->winChanges.border_width = width;
    if (winPtr->windowId != None) {
        XSetWindowBorderWidth(winPtr->display, winPtr->windowId,
                              (unsigned)width);
    }
    GeometryRecorded(winPtr, CWBorderWidth);
}

/* The members of XSetWindowAttributes, by their mask bit. */
#define ZEL_ATTRIBUTE(bit, member)                   \
    {bit, offsetof(XSetWindowAttributes, member),    \
     sizeof(((XSetWindowAttributes *)0)->member)}

static const struct {
    unsigned long bit;
    size_t offset;
    size_t size;
} attributeFields[] = {
    ZEL_ATTRIBUTE(CWBackPixmap, background_pixmap),
    ZEL_ATTRIBUTE(CWBackPixel, background_pixel),
    ZEL_ATTRIBUTE(CWBorderPixmap, border_pixmap),
    ZEL_ATTRIBUTE(CWBorderPixel, border_pixel),
    ZEL_ATTRIBUTE(CWBitGravity, bit_gravity),
    ZEL_ATTRIBUTE(CWWinGravity, win_gravity),
    ZEL_ATTRIBUTE(CWBackingStore, backing_store),
    ZEL_ATTRIBUTE(CWBackingPlanes, backing_planes),
    ZEL_ATTRIBUTE(CWBackingPixel, backing_pixel),
    ZEL_ATTRIBUTE(CWOverrideRedirect, override_redirect),
    ZEL_ATTRIBUTE(CWSaveUnder, save_under),
    ZEL_ATTRIBUTE(CWEventMask, event_mask),
    ZEL_ATTRIBUTE(CWDontPropagate, do_not_propagate_mask),
    ZEL_ATTRIBUTE(CWColormap, colormap),
    ZEL_ATTRIBUTE(CWCursor, cursor),
};

extern "C" void
Zel_ChangeWindowAttributes(Zel_Window *winPtr, unsigned long valueMask,
                           XSetWindowAttributes *attsPtr)
{
    for (const auto &field : attributeFields) {
        if (valueMask & field.bit) {
            memcpy((char *)&winPtr->attributes + field.offset,
                   (char *)attsPtr + field.offset, field.size);
        }
    }
    if (winPtr->windowId != None) {
        XChangeWindowAttributes(winPtr->display, winPtr->windowId, valueMask,
                                attsPtr);
    } else {
        winPtr->attributesDirty |= valueMask;
    }
}

/*
 * An attribute not yet given to the platform: a pixel and a pixmap of
 * the same kind exclude each other, the newer one wins.
 */
static void
MarkAttribute(Zel_Window *winPtr, unsigned long bit, unsigned long excluded)
{
    winPtr->attributesDirty = (winPtr->attributesDirty & ~excluded) | bit;
}

/* The platform's setter of one background or border attribute. */
typedef int PlatformSetter(Display *display, Window w, unsigned long value);

static void
SetAttribute(Zel_Window *winPtr, unsigned long *fieldPtr, unsigned long value,
             PlatformSetter *setter, unsigned long bit, unsigned long excluded)
{
    *fieldPtr = value;
    if (winPtr->windowId != None) {
        setter(winPtr->display, winPtr->windowId, value);
    } else {
        MarkAttribute(winPtr, bit, excluded);
    }
}

extern "C" void
Zel_SetWindowBackground(Zel_Window *winPtr, unsigned long pixel)
{
    SetAttribute(winPtr, &winPtr->attributes.background_pixel, pixel,
                 XSetWindowBackground, CWBackPixel, CWBackPixmap);
}

extern "C" void
Zel_SetWindowBackgroundPixmap(Zel_Window *winPtr, Pixmap pixmap)
{
    SetAttribute(winPtr, &winPtr->attributes.background_pixmap, pixmap,
                 XSetWindowBackgroundPixmap, CWBackPixmap, CWBackPixel);
}

extern "C" void
Zel_SetWindowBorder(Zel_Window *winPtr, unsigned long pixel)
{
    SetAttribute(winPtr, &winPtr->attributes.border_pixel, pixel,
                 XSetWindowBorder, CWBorderPixel, CWBorderPixmap);
}

extern "C" void
Zel_SetWindowBorderPixmap(Zel_Window *winPtr, Pixmap pixmap)
{
    SetAttribute(winPtr, &winPtr->attributes.border_pixmap, pixmap,
                 XSetWindowBorderPixmap, CWBorderPixmap, CWBorderPixel);
}

extern "C" void
Zel_DefineCursor(Zel_Window *winPtr, Cursor cursor)
{
    winPtr->attributes.cursor = cursor;
    if (winPtr->windowId != None) {
        XDefineCursor(winPtr->display, winPtr->windowId, cursor);
    } else {
        MarkAttribute(winPtr, CWCursor, 0);
    }
}

extern "C" void
Zel_UndefineCursor(Zel_Window *winPtr)
{
    Zel_DefineCursor(winPtr, None);
}

extern "C" void
Zel_SetWindowColormap(Zel_Window *winPtr, Colormap colormap)
{
    winPtr->attributes.colormap = colormap;
    if (winPtr->windowId == None) {
        MarkAttribute(winPtr, CWColormap, 0);
        return;
    }
    XSetWindowColormap(winPtr->display, winPtr->windowId, colormap);
    if (!(winPtr->flags & ZEL_TOP_LEVEL)) {
        ZelWmAddToColormapWindows(winPtr);
        winPtr->flags |= ZEL_WM_COLORMAP_WINDOW;
    }
}

/*
 * Zel_SetWindowVisual --
 *
 *	Only a window not yet made can change its visual: 1 if applied.
 */
extern "C" int
Zel_SetWindowVisual(Zel_Window *winPtr, Visual *visual, int depth,
                    Colormap colormap)
{
    if (winPtr->windowId != None) {
        return 0;
    }
    winPtr->visual = visual;
    winPtr->depth = depth;
    winPtr->attributes.colormap = colormap;
    if (!(winPtr->attributesDirty & CWBorderPixmap)) {
        winPtr->attributesDirty |= CWBorderPixel;
    }
    return 1;
}

/* Puts winPtr directly after (Above) or before (Below) other among its
 * siblings; both have the same parent. */
static void
RelinkSibling(Zel_Window *winPtr, int aboveBelow, Zel_Window *other)
{
    Zel_Window *parent = winPtr->parent;

    /* Take it out. */
    if (parent->firstChild == winPtr) {
        parent->firstChild = winPtr->nextSibling;
    } else {
        Zel_Window *prev = parent->firstChild;
        while (prev->nextSibling != winPtr) {
            prev = prev->nextSibling;
        }
        prev->nextSibling = winPtr->nextSibling;
        if (parent->lastChild == winPtr) {
            parent->lastChild = prev;
        }
    }

    /* Put it back. */
    if (aboveBelow == Above) {
        winPtr->nextSibling = other->nextSibling;
        other->nextSibling = winPtr;
        if (parent->lastChild == other) {
            parent->lastChild = winPtr;
        }
    } else if (parent->firstChild == other) {
        winPtr->nextSibling = other;
        parent->firstChild = winPtr;
    } else {
        Zel_Window *prev = parent->firstChild;
        while (prev->nextSibling != other) {
            prev = prev->nextSibling;
        }
        winPtr->nextSibling = other;
        prev->nextSibling = winPtr;
    }
}

/*
 * Zel_RestackWindow --
 *
 *	Moves a window above or below a sibling (or the sibling's ancestor
 *	that is one), or to the top or bottom of its siblings.  1 when the
 *	other window is no sibling's descendant.
 */
extern "C" int
Zel_RestackWindow(Zel_Window *winPtr, int aboveBelow, Zel_Window *otherPtr)
{
    Zel_Window *parent = winPtr->parent;

    if (winPtr->flags & ZEL_TOP_LEVEL) {
        ZelWmRestackToplevel(winPtr, aboveBelow, ZelTopLevelOf(otherPtr));
        return 0;
    }
    if (parent == NULL) {
        return 0;
    }
    if (otherPtr != NULL) {
        /* Climb to the sibling; a top-level on the way is another tree. */
        for (;;) {
            if (otherPtr->flags & ZEL_TOP_LEVEL) {
                return 1;
            }
            if (otherPtr->parent == parent) {
                break;
            }
            otherPtr = otherPtr->parent;
            if (otherPtr == NULL) {
                return 1;
            }
        }
    } else {
        otherPtr = aboveBelow == Above ? parent->lastChild : parent->firstChild;
    }
    if (otherPtr == winPtr) {
        return 0;
    }
    RelinkSibling(winPtr, aboveBelow, otherPtr);

    if (winPtr->windowId != None) {
        Zel_Window *sibling = NextStackedSibling(winPtr);

        if (sibling != NULL) {
            StackBelow(winPtr, sibling);
        } else {
            XWindowChanges changes;

            changes.stack_mode = Above;
            XConfigureWindow(winPtr->display, winPtr->windowId, CWStackMode,
                             &changes);
        }
    }
    return 0;
}
