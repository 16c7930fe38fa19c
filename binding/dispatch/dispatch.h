/*
 * dispatch.h --
 *
 *	What the sources of command dispatch share among themselves.
 */
#ifndef ZEL_BINDING_DISPATCH_DISPATCH_H
#define ZEL_BINDING_DISPATCH_DISPATCH_H

#include "binding/zelperl.h"
#include "zel/types.h"

/*
 * A private copy of `items` Perl values, each held until the enclosing
 * Perl scope is left: an argument vector that survives a callback that
 * grows and moves the Perl stack.  The record lives on the caller's
 * frame, which must outlast that scope; short vectors stay inside it.
 */
struct ZelHeldArgs {
    int count;
    Arg *argv;
    Arg inline_[8];
};
Arg *ZelHoldArguments(pTHX_ ZelHeldArgs *held, int items, SV **args);

/* "-", an ASCII letter, then only letters, digits and "_". */
int ZelIsOptionLike(pTHX_ SV *sv);

/* The option and target words of Zel::Widget::SelectionGet: the names
 * they set (left null for the defaults), or the index of a bad option. */
int ZelParseSelectionWords(pTHX_ int count, SV **words, const char **selection,
                           const char **target);

#endif /* ZEL_BINDING_DISPATCH_DISPATCH_H */
