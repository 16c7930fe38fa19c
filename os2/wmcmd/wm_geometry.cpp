/*
 * wm_geometry.cpp --
 *
 *	The subcommands of "wm" about size and place: the geometry asked
 *	for, gridding, size limits, aspect, resizability and who gave the
 *	size and place.  Each change is brought to the frame at idle time.
 */
#include "os2/wmcmd/wmcmd.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

// The sign is kept apart from the number because -0 and +0 are different places: the sign picks
// the edge and the number is the distance.
struct Geometry {
    bool hasSize, hasPosition;
    int width, height;
    bool negativeX, negativeY;
    int x, y;
};

/* One signed coordinate after its '+' or '-'; false when none follows. */
bool
parseOffset(const char **pp, bool *negative, int *value)
{
    const char *p = *pp;
    if (*p != '+' && *p != '-') return false;
    *negative = *p == '-';
    char *end;
    // strtol takes a sign of its own, so "+-5" gives a positive side with the value -5. The query
    // in WmGeometry can print that form, and it has to be readable again. With no digits, end
    // stays at p + 1 and the text is refused.
    long v = strtol(p + 1, &end, 10);
    if (end == p + 1) return false;
    *value = (int)v;
    *pp = end;
    return true;
}

/* "=WxH+X+Y" with every part optional, signs of either kind. */
bool
parseGeometry(const char *text, Geometry *g)
{
    // "=80x24+10-5" gives width 80, height 24, x 10 and y 5 with negativeY set. A size needs both
    // numbers and a position both offsets, so "80" and "+10" fail.
    const char *p = text;
    char *end;
    *g = Geometry{};
    if (*p == '=') p++;
    if (isdigit((unsigned char)*p)) {
        g->width = (int)strtoul(p, &end, 10);
        // The digit test behind the 'x' keeps out signs and blanks, which strtoul would accept.
        if (*end != 'x' || !isdigit((unsigned char)end[1])) return false;
        g->height = (int)strtoul(end + 1, &end, 10);
        g->hasSize = true;
        p = end;
    }
    if (*p == '+' || *p == '-') {
        if (!parseOffset(&p, &g->negativeX, &g->x) || !parseOffset(&p, &g->negativeY, &g->y)) {
            return false;
        }
        g->hasPosition = true;
    }
    // Whatever is left over makes the whole text invalid, which also catches a start that is
    // neither digit nor sign.
    return *p == '\0';
}

void
setGeometry(ZelWmInfo *wmPtr, const Geometry &g)
{
    // A position given here counts as the user's unless someone has already been named as its
    // source; an earlier "program" stays.
    if (g.hasPosition && !(wmPtr->sizeHintsFlags & (ZEL_WM_US_POSITION | ZEL_WM_P_POSITION))) {
        wmPtr->sizeHintsFlags |= ZEL_WM_US_POSITION;
    }
    if (g.hasSize) {
        wmPtr->width = g.width;
        wmPtr->height = g.height;
    }
    if (g.hasPosition) {
        int signs = (g.negativeX ? ZEL_WM_NEGATIVE_X : 0) | (g.negativeY ? ZEL_WM_NEGATIVE_Y : 0);
        // Only a real change of offset or side marks a move as pending. Going from +10 to -10
        // keeps x at 10 but changes the sign bits, so the signs must be compared as well.
        if (g.x != wmPtr->x || g.y != wmPtr->y ||
            signs != (wmPtr->flags & (ZEL_WM_NEGATIVE_X | ZEL_WM_NEGATIVE_Y))) {
            wmPtr->x = g.x;
            wmPtr->y = g.y;
            wmPtr->flags = (wmPtr->flags & ~(ZEL_WM_NEGATIVE_X | ZEL_WM_NEGATIVE_Y)) | signs |
                           ZEL_WM_MOVE_PENDING;
        }
    }
}

bool
isEmpty(WmCall *call, int i)
{
    return call->word(i)[0] == '\0';
}

int
changed(WmCall *call)
{
    ZelWmScheduleUpdate(call->wmPtr);
    return MOX_OK;
}

/* A pair of sizes: the query answers them, a change stores them. */
int
sizePair(WmCall *call, int *widthPtr, int *heightPtr)
{
    if (call->isQuery()) {
        int values[2] = {*widthPtr, *heightPtr};
        return WmSetInts(call, 2, values);
    }
    int values[2];
    // Both numbers must be valid before either field is written, so a bad height leaves the old
    // width in place.
    if (WmGetInts(call, 3, 2, values) != MOX_OK) return MOX_ERROR;
    *widthPtr = values[0];
    *heightPtr = values[1];
    return changed(call);
}

/* The four numbers of aspect or grid, when the size hint is set. */
int
fourIfSet(WmCall *call, long sizeHint, const int *values)
{
    // When the hint is not set the result is left untouched, so the query succeeds without giving
    // numbers.
    return (call->wmPtr->sizeHintsFlags & sizeHint) ? WmSetInts(call, 4, values) : MOX_OK;
}

} // namespace

