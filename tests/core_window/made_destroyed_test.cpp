// Windows destroyed by the handlers of their own first ConfigureNotify,
// on the platform stand-in: a window that owes one (its geometry changed
// before it had a platform window) is told at the moment it is made, and
// whatever mapped or made it must then stop without touching the freed
// record.  The program runs under valgrind too, which sees a read of the
// freed record even where a plain run survives it.  A window that the
// platform cannot make at all stays unmade.
#include <gtest/gtest.h>

#include <vector>

#include "os2/zelos2.h"
#include "platform_start.h"
#include "zel/internal/zelmain.h"
#include "pm/pmtest.h"

namespace {

// The window to destroy when the handler's window hears of its geometry;
// cleared once done, since the victim may be freed then.
struct Destroyer {
    Zel_Window *victim;
};

std::vector<int> mapNotifies;

void
destroyOnConfigure(ClientData clientData, XEvent *eventPtr)
{
    Destroyer *destroyer = (Destroyer *)clientData;

    if (eventPtr->type == ConfigureNotify && destroyer->victim != nullptr) {
        Zel_Window *victim = destroyer->victim;
        destroyer->victim = nullptr;
        Zel_DestroyWindow(victim);
    } else if (eventPtr->type == MapNotify) {
        mapNotifies.push_back(MapNotify);
    }
}

class MadeDestroyed : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startPlatform());
        mapNotifies.clear();
        interp = Mox_CreateInterp();
        app = ZelCreateMainWindow(interp, "PM:0", "made");
        ASSERT_NE(app, nullptr) << Mox_GetResult(interp);
        Zel_MakeWindowExist(app);
    }
    void TearDown() override
    {
        drain();
        if (app != nullptr) {
            Zel_DestroyWindow(app);
        }
        drain();
    }

    // A window not made yet that owes its handlers a ConfigureNotify.
    Zel_Window *owing(Zel_Window *parent, const char *path)
    {
        Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, parent, path, NULL);
        EXPECT_NE(winPtr, nullptr) << Mox_GetResult(interp);
        if (winPtr != nullptr) {
            Zel_ResizeWindow(winPtr, 40, 30);
            EXPECT_TRUE(winPtr->flags & ZEL_NEED_CONFIG_NOTIFY);
        }
        return winPtr;
    }
    bool named(const char *path)
    {
        Zel_Window *winPtr = Zel_NameToWindow(interp, path, app);
        Mox_ResetResult(interp);
        return winPtr != nullptr;
    }
    void drain()
    {
        while (Mox_DoOneEvent(DONT_WAIT)) {
        }
    }

    Mox_Interp *interp = nullptr;
    Zel_Window *app = nullptr;
};

enum Role { kParent, kChild };

// Whose ConfigureNotify destroys whom, when the child .p.c is mapped or
// made while neither it nor its parent .p has a platform window.
struct Case {
    const char *name;
    Role listener;
    Role victim;
    bool map;                // Zel_MapWindow, else Zel_MakeWindowExist
    bool parentSurvives;
};

const Case cases[] = {
    {"the child destroys itself while mapped", kChild, kChild, true, true},
    {"the child destroys its parent while mapped", kChild, kParent, true, false},
    {"the parent destroys itself while the child is mapped", kParent, kParent, true, false},
    {"the parent destroys the child while it is mapped", kParent, kChild, true, true},
    {"the parent destroys itself while the child is made", kParent, kParent, false, false},
    {"the parent destroys the child while it is made", kParent, kChild, false, true},
};

TEST_F(MadeDestroyed, MappingOrMakingStopsAtAWindowItsHandlersDestroyed)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mapNotifies.clear();
        ULONG before = PmTestCountWindows();
        Zel_Window *parent = owing(app, ".p");
        Zel_Window *child = owing(parent, ".p.c");
        ASSERT_NE(child, nullptr);
        Zel_Window *listener = c.listener == kParent ? parent : child;
        Destroyer destroyer = {c.victim == kParent ? parent : child};
        Zel_CreateEventHandler(listener, StructureNotifyMask, destroyOnConfigure,
                               &destroyer);

        if (c.map) {
            Zel_MapWindow(child);
        } else {
            Zel_MakeWindowExist(child);
        }

        EXPECT_EQ(destroyer.victim, nullptr) << "the handler ran";
        EXPECT_FALSE(named(".p.c")) << "the child is gone";
        EXPECT_EQ(named(".p"), c.parentSurvives);
        EXPECT_TRUE(mapNotifies.empty()) << "nothing mapped a destroyed window";
        EXPECT_EQ(PmTestCountWindows(), before + (c.parentSurvives ? 1 : 0))
            << "no platform window made for a destroyed one";
        if (c.parentSurvives) {
            Zel_DeleteEventHandler(parent, StructureNotifyMask, destroyOnConfigure,
                                   &destroyer);
            Zel_DestroyWindow(parent);
        }
        EXPECT_EQ(PmTestCountWindows(), before);
        drain();
    }
}

