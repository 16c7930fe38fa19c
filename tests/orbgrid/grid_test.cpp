// The grid widget on the platform stand-in, where Perl does not see:
// its first values, the resize each change asks for, the idle pass that
// resizes before it redraws, line sizes from their size specs, the
// requested size, ranges of lines deleted and moved, window items freed
// with their lines, and the focus and expose events.
#include "kit/kit_fixture.h"

#include <string>
#include <vector>

#include "ext/OrbGrid/orbgrid.h"
#include "zel/internal/zelmain.h"

namespace {

// Runs widget commands against a grid and looks into its record for the effects. Commands change
// the data at once but put resizing and redrawing off, as bits in a pending mask that an idle pass
// works through. So the tests look at Pending() right after a command and at sizes after Drain().
// Run() turns a command's outcome into one string, Text() reads a cell back through its item, and
// Total() gives the pixels a line takes up.
class OrbGridTest : public KitTest {
  protected:
    // The Orb boot registers the item types (and sets the uids).
    static void SetUpTestSuite()
    {
        KitTest::SetUpTestSuite();
        // Guards the boot so that it happens once per process, however often the suite's set-up is
        // called.
        static bool booted;
        if (!booted) {
            ZelVtabGet();
            OrbBoot();
            booted = true;
        }
    }

    OrbGridWidget *Grid(std::vector<const char *> options = {})
    {
        // The name is fixed, so the grid's path is .g, which the child windows and fillColumns()
        // rely on. A second grid needs the first one destroyed.
        return (OrbGridWidget *)NewWidget(&orbGridClass, "g", options);
    }

    // Runs the command and answers its result, or "error: " and the message.
    std::string Run(OrbGridWidget *grid, std::vector<const char *> words)
    {
        int status = Command(grid, words);
        std::string result = Result();
        return status == MOX_OK ? result : "error: " + result;
    }

    // Zero means that no resize or redraw is outstanding.
    static unsigned Pending(OrbGridWidget *grid) { return grid->kit.pending[ZEL_KIT_LAYOUT]; }

    std::string Text(OrbGridWidget *grid, int x, int y)
    {
        OrbGridCell *cell = OrbGridFindCell(grid, x, y);
        if (cell == nullptr) {
            // Keeps a missing cell apart from a cell whose text is empty.
            return "-";
        }
        Mox_ResetResult(interp);
        // The cell has no options of its own here, so the empty spec table leaves -text to be
        // answered by the item.
        static Zel_ConfigSpec none[] = {{ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};
        Orb_ConfigureValue2(interp, grid->kit.window, (char *)cell, none, cell->item, "-text", 0);
        return Result();
    }

    static int Total(OrbGridWidget *grid, int dim, int index)
    {
        int pad0, pad1;
        // The dimension's default size is passed along for lines that have no size of their own or
        // do not exist.
        int size = OrbGridLineSize(grid, grid->data, dim, index, &grid->defSize[dim], &pad0, &pad1);
        return size + pad0 + pad1;
    }
};

TEST_F(OrbGridTest, CreationWithoutAPathGivesTheUsageWithTwoBlanks)
{
    EXPECT_EQ(Create(&orbGridClass, {"orbGrid"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args:  should be \"orbGrid pathName ?options?\"");
}

TEST_F(OrbGridTest, ANewGridHasItsFirstValues)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr) << Result();
    EXPECT_STREQ(grid->kit.window->className, "OrbGrid");
    // Index -1 stands for no cell, as no line can have it.
    EXPECT_EQ(grid->anchor[0], -1);
    EXPECT_EQ(grid->dragSite[1], -1);
    EXPECT_EQ(grid->dropSite[0], -1);
    EXPECT_EQ(grid->margin[0], 1);
    EXPECT_EQ(grid->margin[1], 1);
    // The low corner starts far out and the high corner at 0, an inside-out rectangle. The first
    // exposure then sets both corners by plain minimum and maximum.
    EXPECT_EQ(grid->exposeArea[0], 10000);
    EXPECT_EQ(grid->exposeArea[2], 0);
    EXPECT_EQ(grid->scroll[1].max, 1);
    EXPECT_EQ(grid->scroll[1].window, 1.0);
    EXPECT_EQ(grid->defSize[0].chars, 10.0);
    EXPECT_EQ(grid->defSize[1].chars, 1.2);
    EXPECT_EQ(grid->state, orbNormalUid);
    EXPECT_EQ(grid->kit.inset, 4);
    EXPECT_GT(grid->fontSize[0], 0);
    EXPECT_EQ(grid->defSize[0].pixels, 10 * grid->fontSize[0]);
    // The product is cut to whole pixels: a font 13 high would give 15.6 and so 15.
    EXPECT_EQ(grid->defSize[1].pixels, (int)(1.2 * grid->fontSize[1]));
    EXPECT_EQ(grid->dispData.zelwin, grid->kit.window);
}

TEST_F(OrbGridTest, SettingACellMakesItsLinesAndItemAndAsksForAResize)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    // Finishes the work left from creation, so that the resize seen below comes from the set
    // command.
    Drain();
    ASSERT_EQ(Pending(grid), 0u);
    ASSERT_EQ(Run(grid, {"set", "2", "3", "-text", "hello"}), "");
    EXPECT_NE(OrbGridDataLine(grid->data, 0, 2), nullptr);
    EXPECT_NE(OrbGridDataLine(grid->data, 1, 3), nullptr);
    OrbGridCell *cell = OrbGridFindCell(grid, 2, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->item->base.itemType->type, ORB_DITEM_TEXT);
    EXPECT_EQ(cell->item->base.clientData, grid);
    EXPECT_TRUE(Pending(grid) & ORBGRID_RESIZE);
    int columns, rows;
    OrbGridDataExtent(grid->data, &columns, &rows);
    // The cell went to column 2 and row 3, so the extent is one more in each dimension.
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 4);
}

