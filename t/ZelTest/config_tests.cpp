/*
 * config_tests.cpp --
 *
 *	Entries for the tests of option tables and the option database from
 *	a module's side.  A test widget describes its options with a table
 *	of its own, configured through the published tables with values that
 *	come from Perl.  Until main windows can be made on the platform, its
 *	windows are made-up records of an application with its own path
 *	table, display and screen: all that configuration and the option
 *	database read of them.  Windows travel to Perl as the integer
 *	address of their record.
 */
#include "zeltest.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "zel/config.h"
#include "zel/hash.h"
#include "zel/lang.h"
#include "zel/window.h"

namespace {

/* The test widget: its window first, so that one address names both. */
struct TestWidget {
    Zel_Window window;
    char *background;
    int borderWidth;
    int count;
    double ratio;
    int anchor;
    char *text;
    Arg value;
    Var variable;
    LangCallback *command;
};

#define AT(field) (int)offsetof(TestWidget, field)

Zel_ConfigSpec testSpecs[] = {
    {ZEL_CONFIG_ANCHOR, "-anchor", "anchor", "Anchor", "center", AT(anchor), 0, NULL},
    {ZEL_CONFIG_STRING, "-background", "background", "Background", "white",
     AT(background), 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2",
     AT(borderWidth), 0, NULL},
    {ZEL_CONFIG_CALLBACK, "-command", "command", "Command", NULL, AT(command),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_INT, "-count", "count", "Count", "0", AT(count), 0, NULL},
    {ZEL_CONFIG_DOUBLE, "-ratio", "ratio", "Ratio", "1.5", AT(ratio), 0, NULL},
    {ZEL_CONFIG_STRING, "-text", "text", "Text", NULL, AT(text), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-value", "value", "Value", NULL, AT(value), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_SCALARVAR, "-variable", "variable", "Variable", NULL, AT(variable),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

/* The made-up screen: 4 pixels per millimetre. */
struct MadeUpDisplay {
    Display display;
    Screen screen;
};

TestWidget *
widgetArg(pTHX_ SV *value)
{
    TestWidget *widget = INT2PTR(TestWidget *, SvIV(value));
    if (widget == NULL) {
        croak("no window");
    }
    return widget;
}

SV *
widgetValue(pTHX_ TestWidget *widget)
{
    return sv_2mortal(newSViv(PTR2IV(widget)));
}

Mox_Interp *
interpOf(TestWidget *widget)
{
    return widget->window.mainRec->interp;
}

void
enterPath(TestWidget *widget, const char *path)
{
    ZelMainInfo *mainPtr = widget->window.mainRec;
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&mainPtr->pathTable, path, &isNew);
    Mox_SetHashValue(entry, widget);
    widget->window.path = Mox_GetHashKey(&mainPtr->pathTable, entry);
}

TestWidget *
newWidget(Zel_Window *parent, const char *name, const char *className)
{
    TestWidget *widget = (TestWidget *)calloc(1, sizeof(TestWidget));
    Zel_Window *winPtr = &widget->window;
    winPtr->name = Zel_GetUid(name);
    winPtr->className = Zel_GetUid(className);
    winPtr->optionStackLevel = -1;
    winPtr->depth = 24;
    winPtr->parent = parent;
    if (parent != NULL) {
        winPtr->display = parent->display;
        winPtr->mainRec = parent->mainRec;
    }
    return widget;
}

/* The error-information lines of the interpreter, taken out. */
AV *
takeErrorInfo(pTHX_ Mox_Interp *interp)
{
    AV *lines = newAV();
    SV *info = hv_delete((HV *)interp, "_ErrorInfo_", 11, 0);
    if (info != NULL && SvROK(info) && SvTYPE(SvRV(info)) == SVt_PVAV) {
        AV *from = (AV *)SvRV(info);
        for (SSize_t i = 0; i <= av_len(from); i++) {
            av_push(lines, newSVsv(*av_fetch(from, i, 0)));
        }
    }
    return lines;
}

/* Pushes the status, then the result list taken out of the interpreter. */
void
pushOutcome(pTHX_ SV **&sp, Mox_Interp *interp, int code)
{
    mXPUSHi(code);
    mXPUSHs(Mox_ResultArg(interp));
}

int
dummyWidgetProc(ClientData, Mox_Interp *, int, Arg *)
{
    return 0;
}

} // namespace

/* ZelTest::config_app(name, class): the main window "." of a new made-up
 * application with its own interpreter. */
ZELTEST_XS(config_app)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::config_app(name, class)");
    MadeUpDisplay *made = (MadeUpDisplay *)calloc(1, sizeof(MadeUpDisplay));
    made->display.nscreens = 1;
    made->display.screens = &made->screen;
    made->screen.display = &made->display;
    made->screen.width = 1000;
    made->screen.mwidth = 250;
    ZelMainInfo *mainPtr = (ZelMainInfo *)calloc(1, sizeof(ZelMainInfo));
    TestWidget *widget = newWidget(NULL, SvPV_nolen(ST(0)), SvPV_nolen(ST(1)));
    widget->window.display = &made->display;
    widget->window.mainRec = mainPtr;
    mainPtr->mainWindow = &widget->window;
    mainPtr->interp = Mox_CreateInterp();
    Mox_InitHashTable(&mainPtr->pathTable, MOX_STRING_KEYS);
    enterPath(widget, ".");
    ST(0) = widgetValue(aTHX_ widget);
    XSRETURN(1);
}

