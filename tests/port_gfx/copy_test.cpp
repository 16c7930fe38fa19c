/*
 * copy_test.cpp --
 *
 *	Moving pixels: areas within and between drawables, 1-bit planes in
 *	the GC's colours through the three kinds of clip mask, images of 1,
 *	8 and 24 bits put into pixmaps, and bitmaps from XBM data and files.
 */
#include "port_fixture.h"

#include "interp/embedded_perl.h"
#include "os2/copy/image.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

class CopyTest : public PortTest {
  protected:
    /* A pixmap whose column x (or row y) has the pixel 0x10 * (x + 1). */
    Pixmap Ramp(int width, int height, bool byRow)
    {
        // A pixel tells which column or row it came from: 0x30 is index 2, since 0x10 * (2 + 1) =
        // 0x30. The copy tests rely on this to see where each pel went.
        Pixmap p = MakePixmap(width, height);
        GC gc = MakeGC();
        for (int i = 0; i < (byRow ? height : width); i++) {
            XSetForeground(display, gc, 0x10 * (unsigned long)(i + 1));
            if (byRow) {
                XFillRectangle(display, p, gc, 0, i, (unsigned)width, 1);
            } else {
                XFillRectangle(display, p, gc, i, 0, 1, (unsigned)height);
            }
        }
        return p;
    }

    // Both mask bits are needed, since MakeGC is told through the mask which fields of v count.
    GC ColorGC(unsigned long fg, unsigned long bg)
    {
        XGCValues v = {};
        v.foreground = fg;
        v.background = bg;
        return MakeGC(GCForeground | GCBackground, &v);
    }
};

// Legends for Picture, which turns each pixel value into the character paired with it.
const std::vector<std::pair<LONG, char>> kBits = {{0, '.'}, {1, '#'}};
const std::vector<std::pair<LONG, char>> kColors = {
    {(LONG)kPaper, '.'}, {(LONG)kRed, 'R'}, {(LONG)kBlue, 'B'}, {(LONG)kGreen, 'G'}};

// Source and destination share pels in all four directions, so a copy that read pels it had
// already overwritten would repeat values. Moving right, columns 0 to 5 go to 2 to 7, and columns
// 2 to 5 are both read and written.
TEST_F(CopyTest, OverlappingAreasWithinOneDrawable)
{
    struct Case {
        bool byRow;
        int srcX, srcY, dstX, dstY;
    };
    const Case cases[] = {
        {false, 0, 0, 2, 0}, /* right, onto itself */
        {false, 2, 0, 0, 0}, /* left */
        {true, 0, 0, 0, 3},  /* down */
        {true, 0, 3, 0, 0},  /* up */
    };
    for (const Case &c : cases) {
        Pixmap p = Ramp(8, 8, c.byRow);
        XCopyArea(display, p, p, MakeGC(), c.srcX, c.srcY, c.byRow ? 8 : 6, c.byRow ? 5 : 8,
                  c.dstX, c.dstY);
        for (int i = 0; i < 8; i++) {
            int moved = c.byRow ? c.dstY : c.dstX, from = c.byRow ? c.srcY : c.srcX;
            int span = c.byRow ? 5 : 6;
            // Inside the moved span the value names the source index, outside it the original one.
            // For the move to the left, column 1 came from column 3 and must be 0x10 * (1 - 0 + 2
            // + 1) = 0x40, while column 6 lies past the span of 6 and keeps 0x70.
            LONG want = i >= moved && i < moved + span ? 0x10 * (i - moved + from + 1)
                                                       : 0x10 * (i + 1);
            LONG got = c.byRow ? Pixel(p, 4, i) : Pixel(p, i, 4);
            EXPECT_EQ(got, want) << "case " << &c - cases << " at " << i;
        }
    }
}

TEST_F(CopyTest, AreaBetweenDrawablesFlipsBothHeights)
{
    Pixmap src = Ramp(4, 10, true);
    Pixmap dst = MakePixmap(6, 3);
    // Presentation Manager counts rows from the bottom, so each side needs its own height: the two
    // source rows start at 10 - 7 - 2 = 1 from the bottom, the destination rows at 3 - 1 - 2 = 0.
    // Source rows 7 and 8 hold 0x80 and 0x90. Using one height for both would pick or fill other
    // rows.
    XCopyArea(display, src, dst, MakeGC(), 0, 7, 2, 2, 3, 1);
    EXPECT_EQ(Pixel(dst, 3, 1), 0x80);
    EXPECT_EQ(Pixel(dst, 4, 2), 0x90);
    EXPECT_EQ(Pixel(dst, 2, 1), (LONG)kPaper);
    EXPECT_EQ(Pixel(dst, 3, 0), (LONG)kPaper);
}

