/*
 * uvar.h --
 *
 *	Traces and links both ride on Perl's uvar magic ('U'): a get and a
 *	set procedure with one index word.  Perl refuses a second 'U' entry
 *	through sv_magic, so both kinds are attached with sv_magicext and
 *	unlinked by hand; these are the shared chain helpers.
 */
#ifndef ZEL_BINDING_VARS_UVAR_H
#define ZEL_BINDING_VARS_UVAR_H

#include "binding/zelperl.h"

/* A new uvar entry, first in the chain (Perl's own order) or last. */
MAGIC *ZelAddUvar(pTHX_ SV *sv, I32 (*get)(pTHX_ IV, SV *),
                  I32 (*set)(pTHX_ IV, SV *), IV index, int atEnd);

/* The uvar record of a magic entry, or null for other kinds. */
struct ufuncs *ZelUvarOf(MAGIC *mg);

/* Unlinks and frees every uvar entry for which `drop` says yes (all of
 * them when drop is null), then settles the value's magic flags.  The
 * trace record behind a removed entry goes with it.  Inside the value's
 * own magic the entries are left in the chain, inert, for a later call. */
void ZelRemoveUvars(pTHX_ SV *sv, int (*drop)(struct ufuncs *uf, void *arg),
                    void *arg);

/* Releases the trace record behind a uvar entry, if it is a trace. */
void ZelReleaseTrace(pTHX_ struct ufuncs *uf);

#endif /* ZEL_BINDING_VARS_UVAR_H */
