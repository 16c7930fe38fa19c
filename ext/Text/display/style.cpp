/*
 * style.cpp --
 *
 *	The style of a character: the widget's look overridden, option by
 *	option, by the tag of highest priority that gives the option.
 *	Styles are shared by value through the display's style table, so
 *	a window of text with a few tags needs a few styles and GCs only.
 */
#include <stddef.h>
#include <string.h>

#include "display.h"

namespace {

/*
 * How a tag overrides one value: the tag gives the option when the
 * field at `given` is set; its value (an int or a word) is at `value`
 * and goes to `style` in the style's values.
 */
struct Override {
    size_t given;
    size_t value;
    int isInt;
    size_t style;
};

#define TAG(field) offsetof(ZelTextTag, field)
#define STYLE(field) offsetof(StyleValues, field)

const Override overrides[] = {
    {TAG(border), TAG(border), 0, STYLE(border)},
    {TAG(bdString), TAG(borderWidth), 1, STYLE(borderWidth)},
    {TAG(reliefString), TAG(relief), 1, STYLE(relief)},
    {TAG(bgStipple), TAG(bgStipple), 0, STYLE(bgStipple)},
    {TAG(fgColor), TAG(fgColor), 0, STYLE(fgColor)},
    {TAG(fontPtr), TAG(fontPtr), 0, STYLE(fontPtr)},
    {TAG(fgStipple), TAG(fgStipple), 0, STYLE(fgStipple)},
    {TAG(justifyString), TAG(justify), 1, STYLE(justify)},
    {TAG(lMargin1String), TAG(lMargin1), 1, STYLE(lMargin1)},
    {TAG(lMargin2String), TAG(lMargin2), 1, STYLE(lMargin2)},
    {TAG(offsetString), TAG(offset), 1, STYLE(offset)},
    {TAG(overstrikeString), TAG(overstrike), 1, STYLE(overstrike)},
    {TAG(rMarginString), TAG(rMargin), 1, STYLE(rMargin)},
    {TAG(spacing1String), TAG(spacing1), 1, STYLE(spacing1)},
    {TAG(spacing2String), TAG(spacing2), 1, STYLE(spacing2)},
    {TAG(spacing3String), TAG(spacing3), 1, STYLE(spacing3)},
    {TAG(tabString), TAG(tabArrayPtr), 0, STYLE(tabArrayPtr)},
    {TAG(underlineString), TAG(underline), 1, STYLE(underline)},
    {TAG(wrapMode), TAG(wrapMode), 0, STYLE(wrapMode)},
};

/* Every field tested or copied is one word, or an int. */
static_assert(sizeof(Pixmap) == sizeof(void *) && sizeof(Arg) == sizeof(void *),
              "the given fields are words");

/* The values a tag gives, over those of the tags below it. */
void
ApplyTag(const ZelTextTag *tagPtr, StyleValues *valuesPtr)
{
    const char *tag = (const char *)tagPtr;
    char *style = (char *)valuesPtr;

    for (const Override &override : overrides) {
        if (*(void *const *)(tag + override.given) == NULL) {
            continue;
        }
        StyleWord word;
        if (override.isInt) {
            word = *(const int *)(tag + override.value);
        } else {
            word = (StyleWord) * (void *const *)(tag + override.value);
        }
        memcpy(style + override.style, &word, sizeof(word));
    }
}

/*
 * StyleOf --
 *
 *	The values of a character carrying the tags: the widget's, then
 *	each tag's from the lowest priority up.  A relief given without a
 *	background is drawn with the widget's own background.
 */
void
StyleOf(ZelText *textPtr, ZelTextTag **tagArrayPtr, int numTags, StyleValues *valuesPtr)
{
    int reliefGiven = 0;

    memset(valuesPtr, 0, sizeof(*valuesPtr));
    valuesPtr->relief = ZEL_RELIEF_FLAT;
    valuesPtr->fgColor = textPtr->fgColor;
    valuesPtr->fontPtr = textPtr->fontPtr;
    valuesPtr->justify = ZEL_JUSTIFY_LEFT;
    valuesPtr->spacing1 = textPtr->spacing1;
    valuesPtr->spacing2 = textPtr->spacing2;
    valuesPtr->spacing3 = textPtr->spacing3;
    valuesPtr->tabArrayPtr = textPtr->tabArrayPtr;
    valuesPtr->wrapMode = textPtr->wrapMode;

    SortTags(numTags, tagArrayPtr);
    for (int i = 0; i < numTags; i++) {
        ApplyTag(tagArrayPtr[i], valuesPtr);
        reliefGiven |= tagArrayPtr[i]->reliefString != NULL;
    }
    if (reliefGiven && valuesPtr->border == NULL) {
        valuesPtr->border = textPtr->kit.border;
    }
}

/* A GC of the colour, with the stipple when there is one. */
GC
StyleGC(ZelText *textPtr, unsigned long pixel, Pixmap stipple, XFontStruct *fontPtr)
{
    XGCValues values = {};
    unsigned long mask = GCForeground;

    values.foreground = pixel;
    if (fontPtr != NULL) {
        values.font = fontPtr->fid;
        mask |= GCFont;
    }
    if (stipple != None) {
        values.stipple = stipple;
        values.fill_style = FillStippled;
        mask |= GCStipple | GCFillStyle;
    }
    return Zel_GetGC(textPtr->kit.window, mask, &values);
}

} // namespace

/*
 * GetStyle --
 *
 *	The shared style of the character at the index, with a reference
 *	for the caller.  A new style gets a background GC when it has a
 *	background, and a foreground GC.
 */
TextStyle *
GetStyle(ZelText *textPtr, ZelTextIndex *indexPtr)
{
    ZelTextDInfo *dInfoPtr = textPtr->dInfoPtr;
    int numTags, isNew;
    StyleValues values;

    ZelTextTag **tagArrayPtr = ZelBTreeGetTags(indexPtr, &numTags);
    StyleOf(textPtr, tagArrayPtr, numTags, &values);
    ZelTextFree(tagArrayPtr);

    Mox_HashEntry *hPtr = Mox_CreateHashEntry(&dInfoPtr->styleTable, (const char *)&values, &isNew);
    if (!isNew) {
        TextStyle *stylePtr = (TextStyle *)Mox_GetHashValue(hPtr);
        stylePtr->refCount++;
        return stylePtr;
    }
    TextStyle *stylePtr = ZelTextNew(TextStyle);
    stylePtr->refCount = 1;
    if (values.border != NULL) {
        stylePtr->bgGC =
            StyleGC(textPtr, Zel_3DBorderColor(values.border)->pixel, values.bgStipple, NULL);
    }
    stylePtr->fgGC = StyleGC(textPtr, values.fgColor->pixel, values.fgStipple, values.fontPtr);
    stylePtr->sValuePtr = (StyleValues *)hPtr->key.words;
    stylePtr->hPtr = hPtr;
    Mox_SetHashValue(hPtr, stylePtr);
    return stylePtr;
}

/* Drops a reference; the last takes the GCs and the table entry along. */
void
FreeStyle(ZelText *textPtr, TextStyle *stylePtr)
{
    if (--stylePtr->refCount > 0) {
        return;
    }
    if (stylePtr->bgGC != NULL) {
        Zel_FreeGC(textPtr->kit.display, stylePtr->bgGC);
    }
    Zel_FreeGC(textPtr->kit.display, stylePtr->fgGC);
    Mox_DeleteHashEntry(stylePtr->hPtr);
    ZelTextFree(stylePtr);
}