// The pattern differs from its mirror image and from itself upside down, so a flipped copy cannot
// pass the three plane tests that use it.
const std::vector<std::string> kPlane = {
    "##..",
    "#...",
    "..#.",
    "...#",
};

TEST_F(CopyTest, PlaneWithItselfAsClipMaskPaintsOnlyOnes)
{
    Pixmap bitmap = MakeBitmap(kPlane);
    Pixmap p = MakePixmap(6, 6);
    GC gc = ColorGC(kRed, kBlue);
    // No clip origin is set, yet the ones appear at the destination offset (1, 1): the mask has to
    // travel with the plane. Held fixed at (0, 0) it would hide the plane's first 1-bit, because
    // mask pel (1, 1) is 0. Blue must not appear at all.
    gc->clip_mask = bitmap;
    XCopyPlane(display, bitmap, p, gc, 0, 0, 4, 4, 1, 1, 1);
    EXPECT_EQ(Picture(p, kColors),
              "......\n"
              ".RR...\n"
              ".R....\n"
              "...R..\n"
              "....R.\n"
              "......\n");
}

TEST_F(CopyTest, PlaneWithoutClipMaskPaintsBothColours)
{
    Pixmap bitmap = MakeBitmap(kPlane);
    Pixmap p = MakePixmap(6, 6);
    XCopyPlane(display, bitmap, p, ColorGC(kRed, kBlue), 0, 0, 4, 4, 1, 1, 1);
    // The 0-bits are painted too, so the whole 4 x 4 square is covered and only the border around
    // it stays paper.
    EXPECT_EQ(Picture(p, kColors),
              "......\n"
              ".RRBB.\n"
              ".RBBB.\n"
              ".BBRB.\n"
              ".BBBR.\n"
              "......\n");
}

/* Another mask at a clip origin: both colours, only inside the mask. */
TEST_F(CopyTest, PlaneThroughAnotherMaskAtItsOrigin)
{
    Pixmap bitmap = MakeBitmap(kPlane);
    Pixmap mask = MakeBitmap({
        "######",
        "......",
        "######",
        "......",
        "######",
        "######",
    });
    Pixmap p = MakePixmap(6, 6);
    GC gc = ColorGC(kRed, kBlue);
    gc->clip_mask = mask;
    // The mask's columns now cover 1 to 6, which takes in the whole copied square, and its rows
    // stay in place. Rows 1 and 3 of the mask are empty, so of the plane only its rows 1 and 3,
    // landing on rows 2 and 4, get through.
    gc->clip_x_origin = 1;
    gc->clip_y_origin = 0;
    XCopyPlane(display, bitmap, p, gc, 0, 0, 4, 4, 1, 1, 1);
    EXPECT_EQ(Picture(p, kColors),
              "......\n"
              "......\n"
              ".RBBB.\n"
              "......\n"
              ".BBBR.\n"
              "......\n");
}

TEST_F(CopyTest, OtherPlanesPanic)
{
    // The lambda given to RunInEval captures nothing and receives a single pointer, so all it
    // needs travels in this structure.
    struct Args {
        Display *display;
        Pixmap bitmap;
        GC gc;
    } args = {display, MakeBitmap(kPlane), MakeGC()};
    Outcome out = RunInEval(
        [](void *data) {
            Args *a = (Args *)data;
            // The last argument, 2, is the plane; the other plane tests pass 1.
            XCopyPlane(a->display, a->bitmap, a->bitmap, a->gc, 0, 0, 1, 1, 0, 0, 2);
        },
        &args);
    EXPECT_TRUE(out.died);
    EXPECT_NE(out.stderrText.find("Unexpected plane specified for XCopyPlane"), std::string::npos)
        << out.stderrText;
}

/* XBM order: the least significant bit of a byte is its leftmost pel,
 * so 0x01 lights the first pel and 0x80 the eighth. */
