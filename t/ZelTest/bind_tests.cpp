/*
 * bind_tests.cpp --
 *
 *	Entries that drive bindings from a module's side: an application on
 *	a display of the test's own (no platform window exists; the core
 *	makes the windows below the main window, the test gives them ids),
 *	its binding table, events offered to the table, the "event" command,
 *	and keysym names.  Windows travel to Perl as the integer address of
 *	their record; binding objects are the uids of names.
 */
#include "zeltest.h"

#include <string.h>

#include "zel/bind.h"
#include "zel/notifier.h"
#include "zel/window.h"

namespace {

/* A made-up display with one screen, and the records of its application. */
struct BindApp {
    Display display;
    Screen screen;
    Visual visual;
    ZelDisplay dispRec;
    Zel_Window main;
    ZelMainInfo mainRec;
};

Window nextId = 0x10000;

Zel_Window *
windowArg(pTHX_ SV *value)
{
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(value));
    if (winPtr == NULL) croak("no window");
    return winPtr;
}

Mox_Interp *
interpOf(Zel_Window *winPtr)
{
    return winPtr->mainRec->interp;
}

void
croakResult(pTHX_ Mox_Interp *interp)
{
    SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
    Mox_ResetResult(interp);
    croak_sv(message);
}

/* Pushes the elements of the interpreter's result list, taking it. */
void
pushResultList(pTHX_ Mox_Interp *interp, SV **sp)
{
    SV *list = sv_2mortal(Mox_ResultArg(interp));
    if (SvROK(list) && SvTYPE(SvRV(list)) == SVt_PVAV) {
        AV *items = (AV *)SvRV(list);
        for (SSize_t i = 0; i < (SSize_t)av_count(items); i++) {
            SV **item = av_fetch(items, i, 0);
            XPUSHs(item != NULL ? sv_mortalcopy(*item) : &PL_sv_undef);
        }
    }
    PUTBACK;
}

int
widgetProc(ClientData, Mox_Interp *, int, Arg *)
{
    return 0;
}

/* Enters a made-up platform id for a window, so that events reach it. */
void
giveId(Zel_Window *winPtr)
{
    int isNew;
    winPtr->windowId = nextId;
    nextId += 0x100;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&winPtr->displayRec->windowTable,
                                               (const char *)winPtr->windowId, &isNew);
    Mox_SetHashValue(entry, winPtr);
}

/* The main window "." of an application on a new made-up display. */
Zel_Window *
newBindApp(const char *name)
{
    BindApp *app = (BindApp *)calloc(1, sizeof(BindApp));
    app->screen.display = &app->display;
    app->screen.root = 0x100;
    app->screen.root_visual = &app->visual;
    app->screen.root_depth = 24;
    app->screen.width = 1000;
    app->screen.height = 800;
    app->screen.mwidth = 250;
    app->screen.mheight = 200;
    app->display.nscreens = 1;
    app->display.screens = &app->screen;
    app->display.display_name = (char *)":9";

    ZelDisplay *dispPtr = &app->dispRec;
    dispPtr->display = &app->display;
    dispPtr->name = (char *)":9";
    dispPtr->modifierInfoStale = 1;
    Mox_InitHashTable(&dispPtr->windowTable, MOX_ONE_WORD_KEYS);
    dispPtr->next = zelDisplayList;
    zelDisplayList = dispPtr;

    Zel_Window *winPtr = &app->main;
    ZelMainInfo *mainPtr = &app->mainRec;
    winPtr->display = &app->display;
    winPtr->displayRec = dispPtr;
    winPtr->visual = &app->visual;
    winPtr->depth = 24;
    winPtr->flags = ZEL_TOP_LEVEL;
    winPtr->optionStackLevel = -1;
    winPtr->name = Zel_GetUid(name);
    winPtr->className = Zel_GetUid("BindTest");
    winPtr->mainRec = mainPtr;

    mainPtr->windowRefs = 1;
    mainPtr->mainWindow = winPtr;
    mainPtr->interp = Mox_CreateInterp();
    Mox_InitHashTable(&mainPtr->pathTable, MOX_STRING_KEYS);
    Mox_InitHashTable(&mainPtr->images, MOX_STRING_KEYS);
    ZelBindInit(mainPtr);
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&mainPtr->pathTable, ".", &isNew);
    Mox_SetHashValue(entry, winPtr);
    winPtr->path = Mox_GetHashKey(&mainPtr->pathTable, entry);

    giveId(winPtr);
    Lang_CreateWidget(mainPtr->interp, winPtr, widgetProc, NULL, NULL);
    return winPtr;
}

