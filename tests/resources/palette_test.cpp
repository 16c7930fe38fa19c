/*
 * palette_test.cpp --
 *
 *	Colours on a device whose pixels are palette entries: allocations
 *	counted per pixel, the visual descriptions of an 8-bit PseudoColor
 *	display, and what happens when the colormap is full: the nearest
 *	cell, stippled border shadows, and room again after a free.
 */
#include "resources_fixture.h"

#include "core/border/border_int.h"
#include "core/color/color_int.h"
#include "os2/color/color.h"

namespace {

class PaletteTest : public ResourcesTest {
  protected:
    /* The screen's black pixel is entry 0: it must hold black, else the
     * colour there is never given back. */
    void SetUp() override
    {
        ResourcesTest::SetUp();
        black = Zel_GetColor(interp, win, Zel_GetUid("black"));
        ASSERT_NE(black, nullptr);
        ASSERT_EQ(black->pixel, display->screens[win->screen].black_pixel);
    }
    void TearDown() override
    {
        Zel_FreeColor(black);
        ResourcesTest::TearDown();
    }

    XColor *black = nullptr;

    Colormap Cmap() const { return win->attributes.colormap; }

    /* Allocations the port counts for a pixel of the window's colormap. */
    intptr_t Allocations(unsigned long pixel) const
    {
        ZelOS2Colormap *cmap = ZelOS2ColormapOf(Cmap());
        Mox_HashEntry *entry = Mox_FindHashEntry(&cmap->refCounts, (const char *)pixel);
        return entry != NULL ? (intptr_t)Mox_GetHashValue(entry) : 0;
    }

    /* Allocates distinct colours until the colormap has no room; they are
     * held in `held`. */
    void FillColormap(std::vector<XColor *> *held)
    {
        for (int i = 0; i < 1024 && !ZelColormapExhausted(win, Cmap()); i++) {
            held->push_back(ByValue((unsigned short)((i * 37 % 256) << 8),
                                    (unsigned short)((i * 101 % 256) << 8),
                                    (unsigned short)((i / 4) << 8)));
        }
        ASSERT_TRUE(ZelColormapExhausted(win, Cmap())) << "the colormap never filled";
    }

    bool CellsHaveColours() const
    {
        for (ZelStressedCmap *s = win->displayRec->stressedCmaps; s != NULL; s = s->nextPtr) {
            for (int i = 0; s->colormap == Cmap() && i < s->numColors; i++) {
                if (s->colorPtr[i].red != 0 || s->colorPtr[i].green != 0 ||
                    s->colorPtr[i].blue != 0) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(PaletteTest, ANameHeldTwiceIsAllocatedOnce)
{
    XColor *red = Zel_GetColor(interp, win, Zel_GetUid("red"));
    ASSERT_NE(red, nullptr) << Result();
    EXPECT_EQ(Zel_GetColor(interp, win, Zel_GetUid("red")), red);
    EXPECT_EQ(Allocations(red->pixel), 1);
    unsigned long pixel = red->pixel;
    Zel_FreeColor(red);
    EXPECT_EQ(Allocations(pixel), 1) << "one holder is left";
    Zel_FreeColor(red);
    EXPECT_EQ(Allocations(pixel), 0) << "released on the second free";
}

TEST_F(PaletteTest, VisualDescriptionsOfAPseudoColorDisplay)
{
    Screen *screen = &display->screens[win->screen];
    ASSERT_EQ(screen->root_visual->c_class, PseudoColor);
    for (const char *text : {"pseudocolor 8", "pseudocolor", "p", "best", "de"}) {
        int depth = 0;
        EXPECT_EQ(Zel_GetVisual(interp, win, text, &depth, NULL), screen->root_visual) << text;
        EXPECT_EQ(depth, 8) << text;
    }
    Mox_ResetResult(interp);
    int depth;
    EXPECT_EQ(Zel_GetVisual(interp, win, "truecolor", &depth, NULL), nullptr);
    EXPECT_EQ(Result(), "couldn't find an appropriate visual");
}

TEST_F(PaletteTest, AFullColormapGivesTheNearestCellAndRoomAgainAfterAFree)
{
    XColor *red = ByValue(0xFF00, 0, 0), *blue = ByValue(0, 0, 0xFF00);
    std::vector<XColor *> held;
    FillColormap(&held);
    ASSERT_TRUE(CellsHaveColours()) << "XQueryColors reports the colours of the cells";

    /* Not in the colormap: the nearest cell by the weighted distance. */
    XColor *nearRed = Zel_GetColor(interp, win, Zel_GetUid("#f80408"));
    ASSERT_NE(nearRed, nullptr) << Result();
    EXPECT_EQ(nearRed->pixel, red->pixel);
    EXPECT_EQ(nearRed->red, 0xFF00);
    EXPECT_EQ(Allocations(red->pixel), 2) << "the nearest cell is allocated once more";
    XColor *nearBlue = ByValue(0x0400, 0x0800, 0xF000);
    EXPECT_EQ(nearBlue->pixel, blue->pixel);

    /* Shadows of a border are stipples while the colormap is full. */
    Zel_3DBorder *border = Zel_Get3DBorder(interp, win, Zel_GetUid("#f80408"));
    ASSERT_NE(border, nullptr);
    ZelBorderShadows(border, win);
    EXPECT_EQ(border->darkColorPtr, nullptr);
    EXPECT_NE(border->shadow, None);
    EXPECT_NE(border->darkGC, border->lightGC);
    Zel_Free3DBorder(border);

    /* The last free of a colour of the colormap forgets the cells. */
    Zel_FreeColor(held.back());
    held.pop_back();
    EXPECT_FALSE(ZelColormapExhausted(win, Cmap()));

    for (XColor *c : held) Zel_FreeColor(c);
    for (XColor *c : {nearRed, nearBlue, red, blue}) Zel_FreeColor(c);
}

} // namespace