TEST_F(OrbGridTest, ASetThatFailsBeforeTheItemMakesNothing)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Run(grid, {"set", "0", "0", "-text"}), "error: value for \"-text\" missing");
    EXPECT_EQ(Run(grid, {"set", "0", "0", "-itemtype", "nosuch"}),
              "error: unknown display type \"nosuch\"");
    EXPECT_EQ(Run(grid, {"set", "x", "0"}), "error: 'x' isn't numeric");
    // The two counts are added so that one check shows that neither a column nor a row was made.
    // The arguments must be checked before the data is touched.
    EXPECT_EQ(grid->data->dims[0].entryCount + grid->data->dims[1].entryCount, 0);
}

TEST_F(OrbGridTest, TheIdlePassResizesAndTheRedrawWaitsForTheNextOne)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    Drain();
    // The redraw is asked for first on purpose: the resize must still run before it.
    OrbGridSchedule(grid, ORBGRID_REDRAW);
    OrbGridSchedule(grid, ORBGRID_RESIZE);
    EXPECT_EQ(Pending(grid), (unsigned)(ORBGRID_RESIZE | ORBGRID_REDRAW)) << "one pass";
    // Cleared by hand, so that finding it set again proves that the resize ran.
    grid->kit.flags &= ~ORBGRID_REBUILD_VIEW;
    // Handles a single event, so the state between the two passes can be seen.
    Mox_DoOneEvent(IDLE_EVENTS | DONT_WAIT);
    EXPECT_TRUE(grid->kit.flags & ORBGRID_REBUILD_VIEW) << "the resize ran";
    EXPECT_EQ(Pending(grid), (unsigned)ORBGRID_REDRAW) << "and asked for its redraw";
    Drain();
    EXPECT_EQ(Pending(grid), 0u);
}

