// Input as tests make it: pointer moves and buttons routed to the window
// under the pointer or the capture window, focus changes, keys and the
// key state as of the message last taken.
#include "fixture.h"

namespace {

// Feeds pointer, button, key and focus input through the PmTest calls and checks which window the
// queue hands it to and with what values. A key or button changes WinGetKeyState only when Take or
// TakeInput removes its message, so the key tests look at the state around that step. Focus
// messages are instead sent straight to LoggingProc and show up in log. PmTest positions count
// rows from the top and platform ones from the bottom, and the screen height here turns one into
// the other.
constexpr LONG kScreenCy = 768;

class Input : public PmWinTest {
  protected:
    // Has no filter, so it relies on input coming ahead of the paints that new windows leave
    // waiting. The message starts zeroed, so a failed peek returns zeros rather than leftovers.
    QMSG Take()
    {
        QMSG q = {};
        EXPECT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
        return q;
    }
    // Takes the input waiting, paints aside.
    std::vector<QMSG> TakeInput()
    {
        std::vector<QMSG> out;
        QMSG q;
        while (WinPeekMsg(hab, &q, 0, WM_MOUSEMOVE, WM_CHAR, PM_REMOVE)) {
            out.push_back(q);
        }
        return out;
    }
};

TEST_F(Input, PointerMessagesGoUnderThePointerOrToTheCapture)
{
    Start();
    HWND left = Child(HWND_DESKTOP, 0, 0, 100, 100);
    HWND right = Child(HWND_DESKTOP, 100, 0, 100, 100);
    // Covers platform (300,0)-(400,100), where a move must queue nothing for this program.
    HWND other = PmTestCreateForeignWindow(300, kScreenCy - 100, 100, 100, TRUE);

    ULONG before = WinGetCurrentTime(hab);
    ASSERT_TRUE(PmTestMovePointer(150, kScreenCy - 20)); // PM (150, 20)
    auto in = TakeInput();
    EXPECT_GE(WinQueryMsgTime(hab), before);
    EXPECT_LE(WinQueryMsgTime(hab), WinGetCurrentTime(hab));
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].hwnd, right);
    EXPECT_EQ(in[0].msg, (ULONG)WM_MOUSEMOVE);
    EXPECT_EQ((SHORT)SHORT1FROMMP(in[0].mp1), 50);
    EXPECT_EQ((SHORT)SHORT2FROMMP(in[0].mp1), 20);
    POINTL pos;
    // The position of the message last taken, in screen coordinates, where mp1 held (50, 20)
    // relative to right, which starts at x = 100.
    WinQueryMsgPos(hab, &pos);
    EXPECT_EQ(pos.x, 150);
    EXPECT_EQ(pos.y, 20);

    // With the capture set, left gets the move and the press though the pointer is over right, and
    // x is still counted from left's own edge.
    ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, left));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), left);
    PmTestMovePointer(160, kScreenCy - 30);
    PmTestPress(1);
    in = TakeInput();
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0].hwnd, left);
    EXPECT_EQ((SHORT)SHORT1FROMMP(in[0].mp1), 160); // beyond its right edge
    EXPECT_EQ(in[1].hwnd, left);
    EXPECT_EQ(in[1].msg, (ULONG)WM_BUTTON1DOWN);

    // The capture ends before the release, so button 1 goes up over right, where the pointer still
    // is. The two moves after it pass over no window of ours, which leaves one message.
    WinSetCapture(HWND_DESKTOP, 0);
    PmTestRelease(1);
    PmTestMovePointer(350, kScreenCy - 50); // over another program's window
    PmTestMovePointer(600, 50); // over the desktop
    in = TakeInput();
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].hwnd, right);
    EXPECT_EQ(in[0].msg, (ULONG)WM_BUTTON1UP);
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &(pos = {350, 50}), TRUE), other);
}

