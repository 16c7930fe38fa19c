/*
 * widget_utils.cpp --
 *
 *	Small services the Orb widgets share: a child window under a name
 *	that programs never choose, an off-screen buffer to draw into
 *	without flicker, and a procedure that does nothing.
 */
#include "zel/api.h"
#include "zel/dstring.h"
#include "zel/window.h"

namespace {

/* The error procedure of Orb_GetRenderBuffer: the pixmap was refused. */
int
noteBadAlloc(ClientData clientData, XErrorEvent *errEventPtr)
{
    *(bool *)clientData = true;
    return 0;
}

} // namespace

/*
 * Orb_CreateSubWindow --
 *
 *	The child named parent path + ".orbsw:" + name, or NULL with the
 *	core's message in the result.
 */
extern "C" Zel_Window *
Orb_CreateSubWindow(Mox_Interp *interp, Zel_Window *parent, const char *name)
{
    Mox_DString path;
    Mox_DStringInit(&path);
    Mox_DStringAppend(&path, parent->path, -1);
    Mox_DStringAppend(&path, ".orbsw:", -1);
    Mox_DStringAppend(&path, name, -1);
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, parent, Mox_DStringValue(&path), NULL);
    Mox_DStringFree(&path);
    return winPtr;
}

/*
 * Orb_GetRenderBuffer --
 *
 *	A pixmap of the size and depth for drawable, which the caller copies
 *	to the window and frees with Zel_FreePixmap; or, when no pixmap can
 *	be had, the drawable itself, to draw on directly.
 */
extern "C" Pixmap
Orb_GetRenderBuffer(Display *display, Drawable drawable, int width, int height, int depth)
{
    bool refused = false;
    Zel_ErrorHandler handler =
        Zel_CreateErrorHandler(display, BadAlloc, -1, -1, noteBadAlloc, &refused);
    Pixmap pixmap = Zel_GetPixmap(display, drawable, width, height, depth);
    /* The display carries requests out as they are made, so a BadAlloc
     * has reached the handler by now; the round trip that would wait for
     * it counts as one request.  A pixmap that cannot be made is also
     * None, without any error. */
    display->request++;
    Zel_DeleteErrorHandler(handler);

    return refused || pixmap == None ? drawable : pixmap;
}

extern "C" int
OrbpNoOp(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    return 0;
}
