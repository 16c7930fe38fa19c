/*
 * gif_test.cpp --
 *
 *	The GIF reader on files built here code by code: colour tables of
 *	each size, interlaced rows, the first of two images, a frame smaller
 *	than the screen, the transparent index and its colour, an area from
 *	the middle of the picture, clear codes at the start and in the
 *	middle, and data that ends or goes wrong early.
 */
#include <gtest/gtest.h>

#include "format_case.h"

#include <stdlib.h>

namespace {

using Strings = std::vector<std::string>;

/* Colour i of a global table, and of a local one. */
std::string
GlobalColor(int i)
{
    // Red rises and green falls with the index while blue stays 07, so colour 3 is "03fc07". No
    // entry is black, which keeps decoded pixels apart from untouched ones.
    char text[8];
    snprintf(text, sizeof(text), "%02x%02x07", i & 0xFF, (255 - i) & 0xFF);
    return text;
}

std::string
LocalColor(int i)
{
    // Blue is c8 here and 07 in the global table, which tells the two tables apart even where an
    // index is the same.
    char text[8];
    snprintf(text, sizeof(text), "%02x%02xc8", i & 0xFF, i & 0xFF);
    return text;
}

/* Codes of a code size packed as the decoder expects their widths. */
std::string
Lzw(int size, const std::vector<int> &codes)
{
    // The clear code follows the plain indices, the end code is one more, and the first free code
    // is clear + 2. For size 2 these are 4, 5 and 6, and codes start 3 bits wide.
    int clear = 1 << size, width = size + 1, next = clear + 2, bitCount = 0;
    bool first = true;
    std::string bytes;

    for (int code : codes) {
        for (int i = 0; i < width; i++, bitCount++) {
            // Bits fill a byte from the lowest up, and codes run across byte borders, so a new
            // byte starts whenever eight bits are used.
            if (bitCount % 8 == 0) {
                bytes += '\0';
            }
            bytes.back() = (char)(bytes.back() | (((code >> i) & 1) << (bitCount % 8)));
        }
        if (code == clear) {
            // Reset only after the clear code has been packed, as that code still has the old
            // width.
            width = size + 1;
            next = clear + 2;
            first = true;
        } else if (first) {
            // The first code after a clear has no predecessor to form a table entry with, so the
            // next free code stays put.
            first = false;
        } else if (next < 4096 && ++next >= (1 << width) && width < 12) {
            // The width grows once the next free code no longer fits. With size 2, the codes 4, 1,
            // 2, 3 take 3 bits each; the 3 moves next to 8, so the following code takes 4 bits.
            // Twelve bits is the most.
            width++;
        }
    }
    return bytes;
}

/* A GIF file, block by block. */
struct Gif {
    std::string bytes;

    static std::string Le16(int n) { return {(char)(n & 0xFF), (char)(n >> 8)}; }
    static int SizeCode(int entries)
    {
        int s = 0;
        // A size code s stands for 2 << s entries: 2 gives 0, 4 gives 1 and 256 gives 7. Counts in
        // between round up, and the callers write the full rounded table.
        while ((2 << s) < entries) {
            s++;
        }
        return s;
    }
    static std::string Table(int entries, std::string (*color)(int))
    {
        std::string table;
        for (int i = 0; i < entries; i++) {
            // The colour text is read back as one number with red on top, then split into three
            // bytes.
            unsigned value = (unsigned)strtoul(color(i).c_str(), nullptr, 16);
            table += {(char)(value >> 16), (char)(value >> 8), (char)value};
        }
        return table;
    }

