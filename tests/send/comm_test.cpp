// The "Comm" channel as another program may write it: a command entry
// reaches only an application of the process by its name, and there
// only a Perl with taint checks would run it; result entries reach only
// the waiting send they answer; walks stay inside the text.  The
// platform here admits no other host to its display.
#include <gtest/gtest.h>

#include <string.h>

#include <list>
#include <string>

#include "hash/embedded_perl.h"
#include "send_fixture.h"

namespace {

void
nothing(void *)
{
}

// Each test starts with one send waiting for its answer, the only one in zelPendingCommands. A
// result entry has to match its serial 7, its window 1f and its display. The record is a member of
// the fixture, so TearDown must unlink it before it goes.
class Comm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Running an empty function is enough to have the embedded Perl in place. The static keeps
        // the outcome, so a failure here fails every later test of the fixture as well.
        static bool perlMade = runInPerlEval(nothing, NULL).error.empty();
        ASSERT_TRUE(perlMade);
        static ZelDisplay *display = newSendDisplay("comm:0");
        dispPtr = display;
        memset(&pending, 0, sizeof(pending));
        pending.serial = 7;
        pending.dispPtr = dispPtr;
        pending.target = "app";
        pending.commWindow = 0x1f;
        zelPendingCommands = &pending;
    }
    void TearDown() override
    {
        zelPendingCommands = NULL;
        free(pending.result);
        free(pending.errorInfo);
        free(pending.errorCode);
    }
    // The fields of a text kept for the rest of the test.
    ZelCommFields read(const std::string &text)
    {
        // The fields are used after this returns, so their text has to stay. A list moves none of
        // its elements when it grows, and a test can read a second text while it still uses the
        // first.
        kept.emplace_back(text);
        const PlatformText &platform = kept.back();
        ZelCommFields f;
        ZelSendReadFields(platform.data(), platform.data() + platform.length(), &f);
        return f;
    }
    ZelDisplay *dispPtr;
    ZelPendingCommand pending;
    std::list<PlatformText> kept;
};

TEST_F(Comm, FieldsAreCollectedByLetterWithinTheText)
{
    // The walk has to step over "-x", which has no value, and over the capital letter to reach the
    // fields behind them.
    std::string text = fields({"-n app", "-x", "-Q upper", "-s first", "-s script"}) + "-r 1f 9";
    PlatformText platform(text);
    ZelCommFields f;
    const char *end = platform.data() + platform.length();
    // The missing last zero byte counts as read, which puts the returned position one past the end
    // of the text.
    EXPECT_EQ(ZelSendReadFields(platform.data(), end, &f), end + 1);
    EXPECT_STREQ(ZEL_COMM_FIELD(&f, 'n'), "app");
    EXPECT_STREQ(ZEL_COMM_FIELD(&f, 's'), "script") << "the last of a letter counts";
    EXPECT_STREQ(ZEL_COMM_FIELD(&f, 'r'), "1f 9") << "a last field without its zero byte";
    EXPECT_EQ(ZEL_COMM_FIELD(&f, 'x'), nullptr);

    // The length 3 is given because the literal holds zero bytes. "-n app" and its zero byte take
    // 7 bytes, so position 7 is the zero byte that opens the next entry.
    PlatformText next(fields({"-n app"}) + std::string("\0c\0", 3));
    EXPECT_EQ(ZelSendReadFields(next.data(), next.data() + next.length(), &f),
              next.data() + 7)
        << "the fields end where the next entry starts";
}

TEST_F(Comm, ACommandForANameTheProcessLacksIsAnsweredWithAnError)
{
    ZelCommFields f = read(fields({"-n nobody", "-r 2f 41", "-s print 'ran'"}));
    Mox_DString reply;
    Mox_DStringInit(&reply);
    EXPECT_EQ(ZelSendServeCommand(dispPtr, &f, &reply), 0x2fu);
    // The reply starts with a zero byte and has more inside, so it is compared by length. It
    // repeats the serial 41, names the display's own window c0 and carries the code 1 for an
    // error.
    EXPECT_EQ(std::string(Mox_DStringValue(&reply), Mox_DStringLength(&reply)),
              commEntry('r', {"-s 41", "-w c0",
                              "-r receiver never heard of interpreter \"nobody\"", "-c 1"}));
    Mox_DStringFree(&reply);
}

