/*
 * event_cmd.cpp --
 *
 *	The "event" command: defining, removing and listing virtual events,
 *	and generating events as if the platform had reported them.
 */
#include "core/bind/bind_int.h"

#include <stdlib.h>
#include <string.h>

// Runs the subcommands that define, remove and list virtual events, and builds synthetic X events
// from text arguments. Zel_EventCmd picks a subcommand by prefix; the virtual event ones work on a
// table reached from the main window, while generate goes on to ZelGenerateEvent. That function
// parses one event description into a pattern, has initEvent fill a Generated record from it, and
// then lets the option table's procedures overwrite members in argument order. The flag class of
// the event type must be known before either step, since it decides which options apply and which
// member of the XEvent union they write. The event is dispatched or queued after the last option
// has succeeded, so a bad argument sends nothing.
static int
wrongArgs(Mox_Interp *interp, Arg command, const char *form)
{
    // The form brings its own leading space and closing quote, so the message ends balanced, as
    // in: wrong # args: should be "event info ?virtual?". A form without the final quote would
    // leave it open.
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(command), form,
                     NULL);
    return 1;
}

/* 1 when word is a non-empty prefix of name. */
static int
isPrefix(const char *word, const char *name)
{
    // The length test is needed because strncmp over zero characters reports equality, so an empty
    // word would match the first subcommand tried.
    size_t length = strlen(word);
    return length > 0 && strncmp(word, name, length) == 0;
}

/*
 * Zel_EventCmd --
 *
 *	The client data is the application's main window.
 */
extern "C" int
Zel_EventCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    // This check has to come before args[1] is read for the option below.
    if (argc < 2) {
        return wrongArgs(interp, args[0], " option ?arg1?\"");
    }
    ZelVirtualEventTable *vetPtr =
        (ZelVirtualEventTable *)mainWin->mainRec->virtualEvents;
    const char *option = LangString(args[1]);

    // The four subcommands start with different letters, so one letter is enough and the order of
    // the tests does not matter: "g" means generate. A new subcommand sharing a first letter would
    // make the order decide.
    if (isPrefix(option, "add")) {
        if (argc < 4) {
            return wrongArgs(interp, args[0], " add virtual sequence ?sequence ...?\"");
        }
        // Each sequence is defined by its own call. The loop stops at the first failure and does
        // not undo the earlier ones: if the second of three fails, the first stays defined and the
        // third is not tried.
        for (int i = 3; i < argc; i++) {
            if (ZelDefineVirtualEvent(interp, vetPtr, LangString(args[2]),
                                      LangString(args[i])) != 0) {
                return 1;
            }
        }
        return 0;
    }
    if (isPrefix(option, "delete")) {
        if (argc < 3) {
            return wrongArgs(interp, args[0], " delete virtual ?sequence sequence ...?\"");
        }
        // Without a sequence argument, NULL takes the sequence's place and the call's own status
        // becomes the command's.
        if (argc == 3) {
            return ZelUndefineVirtualEvent(interp, vetPtr, LangString(args[2]), NULL);
        }
        for (int i = 3; i < argc; i++) {
            if (ZelUndefineVirtualEvent(interp, vetPtr, LangString(args[2]),
                                        LangString(args[i])) != 0) {
                return 1;
            }
        }
        return 0;
    }
    if (isPrefix(option, "generate")) {
        if (argc < 4) {
            return wrongArgs(interp, args[0], " generate window event ?options?\"");
        }
        // Dropping the command and option words leaves the window path at args[0] and the event
        // description at args[1]. The argc check above guarantees both.
        return ZelGenerateEvent(interp, mainWin, argc - 2, args + 2);
    }
    if (isPrefix(option, "info")) {
        if (argc == 2) {
            ZelAllVirtualEvents(interp, vetPtr);
            return 0;
        }
        if (argc == 3) {
            return ZelVirtualEventInfo(interp, vetPtr, LangString(args[2]));
        }
        return wrongArgs(interp, args[0], " info ?virtual?\"");
    }
    Mox_AppendResult(interp, "bad option \"", option,
                     "\": should be add, delete, generate, info", NULL);
    return 1;
}

