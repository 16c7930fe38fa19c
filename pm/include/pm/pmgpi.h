/*
 * pmgpi.h --
 *
 *	The graphics calls of the platform stand-in: memory device contexts,
 *	presentation spaces and their attributes, bitmaps and bit-block
 *	transfers, lines, areas and arcs, text, colours, palettes and
 *	logical colour tables, regions, and the few window-manager calls
 *	that draw (fill, scroll, system colours, palette realisation).
 *
 *	Coordinates are the platform's: x to the right, y up from the bottom
 *	of the drawable.  For a drawable of height H, device row 0 is the top:
 *	an area [xl, xr) x [yb, yt) covers rows H-yt .. H-yb-1, and a point
 *	(px, py) addresses row H-py.  Colours are 0xRRGGBB values, or palette
 *	indices on a device with a palette manager, or logical colour table
 *	indices once a presentation space has loaded a table.
 */
#ifndef PM_PMGPI_H
#define PM_PMGPI_H

#include "pm/os2def.h"
#include "pm/pmerr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- results --- */

#define GPI_ERROR 0L
#define GPI_OK 1L
#define GPI_HITS 2L
#define GPI_ALTERROR (-1L)
#define DEV_ERROR 0L
#define DEV_OK 1L
#define HBM_ERROR ((HBITMAP)-1)
#define PAL_ERROR (-1L)

/* --- device contexts --- */

#define OD_MEMORY 8L

typedef PSZ *PDEVOPENDATA;

/* The data items of DevOpenDC, in this order (the count says how many
 * are given). */
typedef struct {
    PSZ pszLogAddress;
    PSZ pszDriverName;
    PVOID pdriv;
    PSZ pszDataType;
    PSZ pszComment;
    PSZ pszQueueProcName;
    PSZ pszQueueProcParams;
    PSZ pszSpoolerParams;
    PSZ pszNetworkParams;
} DEVOPENSTRUC, *PDEVOPENSTRUC;

/* Device capability indices (DevQueryCaps), CAPS_COUNT in all. */
#define CAPS_WIDTH 0L                 /* pels */
#define CAPS_HEIGHT 1L                /* pels */
#define CAPS_HORIZONTAL_RESOLUTION 2L /* pels per metre */
#define CAPS_VERTICAL_RESOLUTION 3L   /* pels per metre */
#define CAPS_HORIZONTAL_FONT_RES 4L   /* pels per inch */
#define CAPS_VERTICAL_FONT_RES 5L     /* pels per inch */
#define CAPS_COLOR_PLANES 6L
#define CAPS_COLOR_BITCOUNT 7L
#define CAPS_COLORS 8L                /* distinct colours at one time */
#define CAPS_PHYS_COLORS 9L
#define CAPS_COLOR_INDEX 10L          /* highest colour index */
#define CAPS_COLOR_TABLE_SUPPORT 11L  /* CAPS_COLTABL_* */
#define CAPS_ADDITIONAL_GRAPHICS 12L  /* CAPS_PALETTE_MANAGER ... */
#define CAPS_CHAR_WIDTH 13L
#define CAPS_CHAR_HEIGHT 14L
#define CAPS_FOREGROUND_MIX_SUPPORT 15L
#define CAPS_BACKGROUND_MIX_SUPPORT 16L
#define CAPS_BITMAP_FORMATS 17L
#define CAPS_TECHNOLOGY 18L
#define CAPS_COUNT 40L

#define CAPS_COLTABL_RGB_8 0x0001L
#define CAPS_PALETTE_MANAGER 0x0100L
#define CAPS_TECH_RASTER_DISPLAY 2L

HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount,
              PDEVOPENDATA pdopData, HDC hdcComp);
LONG DevCloseDC(HDC hdc);
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG *alArray);

/* --- presentation spaces --- */

#define PU_PELS 0x0008L
#define GPIT_NORMAL 0x0000L
#define GPIT_MICRO 0x1000L
#define GPIA_NOASSOC 0x0000L
#define GPIA_ASSOC 0x4000L

#define CM_DEFAULT 0L
#define CM_MODE1 1L
#define CM_MODE2 2L
#define CM_MODE3 3L

