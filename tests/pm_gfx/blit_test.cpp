/*
 * blit_test.cpp --
 *
 *	Bit-block transfers: ternary raster operations on known pels, 1-bit
 *	sources on colour targets, 1-bit targets, and overlapping copies.
 */
#include "gfx_fixture.h"

namespace {

class BlitTest : public GfxTest {};

LONG Blit(HPS dst, HPS src, LONG x, LONG y, LONG w, LONG h, LONG sx, LONG sy, LONG rop)
{
    POINTL p[3] = {{x, y}, {x + w, y + h}, {sx, sy}};
    return GpiBitBlt(dst, src, 3, p, rop, BBO_IGNORE);
}

/* Each operation on pattern P (the target's colour), source S and
 * destination D, written out from its definition. */
TEST_F(BlitTest, RopsOnKnownPixels)
{
    const uint32_t P = 0x5AC30F, S = 0x33F00F, D = 0x0F55AA, M = 0xFFFFFF;
    struct Case {
        LONG rop;
        uint32_t expect;
    };
    const Case cases[] = {
        {0xE2, (P & S) | (D & ~S & M)},  /* pattern where S is 1, else D */
        {0xCA, (S & P) | (D & ~P & M)},  /* source where P is 1, else D */
        {0xAC, (D & P) | (S & ~P & M)},  /* destination where P is 1, else S */
        {0x88, S & D},
        {0xEE, S | D},
        {ROP_SRCCOPY, S},
        {ROP_SRCINVERT, S ^ D},
        {ROP_PATCOPY, P},
        {ROP_DSTINVERT, ~D & M},
        {ROP_ZERO, 0},
    };
    MemPS src(4, 4), dst(4, 4);
    src.Fill((LONG)S);
    for (const Case &c : cases) {
        dst.Fill((LONG)D);
        GpiSetColor(dst.ps, (LONG)P);
        ASSERT_EQ(Blit(dst.ps, src.ps, 1, 1, 2, 2, 0, 0, c.rop), GPI_OK);
        EXPECT_EQ(dst.At(1, 1), (LONG)c.expect) << "rop 0x" << std::hex << c.rop;
        EXPECT_EQ(dst.At(3, 3), (LONG)D) << "outside, rop 0x" << std::hex << c.rop;
    }
}

/* A 1-bit source with two marked pels: (0, top row) and (3, bottom row). */
void MarkMono(MemPS &mono)
{
    mono.Fill(0);
    RECTL a = {0, 3, 1, 4}, b = {3, 0, 4, 1};
    WinFillRect(mono.ps, &a, 1);
    WinFillRect(mono.ps, &b, 1);
}

TEST_F(BlitTest, MonoSourceCopyTakesColourAndBackColour)
{
    MemPS mono(4, 4, 1), dst(4, 4);
    MarkMono(mono);
    ASSERT_EQ(mono.At(0, 0), 1);
    ASSERT_EQ(mono.At(3, 3), 1);
    dst.Fill(0x777777);
    GpiSetColor(dst.ps, 0xFF0000);
    GpiSetBackColor(dst.ps, 0x0000FF);
    Blit(dst.ps, mono.ps, 0, 0, 4, 4, 0, 0, ROP_SRCCOPY);
    EXPECT_EQ(dst.At(0, 0), 0xFF0000);
    EXPECT_EQ(dst.At(3, 3), 0xFF0000);
    EXPECT_EQ(dst.At(1, 1), 0x0000FF);
    /* 0x33 turns the mapping round. */
    Blit(dst.ps, mono.ps, 0, 0, 4, 4, 0, 0, ROP_NOTSRCCOPY);
    EXPECT_EQ(dst.At(0, 0), 0x0000FF);
    EXPECT_EQ(dst.At(1, 1), 0xFF0000);
}

TEST_F(BlitTest, MonoSourceWithE2IsAMask)
{
    MemPS mono(4, 4, 1), dst(4, 4);
    MarkMono(mono);
    dst.Fill(0x777777);
    GpiSetColor(dst.ps, 0x00FF00);
    GpiSetPattern(dst.ps, PATSYM_SOLID);
    Blit(dst.ps, mono.ps, 0, 0, 4, 4, 0, 0, 0xE2);
    for (LONG row = 0; row < 4; row++)
        for (LONG x = 0; x < 4; x++) {
            bool bit = (x == 0 && row == 0) || (x == 3 && row == 3);
            EXPECT_EQ(dst.At(x, row), bit ? 0x00FF00 : 0x777777) << x << "," << row;
        }
}

TEST_F(BlitTest, MonoOntoMonoIsBitwiseAndColourOntoMonoKeepsBitZero)
{
    MemPS a(4, 4, 1), b(4, 4, 1), colour(4, 4);
    MarkMono(a);
    b.Fill(1);
    Blit(b.ps, a.ps, 0, 0, 4, 4, 0, 0, ROP_NOTSRCCOPY);
    EXPECT_EQ(b.At(0, 0), 0);
    EXPECT_EQ(b.At(1, 1), 1);
    Blit(b.ps, a.ps, 0, 0, 4, 4, 0, 0, ROP_SRCAND);
    EXPECT_EQ(b.At(1, 1), 0);
    colour.Fill(0x123457);
    RECTL odd = {0, 0, 2, 4};
    WinFillRect(colour.ps, &odd, 0xFFFFFE);
    Blit(b.ps, colour.ps, 0, 0, 4, 4, 0, 0, ROP_SRCCOPY);
    EXPECT_EQ(b.At(0, 0), 0);
    EXPECT_EQ(b.At(3, 0), 1);
    /* Colour drawn onto the 1-bit bitmap stores its lowest bit too. */
    RECTL one = {0, 0, 1, 1};
    WinFillRect(b.ps, &one, 0xABCDEF);
    EXPECT_EQ(b.At(0, 3), 1);
}

/* A copy within one presentation space reads the pels as they were. */
TEST_F(BlitTest, OverlappingCopyWithinOnePS)
{
    const LONG W = 16, H = 12;
    MemPS m(W, H);
    for (LONG x = 0; x < W; x++)
        for (LONG y = 0; y < H; y++) {
            RECTL rc = {x, y, x + 1, y + 1};
            WinFillRect(m.ps, &rc, x * 0x100 + y);
        }
    LONG before[H][W];
    for (LONG row = 0; row < H; row++)
        for (LONG x = 0; x < W; x++)
            before[row][x] = m.At(x, row);
    struct Shift {
        LONG dx, dy;
    };
    for (Shift s : {Shift{3, 2}, Shift{-2, -2}}) {
        for (LONG x = 0; x < W; x++)
            for (LONG y = 0; y < H; y++) {
                RECTL rc = {x, y, x + 1, y + 1};
                WinFillRect(m.ps, &rc, before[H - 1 - y][x]);
            }
        /* Move [2, 12) x [2, 9) by (dx, dy). */
        Blit(m.ps, m.ps, 2 + s.dx, 2 + s.dy, 10, 7, 2, 2, ROP_SRCCOPY);
        for (LONG y = 2; y < 9; y++)
            for (LONG x = 2; x < 12; x++)
                EXPECT_EQ(m.At(x + s.dx, H - 1 - (y + s.dy)), before[H - 1 - y][x])
                    << "shift " << s.dx << "," << s.dy << " pel " << x << "," << y;
    }
}

/* A stretched source that reaches far past the store: within one PS as
 * from another, pels whose source is outside are left alone, and only
 * what the store holds is read. */
TEST_F(BlitTest, StretchWithinOnePSReadsOnlyTheStore)
{
    const LONG W = 8, H = 8;
    MemPS one(W, H), other(W, H);
    for (MemPS *m : {&one, &other}) {
        m->Fill(0xFFFFFF);
        RECTL corner = {0, 0, 4, 4};
        WinFillRect(m->ps, &corner, 0xFF0000);
    }
    MemPS copy(W, H);
    copy.Fill(0xFFFFFF);
    for (const LONG side : {2 * W, 16384L}) {
        POINTL p[4] = {{0, 0}, {W, H}, {0, 0}, {side, side}};
        ASSERT_EQ(GpiBitBlt(one.ps, one.ps, 4, p, ROP_SRCCOPY, 0), GPI_OK);
        ASSERT_EQ(GpiBitBlt(copy.ps, other.ps, 4, p, ROP_SRCCOPY, 0), GPI_OK);
        for (LONG row = 0; row < H; row++)
            for (LONG x = 0; x < W; x++)
                ASSERT_EQ(one.At(x, row), copy.At(x, row)) << side << ": " << x << "," << row;
        EXPECT_EQ(one.At(0, H - 1), 0xFF0000) << side;
        EXPECT_EQ(one.At(W - 1, 0), 0xFFFFFF) << side;
    }
}

TEST_F(BlitTest, SourceNeededButMissingFails)
{
    MemPS dst(4, 4);
    EXPECT_EQ(Blit(dst.ps, 0, 0, 0, 4, 4, 0, 0, ROP_SRCCOPY), GPI_ERROR);
    EXPECT_EQ(LastError(), (ERRORID)PMERR_INV_HPS);
    EXPECT_EQ(Blit(dst.ps, 0, 0, 0, 4, 4, 0, 0, ROP_PATCOPY), GPI_OK);
}

} // namespace
