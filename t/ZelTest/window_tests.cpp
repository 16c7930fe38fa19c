/*
 * window_tests.cpp --
 *
 *	Entries that build and drive window trees from a module's side:
 *	applications, windows by path, events recorded by handlers on the
 *	windows, the queue, the main loop, atoms and the geometry helpers.
 *	Windows travel to Perl as the integer address of their record.
 */
#include "zeltest.h"

#include <string.h>

#include "zel/notifier.h"
#include "zel/window.h"

namespace {

Zel_Window *
windowArg(pTHX_ SV *value)
{
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(value));
    if (winPtr == NULL) {
        croak("no window");
    }
    return winPtr;
}

SV *
windowValue(pTHX_ Zel_Window *winPtr)
{
    return winPtr == NULL ? &PL_sv_undef : sv_2mortal(newSViv(PTR2IV(winPtr)));
}

Mox_Interp *
interpOf(Zel_Window *winPtr)
{
    return winPtr->mainRec->interp;
}

/* Raises the interpreter's result as a Perl exception. */
void
croakResult(pTHX_ Mox_Interp *interp)
{
    SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
    Mox_ResetResult(interp);
    croak_sv(message);
}

const char *
optionalString(pTHX_ SV **args, int items, int index)
{
    return index < items && SvOK(args[index]) ? SvPV_nolen(args[index]) : NULL;
}

/* The fields of an event that the tests look at, as a Perl hash. */
void
store(pTHX_ HV *hv, const char *key, IV value)
{
    (void)hv_store(hv, key, (I32)strlen(key), newSViv(value), 0);
}

SV *
eventValue(pTHX_ Zel_Window *receiver, XEvent *eventPtr)
{
    HV *hv = newHV();
    store(aTHX_ hv, "type", eventPtr->type);
    store(aTHX_ hv, "serial", (IV)eventPtr->xany.serial);
    store(aTHX_ hv, "send_event", eventPtr->xany.send_event);
    store(aTHX_ hv, "window", (IV)eventPtr->xany.window);
    store(aTHX_ hv, "flags", receiver->flags);
    (void)hv_stores(hv, "path", newSVpv(receiver->path ? receiver->path : "", 0));
    switch (eventPtr->type) {
    case KeyPress: case KeyRelease: case ButtonPress: case ButtonRelease:
    case MotionNotify:
        store(aTHX_ hv, "x", eventPtr->xbutton.x);
        store(aTHX_ hv, "y", eventPtr->xbutton.y);
        store(aTHX_ hv, "state", eventPtr->xbutton.state);
        store(aTHX_ hv, "button", eventPtr->xbutton.button);
        store(aTHX_ hv, "time", (IV)eventPtr->xbutton.time);
        break;
    case EnterNotify: case LeaveNotify:
        store(aTHX_ hv, "x", eventPtr->xcrossing.x);
        store(aTHX_ hv, "y", eventPtr->xcrossing.y);
        store(aTHX_ hv, "mode", eventPtr->xcrossing.mode);
        store(aTHX_ hv, "detail", eventPtr->xcrossing.detail);
        break;
    case FocusIn: case FocusOut:
        store(aTHX_ hv, "mode", eventPtr->xfocus.mode);
        store(aTHX_ hv, "detail", eventPtr->xfocus.detail);
        break;
    case ConfigureNotify:
        store(aTHX_ hv, "x", eventPtr->xconfigure.x);
        store(aTHX_ hv, "y", eventPtr->xconfigure.y);
        store(aTHX_ hv, "width", eventPtr->xconfigure.width);
        store(aTHX_ hv, "height", eventPtr->xconfigure.height);
        break;
    }
    return newRV_noinc((SV *)hv);
}

/* Handler: appends the event to @ZelTest::events. */
void
recordEvent(ClientData clientData, XEvent *eventPtr)
{
    dTHX;
    av_push(get_av("ZelTest::events", GV_ADD),
            eventValue(aTHX_ (Zel_Window *)clientData, eventPtr));
}

