/*
 * attrs.cpp --
 *
 *	Attributes of a presentation space, one by one and as bundles per
 *	primitive (line, character, area, image).
 */
#include "../font/fonts.h"
#include "../gfx.h"
#include "../raster/raster.h"

using namespace pm::gfx;

namespace {

// Checks and stores the drawing attributes of a presentation space and reads them back, either one
// at a time or as a bundle for one primitive. Most calls hand a lambda to WithPS or QueryPS, which
// look the handle up and turn the outcome into the return value. The state lives in the space's
// Attrs, where line, character, area and image keep separate copies of colour and mix. The simple
// colour and mix calls write these copies together, while a bundle changes those of its own
// primitive. Values with a limited range are checked before they are stored, so a refused call
// leaves the attributes as they were.
bool ValidMix(LONG mix) { return MixTable(mix, false) != kMixInvalid; }
bool ValidBackMix(LONG mix) { return MixTable(mix, true) != kMixInvalid; }

bool ValidSymbol(LONG sym)
{
    return sym == PATSYM_DEFAULT || sym == PATSYM_NOSHADE || sym == PATSYM_SOLID;
}

bool ValidLineType(LONG type)
{
    return type == LINETYPE_DEFAULT || type == LINETYPE_SOLID || type == LINETYPE_INVISIBLE;
}

// The id must exist and name a font; one that names a bitmap is refused. It uses find because
// indexing the map would add an empty entry for an unknown id.
bool ValidCharSet(const PS *ps, LONG lcid)
{
    if (lcid == LCID_DEFAULT)
        return true;
    auto it = ps->ids.find(lcid);
    return it != ps->ids.end() && it->second.font;
}

// The counterpart of ValidCharSet: the same map is searched, but the id must name a bitmap.
bool ValidPatternSet(const PS *ps, LONG lcid)
{
    if (lcid == LCID_DEFAULT)
        return true;
    auto it = ps->ids.find(lcid);
    return it != ps->ids.end() && it->second.bitmap;
}

/* Left/base, and the "normal" values that mean the same, are the only
 * alignment the text drawing knows. */
bool NormaliseAlignment(LONG *h, LONG *v)
{
    // The replacement comes before the test and is made in the caller's variables, so what gets
    // stored afterwards is TA_LEFT and TA_BASE.
    if (*h == TA_NORMAL_HORIZ)
        *h = TA_LEFT;
    if (*v == TA_NORMAL_VERT)
        *v = TA_BASE;
    return *h == TA_LEFT && *v == TA_BASE;
}

// A bad handle gives FALSE with the error LookupPS records; a false from f records
// PMERR_INV_GPI_PARM. Since nothing is rolled back here, f must finish its checks before it
// changes the space.
template <class F> BOOL WithPS(HPS hps, F f)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return FALSE;
    return f(ps) ? TRUE : Fail(PMERR_INV_GPI_PARM, (BOOL)FALSE);
}

// For calls that return the value itself: GPI_ALTERROR marks a bad handle, and f has no way to
// report a failure.
template <class F> LONG QueryPS(HPS hps, F f)
{
    PS *ps = LookupPS(hps);
    return ps ? f(ps) : GPI_ALTERROR;
}

/* --- bundles: each attribute bit either takes the bundle's value or,
 * with its bit in the default mask, the default --- */

template <class T> T Pick(ULONG bit, ULONG defMask, T given, T dflt)
{
    return (defMask & bit) ? dflt : given;
}

bool SetLineBundle(PS *ps, ULONG mask, ULONG defMask, const LINEBUNDLE *b)
{
    Attrs d;
    DefaultAttrs(&d);
    // All changes go into a copy, so a bundle is taken as a whole or not at all. With a good
    // colour and a bad line type, the colour stays as it was too.
    Attrs a = ps->a;
    if (mask & LBB_COLOR)
        a.lineColor = Pick<LONG>(LBB_COLOR, defMask, b->lColor, d.lineColor);
    // The type is spelled out because the bundle field is narrower than the attribute, and T could
    // not be deduced from two different types.
    if (mask & LBB_MIX_MODE)
        a.lineMix = Pick<LONG>(LBB_MIX_MODE, defMask, b->usMixMode, d.lineMix);
    if (mask & LBB_WIDTH)
        a.lineWidth = Pick<FIXED>(LBB_WIDTH, defMask, b->fxWidth, d.lineWidth);
    if (mask & LBB_TYPE)
        a.lineType = Pick<LONG>(LBB_TYPE, defMask, b->usType, d.lineType);
    // The merged result is checked, not just the fields the mask names. A width of 0 passes.
    if (!ValidMix(a.lineMix) || a.lineWidth < 0 || !ValidLineType(a.lineType))
        return false;
    ps->a = a;
    return true;
}

