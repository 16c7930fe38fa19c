/*
 * xlib.h --
 *
 *	The X11-style display, window and drawing interface that the toolkit
 *	is written against and the platform port implements.  Records keep
 *	the LP64 X11 layouts, because the core and the modules read their
 *	fields directly; ids (Window, Pixmap, Drawable) are the addresses of
 *	the port's drawable records.  The functions themselves are the slots
 *	of XlibVtab (zel/api.h inside zelmain, zel/module.h in a module).
 */
#ifndef ZEL_XLIB_H
#define ZEL_XLIB_H

#include "zel/types.h"

/* Gives the core, the modules and the port one shared vocabulary of constants and plain records,
   with no code of its own. Masks travel beside records and say which fields count: CW bits go with
   the window records, GC bits with XGCValues, Visual bits with XVisualInfo. An event arrives as an
   XEvent, whose type number tells the reader which union member to use. The display record leads
   to its screens, and those to their depths and visuals. Because fields are read directly by
   offset, a field moved or resized here changes the contract for all who include it. */
typedef int Bool;
typedef int Status;
typedef char *XPointer;
typedef struct _XExtData XExtData;

/* These plain words are macros, so the preprocessor replaces them wherever they appear after this
   point, even as enumerators or members in other headers. Headers that use such names themselves
   have to be included first. */
#define True 1
#define False 0
/* Zero stands for no id, and the special ids below reuse 0 and 1. They cannot clash with real
   windows or pixmaps, since those ids are addresses of records. The same number means different
   things by context: 1 is ParentRelative as a background pixmap but PointerRoot as a focus window. */
#define None 0L
#define ParentRelative 1L
#define CopyFromParent 0L
#define PointerWindow 0L
#define InputFocus 1L
#define PointerRoot 1L
#define AnyPropertyType 0L
#define AnyKey 0L
#define AnyButton 0L
#define AllTemporary 0L
#define CurrentTime 0L
#define NoSymbol 0L
#define Success 0

/* Event types. */
#define KeyPress 2
#define KeyRelease 3
#define ButtonPress 4
#define ButtonRelease 5
#define MotionNotify 6
#define EnterNotify 7
#define LeaveNotify 8
#define FocusIn 9
#define FocusOut 10
#define KeymapNotify 11
#define Expose 12
#define GraphicsExpose 13
#define NoExpose 14
#define VisibilityNotify 15
#define CreateNotify 16
#define DestroyNotify 17
#define UnmapNotify 18
#define MapNotify 19
#define MapRequest 20
#define ReparentNotify 21
#define ConfigureNotify 22
#define ConfigureRequest 23
#define GravityNotify 24
#define ResizeRequest 25
#define CirculateNotify 26
#define CirculateRequest 27
#define PropertyNotify 28
#define SelectionClear 29
#define SelectionRequest 30
#define SelectionNotify 31
#define ColormapNotify 32
#define ClientMessage 33
#define MappingNotify 34
/* One past the highest type, so an array of LASTEvent entries can be indexed directly by event
   type; entries 0 and 1 then belong to no event. */
#define LASTEvent 35

/* Event masks. */
#define NoEventMask 0L
/* Mask bits are not event type numbers and do not map to them one to one: KeyPress is type 2 but
   bit 0, and MotionNotify can be selected by several masks. ClientMessage, MappingNotify and the
   selection events have no mask bit at all. */
#define KeyPressMask (1L << 0)
#define KeyReleaseMask (1L << 1)
#define ButtonPressMask (1L << 2)
#define ButtonReleaseMask (1L << 3)
#define EnterWindowMask (1L << 4)
#define LeaveWindowMask (1L << 5)
#define PointerMotionMask (1L << 6)
#define PointerMotionHintMask (1L << 7)
/* The five button motion masks occupy bits 8 to 12, the same bits as Button1Mask to Button5Mask in
   an event's state, so the buttons held can be matched against a selection with a plain AND. */
#define Button1MotionMask (1L << 8)
#define Button2MotionMask (1L << 9)
#define Button3MotionMask (1L << 10)
#define Button4MotionMask (1L << 11)
#define Button5MotionMask (1L << 12)
#define ButtonMotionMask (1L << 13)
#define KeymapStateMask (1L << 14)
#define ExposureMask (1L << 15)
#define VisibilityChangeMask (1L << 16)
#define StructureNotifyMask (1L << 17)
#define ResizeRedirectMask (1L << 18)
/* Reports the same kinds of change as StructureNotifyMask, but for the children of the selecting
   window; the event field then names the parent and the window field the child. */
