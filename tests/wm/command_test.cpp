// The "wm" command from its words: which subcommand a prefix selects,
// usage and value errors, and what each query answers after a change.
#include "wm_fixture.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

// Drives the "wm" command by its words, as a script would, and compares the status and the result
// text with what is expected. The rows given to ExpectCases work on the same windows from top to
// bottom, so a row that sets a value is followed by one that reads it back, and moving a row
// changes what later ones see. Other tests go on to look at the window records and the platform's
// frames, after Drain or Map has let the change reach them.
const char *const kUnknown =
    "\": must be aspect, client, command, deiconify, focusmodel, frame, geometry, grid, group, "
    "iconbitmap, iconify, iconmask, iconname, iconposition, iconwindow, maxsize, minsize, "
    "overrideredirect, positionfrom, protocol, resizable, sizefrom, state, title, tracing, "
    "transient, or withdraw";

// Puts the word between the opening text and kUnknown, which begins with the closing quote. The
// names listed are those of the message, not all that are accepted: saveunder, release and
// colormapwindows work but aren't in it.
std::string
unknown(const char *word)
{
    return std::string("unknown or ambiguous option \"") + word + kUnknown;
}

// Gives the form in which "wm frame" answers. The 32 bytes hold "0x", the 16 digits of a 64-bit
// value and the final null.
std::string
hex(unsigned long value)
{
    char text[32];
    snprintf(text, sizeof(text), "0x%lx", value);
    return text;
}

} // namespace

// A prefix that fits several names isn't refused for that: the first entry that accepts it wins,
// and some entries ask for a minimum number of letters. So "s" selects saveunder, while "icon"
// fits several names but is too short for each. "titles" fails because it is longer than the name
// it resembles.
TEST_F(WmTest, PrefixesSelectTheFirstSubcommandInTableOrder)
{
    ExpectCases({
        {{"s", "."}, 0, "0"},            // saveunder before sizefrom and state
        {{"st", "."}, 0, "normal"},
        {{"si", "."}, 0, ""},
        {{"c", "."}, 1, "capture option not supported"},  // before client
        {{"r", "."}, 1, "Window \".\" is already a toplevel"}, // release before resizable
        {{"res", "."}, 0, "1 1"},
        {{"ti", "."}, 0, "wmtest"},
        {{"tran", "."}, 0, ""},
        {{"f", "."}, 1, unknown("f")},   // focusmodel and frame need two letters
        {{"gr", "."}, 1, unknown("gr")}, // grid and group need three
        {{"icon", "."}, 1, unknown("icon")},
        {{"titles", "."}, 1, unknown("titles")},
    });
}

// The rows also fix the order of the checks. The window is looked at before the option, so "bogus"
// with .c complains of the window and only with "." of the option. "tracing" takes no window, and
// its count is checked by a rule of its own.
TEST_F(WmTest, UsageAndWindowErrors)
{
    Child(app, "c", 0, 0, 10, 10);
    ExpectCases({
        {{}, 1, "wrong # args: should be \"wm option window ?arg ...?\""},
        {{"title"}, 1, "wrong # args: should be \"wm option window ?arg ...?\""},
        {{"title", ".nope"}, 1, "bad window path name \".nope\""},
        {{"title", ".c"}, 1, "window \".c\" isn't a top-level window"},
        {{"bogus", ".c"}, 1, "window \".c\" isn't a top-level window"},
        {{"bogus", "."}, 1, unknown("bogus")},
        {{"aspect", ".", "1"}, 1,
         "wrong # arguments: must be \"wm aspect window ?minNumer minDenom maxNumer maxDenom?\""},
        {{"grid", ".", "1", "2"}, 1,
         "wrong # arguments: must be \"wm grid window ?baseWidth baseHeight widthInc "
         "heightInc?\""},
        {{"state", ".", "x"}, 1, "wrong # arguments: must be \"wm state window\""},
        {{"tracing", "a", "b"}, 1, "wrong # arguments: must be \"wm tracing ?boolean?\""},
        {{"protocol", ".", "a", "b", "c"}, 1,
         "wrong # arguments: must be \"wm protocol window ?name? ?command?\""},
    });
}

