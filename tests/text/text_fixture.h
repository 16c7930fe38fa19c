// What the text tests share: a widget record holding only what the tree,
// the marks and the tags use, with the debug flag on, so that every
// change ends with the tree's full check; and readers of lines,
// segments and positions in 0-based line numbers.
#ifndef ZEL_TESTS_TEXT_TEXT_FIXTURE_H
#define ZEL_TESTS_TEXT_TEXT_FIXTURE_H

// The standard headers go first: Perl's macros (do_open, seed, ...) break
// them.  A test includes its own standard headers before this one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ext/Text/btree_int.h"
#include "text/test_tables.h"

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    ZelTextIndex At(int line, int charIndex);
    void Insert(int line, int charIndex, const char *chars);
    void Delete(int line1, int char1, int line2, int char2);
    void Tag(const char *name, int line1, int char1, int line2, int char2, bool add = true);
    ZelTextSegment *SetMark(const char *name, int line, int charIndex);
    void SetGravity(ZelTextSegment *markPtr, bool left);

    // Where a mark is, as line and position.
    std::pair<int, int> MarkAt(const char *name);
    // Every line's characters, the extra last line included.
    std::vector<std::string> Lines();
    // A line's segments: characters as they stand, "+tag" and "-tag" for
    // toggles, "@name" for a right-gravity mark and "@name<" for a left one.
    std::vector<std::string> Segments(int line);
    // The message of the panic fn raises, "" when it raises none.
    static std::string PanicOf(const std::function<void()> &fn);

    Node *Root() { return text->tree->rootPtr; }

    ZelText *text = nullptr;
};

// The characters of a line.
std::string LineChars(ZelTextLine *linePtr);

#endif
