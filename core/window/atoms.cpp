/*
 * atoms.cpp --
 *
 *	Atoms, cached per display in both directions.  The predefined atoms
 *	of the protocol are known without asking the platform; any other
 *	name is interned once.
 */
#include "core/window/window_int.h"

/* The predefined atoms 1 to 68, in the protocol's order. */
static const char *const predefinedAtoms[] = {
    "PRIMARY", "SECONDARY", "ARC", "ATOM", "BITMAP", "CARDINAL", "COLORMAP",
    "CURSOR", "CUT_BUFFER0", "CUT_BUFFER1", "CUT_BUFFER2", "CUT_BUFFER3",
    "CUT_BUFFER4", "CUT_BUFFER5", "CUT_BUFFER6", "CUT_BUFFER7", "DRAWABLE",
    "FONT", "INTEGER", "PIXMAP", "POINT", "RECTANGLE", "RESOURCE_MANAGER",
    "RGB_COLOR_MAP", "RGB_BEST_MAP", "RGB_BLUE_MAP", "RGB_DEFAULT_MAP",
    "RGB_GRAY_MAP", "RGB_GREEN_MAP", "RGB_RED_MAP", "STRING", "VISUALID",
    "WINDOW", "WM_COMMAND", "WM_HINTS", "WM_CLIENT_MACHINE", "WM_ICON_NAME",
    "WM_ICON_SIZE", "WM_NAME", "WM_NORMAL_HINTS", "WM_SIZE_HINTS",
    "WM_ZOOM_HINTS", "MIN_SPACE", "NORM_SPACE", "MAX_SPACE", "END_SPACE",
    "SUPERSCRIPT_X", "SUPERSCRIPT_Y", "SUBSCRIPT_X", "SUBSCRIPT_Y",
    "UNDERLINE_POSITION", "UNDERLINE_THICKNESS", "STRIKEOUT_ASCENT",
    "STRIKEOUT_DESCENT", "ITALIC_ANGLE", "X_HEIGHT", "QUAD_WIDTH", "WEIGHT",
    "POINT_SIZE", "RESOLUTION", "COPYRIGHT", "NOTICE", "FONT_NAME",
    "FAMILY_NAME", "FULL_NAME", "CAP_HEIGHT", "WM_CLASS", "WM_TRANSIENT_FOR",
};

static_assert(sizeof(predefinedAtoms) / sizeof(predefinedAtoms[0])
                  == XA_LAST_PREDEFINED,
              "every predefined atom has its name");

/* Records atom -> name, the name being the key of its atomByName entry. */
static const char *
EnterAtomName(ZelDisplay *dispPtr, Mox_HashEntry *nameEntry, Atom atom)
{
    const char *name = Mox_GetHashKey(&dispPtr->atomByName, nameEntry);
    int isNew;
    Mox_HashEntry *atomEntry =
        Mox_CreateHashEntry(&dispPtr->nameByAtom, (char *)atom, &isNew);

    Mox_SetHashValue(atomEntry, (ClientData)name);
    return name;
}

/* Builds both tables of a display with the predefined atoms. */
static void
AtomInit(ZelDisplay *dispPtr)
{
    if (dispPtr->atomsReady) {
        return;
    }
    dispPtr->atomsReady = 1;
    Mox_InitHashTable(&dispPtr->atomByName, MOX_STRING_KEYS);
    Mox_InitHashTable(&dispPtr->nameByAtom, MOX_ONE_WORD_KEYS);
    for (Atom atom = 1; atom <= XA_LAST_PREDEFINED; atom++) {
        int isNew;
        Mox_HashEntry *entry = Mox_CreateHashEntry(&dispPtr->atomByName,
            predefinedAtoms[atom - 1], &isNew);

        if (!isNew) {
            continue;
        }
        Mox_SetHashValue(entry, (ClientData)atom);
        EnterAtomName(dispPtr, entry, atom);
    }
}

/*
 * Zel_InternAtom --
 *
 *	The atom of a name on the window's display.
 */
extern "C" Atom
Zel_InternAtom(Zel_Window *winPtr, const char *name)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Mox_HashEntry *entry;
    int isNew;

    AtomInit(dispPtr);
    entry = Mox_CreateHashEntry(&dispPtr->atomByName, name, &isNew);
    if (isNew) {
        Atom atom = XInternAtom(winPtr->display, name, False);

        Mox_SetHashValue(entry, (ClientData)atom);
        EnterAtomName(dispPtr, entry, atom);
    }
    return (Atom)Mox_GetHashValue(entry);
}

/*
 * Zel_GetAtomName --
 *
 *	The name of an atom on the window's display; "?bad atom?" for one the
 *	platform does not know either.
 */
extern "C" const char *
Zel_GetAtomName(Zel_Window *winPtr, Atom atom)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Mox_HashEntry *entry;
    Zel_ErrorHandler handler;
    char *platformName;
    int isNew;

    AtomInit(dispPtr);
    entry = Mox_FindHashEntry(&dispPtr->nameByAtom, (char *)atom);
    if (entry != NULL) {
        return (const char *)Mox_GetHashValue(entry);
    }

    handler = Zel_CreateErrorHandler(winPtr->display, BadAtom, -1, -1, NULL,
                                     NULL);
    platformName = XGetAtomName(winPtr->display, atom);
    Zel_DeleteErrorHandler(handler);

    entry = Mox_CreateHashEntry(&dispPtr->atomByName,
        platformName != NULL ? platformName : "?bad atom?", &isNew);
    Mox_SetHashValue(entry, (ClientData)atom);
    if (platformName != NULL) {
        free(platformName);
    }
    return EnterAtomName(dispPtr, entry, atom);
}
