// CLIPBOARD and the platform's clipboard, with another program on the
// other side: its text read, ours rendered when it asks, the selection
// lost when it takes the clipboard, and the lines a claim traces on the
// standard error when ZEL_DEBUG_CLIPBOARD is set.
#include "wm_fixture.h"

#include "core/selection/selection_int.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

// Plays both sides of the clipboard: the selection calls of the application on one, and on the
// other the PmTestForeign functions, which set and read the platform's clipboard as another
// program would. Text read by the application reaches a Received through the receive callback.
// Claims are judged by the exact lines they trace on the standard error, so each capture has to
// begin before the call that claims. Drain stands between the two sides wherever a change has to
// be noticed or a postponed claim made.
struct Received {
    std::string text;
    int format = 0;
    Atom type = None;
    int calls = 0;
};

// Takes numItems as a count of bytes, which holds for the format of 8 that these tests expect,
// whatever the pointer type says. Text is appended and calls counted, so a reply in several
// portions would still be joined but would show in the count. Returning 0 lets the read succeed.
int
receive(ClientData clientData, Mox_Interp *interp, long *portion, int numItems, int format,
        Atom type, Zel_Window *winPtr)
{
    Received *r = (Received *)clientData;
    r->text.append((const char *)portion, (size_t)numItems);
    r->format = format;
    r->type = type;
    r->calls++;
    return 0;
}

std::string
foreignText()
{
    char text[200] = "";
    LONG length = PmTestForeignGetClipboardText(text, sizeof(text));
    return length < 0 ? "<none>" : std::string(text, (size_t)length);
}

// The severity sits in the upper 16 bits and the code in the lower 16. A severity of 2 with a code
// of 0x15, for instance, would print as 20015.
std::string
errorLine(const char *call, ULONG code)
{
    char line[80];
    snprintf(line, sizeof(line), "%s ERROR %lx\n", call, ((ULONG)SEVERITY_ERROR << 16) | code);
    return line;
}

// Compared exactly, so the spelling counts: these lines have "Clipbrd", while the failing ones
// built by errorLine have "ClipBrd".
const char kClaimLines[] =
    "WinOpenClipbrd OK\nWinEmptyClipbrd OK\nWinSetClipbrdData OK\nWinCloseClipbrd OK\n";

} // namespace

class Clipboard : public WmTest {
  protected:
    void SetUp() override
    {
        // Set before the fixture starts and removed after it has ended, so a claim made during
        // either is traced too.
        setenv("ZEL_DEBUG_CLIPBOARD", "1", 1);
        WmTest::SetUp();
    }
    void TearDown() override
    {
        WmTest::TearDown();
        unsetenv("ZEL_DEBUG_CLIPBOARD");
    }
    Atom clipboard() { return Zel_InternAtom(app, "CLIPBOARD"); }
    int Append(const char *text)
    {
        return Zel_ClipboardAppend(interp, app, XA_STRING, XA_STRING, (char *)text);
    }
    // The Received must outlive the call, as receive writes to it through the pointer. On failure
    // the reason is in Result() and r is left as it was.
    int Get(Received *r, Atom target = XA_STRING)
    {
        return Zel_GetXSelection(interp, app, clipboard(), target, receive, r);
    }
    HWND ClipHwnd() { return Client(app->displayRec->clipWindow); }
};

TEST_F(Clipboard, AnotherProgramsLineEndsArriveAsNewlines)
{
    ASSERT_TRUE(PmTestForeignSetClipboardText("a\r\nb"));
    Received r;
    ASSERT_EQ(Get(&r), 0) << Result();
    EXPECT_EQ(r.text, "a\nb");
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.format, 8);
    EXPECT_EQ(r.type, (Atom)XA_STRING);
}

TEST_F(Clipboard, OurTextIsRenderedWhenAnotherProgramAsks)
{
    testing::internal::CaptureStderr();
    ASSERT_EQ(Zel_ClipboardClear(interp, app), 0) << Result();
    ASSERT_EQ(Append("hello"), 0) << Result();
    ASSERT_EQ(Append(" world"), 0) << Result();
    Drain();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kClaimLines) << "one claim for all";

    EXPECT_EQ(PmTestClipboardOwner(), ClipHwnd());
    // Starts at 1 so that the 0 expected below can only have been written by the query.
    ULONG data = 1, info = 0;
    ASSERT_TRUE(PmTestClipboardFormat(CF_TEXT, &data, &info));
    EXPECT_EQ(data, 0u) << "announced, not given";
    EXPECT_EQ(info, (ULONG)CFI_POINTER);
    // This read is what has the text rendered, and both appended pieces come out joined.
    EXPECT_EQ(foreignText(), "hello world");
    Drain();
    EXPECT_EQ(app->displayRec->clipboardActive, 1) << "still ours";
}

TEST_F(Clipboard, WithoutTheVariableAClaimWritesNothing)
{
    // SetUp has already set the variable, so silence here also shows that removing it takes effect
    // in a running application.
    unsetenv("ZEL_DEBUG_CLIPBOARD");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ASSERT_EQ(Append("quiet"), 0) << Result();
    // The failing path has its own trace lines, so it is tried as well: a refused claim must be as
    // quiet as a granted one and still return 0.
    PmTestSetFailure(PMFAIL_CLIPBOARD_BUSY, TRUE);
    ASSERT_EQ(Zel_ClipboardClear(interp, app), 0) << Result();
    ASSERT_EQ(Append("busy"), 0) << Result();
    PmTestSetFailure(PMFAIL_CLIPBOARD_BUSY, FALSE);
    Drain();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Clipboard, AClipboardWithoutTextRendersAnEmptyOne)
{
    ASSERT_EQ(Zel_ClipboardClear(interp, app), 0) << Result();
    Drain();
    EXPECT_EQ(foreignText(), "");
}