HPS GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlSize, ULONG flOptions);
BOOL GpiDestroyPS(HPS hps);
BOOL GpiAssociate(HPS hps, HDC hdc);
HDC GpiQueryDevice(HPS hps);
BOOL GpiSetCharMode(HPS hps, LONG lMode);
LONG GpiQueryCharMode(HPS hps);

/* The screen presentation space: the whole framebuffer, over every
 * window; released with WinReleasePS. */
HPS WinGetScreenPS(HWND hwndDesktop);

/* --- attributes --- */

#define FM_DEFAULT 0
#define FM_OR 1
#define FM_OVERPAINT 2
#define FM_XOR 4
#define FM_LEAVEALONE 5
#define FM_AND 6
#define FM_SUBTRACT 7
#define FM_MASKSRCNOT 8
#define FM_ZERO 9
#define FM_NOTMERGESRC 10
#define FM_NOTXORSRC 11
#define FM_INVERT 12
#define FM_MERGESRCNOT 13
#define FM_NOTCOPYSRC 14
#define FM_MERGENOTSRC 15
#define FM_NOTMASKSRC 16
#define FM_ONE 17

/* Background mixes share the numbering of the mixes; BM_DEFAULT is
 * leave-alone. */
#define BM_DEFAULT 0
#define BM_OR 1
#define BM_OVERPAINT 2
#define BM_XOR 4
#define BM_LEAVEALONE 5

#define PATSYM_DEFAULT 0L
#define PATSYM_NOSHADE 15L
#define PATSYM_SOLID 16L

#define LCID_DEFAULT 0L
#define LCID_ALL (-1L)
#define LCID_PATTERN_BITMAP 254L /* the local id of a bitmap pattern */

#define LINETYPE_DEFAULT 0L
#define LINETYPE_SOLID 7L
#define LINETYPE_INVISIBLE 8L

#define LINEWIDTH_DEFAULT 0L
#define LINEWIDTH_NORMAL 0x00010000L
#define LINEWIDTH_THICK 0x00020000L

#define PRIM_LINE 1L
#define PRIM_CHAR 2L
#define PRIM_AREA 4L
#define PRIM_IMAGE 5L

#define LBB_COLOR 0x0001L
#define LBB_BACK_COLOR 0x0002L
#define LBB_MIX_MODE 0x0004L
#define LBB_BACK_MIX_MODE 0x0008L
#define LBB_WIDTH 0x0010L
#define LBB_TYPE 0x0040L

#define CBB_COLOR 0x0001L
#define CBB_BACK_COLOR 0x0002L
#define CBB_MIX_MODE 0x0004L
#define CBB_BACK_MIX_MODE 0x0008L
#define CBB_SET 0x0010L
#define CBB_BOX 0x0040L
#define CBB_SHEAR 0x0100L
#define CBB_TEXT_ALIGN 0x0200L

#define ABB_COLOR 0x0001L
#define ABB_BACK_COLOR 0x0002L
#define ABB_MIX_MODE 0x0004L
#define ABB_BACK_MIX_MODE 0x0008L
#define ABB_SET 0x0010L
#define ABB_SYMBOL 0x0020L
#define ABB_REF_POINT 0x0040L

#define IBB_COLOR 0x0001L
#define IBB_BACK_COLOR 0x0002L
#define IBB_MIX_MODE 0x0004L
#define IBB_BACK_MIX_MODE 0x0008L

typedef struct {
    FIXED cx;
    FIXED cy;
} SIZEF, *PSIZEF;

typedef struct {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    FIXED fxWidth;
    LONG lGeomWidth;
    USHORT usType;
    USHORT usEnd;
    USHORT usJoin;
    USHORT usReserved;
} LINEBUNDLE, *PLINEBUNDLE;

typedef struct {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    USHORT usSet;
    USHORT usReserved;
    SIZEF sizfxCell;
    POINTL ptlShear;
    USHORT usTextAlignHoriz;
    USHORT usTextAlignVert;
} CHARBUNDLE, *PCHARBUNDLE;

typedef struct {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    USHORT usSet;
    USHORT usSymbol;
    POINTL ptlRefPoint;
} AREABUNDLE, *PAREABUNDLE;