TEST_F(OrbGridTest, LineSizesFollowTheirSizeSpecs)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    // A fixed character width makes the result known: 2.5 times 7 is 17.5, cut to 17.
    grid->fontSize[0] = 7;
    OrbGridLine *line = OrbGridDataMakeLine(grid->data, 0, 1, nullptr);
    line->sizeSpec.mode = ORBGRID_SIZE_CHARS;
    line->sizeSpec.chars = 2.5;
    line->sizeSpec.pad0 = 1;
    int pad0, pad1;
    EXPECT_EQ(OrbGridLineSize(grid, grid->data, 0, 1, &grid->defSize[0], &pad0, &pad1), 17);
    EXPECT_EQ(pad0, 1) << "its own pads";

    // Passed in place of the grid's own default. The 33 is the pixel size, and 5 and 6 are the
    // pads before and after.
    OrbGridSizeSpec autoDefault = {ORBGRID_SIZE_AUTO, 0, 33, 5, 6, 0};
    OrbGridLine *column = OrbGridDataMakeLine(grid->data, 0, 4, nullptr);
    EXPECT_EQ(OrbGridLineSize(grid, grid->data, 0, 4, &autoDefault, &pad0, &pad1), 33)
        << "no cells: the default's pixels";
    EXPECT_EQ(pad0, 5) << "and the default's pads";
    EXPECT_EQ(pad1, 6);
    ASSERT_EQ(Run(grid, {"set", "4", "0", "-text", "wide text"}), "");
    ASSERT_EQ(Run(grid, {"set", "4", "1", "-text", "w"}), "");
    // The column also holds the shorter "w", so an automatic size must take the widest item and
    // not the last one set.
    int widest = OrbGridFindCell(grid, 4, 0)->item->base.size[0];
    EXPECT_EQ(OrbGridLineSize(grid, grid->data, 0, 4, &autoDefault, &pad0, &pad1), widest);
    // Both items are made zero wide by hand to reach the lower limit; a line that has cells does
    // not fall back to the 33 pixels.
    OrbGridFindCell(grid, 4, 0)->item->base.size[0] = 0;
    OrbGridFindCell(grid, 4, 1)->item->base.size[0] = 0;
    EXPECT_EQ(OrbGridLineSize(grid, grid->data, 0, 4, &autoDefault, &pad0, &pad1), 1)
        << "at least 1";
    EXPECT_EQ(column->cells.entryCount, 2);
    EXPECT_EQ(OrbGridLineSize(grid, grid->data, 0, 99, &autoDefault, &pad0, &pad1), 33)
        << "no line at all";
}

TEST_F(OrbGridTest, TheRequestedSizeCoversTheAskedLinesInsideTheFrame)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Run(grid, {"size", "column", "2", "-size", "40", "-pad0", "0"}), "");
    Drain();
    // The frame takes the inset of 4 on both sides, hence 8 to start with.
    int width = 8, height = 8;
    // The request is for 4 columns and 10 rows, whether or not lines exist for them.
    for (int x = 0; x < 4; x++) {
        width += Total(grid, 0, x);
    }
    for (int y = 0; y < 10; y++) {
        height += Total(grid, 1, y);
    }
    // The 40 pixels given, no pad before and the default pad of 2 after.
    EXPECT_EQ(Total(grid, 0, 2), 42);
    EXPECT_EQ(grid->kit.window->requestedWidth, width);
    EXPECT_EQ(grid->kit.window->requestedHeight, height);

    // A width of 0 makes the request follow the data instead of a fixed count.
    ASSERT_EQ(Run(grid, {"configure", "-width", "0"}), "");
    ASSERT_EQ(Run(grid, {"set", "4", "0", "-text", "x"}), "");
    Drain();
    // Column 5 has no line and column 4 has no size of its own. Both take the default, so the
    // width of column 4 is added twice.
    EXPECT_EQ(grid->kit.window->requestedWidth, width + 2 * Total(grid, 0, 4))
        << "5 columns of data: 6 asked for";
}

TEST_F(OrbGridTest, AHugeCountCostsWhatTheGridHolds)
{
    // Adding up sizes column by column would take two billion steps; the test can finish in
    // reasonable time just because lines that do not exist are not visited one at a time.
    OrbGridWidget *grid = Grid({"-width", "2000000000"});
    ASSERT_NE(grid, nullptr);
    Drain();
    // This is the largest value of a signed 16-bit number.
    EXPECT_EQ(grid->kit.window->requestedWidth, 32767) << "held to the coordinate range";
    ASSERT_EQ(Run(grid, {"configure", "-width", "0"}), "");
    // The same with one far column: the extent is huge although the grid holds a single cell.
    ASSERT_EQ(Run(grid, {"set", "2000000000", "0", "-text", "far"}), "");
    Drain();
    EXPECT_EQ(grid->kit.window->requestedWidth, 32767);
}

