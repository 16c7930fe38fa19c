// The clipboard between the toolkit's windows and another program:
// delayed rendering by the owner, notice to the owner when its data goes,
// one holder at a time, and shared memory owned by the clipboard.
#include <malloc.h>
#include <string.h>

#include "fixture.h"

namespace {

// Plays both sides of the clipboard: the toolkit's calls on hab, and the PmTestForeign calls as
// the other program. Claim sets up an owner window that promises text and supplies it when
// WM_RENDERFMT arrives. Changes to the clipboard are made between WinOpenClipbrd and
// WinCloseClipbrd, and the shared memory count shows who still holds a block.
class Clipboard : public PmWinTest {
  protected:
    HWND owner = 0;
    int renders = 0;

    // owner claims the clipboard with text it renders when asked.
    void Claim(const char *text)
    {
        owner = Child(HWND_DESKTOP, 0, 0, 10, 10, 0);
        handlers[WM_RENDERFMT] = [this, text](HWND, ULONG, MPARAM mp1, MPARAM) -> MRESULT {
            renders++;
            EXPECT_EQ(LONGFROMMP(mp1), CF_TEXT);
            PVOID block;
            EXPECT_EQ(DosAllocSharedMem(&block, nullptr, strlen(text) + 1,
                                        PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE),
                      (APIRET)NO_ERROR);
            strcpy((char *)block, text);
            // The handler does not open the clipboard itself, because the request comes while a
            // reader has it. It does not free the block either: the clipboard owns it from here
            // on.
            EXPECT_TRUE(WinSetClipbrdData(hab, (ULONG)block, CF_TEXT, CFI_POINTER));
            return nullptr;
        };
        // The order matters: emptying comes first, since it would discard a promise already made.
        // Data of 0 announces the format without a block, and the owner is named before closing so
        // that a later reader has someone to ask.
        ASSERT_TRUE(WinOpenClipbrd(hab));
        ASSERT_TRUE(WinEmptyClipbrd(hab));
        ASSERT_TRUE(WinSetClipbrdData(hab, 0, CF_TEXT, CFI_POINTER));
        ASSERT_TRUE(WinSetClipbrdOwner(hab, owner));
        ASSERT_TRUE(WinCloseClipbrd(hab));
    }
};

TEST_F(Clipboard, DelayedRenderingReachesTheOwner)
{
    Start();
    Claim("hello");
    EXPECT_EQ(WinQueryClipbrdOwner(hab), owner);
    // Starts at 1 so that the 0 read below is known to have been written by the query.
    ULONG data = 1;
    ASSERT_TRUE(PmTestClipboardFormat(CF_TEXT, &data, nullptr));
    EXPECT_EQ(data, 0u); // announced, not yet rendered
    EXPECT_EQ(renders, 0);

    char buf[16];
    EXPECT_EQ(PmTestForeignGetClipboardText(buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(renders, 1);
    // Room for 3 leaves "he" and the zero byte, yet the return value is still the full length 5.
    // The rendered block stays on the clipboard, so the owner is not asked again.
    EXPECT_EQ(PmTestForeignGetClipboardText(buf, 3), 5); // rendered once, cut to fit
    EXPECT_STREQ(buf, "he");
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(PmTestCountSharedMem(), 1u);
}

TEST_F(Clipboard, EmptyingNotifiesTheOwnerAndFreesTheData)
{
    Start();
    Claim("mine");
    char buf[16];
    PmTestForeignGetClipboardText(buf, sizeof buf);
    // Drops the messages from claiming and rendering, so that the comparison sees just what the
    // takeover sends.
    log.clear();
    ASSERT_TRUE(PmTestForeignSetClipboardText("theirs"));
    EXPECT_EQ(Messages(owner), (std::vector<ULONG>{WM_DESTROYCLIPBOARD}));
    EXPECT_EQ(WinQueryClipbrdOwner(hab), 0u);
    EXPECT_EQ(PmTestCountSharedMem(), 1u); // the owner's block went, theirs came

    ASSERT_TRUE(WinOpenClipbrd(hab));
    // The pointer refers to the clipboard's own block and is good until WinEmptyClipbrd frees it,
    // so the text is compared before that.
    const char *text = (const char *)WinQueryClipbrdData(hab, CF_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "theirs");
    ULONG info = 0;
    EXPECT_TRUE(WinQueryClipbrdFmtInfo(hab, CF_TEXT, &info));
    EXPECT_EQ(info, (ULONG)CFI_POINTER);
    EXPECT_TRUE(WinEmptyClipbrd(hab));
    EXPECT_EQ(PmTestCountSharedMem(), 0u);
    EXPECT_EQ(WinQueryClipbrdData(hab, CF_TEXT), 0u);
    EXPECT_TRUE(WinCloseClipbrd(hab));
}

TEST_F(Clipboard, OpenFailsWhileHeldElsewhere)
{
    Start();
    ASSERT_TRUE(WinOpenClipbrd(hab));
    EXPECT_TRUE(PmTestClipboardOpen());
    EXPECT_FALSE(PmTestForeignSetClipboardText("x"));
    // No buffer is needed where the result alone matters; -1 marks a failed read, as distinct from
    // a length.
    EXPECT_EQ(PmTestForeignGetClipboardText(nullptr, 0), -1);
    EXPECT_TRUE(WinCloseClipbrd(hab));

    PmTestSetFailure(PMFAIL_CLIPBOARD_BUSY, TRUE);
    EXPECT_FALSE(WinOpenClipbrd(hab));
    EXPECT_EQ(LastError(), PMERR_CLIPBOARD_BUSY);
    // The simulated failure stays on until switched off, and the opens below depend on that.
    PmTestSetFailure(PMFAIL_CLIPBOARD_BUSY, FALSE);
    EXPECT_TRUE(WinOpenClipBrd(hab)); // the other spelling
    EXPECT_TRUE(WinEmptyClipBrd(hab));
    EXPECT_TRUE(WinSetClipBrdData(hab, 0, CF_TEXT, CFI_POINTER));
    EXPECT_TRUE(WinCloseClipBrd(hab));
}

TEST_F(Clipboard, CallsNeedTheClipboardOpen)
{
    Start();
    EXPECT_FALSE(WinEmptyClipbrd(hab));
    EXPECT_EQ(LastError(), PMERR_CLIPBOARD_NOT_OPEN);
    EXPECT_FALSE(WinSetClipbrdData(hab, 0, CF_TEXT, CFI_POINTER));
    EXPECT_EQ(WinQueryClipbrdData(hab, CF_TEXT), 0u);
    EXPECT_FALSE(WinCloseClipbrd(hab));
}

TEST_F(Clipboard, PointerDataMustBeSharedMemory)
{
    Start();
    // Static storage does not come from DosAllocSharedMem, so the clipboard cannot take it over.
    // The refusal must also leave no CF_TEXT entry behind.
    static char plain[] = "not shared";
    ASSERT_TRUE(WinOpenClipbrd(hab));
    EXPECT_FALSE(WinSetClipbrdData(hab, (ULONG)plain, CF_TEXT, CFI_POINTER));
    EXPECT_EQ(LastError(), PMERR_INVALID_DATA);
    EXPECT_FALSE(PmTestClipboardFormat(CF_TEXT, nullptr, nullptr));
    WinCloseClipbrd(hab);
}

TEST_F(Clipboard, ReplacingAFormatFreesItsBlock)
{
    Start();
    PVOID a, b;
    ULONG flags = PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE;
    ASSERT_EQ(DosAllocSharedMem(&a, nullptr, 4, flags), (APIRET)NO_ERROR);
    ASSERT_EQ(DosAllocSharedMem(&b, nullptr, 4, flags), (APIRET)NO_ERROR);
    ASSERT_TRUE(WinOpenClipbrd(hab));
    EXPECT_TRUE(WinSetClipbrdData(hab, (ULONG)a, CF_TEXT, CFI_POINTER));
    EXPECT_TRUE(WinSetClipbrdData(hab, (ULONG)b, CF_TEXT, CFI_POINTER));
    // Two blocks were allocated; a count of 1 shows that a was freed when b took its place.
    EXPECT_EQ(PmTestCountSharedMem(), 1u);
    WinCloseClipbrd(hab);
}

TEST_F(Clipboard, TheOtherProgramReadsNoFurtherThanTheBlock)
{
    Start();
    /* Text without its zero byte, and the allocator's slack after the
     * block filled too, so that only the block's size can end it. */
    const ULONG n = 5;
    PVOID block;
    ASSERT_EQ(DosAllocSharedMem(&block, nullptr, n, PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE),
              (APIRET)NO_ERROR);
    // The usable size can exceed the 5 bytes asked for, and filling it removes any zero byte that
    // might stop the reader by chance.
    memset(block, 'x', malloc_usable_size(block));
    ASSERT_TRUE(WinOpenClipbrd(hab));
    ASSERT_TRUE(WinSetClipbrdData(hab, (ULONG)block, CF_TEXT, CFI_POINTER));
    ASSERT_TRUE(WinCloseClipbrd(hab));
    // Much larger than the block, so the buffer's size is not what limits the read.
    char buf[64];
    EXPECT_EQ(PmTestForeignGetClipboardText(buf, sizeof buf), (LONG)n);
    EXPECT_STREQ(buf, "xxxxx");
}

TEST_F(Clipboard, AGoneOwnerRendersNothing)
{
    Start();
    Claim("gone");
    // Destroying the window withdraws it as owner, and the promise it made can no longer be kept,
    // so the read fails.
    WinDestroyWindow(owner);
    EXPECT_EQ(WinQueryClipbrdOwner(hab), 0u);
    EXPECT_EQ(PmTestForeignGetClipboardText(nullptr, 0), -1);
}

} // namespace
