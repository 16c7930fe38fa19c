/*
 * window.h --
 *
 *	The records of the window tree that every module and the platform
 *	port read field by field: the window record, the per-application
 *	record of a main window, the per-display record, event handlers and
 *	the geometry-manager type.  Fields keep their order; every field has
 *	its natural size on the machine (pointers, ids and serials are
 *	pointer-sized).
 */
#ifndef ZEL_WINDOW_H
#define ZEL_WINDOW_H

#include "zel/types.h"
#include "zel/xlib.h"
#include "zel/hash.h"

/* Records of other parts of the core that these records point to. */
typedef struct ZelEventHandler ZelEventHandler;
typedef struct ZelSelHandler ZelSelHandler;
typedef struct ZelSelOwner ZelSelOwner;
typedef struct ZelFocusRecord ZelFocusRecord;
typedef struct ZelColormap ZelColormap;
typedef struct ZelStressedCmap ZelStressedCmap;
typedef struct ZelClipboardTarget ZelClipboardTarget;
typedef struct ZelClipboardBuffer ZelClipboardBuffer;

/*
 * Window flags.
 */
#define ZEL_MAPPED 0x1
#define ZEL_TOP_LEVEL 0x2
#define ZEL_ALREADY_DEAD 0x4
#define ZEL_NEED_CONFIG_NOTIFY 0x8      /* geometry changed before the platform window existed */
#define ZEL_GRAB_FLAG 0x10              /* marks a chain of ancestors while a common ancestor is sought */
#define ZEL_DESTROYED_WITH_PARENT 0x40  /* destroyed because its parent is being destroyed */
#define ZEL_WM_COLORMAP_WINDOW 0x80     /* has its own colormap, on its top-level's list */

/* The geometry bits of winChanges that changesDirty can hold. */
#define ZEL_GEOMETRY_BITS (CWX | CWY | CWWidth | CWHeight | CWBorderWidth)

/*
 * Zel_Window --
 *
 *	One per window; allocated by the core, freed by Zel_DestroyWindow.
 */
struct Zel_Window {
    Display *display;
    ZelDisplay *displayRec;
    int screen;
    Visual *visual;
    int depth;
    Window windowId;            /* 0 until the platform window exists */
    Zel_Window *firstChild;     /* children run from lowest to highest in stacking order */
    Zel_Window *lastChild;
    Zel_Window *parent;         /* NULL for a main window and for an orphan */
    Zel_Window *nextSibling;    /* stacked above this one */
    ZelMainInfo *mainRec;
    char *path;                 /* the key of the window's path-table entry */
    Zel_Uid name;               /* last path component; the application name for "." */
    Zel_Uid className;
    XWindowChanges winChanges;
    unsigned int changesDirty;  /* CWX..CWBorderWidth bits not yet given to the platform */
    XSetWindowAttributes attributes;
    unsigned long attributesDirty;  /* CW attribute bits not yet given to the platform */
    unsigned int flags;
    ZelEventHandler *handlers;
    ClientData *bindTags;       /* NULL for the default tags */
    int bindTagCount;
    int optionStackLevel;       /* -1 when on no option search stack */
    ZelSelHandler *selectionHandlers;
    Zel_GeomMgr *geometryManager;
    ClientData geometryData;
    int requestedWidth;
    int requestedHeight;
    int internalBorder;
    ClientData wmRecord;        /* the platform port's record of a top-level window */
};

/*
 * ZelMainInfo --
 *
 *	One per application.  Lives while any window of the application does.
 */
struct ZelMainInfo {
    int windowRefs;             /* windows whose mainRec is this record */
    Zel_Window *mainWindow;
    Mox_Interp *interp;
    Mox_HashTable pathTable;    /* path name -> Zel_Window */
    Zel_BindingTable *bindings;
    ClientData virtualEvents;
    ZelFocusRecord *focusRecords;
    unsigned long focusRequestSerial;   /* request serial just after the last focus change */
    Zel_Window *lastFocusRequest;       /* window named by that change */
    ClientData optionDatabase;  /* root element array, NULL until used */
    Mox_HashTable images;       /* image name -> image master */
    int strictMotif;            /* linked to $Zel::strictMotif */
    ZelMainInfo *nextMain;
};

/*
 * ZelDisplay --
 *
 *	One per open display; never freed.
 */
