// The clipboard: appends served as the CLIPBOARD selection by the clip
// window, typed targets and their formats, clearing, the application
// that owns the contents, and the words of the "clipboard" command.
#include "selection_fixture.h"

namespace {

// Each test writes through the "clipboard" command and reads back through "selection get", so
// storage and the selection handlers that serve it are checked together. The child "a" exists so
// commands can name ".a", either as a display reference or as a rival owner.
class ClipboardTest : public SelectionTest {
  protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        clip = AdoptClip(app);
        a = Child(app, "a");
    }

    // "selection get -selection CLIPBOARD ?-type type?": the text or the
    // message.
    std::string Get(const char *type = "STRING")
    {
        // The type is always passed, so a call without an argument asks for STRING and not for
        // whatever the command picks when "-type" is left out. A failure comes back with "error: "
        // in front, which lets one comparison check both status and text.
        int status = Selection({"selection", "get", "-selection", "CLIPBOARD",
                                "-type", type});
        std::string text = Result();
        return status == 0 ? text : "error: " + text;
    }

    Zel_Window *clip = nullptr, *a = nullptr;
};

TEST_F(ClipboardTest, AppendsAreServedTogether)
{
    EXPECT_EQ(Clipboard({"clipboard", "append", "ab"}), 0);
    EXPECT_EQ(Clipboard({"clipboard", "append", "cd"}), 0);
    // Pieces are joined with nothing between them: "ab" and "cd" give "abcd", not "ab cd".
    EXPECT_EQ(Get(), "abcd");
    // No test step claimed the selection. The append itself made the clip window the owner.
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, A("CLIPBOARD"))->owner, clip);
    EXPECT_EQ(Selection({"selection", "own", "-selection", "CLIPBOARD"}), 0);
    EXPECT_EQ(Result(), "") << "the clip window is nobody's widget";
}

TEST_F(ClipboardTest, LongContentsCrossPiecesAndChunks)
{
    // Nine pieces of 1000 to 1008 bytes make 9036 in all, more than two chunks of 4000. The uneven
    // sizes put the chunk borders inside pieces: byte 4000 falls in the fourth and byte 8000 in
    // the eighth. Each piece has its own letter, so a skipped or repeated stretch shows up in the
    // comparison.
    std::string whole;
    for (int i = 0; i < 9; i++) {
        std::string piece(1000 + i, (char)('a' + i));
        whole += piece;
        ASSERT_EQ(Clipboard({"clipboard", "append", piece.c_str()}), 0);
    }
    EXPECT_EQ(Get(), whole);
}

TEST_F(ClipboardTest, DataThatLooksLikeAnOption)
{
    EXPECT_EQ(Clipboard({"clipboard", "append", "--", "-x"}), 0);
    EXPECT_EQ(Get(), "-x");
    // Without "--" the same word is read as an option even though it is the only one left.
    // "-format" below is a known option, so there the complaint is the missing data instead.
    EXPECT_EQ(Clipboard({"clipboard", "append", "-x"}), 1);
    EXPECT_EQ(Result(), "unknown option \"-x\"");
    EXPECT_EQ(Clipboard({"clipboard", "append", "-format"}), 1);
    EXPECT_EQ(Result(), "wrong # args: should be \"clipboard append ?options? data\"");
    EXPECT_EQ(Get(), "-x");
}

TEST_F(ClipboardTest, WordsAndMessages)
{
    ExpectCases(Zel_ClipboardCmd, {
        {{"clipboard"}, 1, "wrong # args: should be \"clipboard option ?arg arg ...?\""},
        {{"clipboard", "copy"}, 1, "bad option \"copy\": must be clear or append"},
        {{"clipboard", ""}, 1, "bad option \"\": must be clear or append"},
        {{"clipboard", "append"}, 1, "wrong # args: should be \"clipboard append ?options? data\""},
        {{"clipboard", "append", "a", "b"}, 1,
         "wrong # args: should be \"clipboard append ?options? data\""},
        {{"clipboard", "append", "-selection", "X", "a"}, 1, "unknown option \"-selection\""},
        {{"clipboard", "append", "-d", ".nowhere", "a"}, 1, "bad window path name \".nowhere\""},
        {{"clipboard", "cl", "extra"}, 1, "wrong # argp: should be \"clipboard clear ?options?\""},
        {{"clipboard", "clear", "-displayof"}, 1, "value for \"-displayof\" missing"},
        {{"clipboard", "clear", "-type", "X"}, 1, "unknown option \"-type\""},
        {{"clipboard", "clear", "-displayof", ".a"}, 0, ""},
        {{"clipboard", "a", "-displayof", ".a", "x"}, 0, ""},
    });
    // Only the last two rows of the table take effect, and they share one clipboard, so their
    // order matters: a clear, then an append of "x" by the abbreviation "a". Keep any other
    // successful row from running after them, or this value changes.
    EXPECT_EQ(Get(), "x");
}

TEST_F(ClipboardTest, ClearEmptiesEveryTarget)
{
    ASSERT_EQ(Clipboard({"clipboard", "append", "text"}), 0);
    ASSERT_EQ(Clipboard({"clipboard", "append", "-type", "FILE_NAME", "/tmp/f"}), 0);
    ASSERT_EQ(Clipboard({"clipboard", "clear"}), 0);
    // A cleared target is refused like one that was never appended. It does not answer with an
    // empty string.
    EXPECT_EQ(Get(), "error: CLIPBOARD selection doesn't exist or form \"STRING\" not defined");
    EXPECT_EQ(Get("FILE_NAME"),
              "error: CLIPBOARD selection doesn't exist or form \"FILE_NAME\" not defined");
    EXPECT_EQ(app->displayRec->clipTargets, nullptr);
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, A("CLIPBOARD"))->owner, clip)
        << "an empty clipboard is still claimed";
}

