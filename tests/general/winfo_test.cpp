// "winfo": which word names which sub-command, the forms of their
// arguments, and the answers that need no platform window.
#include "general_fixture.h"

namespace {

// Ask folds status and result into one list, so a single comparison checks both. A failure is one
// element that starts with "error: ", which also makes an unexpected error visible in the output
// of a failed check.
class Winfo : public GeneralTest {
  protected:
    // The result of a winfo command as texts, or "error: " and the message.
    Strings Ask(std::vector<const char *> words)
    {
        // The vector was passed by value, so putting the command name in front does not change the
        // caller's words.
        words.insert(words.begin(), "winfo");
        if (Run(Zel_WinfoCmd, words) != 0) {
            return {"error: " + Result()};
        }
        return ResultTexts();
    }
};

// Shortest forms are not simply unique prefixes. "p" means parent although pathname and pixels
// also start with it, while "s" is refused. A full name wins over longer ones, as "screen" does
// over "screencells", but "root" fails because it is only the start of rootx and rooty.
TEST_F(Winfo, WordsAndTheirShortestForms)
{
    // Too many arguments for any form: the message names the sub-command.
    const struct {
        // Case counts: "P" is a bad option although "p" is accepted. A word longer than a name,
        // such as "parents", fails too.
        const char *word;
        const char *named;  // NULL: a bad option
    } cases[] = {
        {"p", "parent"}, {"pa", "parent"}, {"pat", "pathname"}, {"pi", "pixels"},
        {"s", NULL}, {"screen", "screen"}, {"scr", NULL}, {"screenc", "screencells"},
        {"se", "server"}, {"a", NULL}, {"ato", NULL}, {"atom", "atom"}, {"atomn", "atomname"},
        {"c", NULL}, {"ce", "cells"}, {"co", NULL}, {"col", "colormapfull"},
        {"con", "containing"}, {"i", NULL}, {"id", "id"}, {"in", "interps"},
        {"is", "ismapped"}, {"r", NULL}, {"rg", "rgb"}, {"root", NULL}, {"rootx", "rootx"},
        {"req", NULL}, {"reqh", "reqheight"}, {"pointer", NULL}, {"pointerx", "pointerx"},
        {"v", NULL}, {"vi", NULL}, {"vie", "viewable"}, {"visu", NULL}, {"visual", "visual"},
        {"visuali", "visualid"}, {"visuals", "visualsavailable"}, {"vrootx", "vrootx"},
        {"w", "width"}, {"x", "x"}, {"y", "y"}, {"P", NULL}, {"", NULL}, {"parents", NULL},
    };
    for (const auto &c : cases) {
        // Five extra words are more than any form takes, so a recognised word always ends in a
        // usage message, and no window or value has to be valid.
        Strings got = Ask({c.word, "1", "2", "3", "4", "5"});
        ASSERT_EQ(got.size(), 1u);
        if (c.named == NULL) {
            // rfind with position 0 tests only the start of the string, so this is a prefix check.
            // The whole list is compared in the next test.
            EXPECT_EQ(got[0].rfind(std::string("error: bad option \"") + c.word + "\": must be atom, "
                                   "atomname, cells, children,", 0), 0u) << c.word << ": " << got[0];
        } else {
            // The space after the name is needed: without it "winfo screen" would also be found in
            // a message about screencells, and a wrong match would pass.
            EXPECT_NE(got[0].find(std::string("winfo ") + c.named + " "), std::string::npos)
                << c.word << ": " << got[0];
        }
    }
}

// The full text is fixed here, so adding, removing or moving a sub-command means changing this
// expectation as well.
TEST_F(Winfo, TheBadOptionMessageListsEverySubCommand)
{
    EXPECT_EQ(Ask({"s", "."}), Strings({
        "error: bad option \"s\": must be atom, atomname, cells, children, class, colormapfull, "
        "containing, depth, exists, fpixels, geometry, height, id, interps, ismapped, manager, "
        "name, parent, pathname, pixels, pointerx, pointerxy, pointery, reqheight, reqwidth, rgb, "
        "rootx, rooty, screen, screencells, screendepth, screenheight, screenmmheight, "
        "screenmmwidth, screenvisual, screenwidth, server, toplevel, viewable, visual, visualid, "
        "visualsavailable, vrootheight, vrootwidth, vrootx, vrooty, width, x, or y"}));
}

// Sub-commands that take just a window say "wrong # arguments: must be", the others "wrong # args:
// should be". The last rows have a valid number of words and fail on their contents instead: the
// option, the window, the distance or the number.
TEST_F(Winfo, ArgumentCounts)
{
    const struct {
        std::vector<const char *> words;
        const char *message;
    } cases[] = {
        {{"height"}, "wrong # arguments: must be \"winfo height window\""},
        {{"h", ".", "x"}, "wrong # arguments: must be \"winfo height window\""},
        {{"exists"}, "wrong # arguments: must be \"winfo exists window\""},
        {{"atom"}, "wrong # args: should be \"winfo atom ?-displayof window? name\""},
        {{"atom", ".", "x"}, "wrong # args: should be \"winfo atom ?-displayof window? name\""},
        {{"atomname"}, "wrong # args: should be \"winfo atomname ?-displayof window? id\""},
        {{"containing", "1"},
         "wrong # args: should be \"winfo containing ?-displayof window? rootX rootY\""},
        {{"interps", "x"}, "wrong # args: should be \"winfo interps ?-displayof window?\""},
        {{"pathname"}, "wrong # args: should be \"winfo pathname ?-displayof window? id\""},
        {{"fpixels", "."}, "wrong # args: should be \"winfo fpixels window number\""},
        {{"pixels", "."}, "wrong # args: should be \"winfo pixels window number\""},
        {{"rgb", ".", "red", "x"}, "wrong # args: should be \"winfo rgb window colorName\""},
        {{"visualsavailable"},
         "wrong # args: should be \"winfo visualsavailable window ?includeids?\""},
        {{"atom", "-bogus", ".", "PRIMARY"}, "bad argument \"-bogus\": must be -displayof"},
        {{"atom", "-", ".", "PRIMARY"}, "bad argument \"-\": must be -displayof"},
        {{"atom", "-displayof", ".nope", "PRIMARY"}, "bad window path name \".nope\""},
        {{"height", ".nope"}, "bad window path name \".nope\""},
        {{"pixels", ".", "far"}, "bad screen distance \"far\""},
        {{"atomname", "x"}, "'x' isn't numeric"},
    };
    for (const auto &c : cases) {
        std::vector<const char *> words = c.words;
        EXPECT_EQ(Ask(words), Strings({std::string("error: ") + c.message}));
    }
}

// A path that names no window is an answer, "0", and not an error. The lookup's own message must
// not remain in the result, or it would show up in place of the 0.
TEST_F(Winfo, ExistsNeverFails)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    EXPECT_EQ(Ask({"exists", ".a"}), Strings({"1"}));
    EXPECT_EQ(Ask({"exists", ".nope"}), Strings({"0"})) << "status 0, and the message is gone";
    // Only the flag is set, nothing is destroyed, so the window is still in the tree and found by
    // its path; the answer must come from the flag. It is cleared again below, so that later code
    // sees an ordinary window.
    a->flags |= ZEL_ALREADY_DEAD;
    EXPECT_EQ(Ask({"exists", ".a"}), Strings({"0"})) << "a window being destroyed";
    a->flags &= ~ZEL_ALREADY_DEAD;
}

