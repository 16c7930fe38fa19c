/*
 * port_gfx_tests.cpp --
 *
 *	Entries that reach the port's graphics from a module's side, through
 *	XlibVtab and ZelVtab as every module does: GC values, colour names
 *	and specifications, fonts and text widths, bitmap files and images.
 */
#include "zeltest.h"

#include <string.h>

#include "zel/xlib.h"

namespace {

Display *
portDisplay(void)
{
    Display *display = XOpenDisplay("PM:0");
    if (display == NULL) {
        croak("no display");
    }
    return display;
}

void
store(pTHX_ HV *hv, const char *key, SV *value)
{
    (void)hv_store(hv, key, (I32)strlen(key), value, 0);
}

SV *
colorValue(pTHX_ const XColor *color)
{
    HV *hv = newHV();
    store(aTHX_ hv, "pixel", newSVuv(color->pixel));
    store(aTHX_ hv, "red", newSVuv(color->red));
    store(aTHX_ hv, "green", newSVuv(color->green));
    store(aTHX_ hv, "blue", newSVuv(color->blue));
    return sv_2mortal(newRV_noinc((SV *)hv));
}

XFontStruct *
fontArg(pTHX_ SV *value)
{
    XFontStruct *fs = INT2PTR(XFontStruct *, SvIV(value));
    if (fs == NULL) {
        croak("no font");
    }
    return fs;
}

} // namespace

/* ZelTest::gc_values([function, foreground]): the fields of a new GC,
 * made with an empty mask or with these two values. */
ZELTEST_XS(gc_values)
{
    dXSARGS;
    Display *display = portDisplay();
    XGCValues values = {};
    unsigned long mask = 0;
    if (items == 2) {
        values.function = (int)SvIV(ST(0));
        values.foreground = SvUV(ST(1));
        mask = GCFunction | GCForeground;
    }
    GC gc = XCreateGC(display, None, mask, &values);
    if (gc == NULL) {
        croak("no GC");
    }
    XSetBackground(display, gc, 0x123456);
    XSetClipOrigin(display, gc, 4, 5);
    HV *hv = newHV();
    XGCValues *v = (XGCValues *)gc;
    store(aTHX_ hv, "function", newSViv(v->function));
    store(aTHX_ hv, "plane_mask", newSVuv(v->plane_mask));
    store(aTHX_ hv, "foreground", newSVuv(v->foreground));
    store(aTHX_ hv, "set_background", newSVuv(v->background));
    store(aTHX_ hv, "fill_rule", newSViv(v->fill_rule));
    store(aTHX_ hv, "arc_mode", newSViv(v->arc_mode));
    store(aTHX_ hv, "graphics_exposures", newSViv(v->graphics_exposures));
    store(aTHX_ hv, "dashes", newSViv(v->dashes));
    store(aTHX_ hv, "clip_origin", newSVpvf("%d,%d", v->clip_x_origin, v->clip_y_origin));
    XFreeGC(display, gc);
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* ZelTest::parse_color(spec): the colour as a hash, or undef. */
ZELTEST_XS(parse_color)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::parse_color(spec)");
    Display *display = portDisplay();
    XColor color = {};
    int ok = XParseColor(display, display->screens[0].cmap, SvPV_nolen(ST(0)), &color);
    ST(0) = ok ? colorValue(aTHX_ &color) : &PL_sv_undef;
    XSRETURN(1);
}

/* ZelTest::alloc_named_color(name): the two colours of XAllocNamedColor,
 * or nothing when it fails. */
ZELTEST_XS(alloc_named_color)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::alloc_named_color(name)");
    Display *display = portDisplay();
    XColor screen = {}, exact = {};
    const char *name = SvPV_nolen(ST(0));
    if (!XAllocNamedColor(display, display->screens[0].cmap, name, &screen, &exact)) {
        XSRETURN_EMPTY;
    }
    ST(0) = colorValue(aTHX_ &screen);
    ST(1) = colorValue(aTHX_ &exact);
    XSRETURN(2);
}

/* ZelTest::load_font(name): the font structure's address. */
ZELTEST_XS(load_font)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::load_font(name)");
    XFontStruct *fs = XLoadQueryFont(portDisplay(), SvPV_nolen(ST(0)));
    if (fs == NULL) XSRETURN_UNDEF;
    XSRETURN_IV(PTR2IV(fs));
}

/* ZelTest::font_info(font): id, ascent, descent, widths of the
 * characters from 32 (none for a fixed-pitch font). */
ZELTEST_XS(font_info)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::font_info(font)");
    XFontStruct *fs = fontArg(aTHX_ ST(0));
    HV *hv = newHV();
    store(aTHX_ hv, "fid", newSVuv(fs->fid));
    store(aTHX_ hv, "ascent", newSViv(fs->ascent));
    store(aTHX_ hv, "descent", newSViv(fs->descent));
    store(aTHX_ hv, "max_width", newSViv(fs->max_bounds.width));
    AV *widths = newAV();
    int n = (int)(fs->max_char_or_byte2 - fs->min_char_or_byte2 + 1);
    for (int i = 0; fs->per_char != NULL && i < n; i++) {
        av_push(widths, newSViv(fs->per_char[i].width));
    }
    store(aTHX_ hv, "widths", newRV_noinc((SV *)widths));
    unsigned long weight = 0;
    if (XGetFontProperty(fs, XA_WEIGHT, &weight)) {
        store(aTHX_ hv, "weight", newSVuv(weight));
    }
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}

/* ZelTest::text_width(font, text) */
ZELTEST_XS(text_width)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::text_width(font, text)");
    STRLEN length;
    const char *text = SvPV(ST(1), length);
    XSRETURN_IV(XTextWidth(fontArg(aTHX_ ST(0)), text, (int)length));
}

/* ZelTest::free_font(font) */
ZELTEST_XS(free_font)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::free_font(font)");
    XFreeFont(portDisplay(), fontArg(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::read_bitmap_file(path): the status, and on success width,
 * height, hot spot and the rows as strings of "#" and ".". */
ZELTEST_XS(read_bitmap_file)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::read_bitmap_file(path)");
    Display *display = portDisplay();
    unsigned width = 0, height = 0;
    int hotX = 0, hotY = 0;
    Pixmap bitmap = None;
    int status = XReadBitmapFile(display, display->screens[0].root, SvPV_nolen(ST(0)), &width,
                                 &height, &bitmap, &hotX, &hotY);
    SP -= items;
    mXPUSHi(status);
    if (status == 0) {
        mXPUSHu(width);
        mXPUSHu(height);
        mXPUSHi(hotX);
        mXPUSHi(hotY);
        Zel_FreePixmap(display, bitmap);
    }
    PUTBACK;
}

/* ZelTest::image_row_length(depth, width): bytes_per_line and
 * bits_per_pixel of a new image on the root visual. */
ZELTEST_XS(image_row_length)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::image_row_length(depth, width)");
    Display *display = portDisplay();
    XImage *image = XCreateImage(display, display->screens[0].root_visual,
                                 (unsigned)SvUV(ST(0)), ZPixmap, 0, NULL,
                                 (unsigned)SvUV(ST(1)), 1, 32, 0);
    if (image == NULL) croak("no image");
    SP -= items;
    mXPUSHi(image->bytes_per_line);
    mXPUSHi(image->bits_per_pixel);
    image->f.destroy_image(image);
    PUTBACK;
}
