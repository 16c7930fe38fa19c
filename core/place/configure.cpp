/*
 * configure.cpp --
 *
 *	The options of a placed window, "place .w ?option value ...?".
 *	Options are applied in turn; the first bad one stops the command,
 *	but the window keeps what came before it and is laid out in its
 *	master all the same.
 */
#include "core/place/place_int.h"
#include "core/geometry/geometry_int.h"

#include <stddef.h>
#include <string.h>

/*
 * An option's handler, with the field it sets and the flag that says it
 * was given (0 for an option that is always set).
 */
typedef int PlaceOptionProc(Mox_Interp *interp, ZelPlaceSlave *slavePtr,
                            Arg value, size_t field, int flag);

#define FIELD(slavePtr, type, field) \
    ((type *)((char *)(slavePtr) + (field)))

static int
AnchorOption(Mox_Interp *interp, ZelPlaceSlave *slavePtr, Arg value,
             size_t field, int flag)
{
    return Zel_GetAnchor(interp, LangString(value), &slavePtr->anchor);
}

/* Border modes by name: "ignore" and "inside" need two characters. */
static const struct {
    const char *name;
    size_t shortest;
    int mode;
} borderModes[] = {
    {"ignore", 2, ZEL_PLACE_IGNORE},
    {"inside", 2, ZEL_PLACE_INSIDE},
    {"outside", 1, ZEL_PLACE_OUTSIDE},
};

static int
BorderModeOption(Mox_Interp *interp, ZelPlaceSlave *slavePtr, Arg value,
                 size_t field, int flag)
{
    const char *text = LangString(value);
    size_t length = strlen(text);

    for (const auto &mode : borderModes) {
        if (length >= mode.shortest && strncmp(mode.name, text, length) == 0) {
            slavePtr->borderMode = mode.mode;
            return MOX_OK;
        }
    }
    Mox_AppendResult(interp, "bad border mode \"", text,
                     "\": must be ignore, inside, or outside", NULL);
    return MOX_ERROR;
}

/* -x and -y: a screen distance, which may be negative. */
static int
OffsetOption(Mox_Interp *interp, ZelPlaceSlave *slavePtr, Arg value,
             size_t field, int flag)
{
    return Zel_GetPixels(interp, slavePtr->window, LangString(value),
                         FIELD(slavePtr, int, field));
}

/* -width and -height: a screen distance, or nothing for the size the
 * window asks for. */
static int
SizeOption(Mox_Interp *interp, ZelPlaceSlave *slavePtr, Arg value,
           size_t field, int flag)
{
    const char *text = LangString(value);

    if (text[0] == '\0') {
        slavePtr->flags &= ~flag;
        return MOX_OK;
    }
    if (Zel_GetPixels(interp, slavePtr->window, text,
                      FIELD(slavePtr, int, field)) != MOX_OK) {
        return MOX_ERROR;
    }
    slavePtr->flags |= flag;
    return MOX_OK;
}

/* The fractions, kept in single precision; a relative size may be
 * given as nothing. */
static int
RelativeOption(Mox_Interp *interp, ZelPlaceSlave *slavePtr, Arg value,
               size_t field, int flag)
{
    double fraction;

    if (flag != 0 && LangString(value)[0] == '\0') {
        slavePtr->flags &= ~flag;
        return MOX_OK;
    }
    if (Mox_GetDouble(interp, value, &fraction) != MOX_OK) {
        return MOX_ERROR;
    }
    *FIELD(slavePtr, float, field) = (float)fraction;
    slavePtr->flags |= flag;
    return MOX_OK;
}

static int
CantPlace(Mox_Interp *interp, Zel_Window *slave, Zel_Window *master)
{
    Mox_AppendResult(interp, "can't place ", slave->path, " relative to ",
                     master->path, NULL);
    return MOX_ERROR;
}

/* The master a window was placed in, for the loop check. */
static Zel_Window *
PlacerMasterOf(Zel_Window *winPtr)
{
    ZelPlaceSlave *slavePtr = ZelPlaceLookupSlave(winPtr);

    return slavePtr != NULL && slavePtr->master != NULL
        ? slavePtr->master->window : NULL;
}

/*
 * InOption --
 *
 *	The master must lie inside the slave's parent without a top-level
 *	window in between, and must not depend on the slave for its own
 *	place.  The slave moves to the new master's list first; letting go
 *	of the place kept in the old one unmaps it, which runs its handlers.
 */
