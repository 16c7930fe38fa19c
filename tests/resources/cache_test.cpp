/*
 * cache_test.cpp --
 *
 *	The GC, bitmap and cursor caches and the error-handler ranges.
 */
#include "resources_fixture.h"

#include "core/error_handler/error_handler_int.h"
#include "interp/embedded_perl.h"
#include "pm/pmtest_gfx.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

namespace {

// Checks that GCs and bitmaps are shared by value or name until their last free, that bitmap and
// cursor requests that cannot be met leave the right message, and that error handlers see just the
// errors in their range. The cache tests ask twice with an equal key, compare the handles and free
// once per successful get; a free of an unknown handle runs in RunInEval, which hands back what
// was written to stderr. The handler tests set the request counters in Display by hand and feed
// made-up events to ZelErrorProc, so the ranges follow from numbers the test picks.
class CacheTest : public ResourcesTest {
  protected:
    // Each success is one more hold on the bitmap, to be given back with Zel_FreeBitmap.
    Pixmap Bitmap(const char *name) { return Zel_GetBitmap(interp, win, Zel_GetUid(name)); }

    /* Rows of a 1-bit pixmap as '#' and '.'. */
    std::string Bits(Pixmap bitmap)
    {
        int width, height;
        // The size comes from the bitmap cache, so the bitmap must still be held when Bits is
        // called.
        Zel_SizeOfBitmap(display, bitmap, &width, &height);
        std::string text;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                text += Pixel(bitmap, x, y) == 1 ? '#' : '.';
            }
            text += '\n';
        }
        return text;
    }

    /* A file of the given text, removed after the test. */
    std::string File(const std::string &text)
    {
        char path[] = "/tmp/zel-xbm-XXXXXX";
        int fd = mkstemp(path);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
        close(fd);
        // Remembered for TearDown, which also runs when an assertion ends the test early.
        files_.push_back(path);
        return path;
    }

    void TearDown() override
    {
        for (const std::string &f : files_) {
            unlink(f.c_str());
        }
        ResourcesTest::TearDown();
    }

  private:
    std::vector<std::string> files_;
};

TEST_F(CacheTest, GCsOfEqualValuesAreSharedWhateverTheMask)
{
    XGCValues given, zeroed;
    // Fields outside the mask are garbage in one struct and zero in the other. A cache key taken
    // from the whole struct would differ between them, and the lookups below would miss.
    memset(&given, 0xAB, sizeof(given)); /* the padding holes too */
    memset(&zeroed, 0, sizeof(zeroed));
    // These are the values a GC has when the mask names no field, so naming any of them in the
    // mask must lead to the same GC as mask 0.
    given.foreground = zeroed.foreground = 0;
    given.background = zeroed.background = 1;
    given.function = zeroed.function = GXcopy;
    given.line_width = zeroed.line_width = 0;
    given.dashes = zeroed.dashes = 4;

    GC plain = Zel_GetGC(win, 0, &zeroed);
    ASSERT_NE(plain, nullptr);
    const unsigned long masks[] = {GCForeground, GCBackground | GCFunction,
                                   GCLineWidth | GCDashList, GCForeground | GCBackground};
    for (unsigned long mask : masks) {
        GC gc = Zel_GetGC(win, mask, &given);
        EXPECT_EQ(gc, plain) << "mask " << mask;
        // Gives back this round's hold only; plain keeps the GC alive for the next mask.
        Zel_FreeGC(display, gc);
    }
    // The same field with a value other than the default, and named in the mask, makes a different
    // key.
    zeroed.foreground = 5;
    GC other = Zel_GetGC(win, GCForeground, &zeroed);
    EXPECT_NE(other, plain);

    /* Another depth is another GC, made on a pixmap of that depth. */
    const int savedDepth = win->depth;
    win->depth = 1;
    // The mask is 0, so the foreground of 5 set above does not count and only the depth sets this
    // request apart from plain. The window's depth is put back at once, before anything else uses
    // win.
    GC shallow = Zel_GetGC(win, 0, &zeroed);
    win->depth = savedDepth;
    EXPECT_NE(shallow, plain);
    Zel_FreeGC(display, shallow);
    Zel_FreeGC(display, other);
    Zel_FreeGC(display, plain);

    // The last hold is gone, so plain serves only as an address that the cache no longer knows.
    Outcome o = RunInEval([](void *gc) { Zel_FreeGC(display, (GC)gc); }, plain);
    EXPECT_EQ(o.stderrText, "Zel_FreeGC received unknown gc argument\n");
}

