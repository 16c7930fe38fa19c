// The life of kit widgets on the platform stand-in: creation and its
// failure, the real destruction against a made-up DestroyNotify, the
// widget command going first, the hold, the idle passes (coalesced,
// cleared as they start, cancelled at destruction), focus rules and the
// off-screen pass.
#include "kit_fixture.h"

#include "pm/pmtest.h"

namespace {

// Makes probes through the kit's creation command, acts on them, and checks what the shared
// probeLog counted. Display passes asked for by a request or an event wait for idle time, so the
// tests call Drain before they count them. MappedProbe serves all events and clears the log before
// it returns, so counts after it start from zero. The log outlives the records: it can still be
// read once a probe is released, when the probe's own fields can't.
TEST_F(KitTest, CreationWithoutAPathGivesTheUsage)
{
    EXPECT_EQ(Create(&probeClass, {"probe"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \"probe pathName ?options?\"");
    EXPECT_EQ(Create(&probeClass, {}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \"probe pathName ?options?\"")
        << "no words at all: the class names the command";

    static ZelKitClass twoBlanks = probeClass;
    // The class supplies just the start of the usage; the command's word and the rest are added to
    // it, so both blanks must come through unchanged.
    twoBlanks.createUsage = "wrong # args:  should be \"";
    EXPECT_EQ(Create(&twoBlanks, {"orbThing"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args:  should be \"orbThing pathName ?options?\"");
}

/* A kind with a widget command of its own sees the whole vector. */
int
wholeWords(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    // argc counts the widget's own path too: ".p anything at all" gives 4, with the path in
    // argv[0] and "all" in argv[argc - 1].
    Mox_IntResults(interp, 1, 0, argc);
    Mox_AppendResult(interp, " ", LangString(argv[0]), " ", LangString(argv[argc - 1]), NULL);
    return MOX_OK;
}

TEST_F(KitTest, AKindMayReadItsOwnWords)
{
    // Static because a widget keeps a pointer to its class, which must still be there when the
    // probe is destroyed and its record released.
    static ZelKitClass own = probeClass;
    own.widgetCommand = wholeWords;
    // Without a table even cget has to reach widgetCommand, which the second command below checks.
    own.commands = nullptr;
    Probe *probe = NewProbe("p", {"-width", "20"}, &own);
    ASSERT_NE(probe, nullptr) << Result();
    ASSERT_EQ(Command(probe, {"anything", "at", "all"}), MOX_OK);
    EXPECT_EQ(Result(), "4 .p all") << "the whole vector, the widget's word first";
    EXPECT_EQ(Command(probe, {"cget", "-width"}), MOX_OK);
    EXPECT_EQ(Result(), "3 .p -width") << "no table in between";
    Zel_DestroyWindow(probe->kit.window);
    Drain();
    EXPECT_EQ(probeLog.released, 1);
}

TEST_F(KitTest, CreationGivesTheWidgetWithItsClassAndOptions)
{
    Probe *probe = NewProbe("p", {"-width", "20"});
    ASSERT_NE(probe, nullptr) << Result();
    EXPECT_TRUE(SvROK(LangFindWidgetValue(interp, ".p")));
    EXPECT_STREQ(probe->kit.window->className, "Probe");
    // The inset counts on both sides: 20 + 2 * (2 + 1) = 26.
    EXPECT_EQ(probe->kit.window->requestedWidth, 20 + 2 * 3) << "inset of ring 2 and border 1";
    EXPECT_EQ(probe->kit.window->internalBorder, 3);
    EXPECT_EQ(probeLog.derived, 1);
    EXPECT_EQ(probeLog.reads.size(), 0u) << "no variable, nothing read";
}

TEST_F(KitTest, AFailedCreationDestroysTheWindow)
{
    // The valid -width comes first, so the failure strikes when part of the options has already
    // been read.
    EXPECT_EQ(NewProbe("p", {"-width", "20", "-bogus", "1"}), nullptr);
    EXPECT_EQ(Result(), "unknown option \"-bogus\"");
    EXPECT_EQ(Zel_NameToWindow(interp, ".p", mainWindow), nullptr);
    Result();
    Drain();
    // No probe was returned, yet a record had been made; it must be released exactly once.
    EXPECT_EQ(probeLog.released, 1);
    EXPECT_EQ(probeLog.derived, 0) << "a first configuration that fails stops";

    EXPECT_EQ(NewProbe("q", {"-state", "weird"}), nullptr) << "a failed check too";
    EXPECT_EQ(Result(), "bad state value \"weird\": must be normal, active, or disabled");
    EXPECT_EQ(Zel_NameToWindow(interp, ".q", mainWindow), nullptr);
    Result();
}

// The event alone proves nothing about the window, so the kit has to tell a sent DestroyNotify
// from a real destruction. Taking it at its word would release a record whose window and widget
// object are still in use.
TEST_F(KitTest, AMadeUpDestroyNotifyLeavesALivingWidgetAlone)
{
    Probe *probe = MappedProbe("p");
    ASSERT_NE(probe, nullptr);
    SendEvent(probe, DestroyNotify);
    Drain();
    EXPECT_EQ(probeLog.released, 0);
    EXPECT_EQ(probeLog.gone, 0);
    EXPECT_TRUE(SvROK(LangFindWidgetValue(interp, ".p"))) << "the widget object stays";

    // An Expose shows that the event handlers are still attached after the false notice, and cget
    // that the widget command is.
    SendEvent(probe, Expose);
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 1u) << "and the widget still redraws";
    ASSERT_EQ(Command(probe, {"cget", "-width"}), MOX_OK);
    // No -width was given, so this is the probe's default.
    EXPECT_EQ(Result(), "10");

    Zel_DestroyWindow(probe->kit.window);
    Drain();
    EXPECT_EQ(probeLog.gone, 1);
    EXPECT_EQ(probeLog.released, 1) << "its real destruction ends it";
    EXPECT_FALSE(SvOK(LangFindWidgetValue(interp, ".p")));
}

TEST_F(KitTest, TheWidgetCommandGoingFirstTakesTheWindow)
{
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr);
    // Takes the path in reverse: the command's end destroys the window, instead of the window's
    // end removing the command. Each side sets off the other, so the counts of 1 below show that
    // the teardown doesn't run twice.
    ZelKitCmdDeleted(probe);
    EXPECT_EQ(Zel_NameToWindow(interp, ".p", mainWindow), nullptr);
    Result();
    Drain();
    EXPECT_EQ(probeLog.gone, 1);
    EXPECT_EQ(probeLog.released, 1);
}

TEST_F(KitTest, AHeldRecordOutlivesItsWindow)
{
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr);
    // The hold keeps the record's memory valid across the destruction, so kit.window can be read
    // afterwards and found null. The last release frees the record at once, without a Drain, and
    // probe must not be touched after it.
    ZelKitHold(&probe->kit);
    Zel_DestroyWindow(probe->kit.window);
    EXPECT_EQ(probeLog.released, 0);
    EXPECT_EQ(probe->kit.window, nullptr);
    EXPECT_EQ(ZelKitRelease(&probe->kit), 0) << "the window is gone";
    EXPECT_EQ(probeLog.released, 1);

    Probe *living = NewProbe("q");
    ASSERT_NE(living, nullptr);
    ZelKitHold(&living->kit);
    // A result of 1 tells the caller that the window still exists and the record may be used
    // further.
    EXPECT_EQ(ZelKitRelease(&living->kit), 1);
}

TEST_F(KitTest, RequestsBeforeIdleTimeMakeOnePassWithAllTheirBits)
{
    Probe *probe = MappedProbe("p");
    ASSERT_NE(probe, nullptr);
    // The bits of requests made before the pass are joined: 1 | 2 | 8 = 11. The request with 0
    // adds no bit and no second pass.
    ZelKitScheduleRedraw(&probe->kit, 1);
    ZelKitScheduleRedraw(&probe->kit, 2);
    ZelKitScheduleRedraw(&probe->kit, 8);
    ZelKitScheduleRedraw(&probe->kit, 0);
    Drain();
    ASSERT_EQ(probeLog.displays.size(), 1u);
    EXPECT_EQ(probeLog.displays[0], 11u);
    EXPECT_EQ(probeLog.draws, 1);
}

TEST_F(KitTest, APassClearsItsBitsAsItStarts)
{
    Probe *probe = MappedProbe("p");
    ASSERT_NE(probe, nullptr);
    probeLog.duringDisplay = [](Probe *p) {
        // The log already holds the running pass here, so the size is 1 in the first one only.
        // Without this test each pass would ask for another and Drain would never end.
        if (probeLog.displays.size() == 1) {
            ZelKitScheduleRedraw(&p->kit, 4);
        }
    };
    ZelKitScheduleRedraw(&probe->kit, 1);
    Drain();
    ASSERT_EQ(probeLog.displays.size(), 2u) << "a request made during a pass gets a pass";
    // Bit 1 belonged to the first pass and is gone; just the 4 asked for during it is left.
    // Clearing the bits at the end of a pass would lose that 4.
    EXPECT_EQ(probeLog.displays[1], 4u);
}

TEST_F(KitTest, AWindowUnmappedBeforeIdleTimeIsDrawnAfterTheNextMap)
{
    Probe *probe = MappedProbe("p");
    ASSERT_NE(probe, nullptr);
    ZelKitScheduleRedraw(&probe->kit, 1);
    // The pass was queued while the window was mapped, so it still runs, but it finds the window
    // unmapped and draws nothing. That is the one pass counted below; the second request queues
    // none.
    Zel_UnmapWindow(probe->kit.window);
    Drain();
    EXPECT_EQ(probeLog.draws, 0) << "nothing drawn while unmapped";
    ZelKitScheduleRedraw(&probe->kit, 1);
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 1u) << "no pass is asked for while unmapped";
    Zel_MapWindow(probe->kit.window);
    Drain();
    EXPECT_EQ(probeLog.draws, 1) << "the exposure of the map draws";
}

TEST_F(KitTest, AnUnmappedWidgetCanStillQueueAPassOfItsOwn)
{
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr);
    // ZelKitSchedule queues the pass whether or not the window is mapped, unlike
    // ZelKitScheduleRedraw, which asks for none on an unmapped window.
    ZelKitSchedule(&probe->kit, ZEL_KIT_DISPLAY, 2);
    Drain();
    ASSERT_EQ(probeLog.displays.size(), 1u);
    EXPECT_EQ(probeLog.displays[0], 2u);
    EXPECT_EQ(probeLog.draws, 0) << "the off-screen pass draws only what is mapped";
}

TEST_F(KitTest, DestructionCancelsAQueuedPass)
{
    Probe *probe = MappedProbe("p");
    ASSERT_NE(probe, nullptr);
    ZelKitScheduleRedraw(&probe->kit, 1);
    // The queued pass holds on to the record, so it has to be cancelled before the record is
    // released, or idle time would call it with freed memory.
    Zel_DestroyWindow(probe->kit.window);
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 0u);
    EXPECT_EQ(probeLog.released, 1);
}