/*
 * Generating events --
 */

typedef struct Generated {
    // Receives the error messages of the option procedures.
    Mox_Interp *interp;
    // The target of the event. It is also the reference for path names, pixel distances and root
    // coordinates in option values, so it must be set before any option is read.
    Zel_Window *winPtr;
    // A union of the X11 records. Writing a member that does not belong to the event's type would
    // overwrite some other member of the real record.
    XEvent event;
    // Flag class bits of the event's type, from ZelEventFlags; they select the union member to
    // write.
    int flags;
    int position;       /* -1: dispatch now */
} Generated;

// Parses one option value into the event, returning 0 on success and 1 on failure. The option's
// name is passed for the error messages of the procedures that look up a word in a state map.
typedef int OptionProc(Generated *g, const char *option, Arg value);

/* A window value: a path name or an integer id. */
static int
windowValue(Generated *g, Arg value, Window *idPtr)
{
    // A leading dot marks a path name; anything else is parsed as an id.
    const char *text = LangString(value);
    if (text[0] == '.') {
        Zel_Window *winPtr = Zel_NameToWindow(g->interp, text, g->winPtr);
        if (winPtr == NULL) {
            return 1;
        }
        *idPtr = winPtr->windowId;
        return 0;
    }
    /* Ids are addresses, wider than an int; an int's parse gives the
     * message for what is none. */
    char *end;
    // Base 0 accepts C notation, so "0x1f" gives 31 and "010" gives 8. The end pointer shows
    // whether the whole word was consumed: "12ab" stops at the "a" and falls through to the
    // integer parse.
    unsigned long id = strtoul(text, &end, 0);
    if (text[0] == '\0' || *end != '\0') {
        int number;
        if (Mox_GetInt(g->interp, value, &number) != 0) {
            return 1;
        }
        id = (unsigned long)number;
    }
    *idPtr = (Window)id;
    return 0;
}

// Distances are resolved against the target window, not the main window.
static int
pixelValue(Generated *g, Arg value, int *intPtr)
{
    return Zel_GetPixels(g->interp, g->winPtr, LangString(value), intPtr);
}

static int
nameValue(Generated *g, const char *option, const ZelStateMap *map, Arg value,
          int *intPtr)
{
    // The lookup reports failure as -1, which is also the number of the terminating row in the
    // state maps. A map therefore cannot give a real name the value -1.
    int number = ZelFindStateNum(g->interp, option, map, LangString(value));
    if (number == -1) {
        return 1;
    }
    *intPtr = number;
    return 0;
}

static int
optWhen(Generated *g, const char *option, Arg value)
{
    // Dispatching now is told from queueing by sign alone: ZelGenerateEvent tests for a negative
    // position, so the queue constants must not be negative.
    static const struct { const char *name; int position; } positions[] = {
        {"now", -1}, {"head", MOX_QUEUE_HEAD}, {"mark", MOX_QUEUE_MARK},
        {"tail", MOX_QUEUE_TAIL},
    };
    const char *text = LangString(value);
    for (const auto &p : positions) {
        if (strcmp(text, p.name) == 0) {
            // A repeated -when replaces the earlier choice.
            g->position = p.position;
            return 0;
        }
    }
    Mox_AppendResult(g->interp, "bad position \"", text,
                     "\": should be now, head, mark, tail", NULL);
    return 1;
}

static int
optAbove(Generated *g, const char *option, Arg value)
{
    return windowValue(g, value, &g->event.xconfigure.above);
}

static int
optBorderWidth(Generated *g, const char *option, Arg value)
{
    int *field = (g->flags & ZEL_EV_CREATE) ? &g->event.xcreatewindow.border_width
                                            : &g->event.xconfigure.border_width;
    return pixelValue(g, value, field);
}

