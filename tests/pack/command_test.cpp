// The pack command's words: every message it gives, the subcommands'
// results, and where each syntax puts a slave in its master's list.
#include "pack_fixture.h"

#include "hash/embedded_perl.h"

namespace {

// One command and the exact text it must leave as its result. The pointers own nothing, so a row
// built from a temporary string's c_str() is valid only until the full expression that holds it
// ends.
struct CommandCase {
    std::vector<const char *> words;
    const char *result;
};

class PackCommand : public PackTest {
  protected:
    void SetUp() override
    {
        // The base fixture comes first: the slaves below are children of .m, which nothing in this
        // class creates.
        PackTest::SetUp();
        a = Slave(".m.a", 10, 10);
        for (const char *path : {".m.b", ".m.c", ".m.d", ".m.f"}) {
            Slave(path, 10, 10);
        }
        // .t is a top-level window and .t.x its child, so the tests can try to pack a top-level
        // window and to pack .m.a across a top-level boundary.
        Window(".t", "PM:0");
        Window(".t.x");
    }
    // Runs the rows in order against the same windows and expects each to return 1 with its exact
    // message. Nothing is reset between rows, so a row that did pack something would change what
    // later rows see. The joined words serve only to name the failing row.
    void ExpectFailures(const std::vector<CommandCase> &cases)
    {
        for (const CommandCase &c : cases) {
            std::string line;
            for (const char *word : c.words) {
                line += std::string(" ") + word;
            }
            EXPECT_EQ(Pack(c.words), 1) << line;
            EXPECT_EQ(Result(), c.result) << line;
        }
    }
    // Gives the packing list of a master as paths separated by spaces, in packing order, or an
    // empty string when it has no slaves. A failed command does not stop the test: the returned
    // text is then the error message, and the caller's comparison fails as well.
    std::string Slaves(const char *master)
    {
        EXPECT_EQ(Pack({"pack", "slaves", master}), 0);
        return Result();
    }
    // Gives all the settings of a packed slave in a fixed order of options. For a slave that isn't
    // packed the command fails, and the text returned is its message.
    std::string Info(const char *slave)
    {
        EXPECT_EQ(Pack({"pack", "info", slave}), 0);
        return Result();
    }
    // The window of .m.a, for the tests that need its geometry or its pack record and not just its
    // path.
    Zel_Window *a = nullptr;
};

TEST_F(PackCommand, UsageAndLookupMessages)
{
    // A command of fewer than three words gets the general usage message, even when its subcommand
    // is valid, as with forget. The word "a" begins both after and append and is refused, while
    // the longer "ap" is accepted in the abbreviation test.
    ExpectFailures({
        {{"pack"}, "wrong # args: should be \"pack option arg ?arg ...?\""},
        {{"pack", "forget"}, "wrong # args: should be \"pack option arg ?arg ...?\""},
        {{"pack", "info", ".m.a", ".m.b"}, "wrong # args: should be \"pack info window\""},
        {{"pack", "slaves", ".m", "x"}, "wrong # args: should be \"pack slaves window\""},
        {{"pack", "unpack", ".m.a", ".m.b"}, "wrong # args: should be \"pack unpack window\""},
        {{"pack", "propagate", ".m", "1", "x"},
         "wrong # args: should be \"pack propagate window ?boolean?\""},
        {{"pack", "configure", "m.a"}, "bad argument \"m.a\": must be name of window"},
        {{"pack", "bogus", ".m"},
         "bad option \"bogus\": must be configure, forget, info, propagate, or slaves"},
        {{"pack", "a", ".m"},
         "bad option \"a\": must be configure, forget, info, propagate, or slaves"},
        {{"pack", "", ".m"},
         "bad option \"\": must be configure, forget, info, propagate, or slaves"},
        {{"pack", ".nope"}, "bad window path name \".nope\""},
        {{"pack", "slaves", ".nope"}, "bad window path name \".nope\""},
        {{"pack", "unpack", ".nope"}, "bad window path name \".nope\""},
        {{"pack", "info", ".m.a"}, "window \".m.a\" isn't packed"},
    });
}

TEST_F(PackCommand, NewSyntaxMessages)
{
    // The part of the message that follows the offending word, starting with its closing quote, so
    // that a row needs to add only the beginning and the word itself.
    const char *unknown = "\": must be -after, -anchor, -before, -expand, -fill, "
                          "-in, -ipadx, -ipady, -padx, -pady, or -side";
    // The strings joined in the rows are temporaries that live until this whole call ends, which
    // is long enough for ExpectFailures to read them. A lone "-" begins all the options and so is
    // ambiguous. A pad is given for one side and doubled: 1073741824 twice is 2147483648, one more
    // than a 32-bit int holds.
    ExpectFailures({
        {{"pack", ".m.a", "-side"}, "extra option \"-side\" (option with no value?)"},
        {{"pack", ".m.a", "-x", "1"}, (std::string("unknown or ambiguous option \"-x") + unknown).c_str()},
        {{"pack", ".m.a", "-", "1"}, (std::string("unknown or ambiguous option \"-") + unknown).c_str()},
        {{"pack", ".m.a", "s", "left"}, (std::string("unknown or ambiguous option \"s") + unknown).c_str()},
        {{"pack", ".m.a", "-fill", "xy"}, "bad fill style \"xy\": must be none, x, y, or both"},
        {{"pack", ".m.a", "-side", "up"}, "bad side \"up\": must be top, bottom, left, or right"},
        {{"pack", ".m.a", "-padx", "-1"}, "bad pad value \"-1\": must be positive screen distance"},
        {{"pack", ".m.a", "-ipady", "huge"}, "bad pad value \"huge\": must be positive screen distance"},
        // The total for both sides must fit.
        {{"pack", ".m.a", "-padx", "1073741824"},
         "bad pad value \"1073741824\": must be positive screen distance"},
        {{"pack", ".m.a", "-ipadx", "2000000000"},
         "bad pad value \"2000000000\": must be positive screen distance"},
        {{"pack", ".m.a", "-anchor", "middle"},
         "bad anchor position \"middle\": must be n, ne, e, se, s, sw, w, nw, or center"},
        {{"pack", ".t"}, "can't pack \".t\": it's a top-level window"},
        {{"pack", ".m.a", "-in", ".t.x"}, "can't pack .m.a inside .t.x"},
        {{"pack", ".m.a", "-in", ".t"}, "can't pack .m.a inside .t"},
        {{"pack", ".m.a", "-in", ".m.a"}, "can't pack .m.a inside itself"},
        {{"pack", ".m.b", "-before", ".m.c"}, "window \".m.c\" isn't packed"},
        {{"pack", ".m.b", "-after", ".m.c"}, "window \".m.c\" isn't packed"},
        {{"pack", ".m.b", "-in", ".nope"}, "bad window path name \".nope\""},
    });
    // The rows that name .m.a or .m.b are refused for an option, a master or a neighbour, and an
    // empty list shows that such a refusal does not leave the slave linked into .m.
    EXPECT_EQ(Slaves(".m"), "") << "nothing was packed by the failures";
}

TEST_F(PackCommand, OldSyntaxMessages)
{
    const char *bad = "\": should be top, bottom, left, right, expand, fill, "
                      "fillx, filly, padx, pady, or frame";
    // The options of one slave form a single word, so "padx -3" holds both the option and its
    // value, and a bare "padx" lacks its value even if more words follow. The letter "f" could be
    // fill, fillx, filly or frame. The pad here is a total for both sides, yet 2000000000 is
    // refused just as in the new syntax.
    ExpectFailures({
        {{"pack", "append", ".m", ".m.a"},
         "wrong # args: window \".m.a\" should be followed by options"},
        {{"pack", "append", ".m", ".m.a", "sideways"}, (std::string("bad option \"sideways") + bad).c_str()},
        {{"pack", "append", ".m", ".m.a", "f"}, (std::string("bad option \"f") + bad).c_str()},
        {{"pack", "append", ".m", ".m.a", "padx"},
         "wrong # args: \"padx\" option must be followed by screen distance"},
        {{"pack", "append", ".m", ".m.a", "padx -3"},
         "bad pad value \"-3\": must be positive screen distance"},
        {{"pack", "append", ".m", ".m.a", "pady 2000000000"},
         "bad pad value \"2000000000\": must be positive screen distance"},
        {{"pack", "append", ".m", ".m.a", "frame"},
         "wrong # args: \"frame\" option must be followed by anchor point"},
        {{"pack", "append", ".m", ".t", "top"}, "can't pack .t inside .m"},
        {{"pack", "append", ".m", ".m", "top"}, "can't pack .m inside .m"},
        {{"pack", "append", ".t.x", ".m.a", "top"}, "can't pack .m.a inside .t.x"},
        {{"pack", "append", ".m", ".nope", "top"}, "bad window path name \".nope\""},
        {{"pack", "after", ".m.c", ".m.a", "top"}, "window \".m.c\" isn't packed"},
        {{"pack", "before", ".m.c", ".m.a", "top"}, "window \".m.c\" isn't packed"},
    });
}

// A slave may not go where its own place decides the master's: inside
// itself, into its own child, or into a window packed into it at any
// depth.  Each would move the other for ever.
TEST_F(PackCommand, SlaveMayNotGoWhereItPlacesTheMaster)
{
    Window(".m.a.x");
    // Builds a chain of masters: .m holds .m.b, .m.b holds .m.d, and .m.d holds .m.f. The place of
    // .m.b therefore decides, step by step, where .m.f ends up.
    MustPack({"pack", ".m.a", ".m.b", ".m.c"});
    MustPack({"pack", ".m.d", "-in", ".m.b"});
    MustPack({"pack", "append", ".m.d", ".m.f", "top"});
    // With -after or the old after, no master is named: it is taken from the neighbour. The
    // neighbour .m.f sits in .m.d, so the message speaks of .m.d, whereas "-in .m.f" names .m.f
    // itself, two levels down the chain.
    ExpectFailures({
        {{"pack", ".m.a", "-in", ".m.a.x"}, "can't pack .m.a inside .m.a.x"},
        {{"pack", "append", ".m.a.x", ".m.a", "top"}, "can't pack .m.a inside .m.a.x"},
        {{"pack", ".m.b", "-in", ".m.d"}, "can't pack .m.b inside .m.d"},
        {{"pack", ".m.b", "-after", ".m.f"}, "can't pack .m.b inside .m.d"},
        {{"pack", ".m.b", "-in", ".m.f"}, "can't pack .m.b inside .m.f"},
        {{"pack", "after", ".m.f", ".m.b", "top"}, "can't pack .m.b inside .m.d"},
    });
    // The refused commands must leave both lists as they were, with .m.b still in its old place.
    EXPECT_EQ(Slaves(".m"), ".m.a .m.b .m.c");
    EXPECT_EQ(Slaves(".m.d"), ".m.f");
    // Moving .m.f into .m.c cuts it off from .m.b. The next command is then legal, because going
    // up from .m.f leads to .m.c and .m without meeting .m.b.
    MustPack({"pack", ".m.f", "-in", ".m.c"});
    MustPack({"pack", ".m.b", "-in", ".m.f"});
    EXPECT_EQ(Slaves(".m.f"), ".m.b") << "once .m.f no longer sits inside .m.b";
    // Lets the pending layouts run on the new chain of .m, .m.c, .m.f, .m.b and .m.d, which has no
    // loop.
    Drain();
}

TEST_F(PackCommand, SubcommandsAndOptionsMayBeAbbreviated)
{
    // The option "si" is accepted without its dash, although the single letter "s" is refused in
    // the new syntax's messages.
    MustPack({"pack", "conf", ".m.a", "si", "left", "-e", "1", "-fi", "y"});
    // Some prefixes fit two options and still work: "-ip" sets -ipadx and "-p" sets -padx, as the
    // 2 and 4 in the expected settings show. The y pads need their full names.
    MustPack({"pack", "c", ".m.b", "-an", "ne", "-ip", "2", "-ipady", "3",
              "-p", "4", "-pady", "5"});
    // In the old syntax a side may be cut down to one letter, so "r" means right.
    MustPack({"pack", "ap", ".m", ".m.c", "r fillx"});
    EXPECT_EQ(Info(".m.a"), "-in .m -anchor center -expand 1 -fill y -ipadx 0 "
                            "-ipady 0 -padx 0 -pady 0 -side left");
    EXPECT_EQ(Info(".m.b"), "-in .m -anchor ne -expand 0 -fill none -ipadx 2 "
                            "-ipady 3 -padx 4 -pady 5 -side top");
    EXPECT_EQ(Info(".m.c"), "-in .m -anchor center -expand 0 -fill x -ipadx 0 "
                            "-ipady 0 -padx 0 -pady 0 -side right");
    Pack({"pack", "i", ".m.a"});
    EXPECT_NE(Result(), "") << "info as i";
    EXPECT_EQ(Pack({"pack", "s", ".m"}), 0);
    EXPECT_EQ(Result(), ".m.a .m.b .m.c");
    EXPECT_EQ(Pack({"pack", "u", ".m.c"}), 0);
    EXPECT_EQ(Pack({"pack", "f", ".m.b"}), 0);
    EXPECT_EQ(Slaves(".m"), ".m.a");
}

TEST_F(PackCommand, PadsReportHalfTheirTotal)
{
    // The new syntax takes the pad of one side, so 5 makes a total of 10 and is reported as 5
    // again.
    MustPack({"pack", ".m.a", "-padx", "5"});
    // The old syntax takes the total of both sides. The report halves it and drops the remainder,
    // so 5 comes back as 2 and 3 as 1.
    MustPack({"pack", "append", ".m", ".m.b", "padx 5 pady 3"});
    EXPECT_EQ(Info(".m.a"), "-in .m -anchor center -expand 0 -fill none -ipadx 0 "
                            "-ipady 0 -padx 5 -pady 0 -side top");
    EXPECT_EQ(Info(".m.b"), "-in .m -anchor center -expand 0 -fill none -ipadx 0 "
                            "-ipady 0 -padx 2 -pady 1 -side top");
    // Twice 1073741823 is 2147483646, which still fits a 32-bit int; one pixel more per side would
    // not.
    MustPack({"pack", ".m.c", "-ipadx", "1073741823"});
    EXPECT_EQ(Info(".m.c"), "-in .m -anchor center -expand 0 -fill none -ipadx 1073741823 "
                            "-ipady 0 -padx 0 -pady 0 -side top")
        << "the largest pad whose total fits";
}

TEST_F(PackCommand, PackedSlaveKeepsItsSettingsUnpackedOneStartsAfresh)
{
    MustPack({"pack", ".m.a", "-side", "left", "-fill", "both", "-padx", "2"});
    // Packing a slave that is already packed changes just the options given, so the side, fill and
    // pad of the first command must survive.
    MustPack({"pack", ".m.a", "-anchor", "s"});
    EXPECT_EQ(Info(".m.a"), "-in .m -anchor s -expand 0 -fill both -ipadx 0 "
                            "-ipady 0 -padx 2 -pady 0 -side left");
    // Forgetting drops the settings. The next pack command starts from the defaults, and nothing
    // of left, both or the pad of 2 may return.
    MustPack({"pack", "forget", ".m.a"});
    MustPack({"pack", ".m.a", "-expand", "yes"});
    EXPECT_EQ(Info(".m.a"), "-in .m -anchor center -expand 1 -fill none -ipadx 0 "
                            "-ipady 0 -padx 0 -pady 0 -side top");
}

TEST_F(PackCommand, SlavesTogetherShareOptionsAndFollowEachOther)
{
    MustPack({"pack", ".m.a", ".m.b", "-side", "left"});
    EXPECT_EQ(Slaves(".m"), ".m.a .m.b");
    EXPECT_EQ(Info(".m.b"), "-in .m -anchor center -expand 0 -fill none -ipadx 0 "
                            "-ipady 0 -padx 0 -pady 0 -side left");

    // .m.f gets a slave first, so that the next command shows newcomers joining at the end of a
    // list that isn't empty.
    MustPack({"pack", ".m.c", "-in", ".m.f"});
    // With a new master and no position, the two slaves go to the end of the list in the order
    // they were named. They must also leave the list of .m, which is empty afterwards.
    MustPack({"pack", ".m.a", ".m.b", "-in", ".m.f", "-side", "right"});
    EXPECT_EQ(Slaves(".m.f"), ".m.c .m.a .m.b");
    EXPECT_EQ(Slaves(".m"), "");
    EXPECT_EQ(Info(".m.b"), "-in .m.f -anchor center -expand 0 -fill none -ipadx 0 "
                            "-ipady 0 -padx 0 -pady 0 -side right");
}

TEST_F(PackCommand, PositionsInTheList)
{
    MustPack({"pack", ".m.a", ".m.b", ".m.c"});
    MustPack({"pack", ".m.c", "-before", ".m.a"});
    EXPECT_EQ(Slaves(".m"), ".m.c .m.a .m.b");
    MustPack({"pack", ".m.c", "-after", ".m.b"});
    EXPECT_EQ(Slaves(".m"), ".m.a .m.b .m.c");
    // The second slave follows the first, not the neighbour named by -after. If both went directly
    // behind .m.a, the list would read .m.a .m.f .m.d.
    MustPack({"pack", ".m.d", ".m.f", "-after", ".m.a"});
    EXPECT_EQ(Slaves(".m"), ".m.a .m.d .m.f .m.b .m.c");
    // These three commands must change nothing. Placing a slave next to itself must not lose it
    // from the list, and without a position a packed slave stays where it is and does not move to
    // the end.
    MustPack({"pack", ".m.b", "-after", ".m.b"});
    MustPack({"pack", ".m.a", "-before", ".m.d"});
    MustPack({"pack", ".m.a"});
    EXPECT_EQ(Slaves(".m"), ".m.a .m.d .m.f .m.b .m.c")
        << "a slave placed next to itself, or with no position, stays";
}

TEST_F(PackCommand, OldSyntaxPositions)
{
    MustPack({"pack", "append", ".m", ".m.a", "top", ".m.b", "top"});
    MustPack({"pack", "before", ".m.a", ".m.c", "top"});
    EXPECT_EQ(Slaves(".m"), ".m.c .m.a .m.b");
    // As in the new syntax, each slave goes behind the one before it, so .m.d and .m.f keep their
    // order between .m.a and .m.b.
    MustPack({"pack", "after", ".m.a", ".m.d", "left", ".m.f", "left"});
    EXPECT_EQ(Slaves(".m"), ".m.c .m.a .m.d .m.f .m.b");
    // A slave already in the list is moved, not added twice: .m.b leaves the end and becomes the
    // first.
    MustPack({"pack", "before", ".m.c", ".m.b", "bottom"});
    EXPECT_EQ(Slaves(".m"), ".m.b .m.c .m.a .m.d .m.f");
}

TEST_F(PackCommand, OldSyntaxKeepsWhatWasPackedBeforeAFailureAndLaysItOut)
{
    // The slaves are handled one by one with their own options, so .m.a is already packed when the
    // bad word for .m.b stops the command.
    EXPECT_EQ(Pack({"pack", "append", ".m", ".m.a", "left", ".m.b", "bogus"}), 1);
    EXPECT_EQ(Slaves(".m"), ".m.a");
    // The failure must not skip the scheduling of a layout, or .m.a would be listed but stay
    // unmapped.
    Drain();
    EXPECT_TRUE(Of(a).mapped);
}

TEST_F(PackCommand, PropagateQueriesAndSets)
{
    // Without a boolean the command is a query, and a master that was never set answers 1. Words
    // such as "false" are accepted, but the answer is given as 0 or 1.
    MustPack({"pack", "propagate", ".m"});
    EXPECT_EQ(Result(), "1");
    MustPack({"pack", "propagate", ".m", "false"});
    MustPack({"pack", "propagate", ".m"});
    EXPECT_EQ(Result(), "0");
    MustPack({"pack", "propagate", ".m", "1"});
    MustPack({"pack", "propagate", ".m"});
    EXPECT_EQ(Result(), "1");
}

// A bad name among the windows to forget is passed over, without its
// lookup's message standing in the result.
TEST_F(PackCommand, ForgetPassesOverBadNames)
{
    MustPack({"pack", ".m.a", ".m.b"});
    // The bad name comes first, to show that the windows after it are still handled. .m.c exists
    // but isn't packed, and is passed over too.
    EXPECT_EQ(Pack({"pack", "forget", ".nope", ".m.a", ".m.c"}), 0);
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(Slaves(".m"), ".m.b");
    // Here the bad name comes last, so no later window could clear its message from the result.
    EXPECT_EQ(Pack({"pack", "forget", ".m.b", ".nope"}), 0);
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(Slaves(".m"), "");
}

// A record whose anchor went bad stops the layout with a panic instead
// of reading past the table of anchors.
void
arrangeBadAnchor(void *data)
{
    // The layout is called directly and not through the idle queue, so that the panic is raised
    // inside the eval that runs this function.
    ZelPackArrange(data);
}

TEST_F(PackCommand, BadAnchorCodeIsAPanic)
{
    // With propagation off the layout has no new size to ask for on behalf of .m.
    MustPack({"pack", "propagate", ".m", "0"});
    MustPack({"pack", ".m.a"});
    ZelPackRecord *slavePtr = ZelGetPackRecord(a), *masterPtr = slavePtr->master;
    // One past the last anchor code, a value that no anchor word of the command produces.
    slavePtr->anchor = ZEL_ANCHOR_CENTER + 1;
    // Packing queued this same layout. Left in the queue, it would run again later, outside the
    // eval.
    Mox_CancelIdleCall(ZelPackArrange, masterPtr);
    EvalOutcome outcome = runInPerlEval(arrangeBadAnchor, masterPtr);
    // The eval's error names the panic routine, while the panic's own text goes to the error
    // output, so the two are searched separately.
    EXPECT_NE(outcome.error.find("Mox_Panic"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.errorOutput.find("bad frame factor in ArrangePacking"),
              std::string::npos) << outcome.errorOutput;

    // The panic left the layout's hold and its abort flag behind.
    slavePtr->anchor = ZEL_ANCHOR_CENTER;
    // The fields are put right before the release, since the record may be freed once its last
    // hold is gone. Without the release the hold taken by the abandoned layout would keep the
    // record for good.
    masterPtr->abortFlag = NULL;
    Mox_Release(masterPtr);
}

} // namespace
