/*
 * entry.cpp --
 *
 *	The entry as a kind of kit widget: its options, what its
 *	configuration checks and derives, the three edits every change of
 *	the value goes through (insert, delete, replace), the text variable,
 *	the PRIMARY export, and the blinking of the insertion cursor.
 *
 *	Changes made through the entry are copied to the text variable;
 *	changes that come from the variable are not written back.
 */
#include "entry.h"

#include <stddef.h>
#include <string.h>

#include <initializer_list>

#define FIELD(name) offsetof(ZelEntry, name)
#define KIT(name) offsetof(ZelEntry, kit.name)

namespace {

Zel_ConfigSpec entrySpecs[] = {
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "SystemButtonFace",
     KIT(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "White", KIT(border),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "xterm", FIELD(cursor),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_BOOLEAN, "-exportselection", "exportSelection", "ExportSelection", "1",
     FIELD(exportSelection), 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_FONT, "-font", "font", "Font", "-Adobe-Helvetica-Medium-R-Normal--*-100-*-*-*-*-*-*",
     FIELD(font), 0, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(fg), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(highlightBgColor), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_BORDER, "-insertbackground", "insertBackground", "Foreground", "Black",
     FIELD(insertBorder), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-insertborderwidth", "insertBorderWidth", "BorderWidth", "0",
     FIELD(insertBorderWidth), 0, NULL},
    {ZEL_CONFIG_INT, "-insertofftime", "insertOffTime", "OffTime", "300", FIELD(insertOffTime),
     0, NULL},
    {ZEL_CONFIG_INT, "-insertontime", "insertOnTime", "OnTime", "600", FIELD(insertOnTime), 0,
     NULL},
    {ZEL_CONFIG_PIXELS, "-insertwidth", "insertWidth", "InsertWidth", "2", FIELD(insertWidth), 0,
     NULL},
    {ZEL_CONFIG_JUSTIFY, "-justify", "justify", "Justify", "left", FIELD(justify), 0, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "sunken", KIT(relief), 0, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground", "SystemHighlight",
     FIELD(selectBorder), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground", "Black",
     FIELD(selectBorder), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "1",
     FIELD(selectBorderWidth), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_PIXELS, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "0",
     FIELD(selectBorderWidth), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background",
     "SystemHighlightText", FIELD(selectFg), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background", "White",
     FIELD(selectFg), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_STRING, "-show", "show", "Show", NULL, FIELD(showText), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", FIELD(state), 0, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", NULL, FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_SCALARVAR, "-textvariable", "textVariable", "Variable", "",
     FIELD(textVariable.var), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-width", "width", "Width", "20", FIELD(widthChars), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-xscrollcommand", "xScrollCommand", "ScrollCommand", "",
     FIELD(scrollCommand), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

char *
copyText(const char *text, size_t length)
{
    char *copy = (char *)safemalloc(length + 1);
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

/* The new value in place of the old one. */
void
setValue(ZelEntry *entryPtr, char *value, int length)
{
    safefree(entryPtr->value);
    entryPtr->value = value;
    entryPtr->length = length;
}

/*
 * EntryNoteEdit --
 *
 *	After an edit made through the entry: the layout first, so that the
 *	masked text follows the value before any Perl code runs, then the
 *	value copied to the text variable.  A trace of the variable may
 *	have changed what it holds; that text becomes the value.
 */
void
EntryNoteEdit(ZelEntry *entryPtr)
{
    EntryViewChanged(entryPtr);
    if (entryPtr->textVariable.var == NULL || entryPtr->kit.window == NULL) {
        return;
    }
    const char *stored = ZelKitVarStore(&entryPtr->textVariable, entryPtr->value);
    if (stored != NULL && entryPtr->kit.window != NULL && strcmp(stored, entryPtr->value) != 0) {
        EntryReplaceValue(entryPtr, stored);
    }
}

void
deleteBlinkTimer(ZelEntry *entryPtr)
{
    if (entryPtr->blinkTimer != 0) {
        Mox_DeleteTimerHandler(entryPtr->blinkTimer);
        entryPtr->blinkTimer = 0;
    }
}

/*
 * EntryBlinkTimer --
 *
 *	One phase of the cursor has ended: the other starts.
 */
void
EntryBlinkTimer(ClientData clientData)
{
    ZelEntry *entryPtr = (ZelEntry *)clientData;
    ZelKitWidget *widgetPtr = &entryPtr->kit;

    entryPtr->blinkTimer = 0;
    if (widgetPtr->window == NULL || !(widgetPtr->flags & ZEL_KIT_GOT_FOCUS)
        || entryPtr->insertOffTime == 0) {
        return;
    }
    widgetPtr->flags ^= ZEL_ENTRY_CURSOR_ON;
    int phase = (widgetPtr->flags & ZEL_ENTRY_CURSOR_ON) ? entryPtr->insertOnTime
                                                          : entryPtr->insertOffTime;
    entryPtr->blinkTimer = Mox_CreateTimerHandler(phase, EntryBlinkTimer, entryPtr);
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
}

/*
 * EntryFocusChanged --
 *
 *	The kit has set or cleared the focus bit.  With the focus the
 *	cursor starts in its visible phase.
 */
void
EntryFocusChanged(ZelKitWidget *widgetPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    deleteBlinkTimer(entryPtr);
    if (widgetPtr->flags & ZEL_KIT_GOT_FOCUS) {
        widgetPtr->flags |= ZEL_ENTRY_CURSOR_ON;
        if (entryPtr->insertOffTime != 0) {
            entryPtr->blinkTimer = Mox_CreateTimerHandler(entryPtr->insertOnTime, EntryBlinkTimer,
                                                          entryPtr);
        }
    } else {
        widgetPtr->flags &= ~ZEL_ENTRY_CURSOR_ON;
    }
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
}

void
initRecord(ZelKitWidget *widgetPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    entryPtr->value = copyText("", 0);
    entryPtr->zeroWidth = 1;
    entryPtr->textInset = 1;
    entryPtr->selFirst = entryPtr->selLast = -1;
}

int
checkOptions(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    return ZelKitCheckState(interp, &((ZelEntry *)widgetPtr)->state, 0);
}

/*
 * deriveValues --
 *
 *	What follows from the options: the GCs, the cursor's sizes, the
 *	blinking restarted, the selection claimed when the export has just
 *	been switched on, the text area's inset and the width of "0" (at
 *	least 1: the view arithmetic divides by it).
 */
void
deriveValues(ZelKitWidget *widgetPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    XGCValues values = {};

    values.foreground = entryPtr->fg->pixel;
    values.font = entryPtr->font->fid;
    values.graphics_exposures = False;
    ZelKitReplaceGC(widgetPtr, &entryPtr->textGC, GCForeground | GCFont | GCGraphicsExposures,
                    &values);
    values.foreground = entryPtr->selectFg->pixel;
    ZelKitReplaceGC(widgetPtr, &entryPtr->selectTextGC, GCForeground | GCFont, &values);

    if (entryPtr->insertWidth <= 0) {
        entryPtr->insertWidth = 2;
    }
    if (entryPtr->insertBorderWidth > entryPtr->insertWidth / 2) {
        entryPtr->insertBorderWidth = entryPtr->insertWidth / 2;
    }
    if (widgetPtr->flags & ZEL_KIT_GOT_FOCUS) {
        EntryFocusChanged(widgetPtr);
    }
    if (entryPtr->exportSelection && !entryPtr->exported && entryPtr->selFirst >= 0) {
        ZelKitOwnSelection(widgetPtr);
    }
    entryPtr->exported = entryPtr->exportSelection;

    entryPtr->textInset = ZelKitClampCoord((long long)widgetPtr->inset + 1);
    int zeroWidth = XTextWidth(entryPtr->font, "0", 1);
    entryPtr->zeroWidth = zeroWidth > 0 ? zeroWidth : 1;
}

/* The cursor stops blinking with the window. */
void
detachWindow(ZelKitWidget *widgetPtr)
{
    deleteBlinkTimer((ZelEntry *)widgetPtr);
}

/*
 * EntryFreeRecord --
 *
 *	What the record owns beyond its options; the kit has removed the
 *	variable's trace.
 */
void
EntryFreeRecord(ZelKitWidget *widgetPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    for (GC gc : {entryPtr->textGC, entryPtr->selectTextGC}) {
        if (gc != NULL) {
            Zel_FreeGC(widgetPtr->display, gc);
        }
    }
    safefree(entryPtr->value);
    safefree(entryPtr->maskedText);
}

/* The variable at a configure: its text becomes the value, whatever it
 * was (an undefined scalar reads as the empty text). */
int
readTextVariable(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    EntryReplaceValue((ZelEntry *)widgetPtr, ZelKitVarText(linkPtr));
    return 1;
}

/*
 * EntryVariableTrace --
 *
 *	A write of the variable from elsewhere.
 */
void
EntryVariableTrace(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;
    const char *text = ZelKitVarText(linkPtr);

    if (widgetPtr->window != NULL && strcmp(text, entryPtr->value) != 0) {
        EntryReplaceValue(entryPtr, text);
    }
}

/*
 * EntrySelectionHandler --
 *
 *	A piece of PRIMARY: the selected characters as they are shown, so
 *	that a masked entry gives its mask.
 */
int
EntrySelectionHandler(ZelKitWidget *widgetPtr, int offset, char *buffer, int maxBytes)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    if (entryPtr->selFirst < 0 || !entryPtr->exportSelection) {
        return -1;
    }
    return ZelKitSelection(EntryDisplayedText(entryPtr) + entryPtr->selFirst,
                           entryPtr->selLast - entryPtr->selFirst, offset, buffer, maxBytes);
}

/* Another owner took PRIMARY: an exported selection goes with it. */
void
EntrySelectionLost(ZelKitWidget *widgetPtr)
{
    ZelEntry *entryPtr = (ZelEntry *)widgetPtr;

    if (entryPtr->selFirst >= 0 && entryPtr->exportSelection) {
        entryPtr->selFirst = entryPtr->selLast = -1;
        ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
    }
}

const ZelKitVarSpec entryVariables[] = {
    {offsetof(ZelEntry, textVariable), readTextVariable, EntryVariableTrace},
    {0, NULL, NULL},
};

} // namespace

const ZelKitClass zelEntryClass = {
    .command = "entry",
    .className = "Entry",
    .recordSize = sizeof(ZelEntry),
    .specs = entrySpecs,
    .commands = &zelEntryCommands,
    .variables = entryVariables,
    .check = checkOptions,
    .derive = deriveValues,
    .layout = EntryLayout,
    .display = EntryDisplay,
    .focus = EntryFocusChanged,
    .release = EntryFreeRecord,
    .fetchSelection = EntrySelectionHandler,
    .selectionLost = EntrySelectionLost,
    .init = initRecord,
    .detach = detachWindow,
};

int
Zel_EntryCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCreate(&zelEntryClass, clientData, interp, argc, argv);
}

const char *
EntryDisplayedText(const ZelEntry *entryPtr)
{
    return entryPtr->maskedText != NULL ? entryPtr->maskedText : entryPtr->value;
}

/*
 * EntryInsertText --
 *
 *	The marks at or after the index move with the text after it; a
 *	selection that starts there moves whole, its anchor with it.
 */
void
EntryInsertText(ZelEntry *entryPtr, int index, const char *text)
{
    size_t added = strlen(text);
    if (added == 0) {
        return;
    }
    size_t length = (size_t)entryPtr->length;
    char *value = (char *)safemalloc(length + added + 1);
    memcpy(value, entryPtr->value, (size_t)index);
    memcpy(value + index, text, added);
    memcpy(value + index + added, entryPtr->value + index, length - (size_t)index + 1);
    setValue(entryPtr, value, (int)(length + added));

    int n = (int)added;
    if (entryPtr->selFirst >= index) {
        entryPtr->selFirst += n;
    }
    if (entryPtr->selLast > index) {
        entryPtr->selLast += n;
    }
    if (entryPtr->selAnchor > index || entryPtr->selFirst >= index) {
        entryPtr->selAnchor += n;
    }
    if (entryPtr->firstVisible > index) {
        entryPtr->firstVisible += n;
    }
    if (entryPtr->cursorIndex >= index) {
        entryPtr->cursorIndex += n;
    }
    EntryNoteEdit(entryPtr);
}

/* A mark at or after a deleted range of count characters at index. */
void
closeGap(int *markPtr, int index, int count)
{
    if (*markPtr >= index) {
        *markPtr = *markPtr < index + count ? index : *markPtr - count;
    }
}

void
EntryDeleteText(ZelEntry *entryPtr, int index, int count)
{
    if (count > entryPtr->length - index) {
        count = entryPtr->length - index;
    }
    if (count <= 0) {
        return;
    }
    char *value = (char *)safemalloc((size_t)(entryPtr->length - count) + 1);
    memcpy(value, entryPtr->value, (size_t)index);
    memcpy(value + index, entryPtr->value + index + count,
           (size_t)(entryPtr->length - index - count) + 1);
    setValue(entryPtr, value, entryPtr->length - count);

    for (int *markPtr : {&entryPtr->selFirst, &entryPtr->selLast, &entryPtr->selAnchor,
                         &entryPtr->cursorIndex}) {
        closeGap(markPtr, index, count);
    }
    if (entryPtr->firstVisible > index) {
        closeGap(&entryPtr->firstVisible, index, count);
    }
    if (entryPtr->selLast <= entryPtr->selFirst) {
        entryPtr->selFirst = entryPtr->selLast = -1;
    }
    EntryNoteEdit(entryPtr);
}

/*
 * EntryReplaceValue --
 *
 *	A whole new value, not written to the variable.  The marks are
 *	kept inside it: the first visible character never goes below 0
 *	(an empty value has none to show, and the view starts at 0), and
 *	the anchor too stays within the text, since "anchor" is an index
 *	that edits and the cursor take as it is.
 */
void
EntryReplaceValue(ZelEntry *entryPtr, const char *text)
{
    int length = (int)strlen(text);

    setValue(entryPtr, copyText(text, (size_t)length), length);
    if (entryPtr->selFirst >= length) {
        entryPtr->selFirst = entryPtr->selLast = -1;
    } else if (entryPtr->selLast > length) {
        entryPtr->selLast = length;
    }
    if (entryPtr->firstVisible >= length) {
        entryPtr->firstVisible = length > 0 ? length - 1 : 0;
    }
    if (entryPtr->cursorIndex > length) {
        entryPtr->cursorIndex = length;
    }
    if (entryPtr->selAnchor > length) {
        entryPtr->selAnchor = length;
    }
    EntryViewChanged(entryPtr);
}

/*
 * EntryExtendSelection --
 *
 *	The selection runs between the anchor and the index, whichever
 *	comes first.
 */
void
EntryExtendSelection(ZelEntry *entryPtr, int index)
{
    if (entryPtr->selFirst < 0 && entryPtr->exportSelection) {
        ZelKitOwnSelection(&entryPtr->kit);
    }
    if (entryPtr->selAnchor > entryPtr->length) {
        entryPtr->selAnchor = entryPtr->length;
    }
    int first = index, last = entryPtr->selAnchor;
    if (entryPtr->selAnchor <= index) {
        first = entryPtr->selAnchor;
        last = index;
    } else if (last < 0) {
        first = last = -1;
    }
    if (first != entryPtr->selFirst || last != entryPtr->selLast) {
        entryPtr->selFirst = first;
        entryPtr->selLast = last;
        ZelKitScheduleRedraw(&entryPtr->kit, ZEL_KIT_REDRAW_ALL);
    }
}
