// The kit's hooks for a kind's own part of the life cycle: init fills a
// new record before its first configuration, and detach runs once, with
// the window, whether the window or the widget command goes first.
#include "kit_fixture.h"

namespace {

struct HookLog {
    int inits, detaches;
    bool configuredAtInit;      // the first configuration had already run
    bool windowAtDetach;        // the record still knew its window
    int goneAtDetach;           // gone calls before the detach
} hookLog;

void
init(ZelKitWidget *widgetPtr)
{
    hookLog.inits++;
    hookLog.configuredAtInit = widgetPtr->flags & ZEL_KIT_CONFIGURED;
}

void
detach(ZelKitWidget *widgetPtr)
{
    hookLog.detaches++;
    hookLog.windowAtDetach = widgetPtr->window != nullptr;
    hookLog.goneAtDetach = probeLog.gone;
}

ZelKitClass
HookedClass()
{
    ZelKitClass hooked = probeClass;
    hooked.init = init;
    hooked.detach = detach;
    return hooked;
}

const ZelKitClass hookedClass = HookedClass();

class HooksTest : public KitTest {
  protected:
    void SetUp() override
    {
        KitTest::SetUp();
        hookLog = HookLog();
    }
};

TEST_F(HooksTest, InitRunsOnceBeforeTheFirstConfiguration)
{
    ASSERT_NE(NewProbe("p", {}, &hookedClass), nullptr) << Result();
    EXPECT_EQ(hookLog.inits, 1);
    EXPECT_FALSE(hookLog.configuredAtInit);
    EXPECT_EQ(probeLog.derived, 1) << "then the configuration";
}

TEST_F(HooksTest, DetachRunsOnceWithTheWindowWhenTheWindowGoes)
{
    Probe *probe = NewProbe("p", {}, &hookedClass);
    ASSERT_NE(probe, nullptr);
    Zel_DestroyWindow(probe->kit.window);
    Drain();
    EXPECT_EQ(hookLog.detaches, 1);
    EXPECT_TRUE(hookLog.windowAtDetach);
    EXPECT_EQ(probeLog.released, 1);
}

TEST_F(HooksTest, DetachRunsOnceWithTheWindowWhenTheCommandGoesFirst)
{
    Probe *probe = NewProbe("p", {}, &hookedClass);
    ASSERT_NE(probe, nullptr);
    ZelKitCmdDeleted(probe);
    Drain();
    EXPECT_EQ(hookLog.detaches, 1);
    EXPECT_TRUE(hookLog.windowAtDetach);
    EXPECT_EQ(hookLog.goneAtDetach, 0) << "ahead of gone, which finds no window then";
    EXPECT_EQ(probeLog.gone, 1);
    EXPECT_EQ(probeLog.released, 1);
}

TEST_F(HooksTest, AFailedCreationDetachesToo)
{
    EXPECT_EQ(NewProbe("p", {"-state", "asleep"}, &hookedClass), nullptr);
    Drain();
    EXPECT_EQ(hookLog.inits, 1);
    EXPECT_EQ(hookLog.detaches, 1);
    EXPECT_EQ(probeLog.released, 1);
}

} // namespace
