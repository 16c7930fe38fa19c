/*
 * firstwin_tests.cpp --
 *
 *	Entries for the tests of widgets made from Perl: the window record
 *	behind a widget object (for the window operations of window_tests.cpp)
 *	and the screen of the platform stand-in, read back pixel by pixel or
 *	saved as a picture, through the calls of stand_in.h.
 */
#include "stand_in.h"

#include <string.h>

#include "zel/window.h"

/* ZelTest::window_of(widget): the address of the widget's window record. */
ZELTEST_XS(window_of)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::window_of(widget)");
    XSRETURN_IV(PTR2IV(SvToWindow(ST(0))));
}

/* ZelTest::event_mask(widget): the events the window selects. */
ZELTEST_XS(event_mask)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::event_mask(widget)");
    XSRETURN_IV((IV)SvToWindow(ST(0))->attributes.event_mask);
}

/* ZelTest::screen_rgb(x, y): 0xRRGGBB of a screen pixel (y down from the
 * top), -1 outside the screen. */
ZELTEST_XS(screen_rgb)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::screen_rgb(x, y)");
    LONG pixel = STAND_IN(PmTestGfxScreenPixel)((LONG)SvIV(ST(0)), (LONG)SvIV(ST(1)));
    XSRETURN_IV(pixel < 0 ? -1 : STAND_IN(PmTestGfxPixelRGB)(pixel));
}

/* ZelTest::save_screen(path): the whole screen as a PNG file; true when
 * it was written. */
ZELTEST_XS(save_screen)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::save_screen(path)");
    XSRETURN_IV(STAND_IN(PmTestGfxSaveScreen)(SvPV_nolen(ST(0)), PMTEST_PNG) ? 1 : 0);
}
