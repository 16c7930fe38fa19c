// The layouts the form computes: attachments to grid lines, to the
// sides of other clients and to nothing, offsets, pads, the internal
// border, grids, spring chains with and without fill, clients hidden
// outside the cavity, clients kept in a master that is not their
// parent, and the size a master asks for.
#include "form_fixture.h"

namespace {

struct ClientSpec {
    const char *path;
    int width, height;          // requested
};

struct Placed {
    const char *path;
    Placement placement;
};

// One layout to compute: the clients are created first, then the commands run in order, then the
// windows listed in expected are compared. A window left out of expected is not checked, as with
// .m.a in the case of two equal sides.
struct LayoutCase {
    const char *name;
    int internalBorder;
    std::vector<ClientSpec> clients;
    std::vector<std::vector<const char *>> commands;
    std::vector<Placed> expected;
};

class FormLayout : public FormTest {
  protected:
    void Prepare(int internalBorder, const std::vector<ClientSpec> &clients,
                 const std::vector<std::vector<const char *>> &commands)
    {
        // The border is set before any client exists, so the first layout already counts it.
        Zel_SetInternalBorder(master, internalBorder);
        // Every window is made before the first command runs, so a command may attach to a client
        // that is managed later in the list.
        for (const ClientSpec &c : clients) {
            Window(c.path, c.width, c.height);
        }
        for (const auto &words : commands) {
            MustForm(words);
        }
        // The commands only change attachments; the placing is done by idle work. Draining once
        // after the last command means the geometry read back is that of the finished set.
        Drain();
    }
};

// What a client that was never shown reads back as: it keeps 1 x 1 at the origin, although these
// clients ask for 20 x 20. A client hidden after it had been placed is not covered by this value.
const Placement hidden = {0, 0, 1, 1, false};

// Some numbers behind the table, in a master of 300 x 100. With a border of 5 the cavity is 90
// high and starts at 5, so %50 is 5 + 45 = 50. On a 10 by 4 grid, %5 is 150 and %1 is 25. Three
// clients of 20 leave 240 free, so each of four gaps gets about 60. The vertical chain leaves 60,
// shared 20, 20, 20, which puts the clients at 20 and 60. In the hidden case .m.d spans 0 to 15,
// less 20 of pads.
const LayoutCase layoutCases[] = {
    {"a client alone goes to the top left at its requested size", 0,
     {{".m.a", 30, 20}},
     {{".m.a"}},
     {{".m.a", {0, 0, 30, 20, true}}}},
    {"a side attached to another client's facing side, the other side to the end", 0,
     {{".m.a", 50, 20}, {".m.b", 20, 20}},
     {{".m.a", "-left", "0"}, {".m.b", "-left", ".m.a", "-right", "-0", "-padleft", "5"}},
     {{".m.a", {0, 0, 50, 20, true}}, {".m.b", {55, 0, 245, 20, true}}}},
    {"grid lines in hundredths, with an offset", 0,
     {{".m.a", 50, 20}, {".m.b", 50, 20}},
     {{".m.a", "-left", "%50"}, {".m.b", "-left", "%50 10", "-top", "%50"}},
     {{".m.a", {150, 0, 50, 20, true}}, {".m.b", {160, 50, 50, 20, true}}}},
    {"a negative distance and -0 count from the far edge", 0,
     {{".m.a", 30, 20}, {".m.b", 30, 20}, {".m.c", 30, 20}},
     {{".m.a", "-right", "-0"}, {".m.b", "-left", "-50"}, {".m.c", "-bottom", "-0", "-right", "-10"}},
     {{".m.a", {270, 0, 30, 20, true}}, {".m.b", {250, 0, 30, 20, true}},
      {".m.c", {260, 80, 30, 20, true}}}},
    {"both sides attached stretch the window", 0,
     {{".m.a", 30, 20}},
     {{".m.a", "-left", "%10", "-right", "%90", "-top", "%50", "-bottom", "-0"}},
     {{".m.a", {30, 50, 240, 50, true}}}},
    {"pads keep the window from its sides", 0,
     {{".m.a", 30, 20}, {".m.b", 30, 20}},
     {{".m.a", "-left", "0", "-right", "-0", "-padx", "5", "-pady", "3"},
      {".m.b", "-top", ".m.a", "-padleft", "4"}},
     {{".m.a", {5, 3, 290, 20, true}}, {".m.b", {4, 26, 30, 20, true}}}},
    {"the internal border is kept clear", 5,
     {{".m.a", 30, 20}},
     {{".m.a", "-left", "0", "-right", "-0", "-top", "%50"}},
     {{".m.a", {5, 50, 290, 20, true}}}},
    {"a side attached to the same side of another client", 0,
     {{".m.a", 30, 20}, {".m.b", 30, 20}},
     {{".m.a", "-left", "40", "-top", "10"}, {".m.b", "-left", "&.m.a 10", "-top", "&.m.a"}},
     {{".m.b", {50, 10, 30, 20, true}}}},
    {"a side attached to nothing follows the other side", 0,
     {{".m.a", 30, 20}, {".m.b", 30, 20}},
     {{".m.a", "-right", "%50"}, {".m.b", "-left", "none", "-right", ".m.a"}},
     {{".m.a", {120, 0, 30, 20, true}}, {".m.b", {90, 0, 30, 20, true}}}},
    {"other grids", 0,
     {{".m.a", 30, 20}},
     {{"grid", ".m", "10", "4"}, {".m.a", "-left", "%5", "-top", "%1"}},
     {{".m.a", {150, 25, 30, 20, true}}}},
    {"springs share the free space of a chain: quarters, the inner gaps a pixel wider", 0,
     {{".m.a", 20, 20}, {".m.b", 20, 20}, {".m.c", 20, 20}},
     {{".m.a", "-left", "0"}, {".m.b", "-left", ".m.a"}, {".m.c", "-left", ".m.b", "-right", "-0"},
      {".m.a", "-ls", "1", "-rs", "1"}, {".m.b", "-ls", "1", "-rs", "1"},
      {".m.c", "-ls", "1", "-rs", "1"}},
     {{".m.a", {60, 0, 20, 20, true}}, {".m.b", {141, 0, 20, 20, true}},
      {".m.c", {222, 0, 20, 20, true}}}},
    {"with fill the clients of a chain take the gaps", 0,
     {{".m.a", 20, 20}, {".m.b", 20, 20}, {".m.c", 20, 20}},
     {{".m.a", "-left", "0", "-fill", "x"}, {".m.b", "-left", ".m.a", "-fill", "x"},
      {".m.c", "-left", ".m.b", "-right", "-0", "-fill", "x"},
      {".m.a", "-ls", "1", "-rs", "1"}, {".m.b", "-ls", "1", "-rs", "1"},
      {".m.c", "-ls", "1", "-rs", "1"}},
     {{".m.a", {0, 0, 110, 20, true}}, {".m.b", {110, 0, 81, 20, true}},
      {".m.c", {191, 0, 109, 20, true}}}},
    {"a vertical chain with stronger springs", 0,
     {{".m.a", 20, 20}, {".m.b", 20, 20}},
     {{".m.a", "-top", "0"}, {".m.b", "-top", ".m.a", "-bottom", "-0"},
      {".m.a", "-ts", "2"}, {".m.b", "-ts", "2", "-bs", "2"}},
     {{".m.a", {0, 20, 20, 20, true}}, {".m.b", {0, 60, 20, 20, true}}}},
    {"a chain without room falls back to the attachments", 0,
     {{".m.a", 200, 20}, {".m.b", 200, 20}},
     {{".m.a", "-left", "0"}, {".m.b", "-left", ".m.a", "-right", "-0"},
      {".m.a", "-ls", "1"}, {".m.b", "-ls", "1", "-rs", "1"}},
     {{".m.a", {0, 0, 200, 20, true}}, {".m.b", {200, 0, 100, 20, true}}}},
    {"a chain with a loose end falls back to the attachments", 0,
     {{".m.a", 20, 20}, {".m.b", 20, 20}},
     {{".m.a", "-left", "10"}, {".m.b", "-left", ".m.a"}, {".m.b", "-ls", "1"}},
     {{".m.a", {10, 0, 20, 20, true}}, {".m.b", {30, 0, 20, 20, true}}}},
    {"a client outside the cavity or of no extent is hidden", 0,
     {{".m.a", 20, 20}, {".m.b", 20, 20}, {".m.c", 20, 20}, {".m.d", 20, 20}},
     {{".m.a", "-left", "%150"}, {".m.b", "-right", "-310"},
      {".m.c", "-left", "%50", "-right", "%50"}, {".m.d", "-left", "0", "-padx", "10",
                                                  "-right", "%5"}},
     {{".m.a", hidden}, {".m.b", hidden}, {".m.c", hidden}, {".m.d", hidden}}},
};

TEST_F(FormLayout, Cases)
{
    for (const LayoutCase &c : layoutCases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once and will run TearDown once more after the
        // body. Taking the application down before setting it up keeps those calls paired and
        // gives each case fresh windows, so the paths can be reused.
        TearDown();
        SetUp();
        Prepare(c.internalBorder, c.clients, c.commands);
        for (const Placed &p : c.expected) {
            EXPECT_EQ(Of(p.path), p.placement) << p.path;
        }
    }
}

// Like LayoutCase, but it holds the size the form requests for the master instead of the places of
// the clients.
struct NeedCase {
    const char *name;
    int internalBorder;
    std::vector<ClientSpec> clients;
    std::vector<std::vector<const char *>> commands;
    int width, height;          // what the master asks for
};

// A share of the grid is turned round to find the size that holds the client. Width 50 starting at
// %50 has half the master, so 50 / 0.5 = 100. Width 30 between %10 and %40 has three tenths, again
// 100, and height 10 between %50 and %100 needs 20. Fixed distances add up: 7 + 5 + 30 + 5 = 47. A
// border of 2 adds 4 to each dimension. Along an axis the largest need counts, so heights 20 and
// 25 give 25. Both sides on %50 leave no share to divide by, and the request is 1.
const NeedCase needCases[] = {
    {"clients side by side add up", 0,
     {{".m.a", 50, 20}, {".m.b", 30, 25}},
     {{".m.a", "-left", "0"}, {".m.b", "-left", ".m.a"}},
     80, 25},
    {"a client from the middle needs twice its width", 0,
     {{".m.a", 50, 20}},
     {{".m.a", "-left", "%50"}},
     100, 20},
    {"a client between grid lines needs its share to hold it", 0,
     {{".m.a", 30, 10}},
     {{".m.a", "-left", "%10", "-right", "%40", "-top", "%50", "-bottom", "%100"}},
     100, 20},
    {"a client at the far edge needs its width", 0,
     {{".m.a", 30, 10}},
     {{".m.a", "-right", "-0", "-bottom", "-5"}},
     30, 15},
    {"pads and offsets count", 0,
     {{".m.a", 30, 10}},
     {{".m.a", "-left", "7", "-padx", "5", "-pady", "1"}},
     47, 12},
    {"the internal border counts twice on each side", 2,
     {{".m.a", 30, 10}},
     {{".m.a"}},
     34, 14},
    {"at least 1", 0,
     {{".m.a", 20, 20}},
     {{".m.a", "-left", "%50", "-right", "%50", "-top", "%50", "-bottom", "%50"}},
     1, 1},
};

TEST_F(FormLayout, NeededSize)
{
    for (const NeedCase &c : needCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Prepare(c.internalBorder, c.clients, c.commands);
        EXPECT_EQ(master->requestedWidth, c.width);
        EXPECT_EQ(master->requestedHeight, c.height);
        // The form changes the request alone. The master was given its size directly in SetUp, and
        // that size must survive.
        EXPECT_EQ(Of(master), (Placement{0, 0, 300, 100, true}))
            << "a master placed by hand keeps its size";
    }
}

// A master that is not the client's parent keeps the client in place
// relative to itself.
TEST_F(FormLayout, ClientsOfAnotherMaster)
{
    // .m.f is a sibling of .m.a, not its parent. Placements are relative to the parent .m, so the
    // master's own position is part of the expected numbers: 100 + 10 = 110 across, and 200 - 110
    // = 90 wide.
    Zel_Window *f = Window(".m.f");
    Zel_MoveResizeWindow(f, 100, 10, 100, 50);
    Zel_MapWindow(f);
    Window(".m.a", 20, 20);
    MustForm({".m.a", "-in", ".m.f", "-left", "10", "-right", "-0"});
    Drain();
    EXPECT_EQ(Of(".m.a"), (Placement{110, 10, 90, 20, true}));
    // Only the position of the master changes, yet the client has to move with it: 50 + 10 = 60,
    // with the width still 90.
    Zel_MoveWindow(f, 50, 20);
    Drain();
    EXPECT_EQ(Of(".m.a"), (Placement{60, 20, 90, 20, true}));
    // %150 of a master 100 wide lies beyond its right edge.
    MustForm({".m.a", "-left", "%150"});
    Drain();
    EXPECT_FALSE(Of(".m.a").mapped) << "hidden outside its master";
    // The -right -0 given for the old master still holds after the change of master, so the client
    // now reaches from 5 to 300 and is 295 wide.
    MustForm({".m.a", "-in", ".m", "-left", "5"});
    Drain();
    EXPECT_EQ(Of(".m.a"), (Placement{5, 0, 295, 20, true})) << "back in its parent";
}

} // namespace