TEST_F(Comm, ACommandReachesItsApplicationOnlyThroughTheTaintCheck)
{
    // This test program's Perl does not check taint: the application's
    // side refuses, and its refusal is the answer.
    ZelRegisteredInterp app = {(char *)"app", Mox_CreateInterp(), dispPtr, NULL, NULL};
    // The record lives on the stack, so it is in the registry for this one call only and is taken
    // out before anything is checked.
    zelRegistry = &app;
    ZelCommFields f = read(fields({"-n app", "-r 2f 41", "-s print 'ran'"}));
    Mox_DString reply;
    Mox_DStringInit(&reply);
    Window to = ZelSendServeCommand(dispPtr, &f, &reply);
    zelRegistry = NULL;
    EXPECT_EQ(to, 0x2fu);
    EXPECT_EQ(std::string(Mox_DStringValue(&reply), Mox_DStringLength(&reply)),
              commEntry('r', {"-s 41", "-w c0",
                              "-r send to non-secure perl/Zel application rejected\n",
                              "-c 1"}));
    EXPECT_STREQ(Mox_GetResult(app.interp), "") << "the answer does not stay behind";
    Mox_DStringFree(&reply);
    Mox_DeleteInterp(app.interp);
}

TEST_F(Comm, ACommandWithoutAWellFormedReturnAddressGetsNoAnswer)
{
    // The first four cases spoil the return address: "2g" stops being hexadecimal at the g, and
    // the two blanks of "-r  1" leave an empty id. The last two have a good address but lack the
    // name or the script, and even then no error is sent back.
    const struct {
        std::vector<std::string> parts;
        const char *why;
    } cases[] = {
        {{"-n app", "-s x"}, "asynchronous"},
        {{"-n app", "-r 2f", "-s x"}, "no blank before the serial"},
        {{"-n app", "-r 2g 1", "-s x"}, "not hexadecimal"},
        {{"-n app", "-r  1", "-s x"}, "no window id"},
        {{"-r 2f 1", "-s x"}, "no name"},
        {{"-n app", "-r 2f 1"}, "no script"},
    };
    for (const auto &c : cases) {
        Mox_DString reply;
        Mox_DStringInit(&reply);
        ZelCommFields f = read(fields(c.parts));
        EXPECT_EQ(ZelSendServeCommand(dispPtr, &f, &reply), None) << c.why;
        EXPECT_EQ(Mox_DStringLength(&reply), 0) << c.why;
        Mox_DStringFree(&reply);
    }
}

TEST_F(Comm, AResultReachesOnlyTheSendItAnswers)
{
    // Only the first case matches in both serial and window. 99999999999 is more than a 32-bit int
    // can hold and must not wrap round to some other serial.
    const struct {
        std::vector<std::string> parts;
        bool accepted;
        const char *why;
    } cases[] = {
        {{"-s 7", "-w 1f", "-r done"}, true, "serial and window of the send"},
        {{"-s 7", "-w 2f", "-r done"}, false, "from another window"},
        {{"-s 8", "-w 1f", "-r done"}, false, "another serial"},
        {{"-s 7", "-r done"}, false, "no window"},
        {{"-s seven", "-w 1f", "-r done"}, false, "no serial"},
        {{"-s 99999999999", "-w 1f", "-r done"}, false, "a serial out of range"},
        {{"-w 1f", "-r done"}, false, "no serial at all"},
    };
    for (const auto &c : cases) {
        // An answered send takes no further answer, so the mark is cleared or the first case would
        // make all later ones fail to match.
        pending.gotResponse = 0;
        ZelCommFields f = read(fields(c.parts));
        EXPECT_EQ(ZelSendServeResult(dispPtr, &f) == &pending, c.accepted) << c.why;
        EXPECT_EQ(pending.gotResponse, c.accepted ? 1 : 0) << c.why;
        // The pointer is cleared as well, because TearDown frees it again.
        free(pending.result);
        pending.result = NULL;
    }

    // Serial and window fit and the last case left the send unanswered, so only the display can be
    // the reason for the refusal.
    static ZelDisplay *other = newSendDisplay("other:0");
    ZelCommFields f = read(fields({"-s 7", "-w 1f"}));
    EXPECT_EQ(ZelSendServeResult(other, &f), nullptr) << "arrived on another display";
}