static int
optButton(Generated *g, const char *option, Arg value)
{
    // Parsed into a signed local because the event's member is unsigned; a failed parse leaves the
    // event untouched.
    int button;
    if (Mox_GetInt(g->interp, value, &button) != 0) {
        return 1;
    }
    g->event.xbutton.button = (unsigned int)button;
    return 0;
}

static int
optCount(Generated *g, const char *option, Arg value)
{
    return Mox_GetInt(g->interp, value, &g->event.xexpose.count);
}

static int
optDetail(Generated *g, const char *option, Arg value)
{
    // Focus and crossing records keep detail at different offsets, since a crossing record holds
    // root, subwindow, time and coordinates before it.
    int *field = (g->flags & ZEL_EV_FOCUS) ? &g->event.xfocus.detail
                                           : &g->event.xcrossing.detail;
    return nameValue(g, option, zelNotifyDetails, value, field);
}

static int
optFocus(Generated *g, const char *option, Arg value)
{
    return Mox_GetBoolean(g->interp, value, &g->event.xcrossing.focus);
}

static int
optHeight(Generated *g, const char *option, Arg value)
{
    // An expose record has one window member before its geometry and a configure record has two,
    // so height lies at different offsets.
    int *field = (g->flags & ZEL_EV_EXPOSE) ? &g->event.xexpose.height
                                            : &g->event.xconfigure.height;
    return pixelValue(g, value, field);
}

static int
optKeycode(Generated *g, const char *option, Arg value)
{
    int keycode;
    if (Mox_GetInt(g->interp, value, &keycode) != 0) {
        return 1;
    }
    g->event.xkey.keycode = (unsigned int)keycode;
    return 0;
}

static int
optKeysym(Generated *g, const char *option, Arg value)
{
    const char *text = LangString(value);
    KeySym keysym = ZelStringToKeysym(text);
    if (keysym == NoSymbol) {
        Mox_AppendResult(g->interp, "unknown keysym \"", text, "\"", NULL);
        return 1;
    }
    // The state is passed by address, so the lookup can adjust the modifiers along with choosing
    // the keycode. The order of options matters here: a later -state replaces the whole state,
    // whereas an earlier one is what the lookup starts from.
    unsigned int keycode = ZelKeycodeForKeysym(g->winPtr->displayRec, keysym,
                                               &g->event.xkey.state);
    // Keycode 0 means that the keysym is known but the display has no key for it, hence a message
    // different from the one above.
    if (keycode == 0) {
        Mox_AppendResult(g->interp, "no keycode for keysym \"", text, "\"", NULL);
        return 1;
    }
    g->event.xkey.keycode = keycode;
    return 0;
}

static int
optMode(Generated *g, const char *option, Arg value)
{
    int *field = (g->flags & ZEL_EV_FOCUS) ? &g->event.xfocus.mode
                                           : &g->event.xcrossing.mode;
    return nameValue(g, option, zelNotifyModes, value, field);
}

static int
optOverride(Generated *g, const char *option, Arg value)
{
    XEvent *e = &g->event;
    // The flag sits at a different place in each of these four records; in a configure record, for
    // example, the above member comes before it. The last branch serves configure events, the one
    // remaining class in the option's table row.
    int *field = (g->flags & ZEL_EV_CREATE) ? &e->xcreatewindow.override_redirect
               : (g->flags & ZEL_EV_MAP)    ? &e->xmap.override_redirect
               : (g->flags & ZEL_EV_REPARENT) ? &e->xreparent.override_redirect
                                             : &e->xconfigure.override_redirect;
    return Mox_GetBoolean(g->interp, value, field);
}

static int
optPlace(Generated *g, const char *option, Arg value)
{
    return nameValue(g, option, zelCirculatePlaces, value, &g->event.xcirculate.place);
}

static int
optRoot(Generated *g, const char *option, Arg value)
{
    // Crossing records share the layout of key records from root through y_root, so the xkey
    // member serves both here and in the root coordinate, subwindow and time options.
    return windowValue(g, value, &g->event.xkey.root);
}

static int
optRootX(Generated *g, const char *option, Arg value)
{
    return pixelValue(g, value, &g->event.xkey.x_root);
}

