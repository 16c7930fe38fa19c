/*
 * scrollbar_bench.cpp --
 *
 *	How fast a kit widget follows a change: "set" followed by the idle
 *	display pass it queues, per second, for a vertical scrollbar 400
 *	pixels long on the platform stand-in.  Beside it, the least such a
 *	pass can cost: the stand-in making a pixmap of the window's size,
 *	filling it, copying it to the window and freeing it.
 */
#include "os2/zelos2.h"
#include "bench/support/perl.h"
#include "bench/support/platform.h"
#include "ext/Scrollbar/scrollbar.h"
#include "bench/support/widget.h"

namespace {

constexpr double kSeconds = 0.5; /* per measurement */

} // namespace

int
main()
{
    ZelBenchStartPerl();
    Mox_Interp *interp;
    Zel_Window *mainWindow = ZelBenchMainWindow(&interp, "kitbench", 100, 420);

    const int width = 23, length = 400;
    ZelScrollbar *bar = (ZelScrollbar *)ZelBenchWidget(Zel_ScrollbarCmd, "scrollbar", interp,
                                                       mainWindow, ".bar", width, length);
    Arg setWords[] = {LangStringArg(".bar"), LangStringArg("set"), NULL, NULL};
    long step = 0;
    double passes = ZelBenchRate(kSeconds, [&] {
        double first = (step++ % 90) / 100.0;
        LangSetDouble(&setWords[2], first);
        LangSetDouble(&setWords[3], first + 0.1);
        ZelKitWidgetCmd(bar, interp, 4, setWords);
        ZelBenchDrain();
    });

    double floor = ZelBenchPixmapFloor(kSeconds, bar->kit.window, width, length);

    printf("scrollbar %d x %d: \"set\" and its display pass\n", width, length);
    printf("  %10.0f passes/s\n", passes);
    printf("  %10.0f pixmap, fill and copy of the same area/s (the drawing path's limit)\n",
           floor);
    printf("  %10.1f times the limit per pass\n", floor / passes);
    return 0;
}
