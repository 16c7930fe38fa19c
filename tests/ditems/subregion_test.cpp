// Drawing into a cell through a sub-region: the cell-sized pixmap of an
// item that does not fit and what lands in it, the copy back, and the
// anchor outline.
#include "ditems_fixture.h"

#include "pm/pmtest.h"

namespace {

// GCs handed out by Solid stay alive until TearDown, so a test may pass Solid(red) straight into a
// call and keep no handle of its own.
class SubRegions : public DItemTest {
  protected:
    GC Solid(unsigned long pixel)
    {
        XGCValues values = {};
        values.foreground = pixel;
        // The mask names the foreground alone, so the zeroed rest of values is not read.
        GC gc = Zel_GetGC(widget, GCForeground, &values);
        gcs_.push_back(gc);
        return gc;
    }

    void TearDown() override
    {
        // Freed ahead of the base class's TearDown, because each call still needs the fixture's
        // display.
        for (GC gc : gcs_) {
            Zel_FreeGC(display, gc);
        }
        DItemTest::TearDown();
    }

  private:
    std::vector<GC> gcs_;
};

TEST_F(SubRegions, AFillLandsInTheCellsPixmap)
{
    unsigned long white = Pixel("#ffffff"), red = Pixel("#ff0000");
    Pixmap drawable = Paper(200, 100, white);
    GC gc = Solid(red);
    OrbpSubRegion sub;
    // Counted after Paper has made its own pixmap, so the difference below is the sub-region's
    // alone.
    ULONG bitmaps = PmTestCountBitmaps();
    // The cell at (100, 40) is 20 x 10 and the item 30 x 10. One side too long is enough: 30 > 20,
    // while the heights are equal.
    OrbpStartSubRegionDraw(display, drawable, gc, &sub, 0, 0, 100, 40, 20, 10, 30, 10);
    ASSERT_NE(sub.pixmap, None);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps + 1);
    EXPECT_EQ(sub.origin[0], 100);
    EXPECT_EQ(sub.origin[1], 40);
    EXPECT_EQ(Pel(sub.pixmap, 0, 0), (LONG)white) << "the cell's contents were copied in";
    // Callers go on using drawable coordinates; the sub-region subtracts its origin. (100, 40)
    // becomes (0, 0), and a 5 x 5 fill covers pels 0 to 4, which leaves (5, 5) white.
    OrbpSubRegionFillRectangle(display, drawable, gc, &sub, 100, 40, 5, 5);
    EXPECT_EQ(Pel(sub.pixmap, 0, 0), (LONG)red);
    EXPECT_EQ(Pel(sub.pixmap, 4, 4), (LONG)red);
    EXPECT_EQ(Pel(sub.pixmap, 5, 5), (LONG)white);
    EXPECT_EQ(Pel(drawable, 100, 40), (LONG)white) << "not yet on the drawable";
    // This fill covers x 95 to 104, which is -5 to 4 in the pixmap. The part left of 0 falls off,
    // so pel 99 of the drawable stays white after the copy back.
    OrbpSubRegionFillRectangle(display, drawable, gc, &sub, 95, 40, 10, 2);
    OrbpEndSubRegionDraw(display, drawable, gc, &sub);
    EXPECT_EQ(sub.pixmap, None);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps);
    EXPECT_EQ(Pel(drawable, 100, 40), (LONG)red) << "copied back";
    EXPECT_EQ(Pel(drawable, 99, 40), (LONG)white) << "clipped to the cell";
}

TEST_F(SubRegions, AnItemThatFitsUsesNoPixmap)
{
    unsigned long white = Pixel("#ffffff"), red = Pixel("#ff0000");
    Pixmap drawable = Paper(50, 50, white);
    GC gc = Solid(red);
    OrbpSubRegion sub;
    ULONG bitmaps = PmTestCountBitmaps();
    // Cell and item are both 20 x 10 here: an equal size counts as fitting.
    OrbpStartSubRegionDraw(display, drawable, gc, &sub, 0, 0, 10, 10, 20, 10, 20, 10);
    EXPECT_EQ(sub.pixmap, None);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps);
    // x = 5 is left of the cell, which begins at 10. Without a pixmap nothing is shifted and
    // nothing is clipped to the cell.
    OrbpSubRegionFillRectangle(display, drawable, gc, &sub, 5, 10, 3, 3);
    EXPECT_EQ(Pel(drawable, 5, 10), (LONG)red) << "drawable coordinates, straight in";
    // The end call is made in either case, so it has to accept a sub-region that has no pixmap.
    OrbpEndSubRegionDraw(display, drawable, gc, &sub);
}