TEST_F(OrbGridTest, AFontChangeResolvesTheDefaultSizesAgain)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    int before = grid->fontSize[0];
    // Makes the row default automatic, so that the font change has to resolve both kinds of
    // default, characters and automatic.
    ASSERT_EQ(Run(grid, {"size", "row", "default", "-size", "auto"}), "");
    ASSERT_EQ(Run(grid, {"configure", "-font", "-*-Courier-Medium-R-Normal--*-240-*"}), "");
    EXPECT_NE(grid->fontSize[0], before);
    EXPECT_EQ(grid->defSize[0].pixels, 10 * grid->fontSize[0]) << "10 characters";
    EXPECT_EQ(grid->defSize[1].pixels, grid->fontSize[1]) << "an auto default: one line";
    EXPECT_TRUE(grid->kit.flags & ORBGRID_REBUILD_VIEW);
}

TEST_F(OrbGridTest, AConfigureFailingOnTheStateStillRebuildsFromTheNewFont)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    XFontStruct *old = grid->font;
    // The font is accepted and stored before the state is refused. The command reports an error,
    // yet the measurements must follow the new font or they would belong to the old one.
    EXPECT_EQ(Run(grid, {"configure", "-font", "-*-Courier-Medium-R-Normal--*-240-*", "-state",
                         "active"}),
              "error: bad state value \"active\":  must be normal or disabled");
    EXPECT_EQ(grid->state, orbNormalUid);
    EXPECT_NE(grid->font, old);
    EXPECT_EQ(grid->measuredFont, grid->font) << "measured in the font now stored";
    int width, height;
    // The character width is that of a "0", measured here in the same way for comparison.
    ZelComputeTextGeometry(grid->font, "0", 1, 0, &width, &height);
    EXPECT_EQ(grid->fontSize[0], width);
}

TEST_F(OrbGridTest, DeletingRowsTakesTheRangeInEitherOrder)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    for (const char *y : {"0", "1", "2", "3", "4"}) {
        ASSERT_EQ(Run(grid, {"set", "0", y, "-text", y}), "");
    }
    Drain();
    // The larger index comes first, and the range is still 1 to 3.
    ASSERT_EQ(Run(grid, {"delete", "row", "3", "1"}), "");
    for (int y = 1; y <= 3; y++) {
        EXPECT_EQ(OrbGridDataLine(grid->data, 1, y), nullptr) << y;
    }
    EXPECT_EQ(Text(grid, 0, 0), "0");
    EXPECT_EQ(Text(grid, 0, 4), "4");
    // The cells must leave the crossing column too: five were set, three went with their rows.
    EXPECT_EQ(OrbGridDataLine(grid->data, 0, 0)->cells.entryCount, 2);
    EXPECT_TRUE(Pending(grid) & ORBGRID_RESIZE);
    EXPECT_EQ(grid->data->maxIndex[1], 4) << "the maximum stays";

    Drain();
    // A dimension may be shortened, here to its first letter.
    ASSERT_EQ(Run(grid, {"delete", "r", "10", "20"}), "");
    EXPECT_EQ(Pending(grid), 0u) << "no line there: nothing changes, no resize";
    EXPECT_EQ(Run(grid, {"delete", "diagonal", "1"}),
              "error: wrong dimension \"diagonal\", should be row or column");
}

// Columns 0..4, each with its name in row 0.
void
fillColumns(OrbGridWidget *grid)
{
    for (const char *x : {"0", "1", "2", "3", "4"}) {
        std::string text = std::string("c") + x;
        // This function stands outside the fixture and so builds the argument vector itself,
        // command name first.
        std::vector<Arg> argv = {LangStringArg(".g"), LangStringArg("set"), LangStringArg(x),
                                 LangStringArg("0"), LangStringArg("-text"),
                                 LangStringArg(text.c_str())};
        ZelKitWidgetCmd(grid, grid->kit.interp, (int)argv.size(), argv.data());
        // The arguments belong to this function and are released after the command has returned.
        for (Arg arg : argv) {
            LangFreeArg(arg);
        }
    }
}