TEST_F(Winfo, TheTree)
{
    Zel_Window *top = Toplevel(app, "t", "Toplevel");
    Widget(top, "b", "Button");
    Widget(app, "f", "Frame");
    // Only direct children are listed, from the lowest up: .t is included although it is a
    // top-level, and .t.b is not.
    EXPECT_EQ(Ask({"children", "."}), Strings({".t", ".f"}));
    EXPECT_EQ(Ask({"children", ".f"}), Strings{});
    EXPECT_EQ(Ask({"parent", ".t.b"}), Strings({".t"}));
    EXPECT_EQ(Ask({"parent", "."}), Strings{}) << "none for the main window";
    // The search goes up to the nearest top-level, so .t.b stops at .t, while .f reaches the main
    // window.
    EXPECT_EQ(Ask({"toplevel", ".t.b"}), Strings({".t"}));
    EXPECT_EQ(Ask({"toplevel", ".f"}), Strings({"."}));
    EXPECT_EQ(Ask({"class", ".t.b"}), Strings({"Button"}));
    EXPECT_EQ(Ask({"name", ".t.b"}), Strings({"b"}));
    EXPECT_EQ(Ask({"name", "."}), Strings({"demo"}));
    EXPECT_EQ(Ask({"manager", ".f"}), Strings{});
    // Static storage keeps this record valid after the test body ends, when the window may still
    // point to it.
    static Zel_GeomMgr packer = {"pack", NULL, NULL};
    Zel_ManageGeometry(Zel_NameToWindow(interp, ".f", app), &packer, NULL);
    EXPECT_EQ(Ask({"manager", ".f"}), Strings({"pack"}));
}

