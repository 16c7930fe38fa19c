/*
 * Supplies a minimal canvas item type and the fixture methods that make canvases to put it on. The
 * canvas reaches the item through the function table probeItemType: create reads four integers
 * into the item's box and leaves the remaining words to configure, and the hit tests and move work
 * on that box alone. Displaying or removing an item only raises a counter in the shared
 * probeItemLog, which SetUp zeroes, so a test can tell how often the canvas asked.
 */
#include "canvas_fixture.h"

#include <stddef.h>
#include <stdlib.h>

ProbeItemLog probeItemLog;

namespace {

// The header has to stay first, because the functions below receive the item as a Zel_CanvasItem
// pointer.
struct ProbeItem {
    Zel_CanvasItem header;
};

Zel_ConfigSpec probeItemSpecs[] = {
    {ZEL_CONFIG_CUSTOM, "-tags", NULL, NULL, NULL, 0, ZEL_CONFIG_NULL_OK, &Zel_CanvasTagsOption},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

int
configure(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int argc, Arg *argv,
          int flags)
{
    return Zel_ConfigureWidget(interp, Zel_CanvasOwnWindow(canvas), probeItemSpecs, argc, argv,
                               (char *)itemPtr, flags);
}

int
create(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int argc, Arg *argv)
{
    // Filled as an array of four, which relies on x1, y1, x2 and y2 being adjacent ints in this
    // order in the item header.
    int *box = &itemPtr->x1;
    if (argc < 4) {
        Mox_AppendResult(interp, "probe x1 y1 x2 y2", NULL);
        return MOX_ERROR;
    }
    for (int i = 0; i < 4; i++) {
        if (Mox_GetInt(interp, argv[i], &box[i]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    // With exactly four words the option list is empty, which is allowed.
    return configure(interp, canvas, itemPtr, argc - 4, argv + 4, 0);
}

void
remove(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Display *display)
{
    probeItemLog.deletes++;
}

void
display(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Display *display, Drawable drawable, int x,
        int y, int width, int height)
{
    probeItemLog.displays++;
}

double
distance(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *point)
{
    // The gap to the box on each axis, 0 within its span. The larger gap is the distance: for a
    // box from 0,0 to 10,10 the point 13,14 has gaps 3 and 4 and lies 4 away.
    double dx = point[0] < itemPtr->x1 ? itemPtr->x1 - point[0]
                : point[0] > itemPtr->x2 ? point[0] - itemPtr->x2 : 0;
    double dy = point[1] < itemPtr->y1 ? itemPtr->y1 - point[1]
                : point[1] > itemPtr->y2 ? point[1] - itemPtr->y2 : 0;
    return dx > dy ? dx : dy;
}

int
area(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *rect)
{
    // Returns 1 when the box lies wholly in the area, -1 when they are apart and 0 when they
    // overlap. Comparisons are strict for "apart", so an area that ends exactly at x1 still
    // overlaps.
    if (rect[0] <= itemPtr->x1 && rect[1] <= itemPtr->y1 && rect[2] >= itemPtr->x2
        && rect[3] >= itemPtr->y2) {
        return 1;
    }
    return rect[2] < itemPtr->x1 || rect[0] > itemPtr->x2 || rect[3] < itemPtr->y1
                   || rect[1] > itemPtr->y2
               ? -1
               : 0;
}

void
scale(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double ox, double oy, double sx, double sy)
{
}

void
move(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double dx, double dy)
{
    // The cast drops the fraction of each move, so 2.7 moves by 2 and -0.5 not at all. Opposite
    // sides shift alike, which keeps the size.
    itemPtr->x1 += (int)dx;
    itemPtr->x2 += (int)dx;
    itemPtr->y1 += (int)dy;
    itemPtr->y2 += (int)dy;
}

} // namespace

Zel_CanvasItemType probeItemType = {
    "probe", sizeof(ProbeItem), create, probeItemSpecs, configure, NULL, remove, display, 0,
    distance, area, NULL, scale, move, NULL, NULL, NULL, NULL, NULL, NULL,
};

void
CanvasTest::SetUp()
{
    KitTest::SetUp();
    probeItemLog = ProbeItemLog();
}

ZelCanvas *
CanvasTest::NewCanvas(const char *name, std::vector<const char *> options)
{
    // The fixed options go in front of the caller's, in this function's own copy of the list.
    options.insert(options.begin(), {"-highlightthickness", "0", "-borderwidth", "0"});
    ZelCanvas *canvasPtr = (ZelCanvas *)NewWidget(&zelCanvasClass, name, options);
    if (canvasPtr != nullptr) {
        Result();
    }
    return canvasPtr;
}

ZelCanvas *
CanvasTest::MappedCanvas(const char *name, int width, int height,
                         std::vector<const char *> options)
{
    options.insert(options.begin(), {"-highlightthickness", "0", "-borderwidth", "0"});
    return (ZelCanvas *)MappedWidget(&zelCanvasClass, name, width, height, options);
}

Zel_CanvasItem *
CanvasTest::Item(ZelCanvas *canvasPtr, int id)
{
    // A linear walk in the canvas's item order.
    for (Zel_CanvasItem *itemPtr = canvasPtr->firstItem; itemPtr != nullptr;
         itemPtr = itemPtr->next) {
        if (itemPtr->id == id) {
            return itemPtr;
        }
    }
    return nullptr;
}
