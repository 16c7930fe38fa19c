/*
 * focus_int.h --
 *
 *	What the focus and grab sources share.
 */
#ifndef ZEL_CORE_FOCUS_INT_H
#define ZEL_CORE_FOCUS_INT_H

#include "core/window/window_int.h"

/* The state bits of the five mouse buttons. */
#define ZEL_ALL_BUTTONS \
    (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask)

/* Crossing events for grabs, queued behind the mark (crossing.cpp). */
extern "C" void ZelSynthCrossing(Zel_Window *sourcePtr, Zel_Window *destPtr,
                                 int mode, int leave, int enter);

#endif /* ZEL_CORE_FOCUS_INT_H */
