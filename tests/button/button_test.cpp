// The button family on the platform stand-in, where Perl cannot look or
// reach: the words of the widget commands (abbreviations, the messages
// cut to 50 characters), the indicator's size, the flash, a display pass
// without a presentation space, and the widget command going first.
#include "kit/kit_fixture.h"

#include <chrono>

#include "core/button/button_int.h"
#include "pm/pmtest_gfx.h"

namespace {

class ButtonTest : public KitTest {
  protected:
    // The type is also the index into zelButtonClasses, so the enumeration and that array have to
    // keep the same order. The result may be null, which is why tests assert it and print
    // Result().
    ZelButton *Make(ZelButtonType type, const char *name, std::vector<const char *> options = {})
    {
        return (ZelButton *)NewWidget(&zelButtonClasses[type], name, options);
    }

    // The same with a window that is mapped at the given size, for tests that read pixels or
    // flash; Make is enough for options, sizes and messages.
    ZelButton *Placed(ZelButtonType type, const char *name, int width, int height,
                      std::vector<const char *> options = {})
    {
        return (ZelButton *)MappedWidget(&zelButtonClasses[type], name, width, height, options);
    }

    static bool Selected(ZelButton *butPtr)
    {
        return (butPtr->kit.flags & ZEL_BUTTON_SELECTED) != 0;
    }

