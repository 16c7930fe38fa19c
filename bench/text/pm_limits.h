/*
 * pm_limits.h --
 *
 *	The stand-in's own speed for an area of a window's size, as
 *	bench/pm_gfx measures it: solid fills and copies between memory
 *	bitmaps, per second.  Kept apart from the text's code, which cannot
 *	include the platform's headers.
 */
#ifndef ZEL_BENCH_TEXT_PM_LIMITS_H
#define ZEL_BENCH_TEXT_PM_LIMITS_H

/* Fills of a width x height area per second. */
double PmFillRate(int width, int height, double seconds);

/* Copies of a width x height area between two bitmaps per second. */
double PmCopyRate(int width, int height, double seconds);

#endif
