// The placer: slaves' own borders and requests, layouts that run once
// per master however many changes came before, and layouts whose moves
// run handlers that change the slaves, start another layout of the same
// master or destroy it.
#include "pack/pack_fixture.h"

#include "core/place/place_int.h"
#include "place/first_move.h"

namespace {

class PlaceTest : public PackTest {
  protected:
    void MustPlace(std::vector<const char *> words)
    {
        std::vector<const char *> all = words;
        all.insert(all.begin(), "place");
        ASSERT_EQ(Run(all), 0) << Result();
    }
    int Run(std::vector<const char *> words)
    {
        dTHX;
        std::vector<Arg> args;
        for (const char *word : words) {
            args.push_back(sv_2mortal(newSVpv(word, 0)));
        }
        Mox_ResetResult(interp);
        return Zel_PlaceCmd(app, interp, (int)args.size(), args.data());
    }
};

TEST_F(PlaceTest, SlaveBorderCountsInTheOuterSize)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    Zel_Window *b = Slave(".m.b", 10, 10);
    Zel_SetWindowBorderWidth(a, 3);
    Zel_SetWindowBorderWidth(b, 3);
    MustPlace({".m.a", "-relx", "1", "-anchor", "ne"});
    MustPlace({".m.b", "-width", "20", "-height", "4", "-x", "5"});
    Drain();
    EXPECT_EQ(Of(a), (Geometry{84, 0, 10, 10, true}))
        << "the request plus both borders is moved back from the right edge";
    EXPECT_EQ(Of(b), (Geometry{5, 0, 14, 1, true}))
        << "a given size includes the borders, and never leaves less than 1";
}

TEST_F(PlaceTest, InternalBorderOfTheMaster)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    Zel_SetInternalBorder(master, 4);
    MustPlace({".m.a", "-rely", "1", "-relwidth", "1", "-anchor", "sw"});
    Drain();
    EXPECT_EQ(Of(a), (Geometry{4, 36, 92, 10, true}));
}

// A slave whose sizes are both given does not care what it asks for;
// one whose height follows its request does.
TEST_F(PlaceTest, RequestsMatterOnlyForSizesNotGiven)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    MustPlace({".m.a", "-width", "20", "-relheight", "0.5"});
    Drain();
    Zel_GeometryRequest(a, 30, 30);
    EXPECT_EQ(MoxIdlePending(), 0);
    MustPlace({".m.a", "-relheight", ""});
    Drain();
    Zel_GeometryRequest(a, 30, 40);
    EXPECT_EQ(MoxIdlePending(), 1);
    Drain();
    EXPECT_EQ(Of(a), (Geometry{0, 0, 20, 40, true}));
}

void
countConfigures(ClientData clientData, XEvent *eventPtr)
{
    *(int *)clientData += eventPtr->type == ConfigureNotify;
}

TEST_F(PlaceTest, OneLayoutForManyChanges)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    int moves = 0;
    Zel_MakeWindowExist(a);
    Zel_CreateEventHandler(a, StructureNotifyMask, countConfigures, &moves);
    for (int i = 0; i < 50; i++) {
        MustPlace({".m.a", "-x", i % 2 ? "3" : "4", "-rely", "0.5"});
        Zel_ResizeWindow(master, 100 + i % 3, 50);
    }
    EXPECT_EQ(Of(a).y, 0) << "nothing moves inside a command";
    Drain();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Of(a), (Geometry{3, 25, 10, 10, true}));
    Zel_DeleteEventHandler(a, StructureNotifyMask, countConfigures, &moves);
}

class PlaceMischief : public PlaceTest {
  protected:
    void SetUp() override
    {
        PlaceTest::SetUp();
        for (const char *path : {".m.a", ".m.b", ".m.c", ".m.o"}) {
            Zel_MakeWindowExist(Slave(path, 10, 10));
        }
    }
    // Lays out .m with the action waiting on the first move of .m.c, the
    // newest slave and so the first one a layout moves.
    void RunLayout(std::function<void()> act)
    {
        ActOnFirstMove(interp, app, ".m.c", act, [this] { Drain(); });
    }
    Zel_Window *W(const char *path) { return Zel_NameToWindow(interp, path, app); }
};

TEST_F(PlaceMischief, SlaveMovedToAnotherMasterStopsTheLayout)
{
    Zel_MoveWindow(W(".m.o"), 50, 30);
    MustPlace({".m.o", "-x", "50", "-y", "30"});
    for (const char *path : {".m.a", ".m.b", ".m.c"}) {
        MustPlace({path, "-x", "2"});
    }
    RunLayout([this] { EXPECT_EQ(Run({"place", ".m.b", "-in", ".m.o"}), 0); });
    EXPECT_EQ(Of(W(".m.b")), (Geometry{52, 30, 10, 10, true})) << "placed in .m.o";
    EXPECT_EQ(Of(W(".m.a")), (Geometry{2, 0, 10, 10, true})) << "by the layout that followed";
    EXPECT_EQ(MoxIdlePending(), 0);
}

// An action that runs the idle queue starts a layout of the master
// inside the one running, which stops once the inner one has placed
// everything.
TEST_F(PlaceMischief, NestedLayoutOfTheSameMaster)
{
    for (const char *path : {".m.a", ".m.b", ".m.c"}) {
        MustPlace({path, "-y", "3"});
    }
    RunLayout([this] {
        EXPECT_EQ(Run({"place", ".m.a", "-x", "7"}), 0);
        while (Mox_DoOneEvent(DONT_WAIT | IDLE_EVENTS)) {
        }
    });
    EXPECT_EQ(Of(W(".m.a")), (Geometry{7, 3, 10, 10, true}));
    EXPECT_EQ(Of(W(".m.b")), (Geometry{0, 3, 10, 10, true}));
    EXPECT_EQ(MoxIdlePending(), 0);
}

TEST_F(PlaceMischief, DestroyingTheMasterEndsItsLayout)
{
    MustPlace({".m.a", "-x", "1"});
    MustPlace({".m.c", "-x", "1"});
    RunLayout([this] { Zel_DestroyWindow(master); });
    EXPECT_EQ(W(".m.a"), nullptr);
    EXPECT_EQ(MoxIdlePending(), 0);
}

TEST_F(PlaceTest, QueuedLayoutOfADestroyedMasterNeverRuns)
{
    Zel_Window *f = Window(".m.f");
    Slave(".m.f.a", 10, 10);
    MustPlace({".m.f.a", "-x", "1"});
    ASSERT_EQ(MoxIdlePending(), 1);
    Zel_DestroyWindow(f);
    EXPECT_EQ(MoxIdlePending(), 0);
}

} // namespace
