// Filling the option database: priority words, resource text, resource
// files, the user's defaults, and the "option" command.
#include "config_fixture.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/option/option.h"

namespace {

struct PriorityCase {
    const char *text;
    int priority;   // -1: refused
};

class Priorities : public ConfigTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(Priorities, WordsAndNumbers)
{
    // A good priority must leave the result empty, and a refused one must quote the text exactly
    // as given.
    const PriorityCase &c = GetParam();
    EXPECT_EQ(ZelParsePriority(interp, c.text), c.priority);
    EXPECT_EQ(Result(), c.priority >= 0
                            ? ""
                            : std::string("bad priority level \"") + c.text +
                                  "\": must be widgetDefault, startupFile, userDefault, "
                                  "interactive, or a number between 0 and 100");
}

// Words may be cut short but not lengthened, and their case counts. Numbers follow C notation, so
// 0x20 is 32 and 010 is 8, while 08 is refused because 8 is no octal digit. Blanks, a minus sign
// and a number too long to hold are refused, not trimmed or clamped.
INSTANTIATE_TEST_SUITE_P(Texts, Priorities, ::testing::Values(
    PriorityCase{"widgetDefault", 20}, PriorityCase{"w", 20}, PriorityCase{"startup", 40},
    PriorityCase{"userDefault", 60}, PriorityCase{"i", 80}, PriorityCase{"0x20", 32},
    PriorityCase{"010", 8}, PriorityCase{"0", 0}, PriorityCase{"100", 100},
    PriorityCase{"101", -1}, PriorityCase{"08", -1}, PriorityCase{"0x", -1},
    PriorityCase{"", -1}, PriorityCase{"-1", -1}, PriorityCase{" 5", -1},
    PriorityCase{"5 ", -1}, PriorityCase{"99999999999999999999", -1},
    PriorityCase{"Interactive", -1}, PriorityCase{"interactively", -1}));

class ResourceText : public ConfigTest {
  protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        app = NewApp();
    }
    // Gives 0 when the whole text was taken and 1 when it was refused, with the reason in the
    // interpreter's result. Entries go in at the user default level.
    int Load(const char *text)
    {
        return ZelAddOptionsFromString(interp, app, text, ZEL_USER_DEFAULT_PRIO);
    }
    // Asks for the main window itself, which the patterns in these tests reach through their
    // leading "*".
    std::string Get(const char *name)
    {
        Zel_Uid value = Zel_GetOption(app, name, NULL);
        return value ? value : "<none>";
    }
    Zel_Window *app;
};

TEST_F(ResourceText, CommentsContinuationsAndValues)
{
    // The backslash ending the second line makes "*hidden" part of the comment. In "*fore\" and
    // "ground:" the joined name is foreground; blanks before the name, around the colon and before
    // the value are dropped. Only the first colon divides, so "x:y" stays whole.
    ASSERT_EQ(Load("! a comment\n"
                   "# a comment \\\n"
                   "*hidden: continued comment\n"
                   "\n"
                   "  \t\n"
                   "   *fore\\\n"
                   "ground:   red  \n"
                   "*empty:\n"
                   "*path:\ta\\b\\\n"
                   "c\n"
                   "*spaced \t: x:y\n"),
              0)
        << Result();
    EXPECT_EQ(Get("hidden"), "<none>");
    EXPECT_EQ(Get("foreground"), "red  ") << "the value runs to the end of its line";
    EXPECT_EQ(Get("empty"), "");
    EXPECT_EQ(Get("path"), "a\\bc") << "only a backslash before a newline is taken out";
    EXPECT_EQ(Get("spaced"), "x:y");
}

struct TextFailure {
    const char *text;
    const char *message;
};

class ResourceTextFailure : public ResourceText,
                            public ::testing::WithParamInterface<TextFailure> {};

// Every failing text starts with two good entries, which stay added.
TEST_P(ResourceTextFailure, NamesTheLine)
{
    const TextFailure &c = GetParam();
    std::string text = std::string("*first: 1\n*second: 2\\\n2\n") + c.text;
    EXPECT_EQ(Load(text.c_str()), 1);
    EXPECT_EQ(Result(), c.message);
    EXPECT_EQ(Get("first"), "1");
    EXPECT_EQ(Get("second"), "22");
}

INSTANTIATE_TEST_SUITE_P(Texts, ResourceTextFailure, ::testing::Values(
    TextFailure{"*last: no newline", "missing newline on line 4"},
    TextFailure{"*last: no \\\nnewline", "missing newline on line 5"},
    TextFailure{"*nocolon\n", "missing colon on line 4"},
    TextFailure{"*no\\\ncolon", "missing colon on line 5"},
    TextFailure{"*novalue:", "missing value on line 4"},
    TextFailure{"*novalue: \t", "missing value on line 4"}));

