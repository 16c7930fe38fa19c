// The argument words of the general commands: how many each takes, the
// words each accepts, and the messages for the others; "bell" with its
// "-displayof" option, "raise" and "lower", "zel" and the command of a
// destroyed application.
#include "general_fixture.h"

namespace {

// One row of the usage table: the command procedure, its words with the command name first, and
// the exact text that the failing command must leave as its result.
struct UsageCase {
    Mox_CmdProc *proc;
    std::vector<const char *> words;
    const char *message;
};

// The rows share one application. Run resets the result before each command, so a message found
// after a row can't be left over from the row before it.
TEST_F(GeneralTest, UsageAndWordErrors)
{
    // Several rows probe both sides of a limit. "bell" fails with two words and with four, while
    // the next test shows one and three accepted. "v" is refused for zelwait because it begins
    // both "variable" and "visibility", but "w" gets as far as looking up its window.
    const UsageCase cases[] = {
        {Zel_BellCmd, {"bell", "-displayof"}, "wrong # args: should be \"bell ?-displayof window?\""},
        {Zel_BellCmd, {"bell", "-displayof", ".", "x"},
         "wrong # args: should be \"bell ?-displayof window?\""},
        {Zel_BellCmd, {"bell", "-", "."}, "bad option \"-\": must be -displayof"},
        {Zel_BellCmd, {"bell", "d", "."}, "bad option \"d\": must be -displayof"},
        {Zel_BellCmd, {"bell", "-displayoff", "."}, "bad option \"-displayoff\": must be -displayof"},
        {Zel_BellCmd, {"bell", "-displayof", ".nope"}, "bad window path name \".nope\""},
        {Zel_BindCmd, {"bind"}, "wrong # args: should be \"bind window ?pattern? ?command?\""},
        {Zel_BindCmd, {"bind", ".", "<1>", "x", "y"},
         "wrong # args: should be \"bind window ?pattern? ?command?\""},
        {Zel_BindCmd, {"bind", ".nope"}, "bad window path name \".nope\""},
        {Zel_BindtagsCmd, {"bindtags"}, "wrong # args: should be \"bindtags window ?tags?\""},
        {Zel_BindtagsCmd, {"bindtags", ".", "a", "b"},
         "wrong # args: should be \"bindtags window ?tags?\""},
        {Zel_BindtagsCmd, {"bindtags", ".nope"}, "bad window path name \".nope\""},
        {Zel_LowerCmd, {"lower"}, "wrong # args: should be \"lower window ?belowThis?\""},
        {Zel_RaiseCmd, {"raise", ".", ".", "."}, "wrong # args: should be \"raise window ?aboveThis?\""},
        {Zel_RaiseCmd, {"raise", ".", ".nope"}, "bad window path name \".nope\""},
        {Zel_ZelCmd, {"zel"}, "wrong # args: should be \"zel option ?arg?\""},
        {Zel_ZelCmd, {"zel", "bogus"}, "bad option \"bogus\": must be appname"},
        {Zel_ZelCmd, {"zel", ""}, "bad option \"\": must be appname"},
        {Zel_ZelCmd, {"zel", "appname", "a", "b"},
         "wrong # args: should be \"zel appname ?newName?\""},
        {Zel_ZelwaitCmd, {"zelwait", "variable"},
         "wrong # args: should be \"zelwait variable|visibility|window name\""},
        {Zel_ZelwaitCmd, {"zelwait", "v", "x"},
         "bad option \"v\": must be variable, visibility, or window"},
        {Zel_ZelwaitCmd, {"zelwait", "windows", "."},
         "bad option \"windows\": must be variable, visibility, or window"},
        {Zel_ZelwaitCmd, {"zelwait", "w", ".nope"}, "bad window path name \".nope\""},
        {Zel_UpdateCmd, {"update", "a", "b"}, "wrong # args: should be \"update ?idletasks?\""},
        {Zel_UpdateCmd, {"update", "idletasksx"}, "bad option \"idletasksx\": must be idletasks"},
        {Zel_UpdateCmd, {"update", "x"}, "bad option \"x\": must be idletasks"},
        {Zel_WinfoCmd, {"winfo"}, "wrong # args: should be \"winfo option ?arg?\""},
    };
    // The status is 1 for every row, so the expected message is printed to tell which row failed.
    for (const UsageCase &c : cases) {
        EXPECT_EQ(Run(c.proc, c.words), 1) << c.message;
        EXPECT_EQ(Result(), c.message);
    }
}

// An option may be shortened and may lose its dash, but one character is not enough: "-d" and "di"
// pass here, while "-" and "d" are bad options in the table above.
TEST_F(GeneralTest, BellTakesAbbreviatedDisplayof)
{
    for (const char *option : {"di", "-d", "displayof", "-displayof"}) {
        EXPECT_EQ(Run(Zel_BellCmd, {"bell", option, "."}), 0) << option << ": " << Result();
        EXPECT_EQ(Result(), "");
    }
    // Without the option words the command needs no window name and uses what it is given as
    // client data, here the main window.
    EXPECT_EQ(Run(Zel_BellCmd, {"bell"}), 0);
}

// Each step starts from the order that the step before it left, so the steps can't be reordered or
// removed singly without working out the later expectations again.
TEST_F(GeneralTest, RaiseAndLowerRestackSiblings)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    Zel_Window *b = Widget(app, "b", "Frame");
    Zel_Window *c = Widget(app, "c", "Frame");
    // Walks the sibling list from its head. The head is the lowest window and the tail the
    // highest, so a raise moves a window towards the end of this list.
    auto order = [this] {
        Strings paths;
        for (Zel_Window *w = app->firstChild; w != NULL; w = w->nextSibling) {
            paths.push_back(w->path);
        }
        return paths;
    };
    ASSERT_EQ(order(), Strings({".a", ".b", ".c"}));
    EXPECT_EQ(Run(Zel_RaiseCmd, {"raise", ".a"}), 0);
    EXPECT_EQ(order(), Strings({".b", ".c", ".a"})) << "above all its siblings";
    // From .b .c .a, the window .a is taken out and put back just before .c, which gives .b .a .c.
    EXPECT_EQ(Run(Zel_LowerCmd, {"lower", ".a", ".c"}), 0);
    EXPECT_EQ(order(), Strings({".b", ".a", ".c"})) << "just below the other";
    // With no second window, lowering goes below all siblings: .c becomes the head of the list.
    EXPECT_EQ(Run(Zel_LowerCmd, {"lower", ".c"}), 0);
    EXPECT_EQ(order(), Strings({".c", ".b", ".a"}));
    // From .c .b .a, the window .c goes directly after .b and not to the top, so .a stays last.
    EXPECT_EQ(Run(Zel_RaiseCmd, {"raise", ".c", ".b"}), 0);
    EXPECT_EQ(order(), Strings({".b", ".c", ".a"}));
    (void)a, (void)b, (void)c;
}

