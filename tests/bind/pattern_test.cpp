// Event descriptions: what they parse to, the text a sequence prints
// as, the event mask a sequence asks for, and the parse errors.
#include "bind_fixture.h"

namespace {

struct PrintCase {
    const char *text;
    const char *printed;  // or "error: " and the message
};

// Each PrintCase becomes a test of its own with a newly set up fixture, so no sequence carries
// over from one description to the next.
class Printing : public BindTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(Printing, TextOfSequence)
{
    EXPECT_EQ(Printed(GetParam().text), GetParam().printed) << GetParam().text;
}

// The printed text is a normal form. A printable key stands bare, while space and less keep their
// brackets, since a bare space separates events and a bare < opens one. Modifiers come in a fixed
// order, so Shift-Control prints as Control-Shift; Any disappears; Command and Option turn into
// Mod1 and Mod2. In "<Key-a>-<Key-b>" the hyphen between the brackets is a key event itself, which
// gives three events.
INSTANTIATE_TEST_SUITE_P(Descriptions, Printing, ::testing::Values(
    PrintCase{"a", "a"},
    PrintCase{"<a>", "a"},
    PrintCase{"<Key-a>", "a"},
    PrintCase{"<KeyPress-A>", "A"},
    PrintCase{"<Key-1>", "1"},
    PrintCase{"<1>", "<Button-1>"},
    PrintCase{"<ButtonPress-3>", "<Button-3>"},
    PrintCase{"<Double-1>", "<Double-Button-1>"},
    PrintCase{"<Triple-Button-2>", "<Triple-Button-2>"},
    PrintCase{"<Control-Shift-Key-x>", "<Control-Shift-Key-x>"},
    PrintCase{"<Shift-Control-x>", "<Control-Shift-Key-x>"},
    PrintCase{"<Meta-M-Key-a>", "<Meta-Key-a>"},
    PrintCase{"<Command-Option-Key-a>", "<Mod1-Mod2-Key-a>"},
    PrintCase{"<Any-B1-Motion>", "<B1-Motion>"},
    PrintCase{"<Key-space>", "<Key-space>"},
    PrintCase{"<Key-less>", "<Key-less>"},
    PrintCase{"<KeyRelease-Return>", "<KeyRelease-Return>"},
    PrintCase{"<Enter>", "<Enter>"},
    PrintCase{"<<Paste>>", "<<Paste>>"},
    PrintCase{"ab<Key-c>", "abc"},
    PrintCase{"  <Key-a>\t<Key-b> ", "ab"},
    PrintCase{"<Key-a>-<Key-b>", "a-b"},
    PrintCase{"<Double-Key-a>", "<Double-Key-a>"},
    PrintCase{"<Motion-1>", "error: specified button \"1\" for non-button event"},
    PrintCase{"<Enter-a>", "error: specified keysym \"a\" for non-key event"},
    PrintCase{"<Key-a", "error: missing \">\" in binding"},
    PrintCase{"<Key-a b>", "error: extra characters after detail in binding"},
    PrintCase{"<Foo>", "error: bad event type or keysym \"Foo\""},
    PrintCase{"<>", "error: no event type or button # or keysym"},
    PrintCase{"<Control>", "error: no event type or button # or keysym"},
    PrintCase{"", "error: no events specified in binding"},
    PrintCase{"   ", "error: no events specified in binding"},
    PrintCase{"\x01", "error: bad ASCII character 0x1"},
    PrintCase{"<<>>", "error: virtual event \"<<>>\" is badly formed"},
    PrintCase{"<<Paste>", "error: missing \">\" in virtual binding"},
    PrintCase{"<<Paste", "error: missing \">\" in virtual binding"},
    PrintCase{"<<Cut>><Key-a>", "error: virtual events may not be composed"}));

TEST_F(BindTest, SpellingsOfOneKeyAreOneSequence)
{
    ZelPatSeq *psPtr = Sequence("a");
    ASSERT_NE(psPtr, nullptr);
    for (const char *text : {"<a>", "<Key-a>", "<KeyPress-a>"}) {
        // With false the sequence is looked up and not created, so getting the same pointer back
        // proves that the spellings parse alike.
        EXPECT_EQ(Sequence(text, false), psPtr) << text;
    }
    EXPECT_EQ(psPtr->numPats, 1);
    EXPECT_EQ(psPtr->pats[0].eventType, KeyPress);
    // The detail of a key pattern is its keysym, and for a plain letter that equals the character
    // code.
    EXPECT_EQ(psPtr->pats[0].detail, (ZelDetail)'a');
}

TEST_F(BindTest, DigitAloneIsAButton)
{
    ZelPatSeq *button = Sequence("<1>");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pats[0].eventType, ButtonPress);
    EXPECT_EQ(button->pats[0].detail, 1u);
    // The event type has to be written out to reach the digit key, because a digit alone in
    // brackets is taken as a button number.
    ZelPatSeq *key = Sequence("<Key-1>");
    ASSERT_NE(key, nullptr);
    EXPECT_NE(key, button);
    EXPECT_EQ(key->pats[0].detail, (ZelDetail)'1');
}

