/*
 * button_bench.cpp --
 *
 *	What the button family and the message cost on the platform
 *	stand-in: per widget, making 100 and 1000 labels, buttons or
 *	checkbuttons and drawing them the first time, then a configure of
 *	each and the redraw of them all; and laying out a message of 1 KB
 *	of text (its aspect search).  Beside them, the least a redraw can
 *	cost: the stand-in making a pixmap of one widget's size, filling
 *	it, copying it to the window and freeing it.
 */
#include <stdio.h>

#include <chrono>
#include <string>
#include <vector>

#include "os2/zelos2.h"
#include "bench/support/perl.h"
#include "bench/support/platform.h"
#include "core/button/button_int.h"
#include "core/message/message_int.h"

namespace {

constexpr double kSeconds = 0.5; /* per rate measured */
constexpr int kWidth = 80, kHeight = 24;

/* The creation commands, by kind. */
Mox_CmdProc *const creators[ZEL_BUTTON_TYPES] = {Zel_LabelCmd, Zel_ButtonCmd, Zel_CheckbuttonCmd,
                                                 Zel_RadiobuttonCmd};

template <class F>
double
microsecondsOf(F f)
{
    auto start = std::chrono::steady_clock::now();
    f();
    return 1e6 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/* Runs a command with words given as texts; a failure ends the program. */
void
run(Mox_CmdProc *proc, ClientData clientData, Mox_Interp *interp,
    const std::vector<std::string> &words)
{
    std::vector<Arg> argv;
    for (const std::string &word : words) {
        argv.push_back(LangStringArg(word.c_str()));
    }
    int status = proc(clientData, interp, (int)argv.size(), argv.data());
    for (Arg arg : argv) {
        LangFreeArg(arg);
    }
    if (status != MOX_OK) {
        fprintf(stderr, "%s: %s\n", words[0].c_str(), Mox_GetResult(interp));
        exit(1);
    }
    Mox_ResetResult(interp);
}

ZelKitWidget *
widgetOf(Mox_Interp *interp, Zel_Window *mainWindow, const std::string &path)
{
    Zel_Window *winPtr = Zel_NameToWindow(interp, path.c_str(), mainWindow);
    for (ZelEventHandler *h = winPtr != NULL ? winPtr->handlers : NULL; h != NULL; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (ZelKitWidget *)h->clientData;
        }
    }
    fprintf(stderr, "no widget %s\n", path.c_str());
    exit(1);
}

/*
 * measureKind --
 *
 *	Count widgets of a kind, made and placed in rows inside the main
 *	window and drawn; then each configured and all drawn again.  A quiet
 *	run only warms the caches up (fonts, colours, GCs).
 */
void
measureKind(Mox_Interp *interp, Zel_Window *mainWindow, ZelButtonType type, int count,
            bool quiet = false)
{
    const ZelKitClass *classPtr = &zelButtonClasses[type];
    std::vector<ZelKitWidget *> widgets;

    double made = microsecondsOf([&] {
        for (int i = 0; i < count; i++) {
            std::string path = ".w" + std::to_string(i);
            run(creators[type], mainWindow, interp,
                {classPtr->command, path, "-text", "item " + std::to_string(i)});
            ZelKitWidget *widgetPtr = widgetOf(interp, mainWindow, path);
            Zel_MoveResizeWindow(widgetPtr->window, i % 4 * kWidth, i / 4 % 10 * kHeight, kWidth,
                                 kHeight);
            Zel_MapWindow(widgetPtr->window);
            widgets.push_back(widgetPtr);
        }
        ZelBenchDrain();
    });
    double redrawn = microsecondsOf([&] {
        for (size_t i = 0; i < widgets.size(); i++) {
            std::string path = ".w" + std::to_string(i);
            run(ZelKitWidgetCmd, widgets[i], interp,
                {path, "configure", "-text", "changed " + std::to_string(i)});
        }
        ZelBenchDrain();
    });
    if (!quiet) {
        printf("  %-12s %5d: %8.1f us to make and draw, %8.1f us to configure and redraw\n",
               classPtr->command, count, made / count, redrawn / count);
    }
    for (ZelKitWidget *widgetPtr : widgets) {
        Zel_DestroyWindow(widgetPtr->window);
    }
    ZelBenchDrain();
}

/* About 1 KB of words, as a message might show. */
std::string
kilobyteOfText()
{
    const char *words[] = {"the", "message", "breaks", "its", "text", "between", "words", "into",
                           "lines", "of", "a", "chosen", "shape"};
    std::string text;
    for (int i = 0; text.size() < 1024; i++) {
        text += words[i % 13];
        text += ' ';
    }
    return text;
}

} // namespace

int
main()
{
    ZelBenchStartPerl();
    Mox_Interp *interp;
    Zel_Window *mainWindow = ZelBenchMainWindow(&interp, "buttonbench", 4 * kWidth, 10 * kHeight);

    printf("widgets of %d x %d pixels, per widget:\n", kWidth, kHeight);
    measureKind(interp, mainWindow, ZEL_BUTTON_CHECK, 10, true);
    for (ZelButtonType type : {ZEL_BUTTON_LABEL, ZEL_BUTTON_BUTTON, ZEL_BUTTON_CHECK}) {
        for (int count : {100, 1000}) {
            measureKind(interp, mainWindow, type, count);
        }
    }

    std::string text = kilobyteOfText();
    run(Zel_MessageCmd, mainWindow, interp, {"message", ".m", "-text", text});
    ZelMessage *msgPtr = (ZelMessage *)widgetOf(interp, mainWindow, ".m");
    double layouts = ZelBenchRate(kSeconds, [&] { ZelMessageComputeGeometry(msgPtr); });
    printf("  message of %zu bytes: %8.1f us to lay out (%d x %d)\n", text.size(), 1e6 / layouts,
           msgPtr->kit.window->requestedWidth, msgPtr->kit.window->requestedHeight);

    double floor = ZelBenchPixmapFloor(kSeconds, mainWindow, kWidth, kHeight);
    printf("  pixmap, fill and copy of %d x %d: %8.1f us (the floor of a redraw)\n", kWidth,
           kHeight, 1e6 / floor);
    return 0;
}
