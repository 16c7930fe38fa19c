/*
 * rect_oval.cpp --
 *
 *	The item types "rectangle" and "oval": an axis-aligned box, or the
 *	ellipse inscribed in it, with an optional fill (solid or stippled)
 *	and an optional outline.  The two share their record, options and
 *	procedures but for the distance and area tests and what they draw.
 */
#include "item.h"

#include <math.h>
#include <stddef.h>

#include "geom.h"

extern Zel_CanvasItemType zelCanvasOvalType;

namespace {

struct RectOvalItem {
    Zel_CanvasItem header;
    double bbox[4];             /* x1, y1, x2, y2 in canvas coordinates, always ordered */
    int width;                  /* -width of the outline, at least 1 */
    XColor *outlineColor;       /* -outline, or NULL */
    XColor *fillColor;          /* -fill, or NULL */
    Pixmap fillStipple;         /* -stipple, or None */
    GC outlineGC;               /* exactly when there is an outline colour */
    GC fillGC;                  /* exactly when there is a fill colour */
};

#define FIELD(name) offsetof(RectOvalItem, name)

/* The width is only reported by default: creation sets it. */
Zel_ConfigSpec rectOvalSpecs[] = {
    {ZEL_CONFIG_COLOR, "-fill", NULL, NULL, NULL, FIELD(fillColor), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_COLOR, "-outline", NULL, NULL, "black", FIELD(outlineColor), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_BITMAP, "-stipple", NULL, NULL, NULL, FIELD(fillStipple), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_CUSTOM, "-tags", NULL, NULL, NULL, 0, ZEL_CONFIG_NULL_OK, &Zel_CanvasTagsOption},
    {ZEL_CONFIG_PIXELS, "-width", NULL, NULL, "1", FIELD(width), ZEL_CONFIG_DONT_SET_DEFAULT,
     NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* A full circle in 64ths of a degree. */
const int kFullCircle = 360 * 64;

RectOvalItem *
recordOf(Zel_CanvasItem *itemPtr)
{
    return (RectOvalItem *)itemPtr;
}

bool
isOval(const Zel_CanvasItem *itemPtr)
{
    return itemPtr->typePtr == &zelCanvasOvalType;
}

/* How far the outline reaches out of the box on either side. */
double
halfOutline(const RectOvalItem *rectPtr)
{
    return rectPtr->outlineGC != NULL ? rectPtr->width / 2.0 : 0.0;
}

/*
 * computeBox --
 *
 *	The header's box holds the outline, and is at least one unit wide
 *	and high.
 */
void
computeBox(RectOvalItem *rectPtr)
{
    double *box = rectPtr->bbox;
    for (int i = 0; i < 2; i++) {
        if (box[i] > box[i + 2]) {
            double swap = box[i];
            box[i] = box[i + 2];
            box[i + 2] = swap;
        }
    }
    long long bloat = rectPtr->outlineColor != NULL ? ((long long)rectPtr->width + 1) / 2 : 0;
    Zel_CanvasItem *header = &rectPtr->header;
    header->x1 = ZelCanvasClampInt(ZelCanvasRound(box[0]) - bloat);
    header->y1 = ZelCanvasClampInt(ZelCanvasRound(box[1]) - bloat);
    header->x2 = ZelCanvasClampInt(ZelCanvasRound(fmax(box[2], box[0] + 1)) + bloat);
    header->y2 = ZelCanvasClampInt(ZelCanvasRound(fmax(box[3], box[1] + 1)) + bloat);
}

/* The GCs follow the colours: one for each colour set, none otherwise. */
void
makeGCs(ZelCanvas *canvas, RectOvalItem *rectPtr)
{
    XGCValues values = {};

    values.foreground = rectPtr->outlineColor != NULL ? rectPtr->outlineColor->pixel : 0;
    values.line_width = rectPtr->width;
    values.cap_style = CapProjecting;
    ZelCanvasSetGC(canvas, &rectPtr->outlineGC, GCForeground | GCLineWidth | GCCapStyle,
                   rectPtr->outlineColor != NULL ? &values : NULL);

    values = XGCValues{};
    unsigned long mask = GCForeground;
    values.foreground = rectPtr->fillColor != NULL ? rectPtr->fillColor->pixel : 0;
    if (rectPtr->fillStipple != None) {
        values.stipple = rectPtr->fillStipple;
        values.fill_style = FillStippled;
        mask |= GCStipple | GCFillStyle;
    }
    ZelCanvasSetGC(canvas, &rectPtr->fillGC, mask, rectPtr->fillColor != NULL ? &values : NULL);
}

int
configureRectOval(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int argc,
                  Arg *argv, int flags)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);

    if (Zel_ConfigureWidget(interp, Zel_CanvasOwnWindow(canvas), rectOvalSpecs, argc, argv,
                            (char *)rectPtr, flags) != MOX_OK) {
        return MOX_ERROR;
    }
    if (rectPtr->width < 1) {
        rectPtr->width = 1;
    }
    makeGCs(canvas, rectPtr);
    computeBox(rectPtr);
    return MOX_OK;
}

void
deleteRectOval(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Display *display)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);

    if (rectPtr->outlineColor != NULL) {
        Zel_FreeColor(rectPtr->outlineColor);
    }
    if (rectPtr->fillColor != NULL) {
        Zel_FreeColor(rectPtr->fillColor);
    }
    if (rectPtr->fillStipple != None) {
        Zel_FreeBitmap(display, rectPtr->fillStipple);
    }
    if (rectPtr->outlineGC != NULL) {
        Zel_FreeGC(display, rectPtr->outlineGC);
    }
    if (rectPtr->fillGC != NULL) {
        Zel_FreeGC(display, rectPtr->fillGC);
    }
}