static int
optRootY(Generated *g, const char *option, Arg value)
{
    return pixelValue(g, value, &g->event.xkey.y_root);
}

static int
optSendEvent(Generated *g, const char *option, Arg value)
{
    return Mox_GetBoolean(g->interp, value, &g->event.xany.send_event);
}

static int
optSerial(Generated *g, const char *option, Arg value)
{
    int serial;
    if (Mox_GetInt(g->interp, value, &serial) != 0) {
        return 1;
    }
    g->event.xany.serial = (unsigned long)serial;
    return 0;
}

static int
optState(Generated *g, const char *option, Arg value)
{
    // Visibility events take a state name such as VisibilityUnobscured; the other classes take an
    // integer mask.
    if (g->flags & ZEL_EV_VISIBILITY) {
        return nameValue(g, option, zelVisibilityStates, value,
                         &g->event.xvisibility.state);
    }
    int state;
    if (Mox_GetInt(g->interp, value, &state) != 0) {
        return 1;
    }
    // The shared layout ends after y_root: a crossing record has mode, detail, same_screen and
    // focus before its state, so it needs its own member.
    if (g->flags & ZEL_EV_CROSSING) {
        g->event.xcrossing.state = (unsigned int)state;
    } else {
        g->event.xkey.state = (unsigned int)state;
    }
    return 0;
}

static int
optSubwindow(Generated *g, const char *option, Arg value)
{
    return windowValue(g, value, &g->event.xkey.subwindow);
}

static int
optTime(Generated *g, const char *option, Arg value)
{
    int time;
    if (Mox_GetInt(g->interp, value, &time) != 0) {
        return 1;
    }
    // A property record has its time right after the atom, not where key and crossing records have
    // it.
    if (g->flags & ZEL_EV_PROPERTY) {
        g->event.xproperty.time = (Time)time;
    } else {
        g->event.xkey.time = (Time)time;
    }
    return 0;
}

static int
optWidth(Generated *g, const char *option, Arg value)
{
    int *field = (g->flags & ZEL_EV_EXPOSE) ? &g->event.xexpose.width
               : (g->flags & ZEL_EV_CREATE) ? &g->event.xcreatewindow.width
                                            : &g->event.xconfigure.width;
    return pixelValue(g, value, field);
}

static int
optWindow(Generated *g, const char *option, Arg value)
{
    // Sets the window the event is about, the second window member of a structure record. The
    // first, which xany.window names, still holds the target window.
    return windowValue(g, value, &g->event.xmap.window);
}

/* -x and -y: a pointer-like event also gets the root position. */
static int
setPosition(Generated *g, Arg value, int wantY)
{
    int pixels;
    if (pixelValue(g, value, &pixels) != 0) {
        return 1;
    }
    XEvent *e = &g->event;
    // The root position follows from the window's own: with the window at root x 200, "-x 10" sets
    // x to 10 and x_root to 210. As options run in order, a -rootx after -x replaces that 210,
    // while one before it is overwritten.
    if (g->flags & (ZEL_EV_POINTER_LIKE | ZEL_EV_CROSSING)) {
        int rootX, rootY;
        Zel_GetRootCoords(g->winPtr, &rootX, &rootY);
        if (wantY) {
            e->xkey.y = pixels;
            e->xkey.y_root = pixels + rootY;
        } else {
            e->xkey.x = pixels;
            e->xkey.x_root = pixels + rootX;
        }
    } else if (g->flags & ZEL_EV_EXPOSE) {
        *(wantY ? &e->xexpose.y : &e->xexpose.x) = pixels;
    } else if (g->flags & ZEL_EV_REPARENT) {
        *(wantY ? &e->xreparent.y : &e->xreparent.x) = pixels;
    } else if (g->flags & ZEL_EV_CREATE) {
        *(wantY ? &e->xcreatewindow.y : &e->xcreatewindow.x) = pixels;
    } else {
        *(wantY ? &e->xconfigure.y : &e->xconfigure.x) = pixels;
    }
    return 0;
}

