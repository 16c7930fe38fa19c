/*
 * ditem_tests.cpp --
 *
 *	A minimal widget that holds display items, as the Orb widgets do,
 *	for the tests of items, styles, window items and their drawing:
 *
 *	- a holder on a window keeps its OrbDispData first, the items it
 *	  made, and the list of the window items it showed; its
 *	  sizeChangedProc logs "size <item>" to @ZelTest::log;
 *	- its structure handler, registered when it is made (before any
 *	  item exists), frees its items and itself when the window goes;
 *	- its own option table has one option, "-state", so that words can
 *	  be split between it and an item's table.
 *
 *	Holders, items and windows travel to Perl as the integer address of
 *	their record.  Results and messages stay in the interpreter too.
 */
#include "stand_in.h"
#include "test_args.h"

#include <stdlib.h>
#include <string.h>

#include "zel/config.h"
#include "zel/orb.h"
#include "zel/window.h"

namespace {

struct ItemHolder {
    OrbDispData dispData;       /* first, as the Orb widgets keep it */
    Zel_Uid state;              /* -state */
    OrbDItem **items;
    int numItems;
    OrbLinkList mappedWindows;
    OrbStyleTemplate tmpl;      /* its resources held while it stands */
};

Zel_ConfigSpec holderConfigSpecs[] = {
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", offsetof(ItemHolder, state), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

void
logSizeChanged(OrbDItem *itemPtr)
{
    dTHX;
    zelTestLog(aTHX_ newSVpvf("size %" IVdf, PTR2IV(itemPtr)));
}

int
indexOf(ItemHolder *holder, OrbDItem *itemPtr)
{
    for (int i = 0; i < holder->numItems; i++) {
        if (holder->items[i] == itemPtr) {
            return i;
        }
    }
    return -1;
}

/* As the Orb widgets free a cell: a window item leaves the list first. */
void
freeItem(ItemHolder *holder, OrbDItem *itemPtr)
{
    if (itemPtr->base.itemType->type == ORB_DITEM_WINDOW) {
        Orb_WindowItemListRemove(&holder->mappedWindows, itemPtr);
    }
    Orb_DItemFree(itemPtr);
    int i = indexOf(holder, itemPtr);
    holder->items[i] = holder->items[--holder->numItems];
}

void
releaseTemplate(OrbStyleTemplate *tmpl)
{
    for (OrbStyleColors &colors : tmpl->colors) {
        if (colors.bg != NULL) Zel_FreeColor(colors.bg);
        if (colors.fg != NULL) Zel_FreeColor(colors.fg);
    }
    if (tmpl->font != NULL) {
        Zel_FreeFontStruct(tmpl->font);
    }
    *tmpl = {};
}

void
holderDestroyed(ClientData clientData, XEvent *eventPtr)
{
    ItemHolder *holder = (ItemHolder *)clientData;
    if (eventPtr->type != DestroyNotify) {
        return;
    }
    while (holder->numItems > 0) {
        freeItem(holder, holder->items[holder->numItems - 1]);
    }
    releaseTemplate(&holder->tmpl);
    free(holder->items);
    free(holder);
}

ItemHolder *
holderArg(pTHX_ SV *value)
{
    ItemHolder *holder = INT2PTR(ItemHolder *, SvIV(value));
    if (holder == NULL) croak("no item holder");
    return holder;
}

/* An item of the holder. */
OrbDItem *
itemArg(pTHX_ ItemHolder *holder, SV *value)
{
    OrbDItem *itemPtr = INT2PTR(OrbDItem *, SvIV(value));
    if (indexOf(holder, itemPtr) < 0) croak("not an item of the holder");
    return itemPtr;
}

Mox_Interp *
interpOf(ItemHolder *holder)
{
    return holder->dispData.interp;
}

/* Pushes the status and then the result (its text, or the value itself
 * when it is one value), and empties the result. */
void
pushOutcome(pTHX_ Mox_Interp *interp, int status)
{
    dSP;
    SV *result = newSVpv(Mox_GetResult(interp), 0);
    Mox_Interp *holder = interp;
    Arg saved = LangSaveResult(&holder);
    if (av_count((AV *)saved) == 1) {
        sv_setsv(result, *av_fetch((AV *)saved, 0, 0));
    }
    LangRestoreResult(&holder, saved);
    Mox_ResetResult(interp);
    mXPUSHi(status);
    mXPUSHs(result);
    PUTBACK;
}

} // namespace

/* ZelTest::ditem_holder(win): a new item holder on the window. */
ZELTEST_XS(ditem_holder)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::ditem_holder(win)");
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(ST(0)));
    ItemHolder *holder = (ItemHolder *)calloc(1, sizeof(ItemHolder));
    holder->dispData.display = winPtr->display;
    holder->dispData.interp = winPtr->mainRec->interp;
    holder->dispData.zelwin = winPtr;
    holder->dispData.sizeChangedProc = logSizeChanged;
    Orb_LinkListInit(&holder->mappedWindows);
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, holderDestroyed, holder);
    XSRETURN_IV(PTR2IV(holder));
}