int
WmAspect(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        int values[4] = {wmPtr->minAspectX, wmPtr->minAspectY, wmPtr->maxAspectX,
                         wmPtr->maxAspectY};
        return fourIfSet(call, ZEL_WM_P_ASPECT, values);
    }
    // Only the first of the four values is looked at here; when it is empty the others are
    // ignored, and the old ratios stay stored behind a cleared hint.
    if (isEmpty(call, 3)) {
        wmPtr->sizeHintsFlags &= ~ZEL_WM_P_ASPECT;
        return changed(call);
    }
    int values[4];
    if (WmGetInts(call, 3, 4, values) != MOX_OK) return MOX_ERROR;
    // All four are checked before the first is stored, so a refused command leaves the aspect as
    // it was.
    for (int v : values) {
        if (v <= 0) return WmError(call, "aspect number can't be <= 0", NULL);
    }
    wmPtr->minAspectX = values[0];
    wmPtr->minAspectY = values[1];
    wmPtr->maxAspectX = values[2];
    wmPtr->maxAspectY = values[3];
    wmPtr->sizeHintsFlags |= ZEL_WM_P_ASPECT;
    return changed(call);
}

int
WmGeometry(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        const XWindowChanges *c = &call->winPtr->winChanges;
        // On a gridded window the size is answered in grid units instead of pixels. The offsets
        // are the recorded ones, each behind the sign of its side: x 10 with ZEL_WM_NEGATIVE_X set
        // prints as "-10".
        bool gridded = ZelWmGridded(wmPtr);
        char text[100];
        snprintf(text, sizeof(text), "%dx%d%c%d%c%d",
                 gridded ? ZelWmToGridWidth(wmPtr, c->width) : c->width,
                 gridded ? ZelWmToGridHeight(wmPtr, c->height) : c->height,
                 (wmPtr->flags & ZEL_WM_NEGATIVE_X) ? '-' : '+', wmPtr->x,
                 (wmPtr->flags & ZEL_WM_NEGATIVE_Y) ? '-' : '+', wmPtr->y);
        return WmSetText(call, text);
    }
    if (isEmpty(call, 3)) {
        // An empty geometry withdraws the size asked for and leaves the position alone.
        wmPtr->width = wmPtr->height = -1;
        return changed(call);
    }
    Geometry g;
    if (!parseGeometry(call->word(3), &g)) {
        return WmError(call, "bad geometry specifier \"", call->word(3), "\"", NULL);
    }
    setGeometry(wmPtr, g);
    return changed(call);
}

int
WmGrid(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        int values[4] = {wmPtr->reqGridWidth, wmPtr->reqGridHeight, wmPtr->widthInc,
                         wmPtr->heightInc};
        return fourIfSet(call, ZEL_WM_P_BASE_SIZE, values);
    }
    if (isEmpty(call, 3)) {
        // The conversion comes first, while gridWin and the increments still describe the old
        // grid.
        ZelWmGridToPixels(wmPtr);
        wmPtr->gridWin = NULL;
        wmPtr->sizeHintsFlags &= ~ZEL_WM_GRID_HINTS;
        wmPtr->widthInc = wmPtr->heightInc = 1;
        return changed(call);
    }
    static const char *const kNegative[] = {"baseWidth can't be < 0", "baseHeight can't be < 0",
                                            "widthInc can't be < 0", "heightInc can't be < 0"};
    int values[4];
    if (WmGetInts(call, 3, 4, values) != MOX_OK) return MOX_ERROR;
    for (int i = 0; i < 4; i++) {
        if (values[i] < 0) return WmError(call, kNegative[i], NULL);
    }
    Zel_SetGrid(call->winPtr, values[0], values[1], values[2], values[3]);
    return changed(call);
}

int
WmMaxsize(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        int values[2];
        // The query asks ZelWmMaxSize and does not read the fields, so sizePair is reached only to
        // store a new pair.
        ZelWmMaxSize(wmPtr, &values[0], &values[1]);
        return WmSetInts(call, 2, values);
    }
    return sizePair(call, &wmPtr->maxWidth, &wmPtr->maxHeight);
}

int
WmMinsize(WmCall *call)
{
    return sizePair(call, &call->wmPtr->minWidth, &call->wmPtr->minHeight);
}

int
WmPositionfrom(WmCall *call)
{
    return WmWhoFrom(call, ZEL_WM_US_POSITION, ZEL_WM_P_POSITION);
}

int
WmSizefrom(WmCall *call)
{
    return WmWhoFrom(call, ZEL_WM_US_SIZE, ZEL_WM_P_SIZE);
}

int
WmResizable(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    // The flags say the opposite of the command's values: "1 0" clears the width flag and sets the
    // height flag, and the query turns them round again.
    static const int kFixed[2] = {ZEL_WM_WIDTH_NOT_RESIZABLE, ZEL_WM_HEIGHT_NOT_RESIZABLE};
    if (call->isQuery()) {
        int values[2] = {!(wmPtr->flags & kFixed[0]), !(wmPtr->flags & kFixed[1])};
        return WmSetInts(call, 2, values);
    }
    int resizable[2];
    // Both booleans are read before any flag changes, so an invalid second word leaves the width
    // setting alone.
    for (int i = 0; i < 2; i++) {
        if (Mox_GetBoolean(call->interp, call->argv[3 + i], &resizable[i]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    for (int i = 0; i < 2; i++) {
        wmPtr->flags = resizable[i] ? wmPtr->flags & ~kFixed[i] : wmPtr->flags | kFixed[i];
    }
    wmPtr->flags |= ZEL_WM_SIZE_HINTS_CHANGED;
    return changed(call);
}
