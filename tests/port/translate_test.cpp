// Platform messages into X11 events: the exact fields the core reads, the
// key and button state of the moment before the message, and the key
// codes and characters of key events.
#include "port_fixture.h"

#include "os2/keys/keymap.h"
#include "os2/testing/test_entries.h"

#include <string>

namespace {

// Starts each test with one mapped top-level that has the focus and an empty event list, so that
// indexes into events count from the test's own first action.
class TranslateTest : public PortTest {
  protected:
    Zel_Window *top = NULL;

    void SetUp() override
    {
        PortTest::SetUp();
        // X (100, 50), 200 x 100; its events are served and forgotten.
        top = MappedWindow(NULL, 100, 50, 200, 100);
        WinSetFocus(HWND_DESKTOP, Hwnd(top));
        Drain();
        Forget();
    }

    void Key(UCHAR ch, USHORT vk, ULONG fs, ULONG repeat = 1)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The drain after
        // each key means that a press and the release after it are translated one at a time, in
        // the order of the calls.
        ASSERT_TRUE(PmTestKey(ch, vk, fs, repeat));
        Drain();
    }

    XKeyEvent LastKey()
    {
        std::vector<XEvent> keys = Events(KeyPress);
        std::vector<XEvent> ups = Events(KeyRelease);
        keys.insert(keys.end(), ups.begin(), ups.end());
        EXPECT_FALSE(keys.empty());
        return keys.empty() ? XKeyEvent{} : events.back().xkey;
    }
};

TEST_F(TranslateTest, PaintGivesTheExposedRectangle)
{
    // RECTL holds left, bottom, right, top with y counted upwards. In a window 100 high the top
    // edge 50 becomes X y = 100 - 50 = 50, the width is 30 - 10 = 20 and the height 50 - 20 = 30.
    RECTL rect = {10, 20, 30, 50};
    WinInvalidateRect(Hwnd(top), &rect, FALSE);
    Drain();
    std::vector<XEvent> exposes = Events(Expose);
    ASSERT_EQ(exposes.size(), 1u);
    const XExposeEvent &e = exposes[0].xexpose;
    EXPECT_EQ(e.window, top->windowId);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 50);
    EXPECT_EQ(e.width, 20);
    EXPECT_EQ(e.height, 30);
    EXPECT_EQ(e.count, 0);
    EXPECT_FALSE(Query(top).fHasUpdate) << "the window counts as painted";
}

TEST_F(TranslateTest, APaintForAWindowWithoutItsRecordIsTakenWithoutAnEvent)
{
    // As for a child destroyed with its parent: the core has let go of
    // the id, the platform window lives on until the parent's goes.
    Zel_Window *child = MappedWindow(top, 0, 0, 50, 50);
    HWND hwnd = Hwnd(child);
    Mox_DeleteHashEntry(Mox_FindHashEntry(&dispPtr->windowTable, (char *)child->windowId));
    Forget();
    WinInvalidateRect(hwnd, NULL, FALSE);
    EXPECT_EQ(ZelOS2TestWait(0, 0), 1);
    PMTESTWINDOW info = {};
    ASSERT_TRUE(PmTestQueryWindow(hwnd, &info));
    EXPECT_FALSE(info.fHasUpdate) << "else the paint would come back forever";
    EXPECT_TRUE(Events(Expose).empty());
}

TEST_F(TranslateTest, EventsCarryTheRequestSerial)
{
    Zel_InternAtom(top, "WM_PROTOCOLS"); // so that no request comes between
    Zel_InternAtom(top, "WM_DELETE_WINDOW");
    // Read after the atoms are interned and before anything is served. Each translated event takes
    // the current request number and moves the counter on by one, so two closes carry n and n + 1
    // and leave n + 2.
    unsigned long serial = display->request;
    WinPostMsg(Hwnd(top), WM_CLOSE, 0, 0);
    WinPostMsg(Hwnd(top), WM_CLOSE, 0, 0);
    Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].xany.serial, serial);
    EXPECT_EQ(events[1].xany.serial, serial + 1);
    EXPECT_EQ(display->request, serial + 2);
}

TEST_F(TranslateTest, CloseAsksForTheDeleteProtocol)
{
    PmTestClose(Hwnd(top));
    Drain();
    ASSERT_EQ(Types(), (std::vector<int>{ClientMessage}));
    const XClientMessageEvent &e = events[0].xclient;
    EXPECT_EQ(e.window, top->windowId);
    EXPECT_EQ(e.message_type, Zel_InternAtom(top, "WM_PROTOCOLS"));
    EXPECT_EQ(e.format, 32);
    EXPECT_EQ((Atom)e.data.l[0], Zel_InternAtom(top, "WM_DELETE_WINDOW"));
}

TEST_F(TranslateTest, LosingTheClipboardClearsTheSelection)
{
    // The platform tells the clipboard's owner that its contents are gone; in X terms that is the
    // loss of the CLIPBOARD selection.
    WinPostMsg(Hwnd(top), WM_DESTROYCLIPBOARD, 0, 0);
    Drain();
    ASSERT_EQ(Types(), (std::vector<int>{SelectionClear}));
    EXPECT_EQ(events[0].xselectionclear.selection, Zel_InternAtom(top, "CLIPBOARD"));
}

