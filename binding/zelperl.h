/*
 * zelperl.h --
 *
 *	How the binding layer includes Perl.  Every source of zelmain that
 *	speaks to Perl includes this header, never perl.h directly, so that
 *	the context and the conflicting macros are settled in one place.
 */
#ifndef ZEL_BINDING_ZELPERL_H
#define ZEL_BINDING_ZELPERL_H

#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

/* Perl's short names that collide with toolkit names. */
#undef Move
#undef Copy
#undef Null

#endif /* ZEL_BINDING_ZELPERL_H */
