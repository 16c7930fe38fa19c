/*
 * bitmap_and_message.cpp --
 *
 *	Zel::Widget::DefineBitmap, which names a bitmap made of Perl data,
 *	and Zel::Widget::SendClientMessage.
 */
#include "binding/widget/widget.h"
#include "binding/interp/interp.h"

#include <string.h>

namespace {

/* The longest side a bitmap may have: the platform's coordinates are
 * 16 bits. */
const IV kMaxBitmapSide = 32767;

/* The bytes of an X11 client message. */
const STRLEN kClientMessageBytes = 20;

/*
 * DefineBitmapData --
 *
 *	A definition keeps its bits for as long as the program runs, while
 *	the Perl value may change or go away: it gets a private copy,
 *	released again when the name is refused.  Rows are padded to whole
 *	bytes; the size is checked in size_t, with both sides bounded, so
 *	that no width or height can make the length wrap.
 */
void
DefineBitmapData(Zel_Window *winPtr, const char *name, IV width, IV height, SV *source)
{
    dTHX;
    Mox_Interp *interp;

    (void)WidgetRef(winPtr, &interp);
    if (interp == NULL) {
        croak("Invalid widget");
    }
    STRLEN length;
    const char *bytes = ZelSvBytes(source, &length);
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide
        || ((size_t)width + 7) / 8 * (size_t)height != length) {
        croak("Data wrong size for %" IVdf "x%" IVdf " bitmap", width, height);
    }
    Mox_ResetResult(interp);
    char *bits = (char *)safemalloc(length);
    memcpy(bits, bytes, length);
    if (Zel_DefineBitmap(interp, Zel_GetUid(name), bits, (int)width, (int)height) != MOX_OK) {
        safefree(bits);
        croak_sv(sv_2mortal(newSVpv(Mox_GetResult(interp), 0)));
    }
}

} // namespace

extern "C" XSPROTO(XS_Zel__Widget_DefineBitmap)
{
    dXSARGS;
    ZEL_USAGE(5, "Usage: Zel::Widget::DefineBitmap(win, name, width, height, source)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    const char *name = ZelSvBytes(ST(1), NULL);
    IV width = SvIV(ST(2));
    IV height = SvIV(ST(3));
    DefineBitmapData(winPtr, name, width, height, ST(4));
    XSRETURN_EMPTY;
}

/*
 * Zel::Widget::SendClientMessage(win, type, xid, format, data) --
 *
 *	The type's atom exists afterwards whatever the platform does with
 *	the message; data beyond the message's 20 bytes is cut off.
 */
extern "C" XSPROTO(XS_Zel__Widget_SendClientMessage)
{
    dXSARGS;
    ZEL_USAGE(5, "Usage: Zel::Widget::SendClientMessage(win,type,xid,format,data)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    const char *type = ZelSvBytes(ST(1), NULL);
    Window xid = (Window)SvUV(ST(2));
    int format = ZEL_INT_ARG(3);
    STRLEN length;
    const char *data = ZelSvBytes(ST(4), &length);
    XEvent event;

    memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.display = winPtr->display;
    event.xclient.window = xid;
    event.xclient.message_type = Zel_InternAtom(winPtr, type);
    event.xclient.format = format;
    memcpy(event.xclient.data.b, data, length < kClientMessageBytes ? length
                                                                    : kClientMessageBytes);
    int status = XSendEvent(winPtr->display, xid, False, 0, &event);
    if (status == 0) {
        croak("XSendEvent failed");
    }
    winPtr->display->request++;
    XSRETURN_IV(status);
}
