// The form command: the dispatcher's words, every message, the info
// output for each kind of attachment, pads, springs and fill as they
// are recorded, grids, the list of clients, and the targets of side
// attachments that join the client's master.
#include "form_fixture.h"

namespace {

// Most checks go through the command's own answers; where info does not report a value, such as
// fill and springs, the client's record is read instead. The windows a and b are children of .m,
// .o lies outside it, and .t is a toplevel.
class FormCommand : public FormTest {
  protected:
    void SetUp() override
    {
        FormTest::SetUp();
        a = Window(".m.a", 50, 20);
        b = Window(".m.b", 20, 20);
        top = Window(".t", 0, 0, "PM:0");
        other = Window(".o");
    }

    // The 0 asks for an existing client only, so a window that is not managed gives null instead
    // of becoming a client.
    OrbFormClient *Client(Zel_Window *winPtr) { return OrbFormGetClient(winPtr, 0); }

    Zel_Window *a = nullptr, *b = nullptr, *top = nullptr, *other = nullptr;
};

// The words that follow the command, and the answer expected. A failure is told from a result by
// the "error: " in front.
struct MessageCase {
    std::vector<const char *> words;
    const char *answer;
};

// The rows run in order on one set of windows, so what one row leaves behind is there for the
// next. Rows that need an unmanaged window use .o, which no row manages to put into a form. The
// word "c" fits both check and configure, and is taken as check, hence the 0.
const MessageCase messageCases[] = {
    {{}, "error: wrong # args: should be \"form ?option? arg ?arg ...?\"."},
    {{"x", ".m"}, "error: unknown option \"x\". Must be check, configure, forget, grid, "
                  "info, slaves or spring."},
    {{"slaves"}, "error: wrong # args: should be \"form slaves master\""},
    {{"slaves", ".m", ".m"}, "error: wrong # args: should be \"form slaves master\""},
    {{"info", ".m.a", "-left", "x"}, "error: wrong # args: should be \"form info slave ?-flag?\""},
    {{"spring", ".m.a", "-left"},
     "error: wrong # args: should be \"form spring slave side strength\""},
    {{"c", ".m"}, "0"},
    {{"grid", ".m"}, "100 100"},
    {{"grid", ".m", "0", "10"}, "error: Grid sizes must be positive integers"},
    {{"grid", ".m", "10", "-1"}, "error: Grid sizes must be positive integers"},
    {{"grid", ".m", "4"},
     "error: Wrong # of arguments, should be orbForm grid master ?x_grids y_grids?"},
    {{"grid", ".m", "4", "x"}, "error: 'x' isn't numeric"},
    {{"configure", ".m.a", "-left"},
     "error: Wrong # of arguments, should be orbForm configure slave ?-flag value ...?"},
    {{".m.a", "-foo", "1"}, "error: Wrong option \"-foo\"."},
    {{".m.a", "-lef", "1"}, "error: Wrong option \"-lef\"."},
    {{".m.a", "-left", "%50 10 3"}, "error: Malformed attachment value \"%50 10 3\""},
    {{".m.a", "-left", "none 5"}, "error: Malformed attachment value \"none 5\""},
    {{".m.a", "-left", "nothing"}, "error: Malformed attachment value \"nothing\""},
    {{".m.a", "-left", "5 5"}, "error: Malformed attachment value \"5 5\""},
    {{".m.a", "-left", "xx"}, "error: Malformed attachment value \"xx\""},
    {{".m.a", "-left", "%x"}, "error: 'x' isn't numeric"},
    {{".m.a", "-left", ".m.b xx"}, "error: bad screen distance \"xx\""},
    {{".m.a", "-left", ".m.nowhere"}, "error: bad window path name \".m.nowhere\""},
    {{".m.a", "-left", ".t"}, "error: can't attach to \".t\": it's a top-level window"},
    {{".m.a", "-left", "&.t 5"}, "error: can't attach to \".t\": it's a top-level window"},
    {{".m.a", "-left", "&.m"}, "error: can't attach to \".m\": the form's master is placed by it"},
    {{".t"}, "error: can't put \".t\"in a form: it's a top-level window"},
    {{".m", "-in", ".m.a"}, "error: can't put \".m\" in a form inside \".m.a\""},
    {{".m.a", "-in", ".m.a"}, "error: can't put \".m.a\" in a form inside \".m.a\""},
    {{".m.a", "-in", ".x"}, "error: bad window path name \".x\""},
    {{".m.a", "-padx", "5", "-in", ".m"},
     "error: \"-in \" must be the first option given to orbForm"},
    {{".m.a", "-padx", "x"}, "error: bad screen distance \"x\""},
    {{".m.a", "-ls", "x"}, "error: 'x' isn't numeric"},
    {{".m.a", "-fill", "q"}, "error: bad fill style \"q\": must be none, x, y, or both"},
    {{"forget", ".o"}, "error: Window \".o\" is not managed by the orbForm manager"},
    {{"info", ".o"}, "error: Window \".o\" is not managed by the orbForm manager"},
    {{"spring", ".o", "-left", "1"},
     "error: Window \".o\" is not managed by the orbForm manager"},
    {{"slaves", ".o"}, "error: Window \".o\" is not a orbForm master window"},
    {{"info", ".x"}, "error: bad window path name \".x\""},
};

TEST_F(FormCommand, AnswersEveryMessage)
{
    for (const MessageCase &c : messageCases) {
        // Rebuilds the command line only to name the failing row.
        std::string line;
        for (const char *word : c.words) {
            line += std::string(" ") + word;
        }
        EXPECT_EQ(Answer(c.words), c.answer) << "form" << line;
    }
}

TEST_F(FormCommand, MessagesOfAManagedClient)
{
    // The client has to exist first; otherwise these calls would stop at the "not managed" message
    // and never reach the option.
    MustForm({".m.a"});
    EXPECT_EQ(Answer({"info", ".m.a", "-fill"}), "error: Unknown option \"-fill\"");
    // info does not accept the prefix -l, although configure takes it for -left.
    EXPECT_EQ(Answer({"info", ".m.a", "-l"}), "error: Unknown option \"-l\"");
    EXPECT_EQ(Answer({"spring", ".m.a", "-x", "1"}), "error: Unknown option \"-x\"");
    EXPECT_EQ(Answer({"spring", ".m.a", "-left", "x"}), "error: 'x' isn't numeric");
    // Windows are forgotten one by one, with no check of the whole list beforehand, so .m.a is
    // already gone when .o fails.
    EXPECT_EQ(Answer({"forget", ".m.a", ".o"}),
              "error: Window \".o\" is not managed by the orbForm manager");
    EXPECT_EQ(Client(a), nullptr) << "the window before the bad one stays forgotten";
}

// The words after the command may begin with the client itself.
TEST_F(FormCommand, AWindowPathFirstIsConfigure)
{
    // No -in is given, so the window goes into its parent, .m.
    MustForm({".m.a", "-left", "10"});
    MustForm({"configure", ".m.b", "-l", "20"});
    EXPECT_EQ(Answer({"info", ".m.a", "-left"}), "{%0 10} ");
    EXPECT_EQ(Answer({"info", ".m.b", "-left"}), "{%0 20} ");
    // Clients are listed in the order in which they joined.
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.a .m.b");
}

TEST_F(FormCommand, InfoOfEveryAttachment)
{
    Window(".m.c", 10, 10);
    MustForm({".m.b"});
    const struct {
        const char *value;
        const char *info;
    } cases[] = {
        {"0", "{%0 0} "},           {"-0", "{%100 0} "},
        {"5", "{%0 5} "},           {"-5", "{%100 -5} "},
        {"0.0", "{%0 0} "},         {"%50", "{%50 0} "},
        {"%50 10", "{%50 10} "},    {"#30 -2", "{%30 -2} "},
        {"%-5", "{%-5 0} "},        {"%250", "{%250 0} "},
        {".m.b", "{.m.b 0} "},      {".m.b 3", "{.m.b 3} "},
        {"&.m.b", "{&.m.b 0} "},    {"&.m.b -4", "{&.m.b -4} "},
        {"none", "none "},          {".m.c", "{.m.c 0} "},
    };
    for (const auto &c : cases) {
        // The same client is configured again for each row, so every value replaces the attachment
        // before it.
        MustForm({".m.a", "-left", c.value});
        EXPECT_EQ(Answer({"info", ".m.a", "-left"}), c.info) << c.value;
    }
    // Short and long names are mixed: -r, -t and -bp stand for -right, -top and -padbottom. The
    // full info lists all four sides with their pads, including pads of 0 and sides that are
    // attached to nothing.
    MustForm({".m.a", "-left", ".m.b 7", "-padleft", "5", "-r", "-0", "-t", "&.m.b",
              "-bp", "3"});
    EXPECT_EQ(Answer({"info", ".m.a"}),
              "-left {.m.b 7} -padleft 5 -right {%100 0} -padright 0 "
              "-top {&.m.b 0} -padtop 0 -bottom none -padbottom 3 ");
    // A pad comes back as a bare number, without the trailing space that follows an attachment.
    EXPECT_EQ(Answer({"info", ".m.a", "-padleft"}), "5");
    EXPECT_EQ(Answer({"info", ".m.a", "-padbottom"}), "3");
}

// A failed attachment leaves the side attached to nothing; the pairs
// before the error stay applied.
TEST_F(FormCommand, AnErrorStopsAtItsPair)
{
    MustForm({".m.a", "-left", "10"});
    // The pairs are applied from left to right: -padx 5 sets both side pads, the bad -left also
    // discards the earlier 10, and -pady is never reached, so those pads stay 0.
    EXPECT_NE(Form({".m.a", "-padx", "5", "-left", "xx", "-pady", "2"}), MOX_OK);
    EXPECT_EQ(Answer({"info", ".m.a"}),
              "-left none -padleft 5 -right none -padright 5 "
              "-top none -padtop 0 -bottom none -padbottom 0 ");
    // The misplaced -in is noticed only when its turn comes, after -padx has already been stored.
    EXPECT_NE(Form({".m.a", "-padx", "7", "-in", ".m"}), MOX_OK);
    EXPECT_EQ(Answer({"info", ".m.a", "-padright"}), "7");
}

TEST_F(FormCommand, PadsBySide)
{
    MustForm({".m.a", "-padx", "1", "-pady", "2"});
    // -padx and -pady set two sides at once, while these set one each, so 1 and 2 survive only on
    // the sides not named again.
    MustForm({".m.a", "-lp", "3", "-tp", "4"});
    MustForm({".m.a", "-padright", "5m"});
    OrbFormClient *c = Client(a);
    // The first index is the axis, 0 for x and 1 for y; the second is the side, 0 for left or top
    // and 1 for right or bottom.
    EXPECT_EQ(c->pad[0][0], 3);
    // Only a lower bound is checked, as the pixels in a millimetre depend on the screen.
    EXPECT_GT(c->pad[0][1], 5) << "millimetres become pixels";
    EXPECT_EQ(c->pad[1][0], 4);
    EXPECT_EQ(c->pad[1][1], 2);
}

// The last grid line is taken from the master when the value is read.
TEST_F(FormCommand, GridsOfTheMaster)
{
    MustForm({"grid", ".m", "10", "20"});
    EXPECT_EQ(Answer({"grid", ".m"}), "10 20");
    // Both values are negative by sign and so refer to the last line, which is 10 across and 20
    // down in this grid, not 100.
    MustForm({".m.a", "-right", "-0", "-bottom", "-3"});
    EXPECT_EQ(Answer({"info", ".m.a", "-right"}), "{%10 0} ");
    EXPECT_EQ(Answer({"info", ".m.a", "-bottom"}), "{%20 -3} ");
    EXPECT_EQ(Answer({"grid", ".o"}), "100 100") << "any window can be asked";
}

TEST_F(FormCommand, FillStylesByPrefix)
{
    MustForm({".m.a"});
    // An empty value is accepted and means x. It comes after "n", which clears both axes, so its 1
    // cannot be left over from an earlier row.
    const struct {
        const char *value;
        int x, y;
    } cases[] = {
        {"x", 1, 0}, {"y", 0, 1}, {"b", 1, 1}, {"both", 1, 1}, {"n", 0, 0}, {"", 1, 0},
    };
    for (const auto &c : cases) {
        MustForm({".m.a", "-fill", c.value});
        EXPECT_EQ(Client(a)->fill[0], c.x) << c.value;
        EXPECT_EQ(Client(a)->fill[1], c.y) << c.value;
    }
}

TEST_F(FormCommand, SpringSidesByPrefix)
{
    MustForm({".m.a"});
    // A bare "-" selects the top, the same as "-t". The axis is 1 for top and bottom, and 0 for
    // left and right.
    const struct {
        const char *side;
        int axis, index;
    } cases[] = {
        {"-", 1, 0}, {"-t", 1, 0}, {"-b", 1, 1}, {"-l", 0, 0}, {"-ri", 0, 1}, {"-bottom", 1, 1},
    };
    int strength = 1;
    for (const auto &c : cases) {
        // Each row gets a new strength, so two rows for the same side, such as "-" with 2 and "-t"
        // with 3, cannot pass on the earlier row's value.
        std::string value = std::to_string(++strength);
        MustForm({"spring", ".m.a", c.side, value.c_str()});
        EXPECT_EQ(Client(a)->spring[c.axis][c.index], strength) << c.side;
    }
    // The same strengths can be set through configure, by a short or a long option.
    MustForm({".m.a", "-ls", "9", "-topspring", "8"});
    EXPECT_EQ(Client(a)->spring[0][0], 9);
    EXPECT_EQ(Client(a)->spring[1][0], 8);
}

// A spring on a side attached to the facing side of another client is
// shared with it and links the two; a third client that the other was
// linked to on that side loses its link and its spring.
TEST_F(FormCommand, SpringsLinkNeighbours)
{
    Window(".m.c", 10, 10);
    MustForm({".m.a", "-left", "0"});
    MustForm({".m.b", "-left", ".m.a", "-leftspring", "2"});
    OrbFormClient *ca = Client(a), *cb = Client(b);
    // The left of .m.b faces the right of .m.a, so the strength given to one client appears at
    // index 1 of the other. The links have to agree in the same way, each client naming the other.
    EXPECT_EQ(ca->spring[0][1], 2);
    EXPECT_EQ(cb->strWidget[0][0], ca);
    EXPECT_EQ(ca->strWidget[0][1], cb);

    MustForm({".m.c", "-left", ".m.a", "-ls", "3"});
    // .m.c is not among the windows kept by SetUp, so it is looked up by its path.
    OrbFormClient *cc = OrbFormGetClient(Zel_NameToWindow(interp, ".m.c", app), 0);
    EXPECT_EQ(ca->strWidget[0][1], cc);
    EXPECT_EQ(cb->strWidget[0][0], nullptr);
    // -1 marks a side without a spring. 0 would not do, since it is a strength that can be set, as
    // shown below.
    EXPECT_EQ(cb->spring[0][0], -1);
    EXPECT_EQ(ca->spring[0][1], 3);

    // A spring of 0 is shared but links nothing.
    MustForm({".m.b", "-left", ".m.a", "-ls", "0"});
    // The strength of .m.a drops from 3 to 0 while its link still names .m.c: a shared strength
    // and a link are separate things.
    EXPECT_EQ(ca->spring[0][1], 0);
    EXPECT_EQ(cb->strWidget[0][0], nullptr);
    EXPECT_EQ(ca->strWidget[0][1], cc);
}

// The target of a side attachment becomes a client of the same master,
// leaving the master it had.
TEST_F(FormCommand, TargetsJoinTheMaster)
{
    Window(".m.f");
    Window(".m.f.x", 10, 10);
    // A client may sit in a master that is not its parent; here .m.a goes into its sibling .m.f.
    MustForm({".m.a", "-in", ".m.f"});
    MustForm({".m.f.x"});
    EXPECT_EQ(Answer({"slaves", ".m.f"}), ".m.a .m.f.x");
    // .m.b goes into its parent, .m, and its target is moved there from .m.f. The client that
    // named the target comes first in the list and the target after it.
    MustForm({".m.b", "-left", ".m.a"});
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.b .m.a");
    EXPECT_EQ(Answer({"slaves", ".m.f"}), ".m.f.x");
    // Changing masters must not leave the window without the form as its geometry manager.
    EXPECT_EQ(a->geometryManager, &orbFormType);
    // The target need not be a child of the master: .o lies outside .m and still joins.
    MustForm({".m.b", "-left", ".o"});
    EXPECT_EQ(Answer({"slaves", ".m"}), ".m.b .m.a .o");
}

// Attachments between the clients of one master go with a client that
// leaves it, both ways, and become grid attachments where they were.
TEST_F(FormCommand, LeavingAMasterUndoesItsLinks)
{
    Window(".m.f");
    MustForm({".m.a", "-left", "10"});
    MustForm({".m.b", "-left", ".m.a 5", "-ls", "1", "-top", "&.m.a"});
    // The layout has to run before .m.a leaves, because the grid attachments that replace the
    // links are made from the positions it worked out.
    Drain();
    // .m.a starts at 10 and is 50 wide, so its right edge is at 60, and the offset of 5 puts .m.b
    // at 65.
    EXPECT_EQ(Of(b).x, 65);
    MustForm({".m.a", "-in", ".m.f"});
    EXPECT_EQ(Answer({"info", ".m.b", "-left"}), "{%0 65} ");
    EXPECT_EQ(Answer({"info", ".m.b", "-top"}), "{%0 0} ");
    // The spring's link is cleared on both clients; otherwise each would still point to one that
    // now belongs to another master.
    EXPECT_EQ(Client(b)->strWidget[0][0], nullptr);
    EXPECT_EQ(Client(a)->strWidget[0][1], nullptr);
}

TEST_F(FormCommand, CheckCreatesTheMasterItAsks)
{
    EXPECT_EQ(Answer({"slaves", ".o"}), "error: Window \".o\" is not a orbForm master window");
    // Asking for the check is enough to make .o a master, one with no clients: slaves then gives
    // an empty list where it gave an error before.
    EXPECT_EQ(Answer({"check", ".o"}), "0");
    EXPECT_EQ(Answer({"slaves", ".o"}), "");
}

} // namespace
