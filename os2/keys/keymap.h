/*
 * keymap.h --
 *
 *	Key codes of the port.  A key event names its key in one of two
 *	disjoint code spaces: a key that the platform reports by virtual key
 *	gets ZEL_OS2_VK_CODE(vk), a key that only brings a character gets
 *	the character's own code.  Both fit the 16-bit KeyCode, so F2 and
 *	"!" never share a code.
 */
#ifndef ZEL_OS2_KEYS_KEYMAP_H
#define ZEL_OS2_KEYS_KEYMAP_H

#include "zel/os2port.h"

#define ZEL_OS2_VK_BASE 0x100
#define ZEL_OS2_VK_CODE(vk) ((KeyCode)(ZEL_OS2_VK_BASE + (vk)))

/* The platform's virtual keys that carry modifiers. */
enum {
    ZEL_OS2_VK_SHIFT = 0x09,
    ZEL_OS2_VK_CTRL = 0x0A,
    ZEL_OS2_VK_ALT = 0x0B,
    ZEL_OS2_VK_CAPSLOCK = 0x0E,
    ZEL_OS2_VK_SCRLLOCK = 0x1C,
    ZEL_OS2_VK_NUMLOCK = 0x1D
};

/*
 * The modifier bit each modifier key gives the event state; the
 * modifier map answers the same assignment.  Alt and Num Lock sit on
 * different bits, so Num Lock never looks like Alt to a binding.
 */
#define ZEL_OS2_ALT_MASK Mod1Mask
#define ZEL_OS2_NUMLOCK_MASK Mod2Mask
#define ZEL_OS2_SCRLLOCK_MASK Mod3Mask

#endif /* ZEL_OS2_KEYS_KEYMAP_H */
