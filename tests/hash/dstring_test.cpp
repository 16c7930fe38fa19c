// Dynamic strings live on their users' stacks: short texts must never
// allocate, and the record's fields are read directly by every module.
#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <string>

#include "embedded_perl.h"
#include "zel/api.h"
#include "zel/dstring.h"

namespace {

TEST(DString, KeepsOneHundredNinetyNineBytesInlineMovesAtTwoHundred)
{
    Mox_DString ds;
    Mox_DStringInit(&ds);
    EXPECT_EQ(ds.string, ds.staticSpace);
    EXPECT_STREQ(ds.string, "");
    EXPECT_EQ(ds.spaceAvl, 200);

    std::string text(199, 'x');
    EXPECT_EQ(Mox_DStringAppend(&ds, text.c_str(), 199), ds.string);
    EXPECT_EQ(ds.string, ds.staticSpace);
    EXPECT_EQ(Mox_DStringLength(&ds), 199);
    EXPECT_EQ(ds.spaceAvl, 200);

    Mox_DStringAppend(&ds, "y", 1);
    EXPECT_NE(ds.string, ds.staticSpace);
    EXPECT_EQ(ds.spaceAvl, 400);
    EXPECT_EQ(Mox_DStringValue(&ds), text + "y");
    Mox_DStringFree(&ds);
    EXPECT_EQ(ds.string, ds.staticSpace);
    EXPECT_EQ(ds.length, 0);
    EXPECT_EQ(ds.spaceAvl, 200);
    EXPECT_STREQ(ds.string, "");
}

TEST(DString, AppendLengths)
{
    Mox_DString ds;
    Mox_DStringInit(&ds);
    Mox_DStringAppend(&ds, "abc\0def", -1);  // up to the NUL
    EXPECT_EQ(ds.length, 3);
    EXPECT_STREQ(ds.string, "abc");

    ds.string[3] = '!';
    Mox_DStringAppend(&ds, "ignored", 0);  // nothing, but the NUL again
    EXPECT_EQ(ds.length, 3);
    EXPECT_EQ(ds.string[3], '\0');

    Mox_DStringAppend(&ds, "x\0y", 3);  // NULs inside are kept
    EXPECT_EQ(ds.length, 6);
    EXPECT_EQ(std::string(ds.string, 7), std::string("abcx\0y\0", 7));
    Mox_DStringFree(&ds);
}

TEST(DString, AppendingByteByByteCopiesLogarithmically)
{
    Mox_DString ds;
    Mox_DStringInit(&ds);
    std::string expected;
    int moves = 0;
    for (int i = 0; i < 100000; i++) {
        char *before = ds.string;
        char c = (char)('a' + i % 26);
        Mox_DStringAppend(&ds, &c, 1);
        expected += c;
        moves += ds.string != before;
    }
    EXPECT_EQ(ds.string, expected);
    EXPECT_LE(moves, 10);  // 200, 400, 800, ... up to 100000
    Mox_DStringFree(&ds);
}

TEST(DString, SetLengthCutsAndGrows)
{
    Mox_DString ds;
    Mox_DStringInit(&ds);
    Mox_DStringAppend(&ds, "0123456789", -1);
    Mox_DStringSetLength(&ds, 5);
    EXPECT_EQ(ds.length, 5);
    EXPECT_STREQ(ds.string, "01234");
    EXPECT_EQ(ds.string, ds.staticSpace);

    Mox_DStringSetLength(&ds, 300);
    EXPECT_NE(ds.string, ds.staticSpace);
    EXPECT_EQ(ds.spaceAvl, 301);
    EXPECT_EQ(ds.length, 300);
    EXPECT_EQ(memcmp(ds.string, "01234", 5), 0);
    EXPECT_EQ(ds.string[300], '\0');

    Mox_DStringSetLength(&ds, -4);
    EXPECT_EQ(ds.length, 0);
    EXPECT_STREQ(ds.string, "");
    Mox_DStringFree(&ds);
}

void
nothing(void *)
{
}

// The text becomes the interpreter's result as a copy, whether it was
// inline or on the heap, and the string is left empty for reuse: the
// result must neither free the string's buffer nor keep pointing at it.
TEST(DString, ResultCopiesTheTextAndEmptiesTheString)
{
    static bool perlMade = runInPerlEval(nothing, NULL).error.empty();
    ASSERT_TRUE(perlMade);
    Mox_Interp *interp = Mox_CreateInterp();
    for (size_t size : {0, 5, 199, 300}) {
        SCOPED_TRACE(size);
        std::string text;
        for (size_t i = 0; i < size; i++) {
            text += (char)('a' + i % 26);
        }
        Mox_DString ds;
        Mox_DStringInit(&ds);
        Mox_DStringAppend(&ds, text.c_str(), (int)size);

        Mox_DStringResult(interp, &ds);

        EXPECT_EQ(ds.string, ds.staticSpace);
        EXPECT_EQ(ds.length, 0);
        EXPECT_EQ(ds.spaceAvl, 200);
        EXPECT_STREQ(ds.string, "");
        Mox_DStringAppend(&ds, std::string(400, '!').c_str(), -1);
        EXPECT_EQ(Mox_GetResult(interp), text);
        Mox_DStringFree(&ds);
    }
    Mox_DeleteInterp(interp);
}

// A length the record's int cannot count is refused before any size
// wraps around (the overflow would make a buffer smaller than the text).
TEST(DStringPanic, TooLongForItsLength)
{
    struct Case {
        const char *name;
        void (*body)(void *ds);
    } cases[] = {
        {"set length", [](void *ds) { Mox_DStringSetLength((Mox_DString *)ds, INT_MAX); }},
        {"append",
         [](void *ds) {
             // Pretends to hold a huge text so that nothing is allocated.
             Mox_DString *d = (Mox_DString *)ds;
             d->length = INT_MAX - 4;
             d->spaceAvl = INT_MAX;
             Mox_DStringAppend(d, "0123456789", 10);
         }},
    };
    for (const Case &c : cases) {
        Mox_DString ds;
        Mox_DStringInit(&ds);
        EvalOutcome outcome = runInPerlEval(c.body, &ds);
        EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << c.name << ": " << outcome.error;
        EXPECT_NE(outcome.errorOutput.find("is too long"), std::string::npos) << c.name;
        EXPECT_EQ(ds.string, ds.staticSpace) << c.name;
    }
}

} // namespace
