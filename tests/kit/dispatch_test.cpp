// Subcommand tables: a table with the scale's rows (the "c" candidates
// tried in the order cget, configure, coords, so that "c" and "co"
// select nothing), the "bad option" list built from the rows, the usage
// texts, and the words a table below a subcommand uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding/zelperl.h"
#include "interp/embedded_perl.h"
#include "zel/kit.h"

namespace {

/* Each row's procedure answers its own name. */
int
answerName(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    // The word is echoed as typed, so "cg" answers "ran cg" and not "ran cget". For a table below
    // a subcommand argv[1] is the outer word, which is why those cases answer "ran tag".
    Mox_AppendResult(interp, "ran ", LangString(argv[1]), NULL);
    return MOX_OK;
}

// The numbers in a row are the fewest characters that select it, then the least and greatest word
// counts, with the widget and the subcommand included. "cget" needs 2 characters and exactly 3
// words: widget, cget, option. Since "configure" and "coords" both ask for 3, "co" fits neither.
// The row with a null name ends the table.
const ZelKitSubcommand scaleRows[] = {
    {"cget", 2, 3, 3, " cget option\"", answerName},
    {"configure", 3, 2, ZEL_KIT_ANY, NULL, answerName},
    {"coords", 3, 2, 3, " coords ?value?\"", answerName},
    {"get", 1, 2, 4, " get ?x y?\"", answerName, ZEL_KIT_EVEN_WORDS},
    {"identify", 1, 4, 4, " identify x y\"", answerName},
    {"set", 1, 3, 3, " set value\"", answerName},
    {NULL, 0, 0, 0, NULL, NULL},
};
// The 1 is the index of the word to look up, and the 0 leaves names in messages at full length.
// Usage texts bring their own closing quote, because the message opens the quote and puts the
// widget's name before them.
const ZelKitSubcommandTable scaleTable = {scaleRows, 1, "option", " option ?arg arg ...?\"", 0};

/* A table below a subcommand: word 2, its own noun, a row left out of
 * the list, and names cut to 10 characters. */
const ZelKitSubcommand tagRows[] = {
    {"add", 1, 3, ZEL_KIT_ANY, " tag add tagName index1 ?index2 index1 index2 ...?\"",
     answerName},
    {"prevrange", 1, 5, 6, " tag prevrange tagName index1 ?index2?", answerName,
     ZEL_KIT_UNLISTED},
    {"remove", 1, 3, ZEL_KIT_ANY, NULL, answerName},
    {NULL, 0, 0, 0, NULL, NULL},
};
// The limit of 10 applies to the widget's name and to the refused word alike: ".a.long.path.name"
// is shown as ".a.long.pa" and "nothing-such-at-all" as "nothing-su".
const ZelKitSubcommandTable tagTable = {tagRows, 2, "tag option", " tag option ?arg arg ...?\"",
                                        10};

// Without a "coords" row two characters are enough for "configure", so "co" selects it here though
// the scale's table refuses it.
const ZelKitSubcommand pairRows[] = {
    {"cget", 2, 3, 3, " cget option\"", answerName},
    {"configure", 2, 2, ZEL_KIT_ANY, NULL, answerName},
    {NULL, 0, 0, 0, NULL, NULL},
};
const ZelKitSubcommandTable pairTable = {pairRows, 1, "option", " option ?arg arg ...?\"", 0};

struct DispatchCase {
    const ZelKitSubcommandTable *table;
    std::vector<const char *> words;    // after the widget
    int status;
    const char *result;
};

// The text starts with the quote that closes the refused word, so a test only has to put the
// opening words and the word itself in front.
const char *const kScaleChoices = "\": must be cget, configure, coords, get, identify, or set";

class KitDispatch : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Apart from the interpreter the record stays zeroed, with no window, so the row
        // procedures in these tests must not reach for one.
        interp = Mox_CreateInterp();
        widget.interp = interp;
    }
    void TearDown() override { Mox_DeleteInterp(interp); }

    // Runs one case with fresh arguments, the widget's name first, and compares both status and
    // result. The words are collected in context so that a failure in a loop over cases tells
    // which one it was.
    void Expect(const DispatchCase &c, const char *widgetName)
    {
        std::vector<Arg> argv = {LangStringArg(widgetName)};
        std::string context = widgetName;
        for (const char *word : c.words) {
            argv.push_back(LangStringArg(word));
            context += std::string(" '") + word + "'";
        }
        // answerName appends to the result, so text left by the case before would end up in front
        // of its answer.
        Mox_ResetResult(interp);
        int status = ZelKitDispatch(&widget, c.table, interp, (int)argv.size(), argv.data());
        EXPECT_EQ(status, c.status) << context;
        EXPECT_EQ(std::string(Mox_GetResult(interp)), c.result) << context;
        for (Arg arg : argv) {
            LangFreeArg(arg);
        }
    }

    Mox_Interp *interp = nullptr;
    ZelKitWidget widget = {};
};