TEST_F(TranslateTest, FocusChangesInOrder)
{
    Zel_Window *other = MappedWindow(NULL, 400, 50, 50, 50);
    // Drops the map events of the second window, so that only the focus change is left to compare.
    // The first window still has the focus from SetUp.
    Forget();
    WinSetFocus(HWND_DESKTOP, Hwnd(other));
    Drain();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    ASSERT_EQ(Types(), (std::vector<int>{FocusOut, FocusIn}));
    EXPECT_EQ(events[0].xfocus.window, top->windowId);
    EXPECT_EQ(events[1].xfocus.window, other->windowId);
    for (const XEvent &e : events) {
        EXPECT_EQ(e.xfocus.mode, NotifyNormal);
        EXPECT_EQ(e.xfocus.detail, NotifyAncestor);
    }
}

TEST_F(TranslateTest, PointerPositionsInTheWindowAndOnTheScreen)
{
    PmTestMovePointer(110, 60); // enters: the crossing replaces this motion
    PmTestMovePointer(130, 70);
    Drain();
    std::vector<XEvent> motions = Events(MotionNotify);
    ASSERT_EQ(motions.size(), 1u);
    const XMotionEvent &e = motions[0].xmotion;
    EXPECT_EQ(e.window, top->windowId);
    EXPECT_EQ(e.root, display->screens[0].root);
    EXPECT_EQ(e.subwindow, None);
    // Positions flip against the screen and the window (y' = H - y) back
    // to the point injected, in a window whose top-left is at (100, 50).
    EXPECT_EQ(e.x_root, 130);
    EXPECT_EQ(e.y_root, 70);
    // Window positions are the screen position less the window's corner: 130 - 100 = 30 and 70 -
    // 50 = 20.
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 20);
    EXPECT_EQ(e.is_hint, 0);
    EXPECT_EQ(e.same_screen, True);
    EXPECT_EQ(e.time, (Time)WinQueryMsgTime(zelOS2.hab));
}

TEST_F(TranslateTest, DoubleClickIsAPressAndARelease)
{
    PmTestMovePointer(110, 60);
    Drain();
    // Moving the pointer in first and forgetting it keeps the crossing out of the exact list of
    // types compared below.
    Forget();
    // This single message has to yield both events, since no button-up message is posted after it.
    WinPostMsg(Hwnd(top), WM_BUTTON1DBLCLK, 0, 0);
    Drain();
    ASSERT_EQ(Types(), (std::vector<int>{ButtonPress, ButtonRelease}));
    EXPECT_EQ(events[0].xbutton.button, 1u);
    EXPECT_EQ(events[1].xbutton.button, 1u);
}

TEST_F(TranslateTest, AButtonsOwnBitShowsOnlyOnItsRelease)
{
    PmTestMovePointer(110, 60);
    Drain();
    Forget();
    PmTestPress(1);
    PmTestRelease(1);
    Drain();
    ASSERT_EQ(Types(), (std::vector<int>{ButtonPress, ButtonRelease}));
    // X reports the state from just before the event: button 1 is still up when its press arrives
    // and still down when its release does.
    EXPECT_FALSE(events[0].xbutton.state & Button1Mask);
    EXPECT_TRUE(events[1].xbutton.state & Button1Mask);

    Forget();
    PmTestPress(1);
    PmTestPress(3);
    Drain();
    ASSERT_EQ(Types(), (std::vector<int>{ButtonPress, ButtonPress}));
    EXPECT_EQ(events[1].xbutton.button, 3u);
    // Button 1 is held while 3 goes down, so of the two bits only button 1's may be set; button 3
    // would show from the next event on.
    EXPECT_EQ(events[1].xbutton.state & (Button1Mask | Button3Mask), (unsigned)Button1Mask)
        << "another button held shows";
}

TEST_F(TranslateTest, AModifierKeyShowsInTheStateAfterItsPress)
{
    Key(0, VK_SHIFT, KC_VIRTUALKEY);
    Key(0, VK_SHIFT, KC_VIRTUALKEY | KC_KEYUP);
    ASSERT_EQ(Types(), (std::vector<int>{KeyPress, KeyRelease}));
    EXPECT_FALSE(events[0].xkey.state & ShiftMask);
    EXPECT_TRUE(events[1].xkey.state & ShiftMask);
    // A key with no character gets its code from the virtual key, and the lookup below must turn
    // that code back into the left Shift keysym.
    EXPECT_EQ(events[0].xkey.keycode, ZEL_OS2_VK_CODE(VK_SHIFT));
    EXPECT_EQ(XKeycodeToKeysym(display, events[0].xkey.keycode, 0), 0xFFE1u);
}

