/*
 * tag_options.cpp --
 *
 *	A tag's display options: the option table, their conversion after
 *	a configuration, "tag cget" and "tag configure", and freeing a tag.
 *	Each option is stored as given; the field after it holds the value
 *	converted from it.  The tag "sel" shares its border, border width
 *	and foreground with the widget's -select options: whichever side is
 *	configured frees the old value and hands the new one to the other,
 *	also when its configuration fails part-way.
 */
#include <stddef.h>

#include "text.h"

#define FIELD(name) offsetof(ZelTextTag, name)

namespace {

Zel_ConfigSpec tagSpecs[] = {
    {ZEL_CONFIG_BORDER, "-background", NULL, NULL, NULL, FIELD(border), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_BITMAP, "-bgstipple", NULL, NULL, NULL, FIELD(bgStipple), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_STRING, "-borderwidth", NULL, NULL, "0", FIELD(bdString),
     ZEL_CONFIG_NULL_OK | ZEL_CONFIG_DONT_SET_DEFAULT, NULL},
    {ZEL_CONFIG_BITMAP, "-fgstipple", NULL, NULL, NULL, FIELD(fgStipple), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_FONT, "-font", NULL, NULL, NULL, FIELD(fontPtr), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", NULL, NULL, NULL, FIELD(fgColor), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_STRING, "-justify", NULL, NULL, NULL, FIELD(justifyString), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_STRING, "-lmargin1", NULL, NULL, NULL, FIELD(lMargin1String),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-lmargin2", NULL, NULL, NULL, FIELD(lMargin2String),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-offset", NULL, NULL, NULL, FIELD(offsetString), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_LANGARG, "-overstrike", NULL, NULL, NULL, FIELD(overstrikeString),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-relief", NULL, NULL, NULL, FIELD(reliefString), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_STRING, "-rmargin", NULL, NULL, NULL, FIELD(rMarginString),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-spacing1", NULL, NULL, NULL, FIELD(spacing1String),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-spacing2", NULL, NULL, NULL, FIELD(spacing2String),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-spacing3", NULL, NULL, NULL, FIELD(spacing3String),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-tabs", NULL, NULL, NULL, FIELD(tabString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-underline", NULL, NULL, NULL, FIELD(underlineString),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-wrap", NULL, NULL, NULL, FIELD(wrapMode), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-data", NULL, NULL, NULL, FIELD(data), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* How an option given as a string becomes its value. */
enum ConversionKind {
    PIXELS,                     /* a screen distance */
    PIXELS_NOT_NEGATIVE,        /* ... of which a negative one counts as 0 */
    RELIEF,
    JUSTIFY,
    BOOLEAN                     /* the option field is an Arg */
};

struct Conversion {
    size_t option;
    size_t value;
    ConversionKind kind;
};

const Conversion conversions[] = {
    {FIELD(bdString), FIELD(borderWidth), PIXELS_NOT_NEGATIVE},
    {FIELD(reliefString), FIELD(relief), RELIEF},
    {FIELD(justifyString), FIELD(justify), JUSTIFY},
    {FIELD(lMargin1String), FIELD(lMargin1), PIXELS},
    {FIELD(lMargin2String), FIELD(lMargin2), PIXELS},
    {FIELD(offsetString), FIELD(offset), PIXELS},
    {FIELD(rMarginString), FIELD(rMargin), PIXELS},
    {FIELD(overstrikeString), FIELD(overstrike), BOOLEAN},
    {FIELD(underlineString), FIELD(underline), BOOLEAN},
    {FIELD(spacing1String), FIELD(spacing1), PIXELS_NOT_NEGATIVE},
    {FIELD(spacing2String), FIELD(spacing2), PIXELS_NOT_NEGATIVE},
    {FIELD(spacing3String), FIELD(spacing3), PIXELS_NOT_NEGATIVE},
};

int
Convert(Mox_Interp *interp, Zel_Window *winPtr, ZelTextTag *tagPtr, const Conversion *convPtr)
{
    char *recordPtr = (char *)tagPtr;
    int *valuePtr = (int *)(recordPtr + convPtr->value);

    if (convPtr->kind == BOOLEAN) {
        Arg option = *(Arg *)(recordPtr + convPtr->option);
        return option == NULL ? MOX_OK : Mox_GetBoolean(interp, option, valuePtr);
    }
    const char *option = *(char **)(recordPtr + convPtr->option);
    if (option == NULL) {
        return MOX_OK;
    }
    switch (convPtr->kind) {
    case RELIEF:
        return Zel_GetRelief(interp, option, valuePtr);
    case JUSTIFY:
        return Zel_GetJustify(interp, option, valuePtr);
    default:
        if (Zel_GetPixels(interp, winPtr, option, valuePtr) != MOX_OK) {
            return MOX_ERROR;
        }
        if (convPtr->kind == PIXELS_NOT_NEGATIVE && *valuePtr < 0) {
            *valuePtr = 0;
        }
        return MOX_OK;
    }
}

/* The values of the options as stored, up to the first that fails. */
int
ConvertOptions(Mox_Interp *interp, Zel_Window *winPtr, ZelTextTag *tagPtr)
{
    for (const Conversion &conversion : conversions) {
        if (Convert(interp, winPtr, tagPtr, &conversion) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    ZelTextFree(tagPtr->tabArrayPtr);
    tagPtr->tabArrayPtr = NULL;
    if (tagPtr->tabString != NULL) {
        tagPtr->tabArrayPtr = ZelTextGetTabs(interp, winPtr, tagPtr->tabString);
        if (tagPtr->tabArrayPtr == NULL) {
            return MOX_ERROR;
        }
    }
    return ZelTextCheckWrap(interp, &tagPtr->wrapMode, NULL);
}

/*
 * ConfigureTag --
 *
 *	The words are stored, then converted, even when storing failed;
 *	the first failure is returned.  Storing may have freed values the
 *	widget still holds (for "sel") or the display still draws with, so
 *	the widget takes the tag's values and the tag is redrawn whatever
 *	happened.
 */
int
ConfigureTag(ZelText *textPtr, Mox_Interp *interp, ZelTextTag *tagPtr, int argc, Arg *argv)
{
    Zel_Window *winPtr = textPtr->kit.window;
    int status = Zel_ConfigureWidget(interp, winPtr, tagSpecs, argc, argv, (char *)tagPtr,
                                     ZEL_CONFIG_ARGV_ONLY);
    if (status == MOX_OK) {
        status = ConvertOptions(interp, winPtr, tagPtr);
    } else {
        Arg saved = LangSaveResult(&interp);
        ConvertOptions(interp, winPtr, tagPtr);
        LangRestoreResult(&interp, saved);
    }
    if (tagPtr == textPtr->selTagPtr) {
        textPtr->selBorder = tagPtr->border;
        textPtr->selBdString = tagPtr->bdString;
        textPtr->selFgColorPtr = tagPtr->fgColor;
    }
    ZelTextTagAffectsDisplay(tagPtr);
    ZelTextRedrawTag(textPtr, NULL, NULL, tagPtr, 1);
    return status;
}

} // namespace

/* Whether any override that changes how tagged text looks is set. */
void
ZelTextTagAffectsDisplay(ZelTextTag *tagPtr)
{
    tagPtr->affectsDisplay =
        tagPtr->border != NULL || tagPtr->bdString != NULL || tagPtr->reliefString != NULL
        || tagPtr->bgStipple != None || tagPtr->fgColor != NULL || tagPtr->fontPtr != NULL
        || tagPtr->fgStipple != None || tagPtr->justifyString != NULL
        || tagPtr->lMargin1String != NULL || tagPtr->lMargin2String != NULL
        || tagPtr->offsetString != NULL || tagPtr->overstrikeString != NULL
        || tagPtr->rMarginString != NULL || tagPtr->spacing1String != NULL
        || tagPtr->spacing2String != NULL || tagPtr->spacing3String != NULL
        || tagPtr->tabString != NULL || tagPtr->underlineString != NULL
        || tagPtr->wrapMode != NULL;
}

/*
 * ZelTextShareSelOptions --
 *
 *	After a configuration of the widget, the tag "sel" takes its
 *	-select options: all three first, since the configuration may have
 *	freed what the tag held, then the border width is converted.
 */
int
ZelTextShareSelOptions(ZelText *textPtr, Mox_Interp *interp)
{
    ZelTextTag *selPtr = textPtr->selTagPtr;
    int status = MOX_OK;
    int newWidth = textPtr->selBdString != selPtr->bdString;

    selPtr->border = textPtr->selBorder;
    selPtr->bdString = textPtr->selBdString;
    selPtr->fgColor = textPtr->selFgColorPtr;
    if (newWidth && selPtr->bdString != NULL) {
        status = Convert(interp, textPtr->kit.window, selPtr, &conversions[0]);
    }
    ZelTextTagAffectsDisplay(selPtr);
    ZelTextRedrawTag(textPtr, NULL, NULL, selPtr, 1);
    return status;
}

/* The option values, the tab stops and the record. */
void
ZelTextFreeTag(ZelText *textPtr, ZelTextTag *tagPtr)
{
    Zel_FreeOptions(tagSpecs, (char *)tagPtr, textPtr->kit.display, 0);
    ZelTextFree(tagPtr->tabArrayPtr);
    ZelTextFree(tagPtr);
}

/* "tag cget tagName option" */
int
ZelTextTagCgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextTag *tagPtr = ZelTextFindTag(interp, textPtr, LangString(argv[3]));
    if (tagPtr == NULL) {
        return MOX_ERROR;
    }
    return Zel_ConfigureValue(interp, widgetPtr->window, tagSpecs, (char *)tagPtr,
                              LangString(argv[4]), 0);
}

/* "tag configure tagName ?option? ?value option value ...?" */
int
ZelTextTagConfigureCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelText *textPtr = (ZelText *)widgetPtr;
    ZelTextTag *tagPtr = ZelTextCreateTag(textPtr, LangString(argv[3]));
    if (argc <= 5) {
        return Zel_ConfigureInfo(interp, widgetPtr->window, tagSpecs, (char *)tagPtr,
                                 argc == 5 ? LangString(argv[4]) : NULL, 0);
    }
    return ConfigureTag(textPtr, interp, tagPtr, argc - 4, argv + 4);
}
