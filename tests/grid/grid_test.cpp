// The grid manager: how its slot arrays grow, layouts of grids larger
// than the layout's stack array and of constraints as large as an int
// holds, layouts that run once per master and settle, and layouts and
// commands whose window calls run handlers that destroy windows.
#include "pack/pack_fixture.h"

#include "core/grid/grid_int.h"
#include "place/first_move.h"

namespace {

class GridTest : public PackTest {
  protected:
    void SetUp() override
    {
        PackTest::SetUp();
        MustGrid({"propagate", ".m", "0"});
    }
    int Grid(std::vector<const char *> words)
    {
        dTHX;
        std::vector<Arg> args = {sv_2mortal(newSVpv("grid", 0))};
        for (const char *word : words) {
            args.push_back(sv_2mortal(newSVpv(word, 0)));
        }
        Mox_ResetResult(interp);
        return Zel_GridCmd(app, interp, (int)args.size(), args.data());
    }
    void MustGrid(std::vector<const char *> words) { ASSERT_EQ(Grid(words), 0) << Result(); }
    std::string Answer(std::vector<const char *> words)
    {
        EXPECT_EQ(Grid(words), 0);
        return Result();
    }
    const ZelGridAxis &Columns() { return ZelFindGridRecord(master)->masterData->axes[0]; }
    Zel_Window *W(const char *path) { return Zel_NameToWindow(interp, path, app); }
};

TEST_F(GridTest, ColumnArrayGrowsPastTheSlotItNeeds)
{
    Slave(".m.a", 10, 10);
    MustGrid({"columnconfigure", ".m", "0", "-weight", "1"});
    ASSERT_EQ(Columns().space, 25);
    MustGrid({".m.a", "-column", "30"});
    EXPECT_EQ(Columns().space, 41) << "room for column 31, ten slots to spare";
    EXPECT_EQ(Columns().end, 31);
}

TEST_F(GridTest, ArraysNeverGrowPastTheLastIndex)
{
    Slave(".m.a", 10, 10);
    MustGrid({".m.a", "-column", "9999", "-row", "9995"});
    Drain();
    const ZelGridMasterData *data = ZelFindGridRecord(master)->masterData;
    EXPECT_EQ(data->axes[0].space, ZEL_GRID_MAX_SLOTS);
    EXPECT_EQ(data->axes[1].space, ZEL_GRID_MAX_SLOTS);
    EXPECT_EQ(Answer({"size", ".m"}), "10000 9996");
    EXPECT_EQ(Grid({"columnconfigure", ".m", "9999", "-weight", "1"}), 0);
    EXPECT_EQ(Grid({"columnconfigure", ".m", "10000", "-weight", "1"}), 1);
    EXPECT_EQ(Columns().space, ZEL_GRID_MAX_SLOTS);
}

// The same grid laid out with its slot count on either side of the
// layout's stack array gives the same places.
TEST_F(GridTest, LargeGridsLayOutLikeSmallOnes)
{
    for (const char *column : {"23", "30"}) {
        SCOPED_TRACE(column);
        Zel_Window *a = Slave(".m.a", 10, 10), *b = Slave(".m.b", 6, 10);
        MustGrid({".m.a", ".m.b", "-columnspan", "2"});
        MustGrid({"columnconfigure", ".m", column, "-minsize", "4", "-weight", "1"});
        Drain();
        EXPECT_EQ(Of(a), (Geometry{0, 20, 10, 10, true}));
        EXPECT_EQ(Of(b), (Geometry{10, 20, 6, 10, true}));
        Zel_DestroyWindow(a);
        Zel_DestroyWindow(b);
        MustGrid({"columnconfigure", ".m", column, "-minsize", "0", "-weight", "0"});
        Drain();
    }
}

// Constraints as large as an int holds, on many slots: the layout
// settles with places held to the range of window coordinates.
TEST_F(GridTest, ExtremeConstraintsSettle)
{
    Zel_Window *a = Slave(".m.a", 10, 10), *b = Slave(".m.b", 10, 10);
    MustGrid({".m.a", "-column", "0"});
    MustGrid({".m.b", "-column", "9000", "-sticky", "ew"});
    for (const char *index : {"0", "100", "5000", "8999", "9000"}) {
        MustGrid({"columnconfigure", ".m", index, "-weight", "2147483647", "-minsize",
                  "2147483647", "-pad", "2147483647"});
    }
    MustGrid({"rowconfigure", ".m", "0", "-minsize", "-2147483647"});
    Drain();
    EXPECT_EQ(MoxIdlePending(), 0);
    EXPECT_EQ(Of(a).x, (INT_MAX - 10) / 2) << "in the middle of a column as wide as an int";
    EXPECT_EQ(Of(b).x, INT_MAX) << "beyond every coordinate";

    MustGrid({"propagate", ".m", "1"});
    Drain();
    EXPECT_EQ(master->requestedWidth, INT_MAX) << "the request is held to what an int holds";
    EXPECT_EQ(MoxIdlePending(), 0);
}

// A negative minimum size counts as none.
TEST_F(GridTest, NegativeMinimumSizeCountsAsNone)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    MustGrid({".m.a", "-column", "1"});
    MustGrid({"columnconfigure", ".m", "0", "-minsize", "-50"});
    EXPECT_EQ(Answer({"columnconfigure", ".m", "0", "-minsize"}), "-50");
    Drain();
    EXPECT_EQ(Of(a), (Geometry{45, 20, 10, 10, true}));
}

