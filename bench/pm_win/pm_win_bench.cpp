/*
 * pm_win_bench.cpp --
 *
 *	How long changes of the window tree take on the stand-in: 10, 100
 *	and 1000 sibling windows side by side in one parent that clips its
 *	children, each shown, raised, moved by a pel and hidden in turn, one
 *	call per window.  "growth" is the factor from one size to the next:
 *	ten times the windows, so a factor near 10 means each change costs
 *	the same however many windows are already there.  Repainting is not
 *	measured; the update regions are emptied between the steps.
 */
#include <stdio.h>
#include <stdlib.h>

#include <chrono>

#include "pm/pmtest.h"
#include "pm/pmwin.h"

namespace {

constexpr int kRuns = 3; /* the best is shown */
constexpr LONG kCell = 12, kColumns = 40;
const int kSizes[] = {10, 100, 1000};

struct Step {
    const char *name;
    void (*apply)(HWND child, int index);
};

const Step kSteps[] = {
    {"show", [](HWND c, int) { WinShowWindow(c, TRUE); }},
    {"raise", [](HWND c, int) { WinSetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER); }},
    {"move",
     [](HWND c, int i) {
         WinSetWindowPos(c, 0, i % kColumns * kCell + 1, i / kColumns * kCell + 1, 0, 0,
                         SWP_MOVE | SWP_NOADJUST);
     }},
    {"hide", [](HWND c, int) { WinShowWindow(c, FALSE); }},
};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];

MRESULT
Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

/* Seconds each step took over count new hidden siblings, in one run. */
void
Run(int count, double *took)
{
    LONG rows = (count + kColumns - 1) / kColumns;
    HWND parent = WinCreateWindow(HWND_DESKTOP, "Bench", "", WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                  kColumns * kCell + 2, rows * kCell + 2, 0, HWND_TOP, 0, nullptr,
                                  nullptr);
    HWND *children = (HWND *)malloc(count * sizeof(HWND));
    if (!parent || !children) {
        fprintf(stderr, "cannot make %d windows\n", count);
        exit(1);
    }
    for (int i = 0; i < count; i++) {
        children[i] = WinCreateWindow(parent, "Bench", "", WS_CLIPSIBLINGS, i % kColumns * kCell,
                                      i / kColumns * kCell, kCell - 2, kCell - 2, 0, HWND_TOP, 0,
                                      nullptr, nullptr);
        if (!children[i]) {
            fprintf(stderr, "cannot make %d windows\n", count);
            exit(1);
        }
    }
    using Clock = std::chrono::steady_clock;
    for (int s = 0; s < kStepCount; s++) {
        WinValidateRect(parent, nullptr, TRUE);
        auto start = Clock::now();
        for (int i = 0; i < count; i++) {
            kSteps[s].apply(children[i], i);
        }
        took[s] = std::chrono::duration<double>(Clock::now() - start).count();
    }
    WinDestroyWindow(parent);
    free(children);
}

} // namespace

int
main()
{
    HAB hab = WinInitialize(0);
    if (!hab || !WinCreateMsgQueue(hab, 0) ||
        !WinRegisterClass(hab, "Bench", Proc, 0, 0)) {
        fprintf(stderr, "the stand-in did not start\n");
        return 1;
    }
    constexpr int kSizeCount = sizeof kSizes / sizeof kSizes[0];
    double best[kSizeCount][kStepCount];
    for (int n = 0; n < kSizeCount; n++) {
        for (int r = 0; r < kRuns; r++) {
            double took[kStepCount];
            Run(kSizes[n], took);
            for (int s = 0; s < kStepCount; s++) {
                if (r == 0 || took[s] < best[n][s]) {
                    best[n][s] = took[s];
                }
            }
        }
    }
    printf("Changes of sibling windows, one window at a time\n");
    printf("%-8s %8s %12s %16s %8s\n", "change", "windows", "total (ms)", "per window (us)",
           "growth");
    for (int s = 0; s < kStepCount; s++) {
        for (int n = 0; n < kSizeCount; n++) {
            char growth[16] = "";
            if (n > 0) {
                snprintf(growth, sizeof growth, "x%.1f", best[n][s] / best[n - 1][s]);
            }
            printf("%-8s %8d %12.2f %16.1f %8s\n", kSteps[s].name, kSizes[n], best[n][s] * 1e3,
                   best[n][s] / kSizes[n] * 1e6, growth);
        }
    }
    return 0;
}