// .a belongs to the main window and .t.b to the top-level .t, so the two have no common place in
// one sibling list and neither order can be made.
TEST_F(GeneralTest, RestackingAgainstAnotherTopLevelFails)
{
    Widget(app, "a", "Frame");
    Zel_Window *top = Toplevel(app, "t", "Top");
    Widget(top, "b", "Frame");
    EXPECT_EQ(Run(Zel_RaiseCmd, {"raise", ".a", ".t.b"}), 1);
    EXPECT_EQ(Result(), "can't raise \".a\" above \".t.b\"");
    EXPECT_EQ(Run(Zel_LowerCmd, {"lower", ".a", ".t.b"}), 1);
    EXPECT_EQ(Result(), "can't lower \".a\" below \".t.b\"");
}

// "a" is enough to select appname. With no new name the command only reports the present one, so
// both forms must give the same answer.
TEST_F(GeneralTest, AppName)
{
    ASSERT_EQ(Run(Zel_ZelCmd, {"zel", "a"}), 0) << Result();
    EXPECT_EQ(Result(), "demo");
    ASSERT_EQ(Run(Zel_ZelCmd, {"zel", "appname"}), 0);
    EXPECT_EQ(Result(), "demo");
}

// The procedure is called directly while the application is still alive. The message takes the
// command name from the first word, "button", so the same procedure can answer for any command
// name.
TEST_F(GeneralTest, CommandsOfADestroyedApplication)
{
    EXPECT_EQ(Run(ZelDeadAppCmd, {"button", ".b", "-text", "x"}), 1);
    EXPECT_EQ(Result(), "can't invoke \"button\" command:  application has been destroyed");
}

} // namespace