TEST_F(CacheTest, BuiltinBitmapsHaveTheirSizesAndBits)
{
    struct Case {
        const char *name;
        int width, height;
    } cases[] = {{"error", 17, 17},    {"gray50", 16, 16},   {"gray25", 16, 16},
                 {"gray12", 16, 16},   {"hourglass", 19, 21}, {"info", 8, 21},
                 {"questhead", 20, 22}, {"question", 17, 27}, {"warning", 6, 19}};
    for (const Case &c : cases) {
        Pixmap b = Bitmap(c.name);
        ASSERT_NE(b, None) << c.name << ": " << Result();
        int width, height;
        Zel_SizeOfBitmap(display, b, &width, &height);
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
        EXPECT_STREQ(Zel_NameOfBitmap(display, b), c.name);
        Zel_FreeBitmap(display, b);
    }

    Pixmap gray50 = Bitmap("gray50"), gray25 = Bitmap("gray25"), gray12 = Bitmap("gray12");
    // A pixel is set where x + y is even, so row 0 starts "#.#." and row 1 ".#.#".
    std::string checkerboard;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            checkerboard += (x + y) % 2 == 0 ? '#' : '.';
        }
        checkerboard += '\n';
    }
    EXPECT_EQ(Bits(gray50), checkerboard);
    EXPECT_EQ(Bits(gray25), Bits(gray12));
    // A row is 16 characters and a newline, 17 in all, so 34 characters are the first two rows.
    EXPECT_EQ(Bits(gray12).substr(0, 34), "................\n.#...#...#...#..\n");
    for (Pixmap b : {gray50, gray25, gray12}) {
        Zel_FreeBitmap(display, b);
    }
}

TEST_F(CacheTest, ABitmapNameIsSharedOnAScreenUntilItsLastFree)
{
    Pixmap a = Bitmap("gray50");
    // A second window record on the same display and screen: the name is shared between windows,
    // not held per window.
    Zel_Window *other = ZelAllocWindow(win->displayRec, win->screen, NULL);
    Pixmap b = Zel_GetBitmap(interp, other, Zel_GetUid("gray50"));
    EXPECT_EQ(a, b);
    Zel_FreeBitmap(display, a);
    int width, height;
    Zel_SizeOfBitmap(display, b, &width, &height);
    EXPECT_EQ(width, 16) << "one holder is left";
    Zel_FreeBitmap(display, b);

    // The second free removed the entry, so the old handle is now refused.
    Outcome o = RunInEval([](void *p) { Zel_FreeBitmap(display, (Pixmap)p); }, (void *)a);
    EXPECT_EQ(o.stderrText, "Zel_FreeBitmap received unknown bitmap argument\n");
}

TEST_F(CacheTest, BitmapsThatCannotBeHadLeaveAMessageAndNoEntry)
{
    struct Case {
        const char *name, *message;
    } cases[] = {
        {"@/nonexistent/missing.xbm", "error reading bitmap file \"/nonexistent/missing.xbm\""},
        {"nonesuch", "bitmap \"nonesuch\" not defined"},
    };
    for (const Case &c : cases) {
        // The second attempt shows that a failure is not remembered as a bitmap. The result is
        // cleared each time, so an earlier message cannot pass for a new one.
        for (int attempt = 0; attempt < 2; attempt++) {
            Mox_ResetResult(interp);
            EXPECT_EQ(Bitmap(c.name), None);
            EXPECT_EQ(Result(), c.message) << "attempt " << attempt;
        }
        EXPECT_EQ(Zel_GetBitmap(NULL, win, Zel_GetUid(c.name)), None) << "without interpreter";
    }
}

