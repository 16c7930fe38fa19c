// The layouts the packer computes: frames cut from the cavity by side,
// expansion shares, fill, padding of both syntaxes, anchors, borders,
// the size a master asks for, and slaves kept in a master that is not
// their parent.
#include "pack_fixture.h"

namespace {

// A slave to create for one case. The size is what it asks for, which the layout may enlarge by
// fill or internal padding, or cut down for lack of room.
struct SlaveSpec {
    const char *path;
    int width, height;          // requested
    // Lies outside the size on all sides: a border of 2 makes a slave of 10 x 10 take up 14 x 14,
    // so its neighbour starts at 14 and it is centred in a height of 50 at (50 - 14) / 2 = 18.
    int border;
};

// The geometry one window must have after the layout. The window is found by its path at that
// time.
struct Placed {
    const char *path;
    Geometry geometry;
};

// One complete layout: the master's size and internal border, the slaves to create, the commands
// in the order they run, and the geometry expected at the end.
struct LayoutCase {
    const char *name;
    int masterWidth, masterHeight, internalBorder;
    std::vector<SlaveSpec> slaves;
    std::vector<std::vector<const char *>> commands;
    std::vector<Placed> expected;
};

class PackLayout : public PackTest {
  protected:
    // Prepares the master and slaves, runs the commands, lets the layout finish and compares. The
    // same master serves all the cases, so its size and border are set anew each time, even when
    // the border is 0.
    void Run(const LayoutCase &c)
    {
        SCOPED_TRACE(c.name);
        Zel_ResizeWindow(master, c.masterWidth, c.masterHeight);
        Zel_SetInternalBorder(master, c.internalBorder);
        for (const SlaveSpec &s : c.slaves) {
            Zel_Window *winPtr = Slave(s.path, s.width, s.height);
            Zel_SetWindowBorderWidth(winPtr, s.border);
        }
        // Otherwise the master would ask for the size its slaves need, and the size given by the
        // case would not be the one being shared out.
        MustPack({"pack", "propagate", ".m", "0"});
        for (const auto &words : c.commands) {
            MustPack(words);
        }
        // Packing only schedules the layout, so the geometry can be compared only after the
        // pending work has run.
        Drain();
        for (const Placed &p : c.expected) {
            EXPECT_EQ(Of(Zel_NameToWindow(interp, p.path, app)), p.geometry) << p.path;
        }
    }
};

// The state of a slave that the layout found no room for: still at its first position and size of
// 1 x 1, and not mapped.
const Geometry unplaced = {0, 0, 1, 1, false};

// Spare room is shared anew at each expanding slave. With slaves of width 1, the first gets (100 -
// 3) / 3 = 32 extra and is 33 wide, the second gets (67 - 2) / 2 = 32, and the last takes the
// remaining 34. Where .m.a is cut from the top and .m.b from the left, .m.b's height of 10 is set
// aside first, so .m.a's frame is 40 high. In the old syntax padx 5 makes a frame of 15 with the
// window at 5 / 2 = 2, and fillx covers the pad too.
const LayoutCase layoutCases[] = {
    {"three expanding slaves filling x share 100 pixels as 33, 33 and 34",
     100, 50, 0,
     {{".m.a", 1, 1, 0}, {".m.b", 1, 1, 0}, {".m.c", 1, 1, 0}},
     {{"pack", ".m.a", ".m.b", ".m.c", "-side", "left", "-expand", "1", "-fill", "x"}},
     {{".m.a", {0, 24, 33, 1, true}},
      {".m.b", {33, 24, 33, 1, true}},
      {".m.c", {66, 24, 34, 1, true}}}},
    {"without fill each keeps its requested width, centred in its parcel",
     100, 50, 0,
     {{".m.a", 10, 10, 0}, {".m.b", 10, 10, 0}, {".m.c", 10, 10, 0}},
     {{"pack", ".m.a", ".m.b", ".m.c", "-side", "left", "-expand", "1"}},
     {{".m.a", {11, 20, 10, 10, true}},
      {".m.b", {44, 20, 10, 10, true}},
      {".m.c", {78, 20, 10, 10, true}}}},
    {"-padx 5 adds 10 to the frame and keeps the window 5 from each side",
     100, 50, 0,
     {{".m.a", 10, 10, 0}, {".m.b", 10, 10, 0}},
     {{"pack", ".m.a", "-side", "left", "-expand", "1", "-fill", "x", "-padx", "5"},
      {"pack", ".m.b", "-side", "left"}},
     {{".m.a", {5, 20, 80, 10, true}},
      {".m.b", {90, 20, 10, 10, true}}}},
    {"the old syntax's padx 5 adds 5 to the frame and does not shrink the window",
     100, 50, 0,
     {{".m.a", 10, 10, 0}, {".m.b", 10, 10, 0}, {".m.c", 10, 10, 0}},
     {{"pack", "append", ".m", ".m.a", "left padx 5", ".m.b", "left",
       ".m.c", "left padx 4 fillx"}},
     {{".m.a", {2, 20, 10, 10, true}},
      {".m.b", {15, 20, 10, 10, true}},
      {".m.c", {25, 20, 14, 10, true}}}},
    {"sides cut the cavity in packing order",
     100, 50, 0,
     {{".m.a", 10, 10, 0}, {".m.b", 10, 10, 0}, {".m.c", 10, 10, 0}, {".m.d", 10, 10, 0}},
     {{"pack", ".m.a", "-side", "top"}, {"pack", ".m.b", "-side", "bottom"},
      {"pack", ".m.c", "-side", "left"}, {"pack", ".m.d", "-side", "right"}},
     {{".m.a", {45, 0, 10, 10, true}},
      {".m.b", {45, 40, 10, 10, true}},
      {".m.c", {0, 20, 10, 10, true}},
      {".m.d", {90, 20, 10, 10, true}}}},
    {"in a master too small later frames shrink and a slave without room is hidden",
     25, 50, 0,
     {{".m.a", 10, 10, 0}, {".m.b", 10, 10, 0}, {".m.c", 10, 10, 0}, {".m.d", 10, 10, 0}},
     {{"pack", ".m.a", ".m.b", ".m.c", ".m.d", "-side", "left"}},
     {{".m.a", {0, 20, 10, 10, true}},
      {".m.b", {10, 20, 10, 10, true}},
      {".m.c", {20, 20, 5, 10, true}},
      {".m.d", unplaced}}},
    {"slaves cut across the axis bound the share of an expanding one",
     100, 50, 0,
     {{".m.a", 10, 10, 0}, {".m.b", 10, 10, 0}},
     {{"pack", ".m.a", "-side", "top", "-expand", "1"},
      {"pack", ".m.b", "-side", "left", "-expand", "1"}},
     {{".m.a", {45, 15, 10, 10, true}},
      {".m.b", {45, 40, 10, 10, true}}}},
    {"internal padding adds to the window",
     100, 50, 0,
     {{".m.a", 10, 10, 0}},
     {{"pack", ".m.a", "-ipadx", "3", "-ipady", "1"}},
     {{".m.a", {42, 0, 16, 12, true}}}},
    {"fill y stops short of the external padding",
     100, 50, 0,
     {{".m.a", 10, 10, 0}},
     {{"pack", ".m.a", "-side", "left", "-fill", "y", "-pady", "4"}},
     {{".m.a", {0, 4, 10, 42, true}}}},
    {"the master's internal border is kept clear",
     100, 50, 5,
     {{".m.a", 10, 10, 0}},
     {{"pack", ".m.a", "-side", "left", "-fill", "both"}},
     {{".m.a", {5, 5, 10, 40, true}}}},
    {"a slave's own border lies outside its size",
     100, 50, 0,
     {{".m.a", 10, 10, 2}, {".m.b", 10, 10, 0}},
     {{"pack", ".m.a", ".m.b", "-side", "left"}},
     {{".m.a", {0, 18, 10, 10, true}},
      {".m.b", {14, 20, 10, 10, true}}}},
};

TEST_F(PackLayout, Cases)
{
    for (const LayoutCase &c : layoutCases) {
        Run(c);
        // A recorded failure stays set for the whole test, so the loop ends at the first bad case
        // and the output concerns that case alone.
        if (HasFailure()) {
            return;
        }
        // The next case starts with fresh slaves.
        for (const SlaveSpec &s : c.slaves) {
            // Cases use the same paths again, and a slave that stayed packed would keep its
            // settings and its place in the list.
            Zel_DestroyWindow(Zel_NameToWindow(interp, s.path, app));
        }
        // Finishes the work left by the destruction before the next case changes the master.
        Drain();
    }
}

// A 10 x 10 slave in a frame of 100 x 50, padded 4 across and 2 down.
TEST_F(PackLayout, AnchorsPlaceTheWindowInItsFrame)
{
    // East is 100 - 10 - 4 = 86 and south is 50 - 10 - 2 = 38. The centre is half of what the
    // window leaves free, 45 and 20.
    const struct {
        const char *anchor;
        int x, y;
    } anchors[] = {
        {"n", 45, 2},  {"ne", 86, 2},  {"e", 86, 20},  {"se", 86, 38},
        {"s", 45, 38}, {"sw", 4, 38},  {"w", 4, 20},   {"nw", 4, 2},
        {"center", 45, 20},
    };
    Zel_Window *a = Slave(".m.a", 10, 10);
    MustPack({"pack", "propagate", ".m", "0"});
    for (const auto &c : anchors) {
        // The same slave is packed again for each anchor. It is alone in .m and expands, so its
        // frame remains the whole master and just the anchor differs.
        MustPack({"pack", ".m.a", "-expand", "1", "-padx", "4", "-pady", "2",
                  "-anchor", c.anchor});
        Drain();
        EXPECT_EQ(Of(a), (Geometry{c.x, c.y, 10, 10, true})) << c.anchor;
    }
}

// The old syntax's frame word is its anchor; its pads do not move the
// window off the frame's edge.
TEST_F(PackLayout, OldSyntaxFrameIsTheAnchor)
{
    Zel_Window *a = Slave(".m.a", 10, 10);
    MustPack({"pack", "propagate", ".m", "0"});
    // The window goes to 100 - 10 = 90 and 50 - 10 = 40. With the new syntax, a pad of 4 would
    // hold it at 86.
    MustPack({"pack", "append", ".m", ".m.a", "expand frame se padx 4"});
    Drain();
    EXPECT_EQ(Of(a), (Geometry{90, 40, 10, 10, true}));
}

// .o holds .o.m, which holds two slaves: .o.m asks for their size, .o
// gives it, and then .o.m places them.
TEST_F(PackLayout, MasterAsksForWhatItsSlavesNeed)
{
    Zel_Window *o = Window(".o");
    Zel_ResizeWindow(o, 200, 100);
    Zel_MapWindow(o);
    Zel_Window *m = Window(".o.m");
    Zel_Window *a = Slave(".o.m.a", 20, 10);
    Zel_Window *b = Slave(".o.m.b", 30, 15);
    // .o must keep its 200 x 100, so that the size passed up by .o.m stops there.
    MustPack({"pack", "propagate", ".o", "0"});
    // .o.m is packed before it has slaves of its own, so its final size becomes known only when
    // its own layout has run.
    MustPack({"pack", ".o.m", "-anchor", "nw"});
    MustPack({"pack", ".o.m.a", ".o.m.b", "-side", "left"});
    Drain();
    // The widths add up along the side, 20 + 30 = 50, and the larger height, 15, counts. The lower
    // slave is then centred at (15 - 10) / 2 = 2.
    EXPECT_EQ(m->requestedWidth, 50);
    EXPECT_EQ(m->requestedHeight, 15);
    EXPECT_EQ(Of(m), (Geometry{0, 0, 50, 15, true}));
    EXPECT_EQ(Of(a), (Geometry{0, 2, 20, 10, true}));
    EXPECT_EQ(Of(b), (Geometry{20, 0, 30, 15, true}));
    EXPECT_EQ(o->requestedWidth, 1) << ".o does not propagate";
}

TEST_F(PackLayout, PropagateOffKeepsTheMastersSize)
{
    Zel_Window *o = Window(".o");
    Zel_ResizeWindow(o, 200, 100);
    Zel_MapWindow(o);
    Zel_Window *m = Slave(".o.m", 60, 30);
    // Larger than its master on both axes, so that the two settings of propagate give different
    // results.
    Zel_Window *a = Slave(".o.m.a", 80, 40);
    MustPack({"pack", "propagate", ".o", "0"});
    MustPack({"pack", "propagate", ".o.m", "0"});
    MustPack({"pack", ".o.m", "-anchor", "nw"});
    MustPack({"pack", ".o.m.a", "-anchor", "nw"});
    Drain();
    EXPECT_EQ(Of(m), (Geometry{0, 0, 60, 30, true}));
    EXPECT_EQ(Of(a), (Geometry{0, 0, 60, 30, true})) << "clipped to the master";

    // No pack command follows, so the change of this flag must by itself schedule a layout. .o.m
    // then asks for 80 x 40, .o grants it, and the slave gets its full size.
    MustPack({"pack", "propagate", ".o.m", "1"});
    Drain();
    EXPECT_EQ(Of(m), (Geometry{0, 0, 80, 40, true})) << "turned on again, it relays out";
    EXPECT_EQ(Of(a), (Geometry{0, 0, 80, 40, true}));
}

// .m.f lies inside .m, the parent of .m.a: the slave is kept at its
// place relative to .m.f when .m.f moves.
TEST_F(PackLayout, SlaveOfAnotherMasterFollowsIt)
{
    Zel_Window *f = Window(".m.f");
    Zel_MoveResizeWindow(f, 10, 20, 60, 30);
    // The border counts in the slave's position, because places inside .m.f start within it: 10 +
    // 1 = 11 and 20 + 1 = 21. The height to fill remains 30, as the border lies outside the size.
    Zel_SetWindowBorderWidth(f, 1);
    Zel_MapWindow(f);
    Zel_Window *a = Slave(".m.a", 10, 10);
    MustPack({"pack", "propagate", ".m.f", "0"});
    MustPack({"pack", ".m.a", "-in", ".m.f", "-side", "left", "-fill", "y"});
    Drain();
    EXPECT_EQ(Of(a), (Geometry{11, 21, 10, 30, true}));

    // No pack command is given here; the move of .m.f alone must bring the slave along, to 30 + 1
    // and 5 + 1.
    Zel_MoveWindow(f, 30, 5);
    Drain();
    EXPECT_EQ(Of(a), (Geometry{31, 6, 10, 30, true}));

    // Checked without a drain: the slave must be hidden at once. It is a child of .m, so unmapping
    // .m.f would not hide it by itself.
    Zel_UnmapWindow(f);
    EXPECT_FALSE(Of(a).mapped);
    Zel_MapWindow(f);
    Drain();
    EXPECT_TRUE(Of(a).mapped);

    // Changing the master keeps side left and fill y, so the slave now fills the height of .m.
    MustPack({"pack", ".m.a", "-in", ".m"});
    Drain();
    EXPECT_EQ(Of(a), (Geometry{0, 0, 10, 50, true})) << "back in its parent, as it was packed";
    // Moving the former master shows that the slave's tie to it was cut, as its place must not
    // change.
    Zel_MoveWindow(f, 0, 0);
    Drain();
    EXPECT_EQ(Of(a), (Geometry{0, 0, 10, 50, true})) << "and no longer kept";
}

TEST_F(PackLayout, SlavesOfAnUnmappedMasterWaitForItsMap)
{
    Zel_Window *f = Window(".m.f");
    Zel_ResizeWindow(f, 40, 40);
    Zel_Window *a = Slave(".m.f.a", 10, 10);
    MustPack({"pack", "propagate", ".m.f", "0"});
    MustPack({"pack", ".m.f.a"});
    Drain();
    // The layout does its work while the master is unmapped, giving (40 - 10) / 2 = 15, but leaves
    // the slave unmapped.
    EXPECT_EQ(Of(a), (Geometry{15, 0, 10, 10, false}));
    Zel_MapWindow(f);
    Drain();
    EXPECT_TRUE(Of(a).mapped);
    // Again no drain: the slave's own mapped flag must be cleared together with its master's.
    Zel_UnmapWindow(f);
    EXPECT_FALSE(Of(a).mapped);
}

} // namespace
