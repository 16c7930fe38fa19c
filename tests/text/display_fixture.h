// Text widgets on the platform stand-in, for the tests of the display:
// an application started once for the program, texts made by the
// module's own creation command, placed and mapped by hand, their
// commands run as a method call would run them, and what the
// redisplay did read from the module's counts.  Compiled as module
// code: zelmain is reached through the tables.
#ifndef ZEL_TESTS_TEXT_DISPLAY_FIXTURE_H
#define ZEL_TESTS_TEXT_DISPLAY_FIXTURE_H

// The standard headers go first: Perl's macros break them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/Text/display/display.h"

// A font whose "0" is 7 pixels wide.
extern const char *const kSmallFont;

class DisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A text ".t" with the options, placed at 0, 0 with the window size
    // given (0: the size it asks for), mapped and drawn; the counts are
    // cleared after.
    ZelText *NewText(std::vector<const char *> options, int width = 0, int height = 0);
    // The widget command with these words after the path; "" or the
    // error message.
    std::string Command(ZelText *textPtr, std::vector<const char *> words);
    // The result of the last command.
    std::string Result();
    void Resize(ZelText *textPtr, int width, int height);
    // Serves events and idle work until none is left.
    void Drain();
    // The first position of each display line shown, as "line.char".
    std::vector<std::string> Starts(ZelText *textPtr);
    std::string Top(ZelText *textPtr);
    // Lines "1".."n" of the form "line <n>".
    static std::string NumberedLines(int count);

    static Mox_Interp *interp;
    static Zel_Window *mainWin;
};

std::string IndexString(const ZelTextIndex &index);

#endif