/* Handler: records, then destroys its window. */
void
destroyOnEvent(ClientData clientData, XEvent *eventPtr)
{
    recordEvent(clientData, eventPtr);
    Zel_DestroyWindow((Zel_Window *)clientData);
}

/* Timer: destroys a window. */
void
destroyLater(ClientData clientData)
{
    Zel_DestroyWindow((Zel_Window *)clientData);
}

/* The event fields a test may set, by name. */
void
setEventField(XEvent *eventPtr, const char *name, IV value)
{
    static const struct {
        const char *name;
        size_t offset;
        size_t size;
    } fields[] = {
#define ZELTEST_FIELD(n, member) \
        {n, offsetof(XEvent, member), sizeof(((XEvent *)0)->member)}
        ZELTEST_FIELD("serial", xany.serial),
        ZELTEST_FIELD("send_event", xany.send_event),
        ZELTEST_FIELD("x", xbutton.x),
        ZELTEST_FIELD("y", xbutton.y),
        ZELTEST_FIELD("x_root", xbutton.x_root),
        ZELTEST_FIELD("y_root", xbutton.y_root),
        ZELTEST_FIELD("time", xbutton.time),
        ZELTEST_FIELD("state", xbutton.state),
        ZELTEST_FIELD("button", xbutton.button),
        ZELTEST_FIELD("focus_detail", xfocus.detail),
        ZELTEST_FIELD("crossing_detail", xcrossing.detail),
        ZELTEST_FIELD("crossing_focus", xcrossing.focus),
#undef ZELTEST_FIELD
    };
    for (const auto &f : fields) {
        if (strcmp(f.name, name) == 0) {
            if (f.size == sizeof(long)) {
                long v = (long)value;
                memcpy((char *)eventPtr + f.offset, &v, sizeof(v));
            } else {
                int v = (int)value;
                memcpy((char *)eventPtr + f.offset, &v, sizeof(v));
            }
            return;
        }
    }
    dTHX;
    croak("no event field %s", name);
}

/* An event for a window from (win, type, field => value ...). */
void
buildEvent(pTHX_ XEvent *eventPtr, SV **args, int items)
{
    Zel_Window *winPtr = windowArg(aTHX_ args[0]);

    memset(eventPtr, 0, sizeof(*eventPtr));
    eventPtr->type = (int)SvIV(args[1]);
    eventPtr->xany.display = winPtr->display;
    eventPtr->xany.window = winPtr->windowId;
    if (eventPtr->type >= KeyPress && eventPtr->type <= LeaveNotify) {
        eventPtr->xbutton.root = winPtr->display->screens[winPtr->screen].root;
        eventPtr->xbutton.same_screen = True;
    }
    for (int i = 2; i + 1 < items; i += 2) {
        setEventField(eventPtr, SvPV_nolen(args[i]), SvIV(args[i + 1]));
    }
}

int
dummyWidgetProc(ClientData, Mox_Interp *, int, Arg *)
{
    return 0;
}

} // namespace

/* ZelTest::new_app(name, ?screen?): the main window of a new application,
 * or the exception of its message. */
ZELTEST_XS(new_app)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::new_app(name, ?screen?)");
    Mox_Interp *interp = Mox_CreateInterp();
    Zel_Window *winPtr = ZelCreateMainWindow(interp, optionalString(aTHX_ &ST(0), items, 1),
                                             SvPV_nolen(ST(0)));
    if (winPtr == NULL) {
        SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
        Mox_DeleteInterp(interp);
        croak_sv(message);
    }
    ST(0) = windowValue(aTHX_ winPtr);
    XSRETURN(1);
}

/* ZelTest::create(any window, path, ?screen?): a new window by path. */
ZELTEST_XS(create)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::create(win, path, ?screen?)");
    Zel_Window *any = windowArg(aTHX_ ST(0));
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interpOf(any), any, SvPV_nolen(ST(1)),
                                                  optionalString(aTHX_ &ST(0), items, 2));
    if (winPtr == NULL) {
        croakResult(aTHX_ interpOf(any));
    }
    ST(0) = windowValue(aTHX_ winPtr);
    XSRETURN(1);
}

