// Filling a record from an option table: the given words, then the
// option database, then the defaults; reporting options back; releasing
// what a record holds.
#include "config_fixture.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The record that the option table fills through byte offsets. It is a plain C struct, so offsetof
// and memset may be used on it. The char pointers and the value and variable fields hold things
// the record must give back through Zel_FreeOptions.
struct Widget {
    int flag;
    int count;
    double ratio;
    char *background;
    char *backgroundCopy;
    int borderWidth;
    char *text;
    char *label;
    int anchor;
    Zel_Uid state;
    Arg value;
    Var variable;
    Zel_Window *target;
    int mono;
    int colorOnly;
    int special;
    int keep;
    int length;
};

// A custom option: stores the length of the text, reports it as "len=N".
int
parseLength(ClientData, Mox_Interp *, Zel_Window *, Arg value, char *widgRec, int offset)
{
    *(int *)(widgRec + offset) = (int)strlen(LangString(value));
    return 0;
}

// Gives LangFreeArg the signature that a free procedure must have. The pointer it gets is the
// value printLength returned, passed as char *.
void
releaseText(char *text)
{
    LangFreeArg((Arg)text);
}

// Makes a new value on each call and hands it to the caller together with the procedure that
// releases it; without that procedure the value would leak. The buffer is ample, since "len=" and
// the longest 32-bit number take 15 characters and a terminator.
Arg
printLength(ClientData, Zel_Window *, char *widgRec, int offset, Mox_FreeProc **freeProcPtr)
{
    char text[32];
    snprintf(text, sizeof(text), "len=%d", *(int *)(widgRec + offset));
    Arg value = NULL;
    LangSetString(&value, text);
    *freeProcPtr = releaseText;
    return value;
}

Zel_CustomOption lengthOption = {parseLength, printLength, NULL};

// The cast is needed because offsetof gives a size_t, which would be a narrowing conversion inside
// the braces of the table.
#define AT(field) (int)offsetof(Widget, field)

