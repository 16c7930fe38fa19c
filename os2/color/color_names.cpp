/*
 * color_names.cpp --
 *
 *	Colour names and colour specifications.  The name table holds the X11
 *	colour database and the platform's system colours under names such
 *	as "SystemButtonFace"; it is built on the first lookup (the system
 *	colours are read then, once) and lives for the process.  Lookups
 *	ignore case but not blanks: "GhostWhite" and "ghost white" are two
 *	names of one colour.
 */
#include "os2/color/color.h"

#include "pm/pmgpi.h"
#include "pm/pmwin.h"
#include "zel/api.h"
#include "zel/hash.h"

#include <ctype.h>
#include <string.h>

namespace {

struct NamedColor {
    const char *name;
    unsigned char red, green, blue;
};

const NamedColor kX11Colors[] = {
#include "os2/color/x11_color_names.inc"
};

struct SystemColor {
    const char *name;
    LONG index;
};

const SystemColor kSystemColors[] = {
    {"SystemActiveBorder", SYSCLR_ACTIVEBORDER},
    {"SystemActiveCaption", SYSCLR_ACTIVECAPTION},
    {"SystemAppWorkspace", SYSCLR_APPWORKSPACE},
    {"SystemBackground", SYSCLR_BACKGROUND},
    {"SystemButtonFace", SYSCLR_BUTTONFACE},
    {"SystemButtonHighlight", SYSCLR_BUTTONHIGHLIGHT},
    {"SystemButtonShadow", SYSCLR_BUTTONSHADOW},
    {"SystemButtonText", SYSCLR_BUTTONTEXT},
    {"SystemCaptionText", SYSCLR_CAPTIONTEXT},
    {"SystemDisabledText", SYSCLR_DISABLEDTEXT},
    {"SystemHighlight", SYSCLR_HIGHLIGHT},
    {"SystemHighlightText", SYSCLR_HIGHLIGHTTEXT},
    {"SystemInactiveBorder", SYSCLR_INACTIVEBORDER},
    {"SystemInactiveCaption", SYSCLR_INACTIVECAPTION},
    {"SystemInactiveCaptionText", SYSCLR_INACTIVECAPTIONTEXT},
    {"SystemMenu", SYSCLR_MENU},
    {"SystemMenuText", SYSCLR_MENUTEXT},
    {"SystemScrollbar", SYSCLR_SCROLLBAR},
    {"SystemWindow", SYSCLR_WINDOW},
    {"SystemWindowFrame", SYSCLR_WINDOWFRAME},
    {"SystemWindowText", SYSCLR_WINDOWTEXT},
};

const int kSystemColorCount = sizeof(kSystemColors) / sizeof(kSystemColors[0]);

/* The system colours as they were when the table was built. */
NamedColor systemValues[kSystemColorCount];

Mox_HashTable nameTable;
bool nameTableBuilt;

/* Keys are names of fewer than ZEL_OS2_COLOR_KEY_SIZE bytes folded to
 * lower case; a longer name has no key and so is never found. */
bool
makeKey(const char *name, char key[ZEL_OS2_COLOR_KEY_SIZE])
{
    size_t i = 0;
    for (; name[i] != '\0'; i++) {
        if (i == ZEL_OS2_COLOR_KEY_SIZE - 1) {
            return false;
        }
        key[i] = (char)tolower((unsigned char)name[i]);
    }
    key[i] = '\0';
    return true;
}

void
enter(const NamedColor *color)
{
    char key[ZEL_OS2_COLOR_KEY_SIZE];
    int isNew;
    if (makeKey(color->name, key)) {
        Mox_HashEntry *entry = Mox_CreateHashEntry(&nameTable, key, &isNew);
        if (isNew) {
            Mox_SetHashValue(entry, color);
        }
    }
}

void
buildNameTable()
{
    Mox_InitHashTable(&nameTable, MOX_STRING_KEYS);
    for (const NamedColor &c : kX11Colors) {
        enter(&c);
    }
    for (int i = 0; i < kSystemColorCount; i++) {
        ULONG rgb = (ULONG)WinQuerySysColor(HWND_DESKTOP, kSystemColors[i].index, 0);
        systemValues[i] = {kSystemColors[i].name, (unsigned char)(rgb >> 16),
                           (unsigned char)(rgb >> 8), (unsigned char)rgb};
        enter(&systemValues[i]);
    }
    nameTableBuilt = true;
}

int
hexValue(int c)
{
    if (isdigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/* The n hexadecimal digits at `digits` as a number; -1 when one is not a
 * hexadecimal digit. */
long
hexComponent(const char *digits, size_t n)
{
    long value = 0;
    for (size_t i = 0; i < n; i++) {
        int d = hexValue((unsigned char)digits[i]);
        if (d < 0) {
            return -1;
        }
        value = value * 16 + d;
    }
    return value;
}

/* A component of n digits scaled to 8 bits. */
unsigned
scaledComponent(long value, size_t n)
{
    if (n == 1) {
        return (unsigned)value * 16;
    }
    return (unsigned)(value >> (4 * n - 8));
}

/*
 * "#RGB", "#RRGGBB", "#RRRGGGBBB" or "#RRRRGGGGBBBB": the same number of
 * hexadecimal digits, one to four, for each component.
 */
bool
parseHexSpec(const char *hex, unsigned rgb[3])
{
    size_t length = strlen(hex);
    if (length == 0 || length % 3 != 0 || length > 12) {
        return false;
    }
    size_t n = length / 3;
    for (int i = 0; i < 3; i++) {
        long value = hexComponent(hex + i * n, n);
        if (value < 0) {
            return false;
        }
        rgb[i] = scaledComponent(value, n);
    }
    return true;
}

} // namespace

void
ZelOS2SetColorRGB(XColor *color, unsigned red, unsigned green, unsigned blue)
{
    color->pixel = ((unsigned long)red << 16) | (green << 8) | blue;
    color->red = (unsigned short)(red << 8);
    color->green = (unsigned short)(green << 8);
    color->blue = (unsigned short)(blue << 8);
}

int
ZelOS2LookupColorName(const char *name, XColor *color)
{
    if (!nameTableBuilt) {
        buildNameTable();
    }
    char key[ZEL_OS2_COLOR_KEY_SIZE];
    if (!makeKey(name, key)) {
        return 0;
    }
    Mox_HashEntry *entry = Mox_FindHashEntry(&nameTable, key);
    if (entry == NULL) {
        return 0;
    }
    const NamedColor *c = (const NamedColor *)Mox_GetHashValue(entry);
    ZelOS2SetColorRGB(color, c->red, c->green, c->blue);
    color->pad = 0;
    return 1;
}

extern "C" int
XParseColor(Display *display, Colormap colormap, const char *spec, XColor *color)
{
    if (spec[0] != '#') {
        return ZelOS2LookupColorName(spec, color);
    }
    unsigned rgb[3];
    if (!parseHexSpec(spec + 1, rgb)) {
        return 0;
    }
    ZelOS2SetColorRGB(color, rgb[0], rgb[1], rgb[2]);
    return 1;
}
