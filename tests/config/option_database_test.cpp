// The option database: which entry a window gets, and that the search
// stacks kept between lookups never give a different answer from a
// database asked afresh.
#include "config_fixture.h"

#include "core/option/option.h"

namespace {

// The base set-up runs first, because the windows below are made with what it prepares. The
// application answers to the name demo and the class Demo, so the button is reached by the names
// demo.f.b, by the classes Demo.Frame.Button, or by a mixture of both.
class OptionDatabase : public ConfigTest {
  protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        app = NewApp();
        frame = Child(app, "f", "Frame");
        button = Child(frame, "b", "Button");
        label = Child(frame, "l", "Label");
    }

    // The priority defaults to interactive, so tests that leave it out are decided by matching and
    // by the order of addition alone.
    void Add(const char *pattern, const char *value, int priority = ZEL_INTERACTIVE_PRIO)
    {
        Zel_AddOption(app, pattern, value, priority);
    }

    std::string Get(Zel_Window *winPtr, const char *name, const char *className = NULL)
    {
        Zel_Uid value = Zel_GetOption(winPtr, name, className);
        return value ? value : "<none>";
    }

    Zel_Window *app, *frame, *button, *label;
};

TEST_F(OptionDatabase, LaterEntryAtOneLevelWinsAndAHigherLevelBeatsBoth)
{
    Add("*Button.background", "blue", ZEL_USER_DEFAULT_PRIO);
    Add("*background", "red", ZEL_USER_DEFAULT_PRIO);
    EXPECT_EQ(Get(button, "background", "Background"), "red")
        << "the later entry wins, however less specific";
    Add("*Button.background", "green", ZEL_USER_DEFAULT_PRIO);
    EXPECT_EQ(Get(button, "background", "Background"), "green");
    EXPECT_EQ(Get(label, "background", "Background"), "red");
    // Its level, 80, is above the 60 of the others, so it wins for the button although "green"
    // names the window's class.
    Add("*Background", "black", ZEL_INTERACTIVE_PRIO);
    EXPECT_EQ(Get(button, "background", "Background"), "black");
    EXPECT_EQ(Get(button, "background"), "green") << "the class entry needs the class";
}

TEST_F(OptionDatabase, LowerLevelNeverReplaces)
{
    Add("*b.text", "sixty", ZEL_USER_DEFAULT_PRIO);
    // Both calls name the same leaf, so being later is the only advantage of the 20, and it must
    // not be enough against the 60.
    Add("*b.text", "twenty", ZEL_WIDGET_DEFAULT_PRIO);
    EXPECT_EQ(Get(button, "text"), "sixty");
}

// A leaf that takes a value also takes its priority: an entry below that
// priority must not replace it.
TEST_F(OptionDatabase, ReplacedLeafTakesTheNewPriority)
{
    Add("*b.text", "sixty", ZEL_USER_DEFAULT_PRIO);
    Add("*b.text", "eighty", ZEL_INTERACTIVE_PRIO);
    // 70 lies between the two earlier levels. Had the leaf taken the text "eighty" but kept the
    // priority 60, this entry would pass the comparison and replace it.
    Add("*b.text", "seventy", 70);
    EXPECT_EQ(Get(button, "text"), "eighty");
}

// The serial number that orders entries of one level must neither reach
// the level bits nor start again, however many entries were added.
TEST_F(OptionDatabase, AdditionSerialNeitherCarriesNorWraps)
{
    // The two levels are only one apart, so a single carry out of the serial would raise the later
    // 20 to 21 and let "low" win. Moving the counter by 1 << 24 stands in for that many additions.
    Add("*Label.text", "high", 21);
    zelOptionSerial += UINT64_C(1) << 24;
    Add("*text", "low", 20);
    EXPECT_EQ(Get(label, "text", "Text"), "high");

    // Starting two short of 1 << 24 brings the next additions up to that boundary. If the serial
    // began again there, "after" would look older than "before" and lose.
    zelOptionSerial = (UINT64_C(1) << 24) - 2;
    Add("*Label.title", "before", 50);
    Add("*Label.title", "after", 50);
    EXPECT_EQ(Get(label, "title", "Title"), "after");
}

