/*
 * event_names.cpp --
 *
 *	The words of event descriptions: modifier names, event names, the
 *	flag classes of event types, and the state maps of event fields.
 *	Modifier and event names are matched exactly, through hash tables
 *	built once per process by the first binding table.
 */
#include "core/bind/bind_int.h"

/*
 * The first row of a modifier bit is the name a sequence prints with;
 * "Double", "Triple" and "Any" add no bit.
 */
const ZelModifierName zelModifierNames[] = {
    {"Control", ControlMask, 0},
    {"Shift", ShiftMask, 0},
    {"Lock", LockMask, 0},
    {"Meta", ZEL_META_MODIFIER, 0},
    {"M", ZEL_META_MODIFIER, 0},
    {"Alt", ZEL_ALT_MODIFIER, 0},
    {"B1", Button1Mask, 0},
    {"Button1", Button1Mask, 0},
    {"B2", Button2Mask, 0},
    {"Button2", Button2Mask, 0},
    {"B3", Button3Mask, 0},
    {"Button3", Button3Mask, 0},
    {"B4", Button4Mask, 0},
    {"Button4", Button4Mask, 0},
    {"B5", Button5Mask, 0},
    {"Button5", Button5Mask, 0},
    {"Mod1", Mod1Mask, 0},
    {"M1", Mod1Mask, 0},
    {"Command", Mod1Mask, 0},
    {"Mod2", Mod2Mask, 0},
    {"M2", Mod2Mask, 0},
    {"Option", Mod2Mask, 0},
    {"Mod3", Mod3Mask, 0},
    {"M3", Mod3Mask, 0},
    {"Mod4", Mod4Mask, 0},
    {"M4", Mod4Mask, 0},
    {"Mod5", Mod5Mask, 0},
    {"M5", Mod5Mask, 0},
    {"Double", 0, ZEL_MOD_DOUBLE},
    {"Triple", 0, ZEL_MOD_TRIPLE},
    {"Any", 0, 0},
};
const int zelNumModifierNames = sizeof(zelModifierNames) / sizeof(zelModifierNames[0]);

/*
 * The first row of a type is the name a sequence prints with.  Binding
 * a release or motion also selects the press it follows.
 */
static const ZelEventName eventNames[] = {
    {"Key", KeyPress, KeyPressMask},
    {"KeyPress", KeyPress, KeyPressMask},
    {"KeyRelease", KeyRelease, KeyPressMask | KeyReleaseMask},
    {"Button", ButtonPress, ButtonPressMask},
    {"ButtonPress", ButtonPress, ButtonPressMask},
    {"ButtonRelease", ButtonRelease, ButtonPressMask | ButtonReleaseMask},
    {"Motion", MotionNotify, ButtonPressMask | PointerMotionMask},
    {"Enter", EnterNotify, EnterWindowMask},
    {"Leave", LeaveNotify, LeaveWindowMask},
    {"FocusIn", FocusIn, FocusChangeMask},
    {"FocusOut", FocusOut, FocusChangeMask},
    {"Expose", Expose, ExposureMask},
    {"Visibility", VisibilityNotify, VisibilityChangeMask},
    {"Destroy", DestroyNotify, StructureNotifyMask},
    {"Unmap", UnmapNotify, StructureNotifyMask},
    {"Map", MapNotify, StructureNotifyMask},
    {"Reparent", ReparentNotify, StructureNotifyMask},
    {"Configure", ConfigureNotify, StructureNotifyMask},
    {"Gravity", GravityNotify, StructureNotifyMask},
    {"Circulate", CirculateNotify, StructureNotifyMask},
    {"Property", PropertyNotify, PropertyChangeMask},
    {"Colormap", ColormapNotify, ColormapChangeMask},
    {"Activate", ZEL_ACTIVATE_NOTIFY, ZEL_ACTIVATE_MASK},
    {"Deactivate", ZEL_DEACTIVATE_NOTIFY, ZEL_ACTIVATE_MASK},
};

