/*
 * message.cpp --
 *
 *	The message widget as a kind of kit widget: its options, the text
 *	variable it follows, what a configuration derives (the text GC, the
 *	pads that come from the font), and its creation command.
 */
#include "core/message/message_int.h"

#include <stddef.h>

// Options are stored by byte offset into ZelMessage. KIT reaches members of the embedded kit
// record, so both kinds of offset count from the start of the same record.
#define FIELD(name) offsetof(ZelMessage, name)
#define KIT(name) offsetof(ZelMessage, kit.name)

namespace {

// The two -background rows fill the same kit.border, one flagged for color and the other for mono.
// A synonym row has no field of its own and carries the database name of the option it stands for.
// The pad defaults of -1 are placeholders that deriveValues replaces. The ZEL_CONFIG_END row
// closes the table.
Zel_ConfigSpec messageSpecs[] = {
    {ZEL_CONFIG_ANCHOR, "-anchor", "anchor", "Anchor", "center", FIELD(anchor), 0, NULL},
    {ZEL_CONFIG_INT, "-aspect", "aspect", "Aspect", "150", FIELD(aspect), 0, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "SystemButtonFace",
     KIT(border), ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "White", KIT(border),
     ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_FONT, "-font", "font", "Font", "-Adobe-Helvetica-Bold-R-Normal--*-100-*-*-*-*-*-*",
     FIELD(font), 0, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(fgColor), 0,
     NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(highlightBgColor), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "0",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_JUSTIFY, "-justify", "justify", "Justify", "left", FIELD(justify), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-padx", "padX", "Pad", "-1", FIELD(padX), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-pady", "padY", "Pad", "-1", FIELD(padY), 0, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "flat", KIT(relief), 0, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", "0", FIELD(takeFocus),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-text", "text", "Text", "", FIELD(text), 0, NULL},
    {ZEL_CONFIG_SCALARVAR, "-textvariable", "textVariable", "Variable", "",
     FIELD(textVariable.var), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-width", "width", "Width", "0", FIELD(width), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

ZelMessage *
messageOf(ZelKitWidget *widgetPtr)
{
    // The cast holds only while kit stays the first member of ZelMessage.
    return (ZelMessage *)widgetPtr;
}

int
readText(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    // Only text changes here; numChars still counts the old string until ZelMessageComputeGeometry
    // runs strlen again, so that must happen before the lines are next measured or drawn.
    ZelKitReplaceText(&messageOf(widgetPtr)->text, ZelKitVarText(linkPtr));
    return 1;
}

void
textChanged(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    readText(widgetPtr, linkPtr);
    // This has to follow readText, since it recounts the characters and sets the msgWidth and
    // msgHeight that drawMessage places the lines by.
    ZelMessageComputeGeometry(messageOf(widgetPtr));
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
}

// The row with a zero offset and NULL procedures ends the list.
const ZelKitVarSpec messageVariables[] = {
    {offsetof(ZelMessage, textVariable), readText, textChanged},
    {0, NULL, NULL},
};

/*
 * deriveValues --
 *
 *	The text GC; pads of -1 from the font, once: a later change of the
 *	font alone keeps them; and the size asked for.
 */
void
deriveValues(ZelKitWidget *widgetPtr)
{
    ZelMessage *msgPtr = messageOf(widgetPtr);

    // Without a window there is nothing to size, and ZelMessageComputeGeometry would return early
    // too.
    if (widgetPtr->window == NULL) {
        return;
    }
    XGCValues values = {};
    values.foreground = msgPtr->fgColor->pixel;
    values.font = msgPtr->font->fid;
    ZelKitReplaceGC(widgetPtr, &msgPtr->textGC, GCForeground | GCFont, &values);
    // With an ascent of 13, padX becomes 13 / 2 = 6 and padY 13 / 4 = 3. The result overwrites the
    // -1, so only setting the option to -1 again asks the font anew.
    if (msgPtr->padX == -1) {
        msgPtr->padX = msgPtr->font->ascent / 2;
    }
    if (msgPtr->padY == -1) {
        msgPtr->padY = msgPtr->font->ascent / 4;
    }
    // This comes last because the request includes the pads: an inset of 2 and a padX of 6 add 2 x
    // (2 + 6) = 16 to the width, where a leftover -1 would add only 2.
    ZelMessageComputeGeometry(msgPtr);
}

void
releaseRecord(ZelKitWidget *widgetPtr)
{
    ZelMessage *msgPtr = messageOf(widgetPtr);
    // deriveValues returns before making the GC when there is no window, so a record may arrive
    // here without one.
    if (msgPtr->textGC != NULL) {
        Zel_FreeGC(widgetPtr->display, msgPtr->textGC);
    }
}

const ZelKitSubcommand messageRows[] = {ZEL_KIT_CGET_ROW, ZEL_KIT_CONFIGURE_ROW, ZEL_KIT_END_ROW};

const ZelKitSubcommandTable messageCommands = {
    messageRows, 1, "option", " option ?arg arg ...?\"", 0,
};

} // namespace

// recordSize is that of the whole ZelMessage, not of its kit part alone, since the specs and
// variables use offsets beyond kit.
const ZelKitClass zelMessageClass = {
    .command = "message",
    .className = "Message",
    .recordSize = sizeof(ZelMessage),
    .specs = messageSpecs,
    .commands = &messageCommands,
    .variables = messageVariables,
    .derive = deriveValues,
    .display = ZelMessageDisplay,
    .release = releaseRecord,
};

extern "C" int
Zel_MessageCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCreate(&zelMessageClass, clientData, interp, argc, argv);
}
