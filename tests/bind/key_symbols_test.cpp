// The keysym of a key event from the shift level its state selects, the
// display's modifier information behind it, and the Meta and Alt
// modifiers of patterns matched through the display's bits.
#include "bind_fixture.h"

#include <algorithm>
#include <vector>

namespace {

// Key codes of the test keyboard and their keysyms by level.
enum { kOne = 10, kA = 11, kQ = 12, kModeSwitch = 20, kCapsLock = 30, kShift = 40,
       kMetaL = 50, kAltL = 51 };

struct KeyRow {
    unsigned int keycode;
    KeySym levels[4];
};

// Levels left out of a row are zero, which is NoSymbol. Index 0 is the plain key, 1 the shifted
// one, and 2 and 3 are the second pair that Mode_switch selects.
const KeyRow keyboard[] = {
    {kOne, {'1', '!', 0, 0}},
    {kA, {'a', 'A', 0, 0}},
    {kQ, {'q', 'Q', '@', 0}},
    {kModeSwitch, {0xFF7E}},
    {kCapsLock, {0xFFE5}},
    {kShift, {0xFFE1}},
    {kMetaL, {0xFFE7}},
    {kAltL, {0xFFE9}},
};

// Rows Shift, Lock, Control, Mod1 .. Mod5, two keys each.
KeyCode modifierRows[16] = {kShift, 0, kCapsLock, 0, 0, 0, kMetaL, 0,
                            kAltL, 0, kModeSwitch, 0, 0, 0, 0, 0};

} // namespace

// The __wrap_ prefix is the linker's --wrap convention: calls to XKeycodeToKeysym land here, so
// the keyboard above replaces the real one. The index subscripts the row directly and must be 0 to
// 3.
extern "C" KeySym
__wrap_XKeycodeToKeysym(Display *, unsigned int keycode, int index)
{
    for (const KeyRow &row : keyboard) {
        if (row.keycode == keycode) {
            return row.levels[index];
        }
    }
    return NoSymbol;
}

// Built with malloc as two blocks, the map and its key codes, because the caller owns the result
// and may free it. Copying modifierRows keeps the static array out of that.
extern "C" XModifierKeymap *
__wrap_XGetModifierMapping(Display *)
{
    XModifierKeymap *map = (XModifierKeymap *)malloc(sizeof(XModifierKeymap));
    // Two keys per modifier make row r start at index 2r: kMetaL at 6 is row 3, Mod1; kAltL at 8
    // is Mod2; kModeSwitch at 10 is Mod3.
    map->max_keypermod = 2;
    map->modifiermap = (KeyCode *)malloc(sizeof(modifierRows));
    memcpy(map->modifiermap, modifierRows, sizeof(modifierRows));
    return map;
}

namespace {

class Keys : public BindTest {
  protected:
    void SetUp() override
    {
        BindTest::SetUp();
        App();
        // Read after App(), which has to set app first.
        dispPtr = app->displayRec;
    }

    // Looks the key up through a whole KeyPress event, since the state and key code are taken from
    // the event and not passed separately.
    KeySym Of(unsigned int keycode, unsigned int state)
    {
        XEvent event = eventFor(app, KeyPress);
        event.xkey.keycode = keycode;
        event.xkey.state = state;
        return ZelKeysymOfEvent(dispPtr, &event);
    }

