/*
 * text.cpp --
 *
 *	The text as a kind of kit widget: its options, the parts of a new
 *	record that are the text's own (the tree, the tables, "sel" and the
 *	marks "insert" and "current"), the steps of its configuration, its
 *	events, the blinking insertion cursor and what its end frees.
 */
#include <stddef.h>
#include <string.h>

#include <initializer_list>

#include "text.h"

#define FIELD(name) offsetof(ZelText, name)
#define KIT(name) offsetof(ZelText, kit.name)

Zel_Uid zelTextCharUid, zelTextNoneUid, zelTextWordUid;

namespace {

Zel_ConfigSpec textSpecs[] = {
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
    {ZEL_CONFIG_FONT, "-font", "font", "Font", "-*-Courier-Medium-R-Normal--*-100-*-*-*-*-*-*",
     FIELD(fontPtr), 0, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(fgColor), 0,
     NULL},
    {ZEL_CONFIG_PIXELS, "-height", "height", "Height", "24", FIELD(height), 0, NULL},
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
    {ZEL_CONFIG_PIXELS, "-padx", "padX", "Pad", "1", FIELD(padX), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-pady", "padY", "Pad", "1", FIELD(padY), 0, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "sunken", KIT(relief), 0, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground", "SystemHighlight",
     FIELD(selBorder), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-selectbackground", "selectBackground", "Foreground", "Black",
     FIELD(selBorder), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_STRING, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "1",
     FIELD(selBdString), ZEL_CONFIG_COLOR_ONLY | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-selectborderwidth", "selectBorderWidth", "BorderWidth", "0",
     FIELD(selBdString), ZEL_CONFIG_MONO_ONLY | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background",
     "SystemHighlightText", FIELD(selFgColorPtr), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_COLOR, "-selectforeground", "selectForeground", "Background", "White",
     FIELD(selFgColorPtr), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_BOOLEAN, "-setgrid", "setGrid", "SetGrid", "0", FIELD(setGrid), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-spacing1", "spacing1", "Spacing", "0", FIELD(spacing1),
     ZEL_CONFIG_DONT_SET_DEFAULT, NULL},
    {ZEL_CONFIG_PIXELS, "-spacing2", "spacing2", "Spacing", "0", FIELD(spacing2),
     ZEL_CONFIG_DONT_SET_DEFAULT, NULL},
    {ZEL_CONFIG_PIXELS, "-spacing3", "spacing3", "Spacing", "0", FIELD(spacing3),
     ZEL_CONFIG_DONT_SET_DEFAULT, NULL},
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", FIELD(state), 0, NULL},
    {ZEL_CONFIG_LANGARG, "-tabs", "tabs", "Tabs", "", FIELD(tabOptionString),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", NULL, FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-width", "width", "Width", "80", FIELD(width), 0, NULL},
    {ZEL_CONFIG_UID, "-wrap", "wrap", "Wrap", "char", FIELD(wrapMode), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-xscrollcommand", "xScrollCommand", "ScrollCommand", "",
     FIELD(xScrollCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_CALLBACK, "-yscrollcommand", "yScrollCommand", "ScrollCommand", "",
     FIELD(yScrollCmd), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/*
 * InitRecord --
 *
 *	The text's own part of a new record, before its first
 *	configuration: an empty text with its tables, the view at its
 *	start, the tag "sel" (raised) and the marks "current" and "insert"
 *	at 1.0, "insert" first.
 */
void
InitRecord(ZelKitWidget *widgetPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextIndex start;

    if (zelTextCharUid == NULL) {
        zelTextCharUid = Zel_GetUid("char");
        zelTextNoneUid = Zel_GetUid("none");
        zelTextWordUid = Zel_GetUid("word");
    }
    textPtr->tree = ZelBTreeCreate(textPtr);
    Mox_InitHashTable(&textPtr->tagTable, MOX_STRING_KEYS);
    Mox_InitHashTable(&textPtr->markTable, MOX_STRING_KEYS);
    Mox_InitHashTable(&textPtr->windowTable, MOX_STRING_KEYS);
    textPtr->state = zelNormalUid;
    widgetPtr->relief = ZEL_RELIEF_FLAT;
    textPtr->charWidth = 1;
    textPtr->wrapMode = zelTextCharUid;
    textPtr->prevWidth = widgetPtr->window->winChanges.width;
    textPtr->prevHeight = widgetPtr->window->winChanges.height;
    ZelTextCreateDInfo(textPtr);
    ZelTextMakeIndex(textPtr->tree, 0, 0, &start);
    ZelTextSetYView(textPtr, &start, 0);
    textPtr->exportSelection = 1;
    textPtr->prevExportSelection = 1;
    textPtr->pickEvent.type = LeaveNotify;

    textPtr->selTagPtr = ZelTextCreateTag(textPtr, "sel");
    textPtr->selTagPtr->reliefString = strdup("raised");
    textPtr->selTagPtr->relief = ZEL_RELIEF_RAISED;
    textPtr->currentMarkPtr = ZelTextSetMark(textPtr, "current", &start);
    textPtr->insertMarkPtr = ZelTextSetMark(textPtr, "insert", &start);
    ZelTextInitBindings(textPtr);
}

/* A step of the checks; once one has failed, the later ones still run
 * but the first message stands. */
template <typename Step>
void
RunStep(Mox_Interp *interp, int *statusPtr, Step step)
{
    if (*statusPtr == MOX_OK) {
        *statusPtr = step();
        return;
    }
    Arg saved = LangSaveResult(&interp);
    step();
    LangRestoreResult(&interp, saved);
}

int
ParseTabs(ZelText *textPtr, Mox_Interp *interp)
{
    ZelTextFree(textPtr->tabArrayPtr);
    textPtr->tabArrayPtr = NULL;
    if (textPtr->tabOptionString == NULL) {
        return MOX_OK;
    }
    textPtr->tabArrayPtr = ZelTextGetTabs(interp, textPtr->kit.window, textPtr->tabOptionString);
    if (textPtr->tabArrayPtr == NULL) {
        Mox_AddErrorInfo(interp, "\n    (while processing -tabs option)");
        return MOX_ERROR;
    }
    return MOX_OK;
}

/*
 * CheckOptions --
 *
 *	The state and wrap mode (a bad one becomes "normal" or "char"), the
 *	tab stops, and the -select options handed to "sel".  These all run
 *	even after a failure: the configuration may have freed what "sel"
 *	held.
 */
int
CheckOptions(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    int status = MOX_OK;

    RunStep(interp, &status, [&] { return ZelKitCheckState(interp, &textPtr->state, 0); });
    RunStep(interp, &status,
            [&] { return ZelTextCheckWrap(interp, &textPtr->wrapMode, zelTextCharUid); });
    RunStep(interp, &status, [&] { return ParseTabs(textPtr, interp); });
    RunStep(interp, &status, [&] { return ZelTextShareSelOptions(textPtr, interp); });
    return status;
}

/*
 * DeriveValues --
 *
 *	Spacings are never negative, the size is at least one character by
 *	one line, and the width of "0" is the unit of -width.  A text
 *	selected while -exportselection was off becomes PRIMARY once it is
 *	switched on.
 */
void
DeriveValues(ZelKitWidget *widgetPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;

    for (int *spacingPtr : {&textPtr->spacing1, &textPtr->spacing2, &textPtr->spacing3}) {
        if (*spacingPtr < 0) {
            *spacingPtr = 0;
        }
    }
    if (textPtr->exportSelection && !textPtr->prevExportSelection) {
        ZelTextClaimIfSelected(textPtr);
    }
    textPtr->prevExportSelection = textPtr->exportSelection;
    if (textPtr->width < 1) {
        textPtr->width = 1;
    }
    if (textPtr->height < 1) {
        textPtr->height = 1;
    }
    textPtr->charWidth = XTextWidth(textPtr->fontPtr, "0", 1);
    if (textPtr->charWidth < 1) {
        textPtr->charWidth = 1;
    }
}

int
LineHeight(const ZelText *textPtr)
{
    return textPtr->fontPtr->ascent + textPtr->fontPtr->descent;
}

/*
 * RequestSize --
 *
 *	-width characters of "0" by -height lines, inside the padding, the
 *	border and the highlight ring; the grid, when -setgrid asks for
 *	one, counts in the same units.  Then the whole window is laid out
 *	again.
 */
void
RequestSize(ZelKitWidget *widgetPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    long long frame = 2LL * widgetPtr->borderWidth + 2LL * widgetPtr->highlightWidth;
    long long width = (long long)textPtr->width * textPtr->charWidth + frame + 2LL * textPtr->padX;
    long long height =
        (long long)textPtr->height * LineHeight(textPtr) + frame + 2LL * textPtr->padY;

    Zel_GeometryRequest(widgetPtr->window, ZelKitClampCoord(width), ZelKitClampCoord(height));
    if (textPtr->setGrid) {
        Zel_SetGrid(widgetPtr->window, textPtr->width, textPtr->height, textPtr->charWidth,
                    LineHeight(textPtr));
    } else {
        Zel_UnsetGrid(widgetPtr->window);
    }
    ZelTextRelayoutWindow(textPtr);
}

/*
 * HandleEvent --
 *
 *	Exposure and size changes go to the text's own display; the kit
 *	takes focus changes (then FocusChanged) and the destruction.
 */
int
HandleEvent(ZelKitWidget *widgetPtr, XEvent *eventPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;

    switch (eventPtr->type) {
    case Expose:
        ZelTextRedrawRegion(textPtr, eventPtr->xexpose.x, eventPtr->xexpose.y,
                            eventPtr->xexpose.width, eventPtr->xexpose.height);
        return 1;
    case ConfigureNotify: {
        const XWindowChanges *size = &widgetPtr->window->winChanges;
        if (size->width != textPtr->prevWidth || size->height != textPtr->prevHeight) {
            ZelTextRelayoutWindow(textPtr);
            textPtr->prevWidth = size->width;
            textPtr->prevHeight = size->height;
        }
        return 1;
    }
    default:
        return 0;
    }
}

void
StopBlinking(ZelText *textPtr)
{
    if (textPtr->insertBlinkHandler != 0) {
        Mox_DeleteTimerHandler(textPtr->insertBlinkHandler);
        textPtr->insertBlinkHandler = 0;
    }
}

void
InsertChanged(ZelText *textPtr)
{
    ZelTextIndex index, after;
    ZelTextMarkSegToIndex(textPtr, textPtr->insertMarkPtr, &index);
    ZelTextIndexForwChars(&index, 1, &after);
    ZelTextChanged(textPtr, &index, &after);
}

/*
 * BlinkInsert --
 *
 *	The cursor's timer: on for -insertontime, off for -insertofftime
 *	milliseconds, while the window has the focus.
 */
void
BlinkInsert(ClientData clientData)
{
    ZelText *textPtr = (ZelText *)clientData;

    textPtr->insertBlinkHandler = 0;
    if (!(textPtr->kit.flags & ZEL_TEXT_GOT_FOCUS) || textPtr->insertOffTime == 0) {
        return;
    }
    textPtr->kit.flags ^= ZEL_TEXT_INSERT_ON;
    int on = textPtr->kit.flags & ZEL_TEXT_INSERT_ON;
    textPtr->insertBlinkHandler = Mox_CreateTimerHandler(
        on ? textPtr->insertOnTime : textPtr->insertOffTime, BlinkInsert, textPtr);
    InsertChanged(textPtr);
}

/*
 * FocusChanged --
 *
 *	The cursor shows from the moment the focus arrives and blinks from
 *	then on; it goes with the focus.  The highlight ring follows.
 */
void
FocusChanged(ZelKitWidget *widgetPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;

    StopBlinking(textPtr);
    if (widgetPtr->flags & ZEL_TEXT_GOT_FOCUS) {
        widgetPtr->flags |= ZEL_TEXT_INSERT_ON;
        if (textPtr->insertOffTime != 0) {
            textPtr->insertBlinkHandler =
                Mox_CreateTimerHandler(textPtr->insertOnTime, BlinkInsert, textPtr);
        }
    } else {
        widgetPtr->flags &= ~ZEL_TEXT_INSERT_ON;
    }
    InsertChanged(textPtr);
    if (widgetPtr->highlightWidth > 0) {
        ZelTextRedrawRegion(textPtr, 0, 0, widgetPtr->highlightWidth, widgetPtr->highlightWidth);
    }
}

/* The cursor stops with the window, and a gridded text gives its
 * toplevel's grid up. */
void
Detach(ZelKitWidget *widgetPtr)
{
    StopBlinking((ZelText *)widgetPtr);
    if (((ZelText *)widgetPtr)->setGrid) {
        Zel_UnsetGrid(widgetPtr->window);
    }
}

/*
 * ReleaseRecord --
 *
 *	What the record owns beyond its options.  The -select options that
 *	"sel" shares are freed with the tag; those it never took (a first
 *	configuration that failed) stay the widget's.
 */
void
ReleaseRecord(ZelKitWidget *widgetPtr)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextTag *selPtr = textPtr->selTagPtr;
    Mox_HashSearch search;

    ZelTextFreeDInfo(textPtr);
    ZelBTreeDestroy(textPtr->tree);
    if (textPtr->selBorder == selPtr->border) {
        textPtr->selBorder = NULL;
    }
    if (textPtr->selBdString == selPtr->bdString) {
        textPtr->selBdString = NULL;
    }
    if (textPtr->selFgColorPtr == selPtr->fgColor) {
        textPtr->selFgColorPtr = NULL;
    }
    for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(&textPtr->tagTable, &search); hPtr != NULL;
         hPtr = Mox_NextHashEntry(&search)) {
        ZelTextFreeTag(textPtr, (ZelTextTag *)Mox_GetHashValue(hPtr));
    }
    Mox_DeleteHashTable(&textPtr->tagTable);
    for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(&textPtr->markTable, &search); hPtr != NULL;
         hPtr = Mox_NextHashEntry(&search)) {
        ZelTextFree(Mox_GetHashValue(hPtr));
    }
    Mox_DeleteHashTable(&textPtr->markTable);
    Mox_DeleteHashTable(&textPtr->windowTable);
    ZelTextFree(textPtr->tabArrayPtr);
    ZelTextFreeBindings(textPtr);
}

} // namespace