// A window that outlives its first ConfigureNotify is mapped as before.
TEST_F(MadeDestroyed, AWindowThatSurvivesItsConfigureNotifyIsMapped)
{
    Zel_Window *child = owing(app, ".c");
    Destroyer destroyer = {nullptr};
    Zel_CreateEventHandler(child, StructureNotifyMask, destroyOnConfigure, &destroyer);

    Zel_MapWindow(child);

    EXPECT_NE(child->windowId, None);
    EXPECT_TRUE(child->flags & ZEL_MAPPED);
    EXPECT_EQ(mapNotifies.size(), 1u);
}

// A window the platform refuses keeps no id, is not mapped, and leaves
// no table entry by which None would name it; it is made once the
// platform can.
TEST_F(MadeDestroyed, AWindowThePlatformCannotMakeStaysUnmade)
{
    Zel_Window *child = owing(app, ".c");
    ULONG before = PmTestCountWindows();

    ASSERT_TRUE(PmTestSetFailure(PMFAIL_WINDOW_CREATION, TRUE));
    Zel_MapWindow(child);
    PmTestSetFailure(PMFAIL_WINDOW_CREATION, FALSE);

    EXPECT_EQ(child->windowId, None);
    EXPECT_FALSE(child->flags & ZEL_MAPPED);
    EXPECT_TRUE(mapNotifies.empty());
    EXPECT_EQ(Zel_IdToWindow(app->display, None), nullptr);
    EXPECT_EQ(PmTestCountWindows(), before);

    Zel_MakeWindowExist(child);
    EXPECT_NE(child->windowId, None);
    EXPECT_EQ(Zel_IdToWindow(app->display, child->windowId), child);
}

void
countDestroyNotify(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type == DestroyNotify) {
        ++*(int *)clientData;
    }
}

// Handlers free what they keep of a window on its DestroyNotify; they
// hear of it also when the platform never made the window.
TEST_F(MadeDestroyed, AWindowThePlatformCannotMakeHearsOfItsDestruction)
{
    Zel_Window *parent = owing(app, ".p");
    Zel_Window *child = owing(parent, ".p.c");
    int destroyed = 0;
    Zel_CreateEventHandler(child, StructureNotifyMask, countDestroyNotify, &destroyed);
    Zel_CreateEventHandler(parent, StructureNotifyMask, countDestroyNotify, &destroyed);

    ASSERT_TRUE(PmTestSetFailure(PMFAIL_WINDOW_CREATION, TRUE));
    Zel_DestroyWindow(parent);
    PmTestSetFailure(PMFAIL_WINDOW_CREATION, FALSE);

    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(named(".p"));
    EXPECT_EQ(Zel_IdToWindow(app->display, None), nullptr);
}

// The focus and grab commands make the window they name; when the
// handlers of its owed ConfigureNotify destroy it, or the platform
// refuses it, no focus or grab is left naming it.
struct CommandCase {
    const char *name;
    bool grab;
    bool refused;            // the platform refuses, else the handler destroys
    std::vector<const char *> words;
    int status;
};

const CommandCase commandCases[] = {
    {"focus, destroyed", false, false, {"focus", ".c"}, 0},
    {"focus -force, destroyed", false, false, {"focus", "-force", ".c"}, 0},
    {"grab, destroyed", true, false, {"grab", ".c"}, 1},
    {"grab -global, destroyed", true, false, {"grab", "-global", ".c"}, 1},
    {"grab, refused", true, true, {"grab", ".c"}, 1},
    {"grab -global, refused", true, true, {"grab", "-global", ".c"}, 1},
};

TEST_F(MadeDestroyed, FocusAndGrabLeaveNothingOnAWindowThatCouldNotBeMade)
{
    for (const CommandCase &c : commandCases) {
        SCOPED_TRACE(c.name);
        Zel_Window *child = owing(app, ".c");
        ASSERT_NE(child, nullptr);
        Destroyer destroyer = {c.refused ? nullptr : child};
        Zel_CreateEventHandler(child, StructureNotifyMask, destroyOnConfigure,
                               &destroyer);
        std::vector<Arg> args;
        for (const char *w : c.words) {
            args.push_back(LangStringArg(w));
        }
        Mox_ResetResult(interp);
        PmTestSetFailure(PMFAIL_WINDOW_CREATION, c.refused);
        int status = (c.grab ? Zel_GrabCmd : Zel_FocusCmd)(
            app, interp, (int)args.size(), args.data());
        PmTestSetFailure(PMFAIL_WINDOW_CREATION, FALSE);
        for (Arg arg : args) {
            LangFreeArg(arg);
        }

        EXPECT_EQ(status, c.status);
        if (c.status != 0) {
            EXPECT_STREQ(Mox_GetResult(interp), "grab failed: window not viewable");
        }
        EXPECT_EQ(named(".c"), c.refused);
        ZelDisplay *dispPtr = app->displayRec;
        EXPECT_EQ(dispPtr->eventualGrabWindow, nullptr);
        if (!c.refused) {
            EXPECT_NE(dispPtr->focusWindow, child);
            EXPECT_NE(app->mainRec->lastFocusRequest, child);
        }
        drain();
        EXPECT_EQ(dispPtr->grabWindow, nullptr);
        if (c.refused) {
            Zel_DestroyWindow(child);
        }
        drain();
    }
}

