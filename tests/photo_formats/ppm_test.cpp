/*
 * ppm_test.cpp --
 *
 *	The PPM reader and writer: the header with a comment, maxima below
 *	255, grey files written back in colour, the chunks a wide file is
 *	stored in, data shorter than the header promises, an area from the
 *	middle of the file, and blocks written packed or pixel by pixel.
 */
#include <gtest/gtest.h>

#include "format_case.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

/* A "P6" file of width x height whose pixel (x, y) is (x, y, 5). */
std::string
Pattern(int width, int height)
{
    std::string bytes = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // The casts keep the low byte of a coordinate, so a file wider than 256 pixels repeats
            // its colours: column 999 is stored as 0xe7. P masks its arguments the same way.
            bytes += {(char)x, (char)y, 5};
        }
    }
    return bytes;
}

// The text expected from Pixel and Row for the pixel that Pattern puts at (x, y) of the file:
// P(99, 33) is "632105". Six digits and the terminating zero fit in the eight bytes.
std::string
P(int x, int y)
{
    char text[8];
    snprintf(text, sizeof(text), "%02x%02x05", x & 0xFF, y & 0xFF);
    return text;
}

/* The rows of the photo's changes while it lives. */
#pragma push_macro("Zel_ImageChanged")
#undef Zel_ImageChanged
// A recorder must exist before the read it is to watch, and two may not live at once, because the
// callback finds its recorder through one static pointer. Any macro named Zel_ImageChanged is set
// aside around the class, since the name is needed here as that of a table member.
class ChangeRecorder {
  public:
    // The pointer is set before the slot is redirected, so that changed finds a recorder from its
    // first call on.
    ChangeRecorder() { recording = this, table.copy.Zel_ImageChanged = changed; }
    ~ChangeRecorder() { recording = nullptr; }
    std::vector<std::pair<int, int>> rows;  /* y and height of each change of pixels */

  private:
    static void changed(Zel_ImageMaster *master, int x, int y, int width, int height,
                        int imageWidth, int imageHeight)
    {
        // A change that covers no pixels, such as one that reports just a new size, is left out of
        // the rows but still passed on below.
        if (width > 0 && height > 0) {
            recording->rows.push_back({y, height});
        }
        // The real procedure still runs, so the photo's users are told of the change as they would
        // be without the recorder.
        recording->table.real->Zel_ImageChanged(master, x, y, width, height, imageWidth,
                                                imageHeight);
    }
    static ChangeRecorder *recording;
    TableCopy<ZelVtab> table{&ZelVtabPtr};
};
ChangeRecorder *ChangeRecorder::recording;
#pragma pop_macro("Zel_ImageChanged")

class PpmTest : public FormatCase {};

TEST_F(PpmTest, AHeaderWithACommentLine)
{
    // None of the twelve pixel bytes is zero, so the literal can be appended as it stands. Tests
    // whose pixels include a zero byte give the length as well, or the string would end there.
    PhotoMasterRecord *p = Read(std::string("P6\n# made by hand\n2 2 255\n")
                                + "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c");
    ASSERT_NE(p, nullptr) << Result();
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    EXPECT_EQ(Row(p, 0, 0, 1), (Strings{"010203", "040506"}));
    EXPECT_EQ(Row(p, 1, 0, 1), (Strings{"070809", "0a0b0c"}));
}

TEST_F(PpmTest, ASmallerMaximumIsScaledTo255)
{
    // Two pixels of three bytes. The length is needed because the third byte is zero.
    PhotoMasterRecord *p = Read("P6 2 1 15\n" + std::string("\x0f\x07\x00\x01\x0e\x10", 6));
    ASSERT_NE(p, nullptr) << Result();
    EXPECT_EQ(Row(p, 0, 0, 1), (Strings{"ff7700", "11eeff"}))
        << "15 -> 255, 7 -> 119, 1 -> 17, 14 -> 238; 16, above the maximum, counts as 15";
}

TEST_F(PpmTest, GreyPixelsHaveEqualChannelsAndAreWrittenBackInColour)
{
    PhotoMasterRecord *p = Read("P5 3 1 255\n" + std::string("\x00\x80\xff", 3));
    ASSERT_NE(p, nullptr) << Result();
    EXPECT_EQ(Row(p, 0, 0, 2), (Strings{"000000", "808080", "ffffff"}));
    // The file made here serves for its path, which the write command then fills.
    std::string path = File("");
    ASSERT_EQ(Photo(p, {Word("write"), Word(path.c_str())}), 0) << Result();
    // Eleven bytes of header and three pixels of three bytes make 20. A grey byte such as 0x80
    // comes back as three equal ones, under "P6" instead of "P5".
    EXPECT_EQ(Contents(path), std::string("P6\n3 1\n255\n\x00\x00\x00\x80\x80\x80\xff\xff\xff", 20));
}

TEST_F(PpmTest, AWideFileIsStoredInChunksOfAbout10000Bytes)
{
    ChangeRecorder changes;
    PhotoMasterRecord *p = Read(Pattern(100, 100));
    ASSERT_NE(p, nullptr) << Result();
    // 33 rows would be 9900 bytes, so it takes 34, or 10200 bytes, to reach 10000. Two such chunks
    // cover rows 0 to 67 and leave 32 for the last.
    EXPECT_EQ(changes.rows, (std::vector<std::pair<int, int>>{{0, 34}, {34, 34}, {68, 32}}))
        << "300 bytes a row: 34 rows a chunk";
    EXPECT_EQ(Pixel(p, 99, 99), P(99, 99));
}

