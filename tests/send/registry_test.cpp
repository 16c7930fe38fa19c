// The name registry and the application lists as other programs may
// have written them: entries found only by their whole name and a
// well-formed window id, texts without their last zero byte, and changes
// that keep the rest of the text intact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash/embedded_perl.h"
#include "send_fixture.h"

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        static ZelDisplay *display = newSendDisplay("registry:0");
        dispPtr = display;
    }
    ZelNameRegistry *open(const std::string &text)
    {
        PlatformText platform(text);
        // The local text is gone once this returns, so the registry must have its own copy. The
        // last argument says that the registry is locked, without which changing it is a panic.
        return ZelRegFromText(dispPtr, platform.data(), platform.length(), 1);
    }
    static std::string textOf(ZelNameRegistry *regPtr)
    {
        // Entries are separated by zero bytes, so the length decides where the text ends.
        return std::string(regPtr->property, regPtr->length);
    }
    ZelDisplay *dispPtr;
};

TEST_F(Registry, EntriesAreFoundByTheirWholeNameAndAHexadecimalId)
{
    // The ids test the reading of numbers: "2A" shows that capitals are accepted, "zz" is no
    // number, and 17 hexadecimal digits need more than 64 bits. In "3b  lead" the second blank
    // belongs to the name.
    ZelNameRegistry *regPtr = open(fields(
        {"1f app", "2A app #2", "zz bad", "noblank", "3b  lead", "11112222333344445 long",
         "zz twice", "4c twice"}));
    const struct {
        const char *name;
        Window expected;
    } cases[] = {
        {"app", 0x1f},
        {"app #2", 0x2a},
        {"ap", None},          // a prefix of a name
        {"pp", None},
        {"bad", None},         // the id is not hexadecimal
        {"noblank", None},
        {"", None},
        {" lead", 0x3b},       // everything after the first blank is the name
        {"long", None},        // the id does not fit a window id
        {"twice", 0x4c},       // an entry without a good id hides no later one
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZelRegFindName(regPtr, c.name), c.expected) << '"' << c.name << '"';
    }
    ZelRegClose(regPtr);
}

TEST_F(Registry, ATextWithoutItsLastZeroByteCountsOneMore)
{
    std::string text = fields({"1f app"}) + "2a last";
    ZelNameRegistry *regPtr = open(text);
    // "1f app" with its zero byte and "2a last" without one make 14 bytes, so the length is 15.
    // The added zero byte lets the last entry be found and deleted like the others.
    EXPECT_EQ(regPtr->length, text.size() + 1);
    EXPECT_EQ(ZelRegFindName(regPtr, "last"), 0x2au);
    ZelRegDeleteName(regPtr, "last");
    EXPECT_EQ(textOf(regPtr), fields({"1f app"}));
    ZelRegClose(regPtr);
}

TEST_F(Registry, DeletingMovesTheRestDownAndAddingPutsInFront)
{
    ZelNameRegistry *regPtr = open(fields({"1 a", "2 b", "3 c"}));
    ZelRegDeleteName(regPtr, "x");
    EXPECT_EQ(regPtr->modified, 0) << "nothing to delete";
    ZelRegDeleteName(regPtr, "b");
    EXPECT_EQ(textOf(regPtr), fields({"1 a", "3 c"}));
    EXPECT_EQ(regPtr->modified, 1);
    // The id needs more than 32 bits and must come out whole, in small letters and without a
    // prefix.
    ZelRegAddName(regPtr, "new #2", 0xabcdef012345);
    EXPECT_EQ(textOf(regPtr), fields({"abcdef012345 new #2", "1 a", "3 c"}));
    EXPECT_EQ(ZelRegFindName(regPtr, "c"), 3u);
    ZelRegClose(regPtr);
}

TEST_F(Registry, DeletingAnEntryWithoutIdRemovesItByName)
{
    // A search by name passes over an entry whose id is unreadable, but deletion goes by the name
    // alone. Otherwise such an entry could not be removed.
    ZelNameRegistry *regPtr = open(fields({"zz stale", "1 a"}));
    ZelRegDeleteName(regPtr, "stale");
    EXPECT_EQ(textOf(regPtr), fields({"1 a"}));
    ZelRegClose(regPtr);
}