bool SetCharBundle(PS *ps, ULONG mask, ULONG defMask, const CHARBUNDLE *b)
{
    Attrs d;
    DefaultAttrs(&d);
    Attrs a = ps->a;
    if (mask & CBB_COLOR)
        a.charColor = Pick<LONG>(CBB_COLOR, defMask, b->lColor, d.charColor);
    if (mask & CBB_BACK_COLOR)
        a.charBack = Pick<LONG>(CBB_BACK_COLOR, defMask, b->lBackColor, d.charBack);
    if (mask & CBB_MIX_MODE)
        a.charMix = Pick<LONG>(CBB_MIX_MODE, defMask, b->usMixMode, d.charMix);
    if (mask & CBB_BACK_MIX_MODE)
        a.charBackMix = Pick<LONG>(CBB_BACK_MIX_MODE, defMask, b->usBackMixMode, d.charBackMix);
    if (mask & CBB_SET)
        a.charSet = Pick<LONG>(CBB_SET, defMask, b->usSet, d.charSet);
    if (mask & CBB_BOX)
        a.charBox = Pick<SIZEF>(CBB_BOX, defMask, b->sizfxCell, d.charBox);
    if (mask & CBB_SHEAR)
        a.charShear = Pick<POINTL>(CBB_SHEAR, defMask, b->ptlShear, d.charShear);
    // One bit stands for both directions, so they are set or defaulted together.
    if (mask & CBB_TEXT_ALIGN) {
        a.alignH = Pick<LONG>(CBB_TEXT_ALIGN, defMask, b->usTextAlignHoriz, d.alignH);
        a.alignV = Pick<LONG>(CBB_TEXT_ALIGN, defMask, b->usTextAlignVert, d.alignV);
    }
    // NormaliseAlignment also rewrites the copy, so it has to run before the copy is stored. The
    // set is checked against this space's own ids, and a shear of (0,0) is refused because it
    // gives no direction.
    if (!ValidMix(a.charMix) || !ValidBackMix(a.charBackMix) || !ValidCharSet(ps, a.charSet) ||
        (a.charShear.x == 0 && a.charShear.y == 0) || !NormaliseAlignment(&a.alignH, &a.alignV))
        return false;
    ps->a = a;
    return true;
}

bool SetAreaBundle(PS *ps, ULONG mask, ULONG defMask, const AREABUNDLE *b)
{
    Attrs d;
    DefaultAttrs(&d);
    Attrs a = ps->a;
    if (mask & ABB_COLOR)
        a.areaColor = Pick<LONG>(ABB_COLOR, defMask, b->lColor, d.areaColor);
    if (mask & ABB_BACK_COLOR)
        a.areaBack = Pick<LONG>(ABB_BACK_COLOR, defMask, b->lBackColor, d.areaBack);
    if (mask & ABB_MIX_MODE)
        a.areaMix = Pick<LONG>(ABB_MIX_MODE, defMask, b->usMixMode, d.areaMix);
    if (mask & ABB_BACK_MIX_MODE)
        a.areaBackMix = Pick<LONG>(ABB_BACK_MIX_MODE, defMask, b->usBackMixMode, d.areaBackMix);
    if (mask & ABB_SET)
        a.patternSet = Pick<LONG>(ABB_SET, defMask, b->usSet, d.patternSet);
    if (mask & ABB_SYMBOL)
        a.patternSymbol = Pick<LONG>(ABB_SYMBOL, defMask, b->usSymbol, d.patternSymbol);
    if (mask & ABB_REF_POINT)
        a.patternRef = Pick<POINTL>(ABB_REF_POINT, defMask, b->ptlRefPoint, d.patternRef);
    // Colours and the reference point take any value; the two mixes, the set and the symbol are
    // limited.
    if (!ValidMix(a.areaMix) || !ValidBackMix(a.areaBackMix) ||
        !ValidPatternSet(ps, a.patternSet) || !ValidSymbol(a.patternSymbol))
        return false;
    ps->a = a;
    return true;
}

