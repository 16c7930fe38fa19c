// The entry on the platform stand-in, where Perl cannot look: the view
// kept within the value (an empty text variable in a window narrower than
// the inset), a scroll command that destroys its entry inside the display
// pass, the blink timer's life, the pieces of PRIMARY, and options and
// requests whose sizes would overflow the arithmetic.  The entry's sources
// are compiled with the sanitizers here.
#include "kit/kit_fixture.h"

#include <unistd.h>

#include "ext/Entry/entry.h"

/* What fontconfig keeps for the whole process is no leak of the entry's;
 * leaks are valgrind's to find (t/S2-entry-memory.t). */
extern "C" const char *
__asan_default_options()
{
    // The sanitizer's runtime finds this function by its C name at start-up and takes the string
    // as its defaults. Only the leak check is turned off.
    return "detect_leaks=0";
}

namespace {

// Entries made here have the path .e, so a test that makes several in a loop destroys each one and
// drains before making the next. NewEntry leaves the window unmapped at its first size, while
// Placed maps it at a given size.
class EntryTest : public KitTest {
  protected:
    ZelEntry *NewEntry(std::vector<const char *> options = {})
    {
        return (ZelEntry *)NewWidget(&zelEntryClass, "e", options);
    }
    ZelEntry *Placed(int width, int height, std::vector<const char *> options = {})
    {
        return (ZelEntry *)MappedWidget(&zelEntryClass, "e", width, height, options);
    }
    // The entry's option set to the Perl value of an expression.
    int SetOption(ZelEntry *entryPtr, const char *option, const char *expression)
    {
        dTHX;
        // Evaluated in Perl because a code reference cannot be passed as a string word. With TRUE,
        // an error in the expression dies at once instead of giving an undefined value.
        SV *value = eval_pv(expression, TRUE);
        Arg argv[] = {LangStringArg(".e"), LangStringArg("configure"), LangStringArg(option),
                      value};
        // Cleared so that Result() afterwards holds only what this call left.
        Mox_ResetResult(interp);
        int status = ZelKitWidgetCmd(entryPtr, interp, 4, argv);
        // Only the three words made by LangStringArg are freed; the fourth argument is the value
        // eval_pv returned and is not this function's to free.
        for (int i = 0; i < 3; i++) {
            LangFreeArg(argv[i]);
        }
        return status;
    }
    // The view's fields: what the marks and the drawing rely on.
    static void ExpectSaneView(const ZelEntry *entryPtr, const char *when)
    {
        // An index may equal the length, which is the place after the last character. For an empty
        // value that leaves 0 as the only valid view and cursor. The selection's fields are
        // checked against the upper bound alone.
        EXPECT_GE(entryPtr->firstVisible, 0) << when;
        EXPECT_LE(entryPtr->firstVisible, entryPtr->length) << when;
        EXPECT_GE(entryPtr->cursorIndex, 0) << when;
        EXPECT_LE(entryPtr->cursorIndex, entryPtr->length) << when;
        EXPECT_LE(entryPtr->selAnchor, entryPtr->length) << when;
        EXPECT_LE(entryPtr->selLast, entryPtr->length) << when;
    }
};

TEST_F(EntryTest, AnEmptyVariableInANarrowWindowKeepsTheViewAtTheStart)
{
    Perl("our $empty = '';");
    ZelEntry *entry = NewEntry({"-textvariable", "main::empty", "-show", "*"});
    ASSERT_NE(entry, nullptr) << Result();
    ExpectSaneView(entry, "a new entry is 1 x 1, narrower than its inset");
    // The window is resized directly, past what the entry asked for, and then mapped, so that
    // drawing really happens at a width of 5 pixels.
    Zel_MoveResizeWindow(entry->kit.window, 0, 0, 5, 30);
    Zel_MapWindow(entry->kit.window);
    Drain();
    ExpectSaneView(entry, "5 pixels wide");

    // These requests turn a position into an index, or move the view, the cursor or the selection,
    // while the value is empty. Each is drained before the check, so that the redraw it causes has
    // also had its chance to move the view.
    for (std::vector<const char *> words :
         {std::vector<const char *>{"index", "@3"}, {"bbox", "end"}, {"xview"},
          {"xview", "end"}, {"xview", "scroll", "2", "pages"}, {"xview", "moveto", "1"},
          {"scan", "dragto", "-100"}, {"icursor", "end"}, {"selection", "range", "0", "end"}}) {
        ASSERT_EQ(Command(entry, words), MOX_OK) << words[0] << ": " << Result();
        Drain();
        ExpectSaneView(entry, words[0]);
    }
    Perl("$empty = 'text';");
    // Puts the anchor at 4, the end of "text". When the variable is emptied the anchor must come
    // back to 0, or it would lie beyond the value.
    ASSERT_EQ(Command(entry, {"selection", "from", "end"}), MOX_OK);
    ASSERT_EQ(Command(entry, {"xview", "end"}), MOX_OK);
    Perl("$empty = '';");
    Drain();
    ExpectSaneView(entry, "emptied from Perl again");
    EXPECT_EQ(entry->selAnchor, 0) << "the anchor stays within the value";
}

TEST_F(EntryTest, AScrollCommandThatDestroysItsEntryEndsThePass)
{
    ZelEntry *entry = Placed(100, 30);
    ASSERT_NE(entry, nullptr);
    dTHX;
    // Static because the XS body must be a plain function pointer: a lambda that captured the
    // window could not be turned into one.
    static Zel_Window *victim;
    victim = entry->kit.window;
    newXS("Zel::Test::destroy_entry", [](pTHX_ CV *) { Zel_DestroyWindow(victim); }, __FILE__);
    // The count is raised before the window is destroyed, so a second call for the dead entry
    // would show as 2.
    Perl("our $calls = 0; $main::scroll = sub { $calls++; Zel::Test::destroy_entry() };");
    ASSERT_EQ(SetOption(entry, "-xscrollcommand", "$main::scroll"), MOX_OK) << Result();
    ASSERT_EQ(Command(entry, {"insert", "0", "some text"}), MOX_OK);
    // The display pass runs here and calls the scroll command, which destroys the window while the
    // pass still holds the entry's record. The pass must notice this on return and stop.
    Drain();
    // Perl() gives back the text of a die, so an empty string means the count was right.
    EXPECT_EQ(Perl("die $calls unless $calls == 1"), "") << "told once, then gone";
    EXPECT_EQ(Zel_NameToWindow(interp, ".e", mainWindow), nullptr);
    // A second round runs whatever might still be scheduled for the destroyed entry.
    Drain();
}

TEST_F(EntryTest, TheBlinkTimerRunsOnlyWithTheFocusAndGoesWithTheEntry)
{
    ZelEntry *entry = Placed(100, 30, {"-insertofftime", "0"});
    ASSERT_NE(entry, nullptr);
    SendEvent(entry, FocusIn, NotifyAncestor);
    EXPECT_TRUE(entry->kit.flags & ZEL_ENTRY_CURSOR_ON) << "the cursor is shown";
    EXPECT_EQ(entry->blinkTimer, 0) << "-insertofftime 0: no timer";

    // The entry already has the focus and no further focus event arrives, so configuring has to
    // start the timer by itself.
    ASSERT_EQ(Command(entry, {"configure", "-insertofftime", "300"}), MOX_OK);
    EXPECT_NE(entry->blinkTimer, 0) << "configuring with the focus starts the blinking";
    // NotifyInferior marks focus passing between the entry and a window inside it. Both events
    // have to be ignored, or the blinking would stop while the entry still counts as focused.
    SendEvent(entry, FocusIn, NotifyInferior);
    SendEvent(entry, FocusOut, NotifyInferior);
    EXPECT_NE(entry->blinkTimer, 0) << "the focus moving inside the entry changes nothing";
    SendEvent(entry, FocusOut, NotifyAncestor);
    EXPECT_EQ(entry->blinkTimer, 0) << "losing the focus stops it";
    EXPECT_FALSE(entry->kit.flags & ZEL_ENTRY_CURSOR_ON);

    // Periods of 5 ms make a forgotten timer fall due several times within the 20 ms sleep below,
    // so the following Drain would run it.
    ASSERT_EQ(Command(entry, {"configure", "-insertontime", "5", "-insertofftime", "5"}), MOX_OK);
    SendEvent(entry, FocusIn, NotifyAncestor);
    ASSERT_NE(entry->blinkTimer, 0);
    Zel_DestroyWindow(entry->kit.window);
    usleep(20000);
    Drain();
    EXPECT_EQ(Zel_NameToWindow(interp, ".e", mainWindow), nullptr)
        << "a timer left behind would have run on the freed record";
}

// One request for a piece of the selection: a null show leaves -show unset, offset and maxBytes
// select the piece, and count and bytes are what must come back.
struct PieceCase {
    const char *show;
    int offset, maxBytes;
    int count;
    const char *bytes;
};

TEST_F(EntryTest, PrimaryIsServedInPiecesOfTheTextAsShown)
{
    // The range 1 to 5 of "abcdefg" excludes its end and gives "bcde". Offset 1 with at most 2
    // bytes is "cd". An offset at or past the end gives 0 bytes, not -1. With "#" shown, the piece
    // is cut from "####", so offset 1 leaves three.
    const PieceCase cases[] = {
        {nullptr, 0, 100, 4, "bcde"}, {nullptr, 1, 2, 2, "cd"},   {nullptr, 3, 100, 1, "e"},
        {nullptr, 4, 100, 0, ""},     {nullptr, 9, 100, 0, ""},   {"#", 1, 100, 3, "###"},
    };
    for (const PieceCase &c : cases) {
        ZelEntry *entry =
            c.show != nullptr ? NewEntry({"-show", c.show}) : NewEntry();
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(Command(entry, {"insert", "0", "abcdefg"}), MOX_OK);
        // One byte more than the largest piece asked for, which leaves room for the closing null
        // that EXPECT_STREQ relies on, even when the count is 0.
        char buffer[101];
        // -1 means there is no selection to serve, which differs from 0, the answer when the
        // offset has reached the end of one.
        EXPECT_EQ(zelEntryClass.fetchSelection(&entry->kit, 0, buffer, 100), -1)
            << "no selection: none to give";
        ASSERT_EQ(Command(entry, {"selection", "range", "1", "5"}), MOX_OK);
        int count = zelEntryClass.fetchSelection(&entry->kit, c.offset, buffer, c.maxBytes);
        EXPECT_EQ(count, c.count) << c.offset << " " << c.maxBytes;
        EXPECT_STREQ(buffer, c.bytes);
        ASSERT_EQ(Command(entry, {"configure", "-exportselection", "0"}), MOX_OK);
        EXPECT_EQ(zelEntryClass.fetchSelection(&entry->kit, 0, buffer, 100), -1)
            << "a selection not exported is not given";
        Zel_DestroyWindow(entry->kit.window);
        Drain();
    }
}

// Options the entry is created with, and one request made once it holds text, a selection and the
// focus.
struct ExtremeCase {
    std::vector<const char *> options;
    std::vector<const char *> request;
};

TEST_F(EntryTest, HugeOptionsAndRequestsStayInRange)
{
    // The values sit at the limits of a 32-bit int, or at 1073741824, which is 2^30: doubling it
    // for the two sides of a border gives 2^31, one more than an int can hold. The last case goes
    // past the int range with a floating-point fraction.
    const ExtremeCase cases[] = {
        {{"-width", "2147483647"}, {"xview", "scroll", "2147483647", "pages"}},
        {{"-width", "-2147483648"}, {"xview", "scroll", "-2147483648", "pages"}},
        {{"-borderwidth", "1073741824", "-highlightthickness", "2147483647"},
         {"xview", "scroll", "2147483647", "units"}},
        {{"-borderwidth", "-1073741824"}, {"scan", "dragto", "-2147483648"}},
        {{"-insertwidth", "2147483647", "-insertborderwidth", "2147483647"},
         {"scan", "dragto", "2147483647"}},
        {{"-selectborderwidth", "1073741824"}, {"xview", "0"}},
        {{"-selectborderwidth", "-1073741824", "-insertwidth", "-5"}, {"xview", "end"}},
        {{}, {"xview", "moveto", "1e300"}},
    };
    for (const ExtremeCase &c : cases) {
        ZelEntry *entry = Placed(60, 30, c.options);
        ASSERT_NE(entry, nullptr) << Result();
        // Text, scan mark, selection and focus are all set before the request, so that the redraw
        // has to compute with the selection's border and the insertion cursor's width as well.
        ASSERT_EQ(Command(entry, {"insert", "0", "a rather long text that does not fit"}), MOX_OK);
        ASSERT_EQ(Command(entry, {"scan", "mark", "0"}), MOX_OK);
        ASSERT_EQ(Command(entry, {"selection", "range", "2", "20"}), MOX_OK);
        SendEvent(entry, FocusIn, NotifyAncestor);
        ASSERT_EQ(Command(entry, c.request), MOX_OK) << Result();
        Drain();
        Zel_Window *winPtr = entry->kit.window;
        // 32767 is the largest signed 16-bit value; the sizes have to be cut down to it however
        // large the options are.
        EXPECT_LE(winPtr->requestedWidth, 32767) << c.options.size();
        EXPECT_LE(winPtr->requestedHeight, 32767);
        EXPECT_GE(entry->zeroWidth, 1);
        EXPECT_LE(entry->textInset, 32767);
        ExpectSaneView(entry, c.request[0]);
        Zel_DestroyWindow(winPtr);
        Drain();
    }
}

} // namespace