TEST_F(CopyTest, BitmapFromDataInXbmOrder)
{
    // Ten pels take two bytes a row. Row 0 lights pel 0; in row 1, 0x80 lights pel 7 and bit 1 of
    // the second byte lights pel 8 + 1 = 9.
    const char data[] = {0x01, 0x00, (char)0x80, 0x02};
    Pixmap bitmap = XCreateBitmapFromData(display, display->screens[0].root, data, 10, 2);
    ASSERT_NE(bitmap, None);
    EXPECT_EQ(Picture(bitmap, kBits), "#.........\n.......#.#\n");
    Zel_FreePixmap(display, bitmap);
}

TEST_F(CopyTest, AlignedDataRunsBottomUpInPaddedRows)
{
    /* 10 pels wide, 2 bytes a row; the padding bits of the image are
     * junk that the aligned copy keeps, the added bytes are 0. */
    unsigned char rows[3][2] = {{0x80, 0x7F}, {0x01, 0xC0}, {0xFF, 0xFF}};
    XImage image = {};
    image.width = 10;
    image.height = 3;
    image.bits_per_pixel = 1;
    image.bytes_per_line = 2;
    image.bitmap_bit_order = LSBFirst;
    image.data = (char *)rows;
    unsigned char *data = (unsigned char *)ZelAlignImageData(&image, 4, MSBFirst);
    ASSERT_NE(data, nullptr);
    // The last image row comes first, each row is padded from 2 to 4 bytes, and the bits of each
    // byte are reversed because the image is LSBFirst and MSBFirst is asked for. Row 1 turns from
    // 01 C0 into 80 03, and row 0 from 80 7F into 01 FE.
    const unsigned char want[12] = {0xFF, 0xFF, 0, 0, 0x80, 0x03, 0, 0, 0x01, 0xFE, 0, 0};
    EXPECT_EQ(memcmp(data, want, sizeof want), 0);
    // The aligned copy is a separate heap block that the caller has to free.
    free(data);

    image.bits_per_pixel = 8;
    Outcome out = RunInEval([](void *im) { ZelAlignImageData((XImage *)im, 4, 1); }, &image);
    EXPECT_NE(out.stderrText.find("ZelAlignImageData: Can't handle image depths greater than 1."),
              std::string::npos)
        << out.stderrText;
}

/* A 1-bit image in MSB order with padded rows onto a colour pixmap:
 * 1-bits in the foreground, 0-bits in the background. */
TEST_F(CopyTest, PutOfOneBitImageWithPaddingAndBitOrder)
{
    // With the high bit leftmost, 0xA0 lights pels 0 and 2 and 0x40 in the second byte lights pel
    // 9; in the next row 0x80 lights pel 8. Ten pels need only two bytes, so the 0xEE bytes are
    // padding that must not show up or shift the second row.
    unsigned char rows[2][3] = {{0xA0, 0x40, 0xEE}, {0x00, 0x80, 0xEE}};
    XImage image = {};
    image.width = 10;
    image.height = 2;
    image.bits_per_pixel = 1;
    image.depth = 1;
    image.bytes_per_line = 3;
    image.bitmap_bit_order = MSBFirst;
    image.data = (char *)rows;
    Pixmap p = MakePixmap(10, 2);
    ZelPutImage(NULL, 0, display, p, ColorGC(kRed, kBlue), &image, 0, 0, 0, 0, 10, 2);
    EXPECT_EQ(Picture(p, kColors), "RBRBBBBBBR\nBBBBBBBBRB\n");
}

TEST_F(CopyTest, PutOfEightBitImageThroughTheColourTable)
{
    unsigned long colors[3] = {kRed, kGreen, kBlue};
    // Each byte is an index into colors. The fourth byte of a row is padding for a width of 3, so
    // row 1 reads 2, 2, 1 and gives BBG.
    unsigned char data[2][4] = {{0, 1, 2, 0}, {2, 2, 1, 0}};
    Visual *visual = display->screens[0].root_visual;
    XImage *image = XCreateImage(display, visual, 8, ZPixmap, 0, (char *)data, 3, 2, 32, 0);
    ASSERT_NE(image, nullptr);
    // These two fields are set by hand to describe the array above: one byte a pel, four bytes a
    // row.
    image->bits_per_pixel = 8;
    image->bytes_per_line = 4;
    Pixmap p = MakePixmap(3, 2);
    ZelPutImage(colors, 3, display, p, MakeGC(), image, 0, 0, 0, 0, 3, 2);
    EXPECT_EQ(Picture(p, kColors), "RGB\nBBG\n");
    // The pels live on the stack, and destroy_image frees the data an image still points to, so
    // the pointer has to be cleared first.
    image->data = NULL;
    image->f.destroy_image(image);
}