/* The four values in order; those before a bad one stay stored. */
int
parseBox(Mox_Interp *interp, ZelCanvas *canvas, RectOvalItem *rectPtr, Arg *argv)
{
    for (int i = 0; i < 4; i++) {
        if (Zel_CanvasParseCoord(interp, canvas, LangString(argv[i]), &rectPtr->bbox[i])
            != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

int
createRectOval(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int argc,
               Arg *argv)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);

    if (argc < 4) {
        Mox_AppendResult(interp, "wrong # args: should be \"", Zel_CanvasOwnWindow(canvas)->path,
                         " create ", itemPtr->typePtr->name, " x1 y1 x2 y2 ?options?\"", NULL);
        return MOX_ERROR;
    }
    rectPtr->width = 1;
    if (parseBox(interp, canvas, rectPtr, argv) != MOX_OK) {
        return MOX_ERROR;
    }
    if (configureRectOval(interp, canvas, itemPtr, argc - 4, argv + 4, 0) != MOX_OK) {
        deleteRectOval(canvas, itemPtr, Zel_CanvasOwnWindow(canvas)->display);
        return MOX_ERROR;
    }
    return MOX_OK;
}

int
coordsRectOval(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int argc,
               Arg *argv)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    const double *box = rectPtr->bbox;

    if (argc == 0) {
        Mox_DoubleResults(interp, 4, 1, box[0], box[1], box[2], box[3]);
        return MOX_OK;
    }
    if (argc != 4) {
        Mox_SprintfResult(interp, "wrong # coordinates: expected 0 or 4, got %d", argc);
        return MOX_ERROR;
    }
    if (parseBox(interp, canvas, rectPtr, argv) != MOX_OK) {
        return MOX_ERROR;
    }
    computeBox(rectPtr);
    return MOX_OK;
}

/*
 * displayRectOval --
 *
 *	A stippled fill is fixed to the canvas, so that the pattern keeps
 *	its place as the canvas scrolls.  A box less than a pixel wide or
 *	high is drawn one pixel so.
 */
void
displayRectOval(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Display *display,
                Drawable drawable, int x, int y, int width, int height)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    short corners[4];

    Zel_CanvasToDrawablePoint(canvas, rectPtr->bbox[0], rectPtr->bbox[1], &corners[0],
                              &corners[1]);
    Zel_CanvasToDrawablePoint(canvas, rectPtr->bbox[2], rectPtr->bbox[3], &corners[2],
                              &corners[3]);
    int x1 = corners[0], y1 = corners[1];
    unsigned w = corners[2] > x1 ? (unsigned)(corners[2] - x1) : 1;
    unsigned h = corners[3] > y1 ? (unsigned)(corners[3] - y1) : 1;
    bool oval = isOval(itemPtr);

    if (rectPtr->fillGC != NULL) {
        if (rectPtr->fillStipple != None) {
            Zel_CanvasStippleOrigin(canvas, rectPtr->fillGC);
        }
        if (oval) {
            XFillArc(display, drawable, rectPtr->fillGC, x1, y1, w, h, 0, kFullCircle);
        } else {
            XFillRectangle(display, drawable, rectPtr->fillGC, x1, y1, w, h);
        }
        if (rectPtr->fillStipple != None) {
            XSetTSOrigin(display, rectPtr->fillGC, 0, 0);
        }
    }
    if (rectPtr->outlineGC != NULL) {
        if (oval) {
            XDrawArc(display, drawable, rectPtr->outlineGC, x1, y1, w, h, 0, kFullCircle);
        } else {
            XDrawRectangle(display, drawable, rectPtr->outlineGC, x1, y1, w, h);
        }
    }
}

