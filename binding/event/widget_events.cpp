/*
 * widget_events.cpp --
 *
 *	Events from the Perl side of a widget: handing an event object back
 *	to a widget's bindings, and the table of client-message handlers.
 */
#include "binding/event/event.h"
#include "binding/interp/interp.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"

#include <string.h>

enum { NEED_WINDOW = 2 };

/*
 * Zel::Widget::PassEvent($widget, $event) --
 *
 *	Delivers a copy of the event to the widget's bind tags.
 */
extern "C" XSPROTO(XS_Zel__Widget_PassEvent)
{
    dXSARGS;
    Lang_CmdInfo *info = items == 2 ? WindowCommand(ST(0), NULL, 0) : NULL;
    if (info == NULL || info->window == NULL) {
        croak("Usage: $widget->PassEvent($event)");
    }
    EventAndKeySym *e = LangEventFromArg(ST(1));
    if (e == NULL) {
        croak("obj is not an XEvent");
    }
    Zel_Window *winPtr = info->window;
    if (winPtr->windowId == None) {
        Zel_MakeWindowExist(winPtr);
    }
    XEvent event;
    memcpy(&event, &e->event, sizeof(event));
    ZelBindEventProc(winPtr, &event);
    ST(0) = &PL_sv_undef;
    XSRETURN(1);
}

/*
 * Zel::Widget::BindClientMessage($w, ?atom?, ?callback?) --
 *
 *	With a callback, stores it as the handler of the atom's messages
 *	and gives $w; with an atom only, the handler stored for it; alone,
 *	the whole table.  What is not there gives $w.
 */
extern "C" XSPROTO(XS_Zel__Widget_BindClientMessage)
{
    dXSARGS;
    HV *widgetHash;

    if (items < 1) {
        croak("Usage: $w->BindClientMessage(atom,callback)");
    }
    WindowCommand(ST(0), &widgetHash, NEED_WINDOW);
    HV *table = FetchHashEntry((Mox_Interp *)widgetHash, "BindClientMessage",
                               items > 2 ? 1 : 0, "_ClientMessage_");
    if (items == 1) {
        if (table != NULL) {
            ST(0) = sv_2mortal(newRV_inc((SV *)table));
        }
        XSRETURN(1);
    }
    STRLEN length;
    const char *atom = ZelSvBytes(ST(1), &length);
    if (items == 2) {
        SV **cb = table != NULL ? hv_fetch(table, atom, (I32)length, 0) : NULL;
        if (cb != NULL) {
            ST(0) = sv_mortalcopy(*cb);
        }
        XSRETURN(1);
    }
    LangCallback *cb = LangMakeCallback(ST(2));
    (void)hv_store(table, atom, (I32)length, (SV *)cb, 0);
    XSRETURN(1);
}