// Patterns are stored backwards: for a key followed by a button, pats[0] is the button. The table
// key is built from that last event too, so the event that completes a sequence leads straight to
// it.
TEST_F(BindTest, LastEventIsFirstPattern)
{
    ZelPatSeq *psPtr = Sequence("<Key-a><Button-2>");
    ASSERT_NE(psPtr, nullptr);
    ASSERT_EQ(psPtr->numPats, 2);
    EXPECT_EQ(psPtr->pats[0].eventType, ButtonPress);
    EXPECT_EQ(psPtr->pats[1].eventType, KeyPress);
    EXPECT_EQ(psPtr->hPtr, Mox_FindHashEntry(&table->patternTable,
        (const char *)ZelMakePatternKey((ClientData)"obj", ButtonPress, 2).words));
}

// Double becomes two equal patterns plus the nearby flag. Two plain clicks end in the same event
// and so have the same table key; the flag is what keeps the two sequences apart.
TEST_F(BindTest, DoubleIsStoredTwiceAndNearby)
{
    ZelPatSeq *psPtr = Sequence("<Double-Button-1>");
    ASSERT_NE(psPtr, nullptr);
    EXPECT_EQ(psPtr->numPats, 2);
    EXPECT_TRUE(psPtr->flags & ZEL_PAT_NEARBY);
    ZelPatSeq *twoClicks = Sequence("<Button-1><Button-1>");
    EXPECT_NE(twoClicks, psPtr) << "two plain clicks are not a double click";
    EXPECT_FALSE(twoClicks->flags & ZEL_PAT_NEARBY);
}

TEST_F(BindTest, SequencesHoldAtMostThirtyEvents)
{
    std::string text;
    // 35 is past the limit. Parsing still succeeds, and the count stops at ZEL_MAX_PATTERNS; the
    // loop has to stay above that constant for the test to mean anything.
    for (int i = 0; i < 35; i++) {
        text += "a";
    }
    ZelPatSeq *psPtr = Sequence(text.c_str());
    ASSERT_NE(psPtr, nullptr);
    EXPECT_EQ(psPtr->numPats, ZEL_MAX_PATTERNS);
}

TEST_F(BindTest, EventMaskOfSequence)
{
    // The masks of a sequence's events are joined, as Enter and Leave show. A release asks for the
    // press as well, and so does the motion row.
    const struct {
        const char *text;
        unsigned long mask;
    } cases[] = {
        {"a", KeyPressMask},
        {"<KeyRelease-a>", KeyPressMask | KeyReleaseMask},
        {"<ButtonRelease-1>", ButtonPressMask | ButtonReleaseMask},
        {"<B1-Motion>", ButtonPressMask | PointerMotionMask},
        {"<Enter><Leave>", EnterWindowMask | LeaveWindowMask},
        {"<Configure>", StructureNotifyMask},
        {"<<Paste>>", ZEL_VIRTUAL_EVENT_MASK},
        {"<Activate>", ZEL_ACTIVATE_MASK},
    };
    for (const auto &c : cases) {
        // Cleared for each row, so that no bits of the row before can take part in the comparison.
        unsigned long mask = 0;
        EXPECT_NE(ZelFindSequence(interp, &table->patternTable, NULL, c.text, 1, 1, &mask),
                  nullptr) << c.text;
        EXPECT_EQ(mask, c.mask) << c.text;
    }
}

TEST_F(BindTest, VirtualEventsRefusedWhereNotAllowed)
{
    unsigned long mask = 0;
    // The 0 before the mask is what refuses virtual events; the call in the mask test passes 1
    // there and accepts the same text.
    EXPECT_EQ(ZelFindSequence(interp, &table->patternTable, NULL, "<<Paste>>", 1, 0, &mask),
              nullptr);
    EXPECT_EQ(Result(), "virtual event not allowed in definition of another virtual event");
}

TEST_F(BindTest, FindingWithoutCreatingLeavesNoEntry)
{
    EXPECT_EQ(Sequence("<Key-q>", false), nullptr);
    // A sequence that is merely absent leaves no message, unlike one that does not parse, so
    // callers can tell the two null results apart.
    EXPECT_EQ(Result(), "");
    // The lookup must not leave an empty hash entry behind for the key it tried.
    EXPECT_EQ(table->patternTable.entryCount, 0);
}

} // namespace
