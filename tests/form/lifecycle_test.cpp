// How the form follows its windows: cycles and self-attachments that
// stop a layout, stale spring links, a master whose size never settles,
// clients that are destroyed, forgotten or taken by another manager,
// masters that are destroyed, resized, emptied or hidden, and handlers
// that change the clients while they are being placed.
#include "form_fixture.h"

namespace {

// Three windows are ready as clients, but each is unknown to the form until a command names it.
// Tests call Drain where they want the layout done; checks made before a Drain show what a command
// does at once.
class FormLife : public FormTest {
  protected:
    void SetUp() override
    {
        FormTest::SetUp();
        a = Window(".m.a", 50, 20);
        b = Window(".m.b", 20, 20);
        c = Window(".m.c", 20, 20);
    }

    // "form info" fails for a window the form does not manage, so its status answers the question.
    // It leaves an error message in the interpreter's result.
    bool Managed(const char *path) { return Form({"info", path}) == MOX_OK; }

    Zel_Window *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(FormLife, ACycleMovesNothing)
{
    MustForm({".m.a", "-left", "10"});
    MustForm({".m.b", "-left", "20"});
    Drain();
    // No Drain comes between the two commands, so the layout first runs when the cycle is
    // complete.
    MustForm({".m.a", "-left", ".m.b"});
    MustForm({".m.b", "-left", ".m.a"});
    EXPECT_EQ(Answer({"check", ".m"}), "1");
    // The new request gives the form a reason to lay out. The width of .m.a staying 50 shows that
    // not even a size change is applied during a cycle.
    Zel_GeometryRequest(a, 60, 20);
    Drain();
    EXPECT_EQ(Of(a), (Placement{10, 0, 50, 20, true}));
    EXPECT_EQ(Of(b), (Placement{20, 0, 20, 20, true}));
    // .m.b now spans 30 to 50, so .m.a starts at 50 with the width of 60 it asked for earlier.
    MustForm({".m.b", "-left", "30"});
    EXPECT_EQ(Answer({"check", ".m"}), "0");
    Drain();
    EXPECT_EQ(Of(a), (Placement{50, 0, 60, 20, true})) << "laid out once the cycle is broken";
}

// A side reached again while it is being resolved closes a cycle, also
// through the client's own other side.
TEST_F(FormLife, ASelfAttachmentIsACycle)
{
    MustForm({".m.b", "-left", "30"});
    Drain();
    // "&.m.a" ties the left side to itself. ".m.a" ties it to the right side, which in turn is
    // found from the left side and the width. An offset does not break either loop.
    for (const char *value : {"&.m.a", ".m.a", "&.m.a 5", ".m.a -5"}) {
        MustForm({".m.a", "-left", value});
        EXPECT_EQ(Answer({"check", ".m"}), "1") << value;
        // .m.b has no part in the cycle and would move to 40 if a layout ran, so its staying at 30
        // shows that the whole master is held back.
        MustForm({".m.b", "-left", "40"});
        Drain();
        EXPECT_EQ(Of(b).x, 30) << value << ": nothing moves";
        MustForm({".m.b", "-left", "30"});
    }
    // The vertical loop is made before the horizontal one is undone, so the next check can find a
    // cycle on the vertical axis alone.
    MustForm({".m.a", "-top", "&.m.a"});
    MustForm({".m.a", "-left", "0"});
    EXPECT_EQ(Answer({"check", ".m"}), "1") << "on the other axis too";
    MustForm({".m.a", "-top", "0"});
    EXPECT_EQ(Answer({"check", ".m"}), "0");
}

// Spring links outlive the attachments that made them; a loop of them
// ends the walk of a chain.
TEST_F(FormLife, AStaleSpringLoopLaysOut)
{
    // The order matters. Each -leftspring links the client with the neighbour its left side is
    // attached to at that moment, in both directions. Setting .m.b to "none" afterwards removes
    // the cycle of attachments but leaves the links, so "check" answers 0 while the chain still
    // runs round.
    MustForm({".m.a", "-left", "0"});
    MustForm({".m.b", "-left", ".m.a", "-leftspring", "1"});
    MustForm({".m.a", "-left", ".m.b", "-leftspring", "1"});
    MustForm({".m.b", "-left", "none"});
    OrbFormClient *ca = OrbFormGetClient(a, 0), *cb = OrbFormGetClient(b, 0);
    // The first index is the axis, 0 for horizontal; the second is the side, 0 for left and 1 for
    // right.
    ASSERT_EQ(ca->strWidget[0][1], cb);
    ASSERT_EQ(cb->strWidget[0][1], ca) << "the links run in a loop";
    EXPECT_EQ(Answer({"check", ".m"}), "0");
    Drain();
    EXPECT_EQ(Of(b), (Placement{0, 0, 20, 20, true}));
    EXPECT_EQ(Of(a), (Placement{20, 0, 50, 20, true}));
}

int stubbornRequests;

// A manager that puts the master's requested size back at every request.
void
StubbornRequest(ClientData, Zel_Window *winPtr)
{
    stubbornRequests++;
    winPtr->requestedWidth = 7;
    winPtr->requestedHeight = 7;
}

Zel_GeomMgr stubbornManager = {"stubborn", StubbornRequest, NULL};

// The form needs 50 / 0.5 = 100 across but finds 7 requested after each attempt, so it asks again.
// After 51 requests it gives up and uses the real width of 300, which puts .m.a at 150.
TEST_F(FormLife, ASizeThatNeverSettlesStopsAfter51Requests)
{
    Zel_ManageGeometry(master, &stubbornManager, NULL);
    stubbornRequests = 0;
    MustForm({".m.a", "-left", "%50"});
    Drain();
    EXPECT_EQ(stubbornRequests, 51);
    EXPECT_EQ(Of(a), (Placement{150, 0, 50, 20, true})) << "laid out with the size it has";
    MustForm({".m.a", "-left", "%10"});
    Drain();
    EXPECT_EQ(stubbornRequests, 102) << "the count starts again";
    EXPECT_EQ(Of(a).x, 30);
    // The master is released so that later requests, such as those during TearDown, do not reach
    // StubbornRequest.
    Zel_ManageGeometry(master, NULL, NULL);
}

TEST_F(FormLife, ADestroyedClientLeavesGridAttachmentsWhereItWas)
{
    MustForm({".m.a", "-left", "0", "-top", "5"});
    MustForm({".m.c", "-left", ".m.a", "-top", "&.m.a 2"});
    MustForm({".m.b", "-left", ".m.c", "-ls", "1"});
    Drain();
    EXPECT_EQ(Of(c), (Placement{50, 7, 20, 20, true}));
    Zel_DestroyWindow(a);
    Drain();
    EXPECT_EQ(Of(c), (Placement{50, 7, 20, 20, true}));
    EXPECT_EQ(Answer({"info", ".m.c", "-left"}), "{%0 50} ");
    EXPECT_EQ(Answer({"info", ".m.c", "-top"}), "{%0 7} ");
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.c .m.b");
    Zel_DestroyWindow(c);
    Drain();
    // The spring link has to be cleared along with the attachment, or a later walk of the chain
    // would follow a pointer to a client that is gone.
    EXPECT_EQ(OrbFormGetClient(b, 0)->strWidget[0][0], nullptr);
    EXPECT_EQ(Answer({"info", ".m.b", "-left"}), "{%0 70} ");
}

TEST_F(FormLife, DestroyingTheMasterForgetsItsClients)
{
    Zel_Window *f = Window(".m.f");
    Zel_Window *inner = Window(".m.f.x", 10, 10);
    Zel_MoveResizeWindow(f, 0, 0, 100, 50);
    Zel_MapWindow(f);
    MustForm({".m.a", "-in", ".m.f", "-left", "5"});
    MustForm({".m.f.x"});
    Drain();
    ASSERT_TRUE(Of(a).mapped);
    ASSERT_TRUE(Of(inner).mapped);
    // .m.f.x is a child of .m.f and goes with it, so inner must not be read after this. .m.a is a
    // child of .m and lives on, and the form has to unmap and release it.
    Zel_DestroyWindow(f);
    Drain();
    EXPECT_FALSE(Of(a).mapped);
    EXPECT_EQ(a->geometryManager, nullptr);
    EXPECT_FALSE(Managed(".m.a"));
    EXPECT_EQ(OrbFormGetMaster(f, 0), nullptr);
    MustForm({".m.a"});
    Drain();
    // The earlier -left 5 is forgotten too: the client starts again at 0.
    EXPECT_EQ(Of(a), (Placement{0, 0, 50, 20, true})) << "and it can be put in a form again";
}

TEST_F(FormLife, ForgetHidesAndFrees)
{
    MustForm({".m.a", "-left", "10"});
    MustForm({".m.b", "-left", ".m.a"});
    Drain();
    MustForm({"forget", ".m.a"});
    // There is no Drain before this check: the window is unmapped within the command itself.
    EXPECT_FALSE(Of(a).mapped);
    EXPECT_EQ(a->geometryManager, nullptr);
    EXPECT_EQ(OrbFormGetClient(a, 0), nullptr);
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.b");
    // The right side of .m.a was at 10 + 50 = 60.
    EXPECT_EQ(Answer({"info", ".m.b", "-left"}), "{%0 60} ");
    Zel_GeometryRequest(a, 70, 20);
    Zel_MoveResizeWindow(a, 1, 1, 5, 5);
    Drain();
    EXPECT_EQ(Of(a), (Placement{1, 1, 5, 5, false})) << "the form no longer sees it";
}

int lostCalls;

void
CountLost(ClientData, Zel_Window *)
{
    lostCalls++;
}

Zel_GeomMgr otherManager = {"other", NULL, CountLost};

TEST_F(FormLife, AnotherManagerTakesTheClient)
{
    MustForm({".m.a"});
    MustForm({".m.b", "-left", ".m.a"});
    Drain();
    ASSERT_TRUE(Of(a).mapped);
    // Claiming the window tells its former manager, here the form, that it has lost it. The form
    // must unmap the window and drop its client before the call returns.
    Zel_ManageGeometry(a, &otherManager, NULL);
    EXPECT_FALSE(Of(a).mapped);
    EXPECT_EQ(a->geometryManager, &otherManager);
    EXPECT_FALSE(Managed(".m.a"));
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.b");
    // The counter is global and may hold calls from before, so it is cleared just ahead of the
    // command being measured.
    lostCalls = 0;
    MustForm({".m.a"});
    EXPECT_EQ(lostCalls, 1) << "and the form takes it back the same way";
}

TEST_F(FormLife, FollowsRequestsAndTheMaster)
{
    MustForm({".m.a", "-right", "-0"});
    Drain();
    EXPECT_EQ(Of(a).x, 250);
    Zel_GeometryRequest(a, 80, 20);
    Drain();
    EXPECT_EQ(Of(a), (Placement{220, 0, 80, 20, true}));
    Zel_ResizeWindow(master, 400, 100);
    Drain();
    EXPECT_EQ(Of(a).x, 320);
}

// A client of no width is hidden, and shown again once it widens.
TEST_F(FormLife, ANarrowClientComesBack)
{
    // %10 of 300 is 30, which the two pads of 15 use up. In a master 400 wide it is 40, leaving
    // 10.
    MustForm({".m.a", "-left", "0", "-right", "%10", "-padx", "15"});
    Drain();
    EXPECT_FALSE(Of(a).mapped);
    Zel_ResizeWindow(master, 400, 100);
    Drain();
    EXPECT_EQ(Of(a), (Placement{15, 0, 10, 20, true}));
}

TEST_F(FormLife, AMasterOfNoExtentOrHiddenMovesNothing)
{
    MustForm({".m.a", "-left", "10"});
    Drain();
    // The master is given no width before the attachment changes, so the layout for -left 30 meets
    // a master without extent.
    Zel_ResizeWindow(master, 0, 100);
    MustForm({".m.a", "-left", "30"});
    Drain();
    EXPECT_EQ(Of(a), (Placement{10, 0, 50, 20, true}));
    Zel_ResizeWindow(master, 300, 100);
    // Width and mapping change before the next Drain, so no layout sees the master both mapped and
    // with an extent.
    Zel_UnmapWindow(master);
    MustForm({".m.a", "-left", "40"});
    Drain();
    EXPECT_EQ(Of(a).x, 10);
    Zel_MapWindow(master);
    // Attachments set while nothing could be placed are kept, and the layout that follows uses the
    // latest, 40.
    Zel_ResizeWindow(master, 300, 90);
    Drain();
    EXPECT_EQ(Of(a).x, 40);
}

// Handlers that run while a client is placed and take clients off the
// master or destroy it: the placing stops, and what is left is laid out
// again.
Zel_Window *victim;

void
DestroyVictim(ClientData, XEvent *eventPtr)
{
    // StructureNotifyMask also delivers map, unmap and destroy events; reacting to ConfigureNotify
    // puts the destruction in the middle of placing.
    if (eventPtr->type == ConfigureNotify && victim != nullptr) {
        Zel_Window *w = victim;
        // Cleared before the destruction, which may itself cause events, so the window is
        // destroyed once. A null victim afterwards also tells the test that the handler ran.
        victim = nullptr;
        Zel_DestroyWindow(w);
    }
}

TEST_F(FormLife, AHandlerDestroysTheNextClient)
{
    MustForm({".m.a"});
    MustForm({".m.b", "-left", ".m.a"});
    MustForm({".m.c", "-left", ".m.b"});
    Drain();
    Zel_CreateEventHandler(a, StructureNotifyMask, DestroyVictim, NULL);
    victim = b;
    // Narrowing .m.a to 30 sets off the handler before .m.b is placed. In that layout .m.b would
    // span 30 to 50, so .m.c ends at 50 and not at its former 70.
    Zel_GeometryRequest(a, 30, 20);
    Drain();
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.a .m.c");
    EXPECT_EQ(Of(c), (Placement{50, 0, 20, 20, true})) << "where .m.b's right side was";
}

TEST_F(FormLife, AHandlerDestroysTheClientItself)
{
    MustForm({".m.a"});
    MustForm({".m.b", "-left", "60"});
    Drain();
    Zel_CreateEventHandler(a, StructureNotifyMask, DestroyVictim, NULL);
    victim = a;
    // Moving .m.a triggers its own destruction while the form is placing it. .m.b must still reach
    // 70, which shows that the rest is laid out afterwards.
    MustForm({".m.a", "-left", "5"});
    MustForm({".m.b", "-left", "70"});
    Drain();
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.b");
    EXPECT_EQ(Of(b).x, 70);
}

TEST_F(FormLife, AHandlerDestroysTheMaster)
{
    Zel_Window *f = Window(".m.f");
    Zel_Window *x = Window(".m.f.x", 10, 10);
    Zel_MoveResizeWindow(f, 0, 0, 100, 50);
    Zel_MapWindow(f);
    MustForm({".m.f.x"});
    MustForm({".m.a", "-in", ".m.f"});
    Drain();
    Zel_CreateEventHandler(x, StructureNotifyMask, DestroyVictim, NULL);
    // The victim is the parent of x and the master of .m.a, so the destruction takes away the
    // master, the client being placed and the list being walked. .m.a, a child of .m, survives
    // unmanaged.
    victim = f;
    Zel_GeometryRequest(x, 20, 20);
    Drain();
    EXPECT_EQ(victim, nullptr);
    EXPECT_FALSE(Managed(".m.a"));
    EXPECT_FALSE(Of(a).mapped);
}

} // namespace
