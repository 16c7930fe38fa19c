/*
 * scrollbar.cpp --
 *
 *	The scrollbar as a kind of kit widget: its options, what its
 *	configuration checks and derives, its geometry from the window's
 *	current size, and which element lies at a point.
 */
#include "scrollbar.h"

#include <stddef.h>

#define FIELD(name) offsetof(ZelScrollbar, name)
#define KIT(name) offsetof(ZelScrollbar, kit.name)

namespace {

Zel_ConfigSpec scrollbarSpecs[] = {
    {ZEL_CONFIG_BORDER, "-activebackground", "activeBackground", "Foreground",
     "SystemButtonHighlight", FIELD(activeBorder), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-activebackground", "activeBackground", "Foreground", "Black",
     FIELD(activeBorder), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_RELIEF, "-activerelief", "activeRelief", "Relief", "raised",
     FIELD(activeRelief), 0, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "SystemButtonFace",
     KIT(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "White", KIT(border),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_CALLBACK, "-command", "command", "Command", "", FIELD(command),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-elementborderwidth", "elementBorderWidth", "BorderWidth", "-1",
     FIELD(elementBorderWidth), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(highlightBgColor), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-jump", "jump", "Jump", "0", FIELD(jump), 0, NULL},
    {ZEL_CONFIG_UID, "-orient", "orient", "Orient", "vertical", FIELD(orient), 0, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "sunken", KIT(relief), 0, NULL},
    {ZEL_CONFIG_INT, "-repeatdelay", "repeatDelay", "RepeatDelay", "300", FIELD(repeatDelay), 0,
     NULL},
    {ZEL_CONFIG_INT, "-repeatinterval", "repeatInterval", "RepeatInterval", "100",
     FIELD(repeatInterval), 0, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", NULL, FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_COLOR, "-troughcolor", "troughColor", "Background", "SystemScrollbar",
     FIELD(troughColor), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-troughcolor", "troughColor", "Background", "White",
     FIELD(troughColor), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-width", "width", "Width", "15", FIELD(width), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

int
checkOptions(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    return ZelKitCheckOrient(interp, scrollPtr->orient, &scrollPtr->vertical);
}

/* The width is always odd, so that the arrows have a middle. */
void
deriveValues(ZelKitWidget *widgetPtr)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    XGCValues values = {};

    scrollPtr->width |= 1;
    values.foreground = scrollPtr->troughColor->pixel;
    ZelKitReplaceGC(widgetPtr, &scrollPtr->troughGC, GCForeground, &values);
}

void
releaseRecord(ZelKitWidget *widgetPtr)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    if (scrollPtr->troughGC != NULL) {
        Zel_FreeGC(widgetPtr->display, scrollPtr->troughGC);
    }
}

/* A slider end in pixels of the field; what lies outside the field is
 * held to it before the conversion (the fractions of "set" with units
 * can be far outside 0..1, and NaN converts to nothing defined). */
long long
fieldPixels(long long field, double fraction)
{
    double pixels = (double)field * fraction;
    if (!(pixels > 0)) {
        return 0;
    }
    return pixels >= (double)field ? field : (long long)pixels;
}

} // namespace

const ZelKitClass zelScrollbarClass = {
    .command = "scrollbar",
    .className = "Scrollbar",
    .recordSize = sizeof(ZelScrollbar),
    .specs = scrollbarSpecs,
    .commands = &zelScrollbarCommands,
    .check = checkOptions,
    .derive = deriveValues,
    .layout = ZelScrollbarGeometry,
    .display = ZelScrollbarDisplay,
    .release = releaseRecord,
};

int
Zel_ScrollbarCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCreate(&zelScrollbarClass, clientData, interp, argc, argv);
}

int
ZelScrollbarThickness(const ZelScrollbar *scrollPtr)
{
    const XWindowChanges *size = &scrollPtr->kit.window->winChanges;
    return scrollPtr->vertical ? size->width : size->height;
}

int
ZelScrollbarLength(const ZelScrollbar *scrollPtr)
{
    const XWindowChanges *size = &scrollPtr->kit.window->winChanges;
    return scrollPtr->vertical ? size->height : size->width;
}

/*
 * ZelScrollbarGeometry --
 *
 *	Each arrow is as long as the bar is thick inside its inset, plus
 *	one; the field between them holds the slider, at least 5 pixels
 *	long and starting no later than its border's width before the
 *	field's end.  The arithmetic is done wide and its results held to
 *	the coordinate range: options and window sizes can be anything.
 */
void
ZelScrollbarGeometry(ZelKitWidget *widgetPtr)
{
    ZelScrollbar *scrollPtr = (ZelScrollbar *)widgetPtr;
    long long inset = widgetPtr->inset;
    long long arrow = (long long)ZelScrollbarThickness(scrollPtr) - 2 * inset + 1;
    long long field = (long long)ZelScrollbarLength(scrollPtr) - 2 * (arrow + inset);

    if (field < 0) {
        field = 0;
    }
    long long first = fieldPixels(field, scrollPtr->firstFraction);
    long long last = fieldPixels(field, scrollPtr->lastFraction);
    if (first > field - 2LL * widgetPtr->borderWidth) {
        first = field - 2LL * widgetPtr->borderWidth;
    }
    if (first < 0) {
        first = 0;
    }
    if (last < first + 5) {
        last = first + 5;
    }
    if (last > field) {
        last = field;
    }
    scrollPtr->arrowLength = ZelKitClampCoord(arrow);
    scrollPtr->sliderFirst = ZelKitClampCoord(first + arrow + inset);
    scrollPtr->sliderLast = ZelKitClampCoord(last + arrow + inset);

    int across = ZelKitClampCoord(scrollPtr->width + 2 * inset);
    int along = ZelKitClampCoord(2 * (arrow + widgetPtr->borderWidth + inset));
    Zel_GeometryRequest(widgetPtr->window, scrollPtr->vertical ? across : along,
                        scrollPtr->vertical ? along : across);
}

/*
 * ZelScrollbarElementAt --
 *
 *	For a horizontal bar x and y swap places, so that y runs along the
 *	bar.  Nothing lies in the inset (the highlight ring and border).
 */
ZelScrollbarElement
ZelScrollbarElementAt(const ZelScrollbar *scrollPtr, int x, int y)
{
    int inset = scrollPtr->kit.inset;
    int thickness = ZelScrollbarThickness(scrollPtr);
    int length = ZelScrollbarLength(scrollPtr);
    int across = scrollPtr->vertical ? x : y;
    int along = scrollPtr->vertical ? y : x;

    if (across < inset || across >= thickness - inset || along < inset
        || along >= length - inset) {
        return ZEL_SCROLLBAR_OUTSIDE;
    }
    if (along < inset + scrollPtr->arrowLength) {
        return ZEL_SCROLLBAR_ARROW1;
    }
    if (along < scrollPtr->sliderFirst) {
        return ZEL_SCROLLBAR_TROUGH1;
    }
    if (along < scrollPtr->sliderLast) {
        return ZEL_SCROLLBAR_SLIDER;
    }
    if (along < length - inset - scrollPtr->arrowLength) {
        return ZEL_SCROLLBAR_TROUGH2;
    }
    return ZEL_SCROLLBAR_ARROW2;
}
