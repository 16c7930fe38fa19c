// Window drawables through the core's destruction of a window tree: every
// order in which the toolkit and the platform let go of a window frees its
// drawable, once.
#include "wm_fixture.h"

namespace {

void
destroyParentOnDestroy(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type == DestroyNotify) Zel_DestroyWindow((Zel_Window *)clientData);
}

enum Way {
    kParent,           // the parent is destroyed
    kFromChildsNotify, // the child is, and its DestroyNotify destroys the parent
    kPlatformFirst     // the platform destroys the child's window, then the parent goes
};

} // namespace

TEST_F(WmTest, EveryWayATreeGoesFreesItsDrawables)
{
    const struct {
        const char *what;
        bool made;
        Way way;
    } cases[] = {
        {"a tree never made", false, kParent},
        {"a tree made", true, kParent},
        {"a child never made whose notification destroys its parent", false, kFromChildsNotify},
        {"a child made whose notification destroys its parent", true, kFromChildsNotify},
        {"a child whose platform window went first", true, kPlatformFirst},
    };
    Zel_MakeWindowExist(app);
    Drain();
    int n = 0;
    for (const auto &c : cases) {
        int before = ZelOS2LiveWindows();
        ULONG platformBefore = PmTestCountWindows();
        std::string name = "p" + std::to_string(n++);
        Zel_Window *parent = Zel_CreateWindow(interp, app, name.c_str(), NULL);
        ASSERT_NE(parent, nullptr) << Mox_GetResult(interp);
        Zel_Window *child = Zel_CreateWindow(interp, parent, "c", NULL);
        Zel_Window *grandchild = Zel_CreateWindow(interp, child, "g", NULL);
        ASSERT_NE(grandchild, nullptr) << Mox_GetResult(interp);
        if (c.made) Zel_MakeWindowExist(grandchild);
        switch (c.way) {
        case kParent:
            Zel_DestroyWindow(parent);
            break;
        case kFromChildsNotify:
            Zel_CreateEventHandler(child, StructureNotifyMask, destroyParentOnDestroy, parent);
            Zel_DestroyWindow(child);
            break;
        case kPlatformFirst:
            WinDestroyWindow(Client(child));
            EXPECT_EQ(ZelOS2LiveWindows(), before + 3) << c.what << ": still the toolkit's";
            Zel_DestroyWindow(parent);
            break;
        }
        Drain();
        EXPECT_EQ(ZelOS2LiveWindows(), before) << c.what;
        EXPECT_EQ(PmTestCountWindows(), platformBefore) << c.what;
    }
}
