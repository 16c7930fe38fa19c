/*
 * cursor.cpp --
 *
 *	Cursors are platform pointers: a system pointer where the platform
 *	has one for the name, else one of zelmain's pointer resources, one
 *	for each name of the X11 cursor font and the toolkit's own "zel".
 *	The pointer shown is that of the window under the pointer, or of
 *	the nearest ancestor that has a cursor.
 */
#include "os2/zelos2.h"
#include "zel/resources.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* A cursor record: the core's head, then the platform pointer. */
struct ZelOS2Cursor {
    ZelCursor info;
    HPTR pointer;
    int system; /* a system pointer, not a loaded resource */
};

const struct {
    const char *name;
    LONG pointer;
} kSystemPointers[] = {
    {"arrow", 1},        {"double_arrow", 8},      {"fleur", 5},
    {"ibeam", 2},        {"left_ptr", 1},          {"left_side", 8},
    {"left_tee", 8},     {"no", 18},               {"sb_h_double_arrow", 8},
    {"sb_v_double_arrow", 9}, {"size_nw_se", 6},   {"size_ne_sw", 7},
    {"size", 5},         {"starting", 3},          {"uparrow", 9},
    {"watch", 3},        {"wait", 3},              {"xterm", 2},
};

/* The pointer resources from kFirstResource on, in id order. */
const ULONG kFirstResource = 4096;
const char *const kResourceNames[] = {
    "zel", "X_cursor", "arrow", "based_arrow_down", "based_arrow_up", "boat", "bogosity",
    "bottom_left_corner", "bottom_right_corner", "bottom_side", "bottom_tee", "box_spiral",
    "center_ptr", "circle", "clock", "coffee_mug", "cross", "cross_reverse", "crosshair",
    "diamond_cross", "dot", "dotbox", "double_arrow", "draft_large", "draft_small",
    "draped_box", "exchange", "fleur", "gobbler", "gumby", "hand1", "hand2", "heart", "icon",
    "iron_cross", "left_ptr", "left_side", "left_tee", "leftbutton", "ll_angle", "lr_angle",
    "man", "middlebutton", "mouse", "pencil", "pirate", "plus", "question_arrow", "right_ptr",
    "right_side", "right_tee", "rightbutton", "rtl_logo", "sailboat", "sb_down_arrow",
    "sb_h_double_arrow", "sb_left_arrow", "sb_right_arrow", "sb_up_arrow",
    "sb_v_double_arrow", "shuttle", "sizing", "spider", "spraycan", "star", "target",
    "tcross", "top_left_arrow", "top_left_corner", "top_right_corner", "top_side", "top_tee",
    "trek", "ul_angle", "umbrella", "ur_angle", "watch", "xterm",
};

/* For names with no pointer of their own, and resources that fail. */
const LONG kUnknownPointer = 12;
const LONG kArrowPointer = 1;

HPTR
systemPointer(LONG number)
{
    return WinQuerySysPointer(HWND_DESKTOP, number, FALSE);
}

/* Fills in the pointer of a name; false when it has neither kind. */
bool
findPointer(const char *name, ZelOS2Cursor *cursorPtr)
{
    for (const auto &sys : kSystemPointers) {
        if (strcmp(sys.name, name) == 0) {
            cursorPtr->pointer = systemPointer(sys.pointer);
            cursorPtr->system = 1;
            return true;
        }
    }
    for (size_t i = 0; i < sizeof(kResourceNames) / sizeof(kResourceNames[0]); i++) {
        if (strcmp(kResourceNames[i], name) == 0) {
            cursorPtr->pointer = WinLoadPointer(HWND_DESKTOP, ZelOS2GetModuleHandle(),
                                                kFirstResource + (ULONG)i);
            cursorPtr->system = 0;
            return cursorPtr->pointer != NULLHANDLE;
        }
    }
    return false;
}

} // namespace

/*
 * ZelGetCursorByName --
 *
 *	The cursor record of a name.  A name the platform has no pointer for
 *	shows the question mark; only when the platform gives no pointer at
 *	all is there no cursor.
 */
extern "C" ZelCursor *
ZelGetCursorByName(Mox_Interp *interp, Zel_Window *winPtr, Arg string)
{
    const char *name = LangString(string);
    ZelOS2Cursor *cursorPtr = (ZelOS2Cursor *)calloc(1, sizeof(ZelOS2Cursor));
    if (cursorPtr == NULL) return NULL;
    cursorPtr->info.cursor = (Cursor)cursorPtr;
    if (!findPointer(name, cursorPtr)) {
        cursorPtr->pointer = systemPointer(kUnknownPointer);
        cursorPtr->system = 1;
    }
    if (cursorPtr->pointer == NULLHANDLE) {
        free(cursorPtr);
        Mox_AppendResult(interp, "bad cursor spec \"", name, "\"", NULL);
        return NULL;
    }
    return &cursorPtr->info;
}

/* The platform makes no pointers from bitmaps; the core reports it. */
extern "C" ZelCursor *
ZelCreateCursorFromData(Zel_Window *winPtr, char *source, char *mask, int width, int height,
                        int xHot, int yHot, XColor fg, XColor bg)
{
    return NULL;
}

/* The record goes; the pointer may still be shown and stays. */
extern "C" void
ZelFreeCursor(ZelCursor *cursorPtr)
{
    free(cursorPtr);
}

/*
 * ZelOS2SetWindowPointer --
 *
 *	Shows the pointer of the window's cursor, or of the nearest
 *	ancestor's up to its top-level, whose own default is the arrow.
 */
extern "C" void
ZelOS2SetWindowPointer(Zel_Window *winPtr)
{
    for (Zel_Window *w = winPtr; w != NULL; w = w->parent) {
        HPTR pointer = NULLHANDLE;
        if (w->attributes.cursor != None) {
            pointer = ((ZelOS2Cursor *)w->attributes.cursor)->pointer;
        } else if (w->flags & ZEL_TOP_LEVEL) {
            pointer = systemPointer(kArrowPointer);
        } else {
            continue;
        }
        WinSetPointer(HWND_DESKTOP, pointer);
        return;
    }
}