static int
optX(Generated *g, const char *option, Arg value)
{
    return setPosition(g, value, 0);
}

static int
optY(Generated *g, const char *option, Arg value)
{
    return setPosition(g, value, 1);
}

/* The options, matched exactly, and the event classes each applies to. */
#define ALL_EVENTS (~0)
#define POINTER_OR_CROSSING (ZEL_EV_POINTER_LIKE | ZEL_EV_CROSSING)

// Names are matched whole, so the order of rows is free. The classes are a promise to the
// procedure: it picks a union member from them, often with a final branch for whatever is left, so
// adding a class to a row means checking that the procedure writes the right member for it.
static const struct GenerateOption {
    const char *name;
    int classes;
    OptionProc *proc;
} generateOptions[] = {
    {"-when", ALL_EVENTS, optWhen},
    {"-above", ZEL_EV_CONFIG, optAbove},
    {"-borderwidth", ZEL_EV_CREATE | ZEL_EV_CONFIG, optBorderWidth},
    {"-button", ZEL_EV_BUTTON, optButton},
    {"-count", ZEL_EV_EXPOSE, optCount},
    {"-detail", ZEL_EV_FOCUS | ZEL_EV_CROSSING, optDetail},
    {"-focus", ZEL_EV_CROSSING, optFocus},
    {"-height", ZEL_EV_EXPOSE | ZEL_EV_CONFIG, optHeight},
    {"-keycode", ZEL_EV_KEY, optKeycode},
    {"-keysym", ZEL_EV_KEY, optKeysym},
    {"-mode", ZEL_EV_CROSSING | ZEL_EV_FOCUS, optMode},
    {"-override", ZEL_EV_CREATE | ZEL_EV_MAP | ZEL_EV_REPARENT | ZEL_EV_CONFIG,
     optOverride},
    {"-place", ZEL_EV_CIRCULATE, optPlace},
    {"-root", POINTER_OR_CROSSING, optRoot},
    {"-rootx", POINTER_OR_CROSSING, optRootX},
    {"-rooty", POINTER_OR_CROSSING, optRootY},
    {"-sendevent", ALL_EVENTS, optSendEvent},
    {"-serial", ALL_EVENTS, optSerial},
    {"-state", POINTER_OR_CROSSING | ZEL_EV_VISIBILITY, optState},
    {"-subwindow", POINTER_OR_CROSSING, optSubwindow},
    {"-time", POINTER_OR_CROSSING | ZEL_EV_PROPERTY, optTime},
    {"-width", ZEL_EV_EXPOSE | ZEL_EV_CREATE | ZEL_EV_CONFIG, optWidth},
    {"-window", ZEL_EV_STRUCTURE, optWindow},
    {"-x", POINTER_OR_CROSSING | ZEL_EV_EXPOSE | ZEL_EV_CREATE | ZEL_EV_CONFIG
               | ZEL_EV_GRAVITY | ZEL_EV_REPARENT, optX},
    {"-y", POINTER_OR_CROSSING | ZEL_EV_EXPOSE | ZEL_EV_CREATE | ZEL_EV_CONFIG
               | ZEL_EV_GRAVITY | ZEL_EV_REPARENT, optY},
};

static const GenerateOption *
findOption(const char *name, int flags)
{
    for (const GenerateOption &opt : generateOptions) {
        if (strcmp(name, opt.name) == 0) {
            // ALL_EVENTS is tested separately because a type outside every class has flags of 0,
            // and ~0 & 0 is 0. An option that exists but does not fit the event gives NULL like an
            // unknown one, so both get the same message from the caller.
            return (opt.classes & flags) || opt.classes == ALL_EVENTS ? &opt : NULL;
        }
    }
    return NULL;
}