/* Flag classes by event type, 0 through the deactivate event. */
static const int eventFlags[] = {
    0, 0,
    ZEL_EV_KEY, ZEL_EV_KEY,                 /* KeyPress, KeyRelease */
    ZEL_EV_BUTTON, ZEL_EV_BUTTON,           /* ButtonPress, ButtonRelease */
    ZEL_EV_MOTION,
    ZEL_EV_CROSSING, ZEL_EV_CROSSING,       /* EnterNotify, LeaveNotify */
    ZEL_EV_FOCUS, ZEL_EV_FOCUS,             /* FocusIn, FocusOut */
    0,                                      /* KeymapNotify */
    ZEL_EV_EXPOSE, ZEL_EV_EXPOSE,           /* Expose, GraphicsExpose */
    0,                                      /* NoExpose */
    ZEL_EV_VISIBILITY,
    ZEL_EV_CREATE,
    ZEL_EV_DESTROY,
    ZEL_EV_UNMAP,
    ZEL_EV_MAP,
    0,                                      /* MapRequest */
    ZEL_EV_REPARENT,
    ZEL_EV_CONFIG,
    0,                                      /* ConfigureRequest */
    ZEL_EV_GRAVITY,
    0,                                      /* ResizeRequest */
    ZEL_EV_CIRCULATE,
    0,                                      /* CirculateRequest */
    ZEL_EV_PROPERTY,
    0, 0, 0,                                /* the selection events */
    ZEL_EV_COLORMAP,
    0, 0,                                   /* ClientMessage, MappingNotify */
    ZEL_EV_VIRTUAL,
    ZEL_EV_ACTIVATE, ZEL_EV_ACTIVATE,
};

extern "C" int
ZelEventFlags(int type)
{
    if (type < 0 || type >= (int)(sizeof(eventFlags) / sizeof(eventFlags[0]))) {
        return 0;
    }
    return eventFlags[type];
}

const ZelStateMap zelNotifyModes[] = {
    {NotifyNormal, "NotifyNormal"},
    {NotifyGrab, "NotifyGrab"},
    {NotifyUngrab, "NotifyUngrab"},
    {NotifyWhileGrabbed, "NotifyWhileGrabbed"},
    {-1, NULL},
};

const ZelStateMap zelNotifyDetails[] = {
    {NotifyAncestor, "NotifyAncestor"},
    {NotifyVirtual, "NotifyVirtual"},
    {NotifyInferior, "NotifyInferior"},
    {NotifyNonlinear, "NotifyNonlinear"},
    {NotifyNonlinearVirtual, "NotifyNonlinearVirtual"},
    {NotifyPointer, "NotifyPointer"},
    {NotifyPointerRoot, "NotifyPointerRoot"},
    {NotifyDetailNone, "NotifyDetailNone"},
    {-1, NULL},
};

const ZelStateMap zelCirculatePlaces[] = {
    {PlaceOnTop, "PlaceOnTop"},
    {PlaceOnBottom, "PlaceOnBottom"},
    {-1, NULL},
};

const ZelStateMap zelVisibilityStates[] = {
    {VisibilityUnobscured, "VisibilityUnobscured"},
    {VisibilityPartiallyObscured, "VisibilityPartiallyObscured"},
    {VisibilityFullyObscured, "VisibilityFullyObscured"},
    {-1, NULL},
};

/*
 * The lookups.  Modifier and event names index their static rows.
 */
int zelBindNamesReady = 0;
static Mox_HashTable modifierTable;
static Mox_HashTable eventNameTable;

template <class Row>
static void
indexRows(Mox_HashTable *table, const Row *rows, int count)
{
    Mox_InitHashTable(table, MOX_STRING_KEYS);
    for (int i = 0; i < count; i++) {
        int isNew;
        Mox_HashEntry *entry = Mox_CreateHashEntry(table, rows[i].name, &isNew);
        Mox_SetHashValue(entry, &rows[i]);
    }
}

extern "C" void
ZelInitBindNames(void)
{
    if (zelBindNamesReady) {
        return;
    }
    ZelInitKeysymNames();
    indexRows(&modifierTable, zelModifierNames, zelNumModifierNames);
    indexRows(&eventNameTable, eventNames,
              (int)(sizeof(eventNames) / sizeof(eventNames[0])));
    zelBindNamesReady = 1;
}

extern "C" const ZelModifierName *
ZelFindModifier(const char *name)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&modifierTable, name);
    return entry != NULL ? (const ZelModifierName *)Mox_GetHashValue(entry) : NULL;
}

extern "C" const ZelEventName *
ZelFindEventName(const char *name)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&eventNameTable, name);
    return entry != NULL ? (const ZelEventName *)Mox_GetHashValue(entry) : NULL;
}

extern "C" const char *
ZelEventTypeName(int type)
{
    for (const ZelEventName &row : eventNames) {
        if (row.type == type) {
            return row.name;
        }
    }
    return NULL;
}