#define SubstructureNotifyMask (1L << 19)
#define SubstructureRedirectMask (1L << 20)
#define FocusChangeMask (1L << 21)
#define PropertyChangeMask (1L << 22)
#define ColormapChangeMask (1L << 23)
#define OwnerGrabButtonMask (1L << 24)

/* Modifier and button state bits. */
#define ShiftMask (1 << 0)
#define LockMask (1 << 1)
#define ControlMask (1 << 2)
#define Mod1Mask (1 << 3)
#define Mod2Mask (1 << 4)
#define Mod3Mask (1 << 5)
#define Mod4Mask (1 << 6)
#define Mod5Mask (1 << 7)
/* Button n has state bit 1 << (n + 7), so Button3 gives 1 << 10, which is Button3Mask. */
#define Button1Mask (1 << 8)
#define Button2Mask (1 << 9)
#define Button3Mask (1 << 10)
#define Button4Mask (1 << 11)
#define Button5Mask (1 << 12)
/* Lies above the modifier and button bits 0 to 12, so it cannot be mistaken for a combination of
   them. */
#define AnyModifier (1 << 15)

/* The row numbers of XModifierKeymap. Each is also the bit number of its mask: Mod3MapIndex is 5
   and Mod3Mask is 1 << 5, so a row converts to a state bit by a shift. */
#define ShiftMapIndex 0
#define LockMapIndex 1
#define ControlMapIndex 2
#define Mod1MapIndex 3
#define Mod2MapIndex 4
#define Mod3MapIndex 5
#define Mod4MapIndex 6
#define Mod5MapIndex 7

#define Button1 1
#define Button2 2
#define Button3 3
#define Button4 4
#define Button5 5

/* Crossing and focus details and modes. */
#define NotifyNormal 0
#define NotifyGrab 1
#define NotifyUngrab 2
#define NotifyWhileGrabbed 3
/* Belongs to is_hint of a motion event, not to the mode values above it, though it shares the
   number 1 with NotifyGrab. */
#define NotifyHint 1
/* The detail values start again at 0 here. Mode and detail are separate fields, so a bare number
   has to be read together with the field it came from. */
#define NotifyAncestor 0
#define NotifyVirtual 1
#define NotifyInferior 2
#define NotifyNonlinear 3
#define NotifyNonlinearVirtual 4
#define NotifyPointer 5
#define NotifyPointerRoot 6
#define NotifyDetailNone 7

#define VisibilityUnobscured 0
#define VisibilityPartiallyObscured 1
#define VisibilityFullyObscured 2

#define PlaceOnTop 0
#define PlaceOnBottom 1
#define PropertyNewValue 0
#define PropertyDelete 1
#define ColormapUninstalled 0
#define ColormapInstalled 1
#define MappingModifier 0
#define MappingKeyboard 1
#define MappingPointer 2

/* Grabs and focus. */
#define GrabModeSync 0
#define GrabModeAsync 1
/* Results of a grab request: zero is success and any other value is the reason for refusal, so the
   result must not be tested as a true-for-success Bool. */
#define GrabSuccess 0
#define AlreadyGrabbed 1
#define GrabInvalidTime 2
#define GrabNotViewable 3
#define GrabFrozen 4
/* The casts turn the long constants into the int that a revert-to value is. */
#define RevertToNone ((int)None)
#define RevertToPointerRoot ((int)PointerRoot)
#define RevertToParent 2

/* Error codes. */
#define BadRequest 1
#define BadValue 2
#define BadWindow 3
#define BadPixmap 4
#define BadAtom 5
#define BadCursor 6
#define BadFont 7
#define BadMatch 8
#define BadDrawable 9
#define BadAccess 10
#define BadAlloc 11
#define BadColor 12
#define BadGC 13
#define BadIDChoice 14
#define BadName 15
#define BadLength 16
#define BadImplementation 17

/* Window classes, attributes and configuration. */
#define InputOutput 1
#define InputOnly 2

/* Bits that say which fields of XSetWindowAttributes are valid. They follow the field order except
   for override_redirect, which has bit 9 but stands after do_not_propagate_mask, so a bit number
   cannot serve as a field index. */
#define CWBackPixmap (1L << 0)
#define CWBackPixel (1L << 1)
#define CWBorderPixmap (1L << 2)
#define CWBorderPixel (1L << 3)
#define CWBitGravity (1L << 4)
#define CWWinGravity (1L << 5)
#define CWBackingStore (1L << 6)
#define CWBackingPlanes (1L << 7)
#define CWBackingPixel (1L << 8)
#define CWOverrideRedirect (1L << 9)
#define CWSaveUnder (1L << 10)
#define CWEventMask (1L << 11)
#define CWDontPropagate (1L << 12)
#define CWColormap (1L << 13)
#define CWCursor (1L << 14)