/* Inside the box (its right and bottom edges excluded) a filled or
 * outline-less rectangle is solid; an outlined hollow one is as far
 * away as its nearest side, less the outline. */
double
rectDistance(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *point)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    double h = halfOutline(rectPtr);
    double x1 = rectPtr->bbox[0] - h, y1 = rectPtr->bbox[1] - h;
    double x2 = rectPtr->bbox[2] + h, y2 = rectPtr->bbox[3] + h;
    double px = point[0], py = point[1];

    if (px >= x1 && px < x2 && py >= y1 && py < y2) {
        if (rectPtr->fillGC != NULL || rectPtr->outlineGC == NULL) {
            return 0.0;
        }
        double dist = fmin(fmin(px - x1, x2 - px), fmin(py - y1, y2 - py)) - rectPtr->width;
        return dist < 0 ? 0.0 : dist;
    }
    double dx = px < x1 ? x1 - px : px > x2 ? px - x2 : 0;
    double dy = py < y1 ? y1 - py : py > y2 ? py - y2 : 0;
    return hypot(dx, dy);
}

double
ovalDistance(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *point)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    if (rectPtr->outlineGC == NULL) {
        return GeomOvalDistance(rectPtr->bbox, 0.0, 1, point);
    }
    return GeomOvalDistance(rectPtr->bbox, rectPtr->width, rectPtr->fillGC != NULL, point);
}

/* An area within the hollow of an unfilled outlined rectangle does not
 * touch it. */
int
rectArea(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *area)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    double h = halfOutline(rectPtr);
    const double *box = rectPtr->bbox;

    if (area[2] <= box[0] - h || area[0] >= box[2] + h || area[3] <= box[1] - h
        || area[1] >= box[3] + h) {
        return -1;
    }
    if (rectPtr->fillGC == NULL && rectPtr->outlineGC != NULL && area[0] >= box[0] + h
        && area[1] >= box[1] + h && area[2] <= box[2] - h && area[3] <= box[3] - h) {
        return -1;
    }
    if (area[0] <= box[0] - h && area[1] <= box[1] - h && area[2] >= box[2] + h
        && area[3] >= box[3] + h) {
        return 1;
    }
    return 0;
}

/* An area whose corners all lie within the hollow of an unfilled
 * outlined oval does not touch it. */
int
ovalArea(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *area)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    double h = halfOutline(rectPtr);
    const double *box = rectPtr->bbox;
    double oval[4] = {box[0] - h, box[1] - h, box[2] + h, box[3] + h};
    int result = GeomOvalAreaTest(oval, area);

    if (result != 0 || rectPtr->outlineGC == NULL || rectPtr->fillGC != NULL) {
        return result;
    }
    double cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
    double w = (box[2] - box[0]) / 2 - h, v = (box[3] - box[1]) / 2 - h;
    for (int corner = 0; corner < 4; corner++) {
        double dx = (area[corner & 1 ? 2 : 0] - cx) / w;
        double dy = (area[corner & 2 ? 3 : 1] - cy) / v;
        if (dx * dx + dy * dy >= 1.0) {
            return 0;
        }
    }
    return -1;
}

void
scaleRectOval(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double originX, double originY,
              double scaleX, double scaleY)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    double *box = rectPtr->bbox;

    for (int i = 0; i < 4; i += 2) {
        box[i] = originX + (box[i] - originX) * scaleX;
        box[i + 1] = originY + (box[i + 1] - originY) * scaleY;
    }
    computeBox(rectPtr);
}

void
moveRectOval(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double deltaX, double deltaY)
{
    RectOvalItem *rectPtr = recordOf(itemPtr);
    double *box = rectPtr->bbox;

    for (int i = 0; i < 4; i += 2) {
        box[i] += deltaX;
        box[i + 1] += deltaY;
    }
    computeBox(rectPtr);
}

} // namespace

Zel_CanvasItemType zelCanvasRectangleType = {
    "rectangle", sizeof(RectOvalItem), createRectOval, rectOvalSpecs, configureRectOval,
    coordsRectOval, deleteRectOval, displayRectOval, 0, rectDistance, rectArea, NULL,
    scaleRectOval, moveRectOval, NULL, NULL, NULL, NULL, NULL, NULL,
};

Zel_CanvasItemType zelCanvasOvalType = {
    "oval", sizeof(RectOvalItem), createRectOval, rectOvalSpecs, configureRectOval,
    coordsRectOval, deleteRectOval, displayRectOval, 0, ovalDistance, ovalArea, NULL,
    scaleRectOval, moveRectOval, NULL, NULL, NULL, NULL, NULL, NULL,
};