// The X point (x, row) is the platform point (x, height - row), which
// addresses that row: a window's top row is at its own y = cy, its bottom
// row at y = 1, and y = 0 is the top row of the window below.
TEST_F(Input, PointerRowsBelongToTheWindowTheyAddress)
{
    Start();
    HWND top = Child(HWND_DESKTOP, 0, kScreenCy - 100, 100, 100);
    HWND below = Child(HWND_DESKTOP, 0, kScreenCy - 200, 100, 100);
    // Row 99 is platform y = 669, 1 above top's lower edge at 668. Row 100 is y = 668 and already
    // falls to below, which starts at 568, giving 100.
    struct {
        LONG row;
        HWND want;
        SHORT y;
    } cases[] = {
        {0, top, 100}, {99, top, 1}, {100, below, 100}, {199, below, 1},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(PmTestMovePointer(5, c.row));
        auto in = TakeInput();
        ASSERT_EQ(in.size(), 1u) << c.row;
        EXPECT_EQ(in[0].hwnd, c.want) << c.row;
        EXPECT_EQ((SHORT)SHORT1FROMMP(in[0].mp1), 5) << c.row;
        EXPECT_EQ((SHORT)SHORT2FROMMP(in[0].mp1), c.y) << c.row;
        POINTL pos;
        WinQueryPointerPos(HWND_DESKTOP, &pos);
        EXPECT_EQ(pos.y, kScreenCy - c.row) << c.row;
        EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &pos, TRUE), c.want) << c.row;
    }
}

TEST_F(Input, CaptureCanBeMadeToRefuse)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 100, 100);
    PmTestSetFailure(PMFAIL_CAPTURE, TRUE);
    EXPECT_FALSE(WinSetCapture(HWND_DESKTOP, w));
    EXPECT_EQ(LastError(), PMERR_CAPTURE_REFUSED);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(Input, CaptureEndsWithItsWindow)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 100, 100);
    WinSetCapture(HWND_DESKTOP, w);
    // Without this release later pointer messages would be addressed to a window that is gone.
    WinDestroyWindow(w);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(Input, FocusChangeSendsLossThenGain)
{
    Start();
    HWND a = Child(HWND_DESKTOP, 0, 0, 100, 100);
    HWND b = Child(HWND_DESKTOP, 100, 0, 100, 100);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, a));
    // Drops the gain a has just logged, so entry 0 is its loss. No message is taken from the queue
    // here: the procedures are called within WinSetFocus.
    log.clear();
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, b));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].hwnd, a);
    EXPECT_EQ(log[0].msg, (ULONG)WM_SETFOCUS);
    // mp1 names the other window of the pair, and the low half of mp2 is 1 for the one gaining the
    // focus, 0 for the one losing it.
    EXPECT_EQ(HWNDFROMMP(log[0].mp1), b);
    EXPECT_EQ(SHORT1FROMMP(log[0].mp2), 0);
    EXPECT_EQ(log[1].hwnd, b);
    EXPECT_EQ(HWNDFROMMP(log[1].mp1), a);
    EXPECT_EQ(SHORT1FROMMP(log[1].mp2), 1);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b);

    log.clear();
    WinSetFocus(HWND_DESKTOP, b); // no change, no messages
    EXPECT_TRUE(log.empty());

    HWND other = PmTestCreateForeignWindow(0, 0, 10, 10, TRUE);
    ASSERT_TRUE(PmTestSetFocus(other));
    ASSERT_EQ(log.size(), 1u); // the other program hears nothing of ours
    EXPECT_EQ(log[0].hwnd, b);
    EXPECT_EQ(SHORT1FROMMP(log[0].mp2), 0);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), other);
}