/* A second, separate set of bits, for XWindowChanges. The values overlap the attribute bits above:
   CWX and CWBackPixmap are both 1. This is why a window record keeps changesDirty apart from
   attributesDirty, and the two masks must not be combined. */
#define CWX (1 << 0)
#define CWY (1 << 1)
#define CWWidth (1 << 2)
#define CWHeight (1 << 3)
#define CWBorderWidth (1 << 4)
#define CWSibling (1 << 5)
#define CWStackMode (1 << 6)

#define Above 0
#define Below 1
#define TopIf 2
#define BottomIf 3
#define Opposite 4

#define ForgetGravity 0
/* Gravities 1 to 9 walk a three by three grid row by row: the row is (g - 1) / 3 and the column (g
   - 1) % 3. EastGravity, 6, gives row 1 and column 2, the middle of the right edge. */
#define NorthWestGravity 1
#define NorthGravity 2
#define NorthEastGravity 3
#define WestGravity 4
#define CenterGravity 5
#define EastGravity 6
#define SouthWestGravity 7
#define SouthGravity 8
#define SouthEastGravity 9
#define StaticGravity 10

#define NotUseful 0
#define WhenMapped 1
#define Always 2

#define IsUnmapped 0
/* Mapped, but with an unmapped ancestor, so the window is still not on the screen; a test for
   visibility has to compare with IsViewable rather than with nonzero. */
#define IsUnviewable 1
#define IsViewable 2

/* Graphics contexts. */
#define GXclear 0x0
/* The number of a raster function is its own truth table. For source bit s and destination bit d
   the result is (function >> (3 - 2 * s - d)) & 1. GXxor is 6, so s = 1 and d = 0 give (6 >> 1) &
   1 = 1, while s = 1 and d = 1 give 6 & 1 = 0. */
#define GXand 0x1
#define GXandReverse 0x2
#define GXcopy 0x3
#define GXandInverted 0x4
#define GXnoop 0x5
#define GXxor 0x6
#define GXor 0x7
#define GXnor 0x8
#define GXequiv 0x9
#define GXinvert 0xa
#define GXorReverse 0xb
#define GXcopyInverted 0xc
#define GXorInverted 0xd
#define GXnand 0xe
#define GXset 0xf

#define LineSolid 0
#define LineOnOffDash 1
#define LineDoubleDash 2
#define CapNotLast 0
#define CapButt 1
#define CapRound 2
#define CapProjecting 3
#define JoinMiter 0
#define JoinRound 1
#define JoinBevel 2
#define FillSolid 0
#define FillTiled 1
#define FillStippled 2
#define FillOpaqueStippled 3
#define EvenOddRule 0
#define WindingRule 1
#define ClipByChildren 0
#define IncludeInferiors 1
#define ArcChord 0
#define ArcPieSlice 1

/* Bits that say which fields of XGCValues count. They follow the field order except for arc_mode,
   which stands before tile but has the last bit, 22. */
#define GCFunction (1L << 0)
#define GCPlaneMask (1L << 1)
#define GCForeground (1L << 2)
#define GCBackground (1L << 3)
#define GCLineWidth (1L << 4)
#define GCLineStyle (1L << 5)
#define GCCapStyle (1L << 6)
#define GCJoinStyle (1L << 7)
#define GCFillStyle (1L << 8)
#define GCFillRule (1L << 9)
#define GCTile (1L << 10)
#define GCStipple (1L << 11)
#define GCTileStipXOrigin (1L << 12)
#define GCTileStipYOrigin (1L << 13)
#define GCFont (1L << 14)
#define GCSubwindowMode (1L << 15)
#define GCGraphicsExposures (1L << 16)
#define GCClipXOrigin (1L << 17)
#define GCClipYOrigin (1L << 18)
#define GCClipMask (1L << 19)
#define GCDashOffset (1L << 20)
#define GCDashList (1L << 21)
#define GCArcMode (1L << 22)
/* A bit number, not a mask: a loop over the GC bits runs up to and including it, and (1L <<
   (GCLastBit + 1)) - 1 has all 23 bits set. */
#define GCLastBit 22

/* Drawing. */
#define Complex 0
#define Nonconvex 1
#define Convex 2
/* With CoordModeOrigin each point is relative to the drawable. With CoordModePrevious each point
   after the first is an offset from the one before, so (10,10) followed by (5,0) draws to (15,10). */
#define CoordModeOrigin 0
#define CoordModePrevious 1

/* Images. */
#define XYBitmap 0
#define XYPixmap 1
#define ZPixmap 2
#define LSBFirst 0
#define MSBFirst 1