TEST_F(Winfo, GeometryAndMapping)
{
    Zel_Window *top = Toplevel(app, "t", "Toplevel");
    Zel_Window *b = Widget(top, "b", "Button");
    // The size a window has and the size it asks for are separate. All six numbers differ, so an
    // answer taken from the wrong field shows: 50x60 at 3,4 against a request of 70x80.
    Zel_MoveResizeWindow(b, 3, 4, 50, 60);
    Zel_GeometryRequest(b, 70, 80);
    EXPECT_EQ(Ask({"geometry", ".t.b"}), Strings({"50x60+3+4"}));
    EXPECT_EQ(Ask({"width", ".t.b"}), Strings({"50"}));
    EXPECT_EQ(Ask({"height", ".t.b"}), Strings({"60"}));
    EXPECT_EQ(Ask({"x", ".t.b"}), Strings({"3"}));
    EXPECT_EQ(Ask({"y", ".t.b"}), Strings({"4"}));
    EXPECT_EQ(Ask({"reqwidth", ".t.b"}), Strings({"70"}));
    EXPECT_EQ(Ask({"reqheight", ".t.b"}), Strings({"80"}));

    // ismapped looks at the window's own flag, while viewable also needs the windows above it, up
    // to its top-level, to be mapped. The flags are set by hand because mapping for real would
    // need a platform window.
    EXPECT_EQ(Ask({"ismapped", ".t.b"}), Strings({"0"}));
    b->flags |= ZEL_MAPPED;
    EXPECT_EQ(Ask({"ismapped", ".t.b"}), Strings({"1"}));
    EXPECT_EQ(Ask({"viewable", ".t.b"}), Strings({"0"})) << "its top-level is not mapped";
    top->flags |= ZEL_MAPPED;
    EXPECT_EQ(Ask({"viewable", ".t.b"}), Strings({"1"})) << "the main window above does not count";
}

// The screen is 1000 pixels over 250 mm, or 4 pixels per mm, so "2m" is 8 pixels and "0.5m" is 2.
// A number without a unit is already in pixels.
TEST_F(Winfo, ScreenAndDistances)
{
    EXPECT_EQ(Ask({"screen", "."}), Strings({":0.0"}));
    EXPECT_EQ(Ask({"screenwidth", "."}), Strings({"1000"}));
    EXPECT_EQ(Ask({"screenmmwidth", "."}), Strings({"250"}));
    EXPECT_EQ(Ask({"screendepth", "."}), Strings({"24"}));
    EXPECT_EQ(Ask({"pixels", ".", "2m"}), Strings({"8"}));
    EXPECT_EQ(Ask({"fpixels", ".", "0.5m"}), Strings({"2"}));
    EXPECT_EQ(Ask({"fpixels", ".", "3"}), Strings({"3"}));
}

// The name is 3002 characters long and the answer 3004 with ".0" added, so an answer cut to a
// fixed-size buffer would fail the comparison.
TEST_F(Winfo, ScreenOfALongDisplayNameIsWhole)
{
    // The display name comes from the environment: any length.
    std::string name(3000, 'h');
    name += ":0";
    char *saved = app->display->display_name;
    // The display borrows the buffer of a local string. The old pointer is put back right after
    // the query and before the check, so the display never keeps a pointer to a string that is
    // gone.
    app->display->display_name = (char *)name.c_str();
    Strings got = Ask({"screen", "."});
    app->display->display_name = saved;
    EXPECT_EQ(got, Strings({name + ".0"}));
}