    // 0xRRGGBB of a pixel of the widget's window.
    static LONG Pixel(ZelButton *butPtr, int x, int y)
    {
        HWND hwnd = (HWND)ZelOS2DrawableOf(butPtr->kit.window->windowId)->handle;
        return PmTestGfxPixelRGB(PmTestGfxWindowPixel(hwnd, x, y));
    }
};

struct WordCase {
    ZelButtonType type;
    std::vector<const char *> words;
    int status;
    const char *result;         // NULL: not looked at
};

// The list of words depends on the kind of button, and the error message shows that list. An
// ambiguous prefix such as "c", which fits cget and configure, gets the same message as an unknown
// word.
TEST_F(ButtonTest, SubcommandsAreChosenByPrefixFromTheKindsOwnList)
{
    // "t" is refused although toggle is the one word that starts with it, and "to" is accepted;
    // "d" and "i" are enough for deselect and invoke. Shortest accepted prefixes are thus part of
    // what is tested.
    const WordCase cases[] = {
        {ZEL_BUTTON_CHECK, {"c"}, MOX_ERROR,
         "bad option \"c\": must be cget, configure, deselect, flash, invoke, select, or toggle"},
        {ZEL_BUTTON_CHECK, {"cg", "-text"}, MOX_OK, "x"},
        {ZEL_BUTTON_CHECK, {"co", "-text"}, MOX_OK, NULL},
        {ZEL_BUTTON_CHECK, {"t"}, MOX_ERROR,
         "bad option \"t\": must be cget, configure, deselect, flash, invoke, select, or toggle"},
        {ZEL_BUTTON_CHECK, {"to"}, MOX_OK, ""},
        {ZEL_BUTTON_CHECK, {"d"}, MOX_OK, ""},
        {ZEL_BUTTON_RADIO, {"toggle"}, MOX_ERROR,
         "bad option \"toggle\": must be cget, configure, deselect, flash, invoke, or select"},
        {ZEL_BUTTON_LABEL, {"flash"}, MOX_ERROR, "bad option \"flash\": must be cget or configure"},
        {ZEL_BUTTON_LABEL, {"invoke"}, MOX_ERROR,
         "bad option \"invoke\": must be cget or configure"},
        {ZEL_BUTTON_BUTTON, {"select"}, MOX_ERROR,
         "bad option \"select\": must be cget, configure, flash, or invoke"},
        {ZEL_BUTTON_BUTTON, {"i"}, MOX_OK, ""},
        {ZEL_BUTTON_BUTTON, {}, MOX_ERROR, "wrong # args: should be \".w option ?arg arg ...?\""},
        {ZEL_BUTTON_BUTTON, {"cget"}, MOX_ERROR, "wrong # args: should be \".w cget option\""},
        {ZEL_BUTTON_BUTTON, {"invoke", "now"}, MOX_ERROR, "wrong # args: should be \".w invoke\""},
        {ZEL_BUTTON_BUTTON, {"flash", "now"}, MOX_ERROR, "wrong # args: should be \".w flash\""},
        {ZEL_BUTTON_CHECK, {"select", "1"}, MOX_ERROR, "wrong # args: should be \".w select\""},
        {ZEL_BUTTON_CHECK, {"deselect", "1"}, MOX_ERROR,
         "wrong # args: should be \".w deselect\""},
        {ZEL_BUTTON_CHECK, {"toggle", "1"}, MOX_ERROR, "wrong # args: should be \".w toggle\""},
    };
    for (const WordCase &c : cases) {
        // A new widget for each row, so that a select or toggle in one row cannot influence the
        // next.
        ZelButton *butPtr = Make(c.type, "w", {"-text", "x"});
        ASSERT_NE(butPtr, nullptr) << Result();
        std::string words;
        for (const char *word : c.words) {
            words += std::string(" ") + word;
        }
        EXPECT_EQ(Command(butPtr, c.words), c.status) << words;
        std::string result = Result();
        if (c.result != NULL) {
            EXPECT_EQ(result, c.result) << words;
        }
        // The name .w is used again by the next row, so the widget is destroyed and the pending
        // work run first.
        Zel_DestroyWindow(butPtr->kit.window);
        Drain();
    }
}

TEST_F(ButtonTest, MessagesShowFiftyCharactersOfTheWidgetAndTheWord)
{
    std::string name(60, 'n'), word(60, 'w');
    ZelButton *butPtr = Make(ZEL_BUTTON_CHECK, name.c_str());
    ASSERT_NE(butPtr, nullptr) << Result();
    // The leading dot counts towards the fifty, which leaves 49 of the 60 letters; the word
    // further down has no dot and keeps 50.
    std::string shown = "." + name.substr(0, 49);

    EXPECT_EQ(Command(butPtr, {"select", "x"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \"" + shown + " select\"");
    EXPECT_EQ(Command(butPtr, {}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \"" + shown + " option ?arg arg ...?\"");
    EXPECT_EQ(Command(butPtr, {word.c_str()}), MOX_ERROR);
    EXPECT_EQ(Result(), "bad option \"" + word.substr(0, 50)
                            + "\": must be cget, configure, deselect, flash, invoke, select, or "
                              "toggle");
}

// With a bitmap the indicator is a share of the contents' height: 20 * 65 / 100 is 13 for the
// check and 20 * 75 / 100 is 15 for the radio. The space kept for it is the full height, 20.
TEST_F(ButtonTest, TheIndicatorGrowsWithTheContentsHeight)
{
    ZelButton *check = Make(ZEL_BUTTON_CHECK, "c", {"-bitmap", "gray50", "-height", "20"});
    ZelButton *radio = Make(ZEL_BUTTON_RADIO, "r", {"-bitmap", "gray50", "-height", "20"});
    ASSERT_NE(check, nullptr) << Result();
    ASSERT_NE(radio, nullptr) << Result();
    EXPECT_EQ(check->indicatorSpace, 20) << "the contents' height";
    EXPECT_EQ(check->indicatorDiameter, 13) << "a square of 65 per cent";
    EXPECT_EQ(radio->indicatorDiameter, 15) << "a diamond of 75 per cent";
    // The bitmap's 16 pixels, the indicator's 20 and 4 on each side make 44. The height has no
    // share of the indicator: 20 and twice 4 make 28.
    EXPECT_EQ(check->kit.window->requestedWidth, 16 + 20 + 2 * 4);
    EXPECT_EQ(check->kit.window->requestedHeight, 20 + 2 * 4);

    ZelButton *text = Make(ZEL_BUTTON_CHECK, "t", {"-text", "x"});
    ZelButton *round = Make(ZEL_BUTTON_RADIO, "u", {"-text", "x"});
    ASSERT_NE(text, nullptr) << Result();
    ASSERT_NE(round, nullptr) << Result();
    XFontStruct *font = text->font;
    // With text the line height of the font counts instead. The check takes 80 per cent in whole
    // numbers, so a line of 13 gives 1040 / 100 = 10, and the radio takes the whole line. The
    // space adds the width of a "0" as a gap.
    int line = font->ascent + font->descent, zero = XTextWidth(font, "0", 1);
    EXPECT_EQ(text->indicatorDiameter, 80 * line / 100);
    EXPECT_EQ(text->indicatorSpace, 80 * line / 100 + zero);
    EXPECT_EQ(round->indicatorDiameter, line);
    EXPECT_EQ(round->indicatorSpace, line + zero);

    ASSERT_EQ(Command(text, {"configure", "-indicatoron", "0"}), MOX_OK);
    EXPECT_EQ(text->indicatorSpace, 0) << "no room without the indicator";
}

TEST_F(ButtonTest, HugeSizesAreHeldToTheCoordinateRange)
{
    // The width is already the largest 32-bit int, and two paddings of 1073741824 add up to
    // 2147483648, one more than that. A plain int sum would wrap round; the request has to end at
    // 32767, the largest signed 16-bit coordinate.
    ZelButton *butPtr =
        Make(ZEL_BUTTON_BUTTON, "b", {"-text", "x", "-width", "2147483647", "-padx", "1073741824"});
    ASSERT_NE(butPtr, nullptr) << Result();
    EXPECT_EQ(butPtr->kit.window->requestedWidth, 32767);
    // The same for the height, now on the path for bitmaps, with the huge padding still set.
    ASSERT_EQ(Command(butPtr, {"configure", "-bitmap", "gray50", "-height", "2147483647"}), MOX_OK);
    EXPECT_EQ(butPtr->kit.window->requestedHeight, 32767);
}

// Four switches are an even number, so the state returns to where it started, whether that was
// normal or active. The command waits through the pauses itself, which is why its running time can
// be measured.
TEST_F(ButtonTest, AFlashSwitchesTheStateFourTimesAndEndsAsItBegan)
{
    ZelButton *butPtr = Placed(ZEL_BUTTON_BUTTON, "b", 60, 30, {"-text", "x"});
    ASSERT_NE(butPtr, nullptr) << Result();
    for (const char *state : {"normal", "active"}) {
        ASSERT_EQ(Command(butPtr, {"configure", "-state", state}), MOX_OK);
        auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Command(butPtr, {"flash"}), MOX_OK);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Slightly less than 4 * 50 ms = 200 ms, to allow for the coarseness of timers; the upper
        // bound is wide so that a busy machine does not fail the test.
        EXPECT_GE(seconds, 0.19) << "four pauses of 50 ms";
        EXPECT_LT(seconds, 2.0);
        EXPECT_STREQ(butPtr->state, state);
    }

    // Disabled is no error: the command succeeds at once, in less time than a single pause.
    ASSERT_EQ(Command(butPtr, {"configure", "-state", "disabled"}), MOX_OK);
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Command(butPtr, {"flash"}), MOX_OK);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              0.05)
        << "a disabled button does not flash";
}

TEST_F(ButtonTest, APassWithoutAPresentationSpaceDrawsNothingAndTheNextDraws)
{
    const LONG kBlue = 0x0000ff, kYellow = 0xffff00;
    ZelButton *butPtr = Placed(ZEL_BUTTON_LABEL, "l", 60, 30, {"-background", "yellow"});
    ASSERT_NE(butPtr, nullptr) << Result();
    // The starting colour is checked so that yellow further down proves that the old picture
    // stayed. The point is the middle of the 60 by 30 window, and the label has no text to cover
    // it.
    ASSERT_EQ(Pixel(butPtr, 30, 15), kYellow);

    ASSERT_TRUE(PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, TRUE));
    // The option is accepted and stored although the pass that should show it fails, so the
    // label's record is blue while its window is still yellow.
    ASSERT_EQ(Command(butPtr, {"configure", "-background", "blue"}), MOX_OK);
    // The drawing happens here and not in configure, so the failure has to stay switched on until
    // the pending pass has run.
    Drain();
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, FALSE);
    EXPECT_EQ(Pixel(butPtr, 30, 15), kYellow) << "nothing drawn without a pixmap";

    // The failed pass is not repeated by itself in this test; another change asks for a new one,
    // which then shows the blue stored earlier.
    ASSERT_EQ(Command(butPtr, {"configure", "-text", ""}), MOX_OK);
    Drain();
    EXPECT_EQ(Pixel(butPtr, 30, 15), kBlue) << "the next change draws";
}