TEST_F(WmTest, GeometryRoundTripsAndRefusesOtherForms)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    // Each value builds on the one before. "-5-5" has no size and keeps 200x100, and "+7-8"
    // likewise keeps 150x80. The empty value drops the size that was set, which brings back the
    // 200x100 of the window itself, but leaves the position at +7-8. In "+-3" the offset is still
    // from the left edge, only negative.
    struct Case {
        const char *value;
        const char *answer;
    } settings[] = {
        {"200x100+10+20", "200x100+10+20"},
        {"-5-5", "200x100-5-5"},
        {"=150x80+-3+4", "150x80+-3+4"},
        {"+7-8", "150x80+7-8"},
        {"", "200x100+7-8"},
    };
    for (const Case &c : settings) {
        ASSERT_EQ(Wm({"geometry", ".t", c.value}), 0) << c.value << ": " << Result();
        Drain();
        ASSERT_EQ(Wm({"geometry", ".t"}), 0);
        EXPECT_EQ(Result(), c.answer) << c.value;
    }
    // A size needs both numbers, a position needs both offsets, and nothing may follow, not even a
    // space. The message repeats the whole value and not just the part that failed.
    for (const char *bad : {"200x", "200", "x100", "+1", "+1+2junk", "1x2+3", "200x100 "}) {
        EXPECT_EQ(Wm({"geometry", ".t", bad}), 1) << bad;
        EXPECT_EQ(Result(), std::string("bad geometry specifier \"") + bad + "\"");
    }
}

// The query after the two refused settings still answers nothing, so a bad number among the four
// stores none of them. Four empty words take the setting away again.
TEST_F(WmTest, AspectNumbersMustBePositive)
{
    ExpectCases({
        {{"aspect", ".", "1", "2", "3", "0"}, 1, "aspect number can't be <= 0"},
        {{"aspect", ".", "a", "2", "3", "4"}, 1, "'a' isn't numeric"},
        {{"aspect", "."}, 0, ""},
        {{"aspect", ".", "1", "2", "3", "4"}, 0, ""},
        {{"aspect", "."}, 0, "1 2 3 4"},
        {{"aspect", ".", "", "", "", ""}, 0, ""},
        {{"aspect", "."}, 0, ""},
    });
}

// Each of the first four rows has one negative value, so each message can come only from its own
// check. Zero is accepted, and the empty query that follows shows that a refused row changed
// nothing.
TEST_F(WmTest, GridValuesMayNotBeNegative)
{
    ExpectCases({
        {{"grid", ".", "-1", "0", "1", "1"}, 1, "baseWidth can't be < 0"},
        {{"grid", ".", "0", "-1", "1", "1"}, 1, "baseHeight can't be < 0"},
        {{"grid", ".", "0", "0", "-1", "1"}, 1, "widthInc can't be < 0"},
        {{"grid", ".", "0", "0", "1", "-1"}, 1, "heightInc can't be < 0"},
        {{"grid", "."}, 0, ""},
        {{"grid", ".", "10", "20", "3", "4"}, 0, ""},
        {{"grid", "."}, 0, "10 20 3 4"},
        {{"grid", ".", "", "", "", ""}, 0, ""},
        {{"grid", "."}, 0, ""},
    });
}

TEST_F(WmTest, AZeroGridIncrementDividesByNothing)
{
    ExpectCases({{{"grid", ".", "10", "20", "0", "0"}, 0, ""}});
    Map(app);
    ASSERT_EQ(Wm({"geometry", "."}), 0);
    // Only the size is compared, as the test doesn't choose the position.
    EXPECT_EQ(Result().substr(0, 6), "10x20+") << "the request stands for the units asked";
    TRACKINFO info = {};
    // Asks the frame for its tracking limits, as when its right edge is dragged. With an increment
    // of 0 the answer must still be a range whose maximum isn't below its minimum.
    ASSERT_TRUE(WinSendMsg(Frame(app), WM_QUERYTRACKINFO, MPFROMSHORT(TF_RIGHT), &info));
    EXPECT_GE(info.ptlMaxTrackSize.x, info.ptlMinTrackSize.x);
}

