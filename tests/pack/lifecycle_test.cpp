// How the packer follows its windows: slaves and masters destroyed,
// slaves taken by another manager or forgotten, requests and borders
// that change, handlers that change the slaves in the middle of a
// layout, and layouts that settle.
#include "pack_fixture.h"

namespace {

class PackLifecycle : public PackTest {
  protected:
    void SetUp() override
    {
        PackTest::SetUp();
        a = Slave(".m.a", 10, 10);
        b = Slave(".m.b", 10, 10);
        c = Slave(".m.c", 10, 10);
        MustPack({"pack", "propagate", ".m", "0"});
    }
    std::string Slaves(const char *master)
    {
        EXPECT_EQ(Pack({"pack", "slaves", master}), 0);
        return Result();
    }
    Zel_Window *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(PackLifecycle, DestroyedSlaveLeavesItsMastersList)
{
    MustPack({"pack", ".m.a", ".m.b", "-side", "left"});
    Drain();
    Zel_DestroyWindow(a);
    EXPECT_EQ(Slaves(".m"), ".m.b");
    Drain();
    EXPECT_EQ(Of(b), (Geometry{0, 20, 10, 10, true})) << "the others close up";
}

TEST_F(PackLifecycle, DestroyedMasterLetsGoOfItsSlaves)
{
    Zel_Window *f = Window(".m.f");
    Zel_ResizeWindow(f, 40, 40);
    Zel_MapWindow(f);
    MustPack({"pack", ".m.a", ".m.b", "-in", ".m.f"});
    Drain();
    ASSERT_TRUE(Of(a).mapped);
    Zel_DestroyWindow(f);
    EXPECT_FALSE(Of(a).mapped);
    EXPECT_FALSE(Of(b).mapped);
    EXPECT_EQ(a->geometryManager, nullptr);
    EXPECT_EQ(Pack({"pack", "info", ".m.a"}), 1);
    EXPECT_EQ(Result(), "window \".m.a\" isn't packed");
    Drain();
    MustPack({"pack", ".m.a"});
    Drain();
    EXPECT_EQ(Of(a), (Geometry{45, 0, 10, 10, true})) << "and it can be packed again";
}

TEST_F(PackLifecycle, AnotherManagerTakesTheSlave)
{
    static Zel_GeomMgr placer = {"place", NULL, NULL};
    MustPack({"pack", ".m.a", ".m.b", "-side", "left"});
    Drain();
    Zel_ManageGeometry(a, &placer, NULL);
    EXPECT_EQ(Slaves(".m"), ".m.b");
    EXPECT_FALSE(Of(a).mapped);
    Drain();
    EXPECT_EQ(Of(b).x, 0);

    MustPack({"pack", ".m.a"});
    EXPECT_EQ(a->geometryManager, &zelPackerType) << "and the packer takes it back";
}

TEST_F(PackLifecycle, ForgottenSlaveIsHiddenAndLeftAlone)
{
    MustPack({"pack", ".m.a", ".m.b", "-side", "left"});
    Drain();
    MustPack({"pack", "forget", ".m.a"});
    EXPECT_FALSE(Of(a).mapped);
    EXPECT_EQ(a->geometryManager, nullptr);
    Zel_GeometryRequest(a, 30, 30);
    Drain();
    EXPECT_EQ(Of(a), (Geometry{0, 20, 10, 10, false}));
    EXPECT_EQ(Of(b).x, 0);
}

TEST_F(PackLifecycle, RequestsAndBordersOfSlavesRelayoutTheMaster)
{
    MustPack({"pack", ".m.a", ".m.b", "-side", "left"});
    Drain();
    Zel_GeometryRequest(a, 30, 10);
    Drain();
    EXPECT_EQ(Of(b).x, 30);

    Zel_SetWindowBorderWidth(a, 3);
    Drain();
    EXPECT_EQ(Of(a), (Geometry{0, 17, 30, 10, true}));
    EXPECT_EQ(Of(b).x, 36);
}

TEST_F(PackLifecycle, UnmappedMasterHidesItsSlaves)
{
    MustPack({"pack", ".m.a", ".m.b"});
    Drain();
    Zel_UnmapWindow(master);
    EXPECT_FALSE(Of(a).mapped);
    EXPECT_FALSE(Of(b).mapped);
    Zel_MapWindow(master);
    Drain();
    EXPECT_TRUE(Of(a).mapped);
    EXPECT_TRUE(Of(b).mapped);
}

// Handlers on .m.a's structure events that change .m in the middle of
// the layout that moves .m.a.
struct Mischief {
    PackLifecycle *test;
    int (*act)(Mischief *);
    int done;
};

void
mischiefProc(ClientData clientData, XEvent *eventPtr)
{
    Mischief *m = (Mischief *)clientData;
    if (eventPtr->type == ConfigureNotify && !m->done) {
        m->done = 1;
        m->act(m);
    }
}

class PackMischief : public PackLifecycle {
  public:
    int Forget(const char *path) { return Pack({"pack", "forget", path}); }
    int PackAgain() { return Pack({"pack", ".m.a", "-side", "right"}); }
    Zel_Window *Master() { return master; }
};

TEST_F(PackMischief, ForgettingAnotherSlaveStopsTheLayoutAndStartsAnother)
{
    Mischief m = {this, [](Mischief *m) { return ((PackMischief *)m->test)->Forget(".m.b"); }, 0};
    MustPack({"pack", ".m.a", ".m.b", ".m.c", "-side", "left"});
    Zel_CreateEventHandler(a, StructureNotifyMask, mischiefProc, &m);
    Drain();
    ASSERT_EQ(m.done, 1);
    EXPECT_EQ(Of(a), (Geometry{0, 20, 10, 10, true}));
    EXPECT_FALSE(Of(b).mapped);
    EXPECT_EQ(Of(c), (Geometry{10, 20, 10, 10, true}));
    Zel_DeleteEventHandler(a, StructureNotifyMask, mischiefProc, &m);
}

TEST_F(PackMischief, RepackingTheMovedSlaveStartsAnotherLayout)
{
    Mischief m = {this, [](Mischief *m) { return ((PackMischief *)m->test)->PackAgain(); }, 0};
    MustPack({"pack", ".m.a", ".m.b", "-side", "left"});
    Zel_CreateEventHandler(a, StructureNotifyMask, mischiefProc, &m);
    Drain();
    ASSERT_EQ(m.done, 1);
    EXPECT_EQ(Of(a), (Geometry{90, 20, 10, 10, true}));
    EXPECT_EQ(Of(b), (Geometry{0, 20, 10, 10, true}));
    Zel_DeleteEventHandler(a, StructureNotifyMask, mischiefProc, &m);
}

// The slaves exist on the platform already, so that the handler runs
// from the move of .m.a (a window made by its map hears of its geometry
// from inside the map).
TEST_F(PackMischief, DestroyingTheMasterEndsItsLayout)
{
    Mischief m = {this, [](Mischief *m) {
                      Zel_DestroyWindow(((PackMischief *)m->test)->Master());
                      return 0;
                  }, 0};
    for (Zel_Window *winPtr : {a, b, c}) {
        Zel_MakeWindowExist(winPtr);
    }
    MustPack({"pack", ".m.a", ".m.b", ".m.c", "-side", "left"});
    Zel_CreateEventHandler(a, StructureNotifyMask, mischiefProc, &m);
    Drain();
    ASSERT_EQ(m.done, 1);
    EXPECT_EQ(Zel_NameToWindow(interp, ".m.b", app), nullptr);
    Mox_ResetResult(interp);
    EXPECT_EQ(MoxIdlePending(), 0);
}

void
countConfigures(ClientData clientData, XEvent *eventPtr)
{
    *(int *)clientData += eventPtr->type == ConfigureNotify;
}

// A master whose own manager destroys it when it asks for a size: the
// layout that asked is not queued again for the record that goes.
void
destroyOnRequest(ClientData, Zel_Window *winPtr)
{
    Zel_DestroyWindow(winPtr);
}

TEST_F(PackLifecycle, MasterDestroyedByItsRequest)
{
    static Zel_GeomMgr killer = {"killer", destroyOnRequest, NULL};
    Zel_Window *f = Window(".m.f");
    Slave(".m.f.a", 10, 10);
    Zel_ManageGeometry(f, &killer, NULL);
    MustPack({"pack", ".m.f.a"});
    Drain();
    EXPECT_EQ(Zel_NameToWindow(interp, ".m.f", app), nullptr);
    Mox_ResetResult(interp);
    EXPECT_EQ(MoxIdlePending(), 0);
}

// Any number of changes before the next idle moment cost one layout,
// and a layout that asks its master for a size runs once more, without
// moving anything; then nothing is left to do.
TEST_F(PackLifecycle, LayoutsSettle)
{
    Zel_Window *o = Window(".m.o");
    int moves = 0;
    Zel_MakeWindowExist(a);
    Zel_CreateEventHandler(a, StructureNotifyMask, countConfigures, &moves);
    MustPack({"pack", "propagate", ".m", "1"});
    for (int i = 0; i < 100; i++) {
        MustPack({"pack", ".m.a", ".m.b", "-side", i % 2 ? "left" : "top"});
        MustPack({"pack", ".m.o", "-expand", "1", "-fill", "both"});
        MustPack({"pack", ".m.c", "-in", ".m.o"});
        MustPack({"pack", "forget", ".m.b", ".m.c"});
        MustPack({"pack", ".m.c", "-before", ".m.a"});
    }
    Drain();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(MoxIdlePending(), 0);
    EXPECT_EQ(Mox_DoOneEvent(DONT_WAIT), 0);
    EXPECT_EQ(Slaves(".m"), ".m.c .m.a .m.o");
    EXPECT_EQ(master->requestedWidth, 11);
    EXPECT_EQ(master->requestedHeight, 20);
    EXPECT_EQ(Of(o), (Geometry{10, 10, 90, 40, true}));
    Zel_DeleteEventHandler(a, StructureNotifyMask, countConfigures, &moves);
}

} // namespace
