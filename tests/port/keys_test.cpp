// Key codes, keysyms and the modifier map: two disjoint code spaces, so
// that every key has its own keysym both ways, and a modifier map that
// agrees with the state bits the events carry.
#include "port_fixture.h"

#include "os2/keys/keymap.h"

#include <stdlib.h>

namespace {

using KeysTest = PortTest;

struct CodeCase {
    unsigned int keycode;
    KeySym keysym;
};

TEST_F(KeysTest, CodesToKeysyms)
{
    const CodeCase cases[] = {
        {0x61, 0x61},                            // a character is its own keysym
        {0x7E, 0x7E},
        {0x20, 0x20},                            // a space typed as a character
        {0, NoSymbol},
        {ZEL_OS2_VK_CODE(VK_F1), 0xFFBE},        // F1
        {ZEL_OS2_VK_CODE(VK_F1 + 1), 0xFFBF},    // F2, not "!"
        {ZEL_OS2_VK_CODE(VK_F10), 0xFFC7},       // F10, not Alt_L
        {ZEL_OS2_VK_CODE(VK_F24), 0xFFD5},
        {ZEL_OS2_VK_CODE(VK_ALT), 0xFFE9},       // Alt_L
        {ZEL_OS2_VK_CODE(VK_CLEAR), 0xFF0B},
        {ZEL_OS2_VK_CODE(VK_NEWLINE), 0xFF0D},   // Return
        {ZEL_OS2_VK_CODE(VK_ENTER), 0xFF0D},     // Return too
        {ZEL_OS2_VK_CODE(VK_DELETE), 0xFFFF},
        {ZEL_OS2_VK_CODE(VK_SPACE), 0x20},
        {ZEL_OS2_VK_CODE(VK_BUTTON1), NoSymbol}, // no key of the table
    };
    for (const CodeCase &c : cases) {
        EXPECT_EQ(XKeycodeToKeysym(display, c.keycode, 0), c.keysym) << std::hex << c.keycode;
        EXPECT_EQ(XKeycodeToKeysym(display, c.keycode, 1), c.keysym) << "the index is not used";
    }
}

TEST_F(KeysTest, KeysymsToCodes)
{
    const CodeCase cases[] = {
        {0x7E, 0x7E},
        {0x21, 0x21},
        {ZEL_OS2_VK_CODE(VK_SPACE), 0x20},       // space is the space bar
        {ZEL_OS2_VK_CODE(VK_ALT), 0xFFE9},       // Alt_L
        {ZEL_OS2_VK_CODE(VK_F10), 0xFFC7},       // F10: a code of its own
        {ZEL_OS2_VK_CODE(VK_NEWLINE), 0xFF0D},   // Return: the first row
        {ZEL_OS2_VK_CODE(VK_DELETE), 0xFFFF},
        {0, 0xFFEB},                             // Super_L: no key
        {0, 0x1000041},                          // outside Latin-1: none
    };
    for (const CodeCase &c : cases) {
        EXPECT_EQ(XKeysymToKeycode(display, c.keysym), c.keycode) << std::hex << c.keysym;
    }
}

TEST_F(KeysTest, EveryKeyOfTheTableRoundTrips)
{
    const KeySym keysyms[] = {0xFF69, 0xFF08, 0xFF09, 0xFF0B, 0xFF0D, 0xFFE1, 0xFFE3, 0xFFE9,
                              0xFF13, 0xFFE5, 0xFF1B, 0x0020, 0xFF55, 0xFF56, 0xFF57, 0xFF50,
                              0xFF51, 0xFF52, 0xFF53, 0xFF54, 0xFF61, 0xFF63, 0xFFFF, 0xFF7F,
                              0xFF14};
    for (KeySym keysym : keysyms) {
        KeyCode code = XKeysymToKeycode(display, keysym);
        EXPECT_GE(code, ZEL_OS2_VK_BASE) << std::hex << keysym;
        EXPECT_EQ(XKeycodeToKeysym(display, code, 0), keysym);
    }
    for (KeySym f = 0xFFBE; f <= 0xFFD5; f++) {
        EXPECT_EQ(XKeycodeToKeysym(display, XKeysymToKeycode(display, f), 0), f);
    }
}

TEST_F(KeysTest, TheModifierMapAgreesWithTheStateBits)
{
    XModifierKeymap *map = XGetModifierMapping(display);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->max_keypermod, 1);
    const KeySym rows[8] = {0xFFE1 /* Shift_L */, 0xFFE5 /* Caps_Lock */,
                            0xFFE3 /* Control_L */, 0xFFE9 /* Alt_L */,
                            0xFF7F /* Num_Lock */, 0xFF14 /* Scroll_Lock */, 0, 0};
    for (int row = 0; row < 8; row++) {
        EXPECT_EQ(XKeycodeToKeysym(display, map->modifiermap[row], 0), rows[row]) << row;
    }
    EXPECT_EQ(ZEL_OS2_ALT_MASK, 1u << Mod1MapIndex);
    EXPECT_EQ(ZEL_OS2_NUMLOCK_MASK, 1u << Mod2MapIndex);
    EXPECT_EQ(ZEL_OS2_SCRLLOCK_MASK, 1u << Mod3MapIndex);
    XFreeModifiermap(map);
}

TEST_F(KeysTest, LookupStringCopiesWhatFits)
{
    XKeyEvent event = {};
    event.trans_chars[0] = 'a';
    event.trans_chars[1] = 'b';
    event.nchars = 2;
    char buffer[4] = {'-', '-', '-', '-'};
    KeySym keysym = 1;
    EXPECT_EQ(XLookupString(&event, buffer, 1, &keysym, NULL), 1);
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(buffer[1], '-') << "no terminating zero";
    EXPECT_EQ(keysym, NoSymbol);
    EXPECT_EQ(XLookupString(&event, NULL, 4, NULL, NULL), 0);
    event.nchars = 0;
    EXPECT_EQ(XLookupString(&event, buffer, 4, NULL, NULL), 0);
}

TEST_F(KeysTest, NamesBelongToTheCore)
{
    EXPECT_EQ(XStringToKeysym("F2"), NoSymbol);
    EXPECT_EQ(XKeysymToString(0xFFBF), nullptr);
}

TEST_F(KeysTest, EveryAtomIsNew)
{
    unsigned long request = display->request;
    Atom first = XInternAtom(display, "same", False);
    Atom second = XInternAtom(display, "same", False);
    EXPECT_GT(first, XA_LAST_PREDEFINED);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(display->request, request + 2);
}

} // namespace