// The order of rows matters. The row without names must follow directly after -background, whose
// value it shares. A synonym points to its real row by the database name, so -bd leads to the row
// with "borderWidth", and its own offset goes unused. The listing test also relies on positions in
// this table. The ZEL_CONFIG_END row stops the walk.
Zel_ConfigSpec widgetSpecs[] = {
    {ZEL_CONFIG_ANCHOR, "-anchor", "anchor", "Anchor", "center", AT(anchor), 0, NULL},
    {ZEL_CONFIG_STRING, "-background", "background", "Background", "white",
     AT(background), 0, NULL},
    {ZEL_CONFIG_STRING, NULL, NULL, NULL, NULL, AT(backgroundCopy), 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "2",
     AT(borderWidth), 0, NULL},
    {ZEL_CONFIG_INT, "-coloronly", "colorOnly", "ColorOnly", "8", AT(colorOnly),
     ZEL_CONFIG_COLOR_ONLY, NULL},
    {ZEL_CONFIG_INT, "-count", "count", "Count", "0", AT(count), 0, NULL},
    {ZEL_CONFIG_BOOLEAN, "-flag", "flag", "Flag", "1", AT(flag), 0, NULL},
    {ZEL_CONFIG_INT, "-keep", "keep", "Keep", "5", AT(keep), ZEL_CONFIG_DONT_SET_DEFAULT,
     NULL},
    {ZEL_CONFIG_STRING, "-label", "label", "Label", "", AT(label), 0, NULL},
    {ZEL_CONFIG_CUSTOM, "-length", "length", "Length", NULL, AT(length), 0, &lengthOption},
    {ZEL_CONFIG_INT, "-mono", "mono", "Mono", "7", AT(mono), ZEL_CONFIG_MONO_ONLY, NULL},
    {ZEL_CONFIG_DOUBLE, "-ratio", "ratio", "Ratio", "1.5", AT(ratio), 0, NULL},
    {ZEL_CONFIG_INT, "-special", "special", "Special", "9", AT(special),
     ZEL_CONFIG_USER_BIT, NULL},
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", AT(state), 0, NULL},
    {ZEL_CONFIG_WINDOW, "-target", "target", "Target", NULL, AT(target),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-text", "text", "Text", "", AT(text), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-value", "value", "Value", NULL, AT(value), ZEL_CONFIG_NULL_OK,
     NULL},
    {ZEL_CONFIG_SCALARVAR, "-variable", "variable", "Variable", NULL, AT(variable),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

class Configure : public ConfigTest {
  protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        app = NewApp();
        // The path of this window is ".b" and its class is "Button", so database patterns can
        // reach it by either.
        button = Child(app, "b", "Button");
        // The pointers must be null before the first fill, because filling a field replaces what
        // it held. The three fields set to -1 can then show that a row was left out, which 0 might
        // hide.
        memset(&rec, 0, sizeof(rec));
        rec.mono = rec.keep = rec.special = -1;
    }
    // The record is released while the interpreter and the temporaries still exist. A test may
    // already have freed the options itself: that sets the released fields to null, so a second
    // call finds nothing more to give back.
    void TearDown() override
    {
        Zel_FreeOptions(widgetSpecs, (char *)&rec, app->display, 0);
        ConfigTest::TearDown();
    }

    // Fills the shared record from text words. The words become temporaries that last until
    // TearDown, so the vector here may go away on return. With no window given, the button is
    // used.
    int Configure_(std::vector<const char *> words, int flags = 0, Zel_Window *winPtr = NULL)
    {
        std::vector<Arg> args = Texts(words);
        return Zel_ConfigureWidget(interp, winPtr ? winPtr : button, widgetSpecs,
                                   (int)args.size(), args.data(), (char *)&rec, flags);
    }

    Zel_Window *app;
    Zel_Window *button;
    Widget rec;
};

TEST_F(Configure, WordsThenDatabaseThenDefaults)
{
    // The first pattern matches the button by its class, the second any window's "count" by name.
    // Only -ratio is given as a word, so the other rows show what the database and the defaults
    // supply.
    Zel_AddOption(app, "*Button.background", "blue", ZEL_USER_DEFAULT_PRIO);
    Zel_AddOption(app, "*count", "3", ZEL_USER_DEFAULT_PRIO);
    ASSERT_EQ(Configure_({"-ratio", "2.5"}), 0) << Result();
    EXPECT_EQ(rec.ratio, 2.5);
    EXPECT_STREQ(rec.background, "blue") << "the database beats the default";
    EXPECT_STREQ(rec.backgroundCopy, "blue") << "a row without a name takes the same value";
    EXPECT_EQ(rec.count, 3);
    EXPECT_EQ(rec.flag, 1);
    EXPECT_EQ(rec.borderWidth, 2);
    EXPECT_EQ(rec.anchor, ZEL_ANCHOR_CENTER);
    EXPECT_EQ(rec.state, Zel_GetUid("normal"));
    EXPECT_EQ(rec.text, nullptr) << "an empty default on a null-allowed row is not applied";
    EXPECT_STREQ(rec.label, "") << "on other rows it is applied as an empty text";
    EXPECT_EQ(rec.keep, -1) << "a row without defaults";
    EXPECT_EQ(rec.mono, -1) << "monochrome-only rows sit out on a colour display";
    EXPECT_EQ(rec.colorOnly, 8);
    EXPECT_EQ(rec.special, 9) << "kind bits on a row only matter when the caller asks";

    // The database still says "blue" and 3, and the record already holds those values; the words
    // replace both.
    ASSERT_EQ(Configure_({"-bg", "red", "-count", "4"}), 0) << Result();
    EXPECT_STREQ(rec.background, "red") << "a word beats the database";
    EXPECT_EQ(rec.count, 4);
}

struct WordCase {
    std::vector<const char *> words;
    const char *background;
    int count;
};

// The first base brings the window and the record, the second the parameter, so the same helpers
// work in the parameterised tests.
class ConfigureWords : public Configure, public ::testing::WithParamInterface<WordCase> {};

TEST_P(ConfigureWords, NamesReachTheirRows)
{
    const WordCase &c = GetParam();
    // With this flag neither the database nor the defaults are applied, so a row that no word
    // names keeps the zero from SetUp. That is why count is 0 in the first two cases.
    ASSERT_EQ(Configure_(c.words, ZEL_CONFIG_ARGV_ONLY), 0) << Result();
    EXPECT_STREQ(rec.background, c.background);
    EXPECT_EQ(rec.count, c.count);
}

// The cases reach a row through a synonym, through a name without its dash, and through prefixes.
// "-ba" is long enough, since of the options starting with "-b" just -background goes on with an
// a. When an option is repeated the later word wins, so count ends as 2.
INSTANTIATE_TEST_SUITE_P(Words, ConfigureWords, ::testing::Values(
    WordCase{{"-bg", "red"}, "red", 0},
    WordCase{{"background", "green"}, "green", 0},
    WordCase{{"-backg", "tan", "-cou", "2"}, "tan", 2},
    WordCase{{"-count", "1", "-count", "2", "-ba", "x"}, "x", 2}));

struct FailureCase {
    std::vector<const char *> words;
    int flags;
    const char *message;
    const char *info;   // the one error-information line, or NULL for none
};

class ConfigureFailure : public Configure,
                         public ::testing::WithParamInterface<FailureCase> {};

// The message and the error information are separate: the message says what went wrong, and the
// information line says which option was being processed. A word that matches no row, or has no
// value, fails before any conversion starts and so adds no line.
TEST_P(ConfigureFailure, MessageAndErrorInformation)
{
    const FailureCase &c = GetParam();
    EXPECT_EQ(Configure_(c.words, c.flags), 1);
    EXPECT_EQ(Result(), c.message);
    std::vector<std::string> info = TakeErrorInfo();
    if (c.info == NULL) {
        EXPECT_TRUE(info.empty());
    } else {
        EXPECT_EQ(info, std::vector<std::string>{c.info});
    }
}

// "-b" is a prefix of -background, -bd, -bg and -borderwidth, hence ambiguous. A lone dash and an
// empty word are unknown, not prefixes of everything, and they are not taken for -class either.
// -class itself is accepted without flags but unknown under ZEL_CONFIG_ARGV_ONLY. In the last case
// -count exists, but its row lacks the kind bit the caller asks for.
INSTANTIATE_TEST_SUITE_P(Failures, ConfigureFailure, ::testing::Values(
    FailureCase{{"-b", "red"}, 0, "ambiguous option \"-b\"", NULL},
    FailureCase{{"-xyz", "1"}, 0, "unknown option \"-xyz\"", NULL},
    FailureCase{{"-", "1"}, ZEL_CONFIG_ARGV_ONLY, "unknown option \"-\"", NULL},
    FailureCase{{"-", "Fancy"}, 0, "unknown option \"-\"", NULL},
    FailureCase{{"", "Fancy"}, 0, "unknown option \"\"", NULL},
    FailureCase{{"-count"}, 0, "value for \"-count\" missing", NULL},
    FailureCase{{"-class"}, 0, "value for \"-class\" missing", NULL},
    FailureCase{{"-class", "Fancy"}, ZEL_CONFIG_ARGV_ONLY, "unknown option \"-class\"", NULL},
    FailureCase{{"-count", "abc"}, 0, "'abc' isn't numeric",
                "(processing \"-count\" option)"},
    FailureCase{{"-anchor", "middle"}, 0,
                "bad anchor position \"middle\": must be n, ne, e, se, s, sw, w, nw, or center",
                "(processing \"-anchor\" option)"},
    FailureCase{{"-count", "1"}, ZEL_CONFIG_USER_BIT, "unknown option \"-count\"", NULL}));

TEST_F(Configure, WordsBeforeAFailureKeepTheirValues)
{
    // Words are applied from left to right and a failure undoes nothing, so the 0.5 stored before
    // the bad count stays. The run also stops before the defaults; the default ratio of 1.5 does
    // not replace it.
    EXPECT_EQ(Configure_({"-ratio", "0.5", "-count", "x", "-flag", "0"}), 1);
    EXPECT_EQ(rec.ratio, 0.5);
    EXPECT_EQ(rec.flag, 0) << "untouched: the record was zeroed";
}

TEST_F(Configure, ClassWordSetsTheClassAndLeavesNoComplaint)
{
    // No row of the table is called -class, so this word is handled apart from the rows. It must
    // take effect before the database is asked: the pattern names the class Fancy, and with the
    // old class Button count would get its default, 0.
    Zel_AddOption(app, "*Fancy.count", "11", ZEL_USER_DEFAULT_PRIO);
    ASSERT_EQ(Configure_({"-class", "Fancy", "-ratio", "3"}), 0);
    EXPECT_EQ(Result(), "");
    EXPECT_STREQ(button->className, "Fancy");
    EXPECT_EQ(rec.count, 11) << "the database is asked with the new class";
    EXPECT_EQ(rec.ratio, 3.0);
}

TEST_F(Configure, DatabaseAndDefaultFailuresNameTheirSource)
{
    // The entry is found and then fails to convert. The information line gives the database name
    // "count" and the window's path, not the option "-count", because no word was involved.
    Zel_AddOption(app, "*b.count", "many", ZEL_USER_DEFAULT_PRIO);
    EXPECT_EQ(Configure_({}), 1);
    EXPECT_EQ(Result(), "'many' isn't numeric");
    EXPECT_EQ(TakeErrorInfo(),
              std::vector<std::string>{"(database entry for \"count\" in widget \".b\")"});

    // This row has no database name, so the value can come only from the default. "middle" is no
    // justification, and the conversion fails before the borrowed anchor field matters.
    static Zel_ConfigSpec badDefault[] = {
        {ZEL_CONFIG_JUSTIFY, "-side", NULL, NULL, "middle", AT(anchor), 0, NULL},
        {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
    };
    // Drops the first message, so that the next check sees only what the second call reports.
    Mox_ResetResult(interp);
    EXPECT_EQ(Zel_ConfigureWidget(interp, button, badDefault, 0, NULL, (char *)&rec, 0), 1);
    EXPECT_EQ(Result(), "bad justification \"middle\": must be left, right, or center");
    EXPECT_EQ(TakeErrorInfo(),
              std::vector<std::string>{"(default value for \"-side\" in widget \".b\")"});
}

TEST_F(Configure, KindBitsAndDisplayDepthChooseTheRows)
{
    // The flag limits the call to rows that carry the same bit, and -special is the one row in the
    // table that does.
    ASSERT_EQ(Configure_({"-special", "4"}, ZEL_CONFIG_USER_BIT), 0) << Result();
    EXPECT_EQ(rec.special, 4);
    EXPECT_EQ(rec.count, 0) << "rows without the kind bit sit out";

    // One bit per pixel makes the window count as monochrome. The -mono row now takes part and
    // changes its field from -1 to 7, while the -coloronly row drops out and its option becomes
    // unknown.
    button->depth = 1;
    ASSERT_EQ(Configure_({}), 0) << Result();
    EXPECT_EQ(rec.mono, 7);
    EXPECT_EQ(Configure_({"-coloronly", "1"}), 1);
    EXPECT_EQ(Result(), "unknown option \"-coloronly\"");
}

TEST_F(Configure, NullAllowedRowsTakeUndefined)
{
    // The three fields are filled first, so that the undefined values below have something to
    // clear. The window option takes a path name and stores the window it finds.
    ASSERT_EQ(Configure_({"-text", "hi", "-value", "v", "-target", ".b"}), 0) << Result();
    EXPECT_STREQ(rec.text, "hi");
    EXPECT_EQ(rec.target, button);
    // Built by hand because Configure_ takes text, and text can't stand for an undefined value: an
    // empty string is a value of its own.
    std::vector<Arg> args = {Text("-text"), Undef(), Text("-value"), Undef(),
                             Text("-target"), Undef()};
    ASSERT_EQ(Zel_ConfigureWidget(interp, button, widgetSpecs, 6, args.data(),
                                  (char *)&rec, ZEL_CONFIG_ARGV_ONLY), 0);
    EXPECT_EQ(rec.text, nullptr);
    EXPECT_EQ(rec.value, nullptr);
    EXPECT_EQ(rec.target, nullptr);

    EXPECT_EQ(Configure_({"-target", ".nowhere"}), 1);
    EXPECT_EQ(Result(), "bad window path name \".nowhere\"");
}

TEST_F(Configure, InfoDescribesRows)
{
    // -length has no default, so it must be given here for its print procedure to have a length to
    // report: "abcde" gives 5.
    ASSERT_EQ(Configure_({"-count", "4", "-length", "abcde"}), 0) << Result();

    // A row is reported as option, database name, class, default and current value, so "0" is the
    // default of -count and "4" what was just set. Asking for a synonym describes the real row,
    // and the dash may be left out.
    ASSERT_EQ(Zel_ConfigureInfo(interp, button, widgetSpecs, (char *)&rec, "-count", 0), 0);
    EXPECT_EQ(ResultList(), (std::vector<std::string>{"-count", "count", "Count", "0", "4"}));
    ASSERT_EQ(Zel_ConfigureInfo(interp, button, widgetSpecs, (char *)&rec, "-bg", 0), 0);
    EXPECT_EQ(ResultList(), (std::vector<std::string>{"-background", "background",
                                                      "Background", "white", "white"}));
    // The field is a null pointer and reads as undefined. The empty default reads the same way,
    // since this row allows null.
    ASSERT_EQ(Zel_ConfigureInfo(interp, button, widgetSpecs, (char *)&rec, "-text", 0), 0);
    EXPECT_EQ(ResultList(),
              (std::vector<std::string>{"-text", "text", "Text", "<undef>", "<undef>"}));
    ASSERT_EQ(Zel_ConfigureInfo(interp, button, widgetSpecs, (char *)&rec, "length", 0), 0);
    EXPECT_EQ(ResultList().back(), "len=5");

    // Without a name the rows are listed in table order, each as a nested list. The table has 19
    // named rows, and without -mono 18 remain; the row without a name is not listed. A synonym
    // gives just two elements, its own option and the database name it points to.
    ASSERT_EQ(Zel_ConfigureInfo(interp, button, widgetSpecs, (char *)&rec, NULL, 0), 0);
    std::vector<std::string> all = ResultList();
    ASSERT_EQ(all.size(), 18u) << "every row with a name but -mono";
    EXPECT_EQ(all[0], "[-anchor anchor Anchor center center]");
    EXPECT_EQ(all[2], "[-bd borderWidth]");
    EXPECT_EQ(all[6], "[-count count Count 0 4]");

    EXPECT_EQ(Zel_ConfigureInfo(interp, button, widgetSpecs, (char *)&rec, "-mono", 0), 1);
    EXPECT_EQ(Result(), "unknown option \"-mono\"");
}

// An option and the text its field must be reported as after the fixed set of words in the test
// below.
struct ValueCase {
    const char *option;
    const char *value;
};

class ConfigureValue : public Configure, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ConfigureValue, ReportsTheField)
{
    // No flag is given, so rows not named here get their defaults; that is where the ratio of 1.5
    // comes from. "yes" is stored as 1, and 3 mm at 4 pixels per millimetre become 12 pixels.
    ASSERT_EQ(Configure_({"-count", "4", "-flag", "yes", "-anchor", "sw", "-bd", "3m",
                          "-state", "active", "-value", "kept"}), 0) << Result();
    const ValueCase &c = GetParam();
    ASSERT_EQ(Zel_ConfigureValue(interp, button, widgetSpecs, (char *)&rec, c.option, 0), 0)
        << Result();
    EXPECT_EQ(ResultList(), std::vector<std::string>{c.value});
}

// A text field that is null reports undefined, while -label holds an empty string and reports
// that. The two must stay distinct.
INSTANTIATE_TEST_SUITE_P(Values, ConfigureValue, ::testing::Values(
    ValueCase{"-count", "4"}, ValueCase{"-flag", "1"}, ValueCase{"-anchor", "sw"},
    ValueCase{"-borderwidth", "12"}, ValueCase{"-ratio", "1.5"},
    ValueCase{"-state", "active"}, ValueCase{"-value", "kept"},
    ValueCase{"-text", "<undef>"}, ValueCase{"-label", ""}, ValueCase{"-target", "<undef>"}));

TEST_F(Configure, VariablesAreHeldAndReportedByReference)
{
    dTHX;
    SV *var = get_sv("main::configured", GV_ADD);
    sv_setpv(var, "v");
    // newRV_inc takes its own count on the variable, and making the reference a temporary gives
    // that count back at the end of the test.
    std::vector<Arg> args = {Text("-variable"), sv_2mortal(newRV_inc(var))};
    ASSERT_EQ(Zel_ConfigureWidget(interp, button, widgetSpecs, 2, args.data(), (char *)&rec,
                                  ZEL_CONFIG_ARGV_ONLY), 0) << Result();
    // The record stores the variable that the reference points to, not the reference. Reporting it
    // wraps it in a reference again.
    EXPECT_EQ(rec.variable, var);
    ASSERT_EQ(Zel_ConfigureValue(interp, button, widgetSpecs, (char *)&rec, "-variable", 0), 0);
    // The list is read directly because ResultList turns values into text, and the check needs the
    // identity of the variable behind the reference.
    AV *list = FetchArrayEntry(interp, "test", 0, "_ZEL_RESULT_");
    SV **item = av_fetch(list, 0, 0);
    ASSERT_TRUE(item != NULL && SvROK(*item));
    EXPECT_EQ(SvRV(*item), var);
}

TEST_F(Configure, FreeOptionsReleasesWhatWasGot)
{
    dTHX;
    SV *var = get_sv("main::freed", GV_ADD);
    std::vector<Arg> args = {Text("-text"), Text("t"), Text("-value"), Text("v"),
                             Text("-variable"), sv_2mortal(newRV_inc(var)),
                             Text("-target"), Text(".b")};
    ASSERT_EQ(Zel_ConfigureWidget(interp, button, widgetSpecs, (int)args.size(), args.data(),
                                  (char *)&rec, 0), 0) << Result();
    // This extra reference keeps the value alive after the record lets go of its own, so the count
    // can still be read: 1 means that only this one is left.
    SV *copy = SvREFCNT_inc(rec.value);
    // Read after the fill, so it includes the record's hold on the variable. The argument list
    // still refers to the variable before and after the release, so the count must fall by exactly
    // one.
    U32 varRefs = SvREFCNT(var);

    Zel_FreeOptions(widgetSpecs, (char *)&rec, app->display, 0);
    EXPECT_EQ(rec.text, nullptr);
    EXPECT_EQ(rec.background, nullptr);
    EXPECT_EQ(rec.label, nullptr);
    EXPECT_EQ(rec.value, nullptr);
    EXPECT_EQ(SvREFCNT(copy), 1u) << "the record's reference to its copy is gone";
    EXPECT_EQ(rec.variable, nullptr);
    EXPECT_EQ(SvREFCNT(var), varRefs - 1);
    EXPECT_EQ(rec.target, button) << "windows are not the record's to release";
    EXPECT_EQ(rec.count, 0);
    // Gives back the reference taken above, which was the last one.
    SvREFCNT_dec(copy);
}

TEST_F(Configure, FreeOptionsHonoursTheNeedFlags)
{
    ASSERT_EQ(Configure_({"-text", "t", "-special", "1"}, ZEL_CONFIG_ARGV_ONLY), 0);
    // The need flag picks the rows to release in the same way as it picks the rows to fill. The
    // -text row lacks the bit, so its string stays until TearDown releases the rows with no flag.
    Zel_FreeOptions(widgetSpecs, (char *)&rec, app->display, ZEL_CONFIG_USER_BIT);
    EXPECT_STREQ(rec.text, "t") << "a row without the need flag keeps its value";
}

// Shared resources come from caches built elsewhere; what this table
// decides for them is the null case, which never asks a cache.
TEST_F(Configure, NullResourcesAreNoneAndReportUndefined)
{
    struct Resources {
        XColor *color;
        XFontStruct *font;
        Pixmap bitmap;
        Zel_3DBorder *border;
        Cursor cursor, activeCursor;
    } res;
    // The structure is local and starts with garbage; both the fill and the release read the old
    // values, so they must be null first.
    memset(&res, 0, sizeof(res));
    static Zel_ConfigSpec specs[] = {
        {ZEL_CONFIG_COLOR, "-color", "color", "Color", NULL,
         (int)offsetof(Resources, color), ZEL_CONFIG_NULL_OK, NULL},
        {ZEL_CONFIG_FONT, "-font", "font", "Font", NULL, (int)offsetof(Resources, font),
         ZEL_CONFIG_NULL_OK, NULL},
        {ZEL_CONFIG_BITMAP, "-bitmap", "bitmap", "Bitmap", NULL,
         (int)offsetof(Resources, bitmap), ZEL_CONFIG_NULL_OK, NULL},
        {ZEL_CONFIG_BORDER, "-border", "border", "Border", NULL,
         (int)offsetof(Resources, border), ZEL_CONFIG_NULL_OK, NULL},
        {ZEL_CONFIG_CURSOR, "-cursor", "cursor", "Cursor", NULL,
         (int)offsetof(Resources, cursor), ZEL_CONFIG_NULL_OK, NULL},
        {ZEL_CONFIG_ACTIVE_CURSOR, "-active", "active", "Active", NULL,
         (int)offsetof(Resources, activeCursor), ZEL_CONFIG_NULL_OK, NULL},
        {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
    };
    // Each option gets an explicit undefined value. The rows allow null, so each field is set to
    // none without a colour, font or cursor having to be looked up.
    std::vector<Arg> args;
    for (const char *option : {"-color", "-font", "-bitmap", "-border", "-cursor", "-active"}) {
        args.push_back(Text(option));
        args.push_back(Undef());
    }
    ASSERT_EQ(Zel_ConfigureWidget(interp, button, specs, (int)args.size(), args.data(),
                                  (char *)&res, 0), 0) << Result();
    EXPECT_EQ(res.color, nullptr);
    EXPECT_EQ(res.bitmap, (Pixmap)None);
    EXPECT_EQ(res.activeCursor, (Cursor)None);
    ASSERT_EQ(Zel_ConfigureInfo(interp, button, specs, (char *)&res, NULL, 0), 0);
    for (const std::string &row : ResultList()) {
        // The last 8 characters of a nested row are its current value and the closing bracket, so
        // this checks the field and not the default before it.
        EXPECT_EQ(row.substr(row.size() - 8), "<undef>]") << row;
    }
    Zel_FreeOptions(specs, (char *)&res, app->display, 0);
    EXPECT_EQ(res.font, nullptr);
}

TEST_F(Configure, UnknownTypeCodes)
{
    // The default "1" makes the fill reach the conversion, where the type code is looked at; the
    // code is in no known kind, and the call fails.
    static Zel_ConfigSpec odd[] = {
        {99, "-odd", "odd", "Odd", "1", 0, 0, NULL},
        {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
    };
    EXPECT_EQ(Zel_ConfigureWidget(interp, button, odd, 0, NULL, (char *)&rec, 0), 1);
    EXPECT_EQ(Result(), "bad config table: unknown type 99");
    // Reading is more lenient than filling: the call succeeds, and a marker text takes the place
    // of the value.
    ASSERT_EQ(Zel_ConfigureValue(interp, button, odd, (char *)&rec, "-odd", 0), 0);
    EXPECT_EQ(Result(), "?? unknown type ??");
}

TEST_F(Configure, SynonymWithoutItsRow)
{
    // The synonym is matched first, and then a row with the database name "foreground" is sought.
    // The table has none, so the message names the option as the caller wrote it.
    static Zel_ConfigSpec lonely[] = {
        {ZEL_CONFIG_SYNONYM, "-fg", "foreground", NULL, NULL, 0, 0, NULL},
        {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
    };
    std::vector<Arg> args = Texts({"-fg", "red"});
    EXPECT_EQ(Zel_ConfigureWidget(interp, button, lonely, 2, args.data(), (char *)&rec, 0), 1);
    EXPECT_EQ(Result(), "couldn't find synonym for option \"-fg\"");
}

} // namespace