TEST_F(OptionDatabase, FirstWordNamesTheApplication)
{
    // A dot allows no window in between, so demo.f.text belongs to the frame alone, and
    // other.f.text to nothing in this application.
    Add("other.f.text", "theirs");
    Add("demo.f.text", "by name");
    Add("Demo.f.b.text", "by class");
    Add("demo*Label.text", "below");
    Add("demo.title", "main");
    EXPECT_EQ(Get(frame, "text"), "by name");
    EXPECT_EQ(Get(button, "text"), "by class");
    EXPECT_EQ(Get(label, "text"), "below");
    EXPECT_EQ(Get(app, "title"), "main");
    // The text entries all name a window below the main one, so none of them may answer for the
    // main window itself.
    EXPECT_EQ(Get(app, "text"), "<none>");
}

TEST_F(OptionDatabase, ExactWordsMatchOneLevelWildcardsAny)
{
    // This would need a window b directly under the main window. The button is one level further
    // down, so the entry must stay out of its answer.
    Add("demo.b.text", "skips a level");
    Add("*f*text", "f and below");
    // For the button both this entry and "*f*text" match at one level, and this one wins by being
    // later. The label is no Button and falls back to the wildcard.
    Add("demo.Frame.Button.text", "classes");
    Add("*Frame*Frame.title", "frame in frame");
    EXPECT_EQ(Get(button, "text"), "classes");
    EXPECT_EQ(Get(label, "text"), "f and below");
    EXPECT_EQ(Get(frame, "text"), "f and below") << "a wildcard also stands for no level";
    EXPECT_EQ(Get(frame, "title"), "<none>") << "one window never matches two words";
    Zel_Window *inner = Child(frame, "g", "Frame");
    EXPECT_EQ(Get(inner, "title"), "frame in frame");
}

// Lookups that walk between windows in every order give the answers of a
// database asked afresh for each window.
TEST_F(OptionDatabase, StacksFollowThePathAskedAbout)
{
    // Each of these text entries fits one window only, so an entry left on the stacks from another
    // window shows up as a wrong word.
    Add("*f.b.text", "button");
    Add("*f.text", "frame");
    Add("*l.text", "label");
    Add("demo.text", "main");
    // Builds twelve nested windows named y, x, y, x and so on, from chain[0] to chain[11]. The
    // twelve words of the "eleven" pattern therefore fit chain[11] alone, while "*Deep.depth" fits
    // them all at a lower level.
    Zel_Window *deep = app;
    std::vector<Zel_Window *> chain;
    for (int i = 0; i < 12; i++) {
        deep = Child(deep, i % 2 ? "x" : "y", "Deep");
        chain.push_back(deep);
    }
    Add("*y.x.y.x.y.x.y.x.y.x.y.x.depth", "eleven");
    Add("*Deep.depth", "any", ZEL_WIDGET_DEFAULT_PRIO);

    // The lookups go to a sibling, up to the parent and the main window, to the bottom of another
    // branch, one level up and back across. The second round repeats this with the stacks the
    // first one left.
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(Get(button, "text"), "button");
        EXPECT_EQ(Get(label, "text"), "label");
        EXPECT_EQ(Get(frame, "text"), "frame");
        EXPECT_EQ(Get(app, "text"), "main");
        EXPECT_EQ(Get(chain[11], "depth"), "eleven");
        EXPECT_EQ(Get(chain[10], "depth", "Depth"), "any");
        EXPECT_EQ(Get(button, "text"), "button");
        EXPECT_EQ(Get(chain[11], "depth", "Depth"), "eleven");
        EXPECT_EQ(Get(chain[0], "depth", "Depth"), "any");
    }
}