const ZelKitClass zelTextClass = {
    .command = "text",
    .className = "Text",
    .recordSize = sizeof(ZelText),
    .specs = textSpecs,
    .commands = &zelTextCommands,
    .check = CheckOptions,
    .derive = DeriveValues,
    .layout = RequestSize,
    .display = ZelTextDisplay,
    .event = HandleEvent,
    .focus = FocusChanged,
    .release = ReleaseRecord,
    .fetchSelection = ZelTextFetchSelection,
    .selectionLost = ZelTextLostSelection,
    .init = InitRecord,
    .detach = Detach,
};

int
Zel_TextCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCreate(&zelTextClass, clientData, interp, argc, argv);
}

int
ZelTextCheckWrap(Mox_Interp *interp, Zel_Uid *wrapPtr, Zel_Uid fallback)
{
    Zel_Uid wrap = *wrapPtr;
    if (wrap == zelTextCharUid || wrap == zelTextNoneUid || wrap == zelTextWordUid
        || (wrap == NULL && fallback == NULL)) {
        return MOX_OK;
    }
    Mox_AppendResult(interp, "bad wrap mode \"", wrap != NULL ? wrap : "",
                     "\": must be char, none, or word", (char *)NULL);
    *wrapPtr = fallback;
    return MOX_ERROR;
}