/* The uids of names, undef standing for a null object. */
int
objectsArg(pTHX_ SV *value, ClientData *objects, int room)
{
    if (!SvROK(value) || SvTYPE(SvRV(value)) != SVt_PVAV) croak("objects: not an array");
    AV *list = (AV *)SvRV(value);
    int count = (int)av_count(list);
    if (count > room) croak("objects: at most %d", room);
    for (int i = 0; i < count; i++) {
        SV **item = av_fetch(list, i, 0);
        objects[i] = item && SvOK(*item) ? (ClientData)Zel_GetUid(SvPV_nolen(*item)) : NULL;
    }
    return count;
}

/* The event fields a test may set, by member name. */
void
setField(pTHX_ XEvent *e, const char *name, SV *value)
{
    const struct {
        const char *name;
        void (*set)(XEvent *, IV);
    } fields[] = {
        {"serial", [](XEvent *e, IV v) { e->xany.serial = (unsigned long)v; }},
        {"send_event", [](XEvent *e, IV v) { e->xany.send_event = (int)v; }},
        {"window", [](XEvent *e, IV v) { e->xany.window = (Window)v; }},
        {"subwindow", [](XEvent *e, IV v) { e->xkey.subwindow = (Window)v; }},
        {"time", [](XEvent *e, IV v) { e->xkey.time = (Time)v; }},
        {"x", [](XEvent *e, IV v) { e->xkey.x = (int)v; }},
        {"y", [](XEvent *e, IV v) { e->xkey.y = (int)v; }},
        {"x_root", [](XEvent *e, IV v) { e->xkey.x_root = (int)v; }},
        {"y_root", [](XEvent *e, IV v) { e->xkey.y_root = (int)v; }},
        {"state", [](XEvent *e, IV v) { e->xkey.state = (unsigned int)v; }},
        {"keycode", [](XEvent *e, IV v) { e->xkey.keycode = (unsigned int)v; }},
        {"button", [](XEvent *e, IV v) { e->xbutton.button = (unsigned int)v; }},
        {"crossing_detail", [](XEvent *e, IV v) { e->xcrossing.detail = (int)v; }},
        {"count", [](XEvent *e, IV v) { e->xexpose.count = (int)v; }},
    };
    if (strcmp(name, "char") == 0) {
        STRLEN length;
        const char *text = SvPV(value, length);
        memcpy(e->xkey.trans_chars, text, length < 4 ? length : 4);
        e->xkey.nchars = (int)(length < 4 ? length : 4);
        return;
    }
    if (strcmp(name, "name") == 0) {
        ((ZelVirtualEvent *)e)->name = Zel_GetUid(SvPV_nolen(value));
        return;
    }
    for (const auto &f : fields) {
        if (strcmp(f.name, name) == 0) {
            f.set(e, SvIV(value));
            return;
        }
    }
    croak("no event field %s", name);
}

/* An event of a window from (type, field => value ...). */
void
buildEvent(pTHX_ XEvent *e, Zel_Window *winPtr, SV **args, int items)
{
    memset(e, 0, sizeof(*e));
    e->type = (int)SvIV(args[0]);
    e->xany.display = winPtr->display;
    e->xany.window = winPtr->windowId;
    if ((e->type >= KeyPress && e->type <= LeaveNotify) || e->type == ZEL_VIRTUAL_EVENT) {
        e->xkey.root = winPtr->display->screens[winPtr->screen].root;
        e->xkey.same_screen = True;
    }
    for (int i = 1; i + 1 < items; i += 2) {
        setField(aTHX_ e, SvPV_nolen(args[i]), args[i + 1]);
    }
}

/* A window handler standing in for delivery to the bind tags. */
struct TagDelivery {
    Zel_Window *winPtr;
    int count;
    ClientData objects[16];
};

void
deliverToTags(ClientData clientData, XEvent *eventPtr)
{
    TagDelivery *tags = (TagDelivery *)clientData;
    Zel_BindEvent(tags->winPtr->mainRec->bindings, eventPtr, tags->winPtr, tags->count,
                  tags->objects);
}

} // namespace