TEST_F(OptionDatabase, ManyEntriesGrowEveryArray)
{
    char pattern[64], value[16];
    // The three patterns grow different places: sixty window words below f, sixty options of the
    // single path demo.f.b, and sixty wildcard options at the top. The checks afterwards take one
    // from the middle, the last and the first.
    for (int i = 0; i < 60; i++) {
        snprintf(pattern, sizeof(pattern), "*f.w%d.text", i);
        snprintf(value, sizeof(value), "v%d", i);
        Add(pattern, value);
        snprintf(pattern, sizeof(pattern), "demo.f.b.o%d", i);
        Add(pattern, value);
        snprintf(pattern, sizeof(pattern), "*k%d", i);
        Add(pattern, value);
    }
    Zel_Window *w = Child(frame, "w42", "Button");
    EXPECT_EQ(Get(w, "text"), "v42");
    EXPECT_EQ(Get(button, "o59"), "v59");
    EXPECT_EQ(Get(label, "k0"), "v0");
}

TEST_F(OptionDatabase, ClassChangeIsSeenAtOnce)
{
    Add("*Button.text", "button");
    Add("*Fancy.text", "fancy");
    Add("*f.title", "frame's own");
    // This lookup is needed to put the button on the stacks as a Button; without it the class
    // change would have nothing stale to leave behind.
    EXPECT_EQ(Get(button, "text", "Text"), "button");
    Zel_SetClass(button, "Fancy");
    EXPECT_EQ(Get(frame, "title"), "frame's own")
        << "the parent's entries survive the child's change";
    EXPECT_EQ(Get(button, "text", "Text"), "fancy");
    // Now a window above the button changes class. The button's answer must stay right, since
    // "*Fancy.text" does not depend on the frame's class.
    Zel_SetClass(frame, "Box");
    EXPECT_EQ(Get(button, "text", "Text"), "fancy");
}

TEST_F(OptionDatabase, ApplicationsKeepTheirOwnEntries)
{
    Zel_Window *other = NewApp("other", "Other");
    Zel_Window *otherButton = Child(other, "b", "Button");
    Add("*Button.text", "demo's");
    Zel_AddOption(other, "*Button.text", "other's", ZEL_INTERACTIVE_PRIO);
    EXPECT_EQ(Get(button, "text", "Text"), "demo's");
    EXPECT_EQ(Get(otherButton, "text", "Text"), "other's");
    // The third lookup returns to the first application, so stacks filled for the other one must
    // not answer here.
    EXPECT_EQ(Get(button, "text", "Text"), "demo's");
}

// A resource text can nest a pattern as deep as it is long: freeing the
// tree must not take a frame of the machine stack per word.
TEST_F(OptionDatabase, DeepPatternIsFreed)
{
    std::string pattern = "*";
    for (int i = 0; i < 1000000; i++) {
        pattern += "a.";
    }
    pattern += "text";
    Add(pattern.c_str(), "deep");
    // The deep entry would need a million nested windows named a, so only this one can match the
    // button.
    Add("*text", "shallow");
    EXPECT_EQ(Get(button, "text"), "shallow");
    ZelClearOptionDatabase(app->mainRec);
    EXPECT_EQ(app->mainRec->optionDatabase, nullptr);
}

TEST_F(OptionDatabase, DeathOfTheMainWindowTakesTheDatabase)
{
    Add("*text", "t");
    EXPECT_EQ(Get(button, "text"), "t");
    // The lookup put the button and its parent on the stacks. The death of the button sets both
    // levels back to -1, but the entries stay, so the label's lookup can build the stacks again.
    ZelOptionDeadWindow(button);
    EXPECT_EQ(button->optionStackLevel, -1);
    EXPECT_EQ(frame->optionStackLevel, -1);
    EXPECT_NE(app->mainRec->optionDatabase, nullptr);
    EXPECT_EQ(Get(label, "text"), "t");
    ZelOptionDeadWindow(app);
    EXPECT_EQ(app->mainRec->optionDatabase, nullptr);
}

} // namespace
