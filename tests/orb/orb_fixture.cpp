// The application of the Orb tests, made afresh for each test.
#include "orb_fixture.h"

#include "pm/pmtest.h"

#include "interp/embedded_perl.h"

// Gives each test a fresh interpreter and main window inside a Perl scope of its own: SetUp opens
// the scope, Words() makes mortal values in it, and TearDown destroys the window and drains the
// events before it frees them.
void
OrbTest::SetUp()
{
    dTHX;
    ENTER;
    SAVETMPS;
    PmTestReset();
    static bool loaded;
    // The start-up call is made once per process; later tests restart instead.
    if (!loaded) {
        ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
        loaded = true;
    } else {
        ZelOS2Restart();
    }
    interp = Mox_CreateInterp();
    app = ZelCreateMainWindow(interp, "PM:0", "orb");
    ASSERT_NE(app, nullptr) << Mox_GetResult(interp);
    display = app->display;
}

void
OrbTest::TearDown()
{
    dTHX;
    if (app != nullptr) {
        Zel_DestroyWindow(app);
    }
    while (Mox_DoOneEvent(DONT_WAIT)) {
    }
    FREETMPS;
    LEAVE;
}

Arg *
OrbTest::Words(const std::vector<const char *> &words)
{
    dTHX;
    words_.clear();
    for (const char *word : words) {
        words_.push_back(sv_2mortal(newSVpv(word, 0)));
    }
    words_.push_back(nullptr);
    return words_.data();
}

std::string
OrbTest::Result()
{
    std::string text = Mox_GetResult(interp);
    Mox_ResetResult(interp);
    return text;
}