TEST_F(WmTest, SimpleSettingsAreAnsweredBack)
{
    Zel_Window *top = Toplevel("t");
    // Most settings appear as a query, a change and a second query, so both the default and the
    // stored value are seen. A refused value leaves the old one: "nosuch" fails and the bitmap is
    // still gray50. Abbreviations are answered in full, "u" as "user", and booleans as 0 or 1
    // however they were given.
    ExpectCases({
        {{"client", ".t"}, 0, ""},
        {{"client", ".t", "host"}, 0, ""},
        {{"client", ".t"}, 0, "host"},
        {{"client", ".t", ""}, 0, ""},
        {{"client", ".t"}, 0, ""},
        {{"command", ".t", "prog -x"}, 0, ""},
        {{"command", ".t"}, 0, "prog -x"},
        {{"focusmodel", ".t"}, 0, "passive"},
        {{"focusmodel", ".t", "a"}, 0, ""},
        {{"focusmodel", ".t"}, 0, "active"},
        {{"focusmodel", ".t", "x"}, 1, "bad argument \"x\": must be active or passive"},
        {{"group", ".t", "."}, 0, ""},
        {{"group", ".t"}, 0, "."},
        {{"group", ".t", ""}, 0, ""},
        {{"group", ".t"}, 0, ""},
        {{"iconbitmap", ".t", "gray50"}, 0, ""},
        {{"iconbitmap", ".t"}, 0, "gray50"},
        {{"iconbitmap", ".t", "nosuch"}, 1, "bitmap \"nosuch\" not defined"},
        {{"iconbitmap", ".t"}, 0, "gray50"},
        {{"iconmask", ".t", "gray25"}, 0, ""},
        {{"iconmask", ".t"}, 0, "gray25"},
        {{"iconname", ".t", "IN"}, 0, ""},
        {{"iconname", ".t"}, 0, "IN"},
        {{"iconposition", ".t", "5", "6"}, 0, ""},
        {{"iconposition", ".t"}, 0, "5 6"},
        {{"iconposition", ".t", "", ""}, 0, ""},
        {{"iconposition", ".t"}, 0, ""},
        {{"minsize", ".t", "3", "4"}, 0, ""},
        {{"minsize", ".t"}, 0, "3 4"},
        {{"maxsize", ".t"}, 0, "1024 768"},
        {{"maxsize", ".t", "300", "200"}, 0, ""},
        {{"maxsize", ".t"}, 0, "300 200"},
        {{"overrideredirect", ".t"}, 0, "0"},
        {{"overrideredirect", ".t", "yes"}, 0, ""},
        {{"overrideredirect", ".t"}, 0, "1"},
        {{"saveunder", ".t", "1"}, 0, ""},
        {{"saveunder", ".t"}, 0, "1"},
        {{"positionfrom", ".t"}, 0, ""},
        {{"positionfrom", ".t", "u"}, 0, ""},
        {{"positionfrom", ".t"}, 0, "user"},
        {{"positionfrom", ".t", "program"}, 0, ""},
        {{"positionfrom", ".t"}, 0, "program"},
        {{"positionfrom", ".t", "bogus"}, 1, "bad argument \"bogus\": must be program or user"},
        {{"sizefrom", ".t", "user"}, 0, ""},
        {{"sizefrom", ".t"}, 0, "user"},
        {{"resizable", ".t", "0", "yes"}, 0, ""},
        {{"resizable", ".t"}, 0, "0 1"},
        {{"title", ".t"}, 0, "t"},
        {{"title", ".t", "T"}, 0, ""},
        {{"title", ".t"}, 0, "T"},
        {{"transient", ".t", "."}, 0, ""},
        {{"transient", ".t"}, 0, "."},
        {{"transient", ".t", ""}, 0, ""},
        {{"transient", ".t"}, 0, ""},
    });
    // The flag has to reach the window's attributes too, and not only the answer of the command.
    EXPECT_EQ(top->attributes.override_redirect, True);
    Map(top);
    // Mapping works out a default maximum, which must not replace one that was set.
    ExpectCases({{{"maxsize", ".t"}, 0, "300 200"}});
}

