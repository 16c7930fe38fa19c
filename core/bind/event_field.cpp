/*
 * event_field.cpp --
 *
 *	The "%" fields of an event, one letter each: the text a callback
 *	reads, with the number behind it where there is one.  Which member
 *	a letter reads depends on the event's flag class, since the X11
 *	event records lay the same member out differently.
 */
#include "core/bind/bind_int.h"

#include <stdio.h>
#include <string.h>

/* The X11 names of the event types, KeyPress to MappingNotify. */
static const char *const eventTypeNames[LASTEvent] = {
    NULL, NULL, "KeyPress", "KeyRelease", "ButtonPress", "ButtonRelease",
    "MotionNotify", "EnterNotify", "LeaveNotify", "FocusIn", "FocusOut",
    "KeymapNotify", "Expose", "GraphicsExpose", "NoExpose",
    "VisibilityNotify", "CreateNotify", "DestroyNotify", "UnmapNotify",
    "MapNotify", "MapRequest", "ReparentNotify", "ConfigureNotify",
    "ConfigureRequest", "GravityNotify", "ResizeRequest", "CirculateNotify",
    "CirculateRequest", "PropertyNotify", "SelectionClear",
    "SelectionRequest", "SelectionNotify", "ColormapNotify", "ClientMessage",
    "MappingNotify",
};

/* What one letter gave: a text, and maybe a number behind it. */
typedef struct Field {
    const char *text;
    long number;
    int isNum;
    int kind;
} Field;

static void
setNumber(Field *f, long number)
{
    f->number = number;
    f->isNum = 1;
    f->kind = ZEL_FIELD_NUMBER;
}

/* A window member: its path when the toolkit knows the id. */
static void
setWindow(Field *f, Display *display, Window id, char *buffer, int bufSize)
{
    Zel_Window *winPtr = id != None ? Zel_IdToWindow(display, id) : NULL;
    if (winPtr != NULL && winPtr->path != NULL) {
        f->text = winPtr->path;
    } else {
        snprintf(buffer, bufSize, "0x%lx", (unsigned long)id);
        f->text = buffer;
    }
    f->number = (long)id;
    f->isNum = 1;
    f->kind = ZEL_FIELD_WINDOW;
}

static void
setAtom(Field *f, XEvent *eventPtr, Atom atom, char *buffer, int bufSize)
{
    Zel_Window *winPtr = Zel_EventWindow(eventPtr);
    if (winPtr != NULL) {
        f->text = Zel_GetAtomName(winPtr, atom);
    } else {
        snprintf(buffer, bufSize, "0x%lx", (unsigned long)atom);
        f->text = buffer;
    }
    f->number = (long)atom;
    f->isNum = 1;
    f->kind = ZEL_FIELD_ATOM;
}

/* x or y of the members that have one, by flag class. */
static long
positionOf(XEvent *e, int flags, int wantY)
{
    if (flags & (ZEL_EV_POINTER_LIKE | ZEL_EV_CROSSING)) {
        return wantY ? e->xkey.y : e->xkey.x;
    }
    if (flags & ZEL_EV_EXPOSE) {
        return wantY ? e->xexpose.y : e->xexpose.x;
    }
    if (flags & (ZEL_EV_CREATE | ZEL_EV_CONFIG | ZEL_EV_GRAVITY)) {
        return wantY ? e->xconfigure.y : e->xconfigure.x;
    }
    if (flags & ZEL_EV_REPARENT) {
        return wantY ? e->xreparent.y : e->xreparent.x;
    }
    return 0;
}

static long
sizeOf(XEvent *e, int flags, int wantHeight)
{
    if (flags & ZEL_EV_EXPOSE) {
        return wantHeight ? e->xexpose.height : e->xexpose.width;
    }
    if (flags & ZEL_EV_CONFIG) {
        return wantHeight ? e->xconfigure.height : e->xconfigure.width;
    }
    return 0;
}

static long
overrideOf(XEvent *e, int flags)
{
    if (flags & ZEL_EV_CREATE) return e->xcreatewindow.override_redirect;
    if (flags & ZEL_EV_MAP) return e->xmap.override_redirect;
    if (flags & ZEL_EV_REPARENT) return e->xreparent.override_redirect;
    if (flags & ZEL_EV_CONFIG) return e->xconfigure.override_redirect;
    return 0;
}

/* x_root or y_root, measured from the virtual root of the event's window. */
static long
rootPositionOf(XEvent *e, int wantY)
{
    long value = wantY ? e->xkey.y_root : e->xkey.x_root;
    Zel_Window *winPtr = Zel_EventWindow(e);
    if (winPtr != NULL) {
        int x, y, width, height;
        Zel_GetVRootGeometry(winPtr, &x, &y, &width, &height);
        value -= wantY ? y : x;
    }
    return value;
}

/* The letters with a name behind them: d, m, p and s. */
static void
setName(Field *f, const ZelStateMap *map, int value, int withNumber)
{
    f->text = ZelFindStateString(map, value);
    if (withNumber) {
        f->number = value;
        f->isNum = 1;
    }
}

static void
keyCharacters(Field *f, XEvent *e, char *buffer, int bufSize)
{
    int count = XLookupString(&e->xkey, buffer, bufSize - 1, NULL, NULL);
    buffer[count > 0 ? count : 0] = '\0';
    f->text = buffer;
}