    Gif &Screen(int w, int h, int entries, const char *signature = "GIF89a")
    {
        // Assigns rather than appends, so Screen has to be the first call of a chain.
        bytes = std::string(signature) + Le16(w) + Le16(h);
        // The top bit announces a global table and the low bits carry its size code; the
        // background index and aspect ratio are left 0.
        bytes += {(char)(0x80 | SizeCode(entries)), 0, 0};
        bytes += Table(2 << SizeCode(entries), GlobalColor);
        return *this;
    }
    Gif &Control(int transparent)
    {
        // The length is given because the text holds zero bytes. The 4 is the block's size and the
        // 1 says a transparent index is present; two delay bytes come before the index. The block
        // applies to the image after it, so Control goes before Image.
        bytes += std::string("!\xF9\x04\x01\0\0", 6) + (char)transparent + '\0';
        return *this;
    }
    /* An image descriptor and its data, the codes of a code size with a
     * local table of localEntries when not 0, cut to keep bytes of data
     * when keep is not negative. */
    Gif &Image(int w, int h, bool interlaced, int localEntries, int size,
               const std::vector<int> &codes, int keep = -1)
    {
        // 0x40 marks interlaced rows; 0x80 marks a local table, with its size code in the low
        // bits.
        int flags = (interlaced ? 0x40 : 0) | (localEntries ? 0x80 | SizeCode(localEntries) : 0);
        bytes += "," + Le16(0) + Le16(0) + Le16(w) + Le16(h) + (char)flags;
        if (localEntries) {
            bytes += Table(2 << SizeCode(localEntries), LocalColor);
        }
        std::string data = Lzw(size, codes);
        if (keep >= 0) {
            data.resize((size_t)keep);
        }
        bytes += (char)size;
        // The length of a data block is one byte, so longer data is split into pieces of at most
        // 255.
        for (size_t at = 0; at < data.size(); at += 255) {
            std::string part = data.substr(at, 255);
            bytes += (char)part.size() + part;
        }
        // An empty block ends the data. Cut data goes without it, so the file stops in the middle
        // of the image unless something is appended.
        if (keep < 0) {
            bytes += '\0';
        }
        return *this;
    }
    Gif &End()
    {
        bytes += ';';
        return *this;
    }
};

class GifTest : public FormatCase {
  protected:
    void TearDown() override
    {
        // The colour is a Perl package variable that outlives the test, so it is unset here to
        // keep later tests from inheriting it.
        SetTransparentColor(nullptr);
        FormatCase::TearDown();
    }