// Files under a directory of their own, removed afterwards.
class OptionFiles : public ResourceText {
  protected:
    void SetUp() override
    {
        ResourceText::SetUp();
        // This has to be a writable array, because mkdtemp puts the name it chose in place of the
        // X's.
        char dirTemplate[] = "/tmp/zel-option-files-XXXXXX";
        dir = mkdtemp(dirTemplate);
        ASSERT_TRUE(getcwd(savedCwd, sizeof(savedCwd)) != NULL);
    }
    void TearDown() override
    {
        // A test may have moved into the directory, so the old working directory is restored
        // before the removal.
        ASSERT_EQ(chdir(savedCwd), 0);
        std::string command = "rm -rf '" + dir + "'";
        ASSERT_EQ(system(command.c_str()), 0);
        ResourceText::TearDown();
    }
    // Opening with "w" replaces an existing file, which lets a test change the defaults between
    // two lookups. The directory has to exist already.
    std::string Write(const std::string &name, const char *text)
    {
        std::string path = dir + "/" + name;
        FILE *f = fopen(path.c_str(), "w");
        fputs(text, f);
        fclose(f);
        return path;
    }
    // mkdir makes one level only, so an outer directory must be made before those inside it.
    void MakeDir(const std::string &name)
    {
        ASSERT_EQ(mkdir((dir + "/" + name).c_str(), 0700), 0);
    }
    // The words include the command name itself. The result is reset first, so what Result() gives
    // afterwards comes from this call and not from an earlier one.
    int Command(std::vector<const char *> words)
    {
        std::vector<Arg> args = Texts(words);
        Mox_ResetResult(interp);
        return Zel_OptionCmd(app, interp, (int)args.size(), args.data());
    }

    std::string dir;
    char savedCwd[PATH_MAX];
};

TEST_F(OptionFiles, ReadfileAddsTheEntries)
{
    std::string path = Write("res", "*colour: teal\n*size: 3\n");
    ASSERT_EQ(Command({"option", "readfile", path.c_str(), "startupFile"}), 0) << Result();
    EXPECT_EQ(Get("colour"), "teal");
    EXPECT_EQ(Command({"option", "add", "*colour", "navy", "30"}), 0);
    EXPECT_EQ(Get("colour"), "teal") << "read at 40, so 30 does not replace it";

    std::string partial = Write("partial", "*shape: round\n*edge: sharp");
    EXPECT_EQ(Command({"option", "readfile", partial.c_str()}), 1);
    EXPECT_EQ(Result(), "missing newline on line 2");
    EXPECT_EQ(Get("shape"), "round");

    std::string missing = dir + "/missing";
    EXPECT_EQ(Command({"option", "readfile", missing.c_str()}), 1);
    EXPECT_EQ(Result(), "couldn't open \"" + missing + "\": No such file or directory");
}

// A file too large for its size to be an int is refused, not read in part
// as the size cut down to an int (4 GiB + 10 bytes would read 10 bytes).
TEST_F(OptionFiles, FileTooLargeToMeasureIsRefused)
{
    std::string path = Write("huge", "*colour: teal\n");
    // Lengthening with truncate leaves a hole, so the file measures 4294967306 bytes without that
    // much being written, and the good entry still stands at its start. The shift is done in 64
    // bits because it would overflow an int.
    ASSERT_EQ(truncate(path.c_str(), (off_t)(INT64_C(1) << 32) + 10), 0);
    EXPECT_EQ(Command({"option", "readfile", path.c_str()}), 1);
    EXPECT_EQ(Result(), "error seeking to end of file \"" + path + "\":"
                            + "Value too large for defined data type");
    EXPECT_EQ(Get("colour"), "<none>");
}

// The user's defaults come from the home directory: never from a file
// planted in the working directory, whatever HOME says.
TEST_F(OptionFiles, DefaultsComeFromHomeNeverFromTheWorkingDirectory)
{
    MakeDir("home");
    MakeDir("cwd");
    MakeDir("cwd/~");
    MakeDir("cwd/relative");
    Write("home/.Xdefaults", "*zelGreeting: from home\n");
    // The planted files stand where a wrong lookup would end up from inside cwd: an unexpanded
    // "~", an empty home, and a home taken relative to the working directory.
    Write("cwd/~/.Xdefaults", "*zelGreeting: planted\n");
    Write("cwd/.Xdefaults", "*zelGreeting: planted\n");
    Write("cwd/relative/.Xdefaults", "*zelGreeting: planted\n");
    ASSERT_EQ(chdir((dir + "/cwd").c_str()), 0);

    // HOME has to be set before the first lookup, since that is when the defaults are read.
    setenv("HOME", (dir + "/home").c_str(), 1);
    EXPECT_EQ(Get("zelGreeting"), "from home");

    // Without the clear, the next lookup would answer from the defaults already loaded and never
    // look at the new HOME.
    ASSERT_EQ(Command({"option", "clear"}), 0);
    setenv("HOME", "relative", 1);
    // Only the planted text is ruled out, as the test leaves open which other defaults may be
    // found when HOME is no use.
    EXPECT_NE(Get("zelGreeting"), "planted");
    ASSERT_EQ(Command({"option", "clear"}), 0);
    unsetenv("HOME");
    EXPECT_NE(Get("zelGreeting"), "planted");
}