TEST_F(CacheTest, BitmapsFromDataGetNamesInTheOrderOfFirstUse)
{
    // At width 8 each byte is one row, with the lowest bit as the leftmost pixel: 0x01 is
    // "#......." and 0x02 is ".#......".
    static char first[] = {0x01, 0x02}, second[] = {0x03};
    Pixmap a = Zel_GetBitmapFromData(interp, win, first, 8, 2);
    Pixmap b = Zel_GetBitmapFromData(interp, win, second, 8, 1);
    ASSERT_NE(a, None);
    ASSERT_NE(b, None);
    int n1, n2;
    // The number is read back instead of expected as a fixed value, since earlier tests in the
    // same program may already have used some. Only the step from one to the next is fixed.
    ASSERT_EQ(sscanf(Zel_NameOfBitmap(display, a), "_zel%d", &n1), 1);
    ASSERT_EQ(sscanf(Zel_NameOfBitmap(display, b), "_zel%d", &n2), 1);
    EXPECT_EQ(n2, n1 + 1);
    EXPECT_EQ(Zel_GetBitmapFromData(interp, win, first, 8, 2), a) << "the same data again";
    EXPECT_EQ(Bits(a), "#.......\n.#......\n");

    // The name handed out for b counts as defined, so defining it again fails with 1, even with
    // the same data and size.
    EXPECT_EQ(Zel_DefineBitmap(interp, Zel_GetUid(Zel_NameOfBitmap(display, b)), second, 8, 1),
              1);
    EXPECT_EQ(Result(), std::string("bitmap \"") + Zel_NameOfBitmap(display, b) +
                            "\" is already defined");
    // One free per get: a was asked for twice, b once.
    for (Pixmap p : {a, a, b}) {
        Zel_FreeBitmap(display, p);
    }
}

TEST_F(CacheTest, BitmapFilesAreReadAndBadOnesRefused)
{
    // At 3 pixels wide, 0x05 gives "#.#" and 0x02 gives ".#.". The "@" put before the path below
    // makes the name a file to read.
    std::string good = File("#define t_width 3\n#define t_height 2\n"
                            "static char t_bits[] = { 0x05, 0x02 };\n");
    Pixmap b = Bitmap(("@" + good).c_str());
    ASSERT_NE(b, None) << Result();
    EXPECT_EQ(Bits(b), "#.#\n.#.\n");
    Zel_FreeBitmap(display, b);

    // These cover an empty file, data that stops short, a missing width, zero, negative and huge
    // sizes, a word that is no number, an array of short, and a brace with no array declared
    // before it. Whatever is wrong, the cache reports the same message.
    const char *bad[] = {
        "",
        "#define t_width 8\n#define t_height 2\nstatic char t_bits[] = { 0x01",
        "#define t_height 2\nstatic char t_bits[] = { 0x01, 0x02 };",
        "#define t_width 0\n#define t_height 1\nstatic char t_bits[] = { };",
        "#define t_width -8\n#define t_height 1\nstatic char t_bits[] = { 0x01 };",
        "#define t_width 40000\n#define t_height 40000\nstatic char t_bits[] = { 0x01 };",
        "#define t_width 32767\n#define t_height 32767\nstatic char t_bits[] = { 0x01 };",
        "#define t_width 99999999999\n#define t_height 1\nstatic char t_bits[] = { 0 };",
        "#define t_width 8\n#define t_height 1\nstatic char t_bits[] = { zz };",
        "#define t_width 8\n#define t_height 1\nstatic short t_bits[] = {",
        "#define t_width 8\n#define t_height 1\n{ 0x01 }",
    };
    for (const char *text : bad) {
        // Each text gets a file of its own and so a new name, which keeps one case from finding
        // anything cached by another.
        std::string name = "@" + File(text);
        Mox_ResetResult(interp);
        EXPECT_EQ(Bitmap(name.c_str()), None) << text;
        // The message quotes the path without its leading "@".
        EXPECT_EQ(Result(), "error reading bitmap file \"" + name.substr(1) + "\"") << text;
    }
}