/* ZelTest::ditem_create(holder, type): (item or undef, message). */
ZELTEST_XS(ditem_create)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::ditem_create(holder, type)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    Mox_ResetResult(interpOf(holder));
    OrbDItem *itemPtr = Orb_DItemCreate(&holder->dispData, SvPV_nolen(ST(1)));
    SV *message = newSVpv(Mox_GetResult(interpOf(holder)), 0);
    Mox_ResetResult(interpOf(holder));
    if (itemPtr != NULL) {
        holder->items = (OrbDItem **)realloc(holder->items,
                                             (holder->numItems + 1) * sizeof(OrbDItem *));
        holder->items[holder->numItems++] = itemPtr;
    }
    SP -= items;
    XPUSHs(itemPtr != NULL ? sv_2mortal(newSViv(PTR2IV(itemPtr))) : &PL_sv_undef);
    mXPUSHs(message);
    PUTBACK;
}

/* ZelTest::ditem_configure(holder, item, flags, words...): Orb_DItemConfigure;
 * (status, result). */
ZELTEST_XS(ditem_configure)
{
    dXSARGS;
    if (items < 3) croak("Usage: ZelTest::ditem_configure(holder, item, flags, words...)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    OrbDItem *itemPtr = itemArg(aTHX_ holder, ST(1));
    int flags = (int)SvIV(ST(2));
    Mox_ResetResult(interpOf(holder));
    int status = Orb_DItemConfigure(itemPtr, items - 3, &ST(3), flags);
    SP -= items;
    PUTBACK;
    pushOutcome(aTHX_ interpOf(holder), status);
}

/* ZelTest::ditem_widget_configure(holder, item, forced, words...):
 * Orb_WidgetConfigure2 over the holder's table and the item's; (status,
 * size changed or -1 when left alone, result). */
ZELTEST_XS(ditem_widget_configure)
{
    dXSARGS;
    if (items < 3) croak("Usage: ZelTest::ditem_widget_configure(holder, item, forced, words...)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    OrbDItem *itemPtr = itemArg(aTHX_ holder, ST(1));
    int forced = (int)SvIV(ST(2));
    int sizeChanged = -1;
    Mox_ResetResult(interpOf(holder));
    int status = Orb_WidgetConfigure2(interpOf(holder), holder->dispData.zelwin, (char *)holder,
                                      holderConfigSpecs, itemPtr, items - 3, &ST(3),
                                      ZEL_CONFIG_ARGV_ONLY, forced, &sizeChanged);
    SV *message = newSVpv(Mox_GetResult(interpOf(holder)), 0);
    Mox_ResetResult(interpOf(holder));
    SP -= items;
    mXPUSHi(status);
    mXPUSHi(sizeChanged);
    mXPUSHs(message);
    PUTBACK;
}

/* ZelTest::ditem_holder_state(holder): the holder's -state. */
ZELTEST_XS(ditem_holder_state)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::ditem_holder_state(holder)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    XSRETURN_PV(holder->state != NULL ? holder->state : "");
}

/* ZelTest::ditem_cget(holder, item, option) and
 * ZelTest::ditem_info(holder, item, ?option?): Orb_ConfigureValue2 and
 * Orb_ConfigureInfo2 over the two tables; (status, result). */
ZELTEST_XS(ditem_cget)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::ditem_cget(holder, item, option)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    OrbDItem *itemPtr = itemArg(aTHX_ holder, ST(1));
    Mox_ResetResult(interpOf(holder));
    int status = Orb_ConfigureValue2(interpOf(holder), holder->dispData.zelwin, (char *)holder,
                                     holderConfigSpecs, itemPtr, SvPV_nolen(ST(2)), 0);
    SP -= items;
    PUTBACK;
    pushOutcome(aTHX_ interpOf(holder), status);
}