TEST_F(ButtonTest, TheWidgetCommandGoingFirstLeavesItsVariablesAlone)
{
    // '1' is the value that selects the checkbutton here, so it starts selected, and its text
    // comes from the second variable. Both links are checked before they are cut.
    Perl("our ($on, $text) = ('1', 'label');");
    ZelButton *butPtr = Placed(ZEL_BUTTON_CHECK, "c", 60, 30,
                               {"-variable", "main::on", "-textvariable", "main::text"});
    ASSERT_NE(butPtr, nullptr) << Result();
    EXPECT_TRUE(Selected(butPtr));
    EXPECT_STREQ(butPtr->text, "label");
    // Leaves a redraw pending, so that the deletion happens with work still queued for the widget.
    ZelKitScheduleRedraw(&butPtr->kit, ZEL_KIT_REDRAW_ALL);

    // Called directly, as when the widget command is deleted before the window. The window has to
    // go with it, so its name is no longer found.
    ZelKitCmdDeleted(butPtr);
    EXPECT_EQ(Zel_NameToWindow(interp, ".c", mainWindow), nullptr);
    Result();
    // The variables change once before Drain, while the record may still be waiting to be freed,
    // and once after it. A trace left on either variable would reach into the widget that is gone.
    EXPECT_EQ(Perl("$on = 0; $text = 'gone'; $on = 1;"), "");
    Drain();
    EXPECT_EQ(Perl("$on = 0; $text = 'later';"), "") << "once the record is freed too";
}

