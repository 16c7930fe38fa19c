/*
 * color_styles.cpp --
 *
 *	The styles of the text, imagetext and image items: colours per
 *	state, and the shared GCs made of them and of the style's font (the
 *	image style has none).  Text and imagetext styles tell their items
 *	of every change after the first configure; the image style never
 *	does.
 */
#include "orb/ditem/ditem_int.h"

#include <stdlib.h>

namespace {

bool
hasFont(const OrbDItemType *typePtr)
{
    return typePtr->type != ORB_DITEM_IMAGE;
}

OrbTextStyle *
textStyleOf(OrbDItemStyle *stylePtr)
{
    return (OrbTextStyle *)stylePtr;
}

void
releaseGCs(Display *display, OrbStateLook &look)
{
    if (look.foreGC != NULL) {
        Zel_FreeGC(display, look.foreGC);
    }
    if (look.backGC != NULL) {
        Zel_FreeGC(display, look.backGC);
    }
    look.foreGC = look.backGC = NULL;
}

/*
 * makeStateGCs --
 *
 *	The GCs of every state from the colours (and font) now held.  A
 *	state whose colours a failed configure never set has none.
 */
void
makeStateGCs(OrbColorStyle *stylePtr, XFontStruct *font)
{
    unsigned long fontMask = font != NULL ? GCFont : 0;
    for (OrbStateLook &look : stylePtr->colors) {
        GC foreGC = NULL, backGC = NULL;
        if (look.bg != NULL && look.fg != NULL) {
            XGCValues values = {};
            values.graphics_exposures = False;
            values.font = font != NULL ? font->fid : None;
            values.foreground = look.bg->pixel;
            backGC = Zel_GetGC(stylePtr->base.zelwin,
                               GCForeground | fontMask | GCGraphicsExposures, &values);
            values.foreground = look.fg->pixel;
            values.background = look.bg->pixel;
            foreGC = Zel_GetGC(stylePtr->base.zelwin,
                               GCForeground | GCBackground | fontMask | GCGraphicsExposures,
                               &values);
        }
        releaseGCs(stylePtr->display, look);
        look.foreGC = foreGC;
        look.backGC = backGC;
    }
}

/* The colour of name for the style's window; old released once the new
 * one is had. */
void
replaceColor(OrbColorStyle *stylePtr, XColor **slot, XColor *given)
{
    XColor *color = Zel_GetColor(stylePtr->base.interp, stylePtr->base.zelwin,
                                 Zel_GetUid(Zel_NameOfColor(given)));
    if (color == NULL) {
        return;
    }
    if (*slot != NULL) {
        Zel_FreeColor(*slot);
    }
    *slot = color;
}

void
replaceFont(OrbTextStyle *stylePtr, XFontStruct *given)
{
    OrbBaseStyle *base = &stylePtr->look.base;
    XFontStruct *font = Zel_GetFontStruct(base->interp, base->zelwin,
                                          Zel_GetUid(Zel_NameOfFontStruct(given)));
    if (font == NULL) {
        return;
    }
    if (stylePtr->font != NULL) {
        Zel_FreeFontStruct(stylePtr->font);
    }
    stylePtr->font = font;
}

} // namespace

OrbDItemStyle *
OrbColorStyleCreate(Mox_Interp *interp, Zel_Window *winPtr, OrbDItemType *typePtr,
                    const char *name)
{
    size_t size = hasFont(typePtr) ? sizeof(OrbTextStyle) : sizeof(OrbColorStyle);
    OrbColorStyle *stylePtr = (OrbColorStyle *)OrbDItemAlloc(size);
    stylePtr->base.anchor = ZEL_ANCHOR_CENTER;
    stylePtr->display = winPtr->display;
    return (OrbDItemStyle *)stylePtr;
}

/*
 * OrbColorStyleConfigure --
 *
 *	The words (unless only the GCs are asked for), then the GCs of every
 *	state.  The items are told unless this is the style's first
 *	configure, or the style is an image style.
 */
int
OrbColorStyleConfigure(OrbDItemStyle *stylePtr, int argc, Arg *args, int flags)
{
    OrbColorStyle *colorStyle = (OrbColorStyle *)stylePtr;
    OrbBaseStyle *base = &stylePtr->base;
    bool withFont = hasFont(base->diType);
    bool first = withFont && textStyleOf(stylePtr)->font == NULL;

    if (!(flags & ORB_DITEM_STYLE_GCS_ONLY)
            && Zel_ConfigureWidget(base->interp, base->zelwin, base->diType->styleConfigSpecs,
                                   argc, args, (char *)stylePtr, flags) != MOX_OK) {
        return MOX_ERROR;
    }
    makeStateGCs(colorStyle, withFont ? textStyleOf(stylePtr)->font : NULL);
    if (withFont && !first) {
        OrbDItemStyleChanged(base->diType, stylePtr);
    }
    return MOX_OK;
}

void
OrbColorStyleFree(OrbDItemStyle *stylePtr)
{
    OrbColorStyle *colorStyle = (OrbColorStyle *)stylePtr;
    for (OrbStateLook &look : colorStyle->colors) {
        releaseGCs(colorStyle->display, look);
    }
    Zel_FreeOptions(stylePtr->base.diType->styleConfigSpecs, (char *)stylePtr,
                    colorStyle->display, 0);
    free(stylePtr);
}

/*
 * OrbColorStyleSetTemplate --
 *
 *	Takes what the template gives, then rebuilds the GCs (and tells the
 *	items, as a configure does).
 */
void
OrbColorStyleSetTemplate(OrbDItemStyle *stylePtr, OrbStyleTemplate *tmplPtr)
{
    OrbColorStyle *colorStyle = (OrbColorStyle *)stylePtr;
    int flags = tmplPtr->flags;

    if ((flags & ORB_TEMPLATE_FONT) && hasFont(stylePtr->base.diType)) {
        replaceFont(textStyleOf(stylePtr), tmplPtr->font);
    }
    if (flags & ORB_TEMPLATE_PADX) {
        stylePtr->base.pad[0] = tmplPtr->pad[0];
    }
    if (flags & ORB_TEMPLATE_PADY) {
        stylePtr->base.pad[1] = tmplPtr->pad[1];
    }
    for (int i = 0; i < ORB_DITEM_NUM_STATES; i++) {
        if (flags & ORB_TEMPLATE_BG(i)) {
            replaceColor(colorStyle, &colorStyle->colors[i].bg, tmplPtr->colors[i].bg);
        }
        if (flags & ORB_TEMPLATE_FG(i)) {
            replaceColor(colorStyle, &colorStyle->colors[i].fg, tmplPtr->colors[i].fg);
        }
    }
    OrbColorStyleConfigure(stylePtr, 0, NULL, ORB_DITEM_STYLE_GCS_ONLY);
}