TEST_F(OptionFiles, ClearDropsEntriesAndTheNextLookupReloadsTheDefaults)
{
    MakeDir("home");
    Write("home/.Xdefaults", "*zelGreeting: first\n");
    setenv("HOME", (dir + "/home").c_str(), 1);
    // The database is no longer empty when the first lookup comes, and the defaults must be loaded
    // all the same.
    ASSERT_EQ(Command({"option", "add", "*extra", "x"}), 0);
    EXPECT_EQ(Get("zelGreeting"), "first");

    Write("home/.Xdefaults", "*zelGreeting: second\n");
    EXPECT_EQ(Get("zelGreeting"), "first") << "defaults are loaded once";
    ASSERT_EQ(Command({"option", "clear"}), 0);
    EXPECT_EQ(app->mainRec->optionDatabase, nullptr);
    // The clear also forgets that the defaults were loaded, so this lookup reads the rewritten
    // file. The entry "*extra" was in no file and is gone for good.
    EXPECT_EQ(Get("zelGreeting"), "second");
    EXPECT_EQ(Get("extra"), "<none>");
}

TEST_F(OptionFiles, AddAndGet)
{
    Child(app, "f", "Frame");
    ASSERT_EQ(Command({"option", "a", "*Frame.text", "hi"}), 0);
    ASSERT_EQ(Command({"option", "get", ".f", "text", "Text"}), 0);
    EXPECT_EQ(Result(), "hi");
    // This entry is later and also matches .f, but its level of 20 is below the one used when no
    // priority is given, so "hi" stays.
    ASSERT_EQ(Command({"option", "add", "*f.text", "low", "widgetDefault"}), 0);
    ASSERT_EQ(Command({"option", "get", ".f", "text", "Text"}), 0);
    EXPECT_EQ(Result(), "hi");
    // An option without an entry is no error for the command: it succeeds with an empty result.
    // The "g" here and the "a" above show that subcommands may be shortened.
    ASSERT_EQ(Command({"option", "g", ".f", "none", "None"}), 0);
    EXPECT_EQ(Result(), "");
}

struct CommandFailure {
    std::vector<const char *> words;
    const char *message;
};

class OptionCommand : public OptionFiles,
                      public ::testing::WithParamInterface<CommandFailure> {};

// The words are complete command lines, so the cases cover the choice of subcommand as well as the
// argument checks of each one.
TEST_P(OptionCommand, Refusals)
{
    const CommandFailure &c = GetParam();
    EXPECT_EQ(Command(c.words), 1);
    EXPECT_EQ(Result(), c.message);
}

const char *const badPriority =
    "bad priority level \"101\": must be widgetDefault, startupFile, userDefault, "
    "interactive, or a number between 0 and 100";

// An empty subcommand is refused, not taken as a short form of them all. The last case expects the
// complaint about the priority although no file "f" was written, so the priority is checked before
// the file is opened.
INSTANTIATE_TEST_SUITE_P(Words, OptionCommand, ::testing::Values(
    CommandFailure{{"option"}, "wrong # args: should be \"option cmd arg ?arg ...?\""},
    CommandFailure{{"option", "frob"},
                   "bad option \"frob\": must be add, clear, get, or readfile"},
    CommandFailure{{"option", ""}, "bad option \"\": must be add, clear, get, or readfile"},
    CommandFailure{{"option", "add", "*a"},
                   "wrong # args: should be \"option add pattern value ?priority?\""},
    CommandFailure{{"option", "add", "*a", "1", "2", "3"},
                   "wrong # args: should be \"option add pattern value ?priority?\""},
    CommandFailure{{"option", "add", "*a", "1", "101"}, badPriority},
    CommandFailure{{"option", "clear", "now"}, "wrong # args: should be \"option clear\""},
    CommandFailure{{"option", "get", ".", "a"},
                   "wrong # args: should be \"option get window name class\""},
    CommandFailure{{"option", "get", ".nowhere", "a", "A"},
                   "bad window path name \".nowhere\""},
    CommandFailure{{"option", "readfile"},
                   "wrong # args: should be \"option readfile fileName ?priority?\""},
    CommandFailure{{"option", "readfile", "f", "1", "2"},
                   "wrong # args: should be \"option readfile fileName ?priority?\""},
    CommandFailure{{"option", "readfile", "f", "101"}, badPriority}));

} // namespace