TEST_F(TranslateTest, FunctionKeysAndCharactersHaveTheirOwnKeysyms)
{
    // On the platform the virtual key of F2 and the character '!' are both 0x21. The two must
    // still get different key codes, or F2 would look like an exclamation mark to the core.
    Key(0, VK_F1 + 1, KC_VIRTUALKEY);
    Key('!', 0, KC_CHAR);
    ASSERT_EQ(Types(), (std::vector<int>{KeyPress, KeyPress}));
    KeyCode f2 = events[0].xkey.keycode, bang = events[1].xkey.keycode;
    EXPECT_NE(f2, bang);
    EXPECT_EQ(XKeycodeToKeysym(display, f2, 0), 0xFFBFu) << "F2";
    EXPECT_EQ(XKeycodeToKeysym(display, bang, 0), 0x21u) << "!";
    // The way back from keysym to key code must land on the same code that a real press produced.
    EXPECT_EQ(XKeysymToKeycode(display, 0xFFBF), f2) << "generated events match pressed keys";
    EXPECT_EQ(XKeysymToKeycode(display, 0x21), bang);
    EXPECT_EQ(events[0].xkey.nchars, 0);
    EXPECT_EQ(events[1].xkey.nchars, 1);
    EXPECT_EQ(events[1].xkey.trans_chars[0], '!');
}

// One key message and the characters its event should carry; fs holds the KC_ flags that say which
// of ch and vk count.
struct CharCase {
    UCHAR ch;
    USHORT vk;
    ULONG fs;
    ULONG repeat;
    std::string chars;
};

TEST_F(TranslateTest, CharactersRideAlongAsRoomAllows)
{
    // A repeat count turns into more characters in one event, not into more events: 'x' repeated 3
    // times gives one KeyPress with "xxx". In the last case ch is 'q' but must be ignored, since
    // KC_CHAR is not set.
    const CharCase cases[] = {
        {'x', 0, KC_CHAR, 1, "x"},
        {'x', 0, KC_CHAR, 3, "xxx"},
        {'x', 0, KC_CHAR, 6, "xxxx"}, // the event has room for 4
        {' ', VK_SPACE, KC_CHAR | KC_VIRTUALKEY, 2, "  "},
        {'q', VK_END, KC_VIRTUALKEY, 1, ""}, // no character flag
    };
    for (const CharCase &c : cases) {
        Forget();
        Key(c.ch, c.vk, c.fs, c.repeat);
        ASSERT_EQ(events.size(), 1u);
        const XKeyEvent &e = events[0].xkey;
        EXPECT_EQ(e.nchars, (int)c.chars.size()) << c.chars;
        EXPECT_EQ(std::string(e.trans_chars, e.nchars), c.chars);
        if (c.chars.empty()) {
            // The string compared above has length 0 here and would not show a stale first byte.
            EXPECT_EQ(e.trans_chars[0], 0);
        }
        char buffer[8];
        // Starts at a value that is not NoSymbol, which shows whether XLookupString wrote to it.
        // With characters it comes back as NoSymbol; without any it stays 1, so the caller must
        // get the keysym from the key code.
        KeySym keysym = 1;
        EXPECT_EQ(XLookupString(&events[0].xkey, buffer, sizeof(buffer), &keysym, NULL),
                  (int)c.chars.size());
        EXPECT_EQ(keysym, c.chars.empty() ? 1u : NoSymbol);
    }
}

TEST_F(TranslateTest, LockKeysAndAltHaveBitsOfTheirOwn)
{
    Key(0, VK_CAPSLOCK, KC_VIRTUALKEY); // turns it on
    Key(0, VK_CAPSLOCK, KC_VIRTUALKEY | KC_KEYUP);
    Key('a', 0, KC_CHAR);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].xkey.state & LockMask) << "off before the press";
    // Index 2 is the 'a', typed after Caps Lock was pressed and let go: the bit follows the
    // toggle, not the key being held.
    EXPECT_TRUE(events[2].xkey.state & LockMask);

    Forget();
    Key(0, VK_NUMLOCK, KC_VIRTUALKEY);
    Key(0, VK_NUMLOCK, KC_VIRTUALKEY | KC_KEYUP);
    Key('a', 0, KC_CHAR);
    // The last event is the 'a', after Num Lock has been pressed and released.
    unsigned int numLockOn = events.back().xkey.state;
    EXPECT_TRUE(numLockOn & ZEL_OS2_NUMLOCK_MASK);
    EXPECT_FALSE(numLockOn & ZEL_OS2_ALT_MASK) << "Num Lock never looks like Alt";

    Forget();
    Key(0, VK_ALT, KC_VIRTUALKEY);
    Key('a', 0, KC_CHAR);
    EXPECT_FALSE(events[0].xkey.state & ZEL_OS2_ALT_MASK);
    // Alt is still held while the 'a' is typed, so its bit shows there, but not yet on Alt's own
    // press.
    EXPECT_TRUE(events[1].xkey.state & ZEL_OS2_ALT_MASK);
    EXPECT_EQ(XKeycodeToKeysym(display, events[0].xkey.keycode, 0), 0xFFE9u) << "Alt_L";
    Key(0, VK_ALT, KC_VIRTUALKEY | KC_KEYUP);
}

} // namespace
