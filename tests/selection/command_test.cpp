// The "selection" command, from C for its words and messages and from
// Perl for what its callbacks see: handle callbacks asked for pieces,
// lost callbacks run once with their failures reported, and the targets
// as text or as atom values.
#include "selection_fixture.h"

namespace {

// The two children can be reached from C as ".a" and ".b" and from Perl as $W{'demo.a'} and
// $W{'demo.b'}. Perl() gives back the error text, "" on success, and leaves the script's last
// value in $got for PerlText to read.
class SelectionCommandTest : public SelectionTest {
  protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        a = Child(app, "a");
        b = Child(app, "b");
    }

    Zel_Window *a = nullptr, *b = nullptr;
};

TEST_F(SelectionCommandTest, WordsAndMessages)
{
    // The rows also fix the order of the checks. An option without a value is reported as missing
    // its value before its name is looked at, so "-x" alone and "-x y" fail differently. "e" is
    // enough to reach "exists". The closing "selection own" answers "" because no row before it
    // managed to claim anything.
    ExpectCases(Zel_SelectionCmd, {
        {{"selection"}, 1, "wrong # args: should be \"selection option ?arg arg ...?\""},
        {{"selection", "bogus"}, 1, "bad option \"bogus\": must be clear, get, handle, or own"},
        {{"selection", ""}, 1, "bad option \"\": must be clear, get, handle, or own"},
        {{"selection", "e"}, 0, ""},
        {{"selection", "get", "-x"}, 1, "value for \"-x\" missing"},
        {{"selection", "get", "-x", "y"}, 1, "unknown option \"-x\""},
        {{"selection", "get", "-", "y"}, 1, "unknown option \"-\""},
        {{"selection", "get", "-command", "y"}, 1, "unknown option \"-command\""},
        {{"selection", "get", "-d", ".nowhere"}, 1, "bad window path name \".nowhere\""},
        {{"selection", "get", "a", "b"}, 1, "wrong # args: should be \"selection get ?options?\""},
        {{"selection", "get", "-s", "CLIPBOARD", "-t", "TEXT"}, 1,
         "CLIPBOARD selection doesn't exist or form \"TEXT\" not defined"},
        {{"selection", "clear", ".a", ".b"}, 1, "wrong # args: should be \"selection clear ?options?\""},
        {{"selection", "exists", ".a", ".b"}, 1, "wrong # args: should be \"selection exists ?options?\""},
        {{"selection", "handle", ".a"}, 1,
         "wrong # args: should be \"selection handle ?options? window command\""},
        {{"selection", "handle", ".a", "c", "t", "f", "x"}, 1,
         "wrong # args: should be \"selection handle ?options? window command\""},
        {{"selection", "handle", "-displayof", ".a", ".a", "c"}, 1, "unknown option \"-displayof\""},
        {{"selection", "own", ".a", "c", "x"}, 1, "wrong # args: should be \"selection own ?options? ?window?\""},
        {{"selection", "own", ".nowhere"}, 1, "bad window path name \".nowhere\""},
        {{"selection", "own"}, 0, ""},
    });
}

TEST_F(SelectionCommandTest, OwnClearAndQueryFromC)
{
    EXPECT_EQ(Selection({"selection", "own", "-selection", "SECONDARY", ".a"}), 0);
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, A("SECONDARY"))->owner, a);
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, XA_PRIMARY), nullptr);
    // The window given with "-displayof" only picks the display. It need not be the owner, so ".b"
    // can clear what ".a" claimed.
    EXPECT_EQ(Selection({"selection", "clear", "-s", "SECONDARY", "-d", ".b"}), 0);
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, A("SECONDARY")), nullptr);

    // Without the platform no selection has an owner outside.
    EXPECT_EQ(Selection({"selection", "exists"}), 0);
    EXPECT_EQ(Result(), "");
}