    ZelDisplay *dispPtr = nullptr;
};

TEST_F(Keys, ModifierInformation)
{
    ZelLoadModifierInfo(dispPtr);
    EXPECT_EQ(dispPtr->lockUsage, 1) << "the Lock key is Caps_Lock";
    EXPECT_EQ(dispPtr->metaMask, (unsigned)Mod1Mask);
    EXPECT_EQ(dispPtr->altMask, (unsigned)Mod2Mask);
    EXPECT_EQ(dispPtr->modeSwitchMask, (unsigned)Mod3Mask);
    // Five codes remain of the sixteen slots: the zero fillers are dropped and the order of the
    // rows is kept.
    std::vector<KeyCode> codes(dispPtr->modifierKeyCodes,
                               dispPtr->modifierKeyCodes + dispPtr->numModKeyCodes);
    EXPECT_EQ(codes, (std::vector<KeyCode>{kShift, kCapsLock, kMetaL, kAltL, kModeSwitch}));
    EXPECT_TRUE(ZelIsModifierKey(dispPtr, kCapsLock));
    EXPECT_FALSE(ZelIsModifierKey(dispPtr, kA));
}

TEST_F(Keys, ShiftLevelOfTheState)
{
    // For kQ with Mod3 and Shift the level would be 3, which is 0 in the keyboard, so the lookup
    // settles for level 2, '@'. The two LockMask rows differ because '1' is not a letter.
    const struct {
        unsigned int keycode;
        unsigned int state;
        KeySym keysym;
        const char *why;
    } cases[] = {
        {kA, 0, 'a', "no modifier"},
        {kA, ShiftMask, 'A', "Shift"},
        {kA, LockMask, 'A', "caps lock shifts a letter"},
        {kOne, LockMask, '1', "but not a digit"},
        {kOne, ShiftMask | LockMask, '!', "Shift shifts the digit"},
        {kQ, Mod3Mask, '@', "Mode_switch picks the second pair"},
        {kQ, Mod3Mask | ShiftMask, '@', "a missing shifted level falls back"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Of(c.keycode, c.state), c.keysym) << c.why;
    }
}

TEST_F(Keys, StaleInformationIsReloaded)
{
    // Loading first means that no pending reload can overwrite the value set by hand on the next
    // line.
    ZelLoadModifierInfo(dispPtr);
    dispPtr->lockUsage = 0;
    EXPECT_EQ(Of(kA, LockMask), (KeySym)'a') << "Lock locks nothing now";
    // The flag makes the next lookup load the modifier map again, which undoes the hand-set
    // lockUsage and clears the flag.
    dispPtr->modifierInfoStale = 1;
    EXPECT_EQ(Of(kA, LockMask), (KeySym)'A') << "reloaded before use";
    EXPECT_EQ(dispPtr->modifierInfoStale, 0);
}

// A Meta or Alt pattern needs the display's bit of that key.
TEST_F(Keys, MetaAndAltMatchTheDisplaysBits)
{
    dTHX;
    SV *calls = get_sv("main::calls", GV_ADD);
    sv_setpvs(calls, "");
    Zel_BindingTable *bindings = app->mainRec->bindings;
    // The tag has to be the same pointer in Zel_CreateBinding and Zel_BindEvent for the bindings
    // to be found.
    ClientData tag = (ClientData)Zel_GetUid("tag");
    Arg meta = eval_pv("sub { $main::calls .= 'meta ' }", TRUE);
    Arg alt = eval_pv("sub { $main::calls .= 'alt ' }", TRUE);
    ASSERT_NE(Zel_CreateBinding(interp, bindings, tag, "<Meta-Key-a>", meta, 0), 0u) << Result();
    ASSERT_NE(Zel_CreateBinding(interp, bindings, tag, "<Alt-Key-q>", alt, 0), 0u) << Result();

    // Meta is Mod1 and Alt is Mod2 on this keyboard, so Mod1 with q stays silent.
    // ZEL_META_MODIFIER in an event's state does not match either: it stands for Meta in a pattern
    // and is not the display's bit.
    const struct {
        unsigned int keycode;
        unsigned int state;
        const char *calls;
    } cases[] = {
        {kA, Mod1Mask, "meta "},
        {kA, 0, ""},
        {kA, ZEL_META_MODIFIER, ""},
        {kQ, Mod2Mask, "alt "},
        {kQ, Mod1Mask, ""},
    };
    for (const auto &c : cases) {
        // Emptied for each row, so the string holds just the callbacks of this one event.
        sv_setpvs(calls, "");
        XEvent event = eventFor(app, KeyPress);
        event.xkey.keycode = c.keycode;
        event.xkey.state = c.state;
        Zel_BindEvent(bindings, &event, app, 1, &tag);
        EXPECT_STREQ(SvPV_nolen(calls), c.calls) << c.keycode << " state " << c.state;
    }
}

} // namespace