struct ZelDisplay {
    Display *display;
    ZelDisplay *next;
    char *name;                 /* display name without its screen suffix */
    Time lastEventTime;

    /* Modifier information of the bindings. */
    int modifierInfoStale;
    unsigned int modeSwitchMask;
    unsigned int metaMask;
    unsigned int altMask;
    int lockUsage;
    int numModKeyCodes;
    KeyCode *modifierKeyCodes;

    /* Error handlers. */
    Zel_ErrorHandler errorHandlers;
    int deleteCount;

    /* Selection atoms and owners. */
    Atom multipleAtom;
    Atom incrAtom;
    Atom targetsAtom;
    Atom timestampAtom;
    Atom textAtom;
    Atom compoundTextAtom;
    Atom applicationAtom;
    Atom windowAtom;
    Atom clipboardAtom;
    Atom utf8Atom;              /* UTF8_STRING: text in UTF-8 */
    ZelSelOwner *selectionOwners;

    /* Clipboard. */
    Zel_Window *clipWindow;
    int clipboardActive;        /* 1 while the clip window owns CLIPBOARD */
    ZelMainInfo *clipboardApp;  /* application that last cleared the clipboard */
    ZelClipboardTarget *clipTargets;

    /* Send. */
    Zel_Window *commWindow;
    Atom commProperty;
    Atom registryProperty;

    /* Atoms. */
    int atomsReady;
    Mox_HashTable atomByName;   /* name -> atom */
    Mox_HashTable nameByAtom;   /* atom -> name (the key of the atomByName entry) */

    /* Grabs. */
    Zel_Window *grabWindow;         /* grab in force for dispatch */
    Zel_Window *eventualGrabWindow; /* grab as the application last set it */
    Zel_Window *buttonWindow;       /* where the first button went down during a grab */
    Zel_Window *pointerWindow;      /* last window reported entered or left */
    int grabFlags;

    /* Destruction. */
    int destroyDepth;
    unsigned long lastDestroySerial;

    /* Colormaps. */
    ZelColormap *cmapList;

    /* Focus. */
    Zel_Window *focusWindow;
    Zel_Window *implicitFocusWindow;
    Zel_Window *focusOnMapWindow;
    int forceFocus;

    ZelStressedCmap *stressedCmaps;

    /* The held pointer-motion queue entry, NULL if none. */
    Mox_Event *delayedMotion;

    Mox_HashTable windowTable;  /* window id -> Zel_Window */
};

/* grabFlags bits. */
#define ZEL_GRAB_GLOBAL 0x1
#define ZEL_GRAB_TEMP_GLOBAL 0x4

/* The clipboard contents of a display, which the platform renders. */
struct ZelClipboardBuffer {
    char *buffer;
    long length;
    ZelClipboardBuffer *next;
};

struct ZelClipboardTarget {
    Atom type;
    Atom format;
    ZelClipboardBuffer *firstBufferPtr;
    ZelClipboardBuffer *lastBufferPtr;
    ZelClipboardTarget *next;
};

/*
 * ZelEventHandler --
 *
 *	One per registration on a window, in registration order.
 */
struct ZelEventHandler {
    unsigned long mask;
    Zel_EventProc *proc;
    ClientData clientData;
    ZelEventHandler *next;
};

/*
 * Zel_GeomMgr --
 *
 *	One static record per kind of geometry manager.
 */
typedef void Zel_GeomRequestProc(ClientData clientData, Zel_Window *winPtr);
typedef void Zel_GeomLostSlaveProc(ClientData clientData, Zel_Window *winPtr);

struct Zel_GeomMgr {
    const char *name;
    Zel_GeomRequestProc *requestProc;       /* may be NULL */
    Zel_GeomLostSlaveProc *lostSlaveProc;   /* may be NULL */
};

/* Markers in send_event of the focus and crossing events the core makes. */
#define ZEL_FOCUS_EVENT_MARKER 0x547321ac
#define ZEL_GRAB_EVENT_MARKER 0x147321ac

/* Grab states of a window (ZelGrabState, ZelPositionInTree). */
#define ZEL_GRAB_NONE 0
#define ZEL_GRAB_IN_TREE 1
#define ZEL_GRAB_ANCESTOR 2
#define ZEL_GRAB_EXCLUDED 3

#endif /* ZEL_WINDOW_H */