ZELTEST_XS(ditem_info)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::ditem_info(holder, item, ?option?)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    OrbDItem *itemPtr = itemArg(aTHX_ holder, ST(1));
    Mox_ResetResult(interpOf(holder));
    int status = Orb_ConfigureInfo2(interpOf(holder), holder->dispData.zelwin, (char *)holder,
                                    holderConfigSpecs, itemPtr,
                                    items == 3 ? SvPV_nolen(ST(2)) : NULL, 0);
    Mox_Interp *interp = interpOf(holder);
    Arg saved = LangSaveResult(&interp);
    SV *list = newRV_inc((SV *)saved);
    LangRestoreResult(&interp, saved);
    Mox_ResetResult(interpOf(holder));
    SP -= items;
    mXPUSHi(status);
    mXPUSHs(list);
    PUTBACK;
}

/* ZelTest::ditem_size(item): width and height. */
ZELTEST_XS(ditem_size)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::ditem_size(item)");
    OrbDItem *itemPtr = INT2PTR(OrbDItem *, SvIV(ST(0)));
    SP -= items;
    mXPUSHi(itemPtr->base.size[0]);
    mXPUSHi(itemPtr->base.size[1]);
    PUTBACK;
}

/* ZelTest::ditem_display(holder, item, x, y, width, height, flags): draws
 * into the holder's window, as a widget's redraw does. */
ZELTEST_XS(ditem_display)
{
    dXSARGS;
    if (items != 7) croak("Usage: ZelTest::ditem_display(holder, item, x, y, width, height, flags)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    OrbDItem *itemPtr = itemArg(aTHX_ holder, ST(1));
    Zel_Window *winPtr = holder->dispData.zelwin;
    Zel_MakeWindowExist(winPtr);
    Orb_DItemDisplay(winPtr->windowId, NULL, itemPtr, (int)SvIV(ST(2)), (int)SvIV(ST(3)),
                     (int)SvIV(ST(4)), (int)SvIV(ST(5)), (int)SvIV(ST(6)));
    XSRETURN_EMPTY;
}

/* ZelTest::window_rgb(win, x, y): 0xRRGGBB of a pixel of the window (y
 * down from the top), -1 outside it. */
ZELTEST_XS(window_rgb)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::window_rgb(win, x, y)");
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(ST(0)));
    LONG pixel = STAND_IN(PmTestGfxWindowPixel)(
        (HWND)STAND_IN(ZelOS2TestHandle)(winPtr->windowId), (LONG)SvIV(ST(1)), (LONG)SvIV(ST(2)));
    XSRETURN_IV(pixel < 0 ? -1 : STAND_IN(PmTestGfxPixelRGB)(pixel));
}

/* ZelTest::ditem_free(holder, item). */
ZELTEST_XS(ditem_free)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::ditem_free(holder, item)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    freeItem(holder, itemArg(aTHX_ holder, ST(1)));
    XSRETURN_EMPTY;
}

/* ZelTest::ditem_type_chain(interp or undef, name): the name of the type
 * found and of every type registered before it, in the registry's order;
 * nothing and the message for an unknown name. */
ZELTEST_XS(ditem_type_chain)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::ditem_type_chain(interp, name)");
    Mox_Interp *interp = SvOK(ST(0)) ? zelTestInterp(aTHX_ ST(0)) : NULL;
    if (interp != NULL) {
        Mox_ResetResult(interp);
    }
    OrbDItemType *typePtr = Orb_GetDItemType(interp, SvPV_nolen(ST(1)));
    SP -= items;
    for (; typePtr != NULL; typePtr = typePtr->next) {
        mXPUSHp(typePtr->name, strlen(typePtr->name));
    }
    PUTBACK;
}

