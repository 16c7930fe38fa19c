/*
 * zel.h --
 *
 *	The records of the toolkit core that code outside it reads field by
 *	field.  The window tree's records are in zel/window.h.
 */
#ifndef ZEL_ZEL_H
#define ZEL_ZEL_H

#include "zel/window.h"

#endif /* ZEL_ZEL_H */
