// Text widgets in an embedded application (tests/support/embedded_app.h),
// for the display tests and the display benchmark: a text made by the
// module's creation command, its widget command run as a method call
// runs it, and the event loop served until nothing is left.  Module
// code: zelmain is reached through the tables.
#ifndef ZEL_TESTS_TEXT_TEXT_APP_H
#define ZEL_TESTS_TEXT_TEXT_APP_H

// The standard headers go first: Perl's macros break them.
#include <vector>

#include "ext/Text/text.h"

// The record of a new text at path, child of mainWin, with the options;
// NULL with the message in the result.
ZelText *TextAppCreate(Mox_Interp *interp, Zel_Window *mainWin, const char *path,
                       const std::vector<const char *> &options);
// The widget command with these words after the text's path; its status,
// the result in the interpreter.
int TextAppCommand(Mox_Interp *interp, ZelText *textPtr, const std::vector<const char *> &words);
// Serves events and idle work until none is left.
void TextAppDrain();

#endif
