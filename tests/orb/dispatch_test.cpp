// The subcommand dispatcher: prefix matching in table order, the two
// kinds of count errors, the catch-all entry and its check, and every
// form of the unknown-option message; and the common "wrong # of
// arguments" message.
#include "orb_fixture.h"

namespace {

// What the subcommand procedures saw, one line per call:
// "proc:argc:word word ...".
std::string calls;

std::string
seen(const char *proc, int argc, Arg *args)
{
    std::string line = std::string(proc) + ":" + std::to_string(argc) + ":";
    // Words are joined by single spaces, so "-a" and "1" given to configure become "configure:2:-a
    // 1". Without words the line ends at the colon, as in "configure:0:".
    for (int i = 0; i < argc; i++) {
        line += (i > 0 ? " " : "") + std::string(LangString(args[i]));
    }
    return line;
}

// The recording procedures: each logs its call, sets a result of its
// own and returns its status.
struct Recorder {
    const char *name;
    int status;
};
// The statuses differ so that tests can see the dispatcher hand a procedure's status back
// unchanged. The position in this array is the template argument of recorded.
const Recorder kRecorders[] = {
    {"cget", MOX_OK}, {"configure", MOX_OK}, {"delete", MOX_ERROR}, {"catchall", MOX_BREAK}};

// Each index yields a function of its own, which a table entry needs. Client data could not carry
// the index, since it is checked against &calls.
template <int Which>
int
recorded(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    const Recorder &r = kRecorders[Which];
    // Wrong client data shows up as extra text in the log, so every comparison of calls tests it
    // as well.
    calls += seen(r.name, argc, args) + (clientData == &calls ? "" : " (wrong client data)");
    // A fixed text tells the outcome of a procedure from a message made by the dispatcher.
    Mox_SetResult(interp, (char *)"from the procedure", MOX_STATIC);
    return r.status;
}

Mox_CmdProc *const cgetProc = recorded<0>;
Mox_CmdProc *const configureProc = recorded<1>;
Mox_CmdProc *const deleteProc = recorded<2>;
Mox_CmdProc *const catchAllProc = recorded<3>;

// Takes the words when the first of them begins with "@".
int
checkProc(ClientData cd, Mox_Interp *interp, int argc, Arg *args)
{
    // The entry ends in a space because a procedure's line may follow it, as in "check:2
    // catchall:2:@x y".
    calls += "check:" + std::to_string(argc) + " ";
    // The count is tested first, so args[0] is read only when there is one. An empty word is
    // refused, since its first character is the terminator.
    return argc > 0 && LangString(args[0])[0] == '@';
}

class Dispatch : public OrbTest {
  protected:
    void SetUp() override
    {
        OrbTest::SetUp();
        calls.clear();
    }

    // Runs the dispatcher on the words, with client data &calls.
    int Run(OrbCmdInfo *cmd, OrbSubCmdInfo *table, std::vector<const char *> words)
    {
        // The count includes the command word, which the tests always put first.
        return Orb_HandleSubCmds(cmd, table, &calls, interp, (int)words.size(), Words(words));
    }