/* ZelTest::config_child(parent, path, name, class): a made-up window. */
ZELTEST_XS(config_child)
{
    dXSARGS;
    if (items != 4) croak("Usage: ZelTest::config_child(parent, path, name, class)");
    TestWidget *parent = widgetArg(aTHX_ ST(0));
    TestWidget *widget = newWidget(&parent->window, SvPV_nolen(ST(2)), SvPV_nolen(ST(3)));
    enterPath(widget, SvPV_nolen(ST(1)));
    ST(0) = widgetValue(aTHX_ widget);
    XSRETURN(1);
}

/* ZelTest::config_widget(win): a widget object for the window (of the
 * class ZelTest::Widget), through which core commands find its
 * application. */
ZELTEST_XS(config_widget)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::config_widget(win)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Lang_CreateWidget(interpOf(widget), &widget->window, dummyWidgetProc, NULL, NULL);
    SV *object = sv_2mortal(newSVsv(LangWidgetArg(interpOf(widget), &widget->window)));
    ST(0) = sv_bless(object, gv_stashpvs("ZelTest::Widget", GV_ADD));
    XSRETURN(1);
}

/* ZelTest::config_set(win, flags, option, value, ...): (status, result
 * list, error-information lines) of configuring the test widget. */
ZELTEST_XS(config_set)
{
    dXSARGS;
    if (items < 2) croak("Usage: ZelTest::config_set(win, flags, words...)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(widget);
    Mox_ResetResult(interp);
    int code = Zel_ConfigureWidget(interp, &widget->window, testSpecs, items - 2, &ST(2),
                                   (char *)widget, (int)SvIV(ST(1)));
    SP -= items;
    pushOutcome(aTHX_ SP, interp, code);
    mXPUSHs(newRV_noinc((SV *)takeErrorInfo(aTHX_ interp)));
    PUTBACK;
}

/* ZelTest::config_fields(win): the test widget's fields as a hash. */
ZELTEST_XS(config_fields)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::config_fields(win)");
    TestWidget *w = widgetArg(aTHX_ ST(0));
    HV *hv = newHV();
    (void)hv_stores(hv, "background", w->background ? newSVpv(w->background, 0) : newSV(0));
    (void)hv_stores(hv, "borderWidth", newSViv(w->borderWidth));
    (void)hv_stores(hv, "count", newSViv(w->count));
    (void)hv_stores(hv, "ratio", newSVnv(w->ratio));
    (void)hv_stores(hv, "anchor", newSViv(w->anchor));
    (void)hv_stores(hv, "text", w->text ? newSVpv(w->text, 0) : newSV(0));
    (void)hv_stores(hv, "value", w->value ? newSVsv(w->value) : newSV(0));
    (void)hv_stores(hv, "variable", w->variable ? newRV_inc(w->variable) : newSV(0));
    (void)hv_stores(hv, "command", w->command ? newSVsv((SV *)w->command) : newSV(0));
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* ZelTest::config_info(win, ?option?): (status, result list). */
ZELTEST_XS(config_info)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::config_info(win, ?option?)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(widget);
    const char *option = items > 1 ? SvPV_nolen(ST(1)) : NULL;
    int code = Zel_ConfigureInfo(interp, &widget->window, testSpecs, (char *)widget,
                                 option, 0);
    SP -= items;
    pushOutcome(aTHX_ SP, interp, code);
    PUTBACK;
}

