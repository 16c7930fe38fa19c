// The configure pipeline with the failed-configure rule, the variable
// link (traced again after every configuration, deaf to the widget's
// own writes, silent once the window is gone) and the callout with its
// background error.
#include "kit_fixture.h"

namespace {

// The text is copied into the returned string, so it stays valid when the Perl value changes. An
// undefined value comes back as the word "undef", and an expression that dies is not caught here,
// because eval_pv is told to croak.
std::string
PerlText(const char *expression)
{
    dTHX;
    SV *value = eval_pv(expression, TRUE);
    return SvOK(value) ? SvPV_nolen(value) : "undef";
}

TEST_F(KitTest, AFailedConfigureStillFinishesWhatItApplied)
{
    Perl("our $v = 'start';");
    Probe *probe = MappedProbe("p", 40, 30, {"-variable", "main::v"});
    ASSERT_NE(probe, nullptr) << Result();
    // Creation has already derived and laid out the widget, so the counts are compared with these
    // starting values and not with zero.
    int derived = probeLog.derived, laidOut = probeLog.laidOut;
    GC before = probe->gc;

    // Options are applied in order until one fails: the colour and the width are in the record by
    // the time "-bogus" is refused. Deriving, layout and redrawing must still follow, or the
    // record and the screen would disagree.
    EXPECT_EQ(Command(probe, {"configure", "-foreground", "red", "-width", "30", "-bogus", "1"}),
              MOX_ERROR);
    EXPECT_EQ(Result(), "unknown option \"-bogus\"");
    EXPECT_EQ(probeLog.derived, derived + 1) << "the GCs are made again";
    EXPECT_NE(probe->gc, before) << "for the new colour";
    EXPECT_EQ(probeLog.laidOut, laidOut + 1);
    // The inset of 3 is the default border of 1 plus the default highlight of 2, once on each
    // side, so the request is 36.
    EXPECT_EQ(probe->kit.window->requestedWidth, 30 + 2 * 3) << "with the new width";
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 1u) << "and redrawn";

    Perl("$v = 'after';");
    ASSERT_EQ(probeLog.changes.size(), 1u) << "the variable is still followed";
    EXPECT_EQ(probeLog.changes[0], "after");
}

TEST_F(KitTest, TheFirstFailureStandsAndTheCheckStillRepairs)
{
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr);
    // Two things are wrong here. Parsing stops at "-bogus" and sets the message; the check then
    // finds "weird" in the record and puts normal back without touching that message.
    EXPECT_EQ(Command(probe, {"configure", "-state", "weird", "-bogus", "1"}), MOX_ERROR);
    EXPECT_EQ(Result(), "unknown option \"-bogus\"");
    EXPECT_EQ(probe->state, zelNormalUid) << "the refused state is replaced";

    // Here parsing succeeds and the state check is the first to fail. The thickness of -5 is still
    // raised to 0, which leaves an inset of 0 + 1, the border alone.
    EXPECT_EQ(Command(probe, {"configure", "-highlightthickness", "-5", "-state", "odd"}),
              MOX_ERROR);
    EXPECT_EQ(Result(), "bad state value \"odd\": must be normal, active, or disabled");
    EXPECT_EQ(probe->kit.highlightWidth, 0) << "derived all the same";
    EXPECT_EQ(probe->kit.inset, 1);
    EXPECT_EQ(probe->kit.window->internalBorder, 1);
    ASSERT_EQ(Command(probe, {"cget", "-state"}), MOX_OK);
    EXPECT_EQ(Result(), "normal");
}

TEST_F(KitTest, TheVariableIsReadAtEachConfigureAndHeardFromElsewhere)
{
    Perl("our $v = '42';");
    Probe *probe = NewProbe("p", {"-variable", "main::v"});
    ASSERT_NE(probe, nullptr) << Result();
    ASSERT_EQ(probeLog.reads.size(), 1u);
    EXPECT_EQ(probeLog.reads[0], "42");
    EXPECT_EQ(ZelKitVarNumber(&probe->value), 42.0);

    Perl("$v = 7;");
    ASSERT_EQ(probeLog.changes.size(), 1u);
    EXPECT_EQ(probeLog.changes[0], "7");

    ASSERT_EQ(Command(probe, {"store", "9"}), MOX_OK);
    EXPECT_EQ(Result(), "9");
    EXPECT_EQ(PerlText("$v"), "9");
    EXPECT_EQ(probeLog.changes.size(), 1u) << "the widget's own write is not heard";

    // Configuring an unrelated option reads the variable again and renews its trace. Had the old
    // trace stayed beside the new one, the next assignment would add two changes and make the
    // count 3.
    ASSERT_EQ(Command(probe, {"configure", "-width", "11"}), MOX_OK);
    EXPECT_EQ(probeLog.reads.size(), 2u);
    Perl("$v = 8;");
    EXPECT_EQ(probeLog.changes.size(), 2u) << "traced once, not twice";

    Perl("our $w = 'other';");
    ASSERT_EQ(Command(probe, {"configure", "-variable", "main::w"}), MOX_OK);
    EXPECT_EQ(probeLog.reads.back(), "other");
    // Both variables are written but just one change may be added, the one from $w. The three in
    // the log are then 7, 8 and the undefined value.
    Perl("$v = 'old one'; $w = undef;");
    ASSERT_EQ(probeLog.changes.size(), 3u) << "the old variable is left alone";
    EXPECT_EQ(probeLog.changes.back(), "") << "undefined reads as the empty text";
}