TEST_F(CacheTest, CursorsFromDataNeedParsableColours)
{
    // One byte is enough for 8 by 1, and the same array serves as source and mask.
    static char bits[] = {0x01};
    // Just one of the two colours is wrong in each case, so the message shows that both are
    // checked. "#12" has two digits, which cannot be shared out over three channels.
    struct Case {
        const char *fg, *bg, *bad;
    } cases[] = {{"nonesuch", "white", "nonesuch"}, {"black", "#12", "#12"}};
    for (const Case &c : cases) {
        Mox_ResetResult(interp);
        EXPECT_EQ(Zel_GetCursorFromData(interp, win, bits, bits, 8, 1, 0, 0, Zel_GetUid(c.fg),
                                        Zel_GetUid(c.bg)),
                  None);
        EXPECT_EQ(Result(), std::string("invalid color name \"") + c.bad + "\"");
    }
    char name[40];
    // An id the cache does not know is still given a name, made from its number in hex.
    snprintf(name, sizeof(name), "cursor id 0x%lx", 0x1234ABCDUL);
    EXPECT_STREQ(Zel_NameOfCursor(display, 0x1234ABCD), name);
    Outcome o = RunInEval([](void *) { Zel_FreeCursor(display, 0x1234ABCD); }, NULL);
    EXPECT_EQ(o.stderrText, "Zel_FreeCursor received unknown cursor argument\n");
}

// Passed to recordError as client data: calls counts the errors that arrived, and answer is what
// the procedure returns, 0 to end the search and non-zero to pass the error on.
struct Seen {
    int calls;
    int answer;
};

int
recordError(ClientData clientData, XErrorEvent *)
{
    Seen *seen = (Seen *)clientData;
    seen->calls++;
    return seen->answer;
}

class ErrorHandlerTest : public ResourcesTest {
  protected:
    void SetUp() override
    {
        ResourcesTest::SetUp();
        dispPtr = win->displayRec;
        // Makes the tenth deletion count from the start of this test, whatever earlier tests
        // deleted.
        dispPtr->deleteCount = 0;
    }

    /* Answer of the toolkit's error procedure to an error of a request. */
    int Report(unsigned long serial, int code = BadValue)
    {
        XErrorEvent e = {};
        e.display = display;
        e.serial = serial;
        e.error_code = (unsigned char)code;
        // Handlers can also be limited to one request code; the test below makes one for 42, so
        // these errors match it.
        e.request_code = 42;
        return ZelErrorProc(display, &e);
    }

    /* Compares addresses only: a freed handler is never read. */
    bool Listed(Zel_ErrorHandler wanted)
    {
        for (Zel_ErrorHandler h = dispPtr->errorHandlers; h != NULL; h = h->nextPtr) {
            if (h == wanted) {
                return true;
            }
        }
        return false;
    }

    ZelDisplay *dispPtr = nullptr;
};

