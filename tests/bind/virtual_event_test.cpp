// Virtual events: who owns which physical sequence, and what goes when
// a virtual event or one of its sequences is deleted.
#include "bind_fixture.h"

#include <algorithm>

namespace {

// Works on the virtual event table directly, through the C functions, so the tests can look at
// owners and chains as well as at results. A status of 0 is success and 1 an error.
class VirtualEvents : public BindTest {
  protected:
    void SetUp() override
    {
        BindTest::SetUp();
        App();
        vet = Virtuals();
    }

    int Define(const char *virt, const char *seq)
    {
        return ZelDefineVirtualEvent(interp, vet, virt, seq);
    }
    int Undefine(const char *virt, const char *seq)
    {
        return ZelUndefineVirtualEvent(interp, vet, virt, seq);
    }
    std::vector<std::string> Info(const char *virt)
    {
        // Cleared first so that ResultList sees the answer of this call alone.
        Mox_ResetResult(interp);
        EXPECT_EQ(ZelVirtualEventInfo(interp, vet, virt), 0) << Result();
        return ResultList();
    }
    // The physical sequence of one event in the table, or NULL.
    ZelPatSeq *Physical(int type, ZelDetail detail)
    {
        // This is the head of the chain for that type and detail. Modifiers are not part of the
        // lookup, so KeyPress with 'v' finds <Control-Key-v>.
        return ZelFindChain(&vet->patternTable, NULL, type, detail);
    }

    ZelVirtualEventTable *vet = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(VirtualEvents, DefiningTwiceOwnsOnce)
{
    ASSERT_EQ(Define("<<Paste>>", "<Control-Key-v>"), 0);
    // Another spelling of the same sequence: it is found again and not added, so there is still
    // one owner and nothing follows it in the chain.
    ASSERT_EQ(Define("<<Paste>>", "<Control-v>"), 0);
    EXPECT_EQ(Info("<<Paste>>"), Strings({"<Control-Key-v>"}));
    ZelPatSeq *psPtr = Physical(KeyPress, 'v');
    ASSERT_NE(psPtr, nullptr);
    EXPECT_EQ(psPtr->voPtr->numOwners, 1);
    EXPECT_EQ(psPtr->nextSeqPtr, nullptr);
}

TEST_F(VirtualEvents, DeletingFreesTheSequence)
{
    ASSERT_EQ(Define("<<Paste>>", "<Control-Key-v>"), 0);
    ASSERT_EQ(Define("<<Paste>>", "<Button-2>"), 0);
    // NULL stands for all sequences of the virtual event. Both then lose their last owner and
    // leave the pattern table, and the name leaves its own table.
    ASSERT_EQ(Undefine("<<Paste>>", NULL), 0);
    EXPECT_EQ(Physical(KeyPress, 'v'), nullptr);
    EXPECT_EQ(Physical(ButtonPress, 2), nullptr);
    EXPECT_EQ(vet->patternTable.entryCount, 0);
    EXPECT_EQ(vet->nameTable.entryCount, 0);
    // An unknown virtual event is no error here; it has an empty list.
    EXPECT_EQ(Info("<<Paste>>"), Strings{});
}

TEST_F(VirtualEvents, SharedSequenceStaysWithItsOtherOwner)
{
    ASSERT_EQ(Define("<<Paste>>", "<Button-2>"), 0);
    ASSERT_EQ(Define("<<Insert>>", "<Button-2>"), 0);
    ZelPatSeq *psPtr = Physical(ButtonPress, 2);
    ASSERT_NE(psPtr, nullptr);
    EXPECT_EQ(psPtr->voPtr->numOwners, 2);

    // The count of owners goes from 2 to 1, so the sequence stays, at the same address, for
    // <<Insert>>.
    ASSERT_EQ(Undefine("<<Paste>>", NULL), 0);
    EXPECT_EQ(Physical(ButtonPress, 2), psPtr);
    EXPECT_EQ(psPtr->voPtr->numOwners, 1);
    EXPECT_EQ(Info("<<Insert>>"), Strings({"<Button-2>"}));
}

TEST_F(VirtualEvents, DeletingOneOfSeveralSequences)
{
    ASSERT_EQ(Define("<<Copy>>", "<Control-Key-c>"), 0);
    ASSERT_EQ(Define("<<Copy>>", "<Key-F16>"), 0);
    ASSERT_EQ(Define("<<Copy>>", "<Meta-Key-w>"), 0);
    ASSERT_EQ(Undefine("<<Copy>>", "<Control-Key-c>"), 0);
    // The list was c, F16, w. Removing the first moves the last into its place, which gives w,
    // F16, so the order of definition is not kept.
    EXPECT_EQ(Info("<<Copy>>"), Strings({"<Meta-Key-w>", "<Key-L6>"}))
        << "the last sequence takes the freed place; F16 prints as L6";
    EXPECT_EQ(Physical(KeyPress, 'c'), nullptr);
}

TEST_F(VirtualEvents, UndefinedIsNoError)
{
    EXPECT_EQ(Undefine("<<Nothing>>", NULL), 0);
    ASSERT_EQ(Define("<<Copy>>", "<Control-Key-c>"), 0);
    // The sequence parses but does not belong to <<Copy>>, which counts as success and changes
    // nothing.
    EXPECT_EQ(Undefine("<<Copy>>", "<Key-x>"), 0);
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(Undefine("<<Copy>>", "<Key-x"), 1) << "a sequence that does not parse";
    EXPECT_EQ(Result(), "missing \">\" in binding");
}

TEST_F(VirtualEvents, BadlyFormedNames)
{
    for (const char *name : {"<<>>", "<Paste>", "<<Paste>", "Paste", "<<X>"}) {
        Mox_ResetResult(interp);
        // The sequence "a" is valid, so the error can come from the name alone.
        EXPECT_EQ(Define(name, "a"), 1) << name;
        EXPECT_EQ(Result(), std::string("virtual event \"") + name + "\" is badly formed");
    }
    Mox_ResetResult(interp);
    // Here the name is fine and the sequence is refused: a virtual event stands for physical
    // events and not for another virtual one.
    EXPECT_EQ(Define("<<Paste>>", "<<Cut>>"), 1);
    EXPECT_EQ(Result(), "virtual event not allowed in definition of another virtual event");
}

TEST_F(VirtualEvents, AllVirtualEvents)
{
    ASSERT_EQ(Define("<<Copy>>", "<Control-Key-c>"), 0);
    ASSERT_EQ(Define("<<Paste>>", "<Control-Key-v>"), 0);
    Mox_ResetResult(interp);
    ZelAllVirtualEvents(interp, vet);
    Strings all = ResultList();
    // Sorted because the test does not depend on the order in which the table lists its names.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, Strings({"<<Copy>>", "<<Paste>>"}));
}

} // namespace
