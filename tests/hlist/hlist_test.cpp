// The hierarchical list on the platform stand-in, where Perl cannot
// reach: the counts of selected descendants in every ancestor, what the
// size-changed procedure does for each kind of client, how the idle
// passes coalesce and cancel, window items on the list of those shown
// when their entry or the widget goes, and a creation that fails after
// its options.
#include "kit/kit_fixture.h"

#include "ext/HList/hlist.h"
#include "orb/orb_int.h"
#include "zel/internal/zelmain.h"

namespace {

class HListTest : public KitTest {
  protected:
    void SetUp() override
    {
        KitTest::SetUp();
        static bool booted;
        // SetUp runs before each test, but the static flag outlives the fixture objects, so both
        // calls are made before the first test only and later tests use what they set up.
        if (!booted) {
            ZelVtabGet();
            OrbBoot();
            booted = true;
        }
    }

    // Returns whatever NewWidget gives, which is nullptr when the creation fails; a test that
    // expects success has to check before using it.
    OrbHListWidget *List(std::vector<const char *> options = {})
    {
        return (OrbHListWidget *)NewWidget(&orbHListClass, "h", options);
    }

    OrbHListWidget *MappedList(std::vector<const char *> options = {})
    {
        return (OrbHListWidget *)MappedWidget(&orbHListClass, "h", 200, 100, options);
    }

    // The words start with the entry's path: {"a", "-text", "x"} runs as "add a -text x", and
    // after the insertion the path is words[1]. A refused add is recorded as a failure without
    // ending the test.
    OrbHListElement *Add(OrbHListWidget *wPtr, std::vector<const char *> words)
    {
        words.insert(words.begin(), "add");
        EXPECT_EQ(Command(wPtr, words), MOX_OK) << Result();
        return Entry(wPtr, words[1]);
    }

    // Gives nullptr for a path that is not in the table. Counts uses the answer unchecked, so it
    // may only be asked about entries that exist.
    OrbHListElement *Entry(OrbHListWidget *wPtr, const char *path)
    {
        Mox_HashEntry *hashPtr = Mox_FindHashEntry(&wPtr->pathTable, path);
        return hashPtr != nullptr ? (OrbHListElement *)Mox_GetHashValue(hashPtr) : nullptr;
    }

    // The counts of the root and of the entries named, in that order.
    std::vector<int> Counts(OrbHListWidget *wPtr, std::vector<const char *> paths)
    {
        std::vector<int> counts = {wPtr->root->numSelectedChild};
        for (const char *path : paths) {
            counts.push_back(Entry(wPtr, path)->numSelectedChild);
        }
        return counts;
    }