// The window is mapped first because the answer depends on it: a window not yet mapped answers
// with the whole screen, as in SimpleSettingsAreAnsweredBack.
TEST_F(WmTest, MaxsizeByDefaultIsTheScreenLessTheFrame)
{
    Zel_Window *top = Toplevel("t");
    Map(top);
    char answer[40];
    // The border counts on both sides, and the title bar only in the height. A screen of 1024 by
    // 768 with borders of 4 and a title bar of 20 would give "1016 740".
    snprintf(answer, sizeof(answer), "%ld %ld", zelOS2.screenWidth - 2 * zelOS2.sizeBorderWidth,
             zelOS2.screenHeight - 2 * zelOS2.sizeBorderHeight - zelOS2.titleBarHeight);
    ExpectCases({{{"maxsize", ".t"}, 0, answer}});
}

TEST_F(WmTest, StateBeforeAndAfterTheFirstMap)
{
    Zel_Window *top = Toplevel("t");
    ExpectCases({
        {{"state", ".t"}, 0, "normal"},
        {{"withdraw", ".t"}, 0, ""},
        {{"state", ".t"}, 0, "withdrawn"},
    });
    // The first map must respect a state that was asked for earlier: the window stays withdrawn,
    // its frame is not visible and the mapped flag is not set.
    Map(top);
    ExpectCases({{{"state", ".t"}, 0, "withdrawn"}});
    EXPECT_FALSE(Query(Frame(top)).fVisible);
    EXPECT_FALSE(top->flags & ZEL_MAPPED);

    Zel_Window *other = Toplevel("o");
    ExpectCases({
        {{"iconify", ".o"}, 0, ""},
        {{"state", ".o"}, 0, "iconic"},
    });
    // The same holds for a window iconified before it was ever mapped.
    Map(other);
    ExpectCases({{{"state", ".o"}, 0, "iconic"}});
}

TEST_F(WmTest, TheFrameQueryGivesTheWindowThenItsFrameInFullWidth)
{
    Zel_Window *top = Toplevel("t");
    ASSERT_EQ(Wm({"frame", ".t"}), 0);
    std::string before = Result();
    // There is no frame before the first map, so the window's own id stands in for it. A script
    // that keeps this answer has a different number from the one given after the map.
    EXPECT_EQ(before, hex(top->windowId)) << "the window's own id before the map";
    EXPECT_NE(top->windowId, None);
    Map(top);
    ASSERT_EQ(Wm({"frame", ".t"}), 0);
    std::string after = Result();
    EXPECT_EQ(after, hex((unsigned long)Record(top)->frame));
    // Reads the text back as a number, so a handle whose upper digits were lost on the way to the
    // answer would be noticed.
    EXPECT_EQ(strtoul(after.c_str(), NULL, 16), (unsigned long)Record(top)->frame);
}

