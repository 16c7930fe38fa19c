/*
 * button.cpp --
 *
 *	The button family as kinds of kit widget: the option table the four
 *	kinds share (each row marked with the kinds it serves), what a
 *	configuration checks and derives, the variables a button follows,
 *	the images it shows, the size it asks for, and the creation
 *	commands.
 */
#include "core/button/button_int.h"

#include <stddef.h>
#include <string.h>

#define FIELD(name) offsetof(ZelButton, name)
#define KIT(name) offsetof(ZelButton, kit.name)

#define LABEL ZEL_BUTTON_LABEL_KIND
#define BUTTON ZEL_BUTTON_BUTTON_KIND
#define CHECK ZEL_BUTTON_CHECK_KIND
#define RADIO ZEL_BUTTON_RADIO_KIND
#define ALL (LABEL | BUTTON | CHECK | RADIO)
#define ACTIVE_KINDS (BUTTON | CHECK | RADIO)
#define SELECT_KINDS (CHECK | RADIO)
#define COLOR ZEL_CONFIG_COLOR_ONLY
#define MONO ZEL_CONFIG_MONO_ONLY
#define NULL_OK ZEL_CONFIG_NULL_OK

/* Of Mox_GetVar: the variable is global. */
#define GLOBAL_ONLY 1

