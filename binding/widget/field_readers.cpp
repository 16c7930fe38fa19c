/*
 * field_readers.cpp --
 *
 *	Zel::Widget's readers of the window record: each takes a window and
 *	returns one field as it is.  Handles come back as references blessed
 *	into their class, holding the id or the address as an integer.
 */
#include "binding/widget/widget.h"

namespace {

/* An id is always a reference, also to 0. */
SV *
idReference(pTHX_ const char *className, UV id)
{
    return sv_setref_uv(newSV(0), className, id);
}

/* A null pointer is undef. */
SV *
pointerReference(pTHX_ const char *className, void *pointer)
{
    return sv_setref_pv(newSV(0), className, pointer);
}

SV *
textOrUndef(pTHX_ const char *text)
{
    return text != NULL ? newSVpv(text, 0) : newSV(0);
}

Screen *
screenOf(Zel_Window *winPtr)
{
    return winPtr->display != NULL ? &winPtr->display->screens[winPtr->screen] : NULL;
}

} // namespace

#define ZEL_FIELD_READER(method, value)                                  \
    extern "C" XSPROTO(XS_Zel__Widget_##method)                          \
    {                                                                    \
        dXSARGS;                                                         \
        ZEL_USAGE(1, "Usage: Zel::Widget::" #method "(win)");            \
        Zel_Window *winPtr = SvToWindow(ST(0));                          \
        ST(0) = sv_2mortal(value);                                       \
        XSRETURN(1);                                                     \
    }

ZEL_FIELD_READER(Colormap, idReference(aTHX_ "Colormap", winPtr->attributes.colormap))
ZEL_FIELD_READER(Display, pointerReference(aTHX_ "DisplayPtr", winPtr->display))
ZEL_FIELD_READER(ScreenNumber, newSViv(winPtr->screen))
ZEL_FIELD_READER(Screen, pointerReference(aTHX_ "ScreenPtr", screenOf(winPtr)))
ZEL_FIELD_READER(Visual, pointerReference(aTHX_ "VisualPtr", winPtr->visual))
ZEL_FIELD_READER(WindowId, idReference(aTHX_ "Window", winPtr->windowId))
ZEL_FIELD_READER(X, newSViv(winPtr->winChanges.x))
ZEL_FIELD_READER(Y, newSViv(winPtr->winChanges.y))
ZEL_FIELD_READER(ReqWidth, newSViv(winPtr->requestedWidth))
ZEL_FIELD_READER(ReqHeight, newSViv(winPtr->requestedHeight))
ZEL_FIELD_READER(Width, newSViv(winPtr->winChanges.width))
ZEL_FIELD_READER(Height, newSViv(winPtr->winChanges.height))
ZEL_FIELD_READER(IsMapped, newSViv(winPtr->flags & ZEL_MAPPED))
ZEL_FIELD_READER(Depth, newSViv(winPtr->depth))
ZEL_FIELD_READER(InternalBorderWidth, newSViv(winPtr->internalBorder))
ZEL_FIELD_READER(IsTopLevel, newSViv(winPtr->flags & ZEL_TOP_LEVEL))
ZEL_FIELD_READER(Name, textOrUndef(aTHX_ winPtr->name))
ZEL_FIELD_READER(PathName, textOrUndef(aTHX_ winPtr->path))
ZEL_FIELD_READER(Class, textOrUndef(aTHX_ winPtr->className))
