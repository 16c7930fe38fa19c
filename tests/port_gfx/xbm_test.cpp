/*
 * xbm_test.cpp --
 *
 *	The XBM reader on good text, on the mistakes files really have, and
 *	on text made to break a reader: huge and negative sizes, numbers
 *	past any int, endless words, data that stops short.
 */
#include <gtest/gtest.h>

#include "interp/embedded_perl.h"
#include "zel/api.h"
#include "zel/xbm.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

// Runs XbmReadData on text in memory and on files, and compares the bits, sizes, hot spot and
// message it gives back. Calls go through readXbm, which makes an interpreter for the one call and
// copies the outcome into a Read; bytes then turns the bit data into hex for comparison. The bits
// belong to the test, which releases them with free. The sizes start at -7, which no good case
// expects, so an output left alone can be told from one that was written.
struct Read {
    char *bits = nullptr;
    int width = -7, height = -7, hotX = -7, hotY = -7;
    std::string message;
};

Read
readXbm(const char *text, const char *file = NULL)
{
    Read r;
    Mox_Interp *interp = Mox_CreateInterp();
    r.bits = XbmReadData(interp, text, file, &r.width, &r.height, &r.hotX, &r.hotY);
    // Copied before the interpreter is deleted, so the message stays readable whatever becomes of
    // the interpreter's own text.
    r.message = Mox_GetResult(interp);
    Mox_DeleteInterp(interp);
    return r;
}

std::string
bytes(const Read &r)
{
    std::string out;
    // Rows are padded to whole bytes: width 10 gives (10 + 7) / 8 = 2 bytes a row, so 10 by 2
    // reads 4 bytes. The bits are indexed without a null check, so call this only after a
    // successful read.
    size_t n = (size_t)(r.width + 7) / 8 * (size_t)r.height;
    char hex[4];
    for (size_t i = 0; i < n; i++) {
        // Without the cast a signed char 0xff would be widened to ffffffff, and the four-byte
        // buffer would cut that to fff.
        snprintf(hex, sizeof hex, "%02x", (unsigned char)r.bits[i]);
        out += hex;
    }
    return out;
}

TEST(XbmReader, ReadsGoodText)
{
    struct Case {
        const char *text;
        int width, height, hotX, hotY;
        const char *bits;
    };
    // Width 012 is octal for 10, so each row takes two bytes and the two rows use up all four
    // values. 0x1ff keeps only its low eight bits, ff. A text without hot spot lines gives -1, -1.
    const Case cases[] = {
        {"#define x_width 8 #define x_height 2 static char x_bits[] = { 0x01, 0x80 };", 8, 2,
         -1, -1, "0180"},
        {"#define a_width 10\n#define a_height 1\n#define a_x_hot 3\n#define a_y_hot 0\n"
         "static unsigned char a_bits[] = {\n   0xff,0x03};",
         10, 1, 3, 0, "ff03"},
        /* Decimal and octal numbers; words end at commas. */
        {"#define w_width 012\n#define w_height 2\nstatic char w_bits[] = {\n255,07,0x1,0}",
         10, 2, -1, -1, "ff070100"},
        /* A data word's leading number is its byte. */
        {"#define b_width 8\n#define b_height 1\nchar b_bits[] = { 0x1ff};", 8, 1, -1, -1, "ff"},
    };
    for (const Case &c : cases) {
        Read r = readXbm(c.text);
        ASSERT_NE(r.bits, nullptr) << c.text << ": " << r.message;
        EXPECT_EQ(r.width, c.width) << c.text;
        EXPECT_EQ(r.height, c.height) << c.text;
        EXPECT_EQ(r.hotX, c.hotX) << c.text;
        EXPECT_EQ(r.hotY, c.hotY) << c.text;
        EXPECT_EQ(bytes(r), c.bits) << c.text;
        free(r.bits);
    }
}