/* ZelTest::lookup(any window, path): the window, or undef and the message. */
ZELTEST_XS(lookup)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::lookup(win, path)");
    Zel_Window *any = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(any);
    Mox_ResetResult(interp);
    Zel_Window *winPtr = Zel_NameToWindow(interp, SvPV_nolen(ST(1)), any);
    SP -= items;
    XPUSHs(windowValue(aTHX_ winPtr));
    if (winPtr == NULL) {
        mXPUSHp(Mox_GetResult(interp), strlen(Mox_GetResult(interp)));
        Mox_ResetResult(interp);
    }
    PUTBACK;
}

/* ZelTest::info(win): the fields of the record the tests read. */
ZELTEST_XS(info)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::info(win)");
    Zel_Window *w = windowArg(aTHX_ ST(0));
    HV *hv = newHV();
    (void)hv_stores(hv, "path", newSVpv(w->path ? w->path : "", 0));
    (void)hv_stores(hv, "name", newSVpv(w->name ? w->name : "", 0));
    store(aTHX_ hv, "flags", w->flags);
    store(aTHX_ hv, "id", (IV)w->windowId);
    store(aTHX_ hv, "x", w->winChanges.x);
    store(aTHX_ hv, "y", w->winChanges.y);
    store(aTHX_ hv, "width", w->winChanges.width);
    store(aTHX_ hv, "height", w->winChanges.height);
    store(aTHX_ hv, "changes_dirty", w->changesDirty);
    store(aTHX_ hv, "parent", PTR2IV(w->parent));
    store(aTHX_ hv, "refs", w->mainRec ? w->mainRec->windowRefs : 0);
    store(aTHX_ hv, "strict_motif", Zel_StrictMotif(w));
    store(aTHX_ hv, "request", (IV)w->display->request);
    (void)hv_stores(hv, "display", newSVpv(w->displayRec->name, 0));
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* ZelTest::children(win): the paths of the children, lowest first. */
ZELTEST_XS(children)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::children(win)");
    Zel_Window *w = windowArg(aTHX_ ST(0));
    SP -= items;
    for (Zel_Window *c = w->firstChild; c != NULL; c = c->nextSibling) {
        mXPUSHp(c->path, strlen(c->path));
    }
    PUTBACK;
}

/* ZelTest::dispatch(win, type, field => value ...): an event for the
 * window, dispatched at once. */
ZELTEST_XS(dispatch)
{
    dXSARGS;
    if (items < 2) croak("Usage: ZelTest::dispatch(win, type, field => value ...)");
    XEvent event;
    buildEvent(aTHX_ &event, &ST(0), items);
    Zel_HandleEvent(&event);
    XSRETURN_EMPTY;
}

/* ZelTest::do_events(): serves everything that is ready; how many steps. */
ZELTEST_XS(do_events)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    int steps = 0;
    while (Mox_DoOneEvent(DONT_WAIT)) {
        steps++;
    }
    XSRETURN_IV(steps);
}

ZELTEST_XS(num_main_windows)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    XSRETURN_IV(Zel_GetNumMainWindows());
}

ZELTEST_XS(main_loop)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    Zel_MainLoop();
    XSRETURN_EMPTY;
}