TEST_F(ErrorHandlerTest, AHandlerSeesTheErrorsOfItsRangeAndCodes)
{
    display->request = 100;
    Seen older = {0, 0}, newer = {0, 1};
    // The range starts at the request after the current one, 100 + 1 = 101. A -1 matches any code,
    // and here only the error code is limited.
    Zel_ErrorHandler a = Zel_CreateErrorHandler(display, BadValue, -1, -1, recordError, &older);
    EXPECT_EQ(a->firstRequest, 101u);
    display->request = 104;
    // Deleting closes the range at the current request, 104, and leaves the handler in the list.
    // That is why its fields can still be read below and it still gets errors for requests 101 to
    // 104.
    Zel_DeleteErrorHandler(a);
    EXPECT_EQ(a->lastRequest, 104u);

    // Both ends of the range belong to it, 100 and 105 lie just outside, and 102 is inside but
    // carries the wrong error code.
    struct Case {
        unsigned long serial;
        int code;
        int calls;
    } cases[] = {{101, BadValue, 1}, {104, BadValue, 1}, {100, BadValue, 0},
                 {105, BadValue, 0}, {102, BadMatch, 0}};
    for (const Case &c : cases) {
        older.calls = 0;
        EXPECT_EQ(Report(c.serial, c.code), 0);
        EXPECT_EQ(older.calls, c.calls) << "serial " << c.serial << " code " << c.code;
    }

    /* The newest handler comes first; a non-zero answer passes the error
     * on, a null procedure swallows it. */
    display->request = 101;
    // Made at request 101, so its range starts at 102. Error 101 therefore goes to the older
    // handler alone, and 103 lies in both ranges.
    Zel_ErrorHandler b = Zel_CreateErrorHandler(display, -1, 42, -1, recordError, &newer);
    older.calls = 0;
    Report(101);
    EXPECT_EQ(newer.calls, 0) << "before its range";
    EXPECT_EQ(older.calls, 1);
    older.calls = 0;
    Report(103);
    EXPECT_EQ(newer.calls, 1);
    EXPECT_EQ(older.calls, 1) << "passed on by the newer handler";

    // The current request is still 101, so this range starts at 102 as well. Error 102 then lies
    // in the ranges of all three handlers, and no calls means it was swallowed, not missed.
    Zel_ErrorHandler c = Zel_CreateErrorHandler(display, -1, -1, -1, NULL, NULL);
    older.calls = newer.calls = 0;
    Report(102);
    EXPECT_EQ(older.calls + newer.calls, 0) << "swallowed by the newest";
    // Deleted while the current request is still 101, its range runs from 102 to 101 and is empty.
    // Error 150 therefore passes it by and reaches b, which is still open.
    Zel_DeleteErrorHandler(c);
    display->request = 200;
    older.calls = newer.calls = 0;
    Report(150);
    EXPECT_EQ(newer.calls, 1);
    EXPECT_EQ(older.calls, 0) << "outside its range";
    Zel_DeleteErrorHandler(b);

    // A Display that was never opened is not among the known ones.
    Display stranger = {};
    Outcome o = RunInEval(
        [](void *p) { Zel_CreateErrorHandler((Display *)p, -1, -1, -1, NULL, NULL); }, &stranger);
    EXPECT_EQ(o.stderrText, "Unknown display passed to Zel_CreateErrorHandler\n");
}

TEST_F(ErrorHandlerTest, TheTenthDeletionFreesTheProcessedHandlers)
{
    display->request = 1000;
    // Everything sent so far counts as processed, so a handler closed at request 1000 is ready to
    // be freed.
    display->last_request_read = 1000;
    Zel_ErrorHandler handlers[10];
    for (Zel_ErrorHandler &h : handlers) {
        h = Zel_CreateErrorHandler(display, -1, -1, -1, NULL, NULL);
    }
    // Never closed during the count, so it has to survive the clean-up.
    Zel_ErrorHandler open = Zel_CreateErrorHandler(display, -1, -1, -1, NULL, NULL);
    for (int i = 0; i < 9; i++) {
        Zel_DeleteErrorHandler(handlers[i]);
    }
    for (Zel_ErrorHandler h : handlers) {
        EXPECT_TRUE(Listed(h)) << "nothing is freed before the tenth deletion";
    }
    /* The last one is closed at a request the display has not processed. */
    display->request = 1001;
    // The tenth deletion runs the clean-up and sets the count back to 0. Nine handlers ended at
    // 1000, which has been read, and go; this one ends at 1001, past the last request read, and
    // stays because an error for it could still arrive.
    Zel_DeleteErrorHandler(handlers[9]);
    EXPECT_EQ(dispPtr->deleteCount, 0);
    for (int i = 0; i < 9; i++) {
        EXPECT_FALSE(Listed(handlers[i])) << "processed handler " << i;
    }
    EXPECT_TRUE(Listed(handlers[9])) << "its last request is not processed yet";
    EXPECT_TRUE(Listed(open));
    // Brings the display up to date, so handlers[9] and open, which both end at 1001, count as
    // processed at the next clean-up.
    display->last_request_read = 1001;
    Zel_DeleteErrorHandler(open);
}

} // namespace