TEST_F(WmTest, IconWindows)
{
    Child(app, "c", 0, 0, 10, 10);
    Zel_Window *icon = Toplevel("i");
    Toplevel("j");
    Zel_Window *shown = Toplevel("k");
    // Only .k is mapped, which makes it the one window here that has to be withdrawn from the
    // screen before it can serve as an icon.
    Map(shown);
    ExpectCases({
        {{"iconwindow", ".", ".c"}, 1, "can't use .c as icon window: not at top level"},
        {{"iconwindow", ".", ".i"}, 0, ""},
        {{"state", ".i"}, 0, "icon"},
        {{"iconwindow", ".j", ".i"}, 1, ".i is already an icon for ."},
        {{"iconify", ".i"}, 1, "can't iconify .i: it is an icon for ."},
        {{"withdraw", ".i"}, 1, "can't withdraw .i: it is an icon for ."},
        {{"deiconify", ".i"}, 1, "can't deiconify .i: it is an icon for ."},
    });
    EXPECT_FALSE(icon->attributes.event_mask & ButtonPressMask) << "an icon takes no buttons";

    // The error for .k doesn't undo the change: the next rows show .k as the icon and .i released
    // to "withdrawn". The empty word then releases .k in the same way, and neither window returns
    // to "normal" by itself.
    ExpectCases({
        {{"iconwindow", ".", ".k"}, 1, "couldn't send withdraw message to window manager"},
        {{"state", ".k"}, 0, "icon"},
        {{"state", ".i"}, 0, "withdrawn"},
        {{"iconwindow", ".", ""}, 0, ""},
        {{"state", ".k"}, 0, "withdrawn"},
    });
    // Button events are taken from a window while it is an icon and have to be given back on
    // release, whether it was replaced, as .i was, or dropped, as .k was.
    EXPECT_TRUE(icon->attributes.event_mask & ButtonPressMask) << "buttons again";
    EXPECT_TRUE(shown->attributes.event_mask & ButtonPressMask);
}

TEST_F(WmTest, TransientsAndOverrideRedirectWindowsCannotBeIconified)
{
    Toplevel("o");
    Toplevel("m");
    // Either property alone is enough to refuse, so each gets a window of its own and the message
    // can name only that reason.
    ExpectCases({
        {{"overrideredirect", ".o", "1"}, 0, ""},
        {{"iconify", ".o"}, 1, "can't iconify \".o\": override-redirect flag is set"},
        {{"transient", ".m", "."}, 0, ""},
        {{"iconify", ".m"}, 1, "can't iconify \".m\": it is a transient"},
    });
}

// The setting belongs to no window. Any boolean word is taken, but the answer is always "on" or
// "off".
TEST_F(WmTest, Tracing)
{
    ExpectCases({
        {{"tracing"}, 0, "off"},
        {{"tracing", "on"}, 0, ""},
        {{"tracing"}, 0, "on"},
        {{"tracing", "0"}, 0, ""},
        {{"tracing"}, 0, "off"},
    });
}

TEST_F(WmTest, ColormapWindowsListThoseGivenAndTheTopLevelLast)
{
    Zel_Window *c = Child(app, "c", 0, 0, 10, 10);
    // The refused list with .nope leaves the earlier one in place, so the query after it still
    // answers .c.
    ExpectCases({
        {{"colormapwindows", ".", ".c"}, 0, ""},
        {{"colormapwindows", "."}, 0, ".c"},
        {{"colormapwindows", ".", ".nope"}, 1, "bad window path name \".nope\""},
        {{"colormapwindows", "."}, 0, ".c"},
    });
    ZelWmInfo *wmPtr = Record(app);
    // The stored list is one longer than the answer: .c was given and the top-level was added
    // behind it. When "." is named explicitly, as in the rows below, it is answered like any other
    // window.
    ASSERT_EQ(wmPtr->cmapCount, 2);
    EXPECT_EQ(wmPtr->cmapList[0], c);
    EXPECT_EQ(wmPtr->cmapList[1], app) << "added by the port, not answered";
    ExpectCases({
        {{"colormapwindows", ".", "."}, 0, ""},
        {{"colormapwindows", "."}, 0, "."},
    });
}

