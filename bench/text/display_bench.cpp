/*
 * display_bench.cpp --
 *
 *	A mapped text of 10^5 lines, 80 x 24 characters, on the platform
 *	stand-in.  It prints the time per operation, each with the
 *	redisplay it causes, of scrolling by a line and by a page (again
 *	and again), of "see" of a far line, and of one keystroke (a
 *	character typed, or the one typed before taken back), with what
 *	each redisplay laid out, drew and copied.  Beside them stands the
 *	machine's limit for the same window: the stand-in's solid fill and
 *	copy of the window's area, and the copy of one line, so that the
 *	redisplay's overhead over the drawing it needs shows.
 *
 *	build/bench/text/display_bench
 */
#include <stdio.h>

#include <string>
#include <vector>

#include "bench/support/rate.h"
#include "bench/text/pm_limits.h"
#include "ext/Text/display/display.h"
#include "support/embedded_app.h"
#include "text/text_app.h"

namespace {

const double kSeconds = 0.4;   /* per measurement */
const int kLines = 100000;

Mox_Interp *interp;

void
Command(ZelText *textPtr, std::vector<const char *> words)
{
    if (TextAppCommand(interp, textPtr, words) != MOX_OK) {
        fprintf(stderr, "%s\n", Mox_GetResult(interp));
    }
}

ZelText *
MappedText(Zel_Window *mainWin)
{
    ZelText *textPtr = TextAppCreate(interp, mainWin, ".t", {});
    if (textPtr == nullptr) {
        fprintf(stderr, "%s\n", Mox_GetResult(interp));
        return nullptr;
    }
    std::string lines;
    for (int i = 1; i <= kLines; i++) {
        lines += "line " + std::to_string(i) + " of a text of many lines, some long enough\n";
    }
    Command(textPtr, {"insert", "end", lines.c_str()});
    Zel_Window *winPtr = textPtr->kit.window;
    Zel_MoveResizeWindow(winPtr, 0, 0, winPtr->requestedWidth, winPtr->requestedHeight);
    Zel_MapWindow(winPtr);
    TextAppDrain();
    return textPtr;
}

/* Microseconds per run of op followed by its redisplay, and what one
 * redisplay did on average. */
template <class Op>
void
Report(const char *what, Op op)
{
    zelTextDisplayCounts = ZelTextDisplayCounts();
    long runs = 0;
    double rate = ZelBenchRate(kSeconds, [&] {
        op();
        TextAppDrain();
        runs++;
    });
    const ZelTextDisplayCounts &c = zelTextDisplayCounts;
    printf("%-38s %9.1f us   %5.1f laid out  %5.1f drawn  %4.1f copies\n", what, 1e6 / rate,
           (double)c.layouts / runs, (double)c.linesDrawn / runs, (double)c.copies / runs);
}

void
Limit(const char *what, double rate)
{
    printf("%-38s %9.1f us\n", what, 1e6 / rate);
}

} // namespace

int
main()
{
    ZelAppStartPerl();
    Zel_Window *mainWin = ZelAppStart("textbench", false, &interp);
    if (mainWin == nullptr) {
        fprintf(stderr, "no application\n");
        return 1;
    }
    Zel_GeometryRequest(mainWin, 800, 600);
    ZelText *textPtr = MappedText(mainWin);
    if (textPtr == nullptr) {
        return 1;
    }
    const XWindowChanges &size = textPtr->kit.window->winChanges;
    int lineHeight = LineHeightOf(textPtr);
    printf("a text of %d lines, %d x %d characters (%d x %d pixels)\n\n", kLines, textPtr->width,
           textPtr->height, size.width, size.height);

    Command(textPtr, {"yview", "50000"});
    TextAppDrain();
    Report("yview scroll 1 units", [&] { Command(textPtr, {"yview", "scroll", "1", "units"}); });
    Report("yview scroll -1 units", [&] { Command(textPtr, {"yview", "scroll", "-1", "units"}); });
    Report("yview scroll 1 pages", [&] { Command(textPtr, {"yview", "scroll", "1", "pages"}); });
    Report("yview scroll -1 pages", [&] { Command(textPtr, {"yview", "scroll", "-1", "pages"}); });
    int far = 0;
    Report("see a far line", [&] {
        Command(textPtr, {"see", far++ % 2 ? "1000.0" : "90000.0"});
    });
    Command(textPtr, {"mark", "set", "insert", "50000.3"});
    Command(textPtr, {"see", "insert"});
    TextAppDrain();
    int typed = 0;
    Report("one keystroke (typed, or taken back)", [&] {
        if (typed++ % 2) {
            Command(textPtr, {"delete", "insert - 1 chars"});
        } else {
            Command(textPtr, {"insert", "insert", "x"});
        }
    });

    printf("\nthe stand-in for the same window\n");
    Limit("solid fill of the window", PmFillRate(size.width, size.height, kSeconds));
    Limit("copy of the window", PmCopyRate(size.width, size.height, kSeconds));
    Limit("copy of one line", PmCopyRate(size.width, lineHeight, kSeconds));
    return 0;
}