/* ZelTest::config_value(win, option): (status, result list). */
ZELTEST_XS(config_value)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::config_value(win, option)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Mox_Interp *interp = interpOf(widget);
    Mox_ResetResult(interp);
    int code = Zel_ConfigureValue(interp, &widget->window, testSpecs, (char *)widget,
                                  SvPV_nolen(ST(1)), 0);
    SP -= items;
    pushOutcome(aTHX_ SP, interp, code);
    PUTBACK;
}

/* ZelTest::config_free(win): releases what the test widget holds. */
ZELTEST_XS(config_free)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::config_free(win)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Zel_FreeOptions(testSpecs, (char *)widget, widget->window.display, 0);
    XSRETURN_EMPTY;
}

/* ZelTest::option_add(win, pattern, value, priority). */
ZELTEST_XS(option_add)
{
    dXSARGS;
    if (items != 4) croak("Usage: ZelTest::option_add(win, pattern, value, priority)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Zel_AddOption(&widget->window, SvPV_nolen(ST(1)), SvPV_nolen(ST(2)), (int)SvIV(ST(3)));
    XSRETURN_EMPTY;
}

/* ZelTest::option_get(win, name, ?class?): the database's value or undef. */
ZELTEST_XS(option_get)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::option_get(win, name, ?class?)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    Zel_Uid value = Zel_GetOption(&widget->window, SvPV_nolen(ST(1)),
                                  items > 2 ? SvPV_nolen(ST(2)) : NULL);
    ST(0) = value ? sv_2mortal(newSVpv(value, 0)) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::option_dead(win): the window is destroyed, for the database. */
ZELTEST_XS(option_dead)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::option_dead(win)");
    TestWidget *widget = widgetArg(aTHX_ ST(0));
    ZelOptionDeadWindow(&widget->window);
    ST(0) = boolSV(widget->window.mainRec->optionDatabase != NULL);
    XSRETURN(1);
}

/* ZelTest::config_screen(win): the width of the window's screen in pixels
 * and in millimetres.  Takes any window, made up or real. */
ZELTEST_XS(config_screen)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::config_screen(win)");
    Zel_Window *winPtr = &widgetArg(aTHX_ ST(0))->window;
    const Screen *screen = &winPtr->display->screens[winPtr->screen];
    SP -= items;
    mXPUSHi(screen->width);
    mXPUSHi(screen->mwidth);
    PUTBACK;
}

/* ZelTest::config_pixels(win, text): (status, pixels or the message);
 * ZelTest::config_mm(win, text): the same in millimetres. */
static void
pushDistance(pTHX_ I32 ax, int items, int inPixels)
{
    if (items != 2) croak("Usage: ZelTest::config_pixels(win, text)");
    Zel_Window *winPtr = &widgetArg(aTHX_ ST(0))->window;
    Mox_Interp *interp = Mox_CreateInterp();
    int pixels = 0;
    double mm = 0;
    int code = inPixels ? Zel_GetPixels(interp, winPtr, SvPV_nolen(ST(1)), &pixels)
                        : Zel_GetScreenMM(interp, winPtr, SvPV_nolen(ST(1)), &mm);
    ST(0) = sv_2mortal(newSViv(code));
    if (code != 0) {
        ST(1) = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
    } else {
        ST(1) = sv_2mortal(inPixels ? newSViv(pixels) : newSVnv(mm));
    }
    Mox_DeleteInterp(interp);
}

ZELTEST_XS(config_pixels)
{
    dXSARGS;
    pushDistance(aTHX_ ax, items, 1);
    XSRETURN(2);
}

ZELTEST_XS(config_mm)
{
    dXSARGS;
    pushDistance(aTHX_ ax, items, 0);
    XSRETURN(2);
}
