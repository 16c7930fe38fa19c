// Registrations of applications made on the platform stand-in, and what
// becomes of them when their application goes: the name is given up and
// the record freed then, or by the last of those holding it while a sent
// script runs.  The program runs under valgrind too, which finds a
// record left behind or one read after it was freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os2/zelos2.h"
#include "core_window/platform_start.h"
#include "core/send/send_int.h"

namespace {

class AppNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startPlatform());
        stay = newApp("stay");
        ASSERT_NE(stay, nullptr);
    }
    void TearDown() override
    {
        if (stay != nullptr) {
            Zel_DestroyWindow(stay);
        }
        while (Mox_DoOneEvent(DONT_WAIT)) {
        }
    }

    Zel_Window *newApp(const char *name)
    {
        Mox_Interp *interp = Mox_CreateInterp();
        Zel_Window *winPtr = ZelCreateMainWindow(interp, "PM:0", name);
        EXPECT_NE(winPtr, nullptr) << Mox_GetResult(interp);
        return winPtr;
    }
    ZelRegisteredInterp *registered(const char *name)
    {
        return ZelSendLocalApp(stay->displayRec, name);
    }

    Zel_Window *stay = nullptr;   // another application, which stays
};

TEST_F(AppNames, AnApplicationThatGoesGivesUpItsRegistration)
{
    const struct {
        const char *what;
        std::vector<const char *> renames;
    } cases[] = {
        {"registered once", {}},
        {"renamed", {"fresh"}},
        {"renamed back and forth", {"fresh", "app", "fresh"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Zel_Window *app = newApp("app");
        ASSERT_NE(app, nullptr);
        std::vector<std::string> held = {"app"};
        for (const char *name : c.renames) {
            held.push_back(Zel_SetAppName(app, name));
        }
        ASSERT_EQ(registered(held.back().c_str())->mainWindow, app);

        Zel_DestroyWindow(app);

        for (const std::string &name : held) {
            EXPECT_EQ(registered(name.c_str()), nullptr) << name;
        }
        ASSERT_NE(registered("stay"), nullptr) << "the other application keeps its name";
        EXPECT_EQ(registered("stay")->mainWindow, stay);
    }
}

// A sent script holds the target's registration; the target's main window
// may go while the script runs.
TEST_F(AppNames, ARegistrationHeldWhileItsApplicationGoesOutlivesIt)
{
    Zel_Window *app = newApp("target");
    ASSERT_NE(app, nullptr);
    ZelRegisteredInterp *riPtr = registered("target");
    ASSERT_NE(riPtr, nullptr);
    Mox_Interp *interp = ZelSendHold(riPtr);

    Zel_DestroyWindow(app);

    EXPECT_EQ(registered("target"), nullptr);
    EXPECT_EQ(riPtr->name, nullptr) << "the held record is still there to read";
    EXPECT_EQ(riPtr->interp, nullptr);
    EXPECT_EQ(riPtr->mainWindow, nullptr);
    ZelSendLetGo(riPtr, interp);
}

} // namespace
