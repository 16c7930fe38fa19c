/*
 * options.cpp --
 *
 *	The hierarchical list as a kind of kit widget: its options, the
 *	parts built once the first options are known (the header
 *	subwindow, the headers, the column-width arrays and the root
 *	entry), and what every configuration derives: the column count's
 *	rule, the separator, the font's units, the GCs, the style template
 *	of the widget's items and the PRIMARY claim.
 */
#include "ext/HList/hlist.h"
#include "zel/orb_options.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

// Options are stored straight into the record at the offsets in hlistSpecs, and the kit drives the
// rest through the procedures in orbHListClass. initRecord gives a new record its starting values,
// checkOptions judges what was stored and builds the parts the first time, and deriveValues turns
// the options into GCs, scroll units and a style template. ORB_HLIST_INITIALIZED divides the
// record's life: before it the column count is open, after it the count is fixed.
#define FIELD(name) offsetof(OrbHListWidget, name)
// Reaches a member of the embedded kit, still counted from the start of the whole record, so both
// macros can serve in one table.
#define KIT(name) offsetof(OrbHListWidget, kit.name)

namespace {

// An option listed twice has one default for colour displays and one for monochrome, and its two
// rows must name the same field. Synonym rows have no field and lead to the option with that
// database name. -selectbackground has the class Foreground and -selectforeground the class
// Background, so a class-wide database setting for the normal colours reaches the opposite
// selected ones too. The field's C type must suit the row's type, since the offset carries no
// type.
Zel_ConfigSpec hlistSpecs[] = {
    {ZEL_CONFIG_COLOR, "-background", "background", "Background", "SystemButtonFace",
     FIELD(normalBg), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-background", "background", "Background", "White", FIELD(normalBg),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_CALLBACK, "-browsecmd", "browseCmd", "BrowseCmd", "", FIELD(browseCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-columns", "columns", "Columns", "1", FIELD(numColumns),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-command", "command", "Command", "", FIELD(command),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-dragcmd", "dragCmd", "DragCmd", "", FIELD(dragCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_BOOLEAN, "-drawbranch", "drawBranch", "DrawBranch", "true", FIELD(drawBranch),
     0, NULL},
    {ZEL_CONFIG_CALLBACK, "-dropcmd", "dropCmd", "DropCmd", "", FIELD(dropCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_BOOLEAN, "-exportselection", "exportSelection", "ExportSelection", "0",
     FIELD(exportSelection), 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_FONT, "-font", "font", "Font", "-Adobe-Helvetica-Bold-R-Normal--*-120-*",
     FIELD(font), 0, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(normalFg), 0,
     NULL},
    {ZEL_CONFIG_PIXELS, "-gap", "gap", "Gap", "5", FIELD(gap), 0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-header", "header", "Header", "0", FIELD(useHeader), 0, NULL},
    {ZEL_CONFIG_INT, "-height", "height", "Height", "10", FIELD(height), 0, NULL},
    {ZEL_CONFIG_BORDER, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "White", KIT(border), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-indent", "indent", "Indent", "10", FIELD(indent), 0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-indicator", "indicator", "Indicator", "0", FIELD(useIndicator), 0,
     NULL},
    {ZEL_CONFIG_CALLBACK, "-indicatorcmd", "indicatorCmd", "IndicatorCmd", "",
     FIELD(indicatorCmd), ZEL_CONFIG_NULL_OK, NULL},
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
    {ZEL_CONFIG_UID, "-selectmode", "selectMode", "SelectMode", "browse", FIELD(selectMode), 0,
     NULL},
    {ZEL_CONFIG_STRING, "-separator", "separator", "Separator", ".", FIELD(separator), 0,
     NULL},
    {ZEL_CONFIG_CALLBACK, "-sizecmd", "sizeCmd", "SizeCmd", "", FIELD(sizeCmd),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", "1", FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_BOOLEAN, "-wideselection", "wideSelection", "WideSelection", "true",
     FIELD(wideSelect), 0, NULL},
    {ZEL_CONFIG_INT, "-width", "width", "Width", "20", FIELD(width), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-xscrollcommand", "xScrollCommand", "ScrollCommand", "",
     FIELD(xScrollCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-yscrollcommand", "yScrollCommand", "ScrollCommand", "",
     FIELD(yScrollCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* The values a new record starts from that are not zero. */
void
initRecord(ZelKitWidget *widgetPtr)
{
    // The cast holds because recordSize in orbHListClass covers the whole OrbHListWidget and the
    // kit lies at its start.
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;

    // Made here and not in buildParts, because OrbHListDestroy deletes the table unconditionally,
    // even when creation failed before any part was built.
    Mox_InitHashTable(&wPtr->pathTable, MOX_STRING_KEYS);
    wPtr->dispData.display = widgetPtr->display;
    wPtr->dispData.interp = widgetPtr->interp;
    wPtr->dispData.zelwin = widgetPtr->window;
    // Through this an item whose size changes outside a configure gets its entry or header marked
    // dirty and a new layout queued.
    wPtr->dispData.sizeChangedProc = OrbHListSizeChanged;
    widgetPtr->relief = ZEL_RELIEF_FLAT;
    wPtr->numColumns = 1;
    wPtr->totalSize[0] = wPtr->totalSize[1] = 1;
    // Placeholders until deriveValues measures the font.
    wPtr->scrollUnit[0] = wPtr->scrollUnit[1] = 1;
    wPtr->drawBranch = 1;
    // OrbHListWindowGone reads this list's count and panics unless it is zero, so the list must be
    // valid even if no entry was ever made.
    Orb_LinkListInit(&wPtr->mappedWindows);
}

/*
 * buildParts --
 *
 *	What is sized by -columns, made once the first options are in: the
 *	header subwindow, the headers, the column-width arrays and the root
 *	entry.  A failure leaves the rest unmade; the creation then
 *	destroys the window, and the release frees what exists.
 */
int
buildParts(OrbHListWidget *wPtr, Mox_Interp *interp)
{
    Zel_Window *headerWin = Orb_CreateSubWindow(interp, wPtr->kit.window, "header");
    if (headerWin == NULL) {
        return MOX_ERROR;
    }
    // Stored before the handler is registered, since the handler ignores events while headerWin is
    // NULL.
    wPtr->headerWin = headerWin;
    Zel_SetClass(headerWin, "OrbHListHeader");
    // The structure mask brings the DestroyNotify on which the handler clears headerWin; the
    // exposure mask brings the redraws.
    Zel_CreateEventHandler(headerWin, StructureNotifyMask | ExposureMask,
                           OrbHListHeaderEventProc, wPtr);
    if (OrbHListCreateHeaders(interp, wPtr) != MOX_OK) {
        return MOX_ERROR;
    }
    // From here on this is the count the parts were built for, and checkOptions compares later
    // values with it.
    wPtr->fixedColumns = wPtr->numColumns;
    wPtr->reqSize = OrbHListAllocColumns(wPtr, NULL);
    wPtr->actualSize = OrbHListAllocColumns(wPtr, NULL);
    // The root stands above the entries; deriveValues takes a non-NULL root as the sign that a
    // selection can exist.
    wPtr->root = OrbHListAllocElement(wPtr, NULL, NULL, NULL, NULL);
    // Set last, so that a failure above never leaves a half-built record marked as complete.
    wPtr->kit.flags |= ORB_HLIST_INITIALIZED;
    return MOX_OK;
}

/*
 * checkOptions --
 *
 *	The column count is fixed once the parts exist: another value is
 *	refused and the count put back.  A count below 1 means 1.  The
 *	first configuration then builds the parts.
 */
int
checkOptions(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;

    // This comes before the rule for counts below 1: on a list built with one column, a later
    // "-columns 0" is refused, though at creation it would have meant 1. Giving the present count
    // again passes.
    if ((widgetPtr->flags & ORB_HLIST_INITIALIZED) && wPtr->numColumns != wPtr->fixedColumns) {
        Mox_AppendResult(interp, "Cannot change the number of columns ", NULL);
        // The new value is already in the record when the check runs. Left there, it would
        // disagree with the arrays: a list built with 3 columns and configured to 4 goes back to
        // 3.
        wPtr->numColumns = wPtr->fixedColumns;
        return MOX_ERROR;
    }
    if (wPtr->numColumns < 1) {
        wPtr->numColumns = 1;
    }
    if (!(widgetPtr->flags & ORB_HLIST_INITIALIZED)) {
        // The count is at least 1 by now, as the headers and arrays need.
        return buildParts(wPtr, interp);
    }
    return MOX_OK;
}

/* The GCs, each with graphics exposures off. */
void
deriveGCs(OrbHListWidget *wPtr)
{
    ZelKitWidget *kit = &wPtr->kit;
    // The mask decides which members of the XGCValues X reads. The copies below can therefore
    // carry a font or other values that a given GC does not use.
    const unsigned long colors = GCForeground | GCBackground | GCGraphicsExposures;
    XGCValues values = {};

    // Left on, as X has it by default, copying areas with these GCs would send GraphicsExpose or
    // NoExpose events to the widget.
    values.graphics_exposures = False;
    // X fills with the foreground, so the GC that clears has the background colour there.
    values.foreground = wPtr->normalBg->pixel;
    ZelKitReplaceGC(kit, &wPtr->backgroundGC, GCForeground | GCGraphicsExposures, &values);

    values.foreground = wPtr->normalFg->pixel;
    values.background = wPtr->normalBg->pixel;
    values.font = wPtr->font->fid;
    ZelKitReplaceGC(kit, &wPtr->normalGC, colors | GCFont, &values);

    // Each variant starts from a copy of the normal values, so its changes do not leak into the
    // GCs made after it.
    XGCValues select = values;
    select.foreground = wPtr->selectFg->pixel;
    select.background = Zel_3DBorderColor(wPtr->selectBorder)->pixel;
    ZelKitReplaceGC(kit, &wPtr->selectGC, colors | GCFont, &select);

    XGCValues marks = values;
    // Drawing then goes over child windows instead of being clipped by them, so a mark can cross
    // an embedded window.
    marks.subwindow_mode = IncludeInferiors;
    ZelKitReplaceGC(kit, &wPtr->dropSiteGC, colors | GCSubwindowMode, &marks);
    // Double dashes paint the gaps too, in the background colour. The single dash length 2 means 2
    // pixels on and 2 off. The drop site GC above is made before these are set, and its mask
    // leaves them out.
    marks.line_style = LineDoubleDash;
    marks.dashes = 2;
    ZelKitReplaceGC(kit, &wPtr->anchorGC,
                    colors | GCSubwindowMode | GCLineStyle | GCDashList, &marks);

    // Copied from values and not from marks, so this GC keeps the default clipping by child
    // windows.
    XGCValues ring = values;
    ring.foreground = kit->highlightColor->pixel;
    ring.background = wPtr->selectFg->pixel;
    ZelKitReplaceGC(kit, &wPtr->highlightGC, colors, &ring);
}

/* What the default styles of the widget's items take from its options. */
void
deriveStyleTemplate(OrbHListWidget *wPtr)
{
    OrbStyleTemplate tmpl = {};

    // One bit for each member filled below. A member added there needs its bit here as well;
    // states other than normal and selected are left unset.
    tmpl.flags = ORB_TEMPLATE_BG(ORB_DITEM_NORMAL) | ORB_TEMPLATE_FG(ORB_DITEM_NORMAL)
                 | ORB_TEMPLATE_BG(ORB_DITEM_SELECTED) | ORB_TEMPLATE_FG(ORB_DITEM_SELECTED)
                 | ORB_TEMPLATE_FONT | ORB_TEMPLATE_PADX | ORB_TEMPLATE_PADY;
    tmpl.colors[ORB_DITEM_NORMAL].bg = wPtr->normalBg;
    tmpl.colors[ORB_DITEM_NORMAL].fg = wPtr->normalFg;
    // The same colour as the background of selectGC, so items and the widget's own drawing agree
    // on a selected entry.
    tmpl.colors[ORB_DITEM_SELECTED].bg = Zel_3DBorderColor(wPtr->selectBorder);
    tmpl.colors[ORB_DITEM_SELECTED].fg = wPtr->selectFg;
    tmpl.pad[0] = wPtr->padX;
    tmpl.pad[1] = wPtr->padY;
    tmpl.font = wPtr->font;
    Orb_SetDefaultStyleTemplate(wPtr->kit.window, &tmpl);
}

/*
 * deriveValues --
 *
 *	Runs after every configuration, also one that failed part-way: the
 *	GCs and the template are made from what is stored now.  PRIMARY is
 *	claimed when -exportselection comes on while entries are selected
 *	(none can be before the root exists).
 */
void
deriveValues(ZelKitWidget *widgetPtr)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;

    // An empty separator, as from "-separator {}", becomes ".". The replacement comes from strdup
    // because the field owns heap memory, which a later pass through here may free.
    if (wPtr->separator == NULL || wPtr->separator[0] == '\0') {
        free(wPtr->separator);
        wPtr->separator = strdup(".");
    }
    int unit[2];
    // One scroll unit is the size of the character "0": if that measures 7 by 15 pixels,
    // scrollUnit becomes 7 and 15.
    ZelComputeTextGeometry(wPtr->font, "0", 1, 0, &unit[0], &unit[1]);
    wPtr->scrollUnit[0] = unit[0];
    wPtr->scrollUnit[1] = unit[1];
    deriveGCs(wPtr);
    deriveStyleTemplate(wPtr);
    // Only queues the layout, which runs when idle and so sees the values derived above; a redraw
    // already waiting is dropped, as the layout asks for its own.
    OrbHListResizeWhenIdle(wPtr);

    // Worked out before exported is overwritten, because the claim depends on the change from off
    // to on. With exported 0, -exportselection 1 and two selected entries it is true; at the next
    // configure exported is 1 and nothing is claimed again.
    int claim = wPtr->exportSelection && !wPtr->exported && wPtr->root != NULL
                && wPtr->root->numSelectedChild > 0;
    // Also follows the option when it goes off, so that turning it on later can claim once more.
    wPtr->exported = wPtr->exportSelection;
    if (claim) {
        ZelKitOwnSelection(widgetPtr);
    }
}

} // namespace

// The kit's whole view of this widget. display and idleLayout are the passes queued by the redraw
// and resize functions, and specs is also what cget and configure read.
const ZelKitClass orbHListClass = {
    .command = "hlist",
    .className = "OrbHList",
    .recordSize = sizeof(OrbHListWidget),
    .specs = hlistSpecs,
    .createUsage = "wrong # args:\t should be \"",
    .focusIgnore = ZEL_KIT_IGNORE_NOTHING,
    .check = checkOptions,
    .derive = deriveValues,
    .display = OrbHListDisplayPass,
    .idleLayout = OrbHListLayoutPass,
    .event = OrbHListEventProc,
    .focus = OrbHListFocusChanged,
    .gone = OrbHListWindowGone,
    .release = OrbHListDestroy,
    .selectionLost = OrbHListLostSelection,
    .init = initRecord,
    .widgetCommand = OrbHListWidgetCmd,
};

int
OrbHListCreate(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    // Creation runs entirely in the kit, which reaches this widget's code through the class.
    return ZelKitCreate(&orbHListClass, clientData, interp, argc, argv);
}