TEST(XbmReader, RefusesBadText)
{
    // One character over the limit and exactly at it: the first must be refused, the second read.
    std::string longWord(XBM_MAX_WORD + 1, 'w');
    std::string longest(XBM_MAX_WORD, 'w');
    const std::string format = "format error in bitmap data";
    struct Case {
        std::string text;
        std::string message;
    };
    // An 8 by 2 bitmap needs two bytes, so a text that starts with this head fails for what
    // follows it, not for its sizes.
    const std::string head = "#define x_width 8\n#define x_height 2\n";
    const Case cases[] = {
        {"", format},
        {head, format},                                      /* no data */
        {head + "static char x_bits[] = { 0x01 };", format}, /* one byte short */
        {head + "static char x_bits[] = { 0x01, zz };", format},
        {head + "static char x_bits[] = ", format},          /* no brace */
        {"#define x_width\n", format},                       /* no number */
        {"#define x_width 8x\n", format},                    /* not all a number */
        {"#define x_width 0\n#define x_height 1\nchar x[] = { 0 };", format},
        {"#define x_width -8\n#define x_height 1\nchar x[] = { 0 };", format},
        {"#define x_width 8\n#define x_height 99999999999999999999\nchar x[] = { 0 };", format},
        {"#define x_width 32768\n#define x_height 1\nchar x[] = { 0 };", format},
        {"#define x_width 32767\n#define x_height 32767\nchar x[] = { 0 };", format},
        {head + longWord + " char x[] = { 1, 2 };", format},
        {"#define x_width 16\n#define x_height 1\nstatic short x_bits[] = { 0x0001 };",
         format + "; looks like it's an obsolete X10 bitmap file"},
    };
    for (const Case &c : cases) {
        Read r = readXbm(c.text.c_str());
        EXPECT_EQ(r.bits, nullptr) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
        EXPECT_EQ(r.width, -7) << "outputs are set only on success: " << c.text;
        free(r.bits);
    }
    Read ok = readXbm((head + longest + " char x[] = { 1, 2 };").c_str());
    EXPECT_NE(ok.bits, nullptr) << "a word of the longest length is read";
    free(ok.bits);
}

TEST(XbmReader, ReadsFilesAndNamesTheOneItCannotOpen)
{
    char name[] = "/tmp/zel-xbm-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    const char text[] = "#define f_width 3\n#define f_height 3\n"
                        "static char f_bits[] = {\n  0x05, 0x02, 0x05};\n";
    // The terminating NUL is left out of the file, so the reader gets the text alone.
    ASSERT_EQ(write(fd, text, sizeof text - 1), (ssize_t)(sizeof text - 1));
    close(fd);
    Read r = readXbm(NULL, name);
    // Removed before the checks, so a failed assertion leaves no file behind.
    unlink(name);
    ASSERT_NE(r.bits, nullptr) << r.message;
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(bytes(r), "050205");
    free(r.bits);

    Read missing = readXbm(NULL, "/nonexistent/dir/x.xbm");
    EXPECT_EQ(missing.bits, nullptr);
    EXPECT_EQ(missing.message,
              "couldn't read bitmap file \"/nonexistent/dir/x.xbm\": No such file or directory");
}

/* The text is used where it lies: a reader that ran past its end would
 * read what follows in memory. */
TEST(XbmReader, StopsAtTheEndOfTheText)
{
    const char full[] = "#define x_width 8 #define x_height 2 char x[] = { 1, 2 }XXXX";
    char *text = (char *)malloc(sizeof full);
    memcpy(text, full, sizeof full);
    // The NUL replaces the first X and the other three stay behind it, so there is more text to
    // meet for a reader that misses the end.
    text[strlen(text) - 4] = '\0';
    Read r = readXbm(text);
    EXPECT_NE(r.bits, nullptr) << r.message;
    free(r.bits);
    // The string now ends in "1, 2 }", so three back from its end is the 2. One value is left
    // where 8 by 2 needs two.
    text[strlen(text) - 3] = '\0'; /* "... { 1, " */
    Read cut = readXbm(text);
    EXPECT_EQ(cut.bits, nullptr);
    free(text);
}

} // namespace
