/*
 * widget.cpp --
 *
 *	The grid as a kind of kit widget: its options and first values,
 *	what its configuration checks and derives (font measures, GCs, the
 *	items' default style template), the window's events, the idle pass
 *	that resizes or redraws, and what its record owns at the end.
 */
#include "orbgrid.h"

#include <stddef.h>

#include "zel/orb_options.h"

// Supplies the grid's callbacks to the widget kit through orbGridClass, the one record that ties
// them together. A configure writes option values straight into the grid record by offset,
// checkOptions vets them, and deriveValues rebuilds fonts, GCs and style template from whatever is
// stored. Nothing is laid out or drawn at once: configures, events and item size changes set bits
// through OrbGridSchedule, and idlePass acts on them later. Between the two, exposeArea and the
// kit's flags carry what the next drawing must cover.
#define FIELD(name) offsetof(OrbGridWidget, name)
// Offsets count from the start of the whole grid record even for fields of the embedded kit part,
// so one table can mix both kinds.
#define KIT(name) offsetof(OrbGridWidget, kit.name)

namespace {

// Options with a COLOR_ONLY and a MONO_ONLY entry share one field, and the screen's depth picks
// the entry that applies; a change to such an option usually concerns both. In the paired fields
// index 0 is horizontal and 1 vertical: -width and -leftmargin go to [0], -height and -topmargin
// to [1]. -state has no database name, so the option database cannot set it.
Zel_ConfigSpec gridSpecs[] = {
    {ZEL_CONFIG_COLOR, "-background", "background", "Background", "SystemButtonFace",
     FIELD(normalBg), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-background", "background", "Background", "White", FIELD(normalBg),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-editdonecmd", "editDoneCmd", "EditDoneCmd", "", FIELD(editDoneCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-editnotifycmd", "editNotifyCmd", "EditNotifyCmd", "",
     FIELD(editNotifyCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-floatingcols", "floatingCols", "FloatingCols", "0",
     FIELD(floatingCols), 0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-floatingrows", "floatingRows", "FloatingRows", "0",
     FIELD(floatingRows), 0, NULL},
    {ZEL_CONFIG_FONT, "-font", "font", "Font", "-Adobe-Helvetica-Bold-R-Normal--*-120-*",
     FIELD(font), 0, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(normalFg),
     ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(normalFg),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_CALLBACK, "-formatcmd", "formatCmd", "FormatCmd", "", FIELD(formatCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-height", "height", "Height", "10", FIELD(reqSize[1]), 0, NULL},
    {ZEL_CONFIG_BORDER, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "White", KIT(border), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_INT, "-leftmargin", "leftMargin", "LeftMargin", "1", FIELD(margin[0]), 0, NULL},
    {ZEL_CONFIG_CUSTOM, "-itemtype", "itemType", "ItemType", "text", FIELD(itemType), 0,
     &orbDItemTypeOption},
    {ZEL_CONFIG_PIXELS, "-padx", "padX", "Pad", "2", FIELD(padX), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-pady", "padY", "Pad", "2", FIELD(padY), 0, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "sunken", KIT(relief), 0, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground",
     "SystemButtonHighlight", FIELD(selectBorder), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground", "Black",
     FIELD(selectBorder), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "1",
     FIELD(selBorderWidth), 0, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background", "Black",
     FIELD(selectFg), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background", "White",
     FIELD(selectFg), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_UID, "-selectmode", "selectMode", "SelectMode", "single", FIELD(selectMode), 0,
     NULL},
    {ZEL_CONFIG_UID, "-selectunit", "selectUnit", "SelectUnit", "row", FIELD(selectUnit), 0,
     NULL},
    {ZEL_CONFIG_CALLBACK, "-sizecmd", "sizeCmd", "SizeCmd", "", FIELD(sizeCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-state", NULL, NULL, "normal", FIELD(state), 0, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", "1", FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-topmargin", "topMargin", "TopMargin", "1", FIELD(margin[1]), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-width", "width", "Width", "4", FIELD(reqSize[0]), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-xscrollcommand", "xScrollCommand", "ScrollCommand", "",
     FIELD(scroll[0].command), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-yscrollcommand", "yScrollCommand", "ScrollCommand", "",
     FIELD(scroll[1].command), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* An item's size may have changed outside a configure (its style, its
 * image, its window): its dispData is the grid's own. */
void
itemSizeChanged(OrbDItem *itemPtr)
{
    // The item holds the address of the dispData embedded in the grid, so taking away that
    // member's offset gives the grid itself. This works only while dispData is a member of the
    // record and not a pointer.
    OrbGridWidget *gridPtr =
        (OrbGridWidget *)((char *)itemPtr->base.dispData - offsetof(OrbGridWidget, dispData));
    // Without a window there is nothing to lay out, so no pass is asked for.
    if (gridPtr->kit.window != NULL) {
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    }
}

// Gives values to the fields that no option fills, and first values to some that options fill
// later. The lists and the data set must exist before a cell can be stored.
void
initRecord(ZelKitWidget *widgetPtr)
{
    OrbGridWidget *gridPtr = OrbGridOf(widgetPtr);

    gridPtr->dispData = {widgetPtr->display, widgetPtr->interp, widgetPtr->window,
                         itemSizeChanged};
    for (int dim = 0; dim < 2; dim++) {
        // -1 means that no line is marked; 0 would name the first one.
        gridPtr->anchor[dim] = gridPtr->dropSite[dim] = gridPtr->dragSite[dim] = -1;
        gridPtr->margin[dim] = 1;
        gridPtr->scroll[dim] = {NULL, 1, 0, 1, 1.0};
        // Default sizes are in character units: 10 characters across for dimension 0, 1.2 lines
        // down for dimension 1. They therefore depend on the measured font.
        gridPtr->defSize[dim] = {ORBGRID_SIZE_CHARS, 0, 0, 2, 2, dim == 0 ? 10.0 : 1.2};
    }
    // An array member cannot be assigned from a braced list, so the values pass through a local
    // array.
    int empty[4] = {ORBGRID_NO_AREA};
    for (int i = 0; i < 4; i++) {
        gridPtr->exposeArea[i] = empty[i];
    }
    gridPtr->state = orbNormalUid;
    widgetPtr->relief = 2;
    Orb_SimpleListInit(&gridPtr->heldBorders);
    Orb_SimpleListInit(&gridPtr->selection);
    Orb_SimpleListInit(&gridPtr->mappedWindows);
    gridPtr->data = OrbGridDataSetInit();
}

/* Two blanks after the colon, as the grid has always said it. */
int
checkOptions(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    OrbGridWidget *gridPtr = OrbGridOf(widgetPtr);

    // Uids are interned strings, one address for each text, so comparing pointers compares the
    // words.
    if (gridPtr->state == orbNormalUid || gridPtr->state == orbDisabledUid) {
        return MOX_OK;
    }
    // A NULL argument would end the message early, so a missing state is shown as an empty string.
    Mox_AppendResult(interp, "bad state value \"", gridPtr->state != NULL ? gridPtr->state : "",
                     "\":  must be normal or disabled", NULL);
    // The rejected word is already in the record, and a failed configure does not take it out of
    // this field here by itself; putting back normal keeps the state one of the two known uids.
    gridPtr->state = orbNormalUid;
    return MOX_ERROR;
}

// One values record serves all four GCs and keeps its fields from one to the next. Only the fields
// named in a call's mask count, so a field added for one GC needs its bit in that mask, and
// graphics_exposures, set once, is named in all four.
void
makeGCs(OrbGridWidget *gridPtr)
{
    ZelKitWidget *widgetPtr = &gridPtr->kit;
    XGCValues values = {};

    values.foreground = gridPtr->normalBg->pixel;
    values.graphics_exposures = False;
    ZelKitReplaceGC(widgetPtr, &gridPtr->backgroundGC, GCForeground | GCGraphicsExposures,
                    &values);

    values.foreground = gridPtr->selectFg->pixel;
    values.background = Zel_3DBorderColor(gridPtr->selectBorder)->pixel;
    values.font = gridPtr->font->fid;
    ZelKitReplaceGC(widgetPtr, &gridPtr->selectGC,
                    GCForeground | GCBackground | GCFont | GCGraphicsExposures, &values);

    // Double dashes draw the gaps in the background colour, so the anchor's outline alternates two
    // pixels of each colour. IncludeInferiors lets it show over child windows, such as those of
    // window items.
    values.foreground = gridPtr->normalFg->pixel;
    values.background = gridPtr->normalBg->pixel;
    values.line_style = LineDoubleDash;
    values.dashes = 2;
    values.subwindow_mode = IncludeInferiors;
    ZelKitReplaceGC(widgetPtr, &gridPtr->anchorGC,
                    GCForeground | GCBackground | GCLineStyle | GCDashList | GCSubwindowMode
                        | GCGraphicsExposures,
                    &values);

    // The font and dash settings are still in the record, but this mask leaves them out.
    values.foreground = widgetPtr->highlightColor->pixel;
    values.background = gridPtr->selectFg->pixel;
    ZelKitReplaceGC(widgetPtr, &gridPtr->highlightGC,
                    GCForeground | GCBackground | GCGraphicsExposures, &values);
}

/* What the items' default styles take from the grid. */
void
setStyleTemplate(OrbGridWidget *gridPtr)
{
    OrbStyleTemplate tmpl = {};

    // The flags say which template fields carry a value. Just the normal and selected states are
    // given colours.
    tmpl.flags = ORB_TEMPLATE_BG(ORB_DITEM_NORMAL) | ORB_TEMPLATE_FG(ORB_DITEM_NORMAL)
                 | ORB_TEMPLATE_BG(ORB_DITEM_SELECTED) | ORB_TEMPLATE_FG(ORB_DITEM_SELECTED)
                 | ORB_TEMPLATE_FONT | ORB_TEMPLATE_PADX | ORB_TEMPLATE_PADY;
    tmpl.colors[ORB_DITEM_NORMAL] = {gridPtr->normalBg, gridPtr->normalFg};
    tmpl.colors[ORB_DITEM_SELECTED] = {Zel_3DBorderColor(gridPtr->selectBorder),
                                       gridPtr->selectFg};
    tmpl.pad[0] = gridPtr->padX;
    tmpl.pad[1] = gridPtr->padY;
    tmpl.font = gridPtr->font;
    Orb_SetDefaultStyleTemplate(gridPtr->kit.window, &tmpl);
}

/* Run after every configure, a failed one too: everything is rebuilt
 * from the values now stored. */
void
deriveValues(ZelKitWidget *widgetPtr)
{
    OrbGridWidget *gridPtr = OrbGridOf(widgetPtr);

    // Measuring is tied to a change of font, and the view is rebuilt with it, since sizes in
    // character units and formatted cells depend on the font.
    if (gridPtr->font != gridPtr->measuredFont) {
        widgetPtr->flags |= ORBGRID_REBUILD_VIEW;
        OrbGridMeasureFont(gridPtr);
    }
    makeGCs(gridPtr);
    setStyleTemplate(gridPtr);
    // A resize is asked for even when only a colour changed; the redraw follows from it.
    OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
}

// Grows exposeArea to the smallest box holding both the old area and the new one, so several
// exposures before the idle pass cost one redraw. Corners are inclusive: with 10,10,19,19 stored,
// an event at 5,15 of 10 by 10 ends at 14,24 and leaves 5,10,19,24.
void
exposed(OrbGridWidget *gridPtr, const XExposeEvent *eventPtr)
{
    int *area = gridPtr->exposeArea;
    int x2 = eventPtr->x + eventPtr->width - 1, y2 = eventPtr->y + eventPtr->height - 1;

    area[0] = eventPtr->x < area[0] ? eventPtr->x : area[0];
    area[1] = eventPtr->y < area[1] ? eventPtr->y : area[1];
    area[2] = x2 > area[2] ? x2 : area[2];
    area[3] = y2 > area[3] ? y2 : area[3];
    gridPtr->kit.flags |= ORBGRID_REDRAW_HIGHLIGHT;
    OrbGridSchedule(gridPtr, ORBGRID_REDRAW);
}

/* Focus and destruction go the kit's way. */
int
handleEvent(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    OrbGridWidget *gridPtr = OrbGridOf(widgetPtr);

    switch (eventPtr->type) {
    case Expose:
        exposed(gridPtr, &eventPtr->xexpose);
        return 1;
    // The whole window replaces the gathered area instead of being merged, as an area from the old
    // size may reach past the new edges. A window of 200 by 100 gives 0,0,199,99.
    case ConfigureNotify: {
        const XWindowChanges *size = &widgetPtr->window->winChanges;
        int whole[4] = {0, 0, size->width - 1, size->height - 1};
        for (int i = 0; i < 4; i++) {
            gridPtr->exposeArea[i] = whole[i];
        }
        OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
        return 1;
    }
    // 0 leaves the event to the kit; 1 says it was dealt with here.
    default:
        return 0;
    }
}

// Flags only the highlight and leaves exposeArea alone, since a change of focus uncovers no cells.
void
focusChanged(ZelKitWidget *widgetPtr)
{
    widgetPtr->flags |= ORBGRID_REDRAW_HIGHLIGHT;
    OrbGridSchedule(OrbGridOf(widgetPtr), ORBGRID_REDRAW);
}

/* At most one of the two per pass: a resize asks for its redraw, which
 * then waits for the next idle call. */
void
idlePass(ZelKitWidget *widgetPtr, unsigned what)
{
    // With both bits set only the resize runs. The redraw's details are not lost, because
    // exposeArea and the flags stay in the record until a later pass.
    if (what & ORBGRID_RESIZE) {
        OrbGridResize(OrbGridOf(widgetPtr));
    } else if (what & ORBGRID_REDRAW) {
        OrbGridRedraw(OrbGridOf(widgetPtr));
    }
}

// Passes over a GC that was never made.
void
freeGC(OrbGridWidget *gridPtr, GC gc)
{
    if (gc != NULL) {
        Zel_FreeGC(gridPtr->kit.display, gc);
    }
}

/* Every window item left mappedWindows as its cell was freed. */
void
releaseRecord(ZelKitWidget *widgetPtr)
{
    OrbGridWidget *gridPtr = OrbGridOf(widgetPtr);

    // Cells go before the data set that holds them, while the grid's lists and window are still
    // there for their items to leave.
    OrbGridFreeCells(gridPtr);
    OrbGridDataFree(gridPtr->data);
    GC gcs[] = {gridPtr->backgroundGC, gridPtr->selectGC, gridPtr->anchorGC,
                gridPtr->highlightGC};
    for (GC gc : gcs) {
        freeGC(gridPtr, gc);
    }
    if (gridPtr->view != NULL) {
        OrbGridFreeView(gridPtr, gridPtr->view);
        // The calls below still receive the grid, so the pointer is cleared lest they meet a freed
        // view.
        gridPtr->view = NULL;
    }
    OrbGridReleaseHeld(gridPtr, 1);
    OrbGridFreeSelection(gridPtr);
}

} // namespace

// recordSize covers the whole grid record, with the kit's part inside it; the callbacks get that
// part and turn it back into the grid with OrbGridOf.
const ZelKitClass orbGridClass = {
    .command = "orbGrid",
    .className = "OrbGrid",
    .recordSize = sizeof(OrbGridWidget),
    .specs = gridSpecs,
    .createUsage = "wrong # args:  should be \"",
    .focusIgnore = ZEL_KIT_IGNORE_NOTHING,
    .check = checkOptions,
    .derive = deriveValues,
    .idleLayout = idlePass,
    .event = handleEvent,
    .focus = focusChanged,
    .release = releaseRecord,
    .init = initRecord,
    .widgetCommand = OrbGridWidgetCmd,
};

// Creation is entirely the kit's work, steered by the class record.
int
OrbGridCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCreate(&orbGridClass, clientData, interp, argc, argv);
}

// The way for other sources, such as the sort, to ask for a pass. The kind reaches idlePass as
// bits in its second argument, so callers may go on changing the grid after this returns.
void
OrbGridSchedule(OrbGridWidget *gridPtr, int kind)
{
    ZelKitSchedule(&gridPtr->kit, ZEL_KIT_LAYOUT, (unsigned)kind);
}
