/*
 * event_object.cpp --
 *
 *	Event objects: a reference blessed "XEvent" to a string holding one
 *	EventAndKeySym.  Perl reads an event through one accessor per field
 *	letter, XEvent::x and the like, all served by XEventInfo.
 */
#include "binding/event/event.h"
#include "zel/bind.h"
#include "zel/internal/zelmain.h"

#include <string.h>

extern "C" EventAndKeySym *
LangEventFromArg(Arg value)
{
    dTHX;
    if (value == NULL || !sv_isobject(value)) {
        return NULL;
    }
    SV *bytes = SvRV(value);
    if (!SvPOK(bytes) || SvCUR(bytes) != sizeof(EventAndKeySym)) {
        return NULL;
    }
    return (EventAndKeySym *)SvPVX(bytes);
}

SV *
NewEventObject(pTHX_ Mox_Interp *interp, Zel_Window *winPtr, XEvent *eventPtr,
               KeySym keySym, SV *widget, EventAndKeySym **eventOut)
{
    SV *bytes = newSV(sizeof(EventAndKeySym));
    SvPOK_only(bytes);
    SvCUR_set(bytes, sizeof(EventAndKeySym));
    EventAndKeySym *e = (EventAndKeySym *)SvPVX(bytes);

    memset(e, 0, sizeof(*e));
    memcpy(&e->event, eventPtr, sizeof(XEvent));
    e->keySym = keySym;
    e->interp = interp;
    e->window = winPtr;
    e->widget = widget;
    *eventOut = e;
    return BlessReference("XEvent", newRV_noinc(bytes));
}

/* A window field: the widget of a path, else an object holding the id. */
static SV *
windowFieldValue(pTHX_ EventAndKeySym *e, const char *text, long id)
{
    if (text != NULL && text[0] == '.' && e->interp != NULL) {
        SV *widget = WidgetRefByName(e->interp, text);
        if (SvROK(widget)) {
            return sv_mortalcopy(widget);
        }
    }
    if (id != 0) {
        SV *object = sv_newmortal();
        sv_setref_iv(object, "Window", (IV)id);
        return object;
    }
    return sv_newmortal();
}

/* A text, a number, or one value that is both. */
static SV *
plainFieldValue(pTHX_ const char *text, long number, int isNum)
{
    if (text == NULL) {
        return isNum ? sv_2mortal(newSViv(number)) : sv_newmortal();
    }
    SV *value = sv_2mortal(newSVpv(text, 0));
    if (isNum) {
        SvUPGRADE(value, SVt_PVIV);
        SvIV_set(value, number);
        SvIOK_on(value);
    }
    return value;
}

extern "C" Arg
LangEventFieldValue(int letter, EventAndKeySym *e)
{
    dTHX;
    enum { FIELD_BUFFER = 80 };
    char buffer[FIELD_BUFFER];
    long number;
    int isNum, kind;

    if (e == NULL) {
        return sv_newmortal();
    }
    if (letter == '@') {
        char other[FIELD_BUFFER];
        const char *x = Zel_EventField('x', e->window, &e->event, e->keySym, &number,
                                       &isNum, &kind, FIELD_BUFFER, buffer);
        const char *y = Zel_EventField('y', e->window, &e->event, e->keySym, &number,
                                       &isNum, &kind, FIELD_BUFFER, other);
        return sv_2mortal(newSVpvf("@%s,%s", x, y));
    }
    const char *text = Zel_EventField(letter, e->window, &e->event, e->keySym, &number,
                                      &isNum, &kind, FIELD_BUFFER, buffer);
    switch (kind) {
    case ZEL_FIELD_WINDOW:
        return windowFieldValue(aTHX_ e, text, number);
    case ZEL_FIELD_DISPLAY: {
        SV *object = sv_newmortal();
        sv_setref_iv(object, "DisplayPtr", PTR2IV(e->event.xany.display));
        return object;
    }
    case ZEL_FIELD_BYTES:
        return sv_2mortal(newSVpvn(text, (STRLEN)number));
    default:
        return plainFieldValue(aTHX_ text, number, isNum);
    }
}

/*
 * XEventInfo --
 *
 *	Every accessor: the letter was stored with the code value when the
 *	boot made it.
 */
extern "C" XSPROTO(XEventInfo)
{
    dXSARGS;
    if (items != 1) {
        croak("Usage: $event->key");
    }
    EventAndKeySym *e = LangEventFromArg(ST(0));
    if (e == NULL) {
        croak("obj is not an XEvent");
    }
    ST(0) = LangEventFieldValue(CvXSUBANY(cv).any_i32, e);
    XSRETURN(1);
}

/*
 * XS_XEvent_DESTROY --
 *
 *	An event object's bytes go with its Perl value.  Whatever a value
 *	blessed into XEvent holds is never taken for an address to free.
 */
extern "C" XSPROTO(XS_XEvent_DESTROY)
{
    dXSARGS;
    if (items != 1) {
        croak("Usage: DESTROY(obj)");
    }
    if (!SvROK(ST(0))) {
        croak("Not a reference");
    }
    XSRETURN_EMPTY;
}