/* Every letter's field; the caller formats the numbers. */
static void
eventField(int letter, XEvent *e, KeySym keySym, Field *f, char *buffer, int bufSize)
{
    int flags = ZelEventFlags(e->type);

    switch (letter) {
    case '#': setNumber(f, (long)e->xany.serial); break;
    case 'A':
        if (flags & ZEL_EV_KEY) {
            keyCharacters(f, e, buffer, bufSize);
        } else if (e->type == ClientMessage) {
            f->text = e->xclient.data.b;
            f->number = sizeof(e->xclient.data.b);
            f->kind = ZEL_FIELD_BYTES;
        }
        break;
    case 'B': setNumber(f, e->xconfigure.border_width); break;
    case 'D': {
        /* An event object's record may come from any Perl string: only a
         * display the toolkit opened is read. */
        ZelDisplay *dispPtr = ZelGetDisplay(e->xany.display);
        f->text = dispPtr != NULL ? dispPtr->display->display_name : NULL;
        f->number = (long)e->xany.display;
        f->isNum = 1;
        f->kind = ZEL_FIELD_DISPLAY;
        break;
    }
    case 'E': setNumber(f, e->xany.send_event); break;
    case 'K':
        if (flags & ZEL_EV_KEY) {
            f->text = ZelKeysymToString(keySym);
        }
        f->number = 0;
        f->isNum = 1;
        break;
    case 'N': setNumber(f, (long)keySym); break;
    case 'R': setWindow(f, e->xany.display, e->xkey.root, buffer, bufSize); break;
    case 'S': setWindow(f, e->xany.display, e->xkey.subwindow, buffer, bufSize); break;
    case 'W': setWindow(f, e->xany.display, e->xany.window, buffer, bufSize); break;
    case 'T':
        f->text = e->type >= 0 && e->type < LASTEvent ? eventTypeNames[e->type] : NULL;
        f->number = e->type;
        f->isNum = 1;
        break;
    case 'X': setNumber(f, rootPositionOf(e, 0)); break;
    case 'Y': setNumber(f, rootPositionOf(e, 1)); break;
    case 'a': setWindow(f, e->xany.display, e->xconfigure.above, buffer, bufSize); break;
    case 'b': setNumber(f, e->xbutton.button); break;
    case 'k': setNumber(f, e->xkey.keycode); break;
    case 'v': setNumber(f, (long)e->xconfigurerequest.value_mask); break;
    case 'c': setNumber(f, (flags & ZEL_EV_EXPOSE) ? e->xexpose.count : 0); break;
    case 'd':
        if (e->type == ClientMessage) {
            setAtom(f, e, e->xclient.message_type, buffer, bufSize);
        } else if (e->type == PropertyNotify) {
            setAtom(f, e, e->xproperty.atom, buffer, bufSize);
        } else if (flags & ZEL_EV_CROSSING) {
            setName(f, zelNotifyDetails, e->xcrossing.detail, 0);
        } else if (flags & ZEL_EV_FOCUS) {
            setName(f, zelNotifyDetails, e->xfocus.detail, 0);
        }
        break;
    case 'f':
        setNumber(f, e->type == ClientMessage ? e->xclient.format : e->xcrossing.focus);
        break;
    case 'h': setNumber(f, sizeOf(e, flags, 1)); break;
    case 'w': setNumber(f, sizeOf(e, flags, 0)); break;
    case 'm':
        if (flags & ZEL_EV_CROSSING) {
            setName(f, zelNotifyModes, e->xcrossing.mode, 1);
        } else if (flags & ZEL_EV_FOCUS) {
            setName(f, zelNotifyModes, e->xfocus.mode, 1);
        } else {
            setName(f, zelNotifyModes, NotifyNormal, 1);
        }
        break;
    case 'o': setNumber(f, overrideOf(e, flags)); break;
    case 'p': setName(f, zelCirculatePlaces, e->xcirculate.place, 0); break;
    case 's':
        if (flags & ZEL_EV_POINTER_LIKE) {
            setNumber(f, e->xkey.state);
        } else if (flags & ZEL_EV_CROSSING) {
            setNumber(f, e->xcrossing.state);
        } else if (flags & ZEL_EV_VISIBILITY) {
            setName(f, zelVisibilityStates, e->xvisibility.state, 0);
        } else if (flags & ZEL_EV_PROPERTY) {
            setNumber(f, e->xproperty.state);
        } else {
            setNumber(f, 0);
        }
        break;
    case 't':
        if (flags & (ZEL_EV_POINTER_LIKE | ZEL_EV_CROSSING)) {
            setNumber(f, (long)e->xkey.time);
        } else if (flags & ZEL_EV_PROPERTY) {
            setNumber(f, (long)e->xproperty.time);
        } else {
            setNumber(f, 0);
        }
        break;
    case 'x': setNumber(f, positionOf(e, flags, 0)); break;
    case 'y': setNumber(f, positionOf(e, flags, 1)); break;
    default: break;
    }
}

/*
 * Zel_EventField --
 *
 *	The field of one letter: a text or NULL, with *kindPtr telling what
 *	it is and, where a number stands behind it, *isNumPtr set and the
 *	number in *numPtr.  Numbers are written into buffer as text.
 */
extern "C" const char *
Zel_EventField(int letter, ClientData ignored, XEvent *eventPtr, KeySym keySym,
               long *numPtr, int *isNumPtr, int *kindPtr, int bufSize, char *buffer)
{
    Field f = {NULL, 0, 0, ZEL_FIELD_TEXT};

    eventField(letter, eventPtr, keySym, &f, buffer, bufSize);
    if (f.kind == ZEL_FIELD_NUMBER) {
        snprintf(buffer, bufSize, "%ld", f.number);
        f.text = buffer;
    }
    *numPtr = f.number;
    *isNumPtr = f.isNum;
    *kindPtr = f.kind;
    return f.text;
}
