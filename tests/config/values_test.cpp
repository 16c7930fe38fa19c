// The converters behind option tables that are published on their own:
// screen distances, scroll requests, enumerations and state maps.
#include "config_fixture.h"

#include <math.h>

namespace {

struct PixelCase {
    const char *text;
    int pixels;   // kBad: refused
};

// Differs from every distance expected in the table, so it can mark a refusal there and also serve
// as the starting value that a successful call must overwrite.
constexpr int kBad = -99999;

class Distances : public ConfigTest, public ::testing::WithParamInterface<PixelCase> {};

// 4 pixels per millimetre on the made-up screen.
TEST_P(Distances, Pixels)
{
    const PixelCase &c = GetParam();
    Zel_Window *app = NewApp();
    int pixels = kBad;
    int code = Zel_GetPixels(interp, app, c.text, &pixels);
    if (c.pixels == kBad) {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(Result(), std::string("bad screen distance \"") + c.text + "\"");
    } else {
        EXPECT_EQ(code, 0) << Result();
        EXPECT_EQ(pixels, c.pixels);
    }
}

// At 4 pixels per millimetre, 1i is 25.4 mm, thus 101.6 pixels, rounded to 102; 72p is the same
// inch. Halves go away from zero: 3.5 gives 4 and -2.5 gives -3. The range is checked after
// scaling, so 6e8m is refused: 6e8 fits an int, but 2.4e9 pixels do not. Hexadecimal and "inf" are
// refused too, though C's own number parser takes them.
INSTANTIATE_TEST_SUITE_P(Texts, Distances, ::testing::Values(
    PixelCase{"2c", 80}, PixelCase{"1i", 102}, PixelCase{"10m", 40}, PixelCase{"72p", 102},
    PixelCase{"3.5", 4}, PixelCase{"-0.5", -1}, PixelCase{"0.4", 0}, PixelCase{"-2.5", -3},
    PixelCase{"2 c ", 80}, PixelCase{"+1e2", 100}, PixelCase{".5", 1}, PixelCase{"5.", 5},
    PixelCase{"2147483647", 2147483647}, PixelCase{"-2147483648", -2147483647 - 1},
    PixelCase{"", kBad}, PixelCase{"1x", kBad}, PixelCase{"c", kBad}, PixelCase{"2cc", kBad},
    PixelCase{"2 c x", kBad}, PixelCase{".", kBad}, PixelCase{"0x10", kBad},
    PixelCase{"inf", kBad}, PixelCase{"1e400", kBad}, PixelCase{"1e20", kBad},
    PixelCase{"2147483648", kBad}, PixelCase{"-1e10", kBad}, PixelCase{"6e8m", kBad}));

TEST_F(ConfigTest, ScreenMillimetres)
{
    Zel_Window *app = NewApp();
    // A number without a unit counts pixels, so "10" is 10 / 4 = 2.5 mm. The comparison allows a
    // tiny difference because 25.4 has no exact binary form.
    const struct {
        const char *text;
        double mm;
    } cases[] = {{"2c", 20.0}, {"1i", 25.4}, {"10m", 10.0}, {"72p", 25.4}, {"10", 2.5}};
    for (const auto &c : cases) {
        double mm = -1;
        ASSERT_EQ(Zel_GetScreenMM(interp, app, c.text, &mm), 0) << c.text;
        EXPECT_NEAR(mm, c.mm, 1e-9) << c.text;
    }
    // A fresh -1 is needed here, so that the last check can tell an untouched variable from one
    // that was written.
    double mm = -1;
    EXPECT_EQ(Zel_GetScreenMM(interp, app, "1e20", &mm), 1);
    EXPECT_EQ(Result(), "bad screen distance \"1e20\"");
    EXPECT_EQ(mm, -1) << "a refused distance stores nothing";
}

// The fraction counts only for a moveto request and the count only for units or pages. The message
// is empty unless the request is refused.
struct ScrollCase {
    std::vector<const char *> words;
    int code;
    double fraction;
    int count;
    const char *message;
};

class ScrollInfo : public ConfigTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollInfo, Requests)
{
    const ScrollCase &c = GetParam();
    std::vector<Arg> args = Texts(c.words);
    double fraction = -1;
    int count = -1;
    EXPECT_EQ(Zel_GetScrollInfo(interp, (int)args.size(), args.data(), &fraction, &count),
              c.code);
    EXPECT_EQ(Result(), c.message);
    // Only the output that belongs to the kind of request is compared. Exact equality works
    // because 0.25 and 1 are exact in binary.
    if (c.code == ZEL_SCROLL_MOVETO) {
        EXPECT_EQ(fraction, c.fraction);
    } else if (c.code != ZEL_SCROLL_ERROR) {
        EXPECT_EQ(count, c.count);
    }
}

