/*
 * bind.cpp --
 *
 *	Item bindings, picking the current item, the keyboard focus's insert
 *	cursor and the text selection, as the rest of the canvas calls them.
 *	None of them is built yet: each does nothing, and the selection
 *	handler answers that there is no selection.  The canvas keeps the
 *	focus flag and draws the focus ring itself; CanvasFocusProc is only
 *	the insert cursor's part of a focus change.
 */
#include "canvas.h"

/* The second event handler: keys, buttons, crossings and motion. */
void
CanvasBindProc(ClientData clientData, XEvent *eventPtr)
{
}

void
CanvasPickCurrentItem(ZelCanvas *canvasPtr, XEvent *eventPtr)
{
}

void
CanvasFocusProc(ZelCanvas *canvasPtr, int gotFocus)
{
}

void
CanvasSelectTo(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr, int index)
{
}

int
CanvasFetchSelection(ZelKitWidget *widgetPtr, int offset, char *buffer, int maxBytes)
{
    return -1;
}

void
CanvasLostSelection(ZelKitWidget *widgetPtr)
{
}