    PhotoMasterRecord *Read(const Gif &gif, std::vector<Arg> options = {})
    {
        return FormatCase::Read(gif.bytes, options);
    }
    static void SetTransparentColor(const char *name)
    {
        dTHX;
        // GV_ADD creates the variable when it does not exist yet, so the value is never null.
        SV *sv = get_sv("Zel::TRANSPARENT_GIF_COLOR", GV_ADD);
        if (name != nullptr) {
            sv_setpv(sv, name);
        } else {
            sv_setsv(sv, &PL_sv_undef);
        }
    }
    static Strings Globals(std::vector<int> indices)
    {
        Strings colors;
        for (int i : indices) {
            colors.push_back(GlobalColor(i));
        }
        return colors;
    }
};

TEST_F(GifTest, BothSignaturesAreReadAndNoOther)
{
    for (const char *signature : {"GIF87a", "GIF89a"}) {
        // With a code size of 2, 4 clears the table, 3 and 1 are the pixels and 5 ends the image.
        PhotoMasterRecord *p = Read(Gif().Screen(2, 1, 4, signature).Image(2, 1, false, 0, 2,
                                                                          {4, 3, 1, 5}));
        ASSERT_NE(p, nullptr) << signature << ": " << Result();
        EXPECT_EQ(Row(p, 0, 0, 1), Globals({3, 1})) << signature;
    }
    EXPECT_EQ(Read(Gif().Screen(2, 1, 4, "GIF88a").Image(2, 1, false, 0, 2, {4, 3, 1, 5})),
              nullptr);
    // Only the start is compared, since the file's name ends in random characters.
    EXPECT_EQ(Result().rfind("couldn't recognize data in image file \"/tmp/photo_format_", 0), 0u)
        << Result();
}

TEST_F(GifTest, ColourTablesHoldTwoToThePowerOfSizeCodePlusOne)
{
    for (int entries : {2, 4, 8, 256}) {
        int last = entries - 1;
        // The code size stays 8 whatever the table's length, so 256 and 257 remain clear and end,
        // and the last index tests only how much of the table was read.
        PhotoMasterRecord *global = Read(Gif().Screen(2, 1, entries).Image(
            2, 1, false, 0, 8, {256, last, 0, 257}));
        ASSERT_NE(global, nullptr) << entries << ": " << Result();
        EXPECT_EQ(Row(global, 0, 0, 1), Globals({last, 0})) << entries << " global entries";

        // The screen has just two global colours, so the last index of a larger table can come
        // only from the local one.
        PhotoMasterRecord *local = Read(Gif().Screen(2, 1, 2).Image(
            2, 1, false, entries, 8, {256, last, 0, 257}).End());
        ASSERT_NE(local, nullptr) << entries << ": " << Result();
        EXPECT_EQ(Row(local, 0, 0, 1), (Strings{LocalColor(last), LocalColor(0)}))
            << entries << " local entries";
    }
}

TEST_F(GifTest, InterlacedRowsComeInPassOrder)
{
    PhotoMasterRecord *p = Read(Gif().Screen(1, 3, 4).Image(1, 3, true, 0, 2, {4, 1, 2, 3, 5}));
    ASSERT_NE(p, nullptr) << Result();
    EXPECT_EQ((Strings{Pixel(p, 0, 0), Pixel(p, 0, 1), Pixel(p, 0, 2)}), Globals({1, 3, 2}))
        << "pass 0 fills row 0, pass 1 none, pass 2 row 2, pass 3 row 1";

    // The indices 0 to 9 arrive in file order: rows 0 and 8 take 0 and 1, row 4 takes 2, rows 2
    // and 6 take 3 and 4, and the odd rows take 5 to 9.
    PhotoMasterRecord *tall = Read(Gif().Screen(1, 10, 16).Image(
        1, 10, true, 0, 4, {16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17}));
    ASSERT_NE(tall, nullptr) << Result();
    Strings rows;
    for (int y = 0; y < 10; y++) {
        rows.push_back(Pixel(tall, 0, y));
    }
    EXPECT_EQ(rows, Globals({0, 5, 3, 6, 2, 7, 4, 8, 1, 9})) << "rows 0 8 | 4 | 2 6 | 1 3 5 7 9";
}

TEST_F(GifTest, OnlyTheFirstImageIsShownFromTheScreenCorner)
{
    PhotoMasterRecord *p = Read(Gif()
                                    .Screen(4, 2, 4)
                                    .Image(2, 2, false, 0, 2, {4, 1, 2, 3, 1, 5})
                                    .Image(4, 2, false, 0, 2, {4, 0, 0, 0, 0, 0, 0, 0, 0, 5})
                                    .End());
    ASSERT_NE(p, nullptr) << Result();
    EXPECT_EQ(Row(p, 0, 0, 3), Globals({1, 2, 3, 1}))
        << "a 2 x 2 frame is decoded as a row of the 4-wide screen";
    // The second image would paint the whole screen with colour 0, "00ff07", so zeros here also
    // show that it was not drawn.
    EXPECT_EQ(Row(p, 1, 0, 3), Strings(4, "000000")) << "the rest of the screen stays zero";
}

TEST_F(GifTest, TheTransparentIndexTakesTheNamedColour)
{
    Gif gif = Gif().Screen(2, 1, 4).Control(2).Image(2, 1, false, 0, 2, {4, 2, 1, 5}).End();

    PhotoMasterRecord *plain = Read(gif);
    ASSERT_NE(plain, nullptr) << Result();
    EXPECT_EQ(Row(plain, 0, 0, 1), Globals({2, 1})) << "unset: the table's colour";
    EXPECT_EQ(Result(), "");

    // The same bytes are read again with only the variable changed, so the reader has to look it
    // up on each read.
    SetTransparentColor("blue");
    PhotoMasterRecord *blue = Read(gif);
    ASSERT_NE(blue, nullptr) << Result();
    EXPECT_EQ(Row(blue, 0, 0, 1), (Strings{"0000ff", GlobalColor(1)}));

    SetTransparentColor("no such colour");
    PhotoMasterRecord *unknown = Read(gif);
    ASSERT_NE(unknown, nullptr) << Result();
    // A name that is no colour falls back to the table's own, and the read still succeeds.
    EXPECT_EQ(Row(unknown, 0, 0, 1), Globals({2, 1}));
    EXPECT_EQ(Result(), "") << "no message of the colour lookup is left";
}

TEST_F(GifTest, FromTakesTheAreaOfThePicture)
{
    std::vector<int> codes = {256};
    // Pixel (x, y) holds index (y * 20 + x) % 256. The codes are many enough to widen from 9 to 10
    // bits and to need two data blocks.
    for (int i = 0; i < 400; i++) {
        codes.push_back(i % 256);
    }
    codes.push_back(257);
    PhotoMasterRecord *p = Read(Gif().Screen(20, 20, 256).Image(20, 20, false, 0, 8, codes),
                                {Word("-from"), Number(10), Number(10), Number(15), Number(15)});
    ASSERT_NE(p, nullptr) << Result();
    // The second corner is exclusive: 10 to 15 gives 5 columns and rows, and the first pixel is 10
    // * 20 + 10 = 210.
    EXPECT_EQ(p->width, 5);
    EXPECT_EQ(p->height, 5);
    EXPECT_EQ(Row(p, 0, 0, 4), Globals({210, 211, 212, 213, 214}));
    EXPECT_EQ(Row(p, 4, 0, 4), Globals({(14 * 20 + 10) % 256, (14 * 20 + 11) % 256,
                                        (14 * 20 + 12) % 256, (14 * 20 + 13) % 256,
                                        (14 * 20 + 14) % 256}));
}

TEST_F(GifTest, ClearCodesAreSkippedAtTheStartAndRestartTheTables)
{
    PhotoMasterRecord *leading = Read(Gif().Screen(4, 1, 4).Image(
        4, 1, false, 0, 2, {4, 4, 4, 1, 6, 1, 5}));
    ASSERT_NE(leading, nullptr) << Result();
    EXPECT_EQ(Row(leading, 0, 0, 3), Globals({1, 1, 1, 1})) << "code 6 is 1 1 after any clears";

    /* Before the clear, 6 is "1 2"; after it, "3 0". */
    PhotoMasterRecord *middle = Read(Gif().Screen(8, 1, 4).Image(
        8, 1, false, 0, 2, {4, 1, 2, 6, 4, 3, 0, 6, 5}));
    ASSERT_NE(middle, nullptr) << Result();
    // The second 6 must use the rebuilt table. The codes had grown to 4 bits by the clear, which
    // is itself 4 bits wide, and fall back to 3 after it.
    EXPECT_EQ(Row(middle, 0, 0, 7), Globals({1, 2, 1, 2, 3, 0, 3, 0}));
}

TEST_F(GifTest, DataEndingOrDamagedEarlyKeepsWhatWasDecoded)
{
    std::vector<int> codes = {4, 1, 2, 3, 1, 2, 3, 1, 2, 5};
    // Only two bytes of data are kept and no empty block follows; the read still counts as a
    // success.
    PhotoMasterRecord *cut = Read(Gif().Screen(8, 1, 4).Image(8, 1, false, 0, 2, codes, 2));
    ASSERT_NE(cut, nullptr) << Result();
    EXPECT_EQ(Row(cut, 0, 0, 3), Globals({1, 2, 3, 1}))
        << "two bytes hold four 3-bit codes and a 4-bit one: the clear and four indices";
    EXPECT_EQ(Row(cut, 0, 4, 7), Strings(4, "000000"));

    PhotoMasterRecord *damaged = Read(Gif().Screen(4, 1, 4).Image(
        4, 1, false, 0, 3, {8, 1, 2, 15, 1, 9}));
    ASSERT_NE(damaged, nullptr) << Result();
    // After 1 and 2 only code 10 has been added, so 15 has no meaning yet. Decoding stops there,
    // and the valid 1 that follows is not used either.
    EXPECT_EQ(Row(damaged, 0, 0, 3), (Strings{GlobalColor(1), GlobalColor(2), "000000", "000000"}))
        << "code 15 is past the next free code 11";

    PhotoMasterRecord *ended = Read(Gif().Screen(4, 1, 4).Image(4, 1, false, 0, 2, {4, 1, 5, 2, 2}));
    ASSERT_NE(ended, nullptr) << Result();
    // The two codes after the end would give colour 2, so black in the second pixel shows they
    // were ignored.
    EXPECT_EQ(Row(ended, 0, 0, 1), (Strings{GlobalColor(1), "000000"}))
        << "the end code ends the image";
}

TEST_F(GifTest, AnInitialCodeSizeAboveEightIsAFormatError)
{
    // The codes are well formed for size 9, with 512 as clear and 513 as end, so it is the size
    // itself that is refused.
    EXPECT_EQ(Read(Gif().Screen(2, 1, 4).Image(2, 1, false, 0, 9, {512, 1, 2, 513})), nullptr);
    EXPECT_EQ(Result(), "format error in GIF image");
}

} // namespace