bool SetImageBundle(PS *ps, ULONG mask, ULONG defMask, const IMAGEBUNDLE *b)
{
    Attrs d;
    DefaultAttrs(&d);
    Attrs a = ps->a;
    if (mask & IBB_COLOR)
        a.imageColor = Pick<LONG>(IBB_COLOR, defMask, b->lColor, d.imageColor);
    if (mask & IBB_BACK_COLOR)
        a.imageBack = Pick<LONG>(IBB_BACK_COLOR, defMask, b->lBackColor, d.imageBack);
    if (mask & IBB_MIX_MODE)
        a.imageMix = Pick<LONG>(IBB_MIX_MODE, defMask, b->usMixMode, d.imageMix);
    if (mask & IBB_BACK_MIX_MODE)
        a.imageBackMix = Pick<LONG>(IBB_BACK_MIX_MODE, defMask, b->usBackMixMode, d.imageBackMix);
    // Only the mixes can make an image bundle fail.
    if (!ValidMix(a.imageMix) || !ValidBackMix(a.imageBackMix))
        return false;
    ps->a = a;
    return true;
}

} // namespace

extern "C" {

// The colour is stored as given, without a check, so the call can fail only on the handle.
BOOL GpiSetColor(HPS hps, LONG lColor)
{
    return WithPS(hps, [&](PS *ps) {
        Attrs &a = ps->a;
        a.lineColor = a.charColor = a.areaColor = a.imageColor = lColor;
        return true;
    });
}

// The area's copy speaks for all four primitives. If GpiSetAttrs has changed only the line colour
// since GpiSetColor, this still returns the older, common value.
LONG GpiQueryColor(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.areaColor; });
}

// Lines are left out because Attrs has no background colour for them.
BOOL GpiSetBackColor(HPS hps, LONG lColor)
{
    return WithPS(hps, [&](PS *ps) {
        Attrs &a = ps->a;
        a.charBack = a.areaBack = a.imageBack = lColor;
        return true;
    });
}

// Answers with the area's copy, as GpiQueryColor does, so a background set for characters alone
// does not show here.
LONG GpiQueryBackColor(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.areaBack; });
}

BOOL GpiSetMix(HPS hps, LONG lMixMode)
{
    return WithPS(hps, [&](PS *ps) {
        // Checked once, since the same value goes to all four primitives.
        if (!ValidMix(lMixMode))
            return false;
        Attrs &a = ps->a;
        a.lineMix = a.charMix = a.areaMix = a.imageMix = lMixMode;
        return true;
    });
}

LONG GpiQueryMix(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.areaMix; });
}

// Background mixes are checked with MixTable's second argument true, so this call may accept a
// different set of modes from GpiSetMix. Lines have no background mix to set.
BOOL GpiSetBackMix(HPS hps, LONG lMixMode)
{
    return WithPS(hps, [&](PS *ps) {
        if (!ValidBackMix(lMixMode))
            return false;
        Attrs &a = ps->a;
        a.charBackMix = a.areaBackMix = a.imageBackMix = lMixMode;
        return true;
    });
}

// Reports the area's background mix, whatever a bundle has set for characters or images.
LONG GpiQueryBackMix(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.areaBackMix; });
}

BOOL GpiSetPattern(HPS hps, LONG lPatternSymbol)
{
    return WithPS(hps, [&](PS *ps) {
        if (!ValidSymbol(lPatternSymbol))
            return false;
        ps->a.patternSymbol = lPatternSymbol;
        return true;
    });
}

LONG GpiQueryPattern(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.patternSymbol; });
}

// The id must already name a bitmap in this space, so the bitmap has to be given its id before
// this call.
BOOL GpiSetPatternSet(HPS hps, LONG lSet)
{
    return WithPS(hps, [&](PS *ps) {
        if (!ValidPatternSet(ps, lSet))
            return false;
        ps->a.patternSet = lSet;
        return true;
    });
}

LONG GpiQueryPatternSet(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.patternSet; });
}

// The point is copied, so the caller's structure need not outlive the call.
BOOL GpiSetPatternRefPoint(HPS hps, PPOINTL pptlRefPoint)
{
    return WithPS(hps, [&](PS *ps) {
        if (!pptlRefPoint)
            return false;
        ps->a.patternRef = *pptlRefPoint;
        return true;
    });
}

BOOL GpiQueryPatternRefPoint(HPS hps, PPOINTL pptlRefPoint)
{
    return WithPS(hps, [&](PS *ps) {
        if (!pptlRefPoint)
            return false;
        *pptlRefPoint = ps->a.patternRef;
        return true;
    });
}

// The types accepted here are those SetLineBundle accepts, as both use ValidLineType.
BOOL GpiSetLineType(HPS hps, LONG lLineType)
{
    return WithPS(hps, [&](PS *ps) {
        if (!ValidLineType(lLineType))
            return false;
        ps->a.lineType = lLineType;
        return true;
    });
}