/* Colormaps and colours. */
#define AllocNone 0
#define AllocAll 1
/* Bits for the flags field of XColor, choosing which components are stored when a colormap cell is
   changed. */
#define DoRed (1 << 0)
#define DoGreen (1 << 1)
#define DoBlue (1 << 2)

/* Visual classes and the masks of XGetVisualInfo. */
#define StaticGray 0
/* The odd classes have colormap cells that can be changed and the even ones are read-only, so
   c_class & 1 separates the two kinds. */
#define GrayScale 1
#define StaticColor 2
#define PseudoColor 3
#define TrueColor 4
#define DirectColor 5

#define VisualNoMask 0x0
/* Each bit makes one field of the XVisualInfo template a search condition, in field order after
   visual. With VisualNoMask no field is compared, so every visual matches. */
#define VisualIDMask 0x1
#define VisualScreenMask 0x2
#define VisualDepthMask 0x4
#define VisualClassMask 0x8
#define VisualRedMaskMask 0x10
#define VisualGreenMaskMask 0x20
#define VisualBlueMaskMask 0x40
#define VisualColormapSizeMask 0x80
#define VisualBitsPerRGBMask 0x100
#define VisualAllMask 0x1FF

/* Properties. */
#define PropModeReplace 0
#define PropModePrepend 1
#define PropModeAppend 2

/* The predefined atoms. */
#define XA_PRIMARY ((Atom)1)
/* Predefined atoms have fixed numbers and can be used without asking the display. Names such as
   CLIPBOARD and UTF8_STRING have none, which is why ZelDisplay keeps their atoms in fields. */
#define XA_SECONDARY ((Atom)2)
#define XA_ARC ((Atom)3)
#define XA_ATOM ((Atom)4)
#define XA_BITMAP ((Atom)5)
#define XA_CARDINAL ((Atom)6)
#define XA_COLORMAP ((Atom)7)
#define XA_CURSOR ((Atom)8)
#define XA_CUT_BUFFER0 ((Atom)9)
#define XA_CUT_BUFFER1 ((Atom)10)
#define XA_CUT_BUFFER2 ((Atom)11)
#define XA_CUT_BUFFER3 ((Atom)12)
#define XA_CUT_BUFFER4 ((Atom)13)
#define XA_CUT_BUFFER5 ((Atom)14)
#define XA_CUT_BUFFER6 ((Atom)15)
#define XA_CUT_BUFFER7 ((Atom)16)
#define XA_DRAWABLE ((Atom)17)
#define XA_FONT ((Atom)18)
#define XA_INTEGER ((Atom)19)
#define XA_PIXMAP ((Atom)20)
#define XA_POINT ((Atom)21)
#define XA_RECTANGLE ((Atom)22)
#define XA_RESOURCE_MANAGER ((Atom)23)
#define XA_RGB_COLOR_MAP ((Atom)24)
#define XA_RGB_BEST_MAP ((Atom)25)
#define XA_RGB_BLUE_MAP ((Atom)26)
#define XA_RGB_DEFAULT_MAP ((Atom)27)
#define XA_RGB_GRAY_MAP ((Atom)28)
#define XA_RGB_GREEN_MAP ((Atom)29)
#define XA_RGB_RED_MAP ((Atom)30)
#define XA_STRING ((Atom)31)
#define XA_VISUALID ((Atom)32)
#define XA_WINDOW ((Atom)33)
#define XA_WM_COMMAND ((Atom)34)
#define XA_WM_HINTS ((Atom)35)
#define XA_WM_CLIENT_MACHINE ((Atom)36)
#define XA_WM_ICON_NAME ((Atom)37)
#define XA_WM_ICON_SIZE ((Atom)38)
#define XA_WM_NAME ((Atom)39)
#define XA_WM_NORMAL_HINTS ((Atom)40)
#define XA_WM_SIZE_HINTS ((Atom)41)
#define XA_WM_ZOOM_HINTS ((Atom)42)
#define XA_MIN_SPACE ((Atom)43)
#define XA_NORM_SPACE ((Atom)44)
#define XA_MAX_SPACE ((Atom)45)
#define XA_END_SPACE ((Atom)46)
#define XA_SUPERSCRIPT_X ((Atom)47)
#define XA_SUPERSCRIPT_Y ((Atom)48)
#define XA_SUBSCRIPT_X ((Atom)49)
#define XA_SUBSCRIPT_Y ((Atom)50)
#define XA_UNDERLINE_POSITION ((Atom)51)
#define XA_UNDERLINE_THICKNESS ((Atom)52)
#define XA_STRIKEOUT_ASCENT ((Atom)53)
#define XA_STRIKEOUT_DESCENT ((Atom)54)
#define XA_ITALIC_ANGLE ((Atom)55)
#define XA_X_HEIGHT ((Atom)56)
#define XA_QUAD_WIDTH ((Atom)57)
#define XA_WEIGHT ((Atom)58)
#define XA_POINT_SIZE ((Atom)59)
#define XA_RESOLUTION ((Atom)60)
#define XA_COPYRIGHT ((Atom)61)
#define XA_NOTICE ((Atom)62)
#define XA_FONT_NAME ((Atom)63)
#define XA_FAMILY_NAME ((Atom)64)
#define XA_FULL_NAME ((Atom)65)
#define XA_CAP_HEIGHT ((Atom)66)
#define XA_WM_CLASS ((Atom)67)
#define XA_WM_TRANSIENT_FOR ((Atom)68)
/* Repeats the highest predefined number. Atoms made for new names have to lie above it, or they
   would be taken for one of the standard names. */