    // The bounds of an entry count the words after the subcommand: cget takes exactly one. A
    // length of -1 means not yet measured. The dispatcher writes the length into the table, so the
    // table belongs to the fixture, which is built anew for every test.
    OrbSubCmdInfo three[3] = {
        {-1, "cget", 1, 1, cgetProc, "option", nullptr},
        {-1, "configure", 0, ORB_VAR_ARGS, configureProc, "?option? ?value ...?", nullptr},
        {-1, "delete", 0, 0, deleteProc, "", nullptr},
    };
    // The header's bounds count the words after the command, with the subcommand among them. A
    // minimum of 1 thus asks for a subcommand.
    OrbCmdInfo threeCmd = {3, 1, ORB_VAR_ARGS, "option ?arg ...?"};
};

// An empty calls means that no procedure may run and the result is the dispatcher's own message.
struct Case {
    std::vector<const char *> words;
    int status;
    const char *calls;
    const char *result;
};

TEST_F(Dispatch, EntriesMatchByPrefixInTableOrder)
{
    // "c" begins both cget and configure, and the earlier entry wins; "co" no longer fits cget and
    // goes on to configure. A word longer than the name, such as "cgetx", does not match, and
    // neither does an empty one.
    const Case cases[] = {
        {{".w", "c", "-x"}, MOX_OK, "cget:1:-x", "from the procedure"},
        {{".w", "cget", "-x"}, MOX_OK, "cget:1:-x", "from the procedure"},
        {{".w", "co"}, MOX_OK, "configure:0:", "from the procedure"},
        {{".w", "conf", "-a", "1", "-b"}, MOX_OK, "configure:3:-a 1 -b", "from the procedure"},
        {{".w", "d"}, MOX_ERROR, "delete:0:", "from the procedure"},
        {{".w", "x"}, MOX_ERROR, "",
         "unknown option \"x\". Must be cget, configure or delete."},
        {{".w", "cgetx", "-x"}, MOX_ERROR, "",
         "unknown option \"cgetx\". Must be cget, configure or delete."},
        {{".w", ""}, MOX_ERROR, "",
         "unknown option \"\". Must be cget, configure or delete."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words[1]);
        calls.clear();
        EXPECT_EQ(Run(&threeCmd, three, c.words), c.status);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Result(), c.result);
    }
    EXPECT_EQ(three[1].namelen, 9) << "the length is stored once compared";
    EXPECT_EQ(three[2].namelen, 6);
}

