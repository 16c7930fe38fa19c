// The "event" command: its words and their errors, and the events that
// "generate" makes.
#include "bind_fixture.h"

#include <vector>

namespace {

// Global because the handler below is a plain function registered with NULL client data. It
// outlives each test, so SetUp empties it.
std::vector<XEvent> seen;

// Stores a copy of the whole event, because the tests look at it after the generating call has
// returned and the pointer may no longer be good.
int
recordAll(ClientData, XEvent *eventPtr)
{
    seen.push_back(*eventPtr);
    return 1;
}

class EventCommand : public BindTest {
  protected:
    void SetUp() override
    {
        BindTest::SetUp();
        App();
        seen.clear();
        Zel_CreateGenericHandler(recordAll, NULL);
    }
    void TearDown() override
    {
        // The handler goes first, so that events still queued are not recorded while they are
        // drained. Draining in turn comes before the base's teardown, while the windows and the
        // interpreter that those events may need still exist.
        Zel_DeleteGenericHandler(recordAll, NULL);
        drainEvents();
        BindTest::TearDown();
    }

    // Runs the command with "event" and the words; the status.
    int Run(std::vector<const char *> words)
    {
        // The list is taken by value, so this insert leaves the caller's words alone. An empty
        // list becomes the bare command "event", which the first case of WordErrors relies on.
        words.insert(words.begin(), "event");
        std::vector<Arg> args = Texts(words);
        // Old text is cleared so that Result() afterwards shows only what this command left.
        Mox_ResetResult(interp);
        return Zel_EventCmd(app, interp, (int)args.size(), args.data());
    }
};

using Strings = std::vector<std::string>;

// Goes through the life of one virtual event. "info" with a name lists its sequences and without
// one lists the virtual events; "delete" with a sequence removes just that one and without any
// removes the whole event. "i" and "d" show that a unique abbreviation of an option is enough.
TEST_F(EventCommand, AddInfoDelete)
{
    ASSERT_EQ(Run({"add", "<<Paste>>", "<Control-Key-v>", "<Button-2>"}), 0) << Result();
    ASSERT_EQ(Run({"info", "<<Paste>>"}), 0);
    EXPECT_EQ(ResultList(), Strings({"<Control-Key-v>", "<Button-2>"}));
    ASSERT_EQ(Run({"i"}), 0);
    EXPECT_EQ(ResultList(), Strings({"<<Paste>>"}));
    ASSERT_EQ(Run({"delete", "<<Paste>>", "<Button-2>"}), 0);
    ASSERT_EQ(Run({"info", "<<Paste>>"}), 0);
    EXPECT_EQ(ResultList(), Strings({"<Control-Key-v>"}));
    ASSERT_EQ(Run({"d", "<<Paste>>"}), 0);
    ASSERT_EQ(Run({"info"}), 0);
    EXPECT_EQ(ResultList(), Strings{});
}

// Sequences are added one at a time and not undone on failure: "<Key-c>" stays, the unclosed
// "<Key-c" stops the command, and "<Key-d>" is never reached. The survivor is listed in its short
// form, "c".
TEST_F(EventCommand, AddStopsAtTheFirstBadSequence)
{
    EXPECT_EQ(Run({"add", "<<Copy>>", "<Key-c>", "<Key-c", "<Key-d>"}), 1);
    EXPECT_EQ(Result(), "missing \">\" in binding");
    ASSERT_EQ(Run({"info", "<<Copy>>"}), 0);
    EXPECT_EQ(ResultList(), Strings({"c"}));
}

TEST_F(EventCommand, WordErrors)
{
    const struct {
        std::vector<const char *> words;
        const char *message;
    } cases[] = {
        {{}, "wrong # args: should be \"event option ?arg1?\""},
        {{"bogus"}, "bad option \"bogus\": should be add, delete, generate, info"},
        {{""}, "bad option \"\": should be add, delete, generate, info"},
        {{"add", "<<A>>"}, "wrong # args: should be \"event add virtual sequence ?sequence ...?\""},
        {{"delete"}, "wrong # args: should be \"event delete virtual ?sequence sequence ...?\""},
        {{"generate", "."}, "wrong # args: should be \"event generate window event ?options?\""},
        {{"info", "<<A>>", "x"}, "wrong # args: should be \"event info ?virtual?\""},
        {{"info", "A"}, "virtual event \"A\" is badly formed"},
    };
    for (const auto &c : cases) {
        // The message doubles as the label of a failing case, since the word lists have no name of
        // their own.
        EXPECT_EQ(Run(c.words), 1) << c.message;
        EXPECT_EQ(Result(), c.message);
    }
}

// Without "-when" the event is dispatched inside the command, so it is already in seen when Run
// returns. The state and keycode come from the pattern, the position and time from the options.
TEST_F(EventCommand, GeneratedKeyAtPosition)
{
    ASSERT_EQ(Run({"generate", ".", "<Control-Key-a>", "-x", "10", "-y", "4", "-time", "99"}),
              0) << Result();
    ASSERT_EQ(seen.size(), 1u);
    const XEvent &e = seen[0];
    EXPECT_EQ(e.type, KeyPress);
    EXPECT_EQ(e.xkey.window, app->windowId);
    EXPECT_EQ(e.xkey.x, 10);
    int rootX, rootY;
    Zel_GetRootCoords(app, &rootX, &rootY);
    // Giving only "-x" also fills in the root coordinate: the window's root position is added to
    // 10, and likewise to 4 for y.
    EXPECT_EQ(e.xkey.x_root, 10 + rootX) << "x plus the window's root position";
    EXPECT_EQ(e.xkey.y_root, 4 + rootY);
    EXPECT_EQ(e.xkey.y, 4);
    EXPECT_EQ(e.xkey.time, 99u);
    EXPECT_EQ(e.xkey.state, (unsigned)ControlMask);
    EXPECT_EQ(e.xkey.keycode, (unsigned)'a');
    // With no "-serial" option the event takes the number one past the display's request count.
    EXPECT_EQ(e.xany.serial, app->display->request + 1);
    EXPECT_EQ(e.xany.send_event, False);
}

// All four events are generated before any is checked, so the index into seen follows the order of
// the commands. The size check must stop the test on a mismatch, because the lines after it index
// up to 3.
TEST_F(EventCommand, GeneratedEventsOfOtherKinds)
{
    Zel_Window *child = Window("child", 0x2000);
    ASSERT_EQ(Run({"generate", ".child", "<Button-3>", "-state", "4", "-rootx", "7"}), 0)
        << Result();
    ASSERT_EQ(Run({"generate", ".", "<Configure>", "-width", "30", "-height", "2c",
                   "-above", ".child", "-override", "yes"}), 0) << Result();
    ASSERT_EQ(Run({"generate", ".", "<Enter>", "-detail", "NotifyInferior", "-mode",
                   "NotifyUngrab", "-focus", "1"}), 0) << Result();
    // Nothing was added to <<Paste>> in this test: a virtual event can be generated without having
    // any sequences.
    ASSERT_EQ(Run({"generate", ".", "<<Paste>>", "-serial", "5"}), 0) << Result();
    ASSERT_EQ(seen.size(), 4u);

    EXPECT_EQ(seen[0].xbutton.window, child->windowId);
    EXPECT_EQ(seen[0].xbutton.button, 3u);
    EXPECT_EQ(seen[0].xbutton.state, 4u);
    // "-rootx" is stored as given, with no window offset added, unlike the root position that "-x"
    // leads to.
    EXPECT_EQ(seen[0].xbutton.x_root, 7);

    EXPECT_EQ(seen[1].xconfigure.width, 30);
    // A distance may carry a unit: 2c is 20 millimetres, and at 4 pixels each that makes 80.
    EXPECT_EQ(seen[1].xconfigure.height, 80) << "4 pixels per millimetre";
    EXPECT_EQ(seen[1].xconfigure.above, child->windowId);
    EXPECT_EQ(seen[1].xconfigure.override_redirect, True);
    EXPECT_EQ(seen[1].xconfigure.window, app->windowId) << "the window the event is about";

    EXPECT_EQ(seen[2].xcrossing.detail, NotifyInferior);
    EXPECT_EQ(seen[2].xcrossing.mode, NotifyUngrab);
    EXPECT_EQ(seen[2].xcrossing.focus, True);

    EXPECT_EQ(seen[3].type, ZEL_VIRTUAL_EVENT);
    // The virtual event shares the storage of an XEvent, so the copy in seen can be read through
    // this cast. Its name is kept without the angle brackets.
    EXPECT_STREQ(((ZelVirtualEvent *)&seen[3])->name, "Paste");
    EXPECT_EQ(seen[3].xany.serial, 5u);
}

TEST_F(EventCommand, GeneratedEventsQueued)
{
    ASSERT_EQ(Run({"generate", ".", "<Button-1>", "-when", "tail"}), 0) << Result();
    EXPECT_TRUE(seen.empty()) << "queued, not dispatched";
    // "tail" leaves the event in the queue, so the handler sees it only when the queue is served
    // here.
    drainEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, ButtonPress);
}