// The request starts at the third word; the first two are only echoed in the usage messages. Words
// may be shortened, as "m", "s" and "u" show, but not lengthened, so "movetoo" is refused. With no
// third word at all, the complaint quotes an empty option.
INSTANTIATE_TEST_SUITE_P(Requests, ScrollInfo, ::testing::Values(
    ScrollCase{{".l", "xview", "moveto", "0.25"}, ZEL_SCROLL_MOVETO, 0.25, 0, ""},
    ScrollCase{{".l", "xview", "m", "1"}, ZEL_SCROLL_MOVETO, 1.0, 0, ""},
    ScrollCase{{".l", "yview", "scroll", "3", "u"}, ZEL_SCROLL_UNITS, 0, 3, ""},
    ScrollCase{{".l", "yview", "s", "-2", "pages"}, ZEL_SCROLL_PAGES, 0, -2, ""},
    ScrollCase{{".l", "xview", "moveto"}, ZEL_SCROLL_ERROR, 0, 0,
               "wrong # args: should be \".l xview moveto fraction\""},
    ScrollCase{{".l", "xview", "moveto", "0.1", "0.2"}, ZEL_SCROLL_ERROR, 0, 0,
               "wrong # args: should be \".l xview moveto fraction\""},
    ScrollCase{{".l", "xview", "scroll", "1"}, ZEL_SCROLL_ERROR, 0, 0,
               "wrong # args: should be \".l xview scroll number units|pages\""},
    ScrollCase{{".l", "xview", "scroll", "x", "units"}, ZEL_SCROLL_ERROR, 0, 0,
               "'x' isn't numeric"},
    ScrollCase{{".l", "xview", "scroll", "1", "lines"}, ZEL_SCROLL_ERROR, 0, 0,
               "bad argument \"lines\": must be units or pages"},
    ScrollCase{{".l", "xview", "jump", "1"}, ZEL_SCROLL_ERROR, 0, 0,
               "unknown option \"jump\": must be moveto or scroll"},
    ScrollCase{{".l", "xview", "movetoo", "1"}, ZEL_SCROLL_ERROR, 0, 0,
               "unknown option \"movetoo\": must be moveto or scroll"},
    ScrollCase{{".l", "xview"}, ZEL_SCROLL_ERROR, 0, 0,
               "unknown option \"\": must be moveto or scroll"}));

// The values also index the message tables below, so a new kind needs its texts at the same
// position there.
enum Kind { ANCHOR, JUSTIFY, CAP, JOIN };

struct EnumCase {
    Kind kind;
    const char *text;
    int value;   // kBad: refused
};

// The -1 after the switch is neither of the codes the tests expect, so a kind without a case fails
// the test.
int
parseEnum(Mox_Interp *interp, Kind kind, const char *text, int *valuePtr)
{
    switch (kind) {
    case ANCHOR: return Zel_GetAnchor(interp, text, valuePtr);
    case JUSTIFY: return Zel_GetJustify(interp, text, valuePtr);
    case CAP: return Zel_GetCapStyle(interp, text, valuePtr);
    case JOIN: return Zel_GetJoinStyle(interp, text, valuePtr);
    }
    return -1;
}

const char *
nameOf(Kind kind, int value)
{
    switch (kind) {
    case ANCHOR: return Zel_NameOfAnchor(value);
    case JUSTIFY: return Zel_NameOfJustify(value);
    case CAP: return Zel_NameOfCapStyle(value);
    case JOIN: return Zel_NameOfJoinStyle(value);
    }
    return NULL;
}

// Both tables follow the order of Kind. The full message is the prefix, the refused text and then
// the ending, which brings the closing quote.
const char *const refusals[] = {
    "\": must be n, ne, e, se, s, sw, w, nw, or center",
    "\": must be left, right, or center",
    "\": must be butt, projecting, or round",
    "\": must be bevel, miter, or round",
};
const char *const prefixes[] = {"bad anchor position \"", "bad justification \"",
                                "bad cap style \"", "bad join style \""};

class Enumerations : public ConfigTest, public ::testing::WithParamInterface<EnumCase> {};

// The value starts as kBad and must still be kBad after a refusal, so a caller's setting survives
// a bad text.
TEST_P(Enumerations, Parse)
{
    const EnumCase &c = GetParam();
    int value = kBad;
    int code = parseEnum(interp, c.kind, c.text, &value);
    if (c.value == kBad) {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(Result(), std::string(prefixes[c.kind]) + c.text + refusals[c.kind]);
        EXPECT_EQ(value, kBad);
    } else {
        EXPECT_EQ(code, 0) << Result();
        EXPECT_EQ(value, c.value);
    }
}