TEST_F(KitTest, WithoutAPixmapAPassDrawsNothingAndTheNextOneDraws)
{
    Probe *probe = MappedProbe("p");
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, TRUE));
    ZelKitScheduleRedraw(&probe->kit, 1);
    Drain();
    // Switched off before the checks, so that the failure is confined to this one pass.
    PmTestSetFailure(PMFAIL_PRESENTATION_SPACE, FALSE);
    EXPECT_EQ(probeLog.displays.size(), 1u);
    EXPECT_EQ(probeLog.draws, 0);
    // A changed option asks for a new pass; the failed one must not have left the widget marked as
    // already queued.
    ASSERT_EQ(Command(probe, {"configure", "-width", "12"}), MOX_OK);
    Drain();
    EXPECT_EQ(probeLog.draws, 1);
}

struct FocusCase {
    int rule;
    int detail;
    // The expected return of ZelKitFocusEvent: 1 when the event counts as a focus change, 0 when
    // the rule ignores it.
    int counts;
};

TEST_F(KitTest, EachKindIgnoresTheFocusDetailsItsRuleNames)
{
    const FocusCase cases[] = {
        {ZEL_KIT_IGNORE_INFERIOR, NotifyInferior, 0},
        {ZEL_KIT_IGNORE_INFERIOR, NotifyVirtual, 1},
        {ZEL_KIT_IGNORE_INFERIOR, NotifyAncestor, 1},
        {ZEL_KIT_IGNORE_NOTHING, NotifyInferior, 1},
        {ZEL_KIT_IGNORE_NOTHING, NotifyVirtual, 1},
        {ZEL_KIT_IGNORE_VIRTUAL, NotifyVirtual, 0},
        {ZEL_KIT_IGNORE_VIRTUAL, NotifyInferior, 1},
    };
    for (const FocusCase &c : cases) {
        ZelKitClass kind = probeClass;
        kind.focusIgnore = c.rule;
        // A zeroed record with only its class set is enough here: it has no window and no ring, so
        // the handler just decides and sets the flag.
        ZelKitWidget widget = {};
        widget.classPtr = &kind;
        XEvent event = {};
        event.type = FocusIn;
        event.xfocus.detail = c.detail;
        EXPECT_EQ(ZelKitFocusEvent(&widget, &event), c.counts)
            << "rule " << c.rule << " detail " << c.detail;
        EXPECT_EQ((widget.flags & ZEL_KIT_GOT_FOCUS) != 0, c.counts != 0);
        event.type = FocusOut;
        ZelKitFocusEvent(&widget, &event);
        // Holds for ignored details as well, since their FocusIn never set the flag.
        EXPECT_EQ(widget.flags & ZEL_KIT_GOT_FOCUS, 0u);
    }
}

TEST_F(KitTest, AFocusChangeRedrawsARing)
{
    Probe *ringed = MappedProbe("p");
    ASSERT_NE(ringed, nullptr);
    SendEvent(ringed, FocusIn, NotifyAncestor);
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 1u);
    EXPECT_TRUE(ringed->kit.flags & ZEL_KIT_GOT_FOCUS);
    // The same widget would lose its flag on a FocusOut with another detail; NotifyInferior means
    // the focus stays within its own subtree.
    SendEvent(ringed, FocusOut, NotifyInferior);
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 1u) << "focus going to an inferior is not a change";
    EXPECT_TRUE(ringed->kit.flags & ZEL_KIT_GOT_FOCUS);

    // Making the second probe clears the log, so the count of 0 below belongs to it alone.
    Probe *plain = MappedProbe("q", 40, 30, {"-highlightthickness", "0"});
    ASSERT_NE(plain, nullptr);
    SendEvent(plain, FocusIn, NotifyAncestor);
    Drain();
    EXPECT_EQ(probeLog.displays.size(), 0u) << "without a ring nothing to redraw";
    EXPECT_TRUE(plain->kit.flags & ZEL_KIT_GOT_FOCUS);
}

} // namespace
