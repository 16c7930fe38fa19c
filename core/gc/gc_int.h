/*
 * gc_int.h --
 *
 *	What the GC cache shows beyond its published functions: how many
 *	shared GCs it holds, so that tests can see a caller give back what
 *	it got.
 */
#ifndef ZEL_CORE_GC_INT_H
#define ZEL_CORE_GC_INT_H

int ZelGCCacheCount(void);

#endif /* ZEL_CORE_GC_INT_H */