TEST_F(OrbGridTest, MovingLinesDeletesWhatTheyLandOnOrPushesBelowZero)
{
    struct Case {
        const char *by;
        std::vector<std::string> texts;   // columns 0..4 afterwards
        std::vector<bool> lines;
    };
    // By -1, column 0 falls below zero and is lost, 1 and 2 move down, and 2 is left empty. By 2,
    // the three columns land on 2, 3 and 4, replacing c3 and c4. By -5, the whole range falls
    // below zero, and the columns outside it stay.
    const Case cases[] = {
        {"-1", {"c1", "c2", "-", "c3", "c4"}, {true, true, false, true, true}},
        {"2", {"-", "-", "c0", "c1", "c2"}, {false, false, true, true, true}},
        {"-5", {"-", "-", "-", "c3", "c4"}, {false, false, false, true, true}},
    };
    for (const Case &c : cases) {
        OrbGridWidget *grid = Grid();
        ASSERT_NE(grid, nullptr);
        fillColumns(grid);
        // Kept from before the move, to show that the line record is entered under its new index
        // and not copied.
        OrbGridLine *first = OrbGridDataLine(grid->data, 0, 0);
        ASSERT_EQ(Run(grid, {"move", "column", "0", "2", c.by}), "") << c.by;
        for (int x = 0; x < 5; x++) {
            EXPECT_EQ(Text(grid, x, 0), c.texts[x]) << "by " << c.by << " column " << x;
            EXPECT_EQ(OrbGridDataLine(grid->data, 0, x) != nullptr, c.lines[x])
                << "by " << c.by << " column " << x;
        }
        if (c.texts[2] == "c0") {
            EXPECT_EQ(OrbGridDataLine(grid->data, 0, 2), first) << "the line itself moves";
            EXPECT_EQ(first->index, 2);
        }
        // Frees the path .g for the grid of the next case.
        Zel_DestroyWindow(grid->kit.window);
        Drain();
    }
}

TEST_F(OrbGridTest, AMoveBeyondTheLargestIndexChangesNothing)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    fillColumns(grid);
    // Column 0 would still fit, but column 2 would land on 2147483648. The range is checked before
    // a line moves, so columns 0 and 1 stay as well.
    EXPECT_EQ(Run(grid, {"move", "column", "0", "2", "2147483646"}),
              "error: can't move columns beyond index 2147483647");
    EXPECT_EQ(Text(grid, 0, 0), "c0");
    EXPECT_EQ(Text(grid, 2, 0), "c2");
    // Row 1 has no line, and the move is refused all the same: the check looks at the indices
    // asked for.
    EXPECT_EQ(Run(grid, {"move", "row", "1", "1", "2147483647"}),
              "error: can't move rows beyond index 2147483647");
    // 4 plus 2147483643 is exactly 2147483647, the largest index allowed.
    ASSERT_EQ(Run(grid, {"move", "column", "4", "4", "2147483643"}), "");
    EXPECT_EQ(Text(grid, 2147483647, 0), "c4") << "the very last index";
    // The end is one past the maximum of 4 reached when the columns were filled; the line now far
    // out does not count.
    EXPECT_EQ(Run(grid, {"index", "end", "0"}), "5 0") << "a move leaves the maximum";
}

