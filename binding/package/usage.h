/*
 * usage.h --
 *
 *	The argument-count check that every function of package Zel and of
 *	Zel::Widget makes first: a count outside what the usage message shows
 *	raises that message and does nothing else.
 */
#ifndef ZEL_BINDING_PACKAGE_USAGE_H
#define ZEL_BINDING_PACKAGE_USAGE_H

#include "binding/zelperl.h"

#define ZEL_USAGE_RANGE(minItems, maxItems, message) \
    do {                                             \
        if (items < (minItems) || items > (maxItems)) { \
            croak("%s", message);                    \
        }                                            \
    } while (0)

#define ZEL_USAGE(count, message) ZEL_USAGE_RANGE(count, count, message)

/* No upper limit ("..." in the message). */
#define ZEL_USAGE_AT_LEAST(minItems, message) ZEL_USAGE_RANGE(minItems, I32_MAX, message)

#endif /* ZEL_BINDING_PACKAGE_USAGE_H */
