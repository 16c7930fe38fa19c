/*
 * key_symbols.cpp --
 *
 *	The keysym of a key event, and the display's modifier information
 *	that it depends on: which modifier bits Mode_switch, Meta and Alt
 *	sit on, what the Lock key locks, and which keys are modifiers.
 */
#include "core/bind/bind_int.h"
#include "zel/os2port.h"

namespace {

// X11 keysym values of the keys whose place in the modifier map matters here; the loader compares
// the level 0 keysym of each mapped keycode with them.
const KeySym kModeSwitch = 0xFF7E;
const KeySym kCapsLock = 0xFFE5, kShiftLock = 0xFFE6;
const KeySym kMetaL = 0xFFE7, kMetaR = 0xFFE8;
const KeySym kAltL = 0xFFE9, kAltR = 0xFFEA;

// What a set LockMask bit does to a key event. Both values above LOCK_IGNORE pick the shifted
// level at first; LOCK_CAPS then takes that back for non-letters.
enum { LOCK_IGNORE = 0, LOCK_CAPS = 1, LOCK_SHIFT = 2 };
// X has eight modifier rows, in the order Shift, Lock, Control, Mod1 to Mod5, so a row number is
// also the bit number of its mask.
enum { MODIFIER_ROWS = 8, FIRST_KEY_ROOM = 20 };

/* Letters: the only keysyms that caps lock shifts. */
bool
isLetter(KeySym keysym)
{
    // The caller passes the keysym of the shifted level, so the ranges hold capitals. 0xD7, the
    // multiplication sign, lies between the two Latin-1 ranges and is left out.
    return (keysym >= 0x41 && keysym <= 0x5A) || (keysym >= 0xC0 && keysym <= 0xD6)
        || (keysym >= 0xD8 && keysym <= 0xDE);
}

// Adds a keycode once, even if it sits in several rows. *roomPtr is the capacity of the array and
// must belong to the array now in dispPtr; it grows from 0 to 20, 40 and so on.
void
addModifierKey(ZelDisplay *dispPtr, KeyCode keycode, int *roomPtr)
{
    for (int i = 0; i < dispPtr->numModKeyCodes; i++) {
        if (dispPtr->modifierKeyCodes[i] == keycode) {
            return;
        }
    }
    if (dispPtr->numModKeyCodes == *roomPtr) {
        *roomPtr = *roomPtr == 0 ? FIRST_KEY_ROOM : 2 * *roomPtr;
        dispPtr->modifierKeyCodes = (KeyCode *)saferealloc(
            dispPtr->modifierKeyCodes, (size_t)*roomPtr * sizeof(KeyCode));
    }
    dispPtr->modifierKeyCodes[dispPtr->numModKeyCodes++] = keycode;
}

} // namespace

// Rebuilds the cached fields from the server's modifier map. The readers call it when
// modifierInfoStale is set, so the map is not fetched for each event.
extern "C" void
ZelLoadModifierInfo(ZelDisplay *dispPtr)
{
    Display *display = dispPtr->display;

    dispPtr->modifierInfoStale = 0;
    XModifierKeymap *map = XGetModifierMapping(display);
    if (map == NULL) {
        return;
    }
    int perRow = map->max_keypermod;

    dispPtr->lockUsage = LOCK_IGNORE;
    // The first Caps Lock or Shift Lock key in the Lock row decides. With neither there, the Lock
    // bit has no effect on keysyms.
    for (int i = 0; i < perRow; i++) {
        KeyCode keycode = map->modifiermap[LockMapIndex * perRow + i];
        KeySym keysym = keycode != 0 ? XKeycodeToKeysym(display, keycode, 0) : NoSymbol;
        if (keysym == kCapsLock) {
            dispPtr->lockUsage = LOCK_CAPS;
            break;
        }
        if (keysym == kShiftLock) {
            dispPtr->lockUsage = LOCK_SHIFT;
            break;
        }
    }

    // The masks are ORed together below, so they start from zero. The array is dropped as well,
    // and room 0 goes with the NULL pointer.
    dispPtr->modeSwitchMask = dispPtr->metaMask = dispPtr->altMask = 0;
    dispPtr->numModKeyCodes = 0;
    int room = 0;
    safefree(dispPtr->modifierKeyCodes);
    dispPtr->modifierKeyCodes = NULL;
    for (int i = 0; i < MODIFIER_ROWS * perRow; i++) {
        KeyCode keycode = map->modifiermap[i];
        if (keycode == 0) {
            continue;
        }
        // Slots are stored row by row: with 4 keys per row, slot 14 is in row 3 and gives bit 8,
        // which is Mod1Mask.
        unsigned int bit = 1u << (i / perRow);
        KeySym keysym = XKeycodeToKeysym(display, keycode, 0);
        if (keysym == kModeSwitch) {
            dispPtr->modeSwitchMask |= bit;
        } else if (keysym == kMetaL || keysym == kMetaR) {
            dispPtr->metaMask |= bit;
        } else if (keysym == kAltL || keysym == kAltR) {
            dispPtr->altMask |= bit;
        }
        addModifierKey(dispPtr, keycode, &room);
    }
    XFreeModifiermap(map);
}