LONG GpiQueryLineType(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.lineType; });
}

// A width of 0 is accepted; only negative ones are refused.
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth)
{
    return WithPS(hps, [&](PS *ps) {
        if (fxLineWidth < 0)
            return false;
        ps->a.lineWidth = fxLineWidth;
        return true;
    });
}

// On a bad handle the FIXED result carries GPI_ALTERROR.
FIXED GpiQueryLineWidth(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return (LONG)ps->a.lineWidth; });
}

BOOL GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask, PBUNDLE ppbunAttrs)
{
    return WithPS(hps, [&](PS *ps) {
        if (!ppbunAttrs && (flAttrMask & ~flDefMask))
            return false;
        // The primitive type alone decides how the bundle is read, so the caller must pass the
        // structure that belongs to it. An unknown type ends as PMERR_INV_GPI_PARM through WithPS.
        switch (lPrimType) {
        case PRIM_LINE:
            return SetLineBundle(ps, flAttrMask, flDefMask, (const LINEBUNDLE *)ppbunAttrs);
        case PRIM_CHAR:
            return SetCharBundle(ps, flAttrMask, flDefMask, (const CHARBUNDLE *)ppbunAttrs);
        case PRIM_AREA:
            return SetAreaBundle(ps, flAttrMask, flDefMask, (const AREABUNDLE *)ppbunAttrs);
        case PRIM_IMAGE:
            return SetImageBundle(ps, flAttrMask, flDefMask, (const IMAGEBUNDLE *)ppbunAttrs);
        default:
            return false;
        }
    });
}

// Fills in only the fields whose bit is set in the mask and leaves the others untouched, so a
// caller can collect values in a structure prepared beforehand. The bundle must be the one for
// lPrimType, because nothing in it tells its type.
LONG GpiQueryAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, PBUNDLE ppbunAttrs)
{
    PS *ps = LookupPS(hps);
    if (!ps)
        return GPI_ALTERROR;
    if (!ppbunAttrs)
        return Fail(PMERR_INV_GPI_PARM, GPI_ALTERROR);
    const Attrs &a = ps->a;
    switch (lPrimType) {
    case PRIM_LINE: {
        LINEBUNDLE *b = (LINEBUNDLE *)ppbunAttrs;
        if (flAttrMask & LBB_COLOR)
            b->lColor = a.lineColor;
        // The attribute is held as a LONG but the bundle field is a USHORT, hence the cast here
        // and in the other cases.
        if (flAttrMask & LBB_MIX_MODE)
            b->usMixMode = (USHORT)a.lineMix;
        if (flAttrMask & LBB_WIDTH)
            b->fxWidth = a.lineWidth;
        if (flAttrMask & LBB_TYPE)
            b->usType = (USHORT)a.lineType;
        return GPI_OK;
    }
    case PRIM_CHAR: {
        CHARBUNDLE *b = (CHARBUNDLE *)ppbunAttrs;
        if (flAttrMask & CBB_COLOR)
            b->lColor = a.charColor;
        if (flAttrMask & CBB_BACK_COLOR)
            b->lBackColor = a.charBack;
        if (flAttrMask & CBB_MIX_MODE)
            b->usMixMode = (USHORT)a.charMix;
        if (flAttrMask & CBB_BACK_MIX_MODE)
            b->usBackMixMode = (USHORT)a.charBackMix;
        if (flAttrMask & CBB_SET)
            b->usSet = (USHORT)a.charSet;
        // Passed on as stored, so an unset box reads (0,0) here, whereas GpiQueryCharBox puts the
        // default in its place.
        if (flAttrMask & CBB_BOX)
            b->sizfxCell = a.charBox;
        if (flAttrMask & CBB_SHEAR)
            b->ptlShear = a.charShear;
        // One bit again covers both directions, matching SetCharBundle.
        if (flAttrMask & CBB_TEXT_ALIGN) {
            b->usTextAlignHoriz = (USHORT)a.alignH;
            b->usTextAlignVert = (USHORT)a.alignV;
        }
        return GPI_OK;
    }
    case PRIM_AREA: {
        AREABUNDLE *b = (AREABUNDLE *)ppbunAttrs;
        if (flAttrMask & ABB_COLOR)
            b->lColor = a.areaColor;
        if (flAttrMask & ABB_BACK_COLOR)
            b->lBackColor = a.areaBack;
        if (flAttrMask & ABB_MIX_MODE)
            b->usMixMode = (USHORT)a.areaMix;
        if (flAttrMask & ABB_BACK_MIX_MODE)
            b->usBackMixMode = (USHORT)a.areaBackMix;
        if (flAttrMask & ABB_SET)
            b->usSet = (USHORT)a.patternSet;
        if (flAttrMask & ABB_SYMBOL)
            b->usSymbol = (USHORT)a.patternSymbol;
        if (flAttrMask & ABB_REF_POINT)
            b->ptlRefPoint = a.patternRef;
        return GPI_OK;
    }
    case PRIM_IMAGE: {
        IMAGEBUNDLE *b = (IMAGEBUNDLE *)ppbunAttrs;
        if (flAttrMask & IBB_COLOR)
            b->lColor = a.imageColor;
        if (flAttrMask & IBB_BACK_COLOR)
            b->lBackColor = a.imageBack;
        if (flAttrMask & IBB_MIX_MODE)
            b->usMixMode = (USHORT)a.imageMix;
        if (flAttrMask & IBB_BACK_MIX_MODE)
            b->usBackMixMode = (USHORT)a.imageBackMix;
        return GPI_OK;
    }
    // Reached before any field has been written, so the caller's bundle is unchanged.
    default:
        return Fail(PMERR_INV_GPI_PARM, GPI_ALTERROR);
    }
}