void
countConfigures(ClientData clientData, XEvent *eventPtr)
{
    *(int *)clientData += eventPtr->type == ConfigureNotify;
}

TEST_F(GridTest, OneLayoutForManyChanges)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    Slave(".m.b", 10, 10);
    int moves = 0;
    Zel_MakeWindowExist(a);
    Zel_CreateEventHandler(a, StructureNotifyMask, countConfigures, &moves);
    for (int i = 0; i < 50; i++) {
        MustGrid({".m.a", ".m.b", "-sticky", i % 2 ? "n" : "s"});
        MustGrid({"columnconfigure", ".m", "1", "-weight", i % 2 ? "1" : "2"});
        MustGrid({"remove", ".m.b"});
        Zel_ResizeWindow(master, 100 + i % 3, 50);
    }
    Drain();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Of(a), (Geometry{0, 20, 10, 10, true}));
    EXPECT_EQ(MoxIdlePending(), 0);
    Zel_DeleteEventHandler(a, StructureNotifyMask, countConfigures, &moves);
}

// Forget clears the flags of the slave's own grid, its queued layout
// included: the layout is taken back, and never runs on the record a
// destruction frees.
TEST_F(GridTest, ForgetTakesBackTheQueuedLayoutOfTheSlavesOwnGrid)
{
    Zel_Window *f = Slave(".m.f", 10, 10);
    Slave(".m.f.a", 10, 10);
    MustGrid({".m.f"});
    MustGrid({".m.f.a"});
    ASSERT_TRUE(ZelFindGridRecord(f)->flags & ZEL_GRID_LAYOUT_PENDING);
    MustGrid({"forget", ".m.f"});
    EXPECT_FALSE(ZelFindGridRecord(f)->flags & ZEL_GRID_LAYOUT_PENDING);
    Zel_DestroyWindow(f);
    Drain();
    EXPECT_EQ(MoxIdlePending(), 0);
}

// A master whose own manager destroys it when it asks for a size: the
// layout that asked is not queued again for the record that goes.
void
destroyOnRequest(ClientData, Zel_Window *winPtr)
{
    Zel_DestroyWindow(winPtr);
}

TEST_F(GridTest, MasterDestroyedByItsRequest)
{
    static Zel_GeomMgr killer = {"killer", destroyOnRequest, NULL};
    Zel_Window *f = Window(".m.f");
    Slave(".m.f.a", 10, 10);
    Zel_ManageGeometry(f, &killer, NULL);
    MustGrid({".m.f.a"});
    Drain();
    EXPECT_EQ(W(".m.f"), nullptr);
    Mox_ResetResult(interp);
    EXPECT_EQ(MoxIdlePending(), 0);
}

class GridMischief : public GridTest {
  protected:
    void SetUp() override
    {
        GridTest::SetUp();
        for (const char *path : {".m.a", ".m.b", ".m.c"}) {
            Zel_MakeWindowExist(Slave(path, 10, 10));
        }
        MustGrid({".m.a", ".m.b", ".m.c"});
    }
    // Runs an action from the first move of .m.c, the newest slave and
    // so the first one a layout moves, during what follows.
    void During(std::function<void()> act, std::function<void()> run)
    {
        ActOnFirstMove(interp, app, ".m.c", act, run);
    }
};

TEST_F(GridMischief, DestroyingAnotherSlaveStopsTheLayoutAndStartsAnother)
{
    During([this] { Zel_DestroyWindow(W(".m.b")); }, [this] { Drain(); });
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.c .m.a");
    EXPECT_EQ(Of(W(".m.a")), (Geometry{40, 20, 10, 10, true}));
    EXPECT_EQ(Of(W(".m.c")), (Geometry{50, 20, 10, 10, true}));
    EXPECT_EQ(MoxIdlePending(), 0);
}

TEST_F(GridMischief, DestroyingTheMasterEndsItsLayout)
{
    During([this] { Zel_DestroyWindow(master); }, [this] { Drain(); });
    EXPECT_EQ(W(".m.a"), nullptr);
    EXPECT_EQ(MoxIdlePending(), 0);
}

TEST_F(GridMischief, MasterDestroyedWhileLocationRunsItsLayout)
{
    During([this] { Zel_DestroyWindow(master); },
           [this] { EXPECT_EQ(Answer({"location", ".m", "45", "25"}), "-1 -1"); });
    EXPECT_EQ(W(".m"), nullptr);
    EXPECT_EQ(MoxIdlePending(), 0);
}

TEST_F(GridMischief, LocationRunsTheQueuedLayoutFirst)
{
    During([] {}, [this] { EXPECT_EQ(Answer({"location", ".m", "46", "25"}), "1 0"); });
    EXPECT_EQ(Of(W(".m.c")), (Geometry{55, 20, 10, 10, true}));
}

} // namespace
