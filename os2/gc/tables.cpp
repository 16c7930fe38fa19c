/*
 * tables.cpp --
 *
 *	The X11 GC functions as platform mixes (for lines, areas and text)
 *	and as ternary raster operations (for bit-block transfers, source
 *	0xCC and destination 0xAA).
 */
#include "os2/gc/gc.h"

extern "C" const LONG ZelOS2MixTable[16] = {
    FM_ZERO,        /* GXclear */
    FM_AND,         /* GXand */
    FM_MASKSRCNOT,  /* GXandReverse */
    FM_OVERPAINT,   /* GXcopy */
    FM_SUBTRACT,    /* GXandInverted */
    FM_LEAVEALONE,  /* GXnoop */
    FM_XOR,         /* GXxor */
    FM_OR,          /* GXor */
    FM_NOTMERGESRC, /* GXnor */
    FM_NOTXORSRC,   /* GXequiv */
    FM_INVERT,      /* GXinvert */
    FM_MERGESRCNOT, /* GXorReverse */
    FM_NOTCOPYSRC,  /* GXcopyInverted */
    FM_MERGENOTSRC, /* GXorInverted */
    FM_NOTMASKSRC,  /* GXnand */
    FM_ONE,         /* GXset */
};

extern "C" const LONG ZelOS2RopTable[16] = {
    0x00, /* GXclear */
    0x88, /* GXand */
    0x44, /* GXandReverse */
    0xCC, /* GXcopy */
    0x22, /* GXandInverted */
    0xAA, /* GXnoop */
    0x66, /* GXxor */
    0xEE, /* GXor */
    0x11, /* GXnor */
    0x99, /* GXequiv */
    0x55, /* GXinvert */
    0xDD, /* GXorReverse */
    0x33, /* GXcopyInverted */
    0xBB, /* GXorInverted */
    0x77, /* GXnand */
    0xFF, /* GXset */
};

/* The core and the modules write the function field themselves; only
 * its four bits name a function. */
LONG
ZelOS2GCMix(GC gc)
{
    return ZelOS2MixTable[gc->function & 0xF];
}

LONG
ZelOS2GCRop(GC gc)
{
    return ZelOS2RopTable[gc->function & 0xF];
}
