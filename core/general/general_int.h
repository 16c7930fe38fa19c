/*
 * general_int.h --
 *
 *	What the sources of the general commands share: their messages, the
 *	matching of their words, and the "-displayof" argument.  Every
 *	command here takes the application's main window as client data.
 */
#ifndef ZEL_CORE_GENERAL_GENERAL_INT_H
#define ZEL_CORE_GENERAL_GENERAL_INT_H

#include "core/window/window_int.h"

/*
 * Appends "wrong # args: should be \"", the command word and the tail
 * (which closes the quote) to the result; returns 1.
 */
extern "C" int ZelUsageError(Mox_Interp *interp, Arg command, const char *tail);

/* Appends "bad option \"word\": must be " and the choices; returns 1. */
extern "C" int ZelBadOption(Mox_Interp *interp, const char *word,
                            const char *choices);

/*
 * 1 when word is a prefix of name that is at least minLength characters
 * long.  A minLength of 0 lets the empty word match.
 */
extern "C" int ZelMatchesPrefix(const char *word, const char *name,
                                size_t minLength);

/*
 * 1 when word names the "-displayof" option: two characters at least,
 * with or without its dash.
 */
extern "C" int ZelIsDisplayof(const char *word);

/*
 * The window that "-displayof window" names, looked up in the
 * application of tkwin; NULL with a message when the option word is not
 * "-displayof" or there is no such window.
 */
extern "C" Zel_Window *ZelGetDisplayof(Mox_Interp *interp, Zel_Window *tkwin,
                                       Arg option, Arg window);

/* The widget value of a window into the result; nothing for NULL. */
extern "C" void ZelWindowResult(Mox_Interp *interp, Zel_Window *winPtr);

#endif /* ZEL_CORE_GENERAL_GENERAL_INT_H */
