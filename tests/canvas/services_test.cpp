// The services the canvas offers item types, and the records only C++
// sees: point conversion and its clamping, screen distances in canvas
// units, the type list, and the growth of an item's tag array.
#include "canvas_fixture.h"

#include <limits.h>
#include <math.h>
#include <string.h>

namespace {

class ServicesTest : public CanvasTest {};

// One coordinate, passed as both x and y, and the short that both must come back as.
struct PointCase {
    double value;
    short expected;
};

TEST_F(ServicesTest, DrawablePointsRoundHalfAwayFromZeroAndClamp)
{
    ZelCanvas *canvas = NewCanvas("c");
    ASSERT_NE(canvas, nullptr) << Result();
    // Halves go away from zero on both sides. 32767.4 still rounds into the range of a short,
    // while 40000 and 1e300 stop at its limit. NAN has no place in any range and gives 0; a bare
    // cast of such values to short would be undefined in C++.
    const PointCase cases[] = {
        {100.5, 101}, {-100.5, -101}, {0.0, 0}, {0.4, 0}, {-0.4, 0}, {32767.4, 32767},
        {40000, 32767}, {1e300, 32767}, {-40000, -32768}, {-1e300, -32768}, {NAN, 0},
    };
    canvas->drawableXOrigin = canvas->drawableYOrigin = 0;
    for (const PointCase &c : cases) {
        short x, y;
        Zel_CanvasToDrawablePoint(canvas, c.value, c.value, &x, &y);
        EXPECT_EQ(x, c.expected) << c.value;
        EXPECT_EQ(y, c.expected) << c.value;
    }
    // The two conversions differ in the origin they subtract. For the drawable, 150.4 - 100 = 50.4
    // gives 50; for the window, 150.4 - (-50) = 200.4 gives 200.
    canvas->drawableXOrigin = 100;
    canvas->xOrigin = -50;
    short x, y;
    Zel_CanvasToDrawablePoint(canvas, 150.4, 0, &x, &y);
    EXPECT_EQ(x, 50) << "less the drawable's origin";
    Zel_CanvasToWindowPoint(canvas, 150.4, 0, &x, &y);
    EXPECT_EQ(x, 200) << "less the window's origin";
}

TEST_F(ServicesTest, ACentimetreOnAScreenOfFourPixelsPerMillimetre)
{
    ZelCanvas *canvas = NewCanvas("c");
    ASSERT_NE(canvas, nullptr) << Result();
    // Set by hand, so that the expected numbers don't depend on the display. One centimetre is 10
    // mm, or 10 * 4 = 40 pixels, and 2.5 mm is 2.5 * 4 = 10.
    canvas->pixelsPerMM = 4;
    double value = 0;
    ASSERT_EQ(Zel_CanvasParseCoord(interp, canvas, "1c", &value), MOX_OK) << Result();
    EXPECT_DOUBLE_EQ(value, 40.0);
    ASSERT_EQ(Zel_CanvasParseCoord(interp, canvas, "2.5m", &value), MOX_OK) << Result();
    EXPECT_DOUBLE_EQ(value, 10.0);
    EXPECT_EQ(Zel_CanvasParseCoord(interp, canvas, "1x", &value), MOX_ERROR);
    EXPECT_EQ(Result(), "bad screen distance \"1x\"");
}

TEST_F(ServicesTest, RegisteringATypeReplacesItsNamesakeAtTheHead)
{
    // The built-in record has to be found before it is replaced, because afterwards the list no
    // longer leads to it and the test could not put it back.
    Zel_CanvasItemType *rectangle = nullptr;
    for (Zel_CanvasItemType *typePtr = Zel_CanvasItemTypes(); typePtr != nullptr;
         typePtr = typePtr->next) {
        if (strcmp(typePtr->name, "rectangle") == 0) {
            rectangle = typePtr;
        }
    }
    ASSERT_NE(rectangle, nullptr);

    // This record lives on the stack, and the list holds its address. It must be off the list
    // before the test returns, or later lookups would follow a dangling pointer.
    Zel_CanvasItemType other = probeItemType;
    other.name = "rectangle";
    Zel_CanvasRegisterItemType(&other);
    EXPECT_EQ(Zel_CanvasItemTypes(), &other);
    int named = 0;
    for (Zel_CanvasItemType *typePtr = Zel_CanvasItemTypes(); typePtr != nullptr;
         typePtr = typePtr->next) {
        // The comparison counts as 1 or 0, so the sum is the number of records with this name.
        named += strcmp(typePtr->name, "rectangle") == 0;
    }
    EXPECT_EQ(named, 1) << "the old record left the list";
    EXPECT_EQ(CanvasFindType(interp, "rect"), &other);

    // Registering the original again pushes out its namesake, the local record, and restores the
    // type for later tests. Only EXPECT checks stand between the two registrations, so a mismatch
    // there does not skip this step.
    Zel_CanvasRegisterItemType(rectangle);
    EXPECT_EQ(Zel_CanvasItemTypes(), rectangle);
    EXPECT_EQ(CanvasFindType(interp, "rect"), rectangle);
}

TEST_F(ServicesTest, TypeNamesArePrefixesOfOneType)
{
    // The list keeps what is registered: records that outlive the test.
    static Zel_CanvasItemType shorter = probeItemType, longer = probeItemType;
    shorter.name = "spot";
    longer.name = "spots";
    Zel_CanvasRegisterItemType(&shorter);
    Zel_CanvasRegisterItemType(&longer);
    // A lookup takes a prefix that fits one name. "spots" fits the longer name alone. "spot" fits
    // both, and being the whole name of one record gives it no precedence. The empty text is a
    // prefix of any name, so it is refused too.
    EXPECT_EQ(CanvasFindType(interp, "spots"), &longer);
    EXPECT_EQ(CanvasFindType(interp, "spot"), nullptr) << "a prefix of two names";
    EXPECT_EQ(Result(), "unknown or ambiguous item type \"spot\"");
    EXPECT_EQ(CanvasFindType(interp, "spotsx"), nullptr) << "longer than the name";
    EXPECT_EQ(Result(), "unknown or ambiguous item type \"spotsx\"");
    EXPECT_EQ(CanvasFindType(interp, ""), nullptr);
    EXPECT_EQ(Result(), "unknown or ambiguous item type \"\"");
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(CanvasFindType(interp, "ov")->name, std::string("oval"));
}

TEST_F(ServicesTest, TagArraysGrowByFive)
{
    ZelCanvas *canvas = NewCanvas("c");
    ASSERT_NE(canvas, nullptr) << Result();
    ASSERT_EQ(Command(canvas, {"create", "rectangle", "0", "0", "10", "10", "-tags",
                               "a"}),
              MOX_OK)
        << Result();
    Zel_CanvasItem *itemPtr = Item(canvas, 1);
    ASSERT_NE(itemPtr, nullptr);
    const char *tags[] = {"b", "c", "d", "e", "f", "g", "h", "i"};
    // The item starts with "a" in its built-in room for 3, which "b" and "c" fill. The fourth tag,
    // "d", needs 3 + 5 = 8 places, and the ninth, "i", needs 8 + 5 = 13.
    const int capacities[] = {3, 3, 8, 8, 8, 8, 8, 13};
    for (int i = 0; i < 8; i++) {
        ASSERT_EQ(Command(canvas, {"addtag", tags[i], "withtag", "1"}), MOX_OK) << Result();
        EXPECT_EQ(itemPtr->tagSpace, capacities[i]) << "after tag " << i + 2;
        EXPECT_EQ(itemPtr->numTags, i + 2);
    }
    EXPECT_NE(itemPtr->tags, itemPtr->staticTags);
    ASSERT_EQ(Command(canvas, {"addtag", "e", "withtag", "1"}), MOX_OK);
    EXPECT_EQ(itemPtr->numTags, 9) << "a tag it has already";
    ASSERT_EQ(Command(canvas, {"gettags", "1"}), MOX_OK);
    EXPECT_EQ(Result(), "a b c d e f g h i") << "in the order added";
}

TEST_F(ServicesTest, AListOfTagsLongerThanTheRoomGetsAnArrayOfItsLength)
{
    ZelCanvas *canvas = NewCanvas("c");
    ASSERT_NE(canvas, nullptr) << Result();
    ASSERT_EQ(Command(canvas, {"create", "oval", "0", "0", "10", "10"}), MOX_OK) << Result();
    Zel_CanvasItem *itemPtr = Item(canvas, 1);
    // Created without tags, the item still uses the array inside its own record, so the change of
    // pointer checked below comes from the parse alone.
    ASSERT_EQ(itemPtr->tags, itemPtr->staticTags);
    ASSERT_EQ(itemPtr->tagSpace, 3);
    // The reference is kept in a package variable because C++ can fetch that by name, while the
    // lexical array itself has no name to look up.
    ASSERT_EQ(Perl("my @tags = qw(a b c d e); $ZelTestTags = \\@tags; 1"), "");
    dTHX;
    Arg list = get_sv("ZelTestTags", 0);
    // Called directly as an option's parse procedure, with the item as the record and offset 0.
    // Five tags don't fit in 3 places, and the new array has exactly 5, not the 3 + 5 = 8 that
    // adding tags one by one would give.
    ASSERT_EQ(Zel_CanvasTagsParse(NULL, interp, canvas->kit.window, list, (char *)itemPtr, 0),
              MOX_OK)
        << Result();
    EXPECT_NE(itemPtr->tags, itemPtr->staticTags);
    EXPECT_EQ(itemPtr->tagSpace, 5);
    EXPECT_EQ(itemPtr->numTags, 5);
    EXPECT_STREQ(itemPtr->tags[4], "e");
    // A null value empties the list by setting the count to 0 and leaves the larger array in place
    // for later tags.
    ASSERT_EQ(Zel_CanvasTagsParse(NULL, interp, canvas->kit.window, NULL, (char *)itemPtr, 0),
              MOX_OK);
    EXPECT_EQ(itemPtr->numTags, 0) << "none";
    EXPECT_EQ(itemPtr->tagSpace, 5) << "the array stays";
}

TEST_F(ServicesTest, IntConversionsHoldToTheRange)
{
    // Rounding takes halves away from zero, and truncation drops the fraction towards zero.
    // 2147483647.9 truncates to exactly INT_MAX, so it is in range, while 1e300 and 2 to the power
    // 40 are held at the limits.
    EXPECT_EQ(ZelCanvasRound(2.5), 3);
    EXPECT_EQ(ZelCanvasRound(-2.5), -3);
    EXPECT_EQ(ZelCanvasRound(1e300), INT_MAX);
    EXPECT_EQ(ZelCanvasRound(-1e300), INT_MIN);
    EXPECT_EQ(ZelCanvasRound(NAN), 0);
    EXPECT_EQ(ZelCanvasTruncate(-1.9), -1);
    EXPECT_EQ(ZelCanvasTruncate(2147483647.9), INT_MAX);
    EXPECT_EQ(ZelCanvasClampInt(1LL << 40), INT_MAX);
    EXPECT_EQ(ZelCanvasClampInt(-(1LL << 40)), INT_MIN);
}

} // namespace
