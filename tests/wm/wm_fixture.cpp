#include "wm_fixture.h"

#include <string.h>

#include "../hash/embedded_perl.h"
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"
#include "pm/bsedos.h"

namespace {

// Has no work to do: running it in an eval is enough to show that Perl can be started.
void
nothing(void *)
{
}

} // namespace

void
WmTest::SetUp()
{
    // The initialiser of a static runs once, so all the tests of the process share one Perl
    // interpreter.
    static bool perlMade = runInPerlEval(nothing, NULL).error.empty();
    ASSERT_TRUE(perlMade);
    PmTestReset();
    // Comes after the reset, which would undo it, and before the port starts, which may read the
    // device's settings.
    Configure();
    // The first test starts the module as the loader would; the others
    // start it again on the reset stand-in.
    static bool loaded;
    if (!loaded) {
        HMODULE module = NULLHANDLE;
        ASSERT_EQ(DosQueryModuleHandle("zelmain", &module), (APIRET)NO_ERROR);
        ASSERT_EQ(ZelOS2DllInitTerm(module, 0), 1u);
        loaded = true;
    } else {
        ZelOS2Restart();
    }
    interp = Mox_CreateInterp();
    app = ZelCreateMainWindow(interp, "PM:0", "wmtest");
    ASSERT_NE(app, nullptr) << Mox_GetResult(interp);
    Zel_CreateGenericHandler(Recorder, this);
}

void
WmTest::TearDown()
{
    // Leftover events are run while the main window and the recorder still exist.
    Drain();
    Zel_DeleteGenericHandler(Recorder, this);
    // The display stays for the process, its clipboard window with it;
    // the next test starts without either's platform window.
    ZelDisplay *dispPtr = app != nullptr ? app->displayRec : nullptr;
    // The main window is null when a test destroyed it itself. The display cannot be reached
    // through it then, and this part is passed over.
    if (dispPtr != nullptr && dispPtr->clipWindow != nullptr) {
        Zel_ClipboardClear(interp, app);
        Zel_DestroyWindow(dispPtr->clipWindow);
        // The display record is used again by the next test, so it must not keep a pointer to the
        // destroyed window or claim that its clipboard is set up.
        dispPtr->clipWindow = nullptr;
        dispPtr->clipboardActive = 0;
    }
    if (app != nullptr) Zel_DestroyWindow(app);
    Drain();
}

int
WmTest::Recorder(ClientData clientData, XEvent *eventPtr)
{
    ((WmTest *)clientData)->events.push_back(*eventPtr);
    // Zero means the event was not consumed, so it goes on to its usual handlers.
    return 0;
}

Zel_Window *
WmTest::Toplevel(const char *name, int width, int height)
{
    // The empty screen name makes this a top-level, where Child passes NULL. The size is given as
    // a request only, so that wm geometry can still override it, and the window is not mapped.
    Zel_Window *winPtr = Zel_CreateWindow(interp, app, name, "");
    EXPECT_NE(winPtr, nullptr) << Mox_GetResult(interp);
    if (winPtr != nullptr) Zel_GeometryRequest(winPtr, width, height);
    return winPtr;
}

Zel_Window *
WmTest::Child(Zel_Window *parent, const char *name, int x, int y, int width, int height)
{
    Zel_Window *winPtr = Zel_CreateWindow(interp, parent, name, NULL);
    EXPECT_NE(winPtr, nullptr) << Mox_GetResult(interp);
    if (winPtr == nullptr) return nullptr;
    Zel_MoveResizeWindow(winPtr, x, y, width, height);
    // The child is mapped but no events are run; a test that looks at it calls Drain first.
    Zel_MapWindow(winPtr);
    return winPtr;
}

void
WmTest::Map(Zel_Window *winPtr)
{
    Zel_MapWindow(winPtr);
    Drain();
}

int
WmTest::Wm(std::vector<const char *> words)
{
    return Wm(words, nullptr);
}

int
WmTest::Wm(std::vector<const char *> words, const std::vector<const char *> &items)
{
    dTHX;
    AV *list = newAV();
    for (const char *item : items) av_push(list, newSVpv(item, 0));
    // The reference takes over the only count on the list, so freeing this one argument frees the
    // list and its items with it.
    return Wm(words, newRV_noinc((SV *)list));
}

/* The command with the words and, when given, one value more, which it
 * frees. */
int
WmTest::Wm(std::vector<const char *> words, Arg last)
{
    // The command expects its own name as the first word, which spares the callers from writing
    // it.
    words.insert(words.begin(), "wm");
    std::vector<Arg> args;
    for (const char *word : words) args.push_back(LangStringArg(word));
    if (last != nullptr) args.push_back(last);
    // Whatever an earlier call left is cleared, so Result gives only what this command says.
    Mox_ResetResult(interp);
    int status = ZelWmCmd(app, interp, (int)args.size(), args.data());
    for (Arg arg : args) LangFreeArg(arg);
    return status;
}

std::string
WmTest::Result()
{
    // The text is copied before the reset, which may release the interpreter's string. A second
    // call gives an empty string.
    std::string text = Mox_GetResult(interp);
    Mox_ResetResult(interp);
    return text;
}

void
WmTest::ExpectCases(const std::vector<WmCase> &cases)
{
    // The cases run in order on the same windows, and a failure does not stop those after it, so a
    // case may build on what an earlier one set.
    for (const WmCase &c : cases) {
        std::string words = "wm";
        for (const char *word : c.words) words += std::string(" ") + word;
        EXPECT_EQ(Wm(c.words), c.status) << words;
        EXPECT_EQ(Result(), c.result) << words;
    }
}

/* A step that only dispatches a platform message reports nothing done,
 * so the platform's queue is asked too. */
void
WmTest::Drain()
{
    QMSG message;
    while (Mox_DoOneEvent(DONT_WAIT) ||
           WinPeekMsg(zelOS2.hab, &message, NULLHANDLE, 0, 0, PM_NOREMOVE)) {
    }
}

HWND
WmTest::Client(Zel_Window *winPtr)
{
    // The window must have been made already, since its drawable is read without a check.
    return (HWND)ZelOS2DrawableOf(winPtr->windowId)->handle;
}

HWND
WmTest::Frame(Zel_Window *winPtr)
{
    ZelWmInfo *wmPtr = ZelWmOf(winPtr);
    // Gives NULLHANDLE for a window without a window manager record or one not yet framed, so
    // tests can ask before the map.
    return wmPtr != nullptr && wmPtr->frame != nullptr ? (HWND)wmPtr->frame->handle : NULLHANDLE;
}

PMTESTWINDOW
WmTest::Query(HWND hwnd)
{
    PMTESTWINDOW info;
    // Cleared first, so that a failed query is reported and returns zeros instead of leftover
    // memory.
    memset(&info, 0, sizeof(info));
    EXPECT_TRUE(PmTestQueryWindow(hwnd, &info)) << "no window " << hwnd;
    return info;
}

std::vector<XEvent>
WmTest::Events(int type) const
{
    // Events of every window are returned, in the order they came, since the list was last
    // emptied; a test that counts them calls Forget before the step it is about.
    std::vector<XEvent> out;
    for (const XEvent &e : events) {
        if (e.type == type) out.push_back(e);
    }
    return out;
}
