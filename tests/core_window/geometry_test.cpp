// Geometry managers trust these helpers to filter out requests that change
// nothing and to tell a manager exactly once that it lost a window.
#include <gtest/gtest.h>

#include <vector>

#include "window_fixture.h"

namespace {

struct ManagerLog {
    int requests;
    int lost;
    Zel_GeomMgr *managerWhenLost;  // the window's manager at that moment
    ClientData dataWhenLost;
};

ManagerLog packLog, placeLog;

void
packRequest(ClientData, Zel_Window *)
{
    packLog.requests++;
}

void
packLost(ClientData clientData, Zel_Window *winPtr)
{
    packLog.lost++;
    // Read inside the callback, since the field holds the new manager once Zel_ManageGeometry has
    // returned.
    packLog.managerWhenLost = winPtr->geometryManager;
    packLog.dataWhenLost = clientData;
}

void
placeLost(ClientData, Zel_Window *)
{
    placeLog.lost++;
}

Zel_GeomMgr packer = {"pack", packRequest, packLost};
// Has no request procedure, so a size request must be stored without a call through the null
// pointer.
Zel_GeomMgr placer = {"place", NULL, placeLost};

class Geometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        packLog = ManagerLog();
        placeLog = ManagerLog();
        app = newFakeApp("geometry:0");
        win = newChild(app->mainWindow, "w");
    }
    FakeApp *app;
    Zel_Window *win;
};

TEST_F(Geometry, RequestBelowOnePixelBecomesOneAndRepeatsAreFiltered)
{
    // Only its address matters, as a client data value that can be told apart from others.
    int data;
    Zel_ManageGeometry(win, &packer, &data);
    Zel_GeometryRequest(win, 50, 20);
    EXPECT_EQ(packLog.requests, 1);

    // Both sizes are raised to 1, so 50 by 20 becomes 1 by 1, a real change and the second
    // request.
    Zel_GeometryRequest(win, 0, -5);
    EXPECT_EQ(win->requestedWidth, 1);
    EXPECT_EQ(win->requestedHeight, 1);
    EXPECT_EQ(packLog.requests, 2);
    // Raised to 1 by 1 before the comparison, so this and the plain 1 by 1 after it repeat the
    // stored size and the count stays at 2.
    Zel_GeometryRequest(win, 0, -5);
    Zel_GeometryRequest(win, 1, 1);
    EXPECT_EQ(packLog.requests, 2);
}

TEST_F(Geometry, RequestWithoutRequestProcIsOnlyRecorded)
{
    Zel_ManageGeometry(win, &placer, NULL);
    Zel_GeometryRequest(win, 30, 40);
    EXPECT_EQ(win->requestedWidth, 30);
    EXPECT_EQ(win->requestedHeight, 40);
}

TEST_F(Geometry, NewManagerTellsThePreviousOneOnceBeforeTakingOver)
{
    int packData, placeData;
    Zel_ManageGeometry(win, &packer, &packData);
    Zel_ManageGeometry(win, &packer, &packData);  // same pair: nothing
    EXPECT_EQ(packLog.lost, 0);

    Zel_ManageGeometry(win, &placer, &placeData);
    EXPECT_EQ(packLog.lost, 1);
    // The old manager is still in place while it is told, and it gets its own data, not the new
    // manager's.
    EXPECT_EQ(packLog.managerWhenLost, &packer);
    EXPECT_EQ(packLog.dataWhenLost, &packData);
    EXPECT_EQ(win->geometryManager, &placer);
    EXPECT_EQ(win->geometryData, &placeData);
}

TEST_F(Geometry, SameManagerWithOtherDataIsAChangeOfOwner)
{
    int first, second;
    Zel_ManageGeometry(win, &packer, &first);
    // Ownership is the pair of manager and data, so the same manager is told that it lost the
    // window it held with first.
    Zel_ManageGeometry(win, &packer, &second);
    EXPECT_EQ(packLog.lost, 1);
    EXPECT_EQ(packLog.dataWhenLost, &first);
}

TEST_F(Geometry, GivingUpTheWindowTellsNobody)
{
    int data;
    Zel_ManageGeometry(win, &packer, &data);
    Zel_ManageGeometry(win, NULL, NULL);
    EXPECT_EQ(packLog.lost, 0);
    EXPECT_EQ(win->geometryManager, nullptr);
    EXPECT_EQ(win->geometryData, nullptr);
}

TEST_F(Geometry, InternalBorderResizesOnlyWhenItChanges)
{
    // The window has no platform window, so a resize shows as dirty bits.
    Zel_SetInternalBorder(win, 2);
    // Clears the bits set so far, so that any bit seen next comes from the repeated call.
    win->changesDirty = 0;
    Zel_SetInternalBorder(win, 2);
    EXPECT_EQ(win->changesDirty, 0u);

    // Raised to 0, which differs from the current 2 and so causes a resize; the width itself stays
    // at 1.
    Zel_SetInternalBorder(win, -3);
    EXPECT_EQ(win->internalBorder, 0);
    EXPECT_EQ(win->changesDirty, (unsigned)(CWWidth | CWHeight));
    EXPECT_EQ(win->winChanges.width, 1);
}

TEST_F(Geometry, MaintainRefusesAMasterOutsideTheSlavesParent)
{
    // slave .a.s, master .b: .a is not .b or an ancestor of it.
    Zel_Window *a = newChild(app->mainWindow, "a");
    Zel_Window *b = newChild(app->mainWindow, "b");
    Zel_Window *slave = newChild(a, "s");
    // Refused before anything is set up: neither window gets a handler, and the slave keeps x 0
    // and width 1 where 5 and 7 were asked for.
    Zel_MaintainGeometry(slave, b, 5, 6, 7, 8);
    EXPECT_EQ(slave->handlers, nullptr);
    EXPECT_EQ(b->handlers, nullptr);
    EXPECT_EQ(slave->winChanges.x, 0);
    EXPECT_EQ(slave->winChanges.width, 1);
}

} // namespace
