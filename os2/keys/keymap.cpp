/*
 * keymap.cpp --
 *
 *	Key codes, keysyms and the modifier map.  The platform reports a key
 *	either by virtual key or by the character it types; the two get
 *	disjoint key codes (keymap.h), so every key has its own keysym both
 *	ways: F2 reports F2, "!" reports "!", Alt reports Alt_L.
 */
#include "os2/keys/keymap.h"

#include "zel/api.h"

#include <stdlib.h>
#include <string.h>

namespace {

struct KeyRow {
    unsigned short vk;
    KeySym keysym;
};

/*
 * Searched in order, first match wins in both directions.  Alt is the
 * platform's virtual key 0x0B; F10 (0x29), which the platform also uses
 * to open menus, is a function key like the others.
 */
const KeyRow kKeyTable[] = {
    {0x04, 0xFF69}, /* Break: Cancel */
    {0x05, 0xFF08}, /* BackSpace */
    {0x06, 0xFF09}, /* Tab */
    {0x39, 0xFF0B}, /* Clear */
    {0x08, 0xFF0D}, /* Newline: Return */
    {0x1E, 0xFF0D}, /* Enter: Return */
    {0x09, 0xFFE1}, /* Shift_L */
    {0x0A, 0xFFE3}, /* Control_L */
    {0x0B, 0xFFE9}, /* Alt_L */
    {0x0D, 0xFF13}, /* Pause */
    {0x0E, 0xFFE5}, /* Caps_Lock */
    {0x0F, 0xFF1B}, /* Escape */
    {0x10, 0x0020}, /* space */
    {0x11, 0xFF55}, /* Prior */
    {0x12, 0xFF56}, /* Next */
    {0x13, 0xFF57}, /* End */
    {0x14, 0xFF50}, /* Home */
    {0x15, 0xFF51}, /* Left */
    {0x16, 0xFF52}, /* Up */
    {0x17, 0xFF53}, /* Right */
    {0x18, 0xFF54}, /* Down */
    {0x19, 0xFF61}, /* Print */
    {0x1A, 0xFF63}, /* Insert */
    {0x1B, 0xFFFF}, /* Delete */
    {0x1D, 0xFF7F}, /* Num_Lock */
    {0x1C, 0xFF14}, /* Scroll_Lock */
};

/* VK_F1 .. VK_F24 are consecutive, as are F1 .. F24. */
const unsigned kVkF1 = 0x20, kVkF24 = 0x37;
const KeySym kKeysymF1 = 0xFFBE, kKeysymF24 = 0xFFD5;

/* The modifier rows in X11 order: Shift, Lock, Control, Mod1 .. Mod5. */
const KeyCode kModifierKeys[8] = {
    ZEL_OS2_VK_CODE(ZEL_OS2_VK_SHIFT),
    ZEL_OS2_VK_CODE(ZEL_OS2_VK_CAPSLOCK),
    ZEL_OS2_VK_CODE(ZEL_OS2_VK_CTRL),
    ZEL_OS2_VK_CODE(ZEL_OS2_VK_ALT),      /* Mod1: ZEL_OS2_ALT_MASK */
    ZEL_OS2_VK_CODE(ZEL_OS2_VK_NUMLOCK),  /* Mod2: ZEL_OS2_NUMLOCK_MASK */
    ZEL_OS2_VK_CODE(ZEL_OS2_VK_SCRLLOCK), /* Mod3: ZEL_OS2_SCRLLOCK_MASK */
    0,
    0,
};

KeySym
keysymOfVirtualKey(unsigned vk)
{
    if (vk >= kVkF1 && vk <= kVkF24) return kKeysymF1 + (vk - kVkF1);
    for (const KeyRow &row : kKeyTable) {
        if (row.vk == vk) return row.keysym;
    }
    return NoSymbol;
}

KeyCode
codeOfKeysym(KeySym keysym)
{
    if (keysym >= kKeysymF1 && keysym <= kKeysymF24) {
        return ZEL_OS2_VK_CODE(kVkF1 + (keysym - kKeysymF1));
    }
    for (const KeyRow &row : kKeyTable) {
        if (row.keysym == keysym) return ZEL_OS2_VK_CODE(row.vk);
    }
    return 0;
}

/* Latin-1 characters are their own keysyms; space is a key of its own. */
bool
isCharacterKeysym(KeySym keysym)
{
    return keysym >= 0x21 && keysym <= 0xFF;
}

} // namespace

/*
 * XKeycodeToKeysym --
 *
 *	The platform already shifts the characters it reports, so the index
 *	is not used.
 */
extern "C" KeySym
XKeycodeToKeysym(Display *display, unsigned int keycode, int index)
{
    if (keycode >= ZEL_OS2_VK_BASE) {
        return keysymOfVirtualKey(keycode - ZEL_OS2_VK_BASE);
    }
    return keycode >= 0x20 ? (KeySym)keycode : NoSymbol;
}

extern "C" KeyCode
XKeysymToKeycode(Display *display, KeySym keysym)
{
    if (isCharacterKeysym(keysym)) return (KeyCode)keysym;
    return codeOfKeysym(keysym);
}

/*
 * XLookupString --
 *
 *	The characters come translated with the event; no terminating zero
 *	is written.
 */
extern "C" int
XLookupString(XKeyEvent *event, char *buffer, int size, KeySym *keysym,
              XComposeStatus *status)
{
    int count = event->nchars;
    if (count <= 0 || buffer == NULL) return 0;
    if (count > (int)sizeof(event->trans_chars)) count = sizeof(event->trans_chars);
    if (count > size) count = size < 0 ? 0 : size;
    memcpy(buffer, event->trans_chars, count);
    if (keysym) *keysym = NoSymbol;
    return count;
}

extern "C" XModifierKeymap *
XGetModifierMapping(Display *display)
{
    XModifierKeymap *map = (XModifierKeymap *)malloc(sizeof(XModifierKeymap));
    if (map == NULL) return NULL;
    map->modifiermap = (KeyCode *)malloc(sizeof(kModifierKeys));
    if (map->modifiermap == NULL) {
        free(map);
        return NULL;
    }
    map->max_keypermod = 1;
    memcpy(map->modifiermap, kModifierKeys, sizeof(kModifierKeys));
    return map;
}

extern "C" int
XFreeModifiermap(XModifierKeymap *map)
{
    if (map) {
        free(map->modifiermap);
        free(map);
    }
    return 0;
}

/* The port has no keysym names: the core's own tables answer those. */
extern "C" KeySym
XStringToKeysym(const char *string)
{
    return NoSymbol;
}

extern "C" char *
XKeysymToString(KeySym keysym)
{
    return NULL;
}

extern "C" int
XRefreshKeyboardMapping(XMappingEvent *event)
{
    return 0;
}