TEST_F(SubRegions, TheCopiesNeedNoGCOfTheCaller)
{
    unsigned long white = Pixel("#ffffff"), red = Pixel("#ff0000");
    Pixmap drawable = Paper(50, 50, white);
    OrbpSubRegion sub;
    // A 9 x 9 item in a 5 x 5 cell forces a pixmap, so both the copy in and the copy back run with
    // a null GC. Only the fill between them is given one.
    OrbpStartSubRegionDraw(display, drawable, nullptr, &sub, 0, 0, 10, 10, 5, 5, 9, 9);
    ASSERT_NE(sub.pixmap, None);
    OrbpSubRegionFillRectangle(display, drawable, Solid(red), &sub, 10, 10, 2, 2);
    OrbpEndSubRegionDraw(display, drawable, nullptr, &sub);
    EXPECT_EQ(Pel(drawable, 11, 11), (LONG)red);
}

TEST_F(SubRegions, TheBitmapsClipOriginIsPutBack)
{
    static char bits[] = {0x01};
    ASSERT_EQ(Zel_DefineBitmap(interp, Zel_GetUid("subregionBit"), bits, 1, 1), 0) << Result();
    Pixmap bit = Zel_GetBitmap(interp, widget, Zel_GetUid("subregionBit"));
    unsigned long white = Pixel("#ffffff"), red = Pixel("#ff0000");
    Pixmap drawable = Paper(30, 30, white);
    GC gc = Solid(red);
    OrbpSubRegion sub;
    OrbpStartSubRegionDraw(display, drawable, gc, &sub, 0, 0, 10, 10, 4, 4, 8, 8);
    // (12, 13) less the cell's origin (10, 10) is (2, 3) in the pixmap. The clip origin has to
    // follow the bitmap there for the one set bit to be drawn, and has to return to 0 afterwards,
    // or the next drawing with this GC would be clipped in the wrong place.
    OrbpSubRegionDrawBitmap(display, drawable, gc, &sub, bit, 0, 0, 1, 1, 12, 13, 1);
    EXPECT_EQ(gc->clip_x_origin, 0);
    EXPECT_EQ(gc->clip_y_origin, 0);
    EXPECT_EQ(Pel(sub.pixmap, 2, 3), (LONG)red);
    OrbpEndSubRegionDraw(display, drawable, gc, &sub);
    EXPECT_EQ(Pel(drawable, 12, 13), (LONG)red);
    Zel_FreeBitmap(display, bit);
}

TEST_F(SubRegions, TheAnchorLinesOutlineTheRectangle)
{
    unsigned long white = Pixel("#ffffff"), black = Pixel("#000000");
    Pixmap p = Paper(12, 10, white);
    // Six wide from x = 2 ends at column 7, and four high from y = 3 ends at row 6: the outline
    // lies inside the rectangle, not one pel beyond it.
    Orb_DrawAnchorLines(display, p, Solid(black), 2, 3, 6, 4);
    std::string picture;
    // The pels are gathered into text so that a failure prints the whole shape and not one wrong
    // pel.
    for (int y = 0; y < 10; y++) {
        for (int x = 0; x < 12; x++) {
            picture += Pel(p, x, y) == (LONG)black ? '#' : '.';
        }
        picture += '\n';
    }
    EXPECT_EQ(picture,
              "............\n"
              "............\n"
              "............\n"
              "..######....\n"
              "..#....#....\n"
              "..#....#....\n"
              "..######....\n"
              "............\n"
              "............\n"
              "............\n");
    // A width of 0 alone makes the rectangle empty, although its height is 5.
    Orb_DrawAnchorLines(display, p, Solid(black), 0, 0, 0, 5);
    OrbpDrawTmpLine(0, 0, 5, 5, widget);
    EXPECT_EQ(Pel(p, 0, 0), (LONG)white) << "nothing for an empty rectangle, no temporary line";
}

} // namespace
