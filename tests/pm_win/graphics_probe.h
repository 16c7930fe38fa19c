// What the window half asked of the graphics half during a test.
#ifndef PM_WIN_TEST_GRAPHICS_PROBE_H
#define PM_WIN_TEST_GRAPHICS_PROBE_H

#include <pixman.h>

#include <ostream>
#include <vector>

inline bool
operator==(const pixman_box32_t &a, const pixman_box32_t &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

inline std::ostream &
operator<<(std::ostream &o, const pixman_box32_t &b)
{
    return o << "[" << b.x1 << "," << b.y1 << " " << b.x2 << "," << b.y2 << "]";
}

struct PixelCopy {
    std::vector<pixman_box32_t> boxes; // screen device coordinates
    int dx, dy;
};

struct GraphicsProbe {
    std::vector<PixelCopy> copies;
    std::vector<pixman_box32_t> desktopPaints; // extents
    std::vector<pixman_box32_t> clips;         // extents of paint clips
    void Clear() { *this = GraphicsProbe(); }
};

extern GraphicsProbe probe;

#endif // PM_WIN_TEST_GRAPHICS_PROBE_H