namespace {

/* The operations of ZelTest::op on one window and some integers. */
const struct WindowOp {
    const char *name;
    int ints;
    void (*call)(Zel_Window *w, const IV *n);
} windowOps[] = {
    {"map", 0, [](Zel_Window *w, const IV *) { Zel_MapWindow(w); }},
    {"unmap", 0, [](Zel_Window *w, const IV *) { Zel_UnmapWindow(w); }},
    {"make_exist", 0, [](Zel_Window *w, const IV *) { Zel_MakeWindowExist(w); }},
    {"destroy", 0, [](Zel_Window *w, const IV *) { Zel_DestroyWindow(w); }},
    {"move", 2, [](Zel_Window *w, const IV *n) { Zel_MoveWindow(w, (int)n[0], (int)n[1]); }},
    {"resize", 2,
     [](Zel_Window *w, const IV *n) { Zel_ResizeWindow(w, (int)n[0], (int)n[1]); }},
    {"border", 1, [](Zel_Window *w, const IV *n) { Zel_SetWindowBorderWidth(w, (int)n[0]); }},
    /* Records the window's events that match the mask in @ZelTest::events. */
    {"watch", 1,
     [](Zel_Window *w, const IV *n) {
         Zel_CreateEventHandler(w, (unsigned long)n[0], recordEvent, w);
     }},
    /* Records the event, then destroys the window. */
    {"destroy_on", 1,
     [](Zel_Window *w, const IV *n) {
         Zel_CreateEventHandler(w, (unsigned long)n[0], destroyOnEvent, w);
     }},
    /* A timer of n milliseconds that destroys the window. */
    {"destroy_after", 1,
     [](Zel_Window *w, const IV *n) { Mox_CreateTimerHandler((int)n[0], destroyLater, w); }},
};

} // namespace

/* ZelTest::op(name, win, integers...): one of the operations above. */
ZELTEST_XS(op)
{
    dXSARGS;
    if (items < 2) croak("Usage: ZelTest::op(name, win, ...)");
    const char *name = SvPV_nolen(ST(0));
    for (const WindowOp &op : windowOps) {
        if (strcmp(op.name, name) != 0) {
            continue;
        }
        if (items != 2 + op.ints) croak("ZelTest::op %s takes %d integers", name, op.ints);
        IV n[2] = {0, 0};
        for (int i = 0; i < op.ints; i++) {
            n[i] = SvIV(ST(2 + i));
        }
        op.call(windowArg(aTHX_ ST(1)), n);
        XSRETURN_EMPTY;
    }
    croak("ZelTest::op: no operation %s", name);
}

/* ZelTest::intern_atom(win, name), ZelTest::atom_name(win, atom). */
ZELTEST_XS(intern_atom)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::intern_atom(win, name)");
    XSRETURN_UV(Zel_InternAtom(windowArg(aTHX_ ST(0)), SvPV_nolen(ST(1))));
}

ZELTEST_XS(atom_name)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::atom_name(win, atom)");
    XSRETURN_PV(Zel_GetAtomName(windowArg(aTHX_ ST(0)), (Atom)SvUV(ST(1))));
}

/* ZelTest::maintain(slave, master, x, y, width, height),
 * ZelTest::unmaintain(slave, master). */
ZELTEST_XS(maintain)
{
    dXSARGS;
    if (items != 6) croak("Usage: ZelTest::maintain(slave, master, x, y, width, height)");
    Zel_MaintainGeometry(windowArg(aTHX_ ST(0)), windowArg(aTHX_ ST(1)), (int)SvIV(ST(2)),
                         (int)SvIV(ST(3)), (int)SvIV(ST(4)), (int)SvIV(ST(5)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(unmaintain)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::unmaintain(slave, master)");
    Zel_UnmaintainGeometry(windowArg(aTHX_ ST(0)), windowArg(aTHX_ ST(1)));
    XSRETURN_EMPTY;
}

/* ZelTest::widget(win): a widget object for the window (of a class of
 * its own), so that core commands called with it find its application. */
ZELTEST_XS(widget)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::widget(win)");
    Zel_Window *w = windowArg(aTHX_ ST(0));
    Lang_CreateWidget(interpOf(w), w, dummyWidgetProc, NULL, NULL);
    SV *object = sv_2mortal(newSVsv(LangWidgetArg(interpOf(w), w)));
    sv_bless(object, gv_stashpv("ZelTest::Widget", GV_ADD));
    ST(0) = object;
    XSRETURN(1);
}
