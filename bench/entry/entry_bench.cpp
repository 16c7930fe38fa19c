/*
 * entry_bench.cpp --
 *
 *	How fast an entry takes single characters as its value grows: the
 *	"insert" subcommand at the end and at index 0 of values of 1000,
 *	10000 and 100000 characters, with the idle display pass after every
 *	100 inserts, in an entry 200 pixels wide on the platform stand-in.
 *	Each insert copies the value and lays the entry out again, which
 *	measures the whole text; beside it, the least that costs: one
 *	memmove of the value's length and one ZelMeasureChars of the whole
 *	value per insert.
 */
#include <stdio.h>
#include <string.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "os2/zelos2.h"
#include "bench/support/perl.h"
#include "bench/support/platform.h"
#include "ext/Entry/entry.h"
#include "bench/support/widget.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSeconds = 0.3;   /* of timed work per figure */
constexpr int kBatch = 100;        /* inserts between display passes */

/* Runs batches of kBatch steps on a value reset to `length` characters
 * before each batch (untimed), until kSeconds of steps; answers steps
 * per second. */
template <class Reset, class Step>
double
batchRate(Reset reset, Step step)
{
    double timed = 0;
    long steps = 0;
    while (timed < kSeconds) {
        reset();
        auto start = Clock::now();
        for (int i = 0; i < kBatch; i++) {
            step();
        }
        timed += std::chrono::duration<double>(Clock::now() - start).count();
        steps += kBatch;
    }
    return steps / timed;
}

/* Inserts through the widget command, then the display pass. */
double
insertRate(ZelEntry *entry, Mox_Interp *interp, const std::string &value, const char *where)
{
    Arg words[] = {LangStringArg(".e"), LangStringArg("insert"), LangStringArg(where),
                   LangStringArg("x")};
    int inserted = 0;
    return batchRate(
        [&] {
            EntryReplaceValue(entry, value.c_str());
            ZelBenchDrain();
        },
        [&] {
            ZelKitWidgetCmd(entry, interp, 4, words);
            if (++inserted % kBatch == 0) {
                ZelBenchDrain();
            }
        });
}

/* The least: the value moved up by one and measured whole. */
double
floorRate(ZelEntry *entry, const std::string &value)
{
    std::vector<char> buffer(value.size() + kBatch + 2);
    size_t length = 0;
    volatile int sink = 0;
    return batchRate(
        [&] {
            memcpy(buffer.data(), value.data(), value.size());
            length = value.size();
        },
        [&] {
            memmove(buffer.data() + 1, buffer.data(), length);
            buffer[0] = 'x';
            length++;
            int nextX;
            ZelMeasureChars(entry->font, buffer.data(), (int)length, 0, INT_MAX, 0,
                            ZEL_NEWLINES_NOT_SPECIAL, &nextX);
            sink = nextX;
        });
}

} // namespace

int
main()
{
    ZelBenchStartPerl();
    Mox_Interp *interp;
    Zel_Window *mainWindow = ZelBenchMainWindow(&interp, "entrybench", 220, 40);
    ZelEntry *entry = (ZelEntry *)ZelBenchWidget(Zel_EntryCmd, "entry", interp, mainWindow, ".e",
                                                 200, 30);

    const int lengths[] = {1000, 10000, 100000};
    double atEnd[3], atStart[3], least[3];
    for (int i = 0; i < 3; i++) {
        std::string value(lengths[i], 'a');
        atEnd[i] = insertRate(entry, interp, value, "end");
        atStart[i] = insertRate(entry, interp, value, "0");
        least[i] = floorRate(entry, value);
    }

    printf("entry 200 pixels wide: single-character inserts per second, a display pass every"
           " %d\n", kBatch);
    printf("  %8s %12s %12s %16s %10s %10s\n", "length", "at end", "at 0", "memmove+measure",
           "end/least", "0/least");
    for (int i = 0; i < 3; i++) {
        printf("  %8d %12.0f %12.0f %16.0f %10.2f %10.2f\n", lengths[i], atEnd[i], atStart[i],
               least[i], atEnd[i] / least[i], atStart[i] / least[i]);
    }
    printf("  from 1000 to 100000 characters the rate falls %.0f times at the end, %.0f times"
           " at 0, %.0f times for memmove+measure\n",
           atEnd[0] / atEnd[2], atStart[0] / atStart[2], least[0] / least[2]);
    return 0;
}
