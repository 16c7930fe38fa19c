// Canvases on the platform stand-in, made through the kit's test
// fixture, and a probe item type that counts what the canvas asks of
// it: its displays, and its box as four integer coordinates.
#ifndef ZEL_TESTS_CANVAS_CANVAS_FIXTURE_H
#define ZEL_TESTS_CANVAS_CANVAS_FIXTURE_H

#include "kit/kit_fixture.h"

#include "ext/Canvas/canvas.h"

// What the probe items were asked to do, since the last reset.
struct ProbeItemLog {
    int displays;
    int deletes;
};

extern ProbeItemLog probeItemLog;
// "probe x1 y1 x2 y2 ?-tags list?": a box that is solid for the point and
// area tests.
extern Zel_CanvasItemType probeItemType;

class CanvasTest : public KitTest {
  protected:
    void SetUp() override;

    // A canvas ".name" without frame (inset 0) and with these options.
    ZelCanvas *NewCanvas(const char *name, std::vector<const char *> options = {});
    // The same, placed at 0, 0 with this size, mapped and drawn.
    ZelCanvas *MappedCanvas(const char *name, int width, int height,
                            std::vector<const char *> options = {});
    // The item with this id, or nullptr.
    static Zel_CanvasItem *Item(ZelCanvas *canvasPtr, int id);
    // Whether the canvas's display pass is queued.
    static bool RedrawPending(ZelCanvas *canvasPtr)
    {
        return canvasPtr->kit.pending[ZEL_KIT_DISPLAY] != 0;
    }
};

#endif