TEST_F(Comm, AnAnsweredSendTakesNoSecondAnswer)
{
    // The second entry would be accepted on its own; it is refused because the first has set
    // gotResponse.
    ZelCommFields first = read(fields({"-s 7", "-w 1f", "-r one"}));
    ZelCommFields second = read(fields({"-s 7", "-w 1f", "-r two"}));
    EXPECT_EQ(ZelSendServeResult(dispPtr, &first), &pending);
    EXPECT_EQ(ZelSendServeResult(dispPtr, &second), nullptr);
    EXPECT_STREQ(pending.result, "one");
}

TEST_F(Comm, TheCodeDecidesWhichDetailsAreKept)
{
    // The error details are kept for code 1 alone: code 3 drops them although "-i" was sent. A
    // missing code and the unreadable "x" both count as 0, and a missing "-r" gives an empty
    // result, not NULL.
    const struct {
        std::vector<std::string> parts;
        int code;
        const char *result, *errorInfo, *errorCode;
    } cases[] = {
        {{"-s 7", "-w 1f"}, 0, "", NULL, NULL},
        {{"-s 7", "-w 1f", "-r fine", "-i ignored"}, 0, "fine", NULL, NULL},
        {{"-s 7", "-w 1f", "-r bad", "-i where", "-e CODE", "-c 1"}, 1, "bad", "where", "CODE"},
        {{"-s 7", "-w 1f", "-r brk", "-i where", "-c 3"}, 3, "brk", NULL, NULL},
        {{"-s 7", "-w 1f", "-r odd", "-c x"}, 0, "odd", NULL, NULL},
    };
    for (const auto &c : cases) {
        memset(&pending, 0, sizeof(pending));
        pending.serial = 7;
        pending.dispPtr = dispPtr;
        pending.commWindow = 0x1f;
        ZelCommFields f = read(fields(c.parts));
        ASSERT_EQ(ZelSendServeResult(dispPtr, &f), &pending);
        EXPECT_EQ(pending.code, c.code);
        EXPECT_STREQ(pending.result, c.result);
        // EXPECT_STREQ takes two NULLs as equal but NULL and "" as different, so this also tells a
        // detail left out from an empty one.
        EXPECT_STREQ(pending.errorInfo, c.errorInfo);
        EXPECT_STREQ(pending.errorCode, c.errorCode);
        free(pending.result);
        free(pending.errorInfo);
        free(pending.errorCode);
    }
    // The strings were freed in the loop, and without this TearDown would free them a second time.
    memset(&pending, 0, sizeof(pending));
}

TEST_F(Comm, AWalkSkipsWhatItDoesNotKnowAndStopsAtTheEnd)
{
    // Junk, a result for another send, then the answer, its last field
    // without a zero byte.
    std::string text = std::string("junk\0r", 6) + commEntry('r', {"-s 3", "-w 1f", "-r no"}) +
                       commEntry('x', {"-s 7"}) + commEntry('r', {"-s 7", "-w 1f"}) +
                       "-r the answer";
    // The "r" after the junk stands between two zero bytes, the second being the one that opens
    // the next entry, so it looks like the head of an entry itself. The "x" entry holds the right
    // serial but is of an unknown kind.
    PlatformText platform(text);
    ZelSendServeComm(dispPtr, platform.data(), platform.length());
    EXPECT_EQ(pending.gotResponse, 1);
    EXPECT_STREQ(pending.result, "the answer");
}

TEST_F(Comm, AnEntryCutShortEndsTheWalk)
{
    // The texts break off after the kind, after the opening byte and kind, inside a field and
    // inside the window id. In the last one "1" is what remains of "1f" and must not pass for it.
    // The lengths 1, 2, 4 and 12 tell the cases apart in a failure message.
    for (std::string text : {std::string(1, 'r'), std::string("\0r", 2), std::string("\0r\0-", 4),
                             std::string("\0r\0-s 7\0-w 1", 12)}) {
        PlatformText platform(text);
        ZelSendServeComm(dispPtr, platform.data(), platform.length());
        EXPECT_EQ(pending.gotResponse, 0) << text.size();
    }
}

} // namespace
