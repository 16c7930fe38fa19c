// Owning selections: claims, clears, losses to other owners and stale
// loss events, and what a dying window leaves behind.
#include "selection_fixture.h"

namespace {

// A lost procedure that records which selection owner it found in force
// when it ran.
struct Lost {
    int calls = 0;
    Zel_Window *ownerWhenCalled = nullptr;
    ZelDisplay *dispPtr = nullptr;
};

// The owner is looked up during the call, because the order of events can't be told afterwards.
// Finding the new owner, or NULL after a clear, proves the record was changed before the procedure
// ran. It looks at PRIMARY whichever selection was lost.
void
lostProc(ClientData clientData)
{
    Lost *lost = (Lost *)clientData;
    lost->calls++;
    ZelSelOwner *ownerPtr = ZelSelFindOwner(lost->dispPtr, XA_PRIMARY);
    lost->ownerWhenCalled = ownerPtr != NULL ? ownerPtr->owner : NULL;
}

class OwnerTest : public SelectionTest {
  protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        a = Child(app, "a");
        b = Child(app, "b");
        // lostProc looks up the owner through this pointer, so it has to be set before the first
        // claim that uses either record.
        lostA.dispPtr = lostB.dispPtr = app->displayRec;
        ZelSelInit(app);    // interning no longer moves the request serial
    }

    Zel_Window *Owner(Atom selection = XA_PRIMARY)
    {
        ZelSelOwner *ownerPtr = ZelSelFindOwner(app->displayRec, selection);
        return ownerPtr != NULL ? ownerPtr->owner : nullptr;
    }

    // The serial is chosen by the caller, so a test can stage an event that belongs to an earlier
    // claim.
    XEvent ClearEvent(Zel_Window *winPtr, unsigned long serial)
    {
        XEvent event = eventFor(winPtr, SelectionClear);
        event.xselectionclear.selection = XA_PRIMARY;
        event.xselectionclear.serial = serial;
        return event;
    }

    Zel_Window *a = nullptr, *b = nullptr;
    Lost lostA, lostB;
};

TEST_F(OwnerTest, ClaimRecordsTheOwnerAndTheNextSerial)
{
    // With 41 requests made, the next one is number 42, and that is the serial the claim must
    // store.
    app->display->request = 41;
    Zel_OwnSelection(a, XA_PRIMARY, lostProc, &lostA);
    ZelSelOwner *ownerPtr = ZelSelFindOwner(app->displayRec, XA_PRIMARY);
    ASSERT_NE(ownerPtr, nullptr);
    EXPECT_EQ(ownerPtr->owner, a);
    EXPECT_EQ(ownerPtr->serial, 42u);
    EXPECT_EQ(ownerPtr->time, 0u);
}

TEST_F(OwnerTest, AnotherWindowsClaimRunsTheLostProcedureAfterwards)
{
    Zel_OwnSelection(a, XA_PRIMARY, lostProc, &lostA);
    Zel_OwnSelection(b, XA_PRIMARY, lostProc, &lostB);
    EXPECT_EQ(lostA.calls, 1);
    EXPECT_EQ(lostA.ownerWhenCalled, b) << "the new claim is recorded first";
    EXPECT_EQ(lostB.calls, 0);
    EXPECT_EQ(Owner(), b);

    // The same window claiming again tells nobody.
    Zel_OwnSelection(b, XA_PRIMARY, lostProc, &lostB);
    EXPECT_EQ(lostB.calls, 0);
    EXPECT_EQ(lostA.calls, 1);
}

TEST_F(OwnerTest, ClearingForgetsTheOwnerWhicheverWindowAsks)
{
    Zel_OwnSelection(a, XA_PRIMARY, lostProc, &lostA);
    // The second record is attached to another selection of the same window, to show that the
    // clear below goes by selection and not by owner.
    Zel_OwnSelection(a, A("SECONDARY"), lostProc, &lostB);
    Zel_ClearSelection(b, XA_PRIMARY);
    EXPECT_EQ(lostA.calls, 1);
    EXPECT_EQ(lostA.ownerWhenCalled, nullptr);
    EXPECT_EQ(Owner(), nullptr);
    EXPECT_EQ(Owner(A("SECONDARY")), a) << "other selections stay";
    Zel_ClearSelection(b, XA_PRIMARY);
    EXPECT_EQ(lostA.calls, 1) << "clearing an unowned selection tells nobody";
}

TEST_F(OwnerTest, ClearEventsAboutOlderClaimsAreIgnored)
{
    // The request counter is set to 99 so that the claim gets serial 100, which the rows below
    // compare with.
    app->display->request = 99;
    Zel_OwnSelection(a, XA_PRIMARY, lostProc, &lostA);  // serial 100
    struct {
        Zel_Window *receiver;
        unsigned long serial;
        int lost;
    } cases[] = {
        {a, 99, 0},     // about an older claim
        {b, 100, 0},    // for a window that does not own it
        {a, 100, 1},
    };
    // The rows share one claim, so the event that really ends it must come last. Each row's "lost"
    // is the total number of calls so far, not the change.
    for (const auto &c : cases) {
        XEvent event = ClearEvent(c.receiver, c.serial);
        ZelSelClearEvent(c.receiver, &event);
        EXPECT_EQ(lostA.calls, c.lost) << c.serial;
        EXPECT_EQ(Owner(), c.lost ? nullptr : a) << c.serial;
    }
}

TEST_F(OwnerTest, DeadWindowLeavesNoHandlersOrClaimsAndTellsNobody)
{
    Zel_OwnSelection(a, XA_PRIMARY, lostProc, &lostA);
    Zel_OwnSelection(b, A("SECONDARY"), lostProc, &lostB);
    // The handlers have no procedure because nothing is retrieved here. They only have to be on
    // the window's list when it dies.
    Zel_CreateXSelHandler(a, XA_PRIMARY, XA_STRING, NULL, NULL, XA_STRING);
    Zel_CreateXSelHandler(a, XA_PRIMARY, A("OTHER"), NULL, NULL, XA_STRING);
    ZelSelDeadWindow(a);
    EXPECT_EQ(a->selectionHandlers, nullptr);
    EXPECT_EQ(lostA.calls, 0);
    EXPECT_EQ(Owner(), nullptr);
    // The claim of the surviving window must not be swept away with those of the dead one.
    EXPECT_EQ(Owner(A("SECONDARY")), b);
}

} // namespace