#define XA_LAST_PREDEFINED ((Atom)68)

/*
 * Records.
 */

struct Visual {
    XExtData *ext_data;
    VisualID visualid;
    /* Holds one of the visual classes; the prefix is there because class is a C++ keyword. */
    int c_class;
    /* For TrueColor and DirectColor the masks mark where each component sits in a pixel. With a
       red mask of 0xff0000, pixel 0x123456 has red 0x12 after masking and shifting right by 16. */
    unsigned long red_mask, green_mask, blue_mask;
    int bits_per_rgb;
    int map_entries;
};

typedef struct {
    int depth;
    int nvisuals;
    Visual *visuals;
} Depth;

struct Screen {
    XExtData *ext_data;
    struct _XDisplay *display;
    Window root;
    int width, height;
    /* Size in millimetres, from which resolution follows: 1920 pixels over 508 mm is 1920 * 25.4 /
       508 = 96 dots per inch. */
    int mwidth, mheight;
    int ndepths;
    Depth *depths;
    int root_depth;
    Visual *root_visual;
    GC default_gc;
    Colormap cmap;
    unsigned long white_pixel;
    unsigned long black_pixel;
    int max_maps, min_maps;
    int backing_store;
    Bool save_unders;
    long root_input_mask;
};

/* Memory layout of images of one depth. A row is width * bits_per_pixel rounded up to scanline_pad
   bits: 10 pixels of 24 bits are 240 bits, padded to 256 with a pad of 32, or 32 bytes. */
typedef struct {
    int depth;
    int bits_per_pixel;
    int scanline_pad;
} ScreenFormat;

/* The public part of the display record in its X11 order. */
struct _XDisplay {
    XExtData *ext_data;
    /* The private members hold the places of X11 fields. Their types and order fix the offsets of
       the public fields after them, so they have to stay even where nothing reads them. */
    void *private1;
    int fd;
    int private2;
    int proto_major_version;
    int proto_minor_version;
    char *vendor;
    XID private3;
    XID private4;
    XID private5;
    int private6;
    XID (*resource_alloc)(struct _XDisplay *);
    int byte_order;
    int bitmap_unit;
    int bitmap_pad;
    int bitmap_bit_order;
    int nformats;
    ScreenFormat *pixmap_format;
    int private8;
    int release;
    void *private9, *private10;
    int qlen;
    /* Serial of the last request known to be processed, while request below counts those issued.
       Comparing an event's serial with a remembered request number tells whether the event came
       before or after that request. */
    unsigned long last_request_read;
    unsigned long request;
    XPointer private11;
    XPointer private12;
    XPointer private13;
    XPointer private14;
    unsigned max_request_size;
    void *db;
    int (*private15)(struct _XDisplay *);
    char *display_name;
    /* An index into screens, so it lies between 0 and nscreens - 1. */
    int default_screen;
    int nscreens;
    Screen *screens;
    unsigned long motion_buffer;
    unsigned long private16;
    int min_keycode;
    int max_keycode;
    XPointer private17;
    XPointer private18;
    int private19;
    char *xdefaults;
};

struct XVisualInfo {
    Visual *visual;
    VisualID visualid;
    int screen;
    int depth;
    int c_class;
    unsigned long red_mask;
    unsigned long green_mask;
    unsigned long blue_mask;
    int colormap_size;
    int bits_per_rgb;
};

/* Serves both as the argument record of GC calls, where a mask of GC bits says which fields are
   set, and as the base of _XGC itself. A field added here therefore becomes part of each GC as
   well. */