TEST_F(Input, KeyStateFollowsTheMessageLastTaken)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 100, 100);
    WinSetFocus(HWND_DESKTOP, w);
    TakeInput();
    // A step passes in only KC_KEYUP; KC_PREVDOWN and KC_SHIFT must be worked out from the keys
    // held. Caps Lock flips its toggle on a fresh press only: the first press sets it, the repeat
    // and the release keep it, the second press clears it.
    struct Step {
        USHORT vk;
        ULONG fs;
        ULONG flagsWanted;  // of the WM_CHAR, beyond KC_VIRTUALKEY
        LONG stateWanted;   // of the key, once that WM_CHAR is taken
    } steps[] = {
        {VK_SHIFT, 0, KC_SHIFT, KS_DOWN},
        {VK_SHIFT, 0, KC_SHIFT | KC_PREVDOWN, KS_DOWN}, // repeat
        {VK_SHIFT, KC_KEYUP, KC_KEYUP | KC_PREVDOWN, 0},
        {VK_CAPSLOCK, 0, 0, KS_DOWN | KS_TOGGLED},
        {VK_CAPSLOCK, 0, KC_PREVDOWN, KS_DOWN | KS_TOGGLED}, // a repeat does not toggle
        {VK_CAPSLOCK, KC_KEYUP, KC_KEYUP | KC_PREVDOWN, KS_TOGGLED},
        {VK_CAPSLOCK, 0, 0, KS_DOWN},
        {VK_CAPSLOCK, KC_KEYUP, KC_KEYUP | KC_PREVDOWN, 0},
    };
    LONG before = 0;
    for (const Step &s : steps) {
        ASSERT_TRUE(PmTestKey(0, s.vk, KC_VIRTUALKEY | s.fs, 1));
        EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, s.vk), before) << "not taken yet";
        QMSG q = Take();
        EXPECT_EQ(q.hwnd, w);
        EXPECT_EQ(q.msg, (ULONG)WM_CHAR);
        EXPECT_EQ(SHORT1FROMMP(q.mp1), KC_VIRTUALKEY | s.flagsWanted);
        EXPECT_EQ(SHORT2FROMMP(q.mp2), s.vk);
        EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, s.vk), s.stateWanted);
        before = s.stateWanted;
    }
}

TEST_F(Input, KeyStateWaitsForItsMessage)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 100, 100);
    WinSetFocus(HWND_DESKTOP, w);
    PmTestKey(0, VK_CTRL, KC_VIRTUALKEY, 1);
    PmTestKey(0, VK_CTRL, KC_VIRTUALKEY | KC_KEYUP, 1); // up now, but not yet taken
    Take();
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_CTRL), KS_DOWN);
    Take();
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_CTRL), 0);
}

TEST_F(Input, CharactersCarryTheirRepeatCount)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 100, 100);
    WinSetFocus(HWND_DESKTOP, w);
    // Three repeats travel as one message with the count in the third byte of mp1; with no virtual
    // key, the upper half of mp2 is 0.
    ASSERT_TRUE(PmTestKey('a', 0, KC_CHAR, 3));
    QMSG q = Take();
    EXPECT_EQ(SHORT1FROMMP(q.mp1), KC_CHAR);
    EXPECT_EQ(CHAR3FROMMP(q.mp1), 3);
    EXPECT_EQ(CHAR1FROMMP(q.mp2), 'a');
    EXPECT_EQ(SHORT2FROMMP(q.mp2), 0);

    WinSetFocus(HWND_DESKTOP, 0);
    PmTestKey('b', 0, KC_CHAR, 1); // nobody has the focus: nothing queued
    EXPECT_TRUE(TakeInput().empty());
}

TEST_F(Input, ButtonsAreKeysAndDoubleClicksComeWhole)
{
    Start();
    HWND w = Child(HWND_DESKTOP, 0, 0, 100, 100);
    PmTestMovePointer(10, kScreenCy - 10);
    // Removes the move, so the next message taken is the button.
    TakeInput();
    PmTestPress(2);
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2), 0);
    QMSG q = Take();
    EXPECT_EQ(q.msg, (ULONG)WM_BUTTON2DOWN);
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2), KS_DOWN);
    PmTestRelease(2);
    Take();
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2), 0);

    PmTestDoubleClick(1);
    std::vector<ULONG> got;
    for (const QMSG &m : TakeInput()) {
        EXPECT_EQ(m.hwnd, w);
        got.push_back(m.msg);
    }
    EXPECT_EQ(got, (std::vector<ULONG>{WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK,
                                       WM_BUTTON1UP}));
    EXPECT_FALSE(PmTestPress(4));
}

TEST_F(Input, WarpMovesThePointerSilently)
{
    Start();
    Child(HWND_DESKTOP, 0, 0, 100, 100);
    // Moves the pointer to platform y = 768 - 762 = 6 but, unlike PmTestMovePointer, queues no
    // WM_MOUSEMOVE.
    ASSERT_TRUE(PmTestWarpPointer(5, kScreenCy - 6));
    POINTL p;
    WinQueryPointerPos(HWND_DESKTOP, &p);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    EXPECT_TRUE(TakeInput().empty());
}

} // namespace
