/*
 * item.h --
 *
 *	The contract between the canvas and its item types: the type record
 *	of procedures the canvas calls to create, configure, draw, hit-test,
 *	transform, print and edit the items of a type, the header that
 *	begins every item record, the text-editing state the canvas keeps
 *	for text items, and the services the canvas offers to item types.
 *	An item type's source includes this header alone; the canvas record
 *	stays opaque to it.
 *
 *	What the canvas guarantees, and expects:
 *	- "create" allocates itemSize zeroed bytes, fills the header (id,
 *	  the inline tag room, the type) and calls createProc before the
 *	  item is linked; a failing createProc has already released what it
 *	  took, and the canvas frees only the record.
 *	- After configProc, coordProc with coordinates, scaleProc,
 *	  moveProc, insertProc and dcharsProc the item's box (x1..y2)
 *	  is current; the canvas damages the old and the new box itself.
 *	- displayProc draws only points made by Zel_CanvasToDrawablePoint,
 *	  into the drawable it is given, once per redraw, bottom item first.
 *	  A type with alwaysRedraw is also called with drawable None and an
 *	  empty area when the canvas window is unmapped.
 *	- deleteProc releases what the item holds; the canvas has already
 *	  removed its bindings and damaged its box, and frees the tag array
 *	  and the record afterwards.
 */
#ifndef ZEL_EXT_CANVAS_ITEM_H
#define ZEL_EXT_CANVAS_ITEM_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

#undef Move
#undef Copy
#undef Null

#include "zel/kit.h"

struct ZelCanvas;
struct Zel_CanvasItem;
struct Zel_CanvasItemType;

/* The inline room for tags in every item header. */
#define ZEL_CANVAS_STATIC_TAGS 3

/*
 * The procedures of an item type.  Those that answer a status answer
 * MOX_OK, or MOX_ERROR with a message in the interpreter's result.
 * argv holds the words after the type name (create), after the tagOrId
 * (configure, coords); coords with argc 0 reports the coordinates.
 * Points and rectangles are arrays of doubles: x, y and x1, y1, x2, y2
 * (x1 <= x2, y1 <= y2).
 */
typedef int Zel_CanvasCreateProc(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr,
                                 int argc, Arg *argv);
typedef int Zel_CanvasConfigureProc(Mox_Interp *interp, ZelCanvas *canvas,
                                    Zel_CanvasItem *itemPtr, int argc, Arg *argv, int flags);
typedef int Zel_CanvasCoordProc(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr,
                                int argc, Arg *argv);
typedef void Zel_CanvasDeleteProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Display *display);
typedef void Zel_CanvasDisplayProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Display *display,
                                   Drawable drawable, int x, int y, int width, int height);
/* The distance from the point to the item, 0.0 inside or on it. */
typedef double Zel_CanvasPointProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr,
                                   double *pointPtr);
/* -1: wholly outside the rectangle, 0: overlapping, 1: wholly inside. */
typedef int Zel_CanvasAreaProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double *rectPtr);
/* Appends the item's PostScript to the result; with prepass set the
 * call only records the fonts used and its text is discarded. */
typedef int Zel_CanvasPostscriptProc(Mox_Interp *interp, ZelCanvas *canvas,
                                     Zel_CanvasItem *itemPtr, int prepass);
typedef void Zel_CanvasScaleProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double originX,
                                 double originY, double scaleX, double scaleY);
typedef void Zel_CanvasMoveProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, double deltaX,
                                     double deltaY);
/* Text editing. */
typedef int Zel_CanvasIndexProc(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr,
                                Arg index, int *indexPtr);
typedef void Zel_CanvasCursorProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int index);
typedef int Zel_CanvasSelectionProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int offset,
                                    char *buffer, int maxBytes);
typedef void Zel_CanvasInsertProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int beforeThis,
                                  const char *string);
typedef void Zel_CanvasDcharsProc(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int first,
                                  int last);

/*
 * Zel_CanvasItemType --
 *
 *	One static record per type.  A type without text editing leaves
 *	indexProc to dcharsProc NULL; a type without PostScript output
 *	leaves postscriptProc NULL.
 */
struct Zel_CanvasItemType {
    const char *name;
    size_t itemSize;                    /* of the whole record, header included */
    Zel_CanvasCreateProc *createProc;
    Zel_ConfigSpec *configSpecs;        /* the type's options, "-tags" among them */
    Zel_CanvasConfigureProc *configProc;
    Zel_CanvasCoordProc *coordProc;
    Zel_CanvasDeleteProc *deleteProc;
    Zel_CanvasDisplayProc *displayProc;
    int alwaysRedraw;                   /* drawn whenever its box meets the damage, seen or not */
    Zel_CanvasPointProc *pointProc;
    Zel_CanvasAreaProc *areaProc;
    Zel_CanvasPostscriptProc *postscriptProc;
    Zel_CanvasScaleProc *scaleProc;
    Zel_CanvasMoveProc *moveProc;
    Zel_CanvasIndexProc *indexProc;
    Zel_CanvasCursorProc *icursorProc;
    Zel_CanvasSelectionProc *selectionProc;
    Zel_CanvasInsertProc *insertProc;
    Zel_CanvasDcharsProc *dcharsProc;
    Zel_CanvasItemType *next;           /* the type list */
};