extern "C" int
ZelIsModifierKey(ZelDisplay *dispPtr, unsigned int keycode)
{
    if (dispPtr->modifierInfoStale) {
        ZelLoadModifierInfo(dispPtr);
    }
    for (int i = 0; i < dispPtr->numModKeyCodes; i++) {
        if (dispPtr->modifierKeyCodes[i] == keycode) {
            return 1;
        }
    }
    return 0;
}

/*
 * ZelKeysymOfEvent --
 *
 *	The shift level comes from the state: Mode_switch picks the second
 *	pair of levels, Shift (or Lock, when it locks anything) the shifted
 *	one of a pair.  Caps lock alone shifts letters only.
 */
extern "C" KeySym
ZelKeysymOfEvent(ZelDisplay *dispPtr, XEvent *eventPtr)
{
    Display *display = dispPtr->display;
    unsigned int state = eventPtr->xkey.state;
    unsigned int keycode = eventPtr->xkey.keycode;

    if (dispPtr->modifierInfoStale) {
        ZelLoadModifierInfo(dispPtr);
    }
    // Bit 1 of the index is Mode_switch and bit 0 is the shift level, so it runs from 0 to 3. A
    // mask of 0, when no key is Mode_switch, keeps it in the first pair.
    int index = (state & dispPtr->modeSwitchMask) ? 2 : 0;
    if ((state & ShiftMask)
        || ((state & LockMask) && dispPtr->lockUsage != LOCK_IGNORE)) {
        index |= 1;
    }
    KeySym keysym = XKeycodeToKeysym(display, keycode, index);
    // With caps lock alone, a key holding "1" and "!" first gives "!", which is no letter, so
    // index 1 becomes 0 and the result is "1". A key giving "A" keeps it.
    if ((index & 1) && !(state & ShiftMask) && dispPtr->lockUsage == LOCK_CAPS
        && !isLetter(keysym)) {
        index &= ~1;
        keysym = XKeycodeToKeysym(display, keycode, index);
    }
    // A key with nothing on its shifted level gives its unshifted keysym of the same pair: index 1
    // falls back to 0, and 3 to 2.
    if ((index & 1) && keysym == NoSymbol) {
        keysym = XKeycodeToKeysym(display, keycode, index & ~1);
    }
    return keysym;
}

// The reverse lookup: returns a keycode, or 0 if no key has the keysym, and ORs into *statePtr the
// modifiers needed to type it. Bits already set there stay.
extern "C" unsigned int
ZelKeycodeForKeysym(ZelDisplay *dispPtr, KeySym keysym, unsigned int *statePtr)
{
    Display *display = dispPtr->display;
    unsigned int keycode = keysym != NoSymbol ? XKeysymToKeycode(display, keysym) : 0;

    if (keycode == 0) {
        return 0;
    }
    // The lowest matching level wins. "A" on level 1 adds ShiftMask; a keysym on level 3 adds both
    // ShiftMask and the Mode_switch mask. If no level matches, the state is left as it was.
    for (int level = 0; level < 4; level++) {
        if (XKeycodeToKeysym(display, keycode, level) == keysym) {
            if (level & 1) {
                *statePtr |= ShiftMask;
            }
            if (level & 2) {
                if (dispPtr->modifierInfoStale) {
                    ZelLoadModifierInfo(dispPtr);
                }
                *statePtr |= dispPtr->modeSwitchMask;
            }
            break;
        }
    }
    return keycode;
}