// The visual's fields are filled in by hand, so each answer can be traced to one of them: the
// class gives "truecolor", the id 0x21 is printed in hexadecimal, and the 256 map entries are the
// cells.
TEST_F(Winfo, Visuals)
{
    app->visual->c_class = TrueColor;
    app->visual->visualid = 0x21;
    app->visual->map_entries = 256;
    app->visual->bits_per_rgb = 8;
    EXPECT_EQ(Ask({"visual", "."}), Strings({"truecolor"}));
    EXPECT_EQ(Ask({"screenvisual", "."}), Strings({"truecolor"}));
    EXPECT_EQ(Ask({"visualid", "."}), Strings({"0x21"}));
    EXPECT_EQ(Ask({"cells", "."}), Strings({"256"}));
    EXPECT_EQ(Ask({"screencells", "."}), Strings({"256"}));
    Strings plain = Ask({"visualsavailable", "."});
    ASSERT_EQ(plain.size(), 1u) << "one visual";
    // Only the class name at the start is checked; what follows it is left open and reused in the
    // comparison below.
    EXPECT_EQ(plain[0].rfind("truecolor ", 0), 0u) << plain[0];
    Strings withIds = Ask({"visualsavailable", ".", "includeids"});
    EXPECT_EQ(withIds, Strings({plain[0] + " 0x21"}));
    // A shortened "includeids" works, and any other word is ignored without an error, giving the
    // list without ids.
    EXPECT_EQ(Ask({"visualsavailable", ".", "inc"}), withIds);
    EXPECT_EQ(Ask({"visualsavailable", ".", "other"}), plain);
    // 9 is none of the X visual classes, which run from 0 to 5, so the query must fall back to
    // "unknown".
    app->visual->c_class = 9;
    EXPECT_EQ(Ask({"visual", "."}), Strings({"unknown"}));
}

TEST_F(Winfo, AtomsAndIds)
{
    // PRIMARY and WM_TRANSIENT_FOR are predefined X atoms with the fixed numbers 1 and 68, so the
    // answers do not depend on what was interned before.
    EXPECT_EQ(Ask({"atom", "PRIMARY"}), Strings({"1"}));
    EXPECT_EQ(Ask({"atom", "-displayof", ".", "WM_TRANSIENT_FOR"}), Strings({"68"}));
    EXPECT_EQ(Ask({"atomname", "1"}), Strings({"PRIMARY"}));
    EXPECT_EQ(Ask({"atomn", "-d", ".", "68"}), Strings({"WM_TRANSIENT_FOR"}));

    EXPECT_EQ(Ask({"id", "."}), Strings({"0x1000"}));
    Zel_Window *a = Widget(app, "a", "Frame");
    giveId(a, 0x2000);
    EXPECT_EQ(Ask({"pathname", "0x2000"}), Strings({".a"}));
    // 8192 is 0x2000 in decimal; both spellings must lead to the same window.
    EXPECT_EQ(Ask({"pathname", "8192"}), Strings({".a"}));
    EXPECT_EQ(Ask({"pathname", "-displayof", ".a", "0x1000"}), Strings({"."}));
    EXPECT_EQ(Ask({"pathname", "0x3000"}),
              Strings({"error: window id \"0x3000\" doesn't exist in this application"}));

    // A window of another application on the same display.
    Zel_Window *other = ZelAllocWindow(app->displayRec, 0, NULL);
    // This window gets a main record of its own, so its id is known on the shared display but
    // belongs to another application. pathname has to compare the applications too, and answers as
    // it does for an id that nobody has.
    other->flags |= ZEL_TOP_LEVEL;
    ZelNewMainRecord(NULL, other);
    giveId(other, 0x4000);
    EXPECT_EQ(Ask({"pathname", "0x4000"}),
              Strings({"error: window id \"0x4000\" doesn't exist in this application"}));
}

} // namespace