// Graphics contexts and the stipple are made according to need: a label has just the normal one, a
// button adds active and disabled. The stipple stands in for a disabled colour and is not made
// while there is one.
TEST_F(ButtonTest, OnlyWhatAKindAndItsLookNeedIsMade)
{
    ZelButton *label = Make(ZEL_BUTTON_LABEL, "l", {"-text", "x"});
    ZelButton *button = Make(ZEL_BUTTON_BUTTON, "b", {"-text", "x"});
    ASSERT_NE(label, nullptr) << Result();
    ASSERT_NE(button, nullptr) << Result();
    EXPECT_NE(label->normalTextGC, nullptr);
    EXPECT_EQ(label->activeTextGC, nullptr) << "a label is never active";
    EXPECT_EQ(label->disabledGC, nullptr) << "nor disabled";
    EXPECT_EQ(label->grayStipple, None);
    EXPECT_NE(button->activeTextGC, nullptr);
    EXPECT_NE(button->disabledGC, nullptr) << "in the disabled colour";
    EXPECT_EQ(button->grayStipple, None) << "which needs no stipple";

    dTHX;
    // newSV(0) is an undefined value, which unsets the colour. Command takes C strings and cannot
    // pass one, so ZelKitConfigure is called with Perl values, an option and its value making the
    // count of 2.
    Arg words[] = {LangStringArg("-disabledforeground"), newSV(0)};
    ASSERT_EQ(ZelKitConfigure(&button->kit, interp, 2, words, ZEL_CONFIG_ARGV_ONLY), MOX_OK)
        << Result();
    // The words belong to the test, which frees them once configure has returned.
    LangFreeArg(words[0]);
    LangFreeArg(words[1]);
    EXPECT_EQ(button->disabledFg, nullptr);
    EXPECT_NE(button->grayStipple, None) << "without a disabled colour the stipple is got";
}

// Without -variable the value lives under "Value" in the widget's own hash, and is watched there
// like a variable: select writes it, and a change from outside alters the selection.
TEST_F(ButtonTest, ACheckbuttonWithoutVariableKeepsItsValueInItsWidget)
{
    ZelButton *butPtr = Make(ZEL_BUTTON_CHECK, "c", {"-onvalue", "yes", "-offvalue", "no"});
    ASSERT_NE(butPtr, nullptr) << Result();
    ASSERT_EQ(Command(butPtr, {"select"}), MOX_OK);
    dTHX;
    HV *widget = (HV *)SvRV(LangFindWidgetValue(interp, ".c"));
    // The last argument 0 means that a missing key is not created and gives null, so the pointer
    // is checked before use. The slot still belongs to the hash and is not released here.
    SV **value = hv_fetchs(widget, "Value", 0);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(SvPV_nolen(*value), "yes");
    EXPECT_TRUE(Selected(butPtr));
    sv_setpvs(*value, "no");
    // sv_setpvs stores the string without running set magic. This call runs it, and so lets the
    // widget notice the off value; without it the button would stay selected.
    SvSETMAGIC(*value);
    EXPECT_FALSE(Selected(butPtr)) << "and follows it";
}

} // namespace
