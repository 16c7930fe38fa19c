/*
 * manage.cpp --
 *
 *	How widgets and geometry managers talk: a window is handed to a
 *	manager, a widget asks for a size, a widget declares the border its
 *	slaves must keep clear of.
 */
#include "core/window/window_int.h"

/*
 * Zel_ManageGeometry --
 *
 *	Makes mgrPtr the window's manager.  A manager that loses the window
 *	to another is told; one that gives it up (NULL) is not.
 */
extern "C" void
Zel_ManageGeometry(Zel_Window *winPtr, Zel_GeomMgr *mgrPtr,
                   ClientData clientData)
{
    Zel_GeomMgr *oldPtr = winPtr->geometryManager;

    if (oldPtr != NULL && mgrPtr != NULL
            && (mgrPtr != oldPtr || clientData != winPtr->geometryData)
            && oldPtr->lostSlaveProc != NULL) {
        oldPtr->lostSlaveProc(winPtr->geometryData, winPtr);
    }
    winPtr->geometryManager = mgrPtr;
    winPtr->geometryData = clientData;
}

/*
 * Zel_GeometryRequest --
 *
 *	Records the size the widget asks for (at least 1 x 1) and tells its
 *	manager when it changed.
 */
extern "C" void
Zel_GeometryRequest(Zel_Window *winPtr, int reqWidth, int reqHeight)
{
    Zel_GeomMgr *mgrPtr = winPtr->geometryManager;

    if (reqWidth <= 0) {
        reqWidth = 1;
    }
    if (reqHeight <= 0) {
        reqHeight = 1;
    }
    if (reqWidth == winPtr->requestedWidth
            && reqHeight == winPtr->requestedHeight) {
        return;
    }
    winPtr->requestedWidth = reqWidth;
    winPtr->requestedHeight = reqHeight;
    if (mgrPtr != NULL && mgrPtr->requestProc != NULL) {
        mgrPtr->requestProc(winPtr->geometryData, winPtr);
    }
}

/*
 * Zel_SetInternalBorder --
 *
 *	Records the border slaves keep clear of.  The resize it causes makes
 *	every manager that uses the window as a master lay out again.
 */
extern "C" void
Zel_SetInternalBorder(Zel_Window *winPtr, int width)
{
    if (width == winPtr->internalBorder) {
        return;
    }
    if (width < 0) {
        width = 0;
    }
    winPtr->internalBorder = width;
    Zel_ResizeWindow(winPtr, winPtr->winChanges.width,
                     winPtr->winChanges.height);
}