TEST_F(WmTest, AColormapWindowIsListedUntilItDies)
{
    Map(app);
    Zel_Window *c = Zel_CreateWindow(interp, app, "c", NULL);
    XSetWindowAttributes attributes;
    attributes.colormap = XCreateColormap(app->display, None, app->visual, 0);
    // The colormap is set before the window is made. That alone puts the child in the top-level's
    // list, ahead of the top-level itself, with no "wm colormapwindows" given.
    Zel_ChangeWindowAttributes(c, CWColormap, &attributes);
    Zel_MakeWindowExist(c);
    ZelWmInfo *wmPtr = Record(app);
    ASSERT_EQ(wmPtr->cmapCount, 2);
    EXPECT_EQ(wmPtr->cmapList[0], c);
    EXPECT_EQ(wmPtr->cmapList[1], app);
    // Copied now because c must not be read once it is destroyed, and the colormap still has to be
    // freed after that.
    Colormap colormap = c->attributes.colormap;
    Zel_DestroyWindow(c);
    // The record belongs to the top-level, which lives on, so wmPtr may still be used here.
    EXPECT_EQ(wmPtr->cmapCount, 1);
    EXPECT_EQ(wmPtr->cmapList[0], app);
    XFreeColormap(app->display, colormap);
}

// Windows named by "wm colormapwindows" leave every list when they die,
// whichever top-level's list it is.
TEST_F(WmTest, AListedColormapWindowLeavesTheListWhenItDies)
{
    Zel_Window *other = Toplevel("o");
    Zel_Window *c = Child(app, "c", 0, 0, 10, 10);
    Zel_Window *d = Child(other, "d", 0, 0, 10, 10);
    ASSERT_EQ(Wm({"colormapwindows", "."}, {".c", ".o.d", ".o"}), 0) << Result();
    // The three windows named and the top-level added at the end.
    ASSERT_EQ(Record(app)->cmapCount, 4);
    Zel_DestroyWindow(c);
    // Destroyed before its parent, so that the removal of a child and that of another top-level
    // are each tried by a call of their own.
    Zel_DestroyWindow(d);
    Zel_DestroyWindow(other);
    ExpectCases({{{"colormapwindows", "."}, 0, ""}});
    // What remains is the added entry for the top-level, which the empty answer above leaves out.
    ASSERT_EQ(Record(app)->cmapCount, 1);
    EXPECT_EQ(Record(app)->cmapList[0], app);
}

TEST_F(WmTest, ReleasedChildrenBecomeFramedTopLevels)
{
    // The two children start from different points: "r" has only a requested size and no window
    // yet, while "s" already exists inside the main window and has to be moved out of it.
    Zel_Window *unmade = Zel_CreateWindow(interp, app, "r", NULL);
    Zel_GeometryRequest(unmade, 60, 40);
    Zel_Window *made = Child(app, "s", 10, 10, 50, 50);
    Drain();
    for (Zel_Window *w : {unmade, made}) {
        ASSERT_EQ(Wm({"release", w->path}), 0) << w->path << ": " << Result();
        EXPECT_TRUE(w->flags & ZEL_TOP_LEVEL);
        ASSERT_NE(w->geometryManager, nullptr);
        EXPECT_STREQ(w->geometryManager->name, "wm");
        // Release itself only changes the record and the flags that are checked above; the frame
        // is looked for after the idle work has run.
        Drain();
        ASSERT_NE(Frame(w), NULLHANDLE) << w->path << " is mapped at idle time";
        // The client window must now sit inside its own frame and no longer in the main window,
        // and must really be showing there.
        EXPECT_EQ(Query(Client(w)).hwndParent, Frame(w));
        EXPECT_TRUE(Query(Client(w)).fShowing) << w->path;
        // A second release is refused by name, since the window is a top-level by now.
        EXPECT_EQ(Wm({"release", w->path}), 1);
        EXPECT_EQ(Result(), std::string("Window \"") + w->path + "\" is already a toplevel");
    }
    // The width requested before the release is kept for the new top-level.
    EXPECT_EQ(Query(Client(unmade)).swp.cx, 60);
}