TEST_F(Dispatch, CountErrors)
{
    OrbCmdInfo bounded = {3, 1, 3, "option ?arg arg?"};
    const Case cases[] = {
        // The header's bounds: the usage after the command word, with a
        // full stop.
        {{".w"}, MOX_ERROR, "", "wrong # args: should be \".w option ?arg ...?\"."},
        // An entry's bounds: the word as given, then the entry's usage.
        {{".w", "cg"}, MOX_ERROR, "", "wrong # args: should be \".w cg option\""},
        {{".w", "cget", "-a", "-b"}, MOX_ERROR, "", "wrong # args: should be \".w cget option\""},
        {{".w", "delete", "x"}, MOX_ERROR, "", "wrong # args: should be \".w delete \""},
        // The count is looked at only once a name matched.
        {{".w", "x", "1", "2", "3"}, MOX_ERROR, "",
         "unknown option \"x\". Must be cget, configure or delete."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words.size());
        EXPECT_EQ(Run(&threeCmd, three, c.words), c.status);
        // The log is not cleared between these cases, so a procedure run by one of them would show
        // in the later ones too.
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Result(), c.result);
    }
    // Four words follow ".w", one more than the header's maximum of 3. The entry itself takes any
    // number, so the message comes from the header.
    EXPECT_EQ(Run(&bounded, three, {".w", "configure", "a", "b", "c"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \".w option ?arg arg?\".");
    // Three words are exactly the maximum. Of these configure sees two, since its own name is not
    // passed on.
    EXPECT_EQ(Run(&bounded, three, {".w", "configure", "a", "b"}), MOX_OK);
    EXPECT_EQ(calls, "configure:2:a b");
}

TEST_F(Dispatch, ACatchAllAloneThatRefusesTakesNoOptions)
{
    // A null name marks the catch-all entry.
    OrbSubCmdInfo table[] = {{-1, nullptr, 0, ORB_VAR_ARGS, catchAllProc, "", checkProc}};
    OrbCmdInfo cmd = {1, 1, ORB_VAR_ARGS, "?arg ...?"};
    EXPECT_EQ(Run(&cmd, table, {".w", "x", "y"}), MOX_ERROR);
    // The check is given the words from the subcommand on, so the count is 2 and not 3.
    EXPECT_EQ(calls, "check:2 ");
    EXPECT_EQ(Result(), "unknown option \"x\". This command does not take any options.");

    // Taken: the catch-all sees the subcommand word and passes its status.
    calls.clear();
    EXPECT_EQ(Run(&cmd, table, {".w", "@x", "y"}), MOX_BREAK);
    EXPECT_EQ(calls, "check:2 catchall:2:@x y");
    EXPECT_EQ(Result(), "from the procedure");
}

TEST_F(Dispatch, OneNamedEntryAndACatchAllListOnlyTheEntry)
{
    OrbSubCmdInfo table[] = {
        {-1, "cget", 1, 1, cgetProc, "option", nullptr},
        {-1, nullptr, 0, ORB_VAR_ARGS, catchAllProc, "", checkProc},
    };
    OrbCmdInfo cmd = {2, 1, ORB_VAR_ARGS, "?arg ...?"};
    EXPECT_EQ(Run(&cmd, table, {".w", "x"}), MOX_ERROR);
    EXPECT_EQ(Result(), "unknown option \"x\". Must be cget.");
    EXPECT_EQ(Run(&cmd, table, {".w", "c", "-a"}), MOX_OK);
    // The log still holds the check from the refused "x". The second run adds no check of its own,
    // because "c" matched the named entry first.
    EXPECT_EQ(calls, "check:1 cget:1:-a");
}

TEST_F(Dispatch, ACatchAllWithoutCheckTakesAnyWord)
{
    OrbSubCmdInfo table[] = {
        {-1, "cget", 1, 1, cgetProc, "option", nullptr},
        {-1, nullptr, 0, ORB_VAR_ARGS, catchAllProc, "", nullptr},
    };
    OrbCmdInfo cmd = {2, 1, ORB_VAR_ARGS, "?arg ...?"};
    // "x" does not begin cget, so the search moves on to the catch-all. With no check to ask, the
    // entry takes the word, and its status comes back.
    EXPECT_EQ(Run(&cmd, table, {".w", "x", "1"}), MOX_BREAK);
    EXPECT_EQ(calls, "catchall:2:x 1");
}

TEST_F(Dispatch, TheChoicesAreListedWithCommasAndOr)
{
    OrbSubCmdInfo table[] = {
        {-1, "a", 0, 0, cgetProc, "", nullptr},
        {-1, "b", 0, 0, cgetProc, "", nullptr},
        {-1, "c", 0, 0, cgetProc, "", nullptr},
        {-1, "d", 0, 0, cgetProc, "", nullptr},
    };
    const char *expected[] = {
        " This command does not take any options.",
        " Must be a.",
        " Must be a or b.",
        " Must be a, b or c.",
        " Must be a, b, c or d.",
    };
    // The table stays the same and only the header's count grows, so entries beyond n must be
    // neither matched nor listed. With n at 2 the choices are "a or b".
    for (int n = 0; n <= 4; n++) {
        OrbCmdInfo cmd = {n, 1, ORB_VAR_ARGS, ""};
        EXPECT_EQ(Run(&cmd, table, {".w", "x"}), MOX_ERROR);
        EXPECT_EQ(Result(), std::string("unknown option \"x\".") + expected[n]);
    }
}

TEST_F(Dispatch, AHeaderWithoutMinimumSeesAnEmptyWord)
{
    OrbCmdInfo cmd = {3, 0, ORB_VAR_ARGS, ""};
    // The command word alone passes a minimum of 0. The missing subcommand is then treated as an
    // empty word, which matches no entry.
    EXPECT_EQ(Run(&cmd, three, {".w"}), MOX_ERROR);
    EXPECT_EQ(Result(), "unknown option \"\". Must be cget, configure or delete.");
}

TEST_F(Dispatch, ArgcErrorShowsThePrefixWords)
{
    struct ArgcCase {
        std::vector<const char *> words;
        // How many leading words the message repeats, the command word included. The third case
        // asks for 3 with only one word given, and the message shows just that one; with 0 it
        // shows the usage alone.
        int prefixCount;
        const char *result;
    } cases[] = {
        {{".t", "insert", "x"}, 2, "wrong # of arguments, should be \".t insert <message>\"."},
        {{".t", "insert"}, 1, "wrong # of arguments, should be \".t <message>\"."},
        {{".t"}, 3, "wrong # of arguments, should be \".t <message>\"."},
        {{".t", "insert"}, 0, "wrong # of arguments, should be \"<message>\"."},
    };
    for (const ArgcCase &c : cases) {
        EXPECT_EQ(Orb_ArgcError(interp, (int)c.words.size(), Words(c.words), c.prefixCount,
                                "<message>"),
                  MOX_ERROR);
        EXPECT_EQ(Result(), c.result);
    }
}

} // namespace
