// Cursors as the stand-in shows them: which platform pointer a name
// gives, and whose cursor shows where the pointer is.
#include "wm_fixture.h"

namespace {

// A non-void function can't use ASSERT, so a failed query is reported and the zeroed structure is
// returned. The caller's own checks then compare against id 0.
PMTESTPOINTER
currentPointer()
{
    PMTESTPOINTER pointer = {};
    EXPECT_TRUE(PmTestCurrentPointer(&pointer));
    return pointer;
}

} // namespace

// The cases share one window: each cursor is defined on the main window, shown and read back, then
// taken off and freed before the next case.
TEST_F(WmTest, CursorNamesGiveSystemPointersOrResources)
{
    // With system TRUE the id is that of a platform pointer, otherwise that of a pointer resource.
    // A name that is unknown or empty still gives a cursor, the system pointer 12, and not None.
    struct Case {
        const char *name;
        BOOL system;
        ULONG id;
    } cases[] = {
        {"watch", TRUE, 3},   {"xterm", TRUE, 2},      {"left_ptr", TRUE, 1},
        {"no", TRUE, 18},     {"size_ne_sw", TRUE, 7}, {"gumby", FALSE, 4125},
        {"zel", FALSE, 4096}, {"X_cursor", FALSE, 4097}, {"ur_angle", FALSE, 4171},
        {"bogus", TRUE, 12},  {"", TRUE, 12},
    };
    for (const Case &c : cases) {
        Arg name = LangStringArg(c.name);
        Cursor cursor = Zel_GetCursor(interp, app, name);
        LangFreeArg(name);
        ASSERT_NE(cursor, None) << c.name << ": " << Result();
        Zel_DefineCursor(app, cursor);
        // The pointer is not moved here, so the window's cursor is put up by a direct call.
        ZelOS2SetWindowPointer(app);
        PMTESTPOINTER shown = currentPointer();
        EXPECT_EQ(shown.fSystem, c.system) << c.name;
        EXPECT_EQ(shown.ulId, c.id) << c.name;
        // The window lets go of the cursor before it is freed, so that it is not left holding a
        // freed one.
        Zel_DefineCursor(app, None);
        Zel_FreeCursor(app->display, cursor);
    }
}

TEST_F(WmTest, AWindowShowsTheCursorOfItsNearestAncestorWithOne)
{
    Zel_Window *top = Toplevel("t", 300, 200);
    ASSERT_EQ(Wm({"geometry", ".t", "+0+0"}), 0) << Result();
    Map(top);
    Zel_Window *outer = Child(top, "c", 10, 10, 150, 150);
    Zel_Window *inner = Child(outer, "d", 20, 20, 50, 50);
    Drain();
    Arg xterm = LangStringArg("xterm");
    Cursor cursor = Zel_GetCursor(interp, outer, xterm);
    LangFreeArg(xterm);
    Zel_DefineCursor(outer, cursor);

    PMTESTWINDOW where = Query(Client(inner));
    ASSERT_TRUE(PmTestMovePointer(where.xTop + 5, where.yTop + 5));
    Drain();
    EXPECT_TRUE(currentPointer().fSystem);
    EXPECT_EQ(currentPointer().ulId, 2u) << "the text pointer of .c shows in .c.d";

    where = Query(Client(top));
    // 250 and 150 lie inside the 300 by 200 client but beyond .t.c, which covers 10 up to 160 on
    // both axes.
    ASSERT_TRUE(PmTestMovePointer(where.xTop + 250, where.yTop + 150));
    Drain();
    EXPECT_EQ(currentPointer().ulId, 1u) << "a top-level without a cursor shows the arrow";

    Zel_DefineCursor(outer, None);
    Zel_FreeCursor(app->display, cursor);
}

TEST_F(WmTest, ACursorDefinedUnderThePointerShowsAtOnce)
{
    Zel_Window *top = Toplevel("t", 300, 200);
    ASSERT_EQ(Wm({"geometry", ".t", "+0+0"}), 0) << Result();
    Map(top);
    PMTESTWINDOW where = Query(Client(top));
    // The pointer is inside the window before any cursor is defined, so no later movement can
    // bring the new one up.
    ASSERT_TRUE(PmTestMovePointer(where.xTop + 5, where.yTop + 5));
    Drain();
    Arg watch = LangStringArg("watch");
    Cursor cursor = Zel_GetCursor(interp, top, watch);
    LangFreeArg(watch);
    Zel_DefineCursor(top, cursor);
    // No events run between the definition and this check: the change has to be made within
    // Zel_DefineCursor itself.
    EXPECT_EQ(currentPointer().ulId, 3u);
    Zel_DefineCursor(top, None);
    Zel_FreeCursor(app->display, cursor);
}

TEST_F(WmTest, CursorsFromBitmapDataAreNotMade)
{
    // A bitmap of 8 by 2 takes one byte a row, so these two bytes are a complete source, used as
    // the mask as well.
    char bits[2] = {1, 2};
    EXPECT_EQ(Zel_GetCursorFromData(interp, app, bits, bits, 8, 2, 0, 0, Zel_GetUid("black"),
                                    Zel_GetUid("white")),
              None);
}