    // Only looks at the slot of the pass: asking neither runs nor cancels it.
    static bool Pending(OrbHListWidget *wPtr, ZelKitPass pass)
    {
        return wPtr->kit.pending[pass] != 0;
    }
};

TEST_F(HListTest, SelectingThenDeselectingRestoresEveryAncestorsCount)
{
    OrbHListWidget *h = List();
    for (const char *path : {"a", "a.b", "a.b.c", "a.b.d", "e"}) {
        Add(h, {path});
    }
    const std::vector<const char *> chain = {"a", "a.b"};
    // A count is the number of direct children that are selected or have a selected descendant,
    // not of all selected entries. Selecting a.b.c brings 1 to a.b, a and the root; a.b.d then
    // raises a.b to 2 but nothing above, since a.b was already counted. Selecting or clearing "a"
    // itself changes nothing while something below it is selected. With "e" and "a.b" selected the
    // root has 2, and a.b has 0 because its own selection counts only in its parent.
    struct Step {
        std::vector<const char *> words;
        std::vector<int> counts;        // root, a, a.b
    } steps[] = {
        {{"selection", "set", "a.b.c"}, {1, 1, 1}},
        {{"selection", "set", "a.b.d"}, {1, 1, 2}},
        {{"selection", "set", "a"}, {1, 1, 2}},
        {{"selection", "clear", "a.b.c"}, {1, 1, 1}},
        {{"selection", "clear", "a"}, {1, 1, 1}},
        {{"selection", "clear", "a.b.d"}, {0, 0, 0}},
        {{"selection", "set", "e"}, {1, 0, 0}},
        {{"selection", "set", "a.b"}, {2, 1, 0}},
        {{"selection", "clear"}, {0, 0, 0}},
    };
    // The steps build on the selection left by the ones before, hence the assertion on the
    // command: after a refused step the later counts would mean nothing.
    for (const Step &step : steps) {
        ASSERT_EQ(Command(h, step.words), MOX_OK) << Result();
        EXPECT_EQ(Counts(h, chain), step.counts) << step.words[1] << " " << step.words.back();
    }
}

TEST_F(HListTest, DeletingSelectedEntriesLowersTheCountsAsADeselectionWould)
{
    OrbHListWidget *h = List();
    for (const char *path : {"a", "a.b", "a.b.c", "a.d"}) {
        Add(h, {path});
    }
    ASSERT_EQ(Command(h, {"selection", "set", "a.b.c"}), MOX_OK);
    ASSERT_EQ(Command(h, {"selection", "set", "a.d"}), MOX_OK);
    // The root has 1, for "a"; "a" has 2, for a.d and for a.b, which counts through a.b.c.
    ASSERT_EQ(Counts(h, {"a"}), (std::vector<int>{1, 2}));
    // The entry deleted is not selected itself, but it takes its selected child along: "a" goes
    // from 2 to 1, and the root stays at 1 because a.d is still selected.
    ASSERT_EQ(Command(h, {"delete", "entry", "a.b"}), MOX_OK);
    EXPECT_EQ(Counts(h, {"a"}), (std::vector<int>{1, 1}));
    ASSERT_EQ(Command(h, {"delete", "offsprings", "a"}), MOX_OK);
    EXPECT_EQ(Counts(h, {"a"}), (std::vector<int>{0, 0}));
}

TEST_F(HListTest, TheSizeChangedProcedureActsOnTheKindOfItsClient)
{
    OrbHListWidget *h = List({"-columns", "2"});
    OrbHListElement *a = Add(h, {"a"});
    OrbHListElement *b = Add(h, {"a.b"});
    ASSERT_EQ(Command(h, {"header", "create", "1", "-text", "x"}), MOX_OK);
    Drain();
    // The marks are taken off by hand, after the queued passes have run, so that any mark found
    // below was set by the size-changed call alone.
    a->flags &= ~ORB_HLIST_DIRTY;
    b->flags &= ~ORB_HLIST_DIRTY;
    h->root->flags &= ~ORB_HLIST_DIRTY;

    OrbHListSizeChanged(b->col[0].item);
    // The flags are combined with a bitwise and, so the bit survives only if the entry, its parent
    // and the root all have it.
    EXPECT_TRUE(b->flags & a->flags & h->root->flags & ORB_HLIST_DIRTY)
        << "a cell marks its entry and the ancestors";
    EXPECT_TRUE(Pending(h, ZEL_KIT_LAYOUT));
    Drain();

    h->kit.flags &= ~ORB_HLIST_HEADERS_DIRTY;
    OrbHListSizeChanged(h->headers[1]->item);
    EXPECT_TRUE(h->kit.flags & ORB_HLIST_HEADERS_DIRTY) << "a header";
    EXPECT_FALSE(Pending(h, ZEL_KIT_LAYOUT)) << "with -header off nothing is laid out";
    ASSERT_EQ(Command(h, {"configure", "-header", "1"}), MOX_OK);
    // Runs whatever the configure queued, so that the layout found pending next comes from the
    // header's size change.
    Drain();
    OrbHListSizeChanged(h->headers[1]->item);
    EXPECT_TRUE(Pending(h, ZEL_KIT_LAYOUT)) << "with it on";
    Drain();

    // An entry's own item (its indicator) names the entry itself.
    a->flags &= ~ORB_HLIST_DIRTY;
    h->root->flags &= ~ORB_HLIST_DIRTY;
    OrbDItem *indicator = Orb_DItemCreate(&h->dispData, "text");
    ASSERT_NE(indicator, nullptr);
    // The client data is what tells the procedure whose item changed. Here it points to the client
    // of the entry rather than to that of a column or a header.
    indicator->base.clientData = &a->client;
    OrbHListSizeChanged(indicator);
    EXPECT_TRUE(a->flags & h->root->flags & ORB_HLIST_DIRTY);
    // An item that belongs to nobody has nothing to mark; the test asks only that the call
    // returns. The item was never attached to the entry, so the test frees it itself.
    indicator->base.clientData = nullptr;
    OrbHListSizeChanged(indicator);
    Orb_DItemFree(indicator);
}

TEST_F(HListTest, RedrawsCoalesceAndAResizeDropsAQueuedOne)
{
    OrbHListWidget *h = MappedList();
    Add(h, {"a"});
    Drain();
    ASSERT_EQ(Command(h, {"anchor", "set", "a"}), MOX_OK);
    EXPECT_TRUE(Pending(h, ZEL_KIT_DISPLAY)) << "a new anchor is drawn";
    Drain();
    ASSERT_EQ(Command(h, {"anchor", "set", "a"}), MOX_OK);
    EXPECT_FALSE(Pending(h, ZEL_KIT_DISPLAY)) << "the same one again is not";

    // The resize request takes the queued redraw out and leaves only the layout pending.
    // Cancelling that in turn must leave neither pass behind.
    OrbHListRedrawWhenIdle(h);
    OrbHListResizeWhenIdle(h);
    EXPECT_FALSE(Pending(h, ZEL_KIT_DISPLAY));
    EXPECT_TRUE(Pending(h, ZEL_KIT_LAYOUT));
    OrbHListCancelResize(h);
    EXPECT_FALSE(Pending(h, ZEL_KIT_LAYOUT));
    Drain();

    Zel_UnmapWindow(h->kit.window);
    // Lets the widget take note of the unmapping before the requests are made.
    Drain();
    OrbHListRedrawWhenIdle(h);
    EXPECT_FALSE(Pending(h, ZEL_KIT_DISPLAY)) << "nothing is drawn while unmapped";
    OrbHListResizeWhenIdle(h);
    EXPECT_TRUE(Pending(h, ZEL_KIT_LAYOUT)) << "the layout goes on";
}

// A window item shown by a redraw sits on the list of those shown: it
// leaves the list with its entry, its header, or the widget.
TEST_F(HListTest, WindowItemsLeaveTheListOfThoseShown)
{
    OrbHListWidget *h = MappedList({"-columns", "2"});
    // The windows must exist before the items that name them. The names are kept in the array
    // because the option words are pointers into these strings.
    std::string frames[3];
    for (int i = 0; i < 3; i++) {
        frames[i] = std::string(".h.f") + std::to_string(i);
        ASSERT_NE(Zel_CreateWindowFromPath(interp, mainWindow, frames[i].c_str(), nullptr),
                  nullptr);
    }
    OrbHListElement *a = Add(h, {"a", "-itemtype", "window", "-window", frames[0].c_str()});
    Add(h, {"b", "-itemtype", "window", "-window", frames[1].c_str()});
    ASSERT_EQ(Command(h, {"header", "create", "0", "-itemtype", "window", "-window",
                          frames[2].c_str()}),
              MOX_OK)
        << Result();
    EXPECT_TRUE(h->kit.flags & ORB_HLIST_RAISE_WINDOWS) << "a header window item is raised";
    // Giving an item a serial puts it on the list, so the test can do by hand what a redraw would
    // do for each shown item.
    Orb_SetWindowItemSerial(&h->mappedWindows, a->col[0].item, 1);
    Orb_SetWindowItemSerial(&h->mappedWindows, Entry(h, "b")->col[0].item, 1);
    Orb_SetWindowItemSerial(&h->mappedWindows, h->headers[0]->item, 1);
    ASSERT_EQ(h->mappedWindows.numItems, 3);

    ASSERT_EQ(Command(h, {"delete", "entry", "a"}), MOX_OK);
    EXPECT_EQ(h->mappedWindows.numItems, 2);
    ASSERT_EQ(Command(h, {"header", "delete", "0"}), MOX_OK);
    EXPECT_EQ(h->mappedWindows.numItems, 1);
    // The item of "b" is still on the list here, so this covers the removal by the widget's own
    // end. The count is not read afterwards, since the widget record may be gone.
    Zel_DestroyWindow(h->kit.window);
    Drain();
    EXPECT_EQ(Result(), "") << "the widget ends without a panic";
}

// Headers are made once the options are in: one whose options fail ends
// the creation, and the half-made widget is freed.
TEST_F(HListTest, ACreationThatFailsInItsHeadersLeavesNothing)
{
    // No column option is wrong here: the bad width reaches the headers through the option
    // database, so the failure comes only when they are made.
    Zel_AddOption(mainWindow, "*headerBorderWidth", "junk", ZEL_INTERACTIVE_PRIO);
    EXPECT_EQ(List({"-columns", "3"}), nullptr);
    EXPECT_NE(Result().find("junk"), std::string::npos);
    EXPECT_EQ(Zel_NameToWindow(interp, ".h", mainWindow), nullptr);
    Result();
    // Same pattern and priority as the bad entry, so this later one wins and the creation under
    // the same name can succeed.
    Zel_AddOption(mainWindow, "*headerBorderWidth", "3", ZEL_INTERACTIVE_PRIO);
    OrbHListWidget *h = List({"-columns", "3"});
    ASSERT_NE(h, nullptr) << Result();
    EXPECT_EQ(h->headers[2]->borderWidth, 3) << "headers read the option database";
}

TEST_F(HListTest, TheHeaderSubwindowGoesWithTheWidgetQuietly)
{
    OrbHListWidget *h = MappedList({"-header", "1"});
    ASSERT_NE(h->headerWin, nullptr);
    EXPECT_STREQ(h->headerWin->name, "orbsw:header");
    // Empties the list of errors first, so that the count at the end covers only what the
    // destruction reports.
    ASSERT_EQ(Perl("@errors = ();"), "");
    Zel_DestroyWindow(h->kit.window);
    Drain();
    dTHX;
    EXPECT_EQ(av_count(get_av("errors", 0)), 0u);
}

} // namespace

namespace {

// The subcommands never leave column 0 empty; an entry without its item
// still answers with a message instead of reading a missing item.
TEST_F(HListTest, AnEntryWithoutAColumnZeroItemSaysSo)
{
    OrbHListWidget *h = List();
    OrbHListElement *a = Add(h, {"a", "-text", "x"});
    OrbHListFreeItem(h, a->col[0].item);
    // The pointer is cleared together with the freeing, because the subcommands and the deletion
    // below look at it and must find no item rather than a freed one.
    a->col[0].item = nullptr;
    // Only the first list spells out its type; that fixes the element type, and the other two are
    // converted to it.
    for (std::vector<const char *> words : {std::vector<const char *>{"entrycget", "a", "-text"},
                                            {"entryconfigure", "a"},
                                            {"entryconfigure", "a", "-data", "1"}}) {
        EXPECT_EQ(Command(h, words), MOX_ERROR) << words[0];
        EXPECT_EQ(Result(), "Item \"a\" does not exist") << words[0];
    }
    EXPECT_EQ(Command(h, {"delete", "entry", "a"}), MOX_OK) << "and goes as any other";
}

} // namespace