static int
InOption(Mox_Interp *interp, ZelPlaceSlave *slavePtr, Arg value,
         size_t field, int flag)
{
    Zel_Window *slave = slavePtr->window, *master, *old;

    master = Zel_NameToWindow(interp, LangString(value), slave);
    if (master == NULL) {
        return MOX_ERROR;
    }
    if (ZelTopLevelBetween(slave, master)) {
        return CantPlace(interp, slave, master);
    }
    if (master == slave) {
        Mox_AppendResult(interp, "can't place ", slave->path,
                         " relative to itself", NULL);
        return MOX_ERROR;
    }
    if (ZelSlavePlacesMaster(slave, master, PlacerMasterOf)) {
        return CantPlace(interp, slave, master);
    }
    old = slavePtr->master == NULL ? NULL : slavePtr->master->window;
    if (old == master) {
        return MOX_OK;
    }
    ZelPlaceUnlinkSlave(slavePtr);
    ZelPlaceLinkSlave(slavePtr, ZelPlaceFindMaster(master));
    if (old != NULL && old != slave->parent) {
        Zel_UnmaintainGeometry(slave, old);
    }
    return MOX_OK;
}

#define PLACE_FIELD(field) offsetof(ZelPlaceSlave, field)

/* The second character of a name picks the candidates; the fractions
 * share three more and need five characters to tell them apart. */
static const struct {
    const char *name;
    size_t shortest;
    PlaceOptionProc *proc;
    size_t field;
    int flag;
} placeOptions[] = {
    {"-anchor", 2, AnchorOption, 0, 0},
    {"-bordermode", 2, BorderModeOption, 0, 0},
    {"-height", 2, SizeOption, PLACE_FIELD(height), ZEL_PLACE_HEIGHT},
    {"-in", 2, InOption, 0, 0},
    {"-relheight", 5, RelativeOption, PLACE_FIELD(relHeight),
     ZEL_PLACE_REL_HEIGHT},
    {"-relwidth", 5, RelativeOption, PLACE_FIELD(relWidth),
     ZEL_PLACE_REL_WIDTH},
    {"-relx", 5, RelativeOption, PLACE_FIELD(relX), 0},
    {"-rely", 5, RelativeOption, PLACE_FIELD(relY), 0},
    {"-width", 2, SizeOption, PLACE_FIELD(width), ZEL_PLACE_WIDTH},
    {"-x", 2, OffsetOption, PLACE_FIELD(x), 0},
    {"-y", 2, OffsetOption, PLACE_FIELD(y), 0},
};

static int
FindOption(const char *name)
{
    size_t length = strlen(name);

    if (length < 2) {
        return -1;
    }
    for (int i = 0; i < (int)(sizeof(placeOptions) / sizeof(placeOptions[0])); i++) {
        if (placeOptions[i].name[1] == name[1]
                && length >= placeOptions[i].shortest
                && LangCmpOpt(placeOptions[i].name, name, 0) == 0) {
            return i;
        }
    }
    return -1;
}

/* The window's handlers, run by an unmap, may have destroyed it. */
static int
Gone(Zel_Window *winPtr)
{
    return (winPtr->flags & ZEL_ALREADY_DEAD) != 0;
}

static int
ApplyOptions(Mox_Interp *interp, ZelPlaceSlave *slavePtr, int argc,
             Arg *args)
{
    Zel_Window *slave = slavePtr->window;

    for (int i = 0; i < argc && !Gone(slave); i += 2) {
        const char *name = LangString(args[i]);
        int option;

        if (i + 1 >= argc) {
            Mox_AppendResult(interp, "extra option \"", name,
                             "\" (option with no value?)", NULL);
            return MOX_ERROR;
        }
        option = FindOption(name);
        if (option < 0) {
            Mox_AppendResult(interp, "unknown or ambiguous option \"", name,
                             "\": must be -anchor, -bordermode, -height, ",
                             "-in, -relheight, -relwidth, -relx, -rely, -width, ",
                             "-x, or -y", NULL);
            return MOX_ERROR;
        }
        if (placeOptions[option].proc(interp, slavePtr, args[i + 1],
                                      placeOptions[option].field,
                                      placeOptions[option].flag) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

/*
 * ZelPlaceConfigure --
 *
 *	A top-level window is refused before the placer takes it.  The
 *	window is held for the command: the manager it had, or the place
 *	kept for it in another master, may unmap it, and its handlers may
 *	destroy it, record and all.
 */
int
ZelPlaceConfigure(Mox_Interp *interp, Zel_Window *slave, int argc, Arg *args)
{
    ZelPlaceSlave *slavePtr;
    int result = MOX_OK;

    if (slave->flags & ZEL_TOP_LEVEL) {
        Mox_AppendResult(interp, "can't use placer on top-level window \"",
                         slave->path, "\"; use wm command instead", NULL);
        return MOX_ERROR;
    }
    Mox_Preserve((ClientData)slave);
    slavePtr = ZelPlaceFindSlave(slave);
    if (!Gone(slave)) {
        result = ApplyOptions(interp, slavePtr, argc, args);
    }
    if (!Gone(slave)) {
        if (slavePtr->master == NULL) {
            ZelPlaceLinkSlave(slavePtr, ZelPlaceFindMaster(slave->parent));
        }
        ZelPlaceSchedule(slavePtr->master);
    }
    Mox_Release((ClientData)slave);
    return result;
}