TEST_F(CopyTest, PutOfTwentyFourBitImageKeepsThePelOrder)
{
    Visual *visual = display->screens[0].root_visual;
    ASSERT_EQ(visual->c_class, TrueColor);
    XImage *image = XCreateImage(display, visual, 24, ZPixmap, 0, NULL, 3, 2, 32, 0);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->bits_per_pixel, 24);
    // Three pels of 3 bytes make 9, rounded up to the 32-bit pad gives 12.
    ASSERT_EQ(image->bytes_per_line, 12);
    // The image was created without data. The buffer comes from the heap so that destroy_image can
    // release it along with the image.
    image->data = (char *)calloc(12 * 2, 1);
    const unsigned long pixels[2][3] = {{kRed, kGreen, kBlue}, {0x123456, kBlue, kRed}};
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
            image->f.put_pixel(image, x, y, pixels[y][x]);
        }
    }
    // Twelve bytes on is the start of row 1, whose first pel is 0x123456 and so is stored as 56 34
    // 12.
    const unsigned char *pel = (const unsigned char *)image->data + 12;
    EXPECT_EQ(pel[0], 0x56) << "blue first";
    EXPECT_EQ(pel[2], 0x12) << "red last";
    Pixmap p = MakePixmap(3, 2);
    ZelPutImage(NULL, 0, display, p, MakeGC(), image, 0, 0, 0, 0, 3, 2);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
            EXPECT_EQ((unsigned long)Pixel(p, x, y), pixels[y][x]) << x << "," << y;
        }
    }
    image->f.destroy_image(image);
}

/* Two puts of 50-row strips fill the top half, then the bottom half;
 * an area put elsewhere changes only its own square. */
TEST_F(CopyTest, PutsOfPartsLandWhereTheySay)
{
    Visual *visual = display->screens[0].root_visual;
    XImage *image = XCreateImage(display, visual, 24, ZPixmap, 0, NULL, 100, 100, 32, 0);
    image->data = (char *)calloc((size_t)image->bytes_per_line * 100, 1);
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 100; x++) {
            image->f.put_pixel(image, x, y, y < 50 ? kRed : kBlue);
        }
    }
    Pixmap p = MakePixmap(100, 100);
    GC gc = MakeGC();
    ZelPutImage(NULL, 0, display, p, gc, image, 0, 0, 0, 0, 100, 50);
    EXPECT_EQ(Pixel(p, 50, 49), (LONG)kRed);
    // The first strip ends exactly at row 49; the row after it is still untouched.
    EXPECT_EQ(Pixel(p, 50, 50), (LONG)kPaper);
    // Source and destination both start at row 50, so a put that ignored the source offset would
    // paint red here.
    ZelPutImage(NULL, 0, display, p, gc, image, 0, 50, 0, 50, 100, 50);
    EXPECT_EQ(Pixel(p, 50, 50), (LONG)kBlue);
    EXPECT_EQ(Pixel(p, 0, 99), (LONG)kBlue);

    Pixmap q = MakePixmap(100, 100);
    // Source (0, 60) lies in the blue half and goes to (20, 30). The picture below spans columns
    // 18 to 31 and rows 28 to 41, which leaves a margin of two pels around the square to catch any
    // spill.
    ZelPutImage(NULL, 0, display, q, gc, image, 0, 60, 20, 30, 10, 10);
    std::string square;
    for (int y = 28; y < 42; y++) {
        for (int x = 18; x < 32; x++) {
            square += Pixel(q, x, y) == (LONG)kBlue ? 'B' : Pixel(q, x, y) == (LONG)kPaper ? '.' : '?';
        }
        square += '\n';
    }
    std::string edge(14, '.'), inside = ".." + std::string(10, 'B') + "..";
    std::string want = edge + "\n" + edge + "\n";
    for (int i = 0; i < 10; i++) want += inside + "\n";
    want += edge + "\n" + edge + "\n";
    EXPECT_EQ(square, want);
    image->f.destroy_image(image);
}