TEST_F(ClipboardTest, TypedTargets)
{
    // The order of these appends decides the TARGETS answer below. After the five built-in names
    // the handlers come newest first, so NUMS, appended last, leads and FILE_NAME follows STRING.
    // ZEL_WINDOW and ZEL_APPLICATION appear twice because the clip window has handlers of its own
    // for them.
    ASSERT_EQ(Clipboard({"clipboard", "append", "-type", "FILE_NAME", "/tmp/f"}), 0);
    ASSERT_EQ(Clipboard({"clipboard", "append", "plain"}), 0);
    ASSERT_EQ(Clipboard({"clipboard", "append", "-t", "NUMS", "-f", "INTEGER", "1 2"}), 0);
    // The leading space belongs to the data. Pieces are joined as text before the numbers are
    // read, so "1 2" and "3" would have become "1 23".
    ASSERT_EQ(Clipboard({"clipboard", "append", "-t", "NUMS", "-f", "INTEGER", " 3"}), 0);
    EXPECT_EQ(Get("FILE_NAME"), "/tmp/f");
    EXPECT_EQ(Get(), "plain");
    EXPECT_EQ(Get("NUMS"), "1 2 3");
    EXPECT_EQ(Get("ZEL_APPLICATION"), "demo");
    EXPECT_EQ(Get("ZEL_WINDOW"), ".");
    // Text appended as STRING is kept as UTF8_STRING too.
    EXPECT_EQ(Get("TARGETS"), "MULTIPLE TARGETS TIMESTAMP ZEL_APPLICATION ZEL_WINDOW "
                              "NUMS UTF8_STRING STRING FILE_NAME ZEL_WINDOW ZEL_APPLICATION");

    // A type keeps the format it was first appended with.
    EXPECT_EQ(Clipboard({"clipboard", "append", "-type", "FILE_NAME", "-format", "INTEGER",
                         "7"}), 1);
    // The first append gave no format, which fixed FILE_NAME as STRING. The check compares format
    // names, so a valid integer such as "7" is refused as well.
    EXPECT_EQ(Result(), "format \"INTEGER\" does not match current format \"STRING\" for FILE_NAME");
    EXPECT_EQ(Get("FILE_NAME"), "/tmp/f") << "the failed append changed nothing";
}

TEST_F(ClipboardTest, AnotherApplicationStartsAfresh)
{
    ASSERT_EQ(Clipboard({"clipboard", "append", "mine"}), 0);
    Zel_Window *other = NewApp("other", app);
    ASSERT_EQ(Zel_ClipboardAppend(interp, other, XA_STRING, XA_STRING, (char *)"theirs"), 0);
    // The new application's append drops what the earlier one stored: the answer is "theirs", not
    // "minetheirs".
    EXPECT_EQ(Get(), "theirs");
    EXPECT_EQ(Get("ZEL_APPLICATION"), "other");

    // Once the application is gone, nobody is named.
    ZelSelDeadWindow(other);
    EXPECT_EQ(Get("ZEL_APPLICATION"),
              "error: CLIPBOARD selection doesn't exist or form \"ZEL_APPLICATION\" not defined");
    // The data belongs to the clipboard and not to the window that appended it, so it can still be
    // read after that window is dead.
    EXPECT_EQ(Get(), "theirs");
}

TEST_F(ClipboardTest, LostClipboardIsClaimedAgainByTheNextAppend)
{
    ASSERT_EQ(Clipboard({"clipboard", "append", "one"}), 0);
    // The child takes the selection from the clip window, which marks the clipboard inactive but
    // leaves its stored data alone. The next append sees the mark and claims again.
    ASSERT_EQ(Selection({"selection", "own", "-selection", "CLIPBOARD", ".a"}), 0);
    EXPECT_EQ(app->displayRec->clipboardActive, 0);
    ASSERT_EQ(Clipboard({"clipboard", "append", "two"}), 0);
    EXPECT_EQ(app->displayRec->clipboardActive, 1);
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, A("CLIPBOARD"))->owner, clip);
    // The application is the same as before, so nothing is dropped and "two" is added behind
    // "one".
    EXPECT_EQ(Get(), "onetwo") << "the contents outlive the loss";
}

TEST_F(ClipboardTest, FromPerlThroughTheCommandEntries)
{
    EXPECT_EQ(Perl("Zel::clipboard($W{'demo.a'}, 'append', '--', '-x');"
                   "Zel::clipboard($W{'demo.a'}, 'append', 'y');"
                   "Zel::selection('get', -selection => 'CLIPBOARD', -displayof => $W{demo})"),
              "");
    EXPECT_EQ(PerlText("$got"), "-xy");
    EXPECT_EQ(Perl("Zel::clipboard($W{'demo.a'}, 'clear');"
                   "Zel::Widget::SelectionGet($W{demo}, -selection => 'CLIPBOARD')"),
              "CLIPBOARD selection doesn't exist or form \"STRING\" not defined");
}

} // namespace