TEST_F(SelectionCommandTest, HandleCallbackIsAskedForEachPieceAndCut)
{
    // The text has 9004 bytes, and the callback offers ten more than it is asked for while text
    // remains. Without the cut, those ten bytes would arrive twice, once at the end of a piece and
    // again at the start of the next.
    ASSERT_EQ(Perl("our @calls; our $data = ('0123456789' x 900) . 'tail';"
                   "Zel::selection('handle', $W{'demo.a'},"
                   "    sub { push @calls, qq(@_); substr($data, $_[0], $_[1] + 10) });"
                   "Zel::selection('own', $W{'demo.a'});"
                   "Zel::selection('get', -displayof => $W{demo}) eq $data"), "");
    EXPECT_EQ(PerlText("$got"), "1") << "the text arrives whole, each piece cut to 4000";
    // The offsets advance by 4000, the size after the cut, not by the 4010 returned. The third
    // piece holds 1004 bytes, and being short it ends the retrieval without a fourth call.
    EXPECT_EQ(PerlText("join ',', @calls"), "0 4000,4000 4000,8000 4000");
}

TEST_F(SelectionCommandTest, HandleTypesFormatsAndDeletion)
{
    // The type may be given as an option or as the last word after the callback; both forms are
    // used here. The odd spacing in the numbers is deliberate, since it must not survive the
    // conversion to integers.
    ASSERT_EQ(Perl("Zel::selection('handle', -type => 'NUMS', -format => 'INTEGER',"
                   "    $W{'demo.a'}, sub { ' 1 2  -3 ' });"
                   "Zel::selection('handle', $W{'demo.a'}, sub { 'text' }, 'WORD');"
                   "Zel::selection('own', $W{'demo.a'});"
                   "@got = (Zel::selection('get', -displayof => $W{demo}, 'NUMS'),"
                   "        Zel::Widget::SelectionGet($W{demo}, 'NUMS'),"
                   "        Zel::selection('get', -displayof => $W{demo}, 'WORD'));"), "");
    // The plain command gives one string, "1 2 -3", with single spaces. SelectionGet in list
    // context gives three separate items, which join() shows with commas. Together with "text"
    // that makes five elements.
    EXPECT_EQ(PerlText("join ',', @got"), "1 2 -3,1,2,-3,text");

    // An empty command deletes the handler.
    EXPECT_EQ(Perl("Zel::selection('handle', $W{'demo.a'}, '', 'WORD');"
                   "Zel::selection('get', -displayof => $W{demo}, 'WORD')"),
              "PRIMARY selection doesn't exist or form \"WORD\" not defined");
}

TEST_F(SelectionCommandTest, FailingOrSelfDeletingHandleCallbackEndsTheRetrieval)
{
    // The second callback does return text, but its handler is gone by then, so the answer is
    // thrown away and the retrieval fails just as it does for the one that dies.
    const char *callbacks[] = {
        "sub { die qq(no data\\n) }",
        "sub { Zel::selection('handle', $W{'demo.a'}, ''); 'text' }",
    };
    for (const char *callback : callbacks) {
        // The handler is installed anew on each pass because the second callback removes its own.
        // The "no data" message of the first never reaches the caller, who sees only the
        // selection's message.
        ASSERT_EQ(Perl(std::string("Zel::selection('handle', $W{'demo.a'}, ") + callback + ");"
                       "Zel::selection('own', $W{'demo.a'});"), "");
        // Text without a type is asked for as UTF8_STRING, which the
        // handler answers too.
        EXPECT_EQ(Perl("Zel::selection('get', -displayof => $W{demo})"),
                  "PRIMARY selection doesn't exist or form \"UTF8_STRING\" not defined")
            << callback;
    }
}