struct XGCValues {
    int function;
    unsigned long plane_mask;
    unsigned long foreground;
    unsigned long background;
    int line_width;
    int line_style;
    int cap_style;
    int join_style;
    int fill_style;
    int fill_rule;
    int arc_mode;
    Pixmap tile;
    Pixmap stipple;
    int ts_x_origin;
    int ts_y_origin;
    Font font;
    int subwindow_mode;
    Bool graphics_exposures;
    int clip_x_origin;
    int clip_y_origin;
    Pixmap clip_mask;
    int dash_offset;
    /* A single length used for both dash and gap: 4 means four pixels on, then four off. */
    char dashes;
};

/* A GC is nothing but its values, which the core and the modules read and
 * write in place: there is no server-side object behind it. */
struct _XGC : XGCValues {
};

struct XSetWindowAttributes {
    Pixmap background_pixmap;
    unsigned long background_pixel;
    Pixmap border_pixmap;
    unsigned long border_pixel;
    int bit_gravity;
    int win_gravity;
    int backing_store;
    unsigned long backing_planes;
    unsigned long backing_pixel;
    Bool save_under;
    /* A long, like the event mask constants, because the masks use bits up to 24 and are combined
       as long values. */
    long event_mask;
    long do_not_propagate_mask;
    Bool override_redirect;
    Colormap colormap;
    Cursor cursor;
};

struct XWindowAttributes {
    int x, y;
    int width, height;
    int border_width;
    int depth;
    Visual *visual;
    Window root;
    int c_class;
    int bit_gravity;
    int win_gravity;
    int backing_store;
    unsigned long backing_planes;
    unsigned long backing_pixel;
    Bool save_under;
    Colormap colormap;
    Bool map_installed;
    int map_state;
    /* The union of what all clients selected on the window, while your_event_mask holds the
       caller's own selection only. */
    long all_event_masks;
    long your_event_mask;
    long do_not_propagate_mask;
    Bool override_redirect;
    Screen *screen;
};

/* Carries only the values; CWX to CWStackMode say which are meant. A sibling has a meaning only
   together with a stack mode. The window record embeds one as its current geometry. */
struct XWindowChanges {
    int x, y;
    int width, height;
    int border_width;
    Window sibling;
    int stack_mode;
};

struct XColor {
    unsigned long pixel;
    /* Components run from 0 to 65535 whatever the depth of the visual. An 8-bit value widens by
       multiplying by 257, so 0x80 becomes 0x8080 and 0xff becomes the full 0xffff. */
    unsigned short red, green, blue;
    char flags;
    char pad;
};

/* Coordinates are 16 bits wide, so larger ints have to be clipped before they are stored: 40000
   would come back as -25536. */
struct XPoint {
    short x, y;
};

typedef struct {
    short x1, y1, x2, y2;
} XSegment;

struct XRectangle {
    short x, y;
    /* Unsigned, so a negative size does not mean empty: -1 stored here becomes 65535. */
    unsigned short width, height;
};

typedef struct {
    short x, y;
    unsigned short width, height;
    /* Both angles are in 64ths of a degree, counterclockwise for positive values, and angle2 is
       the extent from angle1 rather than an end angle. A quarter turn is 90 * 64 = 5760 and a full
       circle 23040, which still fits a short. */
    short angle1, angle2;
} XArc;

struct XImage {
    int width, height;
    int xoffset;
    int format;
    char *data;
    int byte_order;
    int bitmap_unit;
    int bitmap_bit_order;
    int bitmap_pad;
    int depth;
    /* The step from one row to the next, padding included. Row y starts at data + y *
       bytes_per_line, which must not be replaced by a calculation from width alone. */
    int bytes_per_line;
    int bits_per_pixel;
    unsigned long red_mask;
    unsigned long green_mask;
    unsigned long blue_mask;
    XPointer obdata;
    /* Operations are reached through the image itself, so a caller can read or write pixels
       without knowing the format, depth or byte order behind data. */
    struct funcs {
        struct XImage *(*create_image)(Display *, Visual *, unsigned int, int,
                                       int, char *, unsigned int,
                                       unsigned int, int, int);
        int (*destroy_image)(struct XImage *);
        unsigned long (*get_pixel)(struct XImage *, int, int);
        int (*put_pixel)(struct XImage *, int, int, unsigned long);
        struct XImage *(*sub_image)(struct XImage *, int, int, unsigned int,
                                    unsigned int);
        int (*add_pixel)(struct XImage *, long);
    } f;
};

/* Bearings are measured from the character's origin and width is the advance to the next one, so
   ink may reach outside the advance. With lbearing -1, rbearing 7 and width 6, the ink is 8 pixels
   wide but the pen moves 6. */
