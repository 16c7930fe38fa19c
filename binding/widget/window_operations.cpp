/*
 * window_operations.cpp --
 *
 *	Zel::Widget's window operations without a result: geometry and
 *	stacking, mapping, geometry management, gridded toplevels, options,
 *	selections and grabs.  Integer arguments follow the window in the
 *	order of the usage message.
 */
#include "binding/widget/widget.h"
#include "binding/interp/interp.h"

namespace {

/*
 * checkMaintainable --
 *
 *	A slave is kept relative to a master inside its parent: the walk from
 *	the master up must reach the slave's parent before the top of the
 *	tree.
 */
void
checkMaintainable(pTHX_ Zel_Window *slave, Zel_Window *master)
{
    for (Zel_Window *w = master; w != slave->parent; w = w->parent) {
        if (w == NULL || (w->flags & ZEL_TOP_LEVEL)) {
            croak("%s is not inside the parent of %s", master->path, slave->path);
        }
    }
}

} // namespace

ZEL_WINDOW_OPERATION(UnmanageGeometry, 1, "win", Zel_ManageGeometry(winPtr, NULL, NULL))

ZEL_WINDOW_OPERATION(DisableButtonEvents, 1, "win", {
    winPtr->attributes.event_mask &= ~(ButtonPressMask | ButtonReleaseMask | ButtonMotionMask);
    Zel_ChangeWindowAttributes(winPtr, CWEventMask, &winPtr->attributes);
})

/* Requests are never queued here: only the serial number moves. */
ZEL_WINDOW_OPERATION(XSync, 2, "win,flush", {
    (void)SvIV(ST(1));
    winPtr->display->request++;
})

ZEL_WINDOW_OPERATION(MakeWindowExist, 1, "win", Zel_MakeWindowExist(winPtr))
ZEL_WINDOW_OPERATION(SetClass, 2, "win,class", Zel_SetClass(winPtr, ZelSvBytes(ST(1), NULL)))
ZEL_WINDOW_OPERATION(MoveWindow, 3, "win,x,y",
                     Zel_MoveWindow(winPtr, ZEL_INT_ARG(1), ZEL_INT_ARG(2)))

/* A window that does not exist on the platform yet has no stacking. */
ZEL_WINDOW_OPERATION(XRaiseWindow, 1, "win", {
    if (winPtr->windowId != None) {
        XRaiseWindow(winPtr->display, winPtr->windowId);
    }
})

ZEL_WINDOW_OPERATION(MoveToplevelWindow, 3, "win,x,y",
                     Zel_MoveToplevelWindow(winPtr, ZEL_INT_ARG(1), ZEL_INT_ARG(2)))
ZEL_WINDOW_OPERATION(MoveResizeWindow, 5, "win,x,y,width,height",
                     Zel_MoveResizeWindow(winPtr, ZEL_INT_ARG(1), ZEL_INT_ARG(2),
                                          ZEL_INT_ARG(3), ZEL_INT_ARG(4)))
ZEL_WINDOW_OPERATION(ResizeWindow, 3, "win,width,height",
                     Zel_ResizeWindow(winPtr, ZEL_INT_ARG(1), ZEL_INT_ARG(2)))
ZEL_WINDOW_OPERATION(GeometryRequest, 3, "win,width,height",
                     Zel_GeometryRequest(winPtr, ZEL_INT_ARG(1), ZEL_INT_ARG(2)))

ZEL_WINDOW_OPERATION(MaintainGeometry, 6, "slave,master,x,y,width,height", {
    Zel_Window *master = SvToWindow(ST(1));
    checkMaintainable(aTHX_ winPtr, master);
    Zel_MaintainGeometry(winPtr, master, ZEL_INT_ARG(2), ZEL_INT_ARG(3), ZEL_INT_ARG(4),
                         ZEL_INT_ARG(5));
})

ZEL_WINDOW_OPERATION(SetGrid, 5, "win,reqWidth,reqHeight,gridWidth,gridHeight",
                     Zel_SetGrid(winPtr, ZEL_INT_ARG(1), ZEL_INT_ARG(2), ZEL_INT_ARG(3),
                                 ZEL_INT_ARG(4)))
ZEL_WINDOW_OPERATION(UnmaintainGeometry, 2, "slave,master",
                     Zel_UnmaintainGeometry(winPtr, SvToWindow(ST(1))))
ZEL_WINDOW_OPERATION(MapWindow, 1, "win", Zel_MapWindow(winPtr))
ZEL_WINDOW_OPERATION(UnmapWindow, 1, "win", Zel_UnmapWindow(winPtr))
ZEL_WINDOW_OPERATION(UnsetGrid, 1, "win", Zel_UnsetGrid(winPtr))
ZEL_WINDOW_OPERATION(AddOption, 4, "win,name,value,priority",
                     Zel_AddOption(winPtr, ZelSvBytes(ST(1), NULL), ZelSvBytes(ST(2), NULL),
                                   ZEL_INT_ARG(3)))
ZEL_WINDOW_OPERATION(ClearSelection, 2, "win,selection",
                     Zel_ClearSelection(winPtr, (Atom)SvUV(ST(1))))
ZEL_WINDOW_OPERATION(Ungrab, 1, "win", Zel_Ungrab(winPtr))