/* ZelTest::bind_app(name): the main window of a new application on a
 * display of its own, with a widget object for ".". */
ZELTEST_XS(bind_app)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::bind_app(name)");
    ST(0) = sv_2mortal(newSViv(PTR2IV(newBindApp(SvPV_nolen(ST(0))))));
    XSRETURN(1);
}

/* ZelTest::bind_child(parent, name): a window made by the core, with an
 * id and a widget object. */
ZELTEST_XS(bind_child)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::bind_child(parent, name)");
    Zel_Window *parent = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(parent);
    Zel_Window *winPtr = Zel_CreateWindow(interp, parent, SvPV_nolen(ST(1)), NULL);
    if (winPtr == NULL) croakResult(aTHX_ interp);
    giveId(winPtr);
    Lang_CreateWidget(interp, winPtr, widgetProc, NULL, NULL);
    ST(0) = sv_2mortal(newSViv(PTR2IV(winPtr)));
    XSRETURN(1);
}

/* ZelTest::bind_interp(win): the application's interpreter record. */
ZELTEST_XS(bind_interp)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::bind_interp(win)");
    ST(0) = sv_2mortal(newRV_inc((SV *)interpOf(windowArg(aTHX_ ST(0)))));
    XSRETURN(1);
}

/* ZelTest::window_id(win) */
ZELTEST_XS(window_id)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::window_id(win)");
    ST(0) = sv_2mortal(newSViv((IV)windowArg(aTHX_ ST(0))->windowId));
    XSRETURN(1);
}

/* ZelTest::bind_widget(win): the widget object that bind_app or bind_child made. */
ZELTEST_XS(bind_widget)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::bind_widget(win)");
    ST(0) = sv_mortalcopy(LangWidgetArg(NULL, windowArg(aTHX_ ST(0))));
    XSRETURN(1);
}

/* ZelTest::bind(win, object, sequence, callback, ?append?): the event
 * mask of the binding in the application's table, or the exception of
 * its message. */
ZELTEST_XS(bind)
{
    dXSARGS;
    if (items < 4 || items > 5) croak("Usage: ZelTest::bind(win, object, sequence, callback, ?append?)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(winPtr);
    Mox_ResetResult(interp);
    unsigned long mask = Zel_CreateBinding(interp, winPtr->mainRec->bindings,
                                           (ClientData)Zel_GetUid(SvPV_nolen(ST(1))),
                                           SvPV_nolen(ST(2)), ST(3),
                                           items == 5 ? (int)SvIV(ST(4)) : 0);
    if (mask == 0) croakResult(aTHX_ interp);
    ST(0) = sv_2mortal(newSVuv(mask));
    XSRETURN(1);
}

/* ZelTest::unbind(win, object, sequence) */
ZELTEST_XS(unbind)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::unbind(win, object, sequence)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Zel_DeleteBinding(interpOf(winPtr), winPtr->mainRec->bindings,
                      (ClientData)Zel_GetUid(SvPV_nolen(ST(1))), SvPV_nolen(ST(2)));
    XSRETURN_EMPTY;
}

/* ZelTest::unbind_all(win, object) */
ZELTEST_XS(unbind_all)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::unbind_all(win, object)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Zel_DeleteAllBindings(winPtr->mainRec->bindings,
                          (ClientData)Zel_GetUid(SvPV_nolen(ST(1))));
    XSRETURN_EMPTY;
}

/* ZelTest::binding(win, object, sequence): the bound callback, or undef. */
ZELTEST_XS(binding)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::binding(win, object, sequence)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(winPtr);
    Mox_ResetResult(interp);
    Arg cb = Zel_GetBinding(interp, winPtr->mainRec->bindings,
                            (ClientData)Zel_GetUid(SvPV_nolen(ST(1))), SvPV_nolen(ST(2)));
    ST(0) = cb != NULL ? sv_mortalcopy(cb) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::bindings(win, object): the bound sequences, newest first. */
ZELTEST_XS(bindings)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::bindings(win, object)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(winPtr);
    Mox_ResetResult(interp);
    Zel_GetAllBindings(interp, winPtr->mainRec->bindings,
                       (ClientData)Zel_GetUid(SvPV_nolen(ST(1))));
    SP -= items;
    pushResultList(aTHX_ interp, SP);
}