/* ZelTest::ditem_template(holder, key => value ...): the holder window's
 * style template, whose colours and font the holder keeps as a widget
 * keeps its options.  Keys: padx, pady, font, and bg0..bg3, fg0..fg3 for
 * the colours of the states. */
ZELTEST_XS(ditem_template)
{
    dXSARGS;
    if (items < 1 || items % 2 != 1) croak("Usage: ZelTest::ditem_template(holder, key => value ...)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    Zel_Window *winPtr = holder->dispData.zelwin;
    OrbStyleTemplate tmpl = {};
    for (int i = 1; i < items; i += 2) {
        const char *key = SvPV_nolen(ST(i));
        Zel_Uid value = Zel_GetUid(SvPV_nolen(ST(i + 1)));
        if (strcmp(key, "padx") == 0 || strcmp(key, "pady") == 0) {
            int axis = key[3] == 'y';
            tmpl.pad[axis] = atoi(value);
            tmpl.flags |= axis ? ORB_TEMPLATE_PADY : ORB_TEMPLATE_PADX;
        } else if (strcmp(key, "font") == 0) {
            tmpl.font = Zel_GetFontStruct(interpOf(holder), winPtr, value);
            tmpl.flags |= ORB_TEMPLATE_FONT;
        } else if ((key[0] == 'b' || key[0] == 'f') && key[1] == 'g' && key[2] >= '0'
                   && key[2] <= '3' && key[3] == '\0') {
            int state = key[2] - '0';
            bool fore = key[0] == 'f';
            XColor *color = Zel_GetColor(interpOf(holder), winPtr, value);
            (fore ? tmpl.colors[state].fg : tmpl.colors[state].bg) = color;
            tmpl.flags |= fore ? ORB_TEMPLATE_FG(state) : ORB_TEMPLATE_BG(state);
        } else {
            croak("ZelTest::ditem_template: no key %s", key);
        }
    }
    Orb_SetDefaultStyleTemplate(winPtr, &tmpl);
    releaseTemplate(&holder->tmpl);
    holder->tmpl = tmpl;
    XSRETURN_EMPTY;
}

/* ZelTest::ditem_show(holder, item, serial), ditem_unmap_invisible(holder,
 * serial), ditem_list_remove(holder, item) and ditem_shown(holder): the
 * holder's list of shown window items. */
ZELTEST_XS(ditem_show)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::ditem_show(holder, item, serial)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    Orb_SetWindowItemSerial(&holder->mappedWindows, itemArg(aTHX_ holder, ST(1)),
                            (int)SvIV(ST(2)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(ditem_unmap_invisible)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::ditem_unmap_invisible(holder, serial)");
    Orb_UnmapInvisibleWindowItems(&holderArg(aTHX_ ST(0))->mappedWindows, (int)SvIV(ST(1)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(ditem_list_remove)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::ditem_list_remove(holder, item)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    Orb_WindowItemListRemove(&holder->mappedWindows, itemArg(aTHX_ holder, ST(1)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(ditem_shown)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::ditem_shown(holder)");
    ItemHolder *holder = holderArg(aTHX_ ST(0));
    SP -= items;
    for (char *p = holder->mappedWindows.head; p != NULL; p = (char *)((OrbDItem *)p)->window.next) {
        mXPUSHi(PTR2IV(p));
    }
    PUTBACK;
}

/* ZelTest::ditem_style_cmd(mainwin, words...): the command procedure that
 * makes named styles, with the main window as its client data; (status,
 * result). */
ZELTEST_XS(ditem_style_cmd)
{
    dXSARGS;
    if (items < 1) croak("Usage: ZelTest::ditem_style_cmd(mainwin, words...)");
    Zel_Window *mainWindow = INT2PTR(Zel_Window *, SvIV(ST(0)));
    Mox_Interp *interp = mainWindow->mainRec->interp;
    Mox_ResetResult(interp);
    ST(0) = sv_2mortal(newSVpvs("style"));
    int status = STAND_IN(OrbDItemStyleCmd)(mainWindow, interp, items, &ST(0));
    SP -= items;
    PUTBACK;
    pushOutcome(aTHX_ interp, status);
}