struct XCharStruct {
    short lbearing;
    short rbearing;
    short width;
    short ascent;
    short descent;
    unsigned short attributes;
};

typedef struct {
    Atom name;
    unsigned long card32;
} XFontProp;

struct XFontStruct {
    XExtData *ext_data;
    Font fid;
    unsigned direction;
    unsigned min_char_or_byte2;
    unsigned max_char_or_byte2;
    unsigned min_byte1;
    unsigned max_byte1;
    Bool all_chars_exist;
    unsigned default_char;
    int n_properties;
    XFontProp *properties;
    XCharStruct min_bounds;
    XCharStruct max_bounds;
    /* For a single-byte font the index is the character minus min_char_or_byte2: with a first
       character of 32, code 65 is entry 33. A null pointer means that all characters share the
       metrics in min_bounds. */
    XCharStruct *per_char;
    int ascent;
    int descent;
};

/* Key codes are 16 bits wide here: see zel/types.h. */
struct XModifierKeymap {
    int max_keypermod;
    /* Eight rows of max_keypermod codes, one row per modifier in map index order, with 0 for an
       unused place. With two codes per modifier, Mod1 (row 3) owns entries 6 and 7. */
    KeyCode *modifiermap;
};

struct XTextProperty {
    unsigned char *value;
    Atom encoding;
    int format;
    /* Counts items of format bits, not bytes; the two agree only for format 8. */
    unsigned long nitems;
};

struct XHostAddress {
    int family;
    int length;
    char *address;
};

struct XComposeStatus {
    XPointer compose_ptr;
    int chars_matched;
};

/*
 * Events.  Every event starts with the same five fields; a key event also
 * carries the characters it translates to, behind the X11 key fields.
 */

typedef struct {
    int type;
    unsigned long serial;
    /* Nonzero for a synthetic event, but not necessarily 1: the core puts its focus and grab
       markers here, so code should test for nonzero or for a marker, not compare with True. */
    Bool send_event;
    Display *display;
    /* For some types the fifth field has another name and role, such as parent in
       XCreateWindowEvent, event in XMapEvent or owner in XSelectionRequestEvent. Read through
       xany, it is then the window the event was reported to, not necessarily the one that changed. */
    Window window;
} XAnyEvent;

struct XKeyEvent {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Window root;
    Window subwindow;
    Time time;
    int x, y;
    int x_root, y_root;
    unsigned int state;
    unsigned int keycode;
    Bool same_screen;
    /* Up to four bytes, counted by nchars. Four bytes leave no room for a terminator, so the count
       and not a zero byte has to bound any read. */
    char trans_chars[4];
    int nchars;
};
typedef XKeyEvent XKeyPressedEvent;
typedef XKeyEvent XKeyReleasedEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Window root;
    Window subwindow;
    Time time;
    int x, y;
    int x_root, y_root;
    /* The state just before the event: a press of the first button does not yet show Button1Mask,
       while its release still does. */
    unsigned int state;
    unsigned int button;
    Bool same_screen;
} XButtonEvent;
typedef XButtonEvent XButtonPressedEvent;
typedef XButtonEvent XButtonReleasedEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Window root;
    Window subwindow;
    Time time;
    int x, y;
    int x_root, y_root;
    unsigned int state;
    char is_hint;
    Bool same_screen;
} XMotionEvent;
typedef XMotionEvent XPointerMovedEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Window root;
    Window subwindow;
    Time time;
    int x, y;
    int x_root, y_root;
    /* From here the layout parts from the key, button and motion events, which have state in this
       place. Fields up to y_root can be read through any of the four, but state cannot. */
    int mode;
    int detail;
    Bool same_screen;
    Bool focus;
    unsigned int state;
} XCrossingEvent;
typedef XCrossingEvent XEnterWindowEvent;
typedef XCrossingEvent XLeaveWindowEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    int mode;
    int detail;
} XFocusChangeEvent;
typedef XFocusChangeEvent XFocusInEvent;
typedef XFocusChangeEvent XFocusOutEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    /* One bit per key code: code 38 is bit 6 of byte 4. The 32 bytes cover codes 0 to 255 only,
       though KeyCode itself is wider. */
    char key_vector[32];
} XKeymapEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    int x, y;
    int width, height;
    /* How many more expose events of the same group follow at least; a handler that redraws the
       whole window can wait for 0. */
    int count;
} XExposeEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Drawable drawable;
    int x, y;
    int width, height;
    int count;
    int major_code;
    int minor_code;
} XGraphicsExposeEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Drawable drawable;
    int major_code;
    int minor_code;
} XNoExposeEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    int state;
} XVisibilityEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window parent;
    Window window;
    int x, y;
    int width, height;
    int border_width;
    Bool override_redirect;
} XCreateWindowEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    /* The window the event was reported to: the window itself when it selected structure events,
       or its parent when the parent selected substructure events. The window field names the one
       destroyed. */
    Window event;
    Window window;
} XDestroyWindowEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window event;
    Window window;
    Bool from_configure;
} XUnmapEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window event;
    Window window;
    Bool override_redirect;
} XMapEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window parent;
    Window window;
} XMapRequestEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window event;
    Window window;
    Window parent;
    int x, y;
    Bool override_redirect;
} XReparentEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window event;
    Window window;
    int x, y;
    int width, height;
    int border_width;
    /* The sibling directly beneath this window in the stacking order, or None when the window is
       at the bottom. */
    Window above;
    Bool override_redirect;
} XConfigureEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window event;
    Window window;
    int x, y;
} XGravityEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    int width, height;
} XResizeRequestEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window parent;
    Window window;
    int x, y;
    int width, height;
    int border_width;
    Window above;
    int detail;
    /* CW configuration bits for the fields the client really asked for; the others merely report
       current values. */
    unsigned long value_mask;
} XConfigureRequestEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window event;
    Window window;
    int place;
} XCirculateEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window parent;
    Window window;
    int place;
} XCirculateRequestEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Atom atom;
    Time time;
    int state;
} XPropertyEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Atom selection;
    Time time;
} XSelectionClearEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window owner;
    Window requestor;
    Atom selection;
    Atom target;
    Atom property;
    Time time;
} XSelectionRequestEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window requestor;
    Atom selection;
    Atom target;
    /* None here means that the conversion failed and there is no data to fetch. */
    Atom property;
    Time time;
} XSelectionEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Colormap colormap;
    Bool c_new;
    int state;
} XColormapEvent;

typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    Atom message_type;
    int format;
    /* The format picks the member: 8 for b, 16 for s and 32 for l. Format 32 still uses whole
       longs, so where a long has 8 bytes l takes 40 bytes while b and s take 20. */
    union {
        char b[20];
        short s[10];
        long l[5];
    } data;
} XClientMessageEvent;

struct XMappingEvent {
    int type;
    unsigned long serial;
    Bool send_event;
    Display *display;
    Window window;
    int request;
    /* The first code of the changed range, count codes long; it matters only when request is
       MappingKeyboard. */
    int first_keycode;
    int count;
};

/* Does not share the common event start: after type comes the display, where other events have the
   serial. Code must check type before reading an event through xany, or it would take a pointer
   for a serial. */
struct XErrorEvent {
    int type;
    Display *display;
    XID resourceid;
    unsigned long serial;
    unsigned char error_code;
    unsigned char request_code;
    unsigned char minor_code;
};

union _XEvent {
    int type;
    XAnyEvent xany;
    XKeyEvent xkey;
    XButtonEvent xbutton;
    XMotionEvent xmotion;
    XCrossingEvent xcrossing;
    XFocusChangeEvent xfocus;
    XExposeEvent xexpose;
    XGraphicsExposeEvent xgraphicsexpose;
    XNoExposeEvent xnoexpose;
    XVisibilityEvent xvisibility;
    XCreateWindowEvent xcreatewindow;
    XDestroyWindowEvent xdestroywindow;
    XUnmapEvent xunmap;
    XMapEvent xmap;
    XMapRequestEvent xmaprequest;
    XReparentEvent xreparent;
    XConfigureEvent xconfigure;
    XGravityEvent xgravity;
    XResizeRequestEvent xresizerequest;
    XConfigureRequestEvent xconfigurerequest;
    XCirculateEvent xcirculate;
    XCirculateRequestEvent xcirculaterequest;
    XPropertyEvent xproperty;
    XSelectionClearEvent xselectionclear;
    XSelectionRequestEvent xselectionrequest;
    XSelectionEvent xselection;
    XColormapEvent xcolormap;
    XClientMessageEvent xclient;
    XMappingEvent xmapping;
    XErrorEvent xerror;
    XKeymapEvent xkeymap;
    /* Sets the size of the union, so an event can be copied whole whatever its type. With 8-byte
       longs that is 192 bytes, and a member that outgrew it would trip the assertion below. */
    long pad[24];
};

static_assert(sizeof(XEvent) == 24 * sizeof(long), "XEvent keeps the X11 size");
/* With 8-byte longs and ids, trans_chars ends at byte 96 and nchars at 100, rounded up to 104,
   well within 192. */
static_assert(sizeof(XKeyEvent) <= sizeof(XEvent), "key characters fit the event");

#endif /* ZEL_XLIB_H */