typedef struct {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
} IMAGEBUNDLE, *PIMAGEBUNDLE;

typedef PVOID PBUNDLE;

/* GpiSetColor and GpiSetMix set every primitive's colour or mix;
 * GpiSetBackColor and GpiSetBackMix every background.  The queries answer
 * the area primitive's value. */
BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
LONG GpiQueryBackColor(HPS hps);
BOOL GpiSetMix(HPS hps, LONG lMixMode);
LONG GpiQueryMix(HPS hps);
BOOL GpiSetBackMix(HPS hps, LONG lMixMode);
LONG GpiQueryBackMix(HPS hps);
BOOL GpiSetPattern(HPS hps, LONG lPatternSymbol);
LONG GpiQueryPattern(HPS hps);
BOOL GpiSetPatternSet(HPS hps, LONG lSet);
LONG GpiQueryPatternSet(HPS hps);
BOOL GpiSetPatternRefPoint(HPS hps, PPOINTL pptlRefPoint);
BOOL GpiQueryPatternRefPoint(HPS hps, PPOINTL pptlRefPoint);
BOOL GpiSetLineType(HPS hps, LONG lLineType);
LONG GpiQueryLineType(HPS hps);
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth);
FIXED GpiQueryLineWidth(HPS hps);
BOOL GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask,
                 PBUNDLE ppbunAttrs);
LONG GpiQueryAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, PBUNDLE ppbunAttrs);

/* --- lines, boxes, arcs and areas --- */

#define DRO_FILL 1L
#define DRO_OUTLINE 2L
#define DRO_OUTLINEFILL 3L

#define BA_NOBOUNDARY 0L
#define BA_BOUNDARY 1L
#define BA_ALTERNATE 0L
#define BA_WINDING 2L

#define POLYGON_ALTERNATE 0L
#define POLYGON_WINDING 2L

typedef struct {
    LONG lP;
    LONG lQ;
    LONG lR;
    LONG lS;
} ARCPARAMS, *PARCPARAMS;

typedef struct {
    ULONG ulPoints;
    PPOINTL aPointl;
} POLYGON, *PPOLYGON;

BOOL GpiMove(HPS hps, PPOINTL pptlPoint);
BOOL GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint);
BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint);
LONG GpiLine(HPS hps, PPOINTL pptlEndPoint);
LONG GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints);
LONG GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound);
LONG GpiPolygons(HPS hps, ULONG ulCount, PPOLYGON aplgn, ULONG flOptions, ULONG flModel);
BOOL GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams);
BOOL GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams);
LONG GpiPartialArc(HPS hps, PPOINTL pptlCenter, FIXED fxMultiplier,
                   FIXED fxStartAngle, FIXED fxSweepAngle);
BOOL GpiBeginArea(HPS hps, ULONG flOptions);
LONG GpiEndArea(HPS hps);

/* Fills [xl, xr) x [yb, yt) in lColor with the PS's area mix. */
BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor);

/* --- bitmaps and bit-block transfers --- */

#define CBM_INIT 0x0004L

#define ROP_ZERO 0x00L
#define ROP_NOTSRCERASE 0x11L
#define ROP_NOTSRCCOPY 0x33L
#define ROP_SRCERASE 0x44L
#define ROP_DSTINVERT 0x55L
#define ROP_PATINVERT 0x5AL
#define ROP_SRCINVERT 0x66L
#define ROP_SRCAND 0x88L
#define ROP_MERGEPAINT 0xBBL
#define ROP_MERGECOPY 0xC0L
#define ROP_SRCCOPY 0xCCL
#define ROP_SRCPAINT 0xEEL
#define ROP_PATCOPY 0xF0L
#define ROP_ONE 0xFFL

#define BBO_OR 0L
#define BBO_AND 1L
#define BBO_IGNORE 2L

typedef struct {
    BYTE bBlue;
    BYTE bGreen;
    BYTE bRed;
    BYTE fcOptions;
} RGB2, *PRGB2;