TEST_F(CopyTest, ImageRowLengths)
{
    struct Case {
        unsigned depth, width;
        int bytesPerLine, bitsPerPixel, want;
    };
    // A bytesPerLine of 0 asks for the row length to be computed, rounded up to 32 bits: 10 bytes
    // become 12, 33 bits become 8 bytes, and 5 * 3 = 15 bytes become 16. A nonzero length is kept,
    // even the odd 17.
    const Case cases[] = {
        {8, 10, 0, 8, 12},
        {1, 33, 0, 1, 8},
        {24, 5, 0, 24, 16},
        {8, 10, 17, 8, 17}, /* as given */
    };
    // A copy is changed, so the display's own visual stays TrueColor for the 24-bit case.
    Visual pseudo = *display->screens[0].root_visual;
    pseudo.c_class = PseudoColor;
    for (const Case &c : cases) {
        Visual *visual = c.depth == 24 ? display->screens[0].root_visual : &pseudo;
        XImage *image = XCreateImage(display, visual, c.depth, ZPixmap, 0, NULL, c.width, 4, 32,
                                     c.bytesPerLine);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->bytes_per_line, c.want) << "depth " << c.depth;
        EXPECT_EQ(image->bits_per_pixel, c.bitsPerPixel) << "depth " << c.depth;
        EXPECT_EQ(image->bitmap_unit, 32);
        EXPECT_EQ(image->bitmap_bit_order, MSBFirst);
        // Only 24-bit images get a put_pixel function; for the others the pointer is NULL, so
        // callers must write the data themselves.
        EXPECT_EQ(image->f.put_pixel != NULL, c.bitsPerPixel == 24);
        image->f.destroy_image(image);
    }
}

class BitmapFileTest : public CopyTest {
  protected:
    // The file to delete in TearDown; empty when the test wrote none. It holds one path, so call
    // Write at most once a test.
    std::string path_;

    void Write(const char *text)
    {
        // mkstemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/zel-xbm-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, text, strlen(text)), (ssize_t)strlen(text));
        close(fd);
        path_ = name;
    }
    void TearDown() override
    {
        if (!path_.empty()) {
            unlink(path_.c_str());
        }
        CopyTest::TearDown();
    }
};

TEST_F(BitmapFileTest, ReadsSizeHotSpotAndBits)
{
    // Nine pels take two bytes a row: 0x01, 0x01 light pels 0 and 8 of the first row, and 0x80
    // lights pel 7 of the second.
    Write("#define t_width 9\n#define t_height 2\n#define t_x_hot 4\n#define t_y_hot 1\n"
          "static unsigned char t_bits[] = {\n 0x01, 0x01, 0x80, 0x00 };\n");
    unsigned width = 0, height = 0;
    int hotX = 0, hotY = 0;
    Pixmap bitmap = None;
    ASSERT_EQ(XReadBitmapFile(display, display->screens[0].root, path_.c_str(), &width,
                              &height, &bitmap, &hotX, &hotY),
              0);
    EXPECT_EQ(width, 9u);
    EXPECT_EQ(height, 2u);
    EXPECT_EQ(hotX, 4);
    EXPECT_EQ(hotY, 1);
    EXPECT_EQ(Picture(bitmap, kBits), "#.......#\n.......#.\n");
    Zel_FreePixmap(display, bitmap);
}

TEST_F(BitmapFileTest, UnreadableOrMalformedFilesGiveTwo)
{
    // Recognisable starting values, to show afterwards that neither failure wrote to them.
    unsigned width = 7, height = 7;
    Pixmap bitmap = 77;
    EXPECT_EQ(XReadBitmapFile(display, None, "/nonexistent/zel.xbm", &width, &height, &bitmap,
                              NULL, NULL),
              2);
    // The size of 8 x 2 calls for two bytes but the array has one. The result is the same 2 as for
    // a file that cannot be opened, so callers cannot tell the two failures apart.
    Write("#define t_width 8\n#define t_height 2\nstatic char t_bits[] = { 0x01 };\n");
    EXPECT_EQ(XReadBitmapFile(display, None, path_.c_str(), &width, &height, &bitmap, NULL,
                              NULL),
              2);
    EXPECT_EQ(width, 7u) << "outputs are left alone on failure";
    EXPECT_EQ(bitmap, 77UL);
}

} // namespace
