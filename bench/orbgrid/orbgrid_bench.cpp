/*
 * orbgrid_bench.cpp --
 *
 *	What a cell of the spreadsheet grid costs: "set x y -text t",
 *	"entrycget x y -text" and "unset x y" through the widget command,
 *	per cell, on grids of 10^3, 10^5 and 10^6 cells.  The cells lie on
 *	one long row crossing short columns (two cells each, the other one
 *	alone on its row), so a lookup that grew with the long line would
 *	show.  Beside them, the data set's own lookup on the long row and
 *	off it, and std::unordered_map holding the same cells under one
 *	64-bit key each: the machine's limit for a keyed store.
 */
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <unordered_map>
#include <vector>

#include "os2/zelos2.h"
#include "bench/support/perl.h"
#include "bench/support/platform.h"
#include "ext/OrbGrid/orbgrid.h"
#include "zel/internal/zelmain.h"

namespace {

using Clock = std::chrono::steady_clock;

/* A cell of the layout: cell 2k is (k, 0) on the long row, cell 2k + 1
 * is (k, k + 1), alone on its row. */
struct Place {
    int x, y;
};

std::vector<Place>
layout(int cells)
{
    std::vector<Place> places;
    for (int k = 0; (int)places.size() < cells; k++) {
        places.push_back({k, 0});
        places.push_back({k, k + 1});
    }
    places.resize(cells);
    return places;
}

OrbGridWidget *
makeGrid(Mox_Interp *interp, Zel_Window *mainWindow)
{
    Arg words[] = {LangStringArg("orbGrid"), LangStringArg(".g")};
    if (OrbGridCmd(mainWindow, interp, 2, words) != MOX_OK) {
        fprintf(stderr, "orbGrid: %s\n", Mox_GetResult(interp));
        exit(1);
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, ".g", mainWindow);
    for (ZelEventHandler *h = winPtr->handlers; h != NULL; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (OrbGridWidget *)h->clientData;
        }
    }
    exit(1);
}

/* Nanoseconds per cell of f(place) over every place. */
template <class F>
double
perCell(const std::vector<Place> &places, F f)
{
    auto start = Clock::now();
    for (const Place &place : places) {
        f(place);
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return seconds * 1e9 / (double)places.size();
}

/* The widget command with the cell's two index words in place. */
struct Command {
    OrbGridWidget *grid;
    std::vector<Arg> words;

    int Run(const Place &place)
    {
        LangSetInt(&words[2], place.x);
        LangSetInt(&words[3], place.y);
        int status = ZelKitWidgetCmd(grid, grid->kit.interp, (int)words.size(), words.data());
        Mox_ResetResult(grid->kit.interp);
        return status;
    }
};

Command
command(OrbGridWidget *grid, std::vector<const char *> words)
{
    Command c = {grid, {}};
    for (const char *word : words) {
        c.words.push_back(word != NULL ? LangStringArg(word) : LangStringArg("0"));
    }
    return c;
}

void
measure(Mox_Interp *interp, Zel_Window *mainWindow, int cells)
{
    std::vector<Place> places = layout(cells);
    std::vector<Place> longRow, shortRows;
    for (size_t i = 0; i < places.size(); i++) {
        (i % 2 == 0 ? longRow : shortRows).push_back(places[i]);
    }
    OrbGridWidget *grid = makeGrid(interp, mainWindow);
    Command set = command(grid, {".g", "set", NULL, NULL, "-text", "t"});
    Command get = command(grid, {".g", "entrycget", NULL, NULL, "-text"});
    Command unset = command(grid, {".g", "unset", NULL, NULL});

    double setNs = perCell(places, [&](const Place &p) { set.Run(p); });
    ZelBenchDrain();
    double getNs = perCell(places, [&](const Place &p) { get.Run(p); });
    double longNs = perCell(longRow, [&](const Place &p) { OrbGridFindCell(grid, p.x, p.y); });
    double shortNs = perCell(shortRows, [&](const Place &p) { OrbGridFindCell(grid, p.x, p.y); });
    double unsetNs = perCell(places, [&](const Place &p) { unset.Run(p); });

    std::unordered_map<unsigned long long, void *> map;
    auto key = [](const Place &p) {
        return (unsigned long long)(unsigned)p.x << 32 | (unsigned)p.y;
    };
    double insertNs = perCell(places, [&](const Place &p) { map[key(p)] = (void *)&p; });
    double findNs = perCell(places, [&](const Place &p) {
        if (map.find(key(p)) == map.end()) {
            abort();
        }
    });
    double eraseNs = perCell(places, [&](const Place &p) { map.erase(key(p)); });

    printf("%8d cells (a row of %zu crossing columns of 2)\n", cells, longRow.size());
    printf("  set        %8.0f ns/cell   unordered_map insert %6.0f ns\n", setNs, insertNs);
    printf("  entrycget  %8.0f ns/cell   unordered_map find   %6.0f ns\n", getNs, findNs);
    printf("  unset      %8.0f ns/cell   unordered_map erase  %6.0f ns\n", unsetNs, eraseNs);
    printf("  lookup     %8.0f ns on the long row, %.0f ns off it\n", longNs, shortNs);
    for (Command *c : {&set, &get, &unset}) {
        for (Arg word : c->words) {
            LangFreeArg(word);
        }
    }
    Zel_DestroyWindow(grid->kit.window);
    ZelBenchDrain();
}

} // namespace

int
main()
{
    ZelBenchStartPerl();
    Mox_Interp *interp;
    Zel_Window *mainWindow = ZelBenchMainWindow(&interp, "gridbench", 300, 200);
    ZelVtabGet();
    OrbBoot();
    printf("orbGrid: the widget command per cell, next to a hash map of the same cells\n");
    for (int cells : {1000, 100000, 1000000}) {
        measure(interp, mainWindow, cells);
    }
    return 0;
}