/* ZelTest::bind_event(win, [objects], type, field => value ...): offers
 * the event to the application's table for those objects. */
ZELTEST_XS(bind_event)
{
    dXSARGS;
    if (items < 3) croak("Usage: ZelTest::bind_event(win, [objects], type, field => value ...)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    ClientData objects[16];
    int count = objectsArg(aTHX_ ST(1), objects, 16);
    XEvent event;
    buildEvent(aTHX_ &event, winPtr, &ST(2), items - 2);
    Zel_BindEvent(winPtr->mainRec->bindings, &event, winPtr, count, objects);
    XSRETURN_EMPTY;
}

/* ZelTest::deliver_to_tags(win, [objects]): from now on every event of
 * the window that the handlers see goes to those objects' bindings. */
ZELTEST_XS(deliver_to_tags)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::deliver_to_tags(win, [objects])");
    TagDelivery *tags = (TagDelivery *)calloc(1, sizeof(TagDelivery));
    tags->winPtr = windowArg(aTHX_ ST(0));
    tags->count = objectsArg(aTHX_ ST(1), tags->objects, 16);
    Zel_CreateEventHandler(tags->winPtr, KeyPressMask | KeyReleaseMask | ButtonPressMask
                           | ButtonReleaseMask, deliverToTags, tags);
    XSRETURN_EMPTY;
}

/* ZelTest::queue_events(win, count, type, field => value ...): the same
 * event queued count times at the tail. */
ZELTEST_XS(queue_events)
{
    dXSARGS;
    if (items < 3) croak("Usage: ZelTest::queue_events(win, count, type, field => value ...)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    IV count = SvIV(ST(1));
    XEvent event;
    buildEvent(aTHX_ &event, winPtr, &ST(2), items - 2);
    for (IV i = 0; i < count; i++) {
        Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
    }
    XSRETURN_EMPTY;
}

/* ZelTest::client_message(win, type name, data): a ClientMessage of that
 * type dispatched to the window. */
ZELTEST_XS(client_message)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::client_message(win, type, data)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    XEvent event;
    memset(&event, 0, sizeof(event));
    event.type = ClientMessage;
    event.xclient.display = winPtr->display;
    event.xclient.window = winPtr->windowId;
    event.xclient.message_type = Zel_InternAtom(winPtr, SvPV_nolen(ST(1)));
    event.xclient.format = 8;
    STRLEN length;
    const char *data = SvPV(ST(2), length);
    memcpy(event.xclient.data.b, data, length < 20 ? length : 20);
    Zel_HandleEvent(&event);
    XSRETURN_EMPTY;
}

/* ZelTest::geometry_request(win, width, height) */
ZELTEST_XS(geometry_request)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::geometry_request(win, width, height)");
    Zel_GeometryRequest(windowArg(aTHX_ ST(0)), (int)SvIV(ST(1)), (int)SvIV(ST(2)));
    XSRETURN_EMPTY;
}

/* ZelTest::event_cmd(win, words...): the result list of the "event"
 * command of the window's application, or the exception of its message. */
ZELTEST_XS(event_cmd)
{
    dXSARGS;
    if (items < 1) croak("Usage: ZelTest::event_cmd(win, words...)");
    Zel_Window *winPtr = windowArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(winPtr);
    Arg *args = (Arg *)alloca(items * sizeof(Arg));
    args[0] = sv_2mortal(newSVpvs("event"));
    for (int i = 1; i < items; i++) {
        args[i] = ST(i);
    }
    Mox_ResetResult(interp);
    if (Zel_EventCmd(winPtr->mainRec->mainWindow, interp, items, args) != 0) {
        croakResult(aTHX_ interp);
    }
    SP -= items;
    pushResultList(aTHX_ interp, SP);
}

/* ZelTest::keysym_name(keysym), ZelTest::keysym(name) */
ZELTEST_XS(keysym_name)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::keysym_name(keysym)");
    const char *name = ZelKeysymToString((KeySym)SvUV(ST(0)));
    ST(0) = name != NULL ? sv_2mortal(newSVpv(name, 0)) : &PL_sv_undef;
    XSRETURN(1);
}

ZELTEST_XS(keysym)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::keysym(name)");
    ST(0) = sv_2mortal(newSVuv(ZelStringToKeysym(SvPV_nolen(ST(0)))));
    XSRETURN(1);
}