/* The event that a pattern describes, before any option. */
static void
initEvent(Generated *g, const ZelPattern *pat)
{
    XEvent *e = &g->event;
    Zel_Window *winPtr = g->winPtr;

    // Members that neither the pattern nor an option sets stay zero; this includes the
    // coordinates.
    memset(e, 0, sizeof(*e));
    e->type = pat->eventType;
    // One past the last request sent, the serial number Xlib would give the next request. -serial
    // can replace it.
    e->xany.serial = winPtr->display->request + 1;
    e->xany.send_event = False;
    e->xany.display = winPtr->display;
    e->xany.window = winPtr->windowId;

    if (g->flags & ZEL_EV_POINTER_LIKE) {
        // The pattern's modifiers must be stored before the keycode lookup below, which receives
        // the address of this state; storing them afterwards would discard what the lookup had put
        // there.
        e->xkey.state = (unsigned int)pat->needMods;
    }
    if (g->flags & ZEL_EV_KEY) {
        // The pattern's detail changes meaning with the class: a keysym here, a button number for
        // buttons, a name for virtual events. Unlike -keysym, a keycode of 0 is accepted here.
        e->xkey.keycode = ZelKeycodeForKeysym(winPtr->displayRec, (KeySym)pat->detail,
                                              &e->xkey.state);
    } else if (g->flags & ZEL_EV_BUTTON) {
        e->xbutton.button = (unsigned int)pat->detail;
    } else if (g->flags & ZEL_EV_VIRTUAL) {
        ((ZelVirtualEvent *)e)->name = (Zel_Uid)pat->detail;
    }
    if (g->flags & ZEL_EV_STRUCTURE) {
        // Structure records hold two windows. xany.window above filled the first, and this fills
        // the second with the same id.
        e->xmap.window = winPtr->windowId;
    }
}

/*
 * ZelGenerateEvent --
 *
 *	args: the window's path, one event description, then options and
 *	their values.  The event is dispatched at once or queued.
 */
extern "C" int
ZelGenerateEvent(Mox_Interp *interp, Zel_Window *mainWin, int argc, Arg *args)
{
    Generated g;

    g.interp = interp;
    g.winPtr = Zel_NameToWindow(interp, LangString(args[0]), mainWin);
    if (g.winPtr == NULL) {
        return 1;
    }
    const char *description = LangString(args[1]);
    const char *p = description;
    ZelPattern pat;
    unsigned long eventMask = 0;
    // The parser moves p past the description it read and returns the number of repetitions, with
    // 0 for a failure.
    int count = ZelParseEventDescription(interp, &p, &pat, &eventMask);
    if (count == 0) {
        return 1;
    }
    if (count != 1) {
        Mox_AppendResult(interp, "Double or Triple modifier not allowed", NULL);
        return 1;
    }
    // Text left after the first description means a sequence such as "<Key><Key>", which a single
    // generated event cannot represent.
    if (*p != '\0') {
        Mox_AppendResult(interp, "only one event description allowed", NULL);
        return 1;
    }
    // The path and description make two words and each option adds two, so a complete list is
    // even. With ". <Key> -x" the count is 3, and the message names "-x", the last word.
    if (argc % 2 != 0) {
        Mox_AppendResult(interp, "value for \"", LangString(args[argc - 1]),
                         "\" missing", NULL);
        return 1;
    }

    g.flags = ZelEventFlags(pat.eventType);
    // Dispatching at once is the default, set before the loop so that -when can change it.
    g.position = -1;
    initEvent(&g, &pat);
    for (int i = 2; i < argc; i += 2) {
        const char *option = LangString(args[i]);
        const GenerateOption *opt = findOption(option, g.flags);
        if (opt == NULL) {
            Mox_AppendResult(interp, "bad option to ", description, " event: \"",
                             option, "\"", NULL);
            return 1;
        }
        if (opt->proc(&g, option, args[i + 1]) != 0) {
            return 1;
        }
    }
    // Reached after every option has been accepted. Dispatching runs the event before this command
    // returns; a queued event goes to the position -when chose.
    if (g.position < 0) {
        Zel_HandleEvent(&g.event);
    } else {
        Zel_QueueWindowEvent(&g.event, g.position);
    }
    return 0;
}
