// Damage and redraw on the platform stand-in, counted through a probe
// item type: changes between two idle points share one pass, a pass
// draws only what meets the damage, and empty damage queues nothing.
#include "canvas_fixture.h"

namespace {

class RedrawTest : public CanvasTest {
  protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // Registered after the base set-up and before a test body runs, so that "create probe"
        // finds the type.
        Zel_CanvasRegisterItemType(&probeItemType);
    }
};

TEST_F(RedrawTest, DamageOfNoWidthOrHeightQueuesNothing)
{
    ZelCanvas *canvas = MappedCanvas("c", 100, 100);
    ASSERT_NE(canvas, nullptr) << Result();
    ASSERT_FALSE(RedrawPending(canvas));
    // The first area is empty in x (10 to 10), the second in y, and the third has its corners
    // reversed (50 down to 10). The area 10..11 further down is one pixel wide and high, the least
    // that queues a pass.
    Zel_CanvasRedrawArea(canvas, 10, 10, 10, 50);
    Zel_CanvasRedrawArea(canvas, 10, 10, 50, 10);
    Zel_CanvasRedrawArea(canvas, 50, 50, 10, 10);
    EXPECT_FALSE(RedrawPending(canvas));
    Zel_CanvasRedrawArea(canvas, 10, 10, 11, 11);
    EXPECT_TRUE(RedrawPending(canvas));
    Drain();
    EXPECT_FALSE(RedrawPending(canvas));
}

TEST_F(RedrawTest, AHundredMovesCostOneRedraw)
{
    ZelCanvas *canvas = MappedCanvas("c", 200, 200);
    ASSERT_NE(canvas, nullptr) << Result();
    ASSERT_EQ(Command(canvas, {"create", "probe", "10", "10", "20", "20"}), MOX_OK) << Result();
    // This runs the pass that creating the item queued; left pending, it would be counted together
    // with the moves.
    Drain();
    probeItemLog.displays = 0;
    // Nothing is drained inside the loop, so the damage of all the moves gathers behind one
    // pending pass. The item still moves each time: x1 goes from 10 to 10 + 100 * 1 = 110.
    for (int i = 0; i < 100; i++) {
        ASSERT_EQ(Command(canvas, {"move", "all", "1", "1"}), MOX_OK) << Result();
    }
    Drain();
    EXPECT_EQ(probeItemLog.displays, 1);
    EXPECT_EQ(canvas->firstItem->x1, 110);
}

TEST_F(RedrawTest, APassDrawsWhatMeetsTheVisibleDamage)
{
    ZelCanvas *canvas = MappedCanvas("c", 200, 200);
    ASSERT_NE(canvas, nullptr) << Result();
    ASSERT_EQ(Command(canvas, {"create", "probe", "10", "10", "20", "20"}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"create", "probe", "150", "150", "160", "160"}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"create", "probe", "500", "500", "510", "510"}), MOX_OK);
    Drain();
    EXPECT_EQ(probeItemLog.displays, 2) << "the third lies outside the window";
    probeItemLog.displays = 0;
    // The area 0..30 overlaps the item at 10..20 and misses the one at 150..160.
    Zel_CanvasRedrawArea(canvas, 0, 0, 30, 30);
    Drain();
    EXPECT_EQ(probeItemLog.displays, 1) << "only the first meets the damage";
    probeItemLog.displays = 0;
    Zel_CanvasRedrawArea(canvas, 400, 400, 600, 600);
    Drain();
    EXPECT_EQ(probeItemLog.displays, 0) << "damage outside the window draws nothing";
}

TEST_F(RedrawTest, AnUnmappedCanvasDropsItsDamage)
{
    ZelCanvas *canvas = MappedCanvas("c", 100, 100);
    ASSERT_NE(canvas, nullptr) << Result();
    ASSERT_EQ(Command(canvas, {"create", "probe", "10", "10", "20", "20"}), MOX_OK);
    // The item's creation has not been drained yet, so its damage is still pending when the window
    // goes away. The pass then has to clear the damage flag without drawing.
    Zel_UnmapWindow(canvas->kit.window);
    Drain();
    EXPECT_EQ(probeItemLog.displays, 0);
    EXPECT_FALSE(canvas->kit.flags & ZEL_CANVAS_DAMAGED);
    Zel_MapWindow(canvas->kit.window);
    Drain();
    EXPECT_EQ(probeItemLog.displays, 1) << "the exposure of the new map draws it";
}

TEST_F(RedrawTest, DestroyingTheCanvasFreesItsItems)
{
    ZelCanvas *canvas = MappedCanvas("c", 100, 100);
    ASSERT_NE(canvas, nullptr) << Result();
    for (int i = 0; i < 3; i++) {
        ASSERT_EQ(Command(canvas, {"create", "probe", "10", "10", "20", "20"}), MOX_OK);
    }
    // Ids count up from 1 in order of creation, so this removes the middle item. Destroying the
    // canvas then adds two deletes, not three, which brings the total to 3.
    ASSERT_EQ(Command(canvas, {"delete", "2"}), MOX_OK);
    EXPECT_EQ(probeItemLog.deletes, 1);
    Zel_DestroyWindow(canvas->kit.window);
    Drain();
    EXPECT_EQ(probeItemLog.deletes, 3);
}

} // namespace