TEST_F(SelectionCommandTest, LostCallbackRunsOnceWhenTheSelectionIsLost)
{
    // Of the four claims only the first carries a command. The second claim runs it, and the
    // fourth takes the selection from ".a" again but finds no command, because the third claim did
    // not bring the old one back.
    ASSERT_EQ(Perl("our ($lost, $lost2) = (0, 0);"
                   "Zel::selection('own', -command => sub { $lost++ }, $W{'demo.a'});"
                   "Zel::selection('own', $W{'demo.b'});"
                   "Zel::selection('own', $W{'demo.a'});"
                   "Zel::selection('own', $W{'demo.b'});"), "");
    EXPECT_EQ(PerlText("$lost"), "1");
    EXPECT_EQ(PerlText("Zel::selection('own', -displayof => $W{demo}) == $W{'demo.b'}"), "1")
        << "the owner comes back as its widget object";

    // A command as the word after the window; clearing is a loss too.
    ASSERT_EQ(Perl("Zel::selection('own', $W{'demo.a'}, sub { $lost2++ });"
                   "Zel::selection('clear', $W{'demo.b'});"
                   "Zel::selection('clear', $W{'demo.b'});"), "");
    // The first clear ends the claim of ".a" and runs its command, even though the request names
    // ".b". The second finds no owner and runs nothing.
    EXPECT_EQ(PerlText("$lost2"), "1");

    // A window claiming again with a new command drops the old one unrun.
    ASSERT_EQ(Perl("Zel::selection('own', -command => sub { $lost += 10 }, $W{'demo.a'});"
                   "Zel::selection('own', -command => sub { $lost += 100 }, $W{'demo.a'});"
                   "Zel::selection('own', $W{'demo.b'});"), "");
    // The count stood at 1, and only the newer command added its 100. Running both would give 111,
    // and running the replaced one alone would give 11.
    EXPECT_EQ(PerlText("$lost"), "101");
}

TEST_F(SelectionCommandTest, LostCallbackFailureReachesZelError)
{
    // The claim that sets off the failing callback still succeeds, which is why the script is
    // expected to return "".
    ASSERT_EQ(Perl("Zel::selection('own', -command => sub { die qq(lost it\\n) }, $W{'demo.a'});"
                   "Zel::selection('own', $W{'demo.b'});"), "");
    EXPECT_EQ(PerlText("scalar @errors"), "0") << "reported at idle time";
    // The report waits for idle time, so the queue has to be drained before @errors can be read.
    Drain();
    EXPECT_EQ(PerlText("scalar @errors"), "1");
    std::string report = PerlText("$errors[0]");
    // rfind with position 0 tests for a prefix: the report has to start with the message itself,
    // before the "|" that sets off the trace.
    EXPECT_EQ(report.rfind("lost it\n|", 0), 0u) << report;
    EXPECT_NE(report.find("|(Selection Lost proc)"), std::string::npos) << report;
    EXPECT_EQ(PerlText("Zel::selection('own', -displayof => $W{demo}) == $W{'demo.b'}"), "1");
}

TEST_F(SelectionCommandTest, TargetsAsTextAndAsAtomValues)
{
    // The same targets are fetched twice, once in list context into @got and once as the script's
    // last value into $got, so that both forms can be compared with one expected text.
    ASSERT_EQ(Perl("Zel::selection('handle', $W{'demo.a'}, sub { 'x' });"
                   "Zel::selection('handle', $W{'demo.a'}, sub { 'y' }, 'FILE_NAME');"
                   "Zel::selection('own', $W{'demo.a'});"
                   "@got = Zel::Widget::SelectionGet($W{demo}, -type => 'TARGETS');"
                   "Zel::selection('get', -type => 'TARGETS', -displayof => $W{demo})"), "");
    // A STRING handler answers UTF8_STRING too.
    const char names[] =
        "MULTIPLE TARGETS TIMESTAMP ZEL_APPLICATION ZEL_WINDOW FILE_NAME UTF8_STRING STRING";
    EXPECT_EQ(PerlText("$got"), names);
    // Interpolating the array puts a space between its elements, so the list of names reads the
    // same as the single string.
    EXPECT_EQ(PerlText("qq(@got)"), names);

    // Atom numbers depend on what has been interned on the display, so the expected list is built
    // from A() at run time and not written out.
    std::string atoms;
    for (const char *name : {"MULTIPLE", "TARGETS", "TIMESTAMP", "ZEL_APPLICATION",
                             "ZEL_WINDOW", "FILE_NAME", "UTF8_STRING", "STRING"}) {
        atoms += (atoms.empty() ? "" : " ") + std::to_string(A(name));
    }
    // Adding 0 makes Perl use the numeric side of each element. The same elements gave names when
    // used as strings above.
    EXPECT_EQ(PerlText("join ' ', map { $_ + 0 } @got"), atoms) << "each name is its atom too";
}

} // namespace