TEST_F(KitDispatch, TheScaleRowsSelectByPrefixInTableOrder)
{
    // A case stores bare character pointers, so these strings need names of their own to outlive
    // the array that points into them.
    std::string c = std::string("bad option \"c") + kScaleChoices;
    std::string co = std::string("bad option \"co") + kScaleChoices;
    std::string empty = std::string("bad option \"") + kScaleChoices;
    std::string longer = std::string("bad option \"cgetx") + kScaleChoices;
    // The empty word begins every name yet selects nothing, because it is shorter than each row's
    // minimum. "cgetx" fails from the other side: it runs past the end of "cget" and so is no
    // abbreviation of it.
    const DispatchCase cases[] = {
        {&scaleTable, {"c"}, MOX_ERROR, c.c_str()},
        {&scaleTable, {"co"}, MOX_ERROR, co.c_str()},
        {&scaleTable, {""}, MOX_ERROR, empty.c_str()},
        {&scaleTable, {"cgetx", "-from"}, MOX_ERROR, longer.c_str()},
        {&scaleTable, {"cg", "-from"}, MOX_OK, "ran cg"},
        {&scaleTable, {"con"}, MOX_OK, "ran con"},
        {&scaleTable, {"coo"}, MOX_OK, "ran coo"},
        {&scaleTable, {"g"}, MOX_OK, "ran g"},
        {&scaleTable, {"get", "1", "2"}, MOX_OK, "ran get"},
        {&scaleTable, {"i", "1", "2"}, MOX_OK, "ran i"},
        {&scaleTable, {"s", "5"}, MOX_OK, "ran s"},
    };
    for (const DispatchCase &dc : cases) {
        Expect(dc, ".s");
    }
}

TEST_F(KitDispatch, AWrongCountGivesTheRowsUsage)
{
    // The first case has only the widget, so the usage comes from the table and not from a row.
    // "get 1" makes 3 words, inside the row's range of 2 to 4, and is refused by the even-words
    // flag alone; "get 1 2 3" makes 5 and is over the limit.
    const DispatchCase cases[] = {
        {&scaleTable, {}, MOX_ERROR, "wrong # args: should be \".s option ?arg arg ...?\""},
        {&scaleTable, {"cget"}, MOX_ERROR, "wrong # args: should be \".s cget option\""},
        {&scaleTable, {"coords", "1", "2"}, MOX_ERROR,
         "wrong # args: should be \".s coords ?value?\""},
        {&scaleTable, {"get", "1"}, MOX_ERROR, "wrong # args: should be \".s get ?x y?\""},
        {&scaleTable, {"get", "1", "2", "3"}, MOX_ERROR,
         "wrong # args: should be \".s get ?x y?\""},
        {&scaleTable, {"identify", "1"}, MOX_ERROR,
         "wrong # args: should be \".s identify x y\""},
        {&scaleTable, {"set"}, MOX_ERROR, "wrong # args: should be \".s set value\""},
        {&scaleTable, {"configure", "-a", "1", "-b", "2"}, MOX_OK, "ran configure"},
    };
    for (const DispatchCase &dc : cases) {
        Expect(dc, ".s");
    }
}

TEST_F(KitDispatch, TablesBelowASubcommandNameThemselves)
{
    // "prevrange" is missing from the list of choices but can still be selected: "p" finds it, and
    // its own count of 5 to 6 words applies. With 4 words its usage text is given.
    const DispatchCase cases[] = {
        {&tagTable, {"tag"}, MOX_ERROR, "wrong # args: should be \".a.long.pa tag option ?arg arg ...?\""},
        {&tagTable, {"tag", "x"}, MOX_ERROR,
         "bad tag option \"x\": must be add or remove"},
        {&tagTable, {"tag", "nothing-such-at-all"}, MOX_ERROR,
         "bad tag option \"nothing-su\": must be add or remove"},
        {&tagTable, {"tag", "p", "sel", "1.0"}, MOX_OK, "ran tag"},
        {&tagTable, {"tag", "p", "sel"}, MOX_ERROR,
         "wrong # args: should be \".a.long.pa tag prevrange tagName index1 ?index2?"},
        {&tagTable, {"tag", "r"}, MOX_OK, "ran tag"},
    };
    for (const DispatchCase &dc : cases) {
        Expect(dc, ".a.long.path.name");
    }
}

TEST_F(KitDispatch, TwoRowsAreListedWithOrAlone)
{
    Expect({&pairTable, {"c"}, MOX_ERROR, "bad option \"c\": must be cget or configure"}, ".f");
    Expect({&pairTable, {"co"}, MOX_OK, "ran co"}, ".f");
}

// The free procedure is a plain function without captures, so it leaves its findings in these
// globals.
ZelKitWidget *freedWidget;
int timesFreed;

/* Asks for the record to be freed and looks whether it still is there. */
int
freeItself(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    // Were the record not held, the procedure would run inside this call and timesFreed would
    // already be 1, which turns into MOX_ERROR. It only takes notes and frees nothing, because the
    // widget is a member of the fixture.
    Mox_EventuallyFree(widgetPtr, [](char *blockPtr) {
        freedWidget = (ZelKitWidget *)blockPtr;
        timesFreed++;
    });
    return timesFreed == 0 ? MOX_OK : MOX_ERROR;
}

TEST_F(KitDispatch, TheRecordIsHeldForTheCall)
{
    const ZelKitSubcommand rows[] = {
        {"free", 1, 2, 2, " free\"", freeItself},
        {NULL, 0, 0, 0, NULL, NULL},
    };
    const ZelKitSubcommandTable table = {rows, 1, "option", " option ?arg arg ...?\"", 0};
    Expect({&table, {"f"}, MOX_OK, ""}, ".h");
    // By now Expect has returned, so the free that was put off during the call must have run,
    // exactly once.
    EXPECT_EQ(timesFreed, 1) << "freed when the dispatch let go of it";
    EXPECT_EQ(freedWidget, &widget);
}

} // namespace
