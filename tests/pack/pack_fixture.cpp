// The platform's headers come before Perl's, which define TRUE too.
#include <gtest/gtest.h>

#include "os2/zelos2.h"
#include "pm/pmtest.h"

#include "pack_fixture.h"

#include "hash/embedded_perl.h"

namespace {

// Brings up the application that each packer test runs in, and turns lists of C strings into calls
// of the pack command. SetUp opens a Perl scope before it creates the main window and .m; TearDown
// closes that scope last, which frees the mortal arguments made in between. Pack leaves its
// outcome in interp, and Result reads it and then clears it, so an outcome can be read once.
void
nothing(void *)
{
}

int
widgetProc(ClientData, Mox_Interp *, int, Arg *)
{
    return 0;
}

// An option list of the old syntax: an array of the words.
Arg
listArg(pTHX_ const std::string &text)
{
    AV *words = newAV();
    size_t start = 0;
    // The <= gives a last word that ends at the end of the text, and an empty text one empty word.
    // "-side left" has 10 characters: the words start at 0 and 6, and start 11 ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        av_push(words, newSVpvn(text.data() + start, end - start));
        start = end + 1;
    }
    // The reference takes over the array's only count, so freeing the mortal frees the words too.
    return sv_2mortal(newRV_noinc((SV *)words));
}

} // namespace

std::ostream &
operator<<(std::ostream &os, const Geometry &g)
{
    return os << "(" << g.x << ", " << g.y << ", " << g.width << " x "
              << g.height << (g.mapped ? ", mapped)" : ", unmapped)");
}

void
PackTest::SetUp()
{
    // Runs once per process, and before dTHX, which fetches the current Perl interpreter.
    static bool perlMade = runInPerlEval(nothing, NULL).error.empty();
    ASSERT_TRUE(perlMade);
    dTHX;
    ENTER;
    SAVETMPS;
    PmTestReset();
    static bool loaded;
    if (!loaded) {
        ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
        // Set only after the assertion has passed, so later tests restart the library instead of
        // initialising it again.
        loaded = true;
    } else {
        ZelOS2Restart();
    }
    interp = Mox_CreateInterp();
    app = ZelCreateMainWindow(interp, "PM:0", "pack");
    ASSERT_NE(app, nullptr) << Mox_GetResult(interp);
    MakeWidget(app);
    master = Window(".m");
    Zel_ResizeWindow(master, 100, 50);
    Zel_MapWindow(master);
}

void
PackTest::TearDown()
{
    dTHX;
    Drain();
    // Still null when SetUp stopped early, since TearDown runs even then.
    if (app != nullptr) {
        Zel_DestroyWindow(app);
    }
    // A second pass serves what destroying the windows has queued.
    Drain();
    FREETMPS;
    LEAVE;
}

// A widget object, blessed as the Perl side would, so that results
// that hold it read as its path.
void
PackTest::MakeWidget(Zel_Window *winPtr)
{
    dTHX;
    Lang_CreateWidget(interp, winPtr, widgetProc, NULL, NULL);
    sv_bless(LangWidgetArg(interp, winPtr), gv_stashpvs("Zel::Widget", GV_ADD));
}

Zel_Window *
PackTest::Window(const char *path, const char *screen)
{
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, app, path, screen);
    EXPECT_NE(winPtr, nullptr) << Mox_GetResult(interp);
    if (winPtr != nullptr) {
        MakeWidget(winPtr);
    }
    return winPtr;
}

Zel_Window *
PackTest::Slave(const char *path, int width, int height)
{
    Zel_Window *winPtr = Window(path);
    if (winPtr != nullptr) {
        Zel_GeometryRequest(winPtr, width, height);
    }
    return winPtr;
}

int
PackTest::Pack(std::vector<const char *> words)
{
    dTHX;
    std::vector<Arg> args;
    for (const char *word : words) {
        std::string text = word;
        args.push_back(text.find(' ') != std::string::npos
                           ? listArg(aTHX_ text)
                           : sv_2mortal(newSVpv(word, 0)));
    }
    Mox_ResetResult(interp);
    return Zel_PackCmd(app, interp, (int)args.size(), args.data());
}

std::string
PackTest::Result()
{
    dTHX;
    SV *list = Mox_ResultArg(interp);
    std::string text;
    if (SvROK(list)) {
        AV *elements = (AV *)SvRV(list);
        for (SSize_t i = 0; i < (SSize_t)av_count(elements); i++) {
            SV **element = av_fetch(elements, i, 0);
            text += (i > 0 ? " " : "") + std::string(LangString(element ? *element : NULL));
        }
    }
    // The text is a copy by now, so the list can go.
    SvREFCNT_dec(list);
    Mox_ResetResult(interp);
    return text;
}

void
PackTest::MustPack(std::vector<const char *> words)
{
    std::string line;
    for (const char *word : words) {
        line += std::string(" ") + word;
    }
    // A failure returns from MustPack only, and the calling test goes on. Result runs only on
    // failure, so after success the outcome is still there to read.
    ASSERT_EQ(Pack(words), 0) << line << ": " << Result();
}

int
PackTest::Drain()
{
    int steps = 0;
    // Ends only when nothing is ready, so a handler that keeps queuing itself would hang the test.
    while (Mox_DoOneEvent(DONT_WAIT)) {
        steps++;
    }
    return steps;
}

Geometry
PackTest::Of(Zel_Window *winPtr)
{
    // Reads the library's own record of the window, not the platform's.
    const XWindowChanges &c = winPtr->winChanges;
    return {c.x, c.y, c.width, c.height, (winPtr->flags & ZEL_MAPPED) != 0};
}