#define PM_BITMAP_HEADER_FIELDS \
    ULONG cbFix;                \
    ULONG cx;                   \
    ULONG cy;                   \
    USHORT cPlanes;             \
    USHORT cBitCount;           \
    ULONG ulCompression;        \
    ULONG cbImage;              \
    ULONG cxResolution;         \
    ULONG cyResolution;         \
    ULONG cclrUsed;             \
    ULONG cclrImportant;        \
    USHORT usUnits;             \
    USHORT usReserved;          \
    USHORT usRecording;         \
    USHORT usRendering;         \
    ULONG cSize1;               \
    ULONG cSize2;               \
    ULONG ulColorEncoding;      \
    ULONG ulIdentifier;

/* The bitmap header.  cbFix tells how much of it the caller filled in,
 * counted as 4 bytes per ULONG and 2 per USHORT in field order: 16 covers
 * cx .. cBitCount, 36 reaches cclrUsed, 64 is the whole header.  Fields
 * beyond cbFix read as 0. */
typedef struct {
    PM_BITMAP_HEADER_FIELDS
} BITMAPINFOHEADER2, *PBITMAPINFOHEADER2;

/* A header followed by its colour table: cclrUsed entries, or 2^cBitCount
 * when cclrUsed is 0 (bit counts up to 8). */
typedef struct {
    PM_BITMAP_HEADER_FIELDS
    RGB2 argbColor[1];
} BITMAPINFO2, *PBITMAPINFO2;

HBITMAP GpiCreateBitmap(HPS hps, PBITMAPINFOHEADER2 pbmpNew, ULONG flOptions,
                        PBYTE pbInitData, PBITMAPINFO2 pbmiInfoTable);
BOOL GpiDeleteBitmap(HBITMAP hbm);
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);
BOOL GpiSetBitmapId(HPS hps, HBITMAP hbm, LONG lLcid);
HBITMAP GpiQueryBitmapHandle(HPS hps, LONG lLcid);
BOOL GpiDeleteSetId(HPS hps, LONG lLcid);
BOOL GpiSetBitmapDimension(HBITMAP hbm, PSIZEL psizlBitmapDimension);
BOOL GpiQueryBitmapDimension(HBITMAP hbm, PSIZEL psizlBitmapDimension);
BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, PBITMAPINFOHEADER2 pbmpData);
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints,
               LONG lRop, ULONG flOptions);
/* Bits of whole rows, counted from the bitmap's bottom row; rows run bottom
 * to top, each padded to 4 bytes.  Answers the number of rows moved. */
LONG GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                      PBITMAPINFO2 pbmiInfoTable);
LONG GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                        PBITMAPINFO2 pbmiInfoTable);
/* Moves the source rectangle aptl[2..3] of the data (rows from the bottom)
 * to the target rectangle aptl[0..1] of the PS; both are [l, r) x [b, t)
 * and of one size. */
LONG GpiDrawBits(HPS hps, PVOID pBits, PBITMAPINFO2 pbmiInfoTable, LONG lCount,
                 PPOINTL aptlPoints, LONG lRop, ULONG flOptions);

/* --- colours, palettes and logical colour tables --- */

#define LCOL_RESET 0x0001L
#define LCOLF_INDRGB 1L
#define LCOLF_CONSECRGB 2L
#define LCOLF_RGB 3L

#define QCD_LCT_FORMAT 0L
#define QCD_LCT_LOINDEX 1L
#define QCD_LCT_HIINDEX 2L

#define QLCT_ERROR (-1L)

/* System colour indices. */
#define SYSCLR_APPWORKSPACE (-13L)
#define SYSCLR_INACTIVEBORDER (-14L)
#define SYSCLR_ACTIVEBORDER (-15L)
#define SYSCLR_CAPTIONTEXT (-16L)
#define SYSCLR_WINDOWTEXT (-17L)
#define SYSCLR_BUTTONTEXT (-18L) /* also the menu text */
#define SYSCLR_MENUTEXT (-18L)
#define SYSCLR_WINDOWFRAME (-19L)
#define SYSCLR_WINDOW (-20L)
#define SYSCLR_MENU (-21L)
#define SYSCLR_INACTIVECAPTION (-22L)
#define SYSCLR_ACTIVECAPTION (-23L)
#define SYSCLR_BACKGROUND (-24L) /* the desktop */
#define SYSCLR_SCROLLBAR (-25L)
#define SYSCLR_INACTIVECAPTIONTEXT (-31L)
#define SYSCLR_HIGHLIGHT (-32L)
#define SYSCLR_HIGHLIGHTTEXT (-33L)
#define SYSCLR_BUTTONSHADOW (-39L)
#define SYSCLR_BUTTONFACE (-40L)
#define SYSCLR_BUTTONHIGHLIGHT (-41L)
#define SYSCLR_DISABLEDTEXT (-46L)
#define SYSCLR_FIRST (-50L)

