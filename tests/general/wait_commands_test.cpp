// "update" and "zelwait": what each serves, that the result is empty
// afterwards, and that a wait for what can never come ends with a
// message instead of spinning.
#include "general_fixture.h"

namespace {

// The client data is a C string that is appended to @main::ran, so Ran shows these callbacks in
// the order they were served.
void
noteIdle(ClientData clientData)
{
    dTHX;
    av_push(get_av("main::ran", GV_ADD), newSVpv((const char *)clientData, 0));
}

void
noteTimer(ClientData clientData)
{
    noteIdle(clientData);
}

void
setFlag(ClientData)
{
    dTHX;
    eval_pv("$main::flag = 1", TRUE);
}

// Comparing this count before and after a wait shows whether the wait removed the handler it
// added.
int
countHandlers(Zel_Window *winPtr)
{
    int count = 0;
    for (ZelEventHandler *h = winPtr->handlers; h != NULL; h = h->next) {
        count++;
    }
    return count;
}

// The idle callback is registered first but must run last, after the timer, which is already due
// with its delay of 0.
TEST_F(GeneralTest, UpdateServesEverythingPending)
{
    Mox_DoWhenIdle(noteIdle, (ClientData) "idle");
    Mox_CreateTimerHandler(0, noteTimer, (ClientData) "timer");
    unsigned long request = app->display->request;
    Mox_SetResult(interp, (char *)"left over", MOX_STATIC);
    ASSERT_EQ(Run(Zel_UpdateCmd, {"update"}), 0);
    EXPECT_EQ(Ran(), Strings({"timer", "idle"}));
    EXPECT_EQ(Result(), "");
    EXPECT_GT(app->display->request, request) << "the display was synchronised";
}

TEST_F(GeneralTest, UpdateIdletasksServesIdleCallbacksOnly)
{
    dTHX;
    // "i" is a short form, and an empty word also counts as idletasks.
    for (const char *word : {"idletasks", "i", ""}) {
        av_clear(get_av("main::ran", GV_ADD));
        Mox_DoWhenIdle(noteIdle, (ClientData) "idle");
        Mox_CreateTimerHandler(0, noteTimer, (ClientData) "timer");
        ASSERT_EQ(Run(Zel_UpdateCmd, {"update", word}), 0) << word;
        EXPECT_EQ(Ran(), Strings({"idle"})) << "\"" << word << "\"";
        // Serves the timer that the command left pending; otherwise it would still be waiting in
        // the next round. Its note is removed by the av_clear at the top.
        drainEvents();
    }
}

TEST_F(GeneralTest, ZelwaitForAVariable)
{
    dTHX;
    eval_pv("$main::flag = 0", TRUE);
    // The change has to come while the command is waiting, so a timer makes it 5 ms later. "va" is
    // the shortest form that differs from "visibility".
    Mox_CreateTimerHandler(5, setFlag, NULL);
    ASSERT_EQ(Run(Zel_ZelwaitCmd, {"zelwait", "va", "main::flag"}), 0) << Result();
    EXPECT_EQ(SvIV(get_sv("main::flag", 0)), 1);
    EXPECT_EQ(Result(), "");
}

TEST_F(GeneralTest, ZelwaitForVisibility)
{
    int before = countHandlers(app);
    XEvent event = eventFor(app, VisibilityNotify);
    // The event is queued before the wait starts. With nothing pending, the same command gives up,
    // as the next test shows.
    Zel_QueueWindowEvent(&event, MOX_QUEUE_TAIL);
    ASSERT_EQ(Run(Zel_ZelwaitCmd, {"zelwait", "vi", "."}), 0) << Result();
    EXPECT_EQ(countHandlers(app), before) << "the wait's handler is gone";
}

// No timer or event is pending here, so nothing could end the wait. Each kind must notice that,
// fail, and still remove its handler.
TEST_F(GeneralTest, ZelwaitForWhatCanNeverCome)
{
    int before = countHandlers(app);
    const struct {
        const char *kind;
        const char *name;
        const char *message;
    } cases[] = {
        {"variable", "main::never", "can't wait for variable \"main::never\":  would wait forever"},
        {"visibility", ".", "can't wait for visibility \".\":  would wait forever"},
        {"window", ".", "can't wait for window \".\":  would wait forever"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Run(Zel_ZelwaitCmd, {"zelwait", c.kind, c.name}), 1);
        EXPECT_EQ(Result(), c.message);
        EXPECT_EQ(countHandlers(app), before) << c.kind << ": no handler is left behind";
    }
}

} // namespace
