// option_bench: option database lookups per second, as widget creation
// makes them: each new widget asks for every option of its table, and
// consecutive widgets are siblings, so each widget rebuilds the search
// stacks of its own level only.  Widgets sit 1, 5 and 10 levels below
// the main window; the database holds 10 or 1000 entries, a few of which
// match the widgets.
//
// The windows are records without platform windows; the database does
// not need more.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/perl.h"
#include "core/window/window_int.h"
#include "zel/config.h"

namespace {

const int kOptionsPerWidget = 20;
const double kSecondsPerFigure = 0.3;

// A new application "bench" on a made-up display.
Zel_Window *
newApp()
{
    Display *display = (Display *)calloc(1, sizeof(Display));
    Screen *screen = (Screen *)calloc(1, sizeof(Screen));
    display->nscreens = 1;
    display->screens = screen;
    screen->display = display;
    ZelDisplay *dispPtr = ZelNewDisplayRecord(display, ":0", 2);
    Zel_Window *mainWin = ZelAllocWindow(dispPtr, 0, NULL);
    ZelNewMainRecord(NULL, mainWin);
    mainWin->name = Zel_GetUid("bench");
    mainWin->className = Zel_GetUid("Bench");
    return mainWin;
}

Zel_Window *
child(Zel_Window *parent, const char *name, const char *className)
{
    Zel_Window *winPtr = ZelAllocWindow(parent->displayRec, 0, parent);
    if (ZelLinkChildName(NULL, winPtr, parent, name) != 0) {
        abort();
    }
    winPtr->className = Zel_GetUid(className);
    return winPtr;
}

struct Option {
    std::string name, className;
};

// The entries: mostly patterns for other widgets and options, and a few
// that the benchmark's widgets match, through names, classes and
// wildcards.
void
fillDatabase(Zel_Window *app, int entries)
{
    const char *matching[] = {"*Button.background", "*f1*foreground", "bench.f1.text",
                              "*Button.relief", "*b0.width", "*Frame*Button.font"};
    int count = 0;
    for (const char *pattern : matching) {
        if (count++ < entries) {
            Zel_AddOption(app, pattern, "value", ZEL_USER_DEFAULT_PRIO);
        }
    }
    for (int i = 0; count < entries; i++, count++) {
        std::string pattern;
        switch (i % 4) {
        case 0: pattern = "*Class" + std::to_string(i % 37) + ".opt" + std::to_string(i); break;
        case 1: pattern = "*w" + std::to_string(i % 11) + "*opt" + std::to_string(i); break;
        case 2: pattern = "bench.f" + std::to_string(i % 9) + ".x.opt" + std::to_string(i); break;
        default: pattern = "*Button.unused" + std::to_string(i); break;
        }
        Zel_AddOption(app, pattern.c_str(), "value", ZEL_USER_DEFAULT_PRIO);
    }
}

// Lookups per second for sibling widgets `depth` levels below the main
// window.
double
lookupRate(int depth, int entries)
{
    Zel_Window *app = newApp();
    Zel_Window *parent = app;
    for (int level = 1; level < depth; level++) {
        parent = child(parent, ("f" + std::to_string(level)).c_str(), "Frame");
    }
    Zel_Window *siblings[2] = {child(parent, "b0", "Button"), child(parent, "b1", "Button")};
    fillDatabase(app, entries);

    std::vector<Option> options;
    for (int i = 0; i < kOptionsPerWidget; i++) {
        options.push_back({"opt" + std::to_string(i), "Opt" + std::to_string(i)});
    }
    options[0] = {"background", "Background"};
    options[1] = {"foreground", "Foreground"};
    options[2] = {"text", "Text"};
    options[3] = {"font", "Font"};

    long lookups = 0, found = 0;
    auto start = std::chrono::steady_clock::now();
    double elapsed = 0;
    while (elapsed < kSecondsPerFigure) {
        for (int widget = 0; widget < 100; widget++) {
            Zel_Window *winPtr = siblings[widget & 1];
            for (const Option &option : options) {
                found += Zel_GetOption(winPtr, option.name.c_str(), option.className.c_str())
                    != NULL;
            }
            lookups += (long)options.size();
        }
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                      .count();
    }
    if (found == 0) {
        fprintf(stderr, "no lookup found its entry\n");
        exit(1);
    }
    ZelOptionDeadWindow(app);
    return lookups / elapsed;
}

} // namespace

int
main()
{
    setenv("HOME", "/nonexistent", 1);
    ZelBenchStartPerl();
    printf("option lookups per second (%d options per widget, siblings in turn)\n",
           kOptionsPerWidget);
    printf("%8s %10s %16s\n", "depth", "entries", "lookups/s");
    for (int depth : {1, 5, 10}) {
        for (int entries : {10, 1000}) {
            printf("%8d %10d %16.0f\n", depth, entries, lookupRate(depth, entries));
        }
    }
    return 0;
}