TEST_F(Registry, AnEmptyRegistryTakesItsFirstEntry)
{
    ZelNameRegistry *regPtr = ZelRegFromText(dispPtr, NULL, 0, 1);
    EXPECT_EQ(ZelRegFindName(regPtr, "a"), None);
    ZelRegAddName(regPtr, "a", 0x10);
    EXPECT_EQ(textOf(regPtr), fields({"10 a"}));
    ZelRegClose(regPtr);
}

TEST_F(Registry, ChangingAnUnlockedRegistryIsAPanic)
{
    // The lambda is passed as a plain function pointer and so cannot capture anything; a static
    // variable is visible inside it without a capture.
    static ZelDisplay *display;
    display = dispPtr;
    EvalOutcome outcome = runInPerlEval(
        [](void *) {
            ZelNameRegistry *regPtr = ZelRegFromText(display, NULL, 0, 0);
            // The panic leaves the function here, so the close below is not reached.
            ZelRegAddName(regPtr, "a", 0x10);
            ZelRegClose(regPtr);
        },
        NULL);
    EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << outcome.error;
    EXPECT_EQ(outcome.errorOutput.rfind("The name registry was modified without being locked!", 0),
              0u)
        << outcome.errorOutput;
}

TEST_F(Registry, ANameIsTakenUnlessALiveApplicationHoldsIt)
{
    // Here no other program's window answers, so every entry of another
    // window is of a dead application.
    const struct {
        std::vector<const char *> local;
        std::vector<std::string> registry;
        const char *chosen;
        std::vector<std::string> left;
        const char *why;
    } cases[] = {
        {{}, {}, "app", {}, "nobody has it"},
        {{}, {"c0 app", "1 b"}, "app", {"1 b"}, "a stale entry of this process"},
        {{}, {"1f app"}, "app", {}, "the entry of a dead application"},
        {{"app"}, {}, "app #2", {}, "an application of the process has it"},
        {{"app"}, {"c0 app"}, "app #2", {"c0 app"}, "and the registry says so too"},
        {{"app", "app #3"}, {"c0 app #2"}, "app #2", {}, "the first free number"},
        {{"app", "app #2"}, {}, "app #3", {}, "the next number"},
    };
    for (const auto &c : cases) {
        // The vector gets its full size at once, because the list links its elements by address
        // and they must not move.
        std::vector<ZelRegisteredInterp> apps(c.local.size());
        zelRegistry = NULL;
        for (size_t i = 0; i < c.local.size(); i++) {
            // Each record's own address gives it a distinct interpreter pointer that is not NULL,
            // without an interpreter being made. Every record goes in front, so the list runs
            // opposite to the case's order.
            apps[i] = {(char *)c.local[i], (Mox_Interp *)&apps[i], dispPtr, NULL, zelRegistry};
            zelRegistry = &apps[i];
        }
        ZelNameRegistry *regPtr = open(fields(c.registry));
        Mox_DString name;
        Mox_DStringInit(&name);
        // With "app" and "app #3" in the process and "c0 app #2" in the registry, "app" is taken.
        // "app #2" is entered for this process's own window, but no application here has it, so
        // the entry is stale, is deleted and the name is chosen. In the case before, "c0 app"
        // stays because "app" is alive.
        ZelSendChooseName(regPtr, "app", &name);
        EXPECT_STREQ(Mox_DStringValue(&name), c.chosen) << c.why;
        // Choosing deletes stale entries of the names it tries, while "1 b" is left alone. It does
        // not enter the chosen name.
        EXPECT_EQ(textOf(regPtr), fields(c.left)) << c.why;
        Mox_DStringFree(&name);
        regPtr->modified = 0;
        ZelRegClose(regPtr);
        // The records go at the end of this pass, so the list must not point to them any longer.
        zelRegistry = NULL;
    }
}

TEST(ApplicationList, NamesAreWholeEntries)
{
    std::string list = fields({"app", "app #2"}) + "tail";
    PlatformText text(list);
    const struct {
        const char *name;
        bool listed;
    } cases[] = {
        {"app", true}, {"app #2", true}, {"tail", true},
        {"ap", false}, {"app #", false}, {"pp", false}, {"app #2tail", false}, {"", false},
    };
    for (const auto &c : cases) {
        // "tail" is found although its zero byte is missing. "app #2tail" would match only if the
        // zero byte between two entries were overlooked.
        EXPECT_EQ(ZelSendNameInList(text.data(), text.length(), c.name) != 0, c.listed)
            << '"' << c.name << '"';
    }
}

} // namespace
