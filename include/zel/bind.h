/*
 * bind.h --
 *
 *	The event types that the toolkit adds to the X11 ones, the record of
 *	a virtual event, and the kinds of value that Zel_EventField gives.
 *	Include after zel/types.h and zel/xlib.h (zel/api.h or zel/module.h
 *	bring both).
 */
#ifndef ZEL_BIND_H
#define ZEL_BIND_H

#include "zel/types.h"
#include "zel/xlib.h"

/* Event types beyond the X11 ones, and the masks that select them. */
#define ZEL_VIRTUAL_EVENT 35
#define ZEL_ACTIVATE_NOTIFY 36
#define ZEL_DEACTIVATE_NOTIFY 37
#define ZEL_VIRTUAL_EVENT_MASK (1L << 30)
#define ZEL_ACTIVATE_MASK (1L << 29)

/*
 * ZelVirtualEvent --
 *
 *	A virtual event: the layout of a key event up to the state, then
 *	the uid of the virtual event's name where a key event has its key
 *	code.
 */
typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Window root;
    Window subwindow;
    Time time;
    int x, y;
    int x_root, y_root;
    unsigned int state;
    Zel_Uid name;
    Bool same_screen;
} ZelVirtualEvent;

static_assert(sizeof(ZelVirtualEvent) <= sizeof(XEvent),
              "a virtual event fits the event record");

/* What the text of Zel_EventField stands for (its kind out-parameter). */
enum {
    ZEL_FIELD_TEXT = 1,
    ZEL_FIELD_NUMBER = 2,
    ZEL_FIELD_WINDOW = 3,     /* a path, or the id in hexadecimal */
    ZEL_FIELD_ATOM = 4,
    ZEL_FIELD_DISPLAY = 5,    /* the display's name */
    ZEL_FIELD_BYTES = 6       /* the 20 data bytes of a client message */
};

#endif /* ZEL_BIND_H */