// Covers the window, the pattern and the options in turn. "Nope" fails as a name, while
// "Greek_alpha" is a known keysym that no key of the test display produces. "-count" is refused in
// the same words as the made-up "-bogus".
TEST_F(EventCommand, GenerateErrors)
{
    const struct {
        std::vector<const char *> words;
        const char *message;
    } cases[] = {
        {{"generate", ".nowhere", "<Key-a>"}, "bad window path name \".nowhere\""},
        {{"generate", ".", "<Double-1>"}, "Double or Triple modifier not allowed"},
        {{"generate", ".", "<Key-a><Key-b>"}, "only one event description allowed"},
        {{"generate", ".", "<Key-a>", "-x"}, "value for \"-x\" missing"},
        {{"generate", ".", "<Key-a>", "-count", "1"},
         "bad option to <Key-a> event: \"-count\""},
        {{"generate", ".", "<Key-a>", "-bogus", "1"},
         "bad option to <Key-a> event: \"-bogus\""},
        {{"generate", ".", "<Key-a>", "-when", "later"},
         "bad position \"later\": should be now, head, mark, tail"},
        {{"generate", ".", "<Key-a>", "-keysym", "Nope"}, "unknown keysym \"Nope\""},
        {{"generate", ".", "<Key-a>", "-keysym", "Greek_alpha"},
         "no keycode for keysym \"Greek_alpha\""},
        {{"generate", ".", "<Enter>", "-detail", "Sideways"},
         "bad -detail value \"Sideways\": must be NotifyAncestor, NotifyVirtual, "
         "NotifyInferior, NotifyNonlinear, NotifyNonlinearVirtual, NotifyPointer, "
         "NotifyPointerRoot, NotifyDetailNone"},
        {{"generate", ".", "<Key-a>", "-x", "far"}, "bad screen distance \"far\""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Run(c.words), 1) << c.message;
        EXPECT_EQ(Result(), c.message);
    }
    // Checked once after the loop, which covers every case: even when the window and pattern are
    // good and only a later option is bad, nothing has been dispatched by then.
    EXPECT_TRUE(seen.empty()) << "a refused event is not sent";
}

} // namespace
