/*
 * canvas.cpp --
 *
 *	The canvas as a kind of kit widget: its options, its first values,
 *	what its configuration checks and derives (the scroll region, the
 *	GC of the redraw pixmap, the size asked for, the view kept), its
 *	window events, its focus ring and its teardown.  The display list
 *	and the items go with the record.
 */
#include "canvas.h"

#include <stddef.h>
#include <stdlib.h>

#include "zel/resources.h"

#define FIELD(name) offsetof(ZelCanvas, name)
#define KIT(name) offsetof(ZelCanvas, kit.name)
#define TEXT(name) offsetof(ZelCanvas, textInfo.name)

namespace {

/* The events the second handler, for item bindings, listens to: keys,
 * buttons, crossings and motion. */
const unsigned long kBindingEvents = KeyPressMask | KeyReleaseMask | ButtonPressMask
                                     | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask
                                     | PointerMotionMask;

Zel_ConfigSpec canvasSpecs[] = {
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "SystemButtonFace",
     KIT(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "White", KIT(border),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "0", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_DOUBLE, "-closeenough", "closeEnough", "CloseEnough", "1", FIELD(closeEnough),
     0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-confine", "confine", "Confine", "1", FIELD(confine), 0, NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-height", "height", "Height", "7c", FIELD(height), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(highlightBgColor), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_BORDER, "-insertbackground", "insertBackground", "Foreground", "Black",
     TEXT(insertBorder), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-insertborderwidth", "insertBorderWidth", "BorderWidth", "0",
     TEXT(insertBorderWidth), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-insertborderwidth", "insertBorderWidth", "BorderWidth", "0",
     TEXT(insertBorderWidth), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_INT, "-insertofftime", "insertOffTime", "OffTime", "300", FIELD(insertOffTime),
     0, NULL},
    {ZEL_CONFIG_INT, "-insertontime", "insertOnTime", "OnTime", "600", FIELD(insertOnTime), 0,
     NULL},
    {ZEL_CONFIG_PIXELS, "-insertwidth", "insertWidth", "InsertWidth", "2", TEXT(insertWidth), 0,
     NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "flat", KIT(relief), 0, NULL},
    {ZEL_CONFIG_LANGARG, "-scrollregion", "scrollRegion", "ScrollRegion", "",
     FIELD(regionString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground",
     "SystemHighlight", TEXT(selBorder), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground", "Black",
     TEXT(selBorder), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "1",
     TEXT(selBorderWidth), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "0",
     TEXT(selBorderWidth), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background", "Black",
     TEXT(selFgColor), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background", "White",
     TEXT(selFgColor), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", NULL, FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-width", "width", "Width", "10c", FIELD(width), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-xscrollcommand", "xScrollCommand", "ScrollCommand", "",
     FIELD(xScrollCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-xscrollincrement", "xScrollIncrement", "ScrollIncrement", "0",
     FIELD(xScrollIncrement), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-yscrollcommand", "yScrollCommand", "ScrollCommand", "",
     FIELD(yScrollCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-yscrollincrement", "yScrollIncrement", "ScrollIncrement", "0",
     FIELD(yScrollIncrement), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* What no option sets: no selection, no item picked (the pointer is
 * taken as outside the window), the screen's scale, the first id, and
 * the handler of the item bindings.  The first canvas makes the type
 * list. */
void
initRecord(ZelKitWidget *widgetPtr)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;
    const Screen *screen = &widgetPtr->display->screens[widgetPtr->window->screen];

    CanvasInitTypes();
    widgetPtr->relief = ZEL_RELIEF_FLAT;
    canvasPtr->textInfo.selectFirst = -1;
    canvasPtr->textInfo.selectLast = -1;
    canvasPtr->pickEvent.type = LeaveNotify;
    canvasPtr->pixelsPerMM = (double)screen->width / screen->mwidth;
    canvasPtr->nextId = 1;
    Zel_CreateEventHandler(widgetPtr->window, kBindingEvents, CanvasBindProc, canvasPtr);
}

/*
 * checkRegion --
 *
 *	-scrollregion is four screen distances.  Anything else clears the
 *	option and leaves no region; the region is stored only whole.
 */
int
checkRegion(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;
    int argc, region[4] = {0, 0, 0, 0};
    Arg *argv;
    LangFreeProc *freeProc;

    canvasPtr->scrollX1 = canvasPtr->scrollY1 = canvasPtr->scrollX2 = canvasPtr->scrollY2 = 0;
    if (canvasPtr->regionString == NULL) {
        return MOX_OK;
    }
    if (Lang_SplitList(interp, canvasPtr->regionString, &argc, &argv, &freeProc) != MOX_OK) {
        return MOX_ERROR;
    }
    int status = MOX_OK;
    if (argc != 4) {
        char *text = LangMergeString(argc, argv);
        Mox_AppendResult(interp, "bad scrollRegion \"", text, "\"", NULL);
        free(text);
        status = MOX_ERROR;
    }
    for (int i = 0; i < argc && status == MOX_OK; i++) {
        status = Zel_GetPixels(interp, widgetPtr->window, LangString(argv[i]), &region[i]);
    }
    if (freeProc != NULL) {
        freeProc(argc, argv);
    }
    if (status != MOX_OK) {
        LangFreeArg(canvasPtr->regionString);
        canvasPtr->regionString = NULL;
        return status;
    }
    canvasPtr->scrollX1 = region[0];
    canvasPtr->scrollY1 = region[1];
    canvasPtr->scrollX2 = region[2];
    canvasPtr->scrollY2 = region[3];
    return MOX_OK;
}

void
derivePixmapGC(ZelKitWidget *widgetPtr)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;
    XGCValues values = {};

    values.function = GXcopy;
    values.foreground = Zel_3DBorderColor(widgetPtr->border)->pixel;
    values.graphics_exposures = False;
    ZelKitReplaceGC(widgetPtr, &canvasPtr->pixmapGC,
                    GCFunction | GCForeground | GCGraphicsExposures, &values);
}

/*
 * layout --
 *
 *	The size asked for, then, while the window lives (a geometry manager
 *	written in Perl may destroy it when it hears of the request), the
 *	insert cursor's new times, the view rounded and confined by the new
 *	options, and the whole window redrawn with its frame.
 */
void
layout(ZelKitWidget *widgetPtr)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;
    long long frame = 2LL * widgetPtr->inset;

    Zel_GeometryRequest(widgetPtr->window, ZelKitClampCoord(canvasPtr->width + frame),
                        ZelKitClampCoord(canvasPtr->height + frame));
    if (widgetPtr->window == NULL) {
        return;
    }
    if (canvasPtr->textInfo.gotFocus) {
        CanvasFocusProc(canvasPtr, 1);
    }
    CanvasSetOrigin(canvasPtr, canvasPtr->xOrigin, canvasPtr->yOrigin);
    widgetPtr->flags |= ZEL_CANVAS_REDRAW_BORDERS | ZEL_CANVAS_UPDATE_SCROLLBARS;
    CanvasDamageWindow(canvasPtr);
}

/* The exposed rectangle, in canvas coordinates; the frame too when the
 * rectangle reaches into it. */
void
exposed(ZelCanvas *canvasPtr, const XExposeEvent *eventPtr)
{
    const XWindowChanges *size = &canvasPtr->kit.window->winChanges;
    long long x = eventPtr->x, y = eventPtr->y, inset = canvasPtr->kit.inset;

    Zel_CanvasRedrawArea(canvasPtr, ZelCanvasClampInt(x + canvasPtr->xOrigin),
                         ZelCanvasClampInt(y + canvasPtr->yOrigin),
                         ZelCanvasClampInt(x + eventPtr->width + canvasPtr->xOrigin),
                         ZelCanvasClampInt(y + eventPtr->height + canvasPtr->yOrigin));
    if (x < inset || y < inset || x + eventPtr->width > size->width - inset
        || y + eventPtr->height > size->height - inset) {
        canvasPtr->kit.flags |= ZEL_CANVAS_REDRAW_BORDERS;
    }
}

/* The window events the canvas treats its own way; focus and destruction
 * are the kit's. */
int
CanvasEventProc(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;

    switch (eventPtr->type) {
    case Expose:
        exposed(canvasPtr, &eventPtr->xexpose);
        return 1;
    case ConfigureNotify:
        widgetPtr->flags |= ZEL_CANVAS_UPDATE_SCROLLBARS | ZEL_CANVAS_REDRAW_BORDERS;
        CanvasSetOrigin(canvasPtr, canvasPtr->xOrigin, canvasPtr->yOrigin);
        CanvasDamageWindow(canvasPtr);
        return 1;
    case UnmapNotify:
        CanvasUnmapItems(canvasPtr);
        return 1;
    }
    return 0;
}

/* A counted focus change: the ring follows it here, the insert cursor in
 * CanvasFocusProc. */
void
focusChanged(ZelKitWidget *widgetPtr)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;

    canvasPtr->textInfo.gotFocus = (widgetPtr->flags & ZEL_KIT_GOT_FOCUS) != 0;
    CanvasFocusProc(canvasPtr, canvasPtr->textInfo.gotFocus);
    if (widgetPtr->highlightWidth > 0) {
        widgetPtr->flags |= ZEL_CANVAS_REDRAW_BORDERS;
        ZelKitSchedule(widgetPtr, ZEL_KIT_DISPLAY, ZEL_KIT_REDRAW_ALL);
    }
}

/* What the record holds beyond its options, once nobody holds it. */
void
CanvasDestroy(ZelKitWidget *widgetPtr)
{
    ZelCanvas *canvasPtr = (ZelCanvas *)widgetPtr;
    Zel_CanvasItem *nextPtr;

    for (Zel_CanvasItem *itemPtr = canvasPtr->firstItem; itemPtr != NULL; itemPtr = nextPtr) {
        nextPtr = itemPtr->next;
        canvasPtr->firstItem = nextPtr;
        CanvasFreeItem(canvasPtr, itemPtr);
    }
    canvasPtr->lastItem = NULL;
    if (canvasPtr->pixmapGC != NULL) {
        Zel_FreeGC(widgetPtr->display, canvasPtr->pixmapGC);
    }
    if (canvasPtr->insertBlinkHandler != 0) {
        Mox_DeleteTimerHandler(canvasPtr->insertBlinkHandler);
    }
    if (canvasPtr->bindingTable != NULL) {
        Zel_DeleteBindingTable(canvasPtr->bindingTable);
    }
}

} // namespace

const ZelKitClass zelCanvasClass = {
    .command = "canvas",
    .className = "Canvas",
    .recordSize = sizeof(ZelCanvas),
    .specs = canvasSpecs,
    .commands = &zelCanvasCommands,
    .focusIgnore = ZEL_KIT_IGNORE_INFERIOR,
    .check = checkRegion,
    .derive = derivePixmapGC,
    .layout = layout,
    .display = CanvasDisplay,
    .event = CanvasEventProc,
    .focus = focusChanged,
    .release = CanvasDestroy,
    .fetchSelection = CanvasFetchSelection,
    .selectionLost = CanvasLostSelection,
    .init = initRecord,
};

int
CanvasCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCreate(&zelCanvasClass, clientData, interp, argc, argv);
}

void
CanvasFreeRecord(Zel_CanvasItem *itemPtr)
{
    if (itemPtr->tags != itemPtr->staticTags) {
        safefree(itemPtr->tags);
    }
    safefree(itemPtr);
}

void
CanvasFreeItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr)
{
    itemPtr->typePtr->deleteProc(canvasPtr, itemPtr, canvasPtr->kit.display);
    CanvasFreeRecord(itemPtr);
}