TEST_F(OrbGridTest, WindowItemsLeaveTheShownListWhenTheirCellsGo)
{
    OrbGridWidget *grid = Grid();
    ASSERT_NE(grid, nullptr);
    const char *paths[] = {".g.a", ".g.b", ".g.c"};
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(Zel_CreateWindowFromPath(interp, mainWindow, paths[i], NULL), nullptr);
        std::string y = std::to_string(i);
        ASSERT_EQ(Run(grid, {"set", "0", y.c_str(), "-itemtype", "window", "-window", paths[i]}),
                  "");
        OrbGridCell *cell = OrbGridFindCell(grid, 0, i);
        // Puts the item on the list of shown windows directly, so the test does not depend on a
        // redraw to show it.
        Orb_SetWindowItemSerial(&grid->mappedWindows, cell->item, 1);
    }
    ASSERT_EQ(grid->mappedWindows.numItems, 3);
    // Three ways for an item to go follow: its cell is unset, another item replaces it, and its
    // column is deleted. Each must take the item off the list, or the list would link through a
    // freed record.
    ASSERT_EQ(Run(grid, {"unset", "0", "0"}), "");
    EXPECT_EQ(grid->mappedWindows.numItems, 2);
    ASSERT_EQ(Run(grid, {"set", "0", "1", "-text", "no window"}), "");
    EXPECT_EQ(grid->mappedWindows.numItems, 1) << "a replaced item";
    ASSERT_EQ(Run(grid, {"delete", "column", "0"}), "");
    EXPECT_EQ(grid->mappedWindows.numItems, 0) << "a deleted line";
    // Deleting the cell did not destroy the window .g.c, so a new item can take it.
    ASSERT_EQ(Run(grid, {"set", "1", "1", "-itemtype", "window", "-window", ".g.c"}), "");
    // Listed again so that the grid is destroyed while an item is still on the list.
    Orb_SetWindowItemSerial(&grid->mappedWindows, OrbGridFindCell(grid, 1, 1)->item, 1);
    Zel_DestroyWindow(grid->kit.window);
    Drain();
    EXPECT_EQ(Zel_NameToWindow(interp, ".g.c", mainWindow), nullptr);
}

TEST_F(OrbGridTest, EveryFocusChangeCountsAndExposuresGrowTheArea)
{
    OrbGridWidget *grid = (OrbGridWidget *)MappedWidget(&orbGridClass, "g", 200, 100);
    ASSERT_NE(grid, nullptr);
    // Cleared first, so that the focus event must be what sets it.
    grid->kit.flags &= ~ORBGRID_REDRAW_HIGHLIGHT;
    SendEvent(grid, FocusIn, NotifyInferior);
    EXPECT_TRUE(grid->kit.flags & ZEL_KIT_GOT_FOCUS) << "whatever the detail";
    EXPECT_TRUE(grid->kit.flags & ORBGRID_REDRAW_HIGHLIGHT);
    EXPECT_TRUE(Pending(grid) & ORBGRID_REDRAW);
    SendEvent(grid, FocusOut, NotifyVirtual);
    EXPECT_FALSE(grid->kit.flags & ZEL_KIT_GOT_FOCUS);
    Drain();

    // Empties the area again, since mapping and drawing may have left something in it.
    grid->exposeArea[0] = grid->exposeArea[1] = 10000;
    grid->exposeArea[2] = grid->exposeArea[3] = 0;
    // The rectangles end at (14, 24) and (39, 41), the last pixel included: 30 + 10 - 1 is 39. The
    // smallest start is (10, 2), so the area becomes 10, 2, 39, 41.
    const XRectangle exposures[] = {{10, 20, 5, 5}, {30, 2, 10, 40}};
    for (const XRectangle &r : exposures) {
        XEvent event = {};
        event.type = Expose;
        event.xexpose.window = grid->kit.window->windowId;
        event.xexpose.display = grid->kit.display;
        event.xexpose.x = r.x;
        event.xexpose.y = r.y;
        event.xexpose.width = r.width;
        event.xexpose.height = r.height;
        Zel_HandleEvent(&event);
    }
    EXPECT_EQ(std::vector<int>(grid->exposeArea, grid->exposeArea + 4),
              (std::vector<int>{10, 2, 39, 41}));
    EXPECT_TRUE(Pending(grid) & ORBGRID_REDRAW);

    Zel_MoveResizeWindow(grid->kit.window, 0, 0, 150, 60);
    Drain();
    // Corners are inclusive, so a width of 150 ends at 149 and a height of 60 at 59.
    EXPECT_EQ(std::vector<int>(grid->exposeArea, grid->exposeArea + 4),
              (std::vector<int>{0, 0, 149, 59}))
        << "a new size exposes all (the stand-in redraw leaves the area)";
}

} // namespace