// The font must have been created under this id first, for example by GpiCreateLogFont.
BOOL GpiSetCharSet(HPS hps, LONG lLcid)
{
    return WithPS(hps, [&](PS *ps) {
        if (!ValidCharSet(ps, lLcid))
            return false;
        ps->a.charSet = lLcid;
        return true;
    });
}

LONG GpiQueryCharSet(HPS hps)
{
    return QueryPS(hps, [](PS *ps) { return ps->a.charSet; });
}

// The size is stored unchecked; (0,0) is kept too and is read by the query below as no box set.
BOOL GpiSetCharBox(HPS hps, PSIZEF psizfxBox)
{
    return WithPS(hps, [&](PS *ps) {
        if (!psizfxBox)
            return false;
        ps->a.charBox = *psizfxBox;
        return true;
    });
}

BOOL GpiQueryCharBox(HPS hps, PSIZEF psizfxSize)
{
    return WithPS(hps, [&](PS *ps) {
        // Only a box with both sides zero is replaced by DefaultCharBox; (0, n) with n nonzero is
        // returned as it is.
        if (!psizfxSize)
            return false;
        *psizfxSize = (ps->a.charBox.cx == 0 && ps->a.charBox.cy == 0) ? DefaultCharBox()
                                                                       : ps->a.charBox;
        return true;
    });
}

BOOL GpiSetCharShear(HPS hps, PPOINTL pptlShear)
{
    return WithPS(hps, [&](PS *ps) {
        // A zero vector has no direction. The character bundle refuses it as well, so neither call
        // can store one.
        if (!pptlShear || (pptlShear->x == 0 && pptlShear->y == 0))
            return false;
        ps->a.charShear = *pptlShear;
        return true;
    });
}

BOOL GpiQueryCharShear(HPS hps, PPOINTL pptlShear)
{
    return WithPS(hps, [&](PS *ps) {
        if (!pptlShear)
            return false;
        *pptlShear = ps->a.charShear;
        return true;
    });
}

BOOL GpiSetTextAlignment(HPS hps, LONG lHoriz, LONG lVert)
{
    return WithPS(hps, [&](PS *ps) {
        // Works on this call's own parameters, which then hold the values to store. After setting
        // TA_NORMAL_HORIZ and TA_NORMAL_VERT, a query therefore returns TA_LEFT and TA_BASE.
        if (!NormaliseAlignment(&lHoriz, &lVert))
            return false;
        ps->a.alignH = lHoriz;
        ps->a.alignV = lVert;
        return true;
    });
}

BOOL GpiQueryTextAlignment(HPS hps, PLONG plHoriz, PLONG plVert)
{
    return WithPS(hps, [&](PS *ps) {
        // Both pointers are checked before either is written, so a refused call leaves no half
        // answer.
        if (!plHoriz || !plVert)
            return false;
        *plHoriz = ps->a.alignH;
        *plVert = ps->a.alignV;
        return true;
    });
}

// The four parameters are copied as a block without a check of their values.
BOOL GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams)
{
    return WithPS(hps, [&](PS *ps) {
        if (!parcpArcParams)
            return false;
        ps->a.arc = *parcpArcParams;
        return true;
    });
}

BOOL GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams)
{
    return WithPS(hps, [&](PS *ps) {
        if (!parcpArcParams)
            return false;
        *parcpArcParams = ps->a.arc;
        return true;
    });
}

} // extern "C"