/*
 * Zel_CanvasItem --
 *
 *	The header of every item record.  The box encloses everything the
 *	item draws, in canvas coordinates; x1 >= x2 or y1 >= y2 is empty.
 */
struct Zel_CanvasItem {
    int id;                             /* unique in its canvas, never reused */
    Zel_CanvasItem *next;               /* the next item up the display list */
    Zel_Uid staticTags[ZEL_CANVAS_STATIC_TAGS];
    Zel_Uid *tags;                      /* staticTags, or an array of its own */
    int tagSpace;                       /* the capacity of tags */
    int numTags;                        /* in the order given or added */
    Zel_CanvasItemType *typePtr;
    int x1, y1, x2, y2;
};

/*
 * Zel_CanvasTextInfo --
 *
 *	The text-editing state of a canvas, which text items read.  Only
 *	the canvas changes it, apart from the adjustments a text item makes
 *	when its own text changes (indices shifted, selItem cleared when
 *	its selection goes).  Indices are inclusive; -1 means none.
 */
struct Zel_CanvasTextInfo {
    Zel_3DBorder *selBorder;            /* -selectbackground */
    int selBorderWidth;                 /* -selectborderwidth */
    XColor *selFgColor;                 /* -selectforeground */
    Zel_CanvasItem *selItem;            /* the item holding the selection, or NULL */
    int selectFirst, selectLast;
    Zel_CanvasItem *anchorItem;
    int selectAnchor;
    Zel_3DBorder *insertBorder;         /* -insertbackground */
    int insertWidth;                    /* -insertwidth */
    int insertBorderWidth;              /* -insertborderwidth */
    Zel_CanvasItem *focusItem;          /* the item showing the insert cursor, or NULL */
    int gotFocus;                       /* the canvas window has the keyboard focus */
    int cursorOn;                       /* the blinking cursor is in its visible phase */
};

/*
 * The type list: the built-in types in their fixed order, made on first
 * use.  Registering a type removes the type of the same name and puts
 * the new record at the head.
 */
void Zel_CanvasRegisterItemType(Zel_CanvasItemType *typePtr);
Zel_CanvasItemType *Zel_CanvasItemTypes(void);

/*
 * Services for item types.  Drawable and window points are canvas
 * points less the drawable's (or the window's) origin, rounded half
 * away from zero and held to -32768..32767.  Zel_CanvasParseCoord reads
 * a screen distance (pixels, or a number with c, i, m or p) as canvas
 * units.  Zel_CanvasStippleOrigin fixes a GC's stipple to the canvas
 * for the redraw under way (set it back to 0, 0 after drawing).
 * Zel_CanvasOwnWindow is NULL while the canvas is being destroyed.
 */
Zel_Window *Zel_CanvasOwnWindow(ZelCanvas *canvas);
void Zel_CanvasToDrawablePoint(ZelCanvas *canvas, double x, double y, short *xPtr, short *yPtr);
void Zel_CanvasToWindowPoint(ZelCanvas *canvas, double x, double y, short *xPtr, short *yPtr);
int Zel_CanvasParseCoord(Mox_Interp *interp, ZelCanvas *canvas, const char *string,
                         double *valuePtr);
void Zel_CanvasStippleOrigin(ZelCanvas *canvas, GC gc);
void Zel_CanvasRedrawArea(ZelCanvas *canvas, int x1, int y1, int x2, int y2);
Zel_CanvasTextInfo *Zel_CanvasGetTextInfo(ZelCanvas *canvas);
/* Replaces an item's GC by one of these values from the shared cache
 * (values NULL: by none), releasing the old one. */
void ZelCanvasSetGC(ZelCanvas *canvas, GC *gcPtr, unsigned long mask, XGCValues *values);

/*
 * The "-tags" option every type's table has: a custom row with offset 0
 * (the item header itself) and ZEL_CONFIG_NULL_OK.  A list of tags
 * replaces the item's tags; none (undef) or an empty list leaves none.
 */
extern Zel_CustomOption Zel_CanvasTagsOption;
int Zel_CanvasTagsParse(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr, Arg value,
                        char *widgRec, int offset);
Arg Zel_CanvasTagsPrint(ClientData clientData, Zel_Window *winPtr, char *widgRec, int offset,
                        Mox_FreeProc **freeProcPtr);

/*
 * Canvas numbers are doubles, boxes and origins ints: conversions hold
 * a value to the int range first (NaN counts as 0), since a conversion
 * outside it is undefined.  ZelCanvasRound rounds half away from zero,
 * ZelCanvasTruncate toward zero.
 */
int ZelCanvasClampInt(long long value);
int ZelCanvasRound(double value);
int ZelCanvasTruncate(double value);

#endif /* ZEL_EXT_CANVAS_ITEM_H */
