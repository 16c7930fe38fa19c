// Stands in for the graphics half in these tests and records what the
// window half asks of it: moved pixels, painted desktop, paint clips.
#include "graphics_probe.h"

#include "shared.h"

GraphicsProbe probe;

namespace pm::shared {

void
CopyScreenPixels(const pixman_region32_t *dst, int dx, int dy)
{
    int n;
    const pixman_box32_t *b = pixman_region32_rectangles((pixman_region32_t *)dst, &n);
    probe.copies.push_back({std::vector<pixman_box32_t>(b, b + n), dx, dy});
}

void
PaintDesktop(const pixman_region32_t *screen)
{
    if (pixman_region32_not_empty((pixman_region32_t *)screen)) {
        probe.desktopPaints.push_back(*pixman_region32_extents((pixman_region32_t *)screen));
    }
}

void
ClipWindowPS(HPS, const pixman_region32_t *screen)
{
    if (screen) {
        probe.clips.push_back(*pixman_region32_extents((pixman_region32_t *)screen));
    }
}

} // namespace pm::shared