TEST_F(KitTest, AVariableOutlivingItsWidgetIsHarmless)
{
    Perl("our $v = 1;");
    Probe *probe = NewProbe("p", {"-variable", "main::v"});
    ASSERT_NE(probe, nullptr);
    // The hold keeps the record alive past its window, so the first assignment meets a record
    // without a window. After the release the second assignment meets no record at all, and would
    // reach freed memory if the trace were still in place.
    ZelKitHold(&probe->kit);
    Zel_DestroyWindow(probe->kit.window);
    Perl("$v = 2;");
    EXPECT_EQ(probeLog.changes.size(), 0u) << "a widget whose window is gone hears nothing";
    ZelKitRelease(&probe->kit);
    Perl("$v = 3;");
    EXPECT_EQ(probeLog.changes.size(), 0u);
    EXPECT_EQ(probeLog.released, 1);
}

TEST_F(KitTest, ACalloutHandsOverItsValuesAndReportsFailures)
{
    Perl("our @got; $main::cb = sub { @got = @_; 1 };");
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr);
    ASSERT_EQ(Command(probe, {"callout"}), MOX_OK);
    EXPECT_EQ(Result(), "1") << "without a command nothing runs and the widget lives";

    dTHX;
    // Command() turns each word into a string, which would lose the code reference, so this
    // argument list is built by hand with the Perl scalar as its last word.
    std::vector<Arg> argv = {LangStringArg(".p"), LangStringArg("configure"),
                             LangStringArg("-command"), get_sv("main::cb", 0)};
    ASSERT_EQ(ZelKitWidgetCmd(probe, interp, 4, argv.data()), MOX_OK) << Result();
    ASSERT_EQ(Command(probe, {"callout"}), MOX_OK);
    EXPECT_EQ(Result(), "1");
    EXPECT_EQ(PerlText("join ' ', @got"), "0.25 0.5");

    Perl("$main::cb = sub { die \"no good\\n\" };");
    argv[3] = get_sv("main::cb", 0);
    ASSERT_EQ(ZelKitWidgetCmd(probe, interp, 4, argv.data()), MOX_OK) << Result();
    ASSERT_EQ(Command(probe, {"callout"}), MOX_OK) << "a failing callback fails nothing";
    // The error is reported from the event loop and not from the callout, so the events must run
    // before @errors has an entry.
    Drain();
    std::string report = PerlText("$errors[0]");
    EXPECT_EQ(report.rfind("no good\n", 0), 0u) << report;
    EXPECT_NE(report.find("(command executed by probe)"), std::string::npos) << report;
    // Only the first three arguments were made here. The fourth comes from get_sv, which lends the
    // variable without a new reference, so it must not be freed.
    for (int i = 0; i < 3; i++) {
        LangFreeArg(argv[i]);
    }
}

TEST_F(KitTest, ACalloutThatDestroysItsWidgetSaysSo)
{
    // The parentheses let Perl compile the call before the function exists; newXS defines it
    // further down, ahead of the first run.
    Perl("$main::cb = sub { Zel::Test::destroy_probe() };");
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr);
    dTHX;
    // newXS takes a plain function pointer, so the lambda cannot capture the window and finds it
    // in a static variable.
    static Zel_Window *victim;
    victim = probe->kit.window;
    newXS("Zel::Test::destroy_probe", [](pTHX_ CV *) { Zel_DestroyWindow(victim); }, __FILE__);
    std::vector<Arg> argv = {LangStringArg(".p"), LangStringArg("configure"),
                             LangStringArg("-command"), get_sv("main::cb", 0)};
    ASSERT_EQ(ZelKitWidgetCmd(probe, interp, 4, argv.data()), MOX_OK) << Result();
    // The 0 says that the window did not live through the callback. From here on the test looks
    // only at probeLog, since the record may be gone.
    ASSERT_EQ(ZelKitCallout(&probe->kit, probe->command, NULL, ""), 0);
    Drain();
    EXPECT_EQ(probeLog.released, 1);
    for (int i = 0; i < 3; i++) {
        LangFreeArg(argv[i]);
    }
}

} // namespace