namespace {

const char *const kDefaultFont = "-Adobe-Helvetica-Bold-R-Normal--*-100-*-*-*-*-*-*";

/* The option classes are those of the option database's conventions,
 * "Foreground" for -activebackground included. */
Zel_ConfigSpec buttonSpecs[] = {
    {ZEL_CONFIG_BORDER, "-activebackground", "activeBackground", "Foreground",
     "SystemButtonHighlight", FIELD(activeBorder), ACTIVE_KINDS | COLOR, NULL},
    {ZEL_CONFIG_BORDER, "-activebackground", "activeBackground", "Foreground", "Black",
     FIELD(activeBorder), ACTIVE_KINDS | MONO, NULL},
    {ZEL_CONFIG_COLOR, "-activeforeground", "activeForeground", "Background", "Black",
     FIELD(activeFg), ACTIVE_KINDS | COLOR, NULL},
    {ZEL_CONFIG_COLOR, "-activeforeground", "activeForeground", "Background", "White",
     FIELD(activeFg), ACTIVE_KINDS | MONO, NULL},
    {ZEL_CONFIG_OBJECT, "-activeimage", "activeImage", "ActiveImage", NULL,
     FIELD(selectImageString), BUTTON | NULL_OK, NULL},
    {ZEL_CONFIG_ANCHOR, "-anchor", "anchor", "Anchor", "center", FIELD(anchor), ALL, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "SystemButtonFace",
     KIT(border), ALL | COLOR, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "White", KIT(border),
     ALL | MONO, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, ALL, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, ALL, NULL},
    {ZEL_CONFIG_BITMAP, "-bitmap", "bitmap", "Bitmap", "", FIELD(bitmap), ALL | NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2", KIT(borderWidth),
     ALL, NULL},
    {ZEL_CONFIG_CALLBACK, "-command", "command", "Command", "", FIELD(command),
     ACTIVE_KINDS | NULL_OK, NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor), ALL | NULL_OK,
     NULL},
    {ZEL_CONFIG_COLOR, "-disabledforeground", "disabledForeground", "DisabledForeground",
     "SystemDisabledText", FIELD(disabledFg), ACTIVE_KINDS | COLOR | NULL_OK, NULL},
    {ZEL_CONFIG_COLOR, "-disabledforeground", "disabledForeground", "DisabledForeground", "",
     FIELD(disabledFg), ACTIVE_KINDS | MONO | NULL_OK, NULL},
    {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, ALL, NULL},
    {ZEL_CONFIG_FONT, "-font", "font", "Font", kDefaultFont, FIELD(font), ALL, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "Black", FIELD(normalFg), ALL,
     NULL},
    {ZEL_CONFIG_LANGARG, "-height", "height", "Height", "0", FIELD(heightValue), ALL, NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "SystemButtonFace", KIT(highlightBgColor), ALL, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     KIT(highlightColor), ALL, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "0",
     KIT(highlightWidth), LABEL, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), ACTIVE_KINDS, NULL},
    {ZEL_CONFIG_OBJECT, "-image", "image", "Image", NULL, FIELD(imageString), ALL | NULL_OK,
     NULL},
    {ZEL_CONFIG_BOOLEAN, "-indicatoron", "indicatorOn", "IndicatorOn", "1", FIELD(indicatorOn),
     SELECT_KINDS, NULL},
    {ZEL_CONFIG_JUSTIFY, "-justify", "justify", "Justify", "center", FIELD(justify), ALL, NULL},
    {ZEL_CONFIG_LANGARG, "-offvalue", "offValue", "Value", "0", FIELD(offValue), CHECK, NULL},
    {ZEL_CONFIG_LANGARG, "-onvalue", "onValue", "Value", "1", FIELD(onValue), CHECK, NULL},
    {ZEL_CONFIG_PIXELS, "-padx", "padX", "Pad", "3m", FIELD(padX), BUTTON, NULL},
    {ZEL_CONFIG_PIXELS, "-padx", "padX", "Pad", "1", FIELD(padX), LABEL | SELECT_KINDS, NULL},
    {ZEL_CONFIG_PIXELS, "-pady", "padY", "Pad", "1m", FIELD(padY), BUTTON, NULL},
    {ZEL_CONFIG_PIXELS, "-pady", "padY", "Pad", "1", FIELD(padY), LABEL | SELECT_KINDS, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "raised", KIT(relief), BUTTON, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "flat", KIT(relief),
     LABEL | SELECT_KINDS, NULL},
    {ZEL_CONFIG_BORDER, "-selectcolor", "selectColor", "Background", "#b03060",
     FIELD(selectBorder), SELECT_KINDS | COLOR | NULL_OK, NULL},
    {ZEL_CONFIG_BORDER, "-selectcolor", "selectColor", "Background", "Black",
     FIELD(selectBorder), SELECT_KINDS | MONO | NULL_OK, NULL},
    {ZEL_CONFIG_OBJECT, "-selectimage", "selectImage", "SelectImage", NULL,
     FIELD(selectImageString), SELECT_KINDS | NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", FIELD(state), ACTIVE_KINDS, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", "0", FIELD(takeFocus),
     LABEL | NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", NULL, FIELD(takeFocus),
     ACTIVE_KINDS | NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-text", "text", "Text", "", FIELD(text), ALL, NULL},
    {ZEL_CONFIG_SCALARVAR, "-textvariable", "textVariable", "Variable", "",
     FIELD(textVariable.var), ALL | NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-underline", "underline", "Underline", "-1", FIELD(underline), ALL, NULL},
    {ZEL_CONFIG_LANGARG, "-value", "value", "Value", "", FIELD(onValue), RADIO, NULL},
    {ZEL_CONFIG_SCALARVAR, "-variable", "variable", "Variable", "selectedButton",
     FIELD(selectVariable.var), RADIO, NULL},
    {ZEL_CONFIG_SCALARVAR, "-variable", "variable", "Variable", "", FIELD(selectVariable.var),
     CHECK | NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-width", "width", "Width", "0", FIELD(widthValue), ALL, NULL},
    {ZEL_CONFIG_PIXELS, "-wraplength", "wrapLength", "WrapLength", "0", FIELD(wrapLength), ALL,
     NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

ZelButton *
buttonOf(ZelKitWidget *widgetPtr)
{
    return (ZelButton *)widgetPtr;
}

bool
hasIndicator(const ZelButton *butPtr)
{
    ZelButtonType type = ZelButtonTypeOf(butPtr);
    return (type == ZEL_BUTTON_CHECK || type == ZEL_BUTTON_RADIO) && butPtr->indicatorOn;
}

/*
 * The variables.  A check or radio button is selected exactly while its
 * variable holds its on value (an undefined value counts as the empty
 * text); the text variable gives the text shown unless a bitmap or image
 * is.
 */

bool
variableSelects(ZelButton *butPtr)
{
    Var var = butPtr->selectVariable.var;
    if (var == NULL || butPtr->onValue == NULL) {
        return false;
    }
    return LangCmpArg(Mox_GetVar(butPtr->kit.interp, var, GLOBAL_ONLY), butPtr->onValue) == 0;
}

/* Answers whether the selected flag changed. */
bool
followSelection(ZelButton *butPtr)
{
    unsigned old = butPtr->kit.flags & ZEL_BUTTON_SELECTED;
    if (variableSelects(butPtr)) {
        butPtr->kit.flags |= ZEL_BUTTON_SELECTED;
    } else {
        butPtr->kit.flags &= ~ZEL_BUTTON_SELECTED;
    }
    return (butPtr->kit.flags & ZEL_BUTTON_SELECTED) != old;
}

int
readSelection(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    followSelection(buttonOf(widgetPtr));
    return 1;
}

void
selectionChanged(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    if (followSelection(buttonOf(widgetPtr))) {
        ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
    }
}

bool
showsText(const ZelButton *butPtr)
{
    return butPtr->imageString == NULL && butPtr->bitmap == None;
}

int
readText(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    if (!showsText(butPtr)) {
        return 0;
    }
    ZelKitReplaceText(&butPtr->text, ZelKitVarText(linkPtr));
    return 1;
}

void
textChanged(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    ZelKitReplaceText(&butPtr->text, ZelKitVarText(linkPtr));
    ZelButtonComputeGeometry(butPtr);
    ZelKitScheduleRedraw(widgetPtr, ZEL_KIT_REDRAW_ALL);
}

const ZelKitVarSpec buttonVariables[] = {
    {offsetof(ZelButton, textVariable), readText, textChanged},
    {offsetof(ZelButton, selectVariable), readSelection, selectionChanged},
    {0, NULL, NULL},
};

/*
 * Images.  A change of the image shown may change the size asked for,
 * which reaches the geometry manager: the record is held.
 */

void
imageChanged(ClientData clientData, int x, int y, int width, int height, int imageWidth,
             int imageHeight)
{
    ZelButton *butPtr = (ZelButton *)clientData;
    if (butPtr->kit.window == NULL) {
        return;
    }
    ZelKitHold(&butPtr->kit);
    ZelButtonComputeGeometry(butPtr);
    ZelKitScheduleRedraw(&butPtr->kit, ZEL_KIT_REDRAW_ALL);
    ZelKitRelease(&butPtr->kit);
}

void
selectImageChanged(ClientData clientData, int x, int y, int width, int height,
                   int imageWidth, int imageHeight)
{
    ZelButton *butPtr = (ZelButton *)clientData;
    if (ZelButtonShowsSelectImage(butPtr)) {
        ZelKitScheduleRedraw(&butPtr->kit, ZEL_KIT_REDRAW_ALL);
    }
}

/* The new instance is got before the old one goes, so that an image
 * used before stays; a name that names no image leaves none. */
int
replaceImage(ZelButton *butPtr, Mox_Interp *interp, const char *name, Zel_Image **imagePtr,
             Zel_ImageChangedProc *changed)
{
    Zel_Image *image = NULL;
    int status = MOX_OK;
    if (name != NULL) {
        image = Zel_GetImage(interp, butPtr->kit.window, name, changed, butPtr);
        status = image != NULL ? MOX_OK : MOX_ERROR;
    }
    if (*imagePtr != NULL) {
        Zel_FreeImage(*imagePtr);
    }
    *imagePtr = image;
    return status;
}

/*
 * The checks of a configuration, in order; each runs after a failure of
 * the one before it too (ZelKitCheckMore).
 */

int
checkState(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    if (ZelButtonTypeOf(butPtr) == ZEL_BUTTON_LABEL) {
        return MOX_OK;
    }
    return ZelKitCheckState(interp, &butPtr->state, 1);
}

/* A checkbutton that names no variable keeps its value in its widget's
 * hash (the element "Value"). */
int
defaultVariable(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    ZelKitVarLink *linkPtr = &butPtr->selectVariable;
    if (ZelButtonTypeOf(butPtr) != ZEL_BUTTON_CHECK || linkPtr->var != NULL) {
        return MOX_OK;
    }
    Zel_Window *winPtr = widgetPtr->window;
    linkPtr->var = LangFindVar(interp, winPtr, winPtr->name);
    readSelection(widgetPtr, linkPtr);
    ZelKitVarTrace(linkPtr);
    return MOX_OK;
}

/* The gray stipple, got once a disabled look needs it. */
int
getStipple(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    bool needed = ZelButtonTypeOf(butPtr) != ZEL_BUTTON_LABEL
                  && (butPtr->disabledFg == NULL || butPtr->imageString != NULL);
    if (!needed || butPtr->grayStipple != None) {
        return MOX_OK;
    }
    butPtr->grayStipple = Zel_GetBitmap(interp, widgetPtr->window, Zel_GetUid("gray50"));
    return butPtr->grayStipple != None ? MOX_OK : MOX_ERROR;
}

int
getImage(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return replaceImage(butPtr, interp, butPtr->imageString, &butPtr->image, imageChanged);
}

int
getSelectImage(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return replaceImage(butPtr, interp, butPtr->selectImageString, &butPtr->selectImage,
                        selectImageChanged);
}

/* -width or -height: a distance beside a bitmap or image, else a count
 * of characters or lines. */
int
convertSize(ZelButton *butPtr, Mox_Interp *interp, Arg value, int *sizePtr,
            const char *errorLine)
{
    int status = butPtr->image != NULL || butPtr->bitmap != None
                     ? Zel_GetPixels(interp, butPtr->kit.window, LangString(value), sizePtr)
                     : Mox_GetInt(interp, value, sizePtr);
    if (status != MOX_OK) {
        Mox_AddErrorInfo(interp, errorLine);
    }
    return status;
}

int
convertWidth(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return convertSize(butPtr, interp, butPtr->widthValue, &butPtr->width,
                       "\n    (processing -width option)");
}

int
convertHeight(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return convertSize(butPtr, interp, butPtr->heightValue, &butPtr->height,
                       "\n    (processing -height option)");
}

ZelKitCheckProc *const buttonChecks[] = {
    checkState, defaultVariable, getStipple, getImage, getSelectImage, convertWidth,
    convertHeight,
};

int
checkOptions(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    int status = MOX_OK;
    for (ZelKitCheckProc *checkProc : buttonChecks) {
        status = ZelKitCheckMore(widgetPtr, interp, checkProc, status);
    }
    return status;
}

/*
 * deriveValues --
 *
 *	The window's background in the state's colour, the GCs, the pads,
 *	and the size asked for.  The text GCs take the border's colour as
 *	their background for bitmaps; a disabled widget without a disabled
 *	colour (or with an image) is greyed by a stipple in the background
 *	colour over its contents.
 */
void
deriveValues(ZelKitWidget *widgetPtr)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    Zel_Window *winPtr = widgetPtr->window;

    if (winPtr == NULL) {
        return;
    }
    if (butPtr->state == zelActiveUid && !Zel_StrictMotif(winPtr)) {
        Zel_SetBackgroundFromBorder(winPtr, butPtr->activeBorder);
    }

    XGCValues values = {};
    values.font = butPtr->font->fid;
    values.background = Zel_3DBorderColor(widgetPtr->border)->pixel;
    values.foreground = butPtr->normalFg->pixel;
    values.graphics_exposures = False;
    ZelKitReplaceGC(widgetPtr, &butPtr->normalTextGC,
                    GCForeground | GCBackground | GCFont | GCGraphicsExposures, &values);
    if (butPtr->activeFg != NULL) {
        XGCValues active = values;
        active.foreground = butPtr->activeFg->pixel;
        active.background = Zel_3DBorderColor(butPtr->activeBorder)->pixel;
        ZelKitReplaceGC(widgetPtr, &butPtr->activeTextGC, GCForeground | GCBackground | GCFont,
                        &active);
    }
    if (ZelButtonTypeOf(butPtr) != ZEL_BUTTON_LABEL) {
        XGCValues disabled = values;
        if (butPtr->disabledFg != NULL && butPtr->imageString == NULL) {
            disabled.foreground = butPtr->disabledFg->pixel;
            ZelKitReplaceGC(widgetPtr, &butPtr->disabledGC, GCForeground | GCBackground | GCFont,
                            &disabled);
        } else if (butPtr->grayStipple != None) {
            disabled.foreground = disabled.background;
            disabled.fill_style = FillStippled;
            disabled.stipple = butPtr->grayStipple;
            ZelKitReplaceGC(widgetPtr, &butPtr->disabledGC,
                            GCForeground | GCFillStyle | GCStipple, &disabled);
        }
    }
    if (butPtr->padX < 0) {
        butPtr->padX = 0;
    }
    if (butPtr->padY < 0) {
        butPtr->padY = 0;
    }
    ZelButtonComputeGeometry(butPtr);
}

void
releaseRecord(ZelKitWidget *widgetPtr)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    Display *display = widgetPtr->display;

    Zel_Image *images[] = {butPtr->image, butPtr->selectImage};
    GC gcs[] = {butPtr->normalTextGC, butPtr->activeTextGC, butPtr->disabledGC};

    for (Zel_Image *image : images) {
        if (image != NULL) {
            Zel_FreeImage(image);
        }
    }
    for (GC gc : gcs) {
        if (gc != NULL) {
            Zel_FreeGC(display, gc);
        }
    }
    if (butPtr->grayStipple != None) {
        Zel_FreeBitmap(display, butPtr->grayStipple);
    }
}

/* The size of contents of width x height, and the room of the
 * indicator, which grows with the contents' height. */
struct Extent {
    long long width, height;
};

/* A bitmap or image: its size, unless -width or -height give one. */
Extent
pictureExtent(ZelButton *butPtr)
{
    int width, height;
    if (butPtr->image != NULL) {
        Zel_SizeOfImage(butPtr->image, &width, &height);
    } else {
        Zel_SizeOfBitmap(butPtr->kit.display, butPtr->bitmap, &width, &height);
    }
    Extent extent = {butPtr->width > 0 ? butPtr->width : width,
                     butPtr->height > 0 ? butPtr->height : height};
    if (hasIndicator(butPtr)) {
        int percent = ZelButtonTypeOf(butPtr) == ZEL_BUTTON_CHECK ? 65 : 75;
        butPtr->indicatorSpace = ZelKitClampCoord(extent.height);
        butPtr->indicatorDiameter = ZelKitClampCoord(percent * extent.height / 100);
    }
    return extent;
}

/* Text: its laid-out size, or -width characters of "0" and -height
 * lines, with the pads around it. */
Extent
textExtent(ZelButton *butPtr)
{
    XFontStruct *font = butPtr->font;
    long long lineHeight = font->ascent + font->descent;
    int zeroWidth = XTextWidth(font, "0", 1);

    if (butPtr->text == NULL) {
        ZelKitReplaceText(&butPtr->text, "");
    }
    butPtr->numChars = (int)strlen(butPtr->text);
    ZelComputeTextGeometry(font, butPtr->text, butPtr->numChars, butPtr->wrapLength,
                           &butPtr->textWidth, &butPtr->textHeight);
    Extent extent = {butPtr->width > 0 ? (long long)butPtr->width * zeroWidth : butPtr->textWidth,
                     butPtr->height > 0 ? butPtr->height * lineHeight : butPtr->textHeight};
    if (hasIndicator(butPtr)) {
        long long diameter = ZelButtonTypeOf(butPtr) == ZEL_BUTTON_CHECK
                                 ? 80 * lineHeight / 100
                                 : lineHeight;
        butPtr->indicatorDiameter = ZelKitClampCoord(diameter);
        butPtr->indicatorSpace = ZelKitClampCoord(diameter + zeroWidth);
    }
    extent.width += 2LL * butPtr->padX;
    extent.height += 2LL * butPtr->padY;
    return extent;
}

} // namespace

#define BUTTON_CLASS(commandName, classText, kind, type)                                       \
    {                                                                                          \
        .command = commandName, .className = classText, .recordSize = sizeof(ZelButton),      \
        .specs = buttonSpecs, .kindMask = kind, .commands = &zelButtonCommands[type],         \
        .variables = buttonVariables, .check = checkOptions, .derive = deriveValues,          \
        .display = ZelButtonDisplay, .release = releaseRecord,                                \
    }

const ZelKitClass zelButtonClasses[ZEL_BUTTON_TYPES] = {
    BUTTON_CLASS("label", "Label", LABEL, ZEL_BUTTON_LABEL),
    BUTTON_CLASS("button", "Button", BUTTON, ZEL_BUTTON_BUTTON),
    BUTTON_CLASS("checkbutton", "Checkbutton", CHECK, ZEL_BUTTON_CHECK),
    BUTTON_CLASS("radiobutton", "Radiobutton", RADIO, ZEL_BUTTON_RADIO),
};

bool
ZelButtonShowsSelectImage(const ZelButton *butPtr)
{
    if (butPtr->kit.flags & ZEL_BUTTON_SELECTED) {
        return true;
    }
    return ZelButtonTypeOf(butPtr) == ZEL_BUTTON_BUTTON && butPtr->state == zelActiveUid;
}

/*
 * ZelButtonComputeGeometry --
 *
 *	The contents' size, the indicator's room left of them, two pixels
 *	more each way for a button (its contents move by one when pressed,
 *	unless the look is strictly Motif's) and the inset all round.  The
 *	arithmetic is wide and the request held to the coordinate range:
 *	the options can be anything.
 */
void
ZelButtonComputeGeometry(ZelButton *butPtr)
{
    Zel_Window *winPtr = butPtr->kit.window;

    butPtr->indicatorSpace = 0;
    Extent extent = butPtr->image != NULL || butPtr->bitmap != None ? pictureExtent(butPtr)
                                                                     : textExtent(butPtr);
    if (winPtr == NULL) {
        return;
    }
    if (ZelButtonTypeOf(butPtr) == ZEL_BUTTON_BUTTON && !Zel_StrictMotif(winPtr)) {
        extent.width += 2;
        extent.height += 2;
    }
    long long inset = 2LL * butPtr->kit.inset;
    Zel_GeometryRequest(winPtr, ZelKitClampCoord(extent.width + butPtr->indicatorSpace + inset),
                        ZelKitClampCoord(extent.height + inset));
}

/*
 * ZelButtonCreate --
 *
 *	The creation command of each kind: a whole kit creation with the
 *	kind's class.
 */
int
ZelButtonCreate(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv,
                ZelButtonType type)
{
    return ZelKitCreate(&zelButtonClasses[type], clientData, interp, argc, argv);
}

/* The creation commands of the four kinds. */
#define BUTTON_COMMAND(name, type)                                                             \
    extern "C" int name(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)        \
    {                                                                                          \
        return ZelButtonCreate(clientData, interp, argc, argv, type);                          \
    }

BUTTON_COMMAND(Zel_LabelCmd, ZEL_BUTTON_LABEL)
BUTTON_COMMAND(Zel_ButtonCmd, ZEL_BUTTON_BUTTON)
BUTTON_COMMAND(Zel_CheckbuttonCmd, ZEL_BUTTON_CHECK)
BUTTON_COMMAND(Zel_RadiobuttonCmd, ZEL_BUTTON_RADIO)