void
forceFocusOnDestroy(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type != DestroyNotify) {
        return;
    }
    Zel_Window *winPtr = (Zel_Window *)clientData;
    Zel_Window *app = winPtr->mainRec->mainWindow;
    Arg args[3] = {LangStringArg("focus"), LangStringArg("-force"),
                   LangStringArg(winPtr->path)};
    Zel_FocusCmd(app, app->mainRec->interp, 3, args);
    for (Arg arg : args) {
        LangFreeArg(arg);
    }
}

// A window being destroyed has given up the focus already; forcing the
// focus onto it then must not hand it back.
TEST_F(MadeDestroyed, ForcingTheFocusOntoADyingWindowLeavesItWithout)
{
    Zel_Window *child = owing(app, ".c");
    Zel_MakeWindowExist(child);
    Zel_CreateEventHandler(child, StructureNotifyMask, forceFocusOnDestroy, child);

    Zel_DestroyWindow(child);

    ZelDisplay *dispPtr = app->displayRec;
    EXPECT_NE(dispPtr->focusWindow, child);
    EXPECT_NE(app->mainRec->lastFocusRequest, child);
    drain();
}

// A maintained slave that exists hears of its new place at once; its
// handlers may destroy it then, and the slave is not mapped afterwards.
TEST_F(MadeDestroyed, AMaintainedSlaveDestroyedByItsConfigureNotifyIsNotMapped)
{
    Zel_Window *master = owing(app, ".m");
    Zel_Window *slave = owing(app, ".s");
    Zel_MakeWindowExist(master);
    Zel_MakeWindowExist(slave);
    Destroyer destroyer = {slave};
    Zel_CreateEventHandler(slave, StructureNotifyMask, destroyOnConfigure, &destroyer);

    Zel_MaintainGeometry(slave, master, 5, 5, 20, 20);

    EXPECT_EQ(destroyer.victim, nullptr) << "the handler ran";
    EXPECT_FALSE(named(".s"));
    EXPECT_TRUE(mapNotifies.empty());
    drain();
}

// The idle re-check after the master moved moves each slave, and the
// slave's handlers may destroy a slave, the other slave or the master;
// the re-check then goes on with what is left (valgrind sees any read
// of a freed record).
TEST_F(MadeDestroyed, TheReCheckOfMaintainedSlavesSurvivesTheirHandlers)
{
    enum Victim { kFirst, kSecond, kMaster };
    const struct {
        const char *name;
        Victim victim;
    } cases[] = {
        {"a slave destroys the slave checked first", kFirst},
        {"a slave destroys the slave checked next", kSecond},
        {"a slave destroys the master", kMaster},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Zel_Window *master = owing(app, ".m");
        Zel_Window *older = owing(app, ".s1");
        Zel_Window *newer = owing(app, ".s2");
        for (Zel_Window *w : {master, older, newer}) {
            Zel_MakeWindowExist(w);
        }
        Zel_MaintainGeometry(older, master, 5, 5, 10, 10);
        Zel_MaintainGeometry(newer, master, 20, 5, 10, 10);
        drain();

        // The newest slave is checked first.
        Zel_Window *victims[] = {newer, older, master};
        Destroyer destroyer = {victims[c.victim]};
        for (Zel_Window *w : {older, newer}) {
            Zel_CreateEventHandler(w, StructureNotifyMask, destroyOnConfigure, &destroyer);
        }
        Zel_MoveWindow(master, 30, 40);
        drain();

        EXPECT_EQ(destroyer.victim, nullptr) << "the handler ran";
        if (c.victim == kSecond) {
            EXPECT_EQ(newer->winChanges.x, 30 + 20) << "the first slave was moved";
        } else if (c.victim == kFirst) {
            EXPECT_EQ(older->winChanges.x, 30 + 5) << "the next slave was still moved";
        }
        for (const char *path : {".m", ".s1", ".s2"}) {
            Zel_Window *w = Zel_NameToWindow(interp, path, app);
            Mox_ResetResult(interp);
            if (w != nullptr) {
                Zel_DestroyWindow(w);
            }
        }
        drain();
    }
}

} // namespace