/* 0xRRGGBB of a system colour; 0 for an index outside SYSCLR_FIRST .. -1. */
LONG WinQuerySysColor(HWND hwndDesktop, LONG lColor, LONG lReserved);

HPAL GpiCreatePalette(HAB hab, ULONG flOptions, ULONG ulFormat, ULONG ulCount,
                      PULONG aulTable);
BOOL GpiDeletePalette(HPAL hpal);
HPAL GpiSelectPalette(HPS hps, HPAL hpal);
HPAL GpiQueryPalette(HPS hps);
/* Copies up to ulCount entries from ulStart; answers the palette's size. */
LONG GpiQueryPaletteInfo(HPAL hpal, HPS hps, ULONG flOptions, ULONG ulStart,
                         ULONG ulCount, PULONG aulArray);
BOOL GpiSetPaletteEntries(HPAL hpal, ULONG ulFormat, ULONG ulStart, ULONG ulCount,
                          PULONG aulTable);
/* Loads the PS's palette into the device; answers how many device
 * entries changed, or PAL_ERROR. */
LONG WinRealizePalette(HWND hwnd, HPS hps, PULONG pcclr);

LONG GpiQueryNearestColor(HPS hps, ULONG flOptions, LONG lRgbIn);
LONG GpiQueryColorIndex(HPS hps, ULONG flOptions, LONG lRgbColor);
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex);
BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart,
                            LONG lCount, PLONG alTable);
LONG GpiQueryLogColorTable(HPS hps, ULONG flOptions, LONG lStart, LONG lCount,
                           PLONG alArray);
BOOL GpiQueryColorData(HPS hps, LONG lCount, PLONG alArray);

/* --- regions --- */

#define RGN_ERROR 0L
#define RGN_NULL 1L
#define RGN_RECT 2L
#define RGN_COMPLEX 3L

#define CRGN_OR 1L
#define CRGN_COPY 2L
#define CRGN_XOR 4L
#define CRGN_AND 6L
#define CRGN_DIFF 7L

#define RRGN_ERROR 0L
#define RRGN_OUTSIDE 1L
#define RRGN_PARTIAL 2L
#define RRGN_INSIDE 3L

#define PRGN_ERROR 0L
#define PRGN_OUTSIDE 1L
#define PRGN_INSIDE 2L

#define RGN_ERROR_HANDLE ((HRGN)0)

HRGN GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles);
BOOL GpiDestroyRegion(HPS hps, HRGN hrgn);
BOOL GpiSetRegion(HPS hps, HRGN hrgn, LONG lCount, PRECTL arclRectangles);
LONG GpiCombineRegion(HPS hps, HRGN hrgnDest, HRGN hrgnSrc1, HRGN hrgnSrc2, LONG lMode);
LONG GpiQueryRegionBox(HPS hps, HRGN hrgn, PRECTL prclBound);
LONG GpiRectInRegion(HPS hps, HRGN hrgn, PRECTL prclRect);
LONG GpiPtInRegion(HPS hps, HRGN hrgn, PPOINTL pptlPoint);
BOOL GpiOffsetRegion(HPS hps, HRGN hrgn, PPOINTL pptlOffset);

/* --- window scrolling --- */

#define SW_SCROLLCHILDREN 0x0001UL /* accepted; children are not moved */
#define SW_INVALIDATERGN 0x0002UL

/* Moves the visible pixels of prclScroll (the whole window when null) by
 * (dx, dy), clipped to prclClip; the area left behind goes into hrgnUpdate
 * and prclUpdate in window coordinates.  Answers RGN_NULL when nothing was
 * left behind, else RGN_RECT or RGN_COMPLEX. */
LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, PRECTL prclScroll, PRECTL prclClip,
                     HRGN hrgnUpdate, PRECTL prclUpdate, ULONG fsScroll);