TEST_F(PpmTest, ShortDataFailsAfterStoringTheWholeChunks)
{
    std::string bytes = Pattern(100, 100);
    // Takes the last 50 rows away. The first chunk, rows 0 to 33, is still complete, but the
    // second needs rows 34 to 67 and the data ends after row 49.
    bytes.resize(bytes.size() - 300 * 50);
    ChangeRecorder changes;
    std::string path = File(bytes);
    // The photo is made before the read and apart from it, so that it is still at hand for the
    // checks once the read has failed.
    PhotoMasterRecord *p = Make("short");
    EXPECT_EQ(Photo(p, {Word("read"), Word(path.c_str())}), 1);
    EXPECT_EQ(Result(), "error reading PPM image file \"" + path + "\": not enough data");
    EXPECT_EQ(changes.rows, (std::vector<std::pair<int, int>>{{0, 34}}));
    EXPECT_EQ(Pixel(p, 99, 33), P(99, 33));
    EXPECT_EQ(Pixel(p, 0, 34), "000000") << "the chunk that was cut is not stored";
}

TEST_F(PpmTest, FromSkipsRowsAndColumns)
{
    // Starting at (5, 5) leaves 12 - 5 = 7 columns and 9 - 5 = 4 rows, so the photo's last pixel
    // (6, 3) is (11, 8) of the file.
    PhotoMasterRecord *p = Read(Pattern(12, 9), {Word("-from"), Number(5), Number(5)});
    ASSERT_NE(p, nullptr) << Result();
    EXPECT_EQ(p->width, 7);
    EXPECT_EQ(p->height, 4);
    EXPECT_EQ(Row(p, 0, 0, 1), (Strings{P(5, 5), P(6, 5)}));
    EXPECT_EQ(Pixel(p, 6, 3), P(11, 8));
}

/* A stream over bytes in memory that counts the bytes it hands out. */
struct CountedStream {
    std::string bytes;
    // The position follows seeks, while delivered only grows: bytes handed out twice count twice,
    // and bytes passed over by a seek do not count.
    size_t position = 0, delivered = 0;

    static ssize_t Read(void *cookie, char *buffer, size_t size)
    {
        CountedStream *s = (CountedStream *)cookie;
        // The inner minimum keeps the unsigned subtraction from wrapping when a seek has gone past
        // the end. The size is then 0, which stdio takes as the end of the file.
        size_t n = std::min(size, s->bytes.size() - std::min(s->position, s->bytes.size()));
        memcpy(buffer, s->bytes.data() + s->position, n);
        s->position += n;
        s->delivered += n;
        return (ssize_t)n;
    }
    static int Seek(void *cookie, off64_t *offset, int whence)
    {
        CountedStream *s = (CountedStream *)cookie;
        off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (off64_t)s->position
                                                                   : (off64_t)s->bytes.size();
        // A seek to before the start fails and leaves the position as it was.
        if (base + *offset < 0) {
            return -1;
        }
        // The new position is also written back through offset, as fopencookie requires of a seek
        // function.
        s->position = (size_t)(base + *offset);
        *offset = (off64_t)s->position;
        return 0;
    }
    // The stream uses this object as its cookie, so the object must outlive the FILE. There is no
    // close function, so fclose leaves the counts in place for the test to read.
    FILE *Open()
    {
        cookie_io_functions_t io = {Read, NULL, Seek, NULL};
        return fopencookie(this, "rb", io);
    }
};

TEST_F(PpmTest, FromMovesTheFilePositionPastTheRowsAbove)
{
    CountedStream stream{Pattern(1000, 100)};
    FILE *file = stream.Open();
    ASSERT_NE(file, nullptr);
    PhotoMasterRecord *p = Make("skipped");
    // The read procedure is called directly because the stream has no path that a command could
    // name. It is asked for 10 x 2 pixels from (5, 90) of the file, to be put at (0, 0) of the
    // photo.
    EXPECT_EQ(zelimgphotoVtab.zelPhotoPpmFormat->fileReadProc(interp, file, "counted", NULL, p, 0,
                                                              0, 10, 2, 5, 90),
              0)
        << Result();
    fclose(file);
    EXPECT_EQ(Pixel(p, 0, 0), P(5, 90));
    // A row is 3000 bytes, so the rows above come to 270000. The limit of 60000 leaves room for
    // the header, the wanted rows and what stdio reads ahead.
    EXPECT_LT(stream.delivered, (size_t)3000 * 20) << "the 90 rows above are never read";
}

TEST_F(PpmTest, BlocksAreWrittenPackedOrPixelByPixel)
{
    PhotoMasterRecord *p = Read(Pattern(3, 2));
    ASSERT_NE(p, nullptr) << Result();
    std::string whole = File(""), part = File("");
    ASSERT_EQ(Photo(p, {Word("write"), Word(whole.c_str())}), 0) << Result();
    EXPECT_EQ(Contents(whole), Pattern(3, 2));
    // The area is columns 1 and 2 of both rows. It is narrower than the photo, so its rows do not
    // follow one another in the photo's storage.
    ASSERT_EQ(Photo(p, {Word("write"), Word(part.c_str()), Word("-from"), Number(1), Number(0),
                        Number(3), Number(2)}),
              0)
        << Result();
    // The first row has a zero byte, its y, and needs its length given; the second row has none.
    EXPECT_EQ(Contents(part), "P6\n2 2\n255\n" + std::string("\x01\x00\x05\x02\x00\x05", 6)
                                  + "\x01\x01\x05\x02\x01\x05");
}

} // namespace
