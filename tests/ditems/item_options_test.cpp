// Option words over several tables: splitting them between a widget's
// table and an item's, reporting options from both, and configuring a
// widget record and its item in one call.
#include "ditems_fixture.h"

#include <string.h>

namespace {

// The widget's side of the split; entrySpecs writes width and tabs through their offsets.
struct Entry {
    OrbDispData dispData;
    int width;
    int tabs;
};

// "-tabs" shares its first letter with the text item's "-text", so "-t" fits both tables, while
// "-w" fits only this one and "-u" only the item's. The defaults 3 and 8 are the values later
// tests read back.
Zel_ConfigSpec entrySpecs[] = {
    {ZEL_CONFIG_INT, "-width", "width", "Width", "3", offsetof(Entry, width), 0, NULL},
    {ZEL_CONFIG_INT, "-tabs", "tabs", "Tabs", "8", offsetof(Entry, tabs), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

class ItemOptions : public DItemTest {
  protected:
    // The item joins the widget's holder and is freed with it. Configuring the record with no
    // words and no flags gives it its defaults, width 3 and tabs 8.
    void SetUp() override
    {
        DItemTest::SetUp();
        text = Create("text");
        ASSERT_EQ(Configure(text, {"-text", "hi"}), 0) << Result();
        ASSERT_EQ(Zel_ConfigureWidget(interp, widget, entrySpecs, 0, nullptr, (char *)&entry, 0),
                  0);
    }

    // The words of one split list.
    static std::vector<std::string> Texts(const OrbArgument &list)
    {
        // Copied into strings, so the result stays valid after Orb_FreeArgumentList.
        std::vector<std::string> texts;
        for (int i = 0; i < list.argc; i++) {
            texts.push_back(LangString(list.args[i]));
        }
        return texts;
    }

    // List i of the result belongs to table i. After status 0 the caller has to release the lists
    // with Orb_FreeArgumentList; after a failure there is nothing to release.
    int Split(std::vector<Zel_ConfigSpec *> tables, const std::vector<const char *> &words,
              OrbArgumentList *out)
    {
        Mox_ResetResult(interp);
        return Orb_SplitConfig(interp, widget, tables.data(), (int)tables.size(),
                               (int)words.size(), Words(words), out);
    }

    // ZEL_CONFIG_ARGV_ONLY limits the call to the options given, so the others keep their values
    // instead of returning to their defaults. The flag behind changed may be null.
    int WidgetConfigure(const std::vector<const char *> &words, int forced, int *changed)
    {
        Mox_ResetResult(interp);
        return Orb_WidgetConfigure2(interp, widget, (char *)&entry, entrySpecs, text,
                                    (int)words.size(), Words(words), ZEL_CONFIG_ARGV_ONLY,
                                    forced, changed);
    }

    Zel_ConfigSpec *textSpecs() { return text->base.itemType->itemConfigSpecs; }

    OrbDItem *text = nullptr;
    Entry entry = {};
};

using Strings = std::vector<std::string>;

TEST_F(ItemOptions, EachPairGoesToTheTablesThatKnowIt)
{
    OrbArgumentList lists;
    ASSERT_EQ(Split({entrySpecs, textSpecs()}, {"-text", "hi", "-style", "s"}, &lists), 0);
    EXPECT_EQ(lists.numLists, 2);
    // A table that takes none of the words still has its list, an empty one, so the indexes keep
    // matching the tables.
    EXPECT_EQ(Texts(lists.arg[0]), Strings{});
    EXPECT_EQ(Texts(lists.arg[1]), (Strings{"-text", "hi", "-style", "s"}));
    Orb_FreeArgumentList(&lists);

    ASSERT_EQ(Split({entrySpecs, textSpecs()}, {"-t", "x", "-w", "5", "-u", "0"}, &lists), 0);
    EXPECT_EQ(Texts(lists.arg[0]), (Strings{"-t", "x", "-w", "5"})) << "-t begins -tabs";
    EXPECT_EQ(Texts(lists.arg[1]), (Strings{"-t", "x", "-u", "0"})) << "and -text";
    Orb_FreeArgumentList(&lists);
}

// Tries both sides of the limit: four tables fit in the record's own array, five do not.
TEST_F(ItemOptions, UpToFourListsLiveInTheRecord)
{
    OrbArgumentList lists;
    std::vector<Zel_ConfigSpec *> four(4, entrySpecs);
    ASSERT_EQ(Split(four, {"-width", "1"}, &lists), 0);
    // With up to four lists arg points into the record itself, so a copy of the record would still
    // point at the original's array.
    EXPECT_EQ(lists.arg, lists.preAlloc);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Texts(lists.arg[i]), (Strings{"-width", "1"})) << i;
    }
    Orb_FreeArgumentList(&lists);

    std::vector<Zel_ConfigSpec *> five(5, entrySpecs);
    // The last table differs from the rest, which shows that the fifth list is filled by its own
    // table and not as a copy of the others.
    five[4] = textSpecs();
    ASSERT_EQ(Split(five, {"-width", "1", "-text", "t"}, &lists), 0);
    EXPECT_NE(lists.arg, lists.preAlloc) << "five lists are an array of their own";
    EXPECT_EQ(lists.numLists, 5);
    EXPECT_EQ(Texts(lists.arg[3]), (Strings{"-width", "1"}));
    EXPECT_EQ(Texts(lists.arg[4]), (Strings{"-text", "t"}));
    Orb_FreeArgumentList(&lists);
}

// A good "-width" pair comes before the error in the first two calls, so the split fails with a
// list already begun. The last call has five tables, so the separately allocated array is covered
// too.
TEST_F(ItemOptions, SplittingRefusesWhatNoTableTakes)
{
    OrbArgumentList lists;
    EXPECT_EQ(Split({entrySpecs, textSpecs()}, {"-width", "1", "-text"}, &lists), 1);
    EXPECT_EQ(Result(), "value for \"-text\" missing");
    EXPECT_EQ(Split({entrySpecs, textSpecs()}, {"-width", "1", "-nosuch", "2"}, &lists), 1);
    EXPECT_EQ(Result(), "unknown option \"-nosuch\"");
    EXPECT_EQ(Split(std::vector<Zel_ConfigSpec *>(5, entrySpecs), {"-x", "2"}, &lists), 1)
        << "the lists are freed: valgrind sees no leak";
}

TEST_F(ItemOptions, InformationComesFromTheFirstTableWithTheOption)
{
    EXPECT_EQ(Orb_ConfigureValue2(interp, widget, (char *)&entry, entrySpecs, text, "-text", 0),
              0);
    EXPECT_EQ(Result(), "hi");
    EXPECT_EQ(Orb_ConfigureValue2(interp, widget, (char *)&entry, entrySpecs, text, "-w", 0), 0);
    EXPECT_EQ(Result(), "3");
    // "-t" fits "-tabs" and "-text"; the widget's table is searched first, so the answer is the
    // tabs value 8 and not the text "hi".
    EXPECT_EQ(Orb_ConfigureValue2(interp, widget, (char *)&entry, entrySpecs, text, "-t", 0), 0);
    EXPECT_EQ(Result(), "8") << "-tabs before -text";
    EXPECT_EQ(Orb_ConfigureInfo2(interp, widget, (char *)&entry, entrySpecs, text, "-underline",
                                 0),
              0);
    // The five words are the option, its database name and class, its default and its present
    // value.
    EXPECT_EQ(ResultList(), "-underline underline Underline -1 -1");
    EXPECT_EQ(Orb_ConfigureValue2(interp, widget, (char *)&entry, entrySpecs, text, "-nosuch", 0),
              1);
    EXPECT_EQ(Result(), "unknown option \"-nosuch\"");
}

TEST_F(ItemOptions, AllInformationListsBothTables)
{
    ASSERT_EQ(Orb_ConfigureInfo2(interp, widget, (char *)&entry, entrySpecs, text, nullptr, 0), 0);
    // The widget's options come first, then the item's, each in table order. In the style's entry
    // the default is empty while the present value names the style the item was given by itself.
    EXPECT_EQ(ResultList(), "{-width width Width 3 3} {-tabs tabs Tabs 8 8} "
                            "{-itemtype itemType ItemType text text} "
                            "{-style textStyle TextStyle {} style.t:text} "
                            "{-text text Text {} hi} {-underline underline Underline -1 -1}");

    Zel_ConfigSpec *specs[2] = {entrySpecs, textSpecs()};
    char *records[2] = {nullptr, (char *)text};
    ASSERT_EQ(Orb_MultiConfigureInfo(interp, widget, specs, 2, records, nullptr, 0, 1), 0);
    EXPECT_EQ(ResultList().find("{-itemtype"), 0u) << "a table without a record is left out";
    // The status is still 0: an option known only to the skipped table gives an empty result, not
    // an error.
    ASSERT_EQ(Orb_MultiConfigureInfo(interp, widget, specs, 2, records, "-width", 0, 1), 0);
    EXPECT_EQ(ResultList(), "") << "nor does it answer for its options";
}

TEST_F(ItemOptions, ConfiguringTheWidgetAndTheItem)
{
    // 7 is neither of the values the call stores, so an untouched flag can be told from one set to
    // 0 or 1.
    int changed = 7;
    EXPECT_EQ(WidgetConfigure({"-width", "9"}, 0, &changed), 0) << Result();
    EXPECT_EQ(entry.width, 9);
    EXPECT_EQ(changed, 7) << "no item words, not forced: left alone";

    // The same width again and no item words: only the forced argument makes the call report, and
    // it reports 0.
    EXPECT_EQ(WidgetConfigure({"-width", "9"}, 1, &changed), 0) << Result();
    EXPECT_EQ(changed, 0) << "forced: the item's size did not change";

    int before = text->base.size[0];
    // One call with words for both sides: the text grows from "hi", so the item's width rises and
    // changed becomes 1, while "-tabs" goes to the record.
    EXPECT_EQ(WidgetConfigure({"-text", "longer text", "-tabs", "2"}, 0, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_GT(text->base.size[0], before);
    EXPECT_EQ(entry.tabs, 2);
    EXPECT_EQ(WidgetConfigure({"-text", "x"}, 0, nullptr), 0) << "no place to tell it";
}

// The widget's words are applied before the item's, so "wide" stops the call while the item still
// has "hi".
TEST_F(ItemOptions, AWidgetErrorLeavesTheItemAlone)
{
    int changed = 7;
    EXPECT_EQ(WidgetConfigure({"-width", "wide", "-text", "new"}, 0, &changed), 1);
    EXPECT_EQ(Result(), "'wide' isn't numeric");
    EXPECT_STREQ(LangString(((OrbTextItem *)text)->txt.text), "hi");
    EXPECT_EQ(changed, 7);
    // Here the widget has no words and the item itself refuses "u"; changed is written only after
    // the item has been configured successfully.
    EXPECT_EQ(WidgetConfigure({"-text", "new", "-underline", "u"}, 0, &changed), 1);
    EXPECT_EQ(changed, 7);
    // An option without its value already fails in the split, with the same message that Split
    // gives.
    EXPECT_EQ(WidgetConfigure({"-text"}, 0, &changed), 1);
    EXPECT_EQ(Result(), "value for \"-text\" missing");
}

} // namespace