/* --- fonts and text --- */

#define FACESIZE 32

#define FONT_DEFAULT 1L
#define FONT_MATCH 2L

#define QF_PUBLIC 0x0001UL
#define QF_PRIVATE 0x0002UL

#define FATTR_SEL_ITALIC 0x0001
#define FATTR_SEL_UNDERSCORE 0x0002
#define FATTR_SEL_OUTLINE 0x0008
#define FATTR_SEL_STRIKEOUT 0x0010
#define FATTR_SEL_BOLD 0x0020

#define FATTR_FONTUSE_NOMIX 0x0002
#define FATTR_FONTUSE_OUTLINE 0x0004
#define FATTR_FONTUSE_TRANSFORMABLE 0x0008

#define FM_TYPE_FIXED 0x0001
#define FM_DEFN_OUTLINE 0x0001
#define FM_SEL_ITALIC 0x0001
#define FM_SEL_BOLD 0x0020

#define TA_NORMAL_HORIZ 1L
#define TA_LEFT 2L
#define TA_NORMAL_VERT 0x0100L
#define TA_BASE 0x0400L

#define TXTBOX_TOPLEFT 0
#define TXTBOX_BOTTOMLEFT 1
#define TXTBOX_TOPRIGHT 2
#define TXTBOX_BOTTOMRIGHT 3
#define TXTBOX_CONCAT 4
#define TXTBOX_COUNT 5

#define CHS_VECTOR 0x0001UL

/* The longest string one GpiCharString draws. */
#define GPI_MAX_CHARS 512L

typedef struct {
    USHORT usRecordLength;
    USHORT fsSelection;
    LONG lMatch;
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
} FATTRS, *PFATTRS;

typedef struct {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;   /* the first code point */
    SHORT sLastChar;    /* the last one, counted from sFirstChar */
    SHORT sDefaultChar; /* counted from sFirstChar */
    SHORT sBreakChar;   /* counted from sFirstChar */
    SHORT sNominalPointSize; /* decipoints */
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition; /* pels below the baseline */
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;  /* pels above the baseline */
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
} FONTMETRICS, *PFONTMETRICS;

/* Fonts of a face (all public fonts when pszFacename is null or empty):
 * fills up to *plReqFonts records and sets *plReqFonts to the number
 * filled; answers the number of fonts not returned, GPI_ALTERROR on error.
 * With *plReqFonts 0 it answers how many there are. */
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts,
                   LONG lMetricsLength, PFONTMETRICS afmMetrics);
LONG GpiCreateLogFont(HPS hps, PCSZ pszName, LONG lLcid, PFATTRS pfatAttrs);
BOOL GpiSetCharSet(HPS hps, LONG lLcid);
LONG GpiQueryCharSet(HPS hps);
BOOL GpiSetCharBox(HPS hps, PSIZEF psizfxBox);
BOOL GpiQueryCharBox(HPS hps, PSIZEF psizfxSize);
BOOL GpiSetCharShear(HPS hps, PPOINTL pptlShear);
BOOL GpiQueryCharShear(HPS hps, PPOINTL pptlShear);
BOOL GpiSetTextAlignment(HPS hps, LONG lHoriz, LONG lVert);
BOOL GpiQueryTextAlignment(HPS hps, PLONG plHoriz, PLONG plVert);
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);
BOOL GpiQueryWidthTable(HPS hps, LONG lFirstChar, LONG lCount, PLONG alData);
/* The text box relative to the start point: corners, then the point where
 * the next string would start. */
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2,
                     PPOINTL aptlPoints);
/* Positions of each character and the point after the last (lCount + 1
 * points), starting at the current position. */
BOOL GpiQueryCharStringPos(HPS hps, ULONG flOptions, LONG lCount, PCSZ pchString,
                           PLONG alXincrements, PPOINTL aptlPositions);
LONG GpiCharString(HPS hps, LONG lCount, PCSZ pchString);
LONG GpiCharStringAt(HPS hps, PPOINTL pptlStart, LONG lCount, PCSZ pchString);

#ifdef __cplusplus
}
#endif

#endif /* PM_PMGPI_H */