// "n" is accepted although "ne" and "nw" begin with it too, because a full match comes before any
// question of ambiguity. Otherwise a beginning such as "cent" will do, while longer words,
// capitals and the empty text are refused.
INSTANTIATE_TEST_SUITE_P(Names, Enumerations, ::testing::Values(
    EnumCase{ANCHOR, "n", ZEL_ANCHOR_N}, EnumCase{ANCHOR, "ne", ZEL_ANCHOR_NE},
    EnumCase{ANCHOR, "sw", ZEL_ANCHOR_SW}, EnumCase{ANCHOR, "w", ZEL_ANCHOR_W},
    EnumCase{ANCHOR, "c", ZEL_ANCHOR_CENTER}, EnumCase{ANCHOR, "cent", ZEL_ANCHOR_CENTER},
    EnumCase{ANCHOR, "center", ZEL_ANCHOR_CENTER}, EnumCase{ANCHOR, "north", kBad},
    EnumCase{ANCHOR, "centre", kBad}, EnumCase{ANCHOR, "", kBad},
    EnumCase{ANCHOR, "N", kBad},
    EnumCase{JUSTIFY, "l", ZEL_JUSTIFY_LEFT}, EnumCase{JUSTIFY, "right", ZEL_JUSTIFY_RIGHT},
    EnumCase{JUSTIFY, "cen", ZEL_JUSTIFY_CENTER}, EnumCase{JUSTIFY, "lefty", kBad},
    EnumCase{JUSTIFY, "", kBad},
    EnumCase{CAP, "b", CapButt}, EnumCase{CAP, "proj", CapProjecting},
    EnumCase{CAP, "round", CapRound}, EnumCase{CAP, "square", kBad},
    EnumCase{JOIN, "m", JoinMiter}, EnumCase{JOIN, "r", JoinRound},
    EnumCase{JOIN, "bevel", JoinBevel}, EnumCase{JOIN, "x", kBad}));

TEST(EnumerationNames, RoundTripAndUnknownValues)
{
    // The names stand in the order of their constants, which differs from the order in the error
    // messages: for caps, "round" comes before "projecting" here.
    const struct {
        Kind kind;
        std::vector<const char *> names;   // by value from the first
        int first;
        const char *unknown;
    } kinds[] = {
        {ANCHOR, {"n", "ne", "e", "se", "s", "sw", "w", "nw", "center"}, 0,
         "unknown anchor position"},
        {JUSTIFY, {"left", "right", "center"}, 0, "unknown justification style"},
        {CAP, {"butt", "round", "projecting"}, CapButt, "unknown cap style"},
        {JOIN, {"miter", "round", "bevel"}, JoinMiter, "unknown join style"},
    };
    for (const auto &k : kinds) {
        int value = k.first;
        for (const char *name : k.names) {
            EXPECT_STREQ(nameOf(k.kind, value++), name);
        }
        // After the loop the value is one past the last name, and first - 1 is one below the
        // range. For caps, which start at 1, these are 4 and 0. Both must give the text for
        // unknown values and not read outside a table.
        EXPECT_STREQ(nameOf(k.kind, value), k.unknown);
        EXPECT_STREQ(nameOf(k.kind, k.first - 1), k.unknown);
    }
}

// The NULL text ends the map, and the number beside it is what a failed search returns, here -1.
const ZelStateMap modes[] = {{1, "one"}, {2, "two"}, {3, "three"}, {-1, NULL}};

TEST_F(ConfigTest, StateMaps)
{
    EXPECT_EQ(ZelFindStateNum(interp, "mode", modes, "two"), 2);
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(ZelFindStateNum(interp, "mode", modes, "One"), -1);
    EXPECT_EQ(Result(), "bad mode value \"One\": must be one, two, three");
    Mox_ResetResult(interp);
    // With a NULL interpreter the search still returns the end's number and simply leaves no
    // message.
    EXPECT_EQ(ZelFindStateNum(NULL, "mode", modes, "tw"), -1) << "no abbreviations";
    EXPECT_STREQ(ZelFindStateString(modes, 3), "three");
    // The end entry holds -1 but has no text, so it ends the search and does not count as a match.
    EXPECT_EQ(ZelFindStateString(modes, -1), nullptr);
}

void
lookUpInEmptyMap(void *)
{
    // The end comes first, so there is nothing to choose from. Its number is 7, not -1, and must
    // not be handed back as if it were an answer.
    static const ZelStateMap empty[] = {{7, NULL}};
    ZelFindStateNum(NULL, "mode", empty, "x");
}

TEST(StateMapsPanic, WithoutChoices)
{
    // A map without choices is an error in the program, not in the user's text, so the call has to
    // end the process with this exact line on stderr. The lookup goes through RunInEval, which
    // reports the death as an outcome the test can check.
    Outcome o = RunInEval(lookUpInEmptyMap, NULL);
    EXPECT_TRUE(o.died);
    EXPECT_EQ(o.stderrText, "ZelFindStateNum: no choices in lookup table\n");
}

} // namespace
