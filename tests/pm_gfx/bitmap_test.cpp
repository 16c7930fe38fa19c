/*
 * bitmap_test.cpp --
 *
 *	Bitmaps: zeroed creation, one presentation space at a time, bits
 *	transfers in each data format (rows bottom to top, padded to 4
 *	bytes), drawing data into a rectangle, dimensions and pattern ids.
 */
#include <string.h>

#include <vector>

#include "gfx_fixture.h"

namespace {

class BitmapTest : public GfxTest {};

TEST_F(BitmapTest, StartsZeroedAndSitsInOnePS)
{
    MemPS a(5, 3), b(5, 3);
    for (LONG row = 0; row < 3; row++)
        for (LONG x = 0; x < 5; x++)
            ASSERT_EQ(a.At(x, row), 0);
    EXPECT_EQ(GpiSetBitmap(b.ps, a.bm), HBM_ERROR) << "a bitmap sits in one PS at a time";
    EXPECT_EQ(LastError(), (ERRORID)PMERR_BITMAP_IN_USE);
    EXPECT_EQ(GpiSetBitmapId(b.ps, a.bm, LCID_PATTERN_BITMAP), FALSE);
    EXPECT_EQ(GpiSetBitmap(a.ps, 0), a.bm);
    EXPECT_TRUE(GpiSetBitmapId(b.ps, a.bm, LCID_PATTERN_BITMAP));
    EXPECT_EQ(GpiQueryBitmapHandle(b.ps, LCID_PATTERN_BITMAP), a.bm);
    EXPECT_EQ(GpiSetBitmap(a.ps, a.bm), HBM_ERROR) << "not while a pattern id names it";
    EXPECT_TRUE(GpiDeleteSetId(b.ps, LCID_PATTERN_BITMAP));
    EXPECT_EQ(GpiSetBitmap(a.ps, a.bm), (HBITMAP)0);
    EXPECT_EQ(PmTestCountBitmaps(), 2u);
}

TEST_F(BitmapTest, DimensionAndInfo)
{
    MemPS m(7, 9, 1);
    SIZEL dim = {7, 9}, got = {};
    ASSERT_TRUE(GpiSetBitmapDimension(m.bm, &dim));
    ASSERT_TRUE(GpiQueryBitmapDimension(m.bm, &got));
    EXPECT_EQ(got.cy, 9);
    BITMAPINFOHEADER2 hdr = {};
    hdr.cbFix = 16;
    ASSERT_TRUE(GpiQueryBitmapInfoHeader(m.bm, &hdr));
    EXPECT_EQ(hdr.cx, 7u);
    EXPECT_EQ(hdr.cy, 9u);
    EXPECT_EQ(hdr.cBitCount, 1);
    HBITMAP stale = m.bm;
    GpiSetBitmap(m.ps, 0);
    GpiDeleteBitmap(stale);
    EXPECT_FALSE(GpiQueryBitmapDimension(stale, &got));
    m.bm = GpiCreateBitmap(m.ps, &hdr, 0, nullptr, nullptr);
    EXPECT_NE(m.bm, stale) << "a new bitmap never reuses a stale handle";
    GpiSetBitmap(m.ps, m.bm);
}

/* One row of data per case, written to the bottom row: each format's pel
 * order and colour table. */
TEST_F(BitmapTest, BitsTransferFormats)
{
    MemPS m(10, 2), mono(10, 2, 1);
    {
        BitsInfo i(10, 1, 1); /* most significant bit leftmost */
        i.Color(0) = {0xFF, 0x00, 0x00, 0}; /* blue */
        i.Color(1) = {0x00, 0x00, 0xFF, 0}; /* red */
        BYTE row[4] = {0xA0, 0x40, 0, 0};
        ASSERT_EQ(GpiSetBitmapBits(m.ps, 0, 1, row, i.info), 1);
        /* Bits 1010 0000 01: pels 0, 2 and 9 are 1. */
        EXPECT_EQ(m.At(0, 1), 0xFF0000);
        EXPECT_EQ(m.At(1, 1), 0x0000FF);
        EXPECT_EQ(m.At(2, 1), 0xFF0000);
        EXPECT_EQ(m.At(8, 1), 0x0000FF);
        EXPECT_EQ(m.At(9, 1), 0xFF0000);
        EXPECT_EQ(m.At(0, 0), 0) << "the top row is untouched";
        ASSERT_EQ(GpiSetBitmapBits(mono.ps, 0, 1, row, i.info), 1);
        EXPECT_EQ(mono.At(0, 1), 1) << "1-bit data into 1-bit bitmaps stay bits";
        EXPECT_EQ(mono.At(9, 1), 1);
        EXPECT_EQ(mono.At(1, 1), 0);
    }
    {
        BitsInfo i(10, 1, 8); /* through (blue, green, red, 0) entries */
        i.Color(7) = {0x33, 0x22, 0x11, 0};
        BYTE row[12] = {7, 0};
        ASSERT_EQ(GpiSetBitmapBits(m.ps, 0, 1, row, i.info), 1);
        EXPECT_EQ(m.At(0, 1), 0x112233);
    }
    {
        BitsInfo i(10, 1, 24); /* blue, green, red */
        BYTE row[32] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
        ASSERT_EQ(GpiSetBitmapBits(m.ps, 0, 1, row, i.info), 1);
        EXPECT_EQ(m.At(0, 1), 0x030201);
        EXPECT_EQ(m.At(1, 1), 0x060504);
    }
}

/* Two rows, bottom first, each padded to 4 bytes; read back the same. */
TEST_F(BitmapTest, RowsRunBottomToTopPaddedToFourBytes)
{
    MemPS m(2, 2);
    BitsInfo i(2, 2, 24);
    BYTE data[16] = {
        0x10, 0x00, 0x00, 0x20, 0x00, 0x00, 0xEE, 0xEE, /* bottom row, 2 pad bytes */
        0x00, 0x30, 0x00, 0x00, 0x40, 0x00, 0xEE, 0xEE, /* top row */
    };
    ASSERT_EQ(GpiSetBitmapBits(m.ps, 0, 2, data, i.info), 2);
    EXPECT_EQ(m.At(0, 1), 0x000010);
    EXPECT_EQ(m.At(1, 1), 0x000020);
    EXPECT_EQ(m.At(0, 0), 0x003000);
    EXPECT_EQ(m.At(1, 0), 0x004000);
    BYTE back[16];
    memset(back, 0xAA, sizeof back);
    ASSERT_EQ(GpiQueryBitmapBits(m.ps, 0, 2, back, i.info), 2);
    for (int k : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
        EXPECT_EQ(back[k], data[k]) << k;
    EXPECT_EQ(back[6], 0) << "padding reads as 0";
}

/* Drawing data moves a source rectangle of the data (rows from its
 * bottom) to a target rectangle of the presentation space. */
TEST_F(BitmapTest, DrawBitsTargetAndSourceRectangles)
{
    MemPS m(8, 8);
    m.Fill(0xFFFFFF);
    BitsInfo i(4, 4, 8);
    for (int c = 0; c < 16; c++)
        i.Color(c) = {(BYTE)c, 0, 0, 0};
    BYTE data[16]; /* pel (x, y from the bottom) = 4 y + x */
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            data[y * 4 + x] = (BYTE)(4 * y + x);
    POINTL p[4] = {{3, 2}, {5, 4}, {1, 1}, {3, 3}}; /* 2 x 2 from (1, 1) */
    ASSERT_EQ(GpiDrawBits(m.ps, data, i.info, 4, p, ROP_SRCCOPY, 0), GPI_OK);
    /* Target pel (3, 2) (row 8 - 1 - 2 = 5) gets data (1, 1) = 5. */
    EXPECT_EQ(m.At(3, 5), 5);
    EXPECT_EQ(m.At(4, 5), 6);
    EXPECT_EQ(m.At(3, 4), 9);
    EXPECT_EQ(m.At(4, 4), 10);
    EXPECT_EQ(m.At(5, 5), 0xFFFFFF);
    EXPECT_EQ(m.At(3, 3), 0xFFFFFF);
    EXPECT_EQ(m.At(2, 5), 0xFFFFFF);

    /* A source reaching past the data's bottom-left corner: the pels
     * that exist keep their places in the target, the rest is left. */
    m.Fill(0xFFFFFF);
    POINTL q[4] = {{3, 2}, {6, 5}, {-1, -1}, {2, 2}};
    ASSERT_EQ(GpiDrawBits(m.ps, data, i.info, 4, q, ROP_SRCCOPY, 0), GPI_OK);
    const struct {
        LONG x, y, pel;
    } kCases[] = {
        {4, 3, 0}, {5, 3, 1}, {4, 4, 4}, {5, 4, 5},
        {3, 2, 0xFFFFFF}, {3, 3, 0xFFFFFF}, {4, 2, 0xFFFFFF}, {6, 3, 0xFFFFFF},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(m.At(c.x, 8 - 1 - c.y), c.pel) << c.x << "," << c.y;
}

TEST_F(BitmapTest, BadHeadersAreRefused)
{
    MemPS m(2, 2);
    BitsInfo bad(2, 2, 3);
    BYTE data[16] = {};
    EXPECT_EQ(GpiSetBitmapBits(m.ps, 0, 2, data, bad.info), GPI_ALTERROR);
    BitsInfo huge(1u << 30, 1, 24);
    EXPECT_EQ(GpiSetBitmapBits(m.ps, 0, 1, data, huge.info), GPI_ALTERROR);
    BITMAPINFOHEADER2 hdr = {};
    hdr.cbFix = 16;
    hdr.cx = 4;
    hdr.cy = 4;
    hdr.cPlanes = 2;
    hdr.cBitCount = 24;
    EXPECT_EQ(GpiCreateBitmap(m.ps, &hdr, 0, nullptr, nullptr), (HBITMAP)GPI_ERROR);
    hdr.cPlanes = 1;
    hdr.cx = 1u << 20;
    hdr.cy = 1u << 20;
    EXPECT_EQ(GpiCreateBitmap(m.ps, &hdr, 0, nullptr, nullptr), (HBITMAP)GPI_ERROR);
}

} // namespace
