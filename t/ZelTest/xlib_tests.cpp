/*
 * xlib_tests.cpp --
 *
 *	Entries for the tests of the module Zel::Xlib: the values of a GC it
 *	hands out.
 */
#include "zeltest.h"

#include <string.h>

#include "zel/xlib.h"

namespace {

void
storeField(pTHX_ HV *hv, const char *key, SV *value)
{
    (void)hv_store(hv, key, (I32)strlen(key), value, 0);
}

} // namespace

/* ZelTest::gc_fields($gc): every value of a GC handle, by field name. */
ZELTEST_XS(gc_fields)
{
    dXSARGS;
    if (items != 1 || !sv_isobject(ST(0)) || !sv_derived_from(ST(0), "GC")) {
        croak("Usage: ZelTest::gc_fields(gc)");
    }
    const XGCValues *v = INT2PTR(const XGCValues *, SvIV(SvRV(ST(0))));
    HV *hv = newHV();
#define INT_FIELD(field) storeField(aTHX_ hv, #field, newSViv(v->field))
#define UNSIGNED_FIELD(field) storeField(aTHX_ hv, #field, newSVuv(v->field))
    INT_FIELD(function);
    UNSIGNED_FIELD(plane_mask);
    UNSIGNED_FIELD(foreground);
    UNSIGNED_FIELD(background);
    INT_FIELD(line_width);
    INT_FIELD(line_style);
    INT_FIELD(cap_style);
    INT_FIELD(join_style);
    INT_FIELD(fill_style);
    INT_FIELD(fill_rule);
    INT_FIELD(arc_mode);
    UNSIGNED_FIELD(tile);
    UNSIGNED_FIELD(stipple);
    INT_FIELD(ts_x_origin);
    INT_FIELD(ts_y_origin);
    UNSIGNED_FIELD(font);
    INT_FIELD(subwindow_mode);
    INT_FIELD(graphics_exposures);
    INT_FIELD(clip_x_origin);
    INT_FIELD(clip_y_origin);
    UNSIGNED_FIELD(clip_mask);
    INT_FIELD(dash_offset);
    INT_FIELD(dashes);
#undef INT_FIELD
#undef UNSIGNED_FIELD
    ST(0) = sv_2mortal(newRV_noinc((SV *)hv));
    XSRETURN(1);
}