TEST_F(Clipboard, AnotherProgramTakingTheClipboardClearsTheSelection)
{
    ASSERT_EQ(Append("ours"), 0) << Result();
    Drain();
    // Checked before the other program steps in, so that the missing owner below is a change and
    // not the state from the start.
    ASSERT_NE(ZelSelFindOwner(app->displayRec, clipboard()), nullptr);
    ASSERT_TRUE(PmTestForeignSetClipboardText("theirs"));
    // The application learns of its loss only as its events are handled; without this the old
    // owner could still be on record.
    Drain();
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, clipboard()), nullptr);
    EXPECT_EQ(app->displayRec->clipboardActive, 0);
    Received r;
    ASSERT_EQ(Get(&r), 0) << Result();
    EXPECT_EQ(r.text, "theirs");

    testing::internal::CaptureStderr();
    // Losing the selection doesn't discard what was appended: "ours" is still kept, and the new
    // piece is added to it before the clipboard is claimed back.
    ASSERT_EQ(Append(" again"), 0) << Result();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kClaimLines) << "claimed back";
    EXPECT_EQ(foreignText(), "ours again");
}

TEST_F(Clipboard, OwningPrimaryLeavesThePlatformAlone)
{
    ASSERT_TRUE(PmTestForeignSetClipboardText("theirs"));
    testing::internal::CaptureStderr();
    Zel_OwnSelection(app, XA_PRIMARY, NULL, NULL);
    Drain();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Text set by the other program leaves no owner window, so a handle here would mean that
    // PRIMARY had claimed the clipboard.
    EXPECT_EQ(PmTestClipboardOwner(), NULLHANDLE);
    EXPECT_EQ(foreignText(), "theirs");
}

TEST_F(Clipboard, ABusyClipboardIsReportedAndClaimedLater)
{
    // A failed open doesn't end the attempt. The other three calls are still made and fail in turn
    // because the clipboard isn't open, which gives four lines for each try.
    PmTestSetFailure(PMFAIL_CLIPBOARD_BUSY, TRUE);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Append("text"), 0) << Result();
    // The claim of the selection and that of the new contents each try.
    std::string failed = errorLine("WinOpenClipBrd", PMERR_CLIPBOARD_BUSY) +
                         errorLine("WinEmptyClipBrd", PMERR_CLIPBOARD_NOT_OPEN) +
                         errorLine("WinSetClipBrdData", PMERR_CLIPBOARD_NOT_OPEN) +
                         errorLine("WinCloseClipBrd", PMERR_CLIPBOARD_NOT_OPEN);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), failed + failed);
    EXPECT_EQ(PmTestClipboardOwner(), NULLHANDLE) << "not taken";

    PmTestSetFailure(PMFAIL_CLIPBOARD_BUSY, FALSE);
    testing::internal::CaptureStderr();
    // The append made while the clipboard was busy returned 0 and kept its text, so this one
    // claims for both and the reader gets "text more".
    ASSERT_EQ(Append(" more"), 0) << Result();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kClaimLines);
    EXPECT_EQ(foreignText(), "text more");
}

TEST_F(Clipboard, NothingToReadIsTheSelectionError)
{
    Received r;
    // The same error covers two cases: a clipboard with nothing in it, and one that has text when
    // another form is asked for. In neither is receive called.
    EXPECT_EQ(Get(&r), 1);
    EXPECT_EQ(Result(), "CLIPBOARD selection doesn't exist or form \"STRING\" not defined");
    ASSERT_TRUE(PmTestForeignSetClipboardText("text"));
    EXPECT_EQ(Get(&r, Zel_InternAtom(app, "FILE_NAME")), 1);
    EXPECT_EQ(Result(), "CLIPBOARD selection doesn't exist or form \"FILE_NAME\" not defined");
    EXPECT_EQ(r.calls, 0);
}

TEST_F(Clipboard, NewContentsAfterAReadAreAnnouncedAgain)
{
    ASSERT_EQ(Append("one"), 0) << Result();
    Drain();
    // Once read, the text has been handed over, so later contents need a fresh announcement or the
    // other program would go on reading "one".
    EXPECT_EQ(foreignText(), "one");
    testing::internal::CaptureStderr();
    ASSERT_EQ(Zel_ClipboardClear(interp, app), 0) << Result();
    ASSERT_EQ(Append("two"), 0) << Result();
    ASSERT_EQ(Append("three"), 0) << Result();
    Drain();
    // The clear and both appends share one announcement. There is no line for emptying because the
    // clipboard is already owned.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WinOpenClipbrd OK\nWinSetClipbrdData OK\nWinCloseClipbrd OK\n")
        << "announced once more, not emptied";
    EXPECT_EQ(foreignText(), "twothree");
    EXPECT_EQ(app->displayRec->clipboardActive, 1) << "the selection stays ours";
}
