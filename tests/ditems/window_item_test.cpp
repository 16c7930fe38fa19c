// The window item: the windows it takes and refuses, its size from the
// window's requested size, displaying it into a box, giving the window
// up to another manager or to its destruction, and the list of shown
// window items.
#include "ditems_fixture.h"

namespace {

// An item and its window refer to each other: the item through window.window, the window through
// its geometry manager, geometryData and event handler. The tests look at both ends, because
// taking a window must set them all and letting it go must clear them all; one left over would
// point at something freed.
class WindowItems : public DItemTest {
  protected:
    // A window item of the widget holding the window.
    OrbDItem *Hold(Zel_Window *winPtr)
    {
        OrbDItem *item = Create("window");
        // A refusal is reported as a failure but does not stop the test; the item is returned all
        // the same.
        EXPECT_EQ(Configure(item, {"-window", winPtr->path}), 0) << Result();
        return item;
    }

    void Pads(OrbDItem *item, const char *padx, const char *pady)
    {
        // Pads belong to the style, not to the item, so they are set through the style's own
        // configure procedure, and the item's size follows from there.
        OrbDItemStyle *style = item->base.style;
        ASSERT_EQ(style->base.diType->styleConfigureProc(
                      style, 4, Words({"-padx", padx, "-pady", pady}), ZEL_CONFIG_ARGV_ONLY),
                  0);
    }

    static bool Mapped(Zel_Window *winPtr) { return winPtr->flags & ZEL_MAPPED; }

    // The items on the widget's list of shown window items.
    std::vector<OrbDItem *> Shown()
    {
        std::vector<OrbDItem *> shown;
        // The list is threaded through the items themselves: each one's window.next is an untyped
        // pointer to the next item, hence the casts. The order returned is that of the list.
        for (char *p = holder->mappedWindows.head; p != nullptr;
             p = (char *)((OrbDItem *)p)->window.next) {
            shown.push_back((OrbDItem *)p);
        }
        return shown;
    }
};

// Only its address matters: the tests compare it with the window's manager. It has no procedures
// to be called back.
Zel_GeomMgr otherManager = {"other", nullptr, nullptr};

TEST_F(WindowItems, AChildBecomesTheItemsWindow)
{
    Zel_Window *f = Child(".t.f", 20, 10);
    OrbDItem *item = Hold(f);
    EXPECT_EQ(item->window.window, f);
    // Hold names no style, yet the item has one: a default for its type, named from "style", the
    // widget's path and the type.
    EXPECT_EQ(StyleOf(item), "style.t:window");
    EXPECT_STREQ(f->geometryManager->name, "orbWindowItem");
    EXPECT_EQ(f->geometryData, item);
    EXPECT_EQ(item->base.size[0], 20);
    EXPECT_EQ(item->base.size[1], 10);
    Pads(item, "3", "1");
    // Each pad counts on both sides: 20 + 2 * 3 = 26, and 10 + 2 * 1 = 12.
    EXPECT_EQ(item->base.size[0], 26) << "the window style tells its items of new pads";
    EXPECT_EQ(item->base.size[1], 12);
    // sizeChanged has not been cleared in this test, so the single entry stands for Hold and Pads
    // together.
    EXPECT_EQ(holder->sizeChanged, std::vector<OrbDItem *>{item});
    Zel_Window *h = Child(".t.h");
    EXPECT_EQ(Configure(item, {"-widget", ".t.h"}, ZEL_CONFIG_ARGV_ONLY), 0) << Result();
    EXPECT_EQ(item->window.window, h) << "-widget is -window";
}

TEST_F(WindowItems, OnlyChildrenOfTheWidgetAreTaken)
{
    Zel_Window *f = Child(".t.f");
    Zel_Window *g = Child(".t.f.g");
    Zel_Window *top = Toplevel(".t.top");
    Zel_Window *other = Child(".o");
    OrbDItem *item = Create("window");
    // Three ways to be unfit: .t.f.g is a grandchild, .o lies outside the widget, and .t.top is a
    // child by its path but is a toplevel.
    const struct {
        Zel_Window *winPtr;
        const char *message;
    } cases[] = {
        {g, "can't use .t.f.g in a window item of the master widget: must be a child of .t"},
        {other, "can't use .o in a window item of the master widget: must be a child of .t"},
        {top, "can't manage toplevel window.t.top as a window item of .t"},
    };
    for (const auto &c : cases) {
        // Taken before the attempt, so that the checks compare the window with its own earlier
        // state and hold whether or not it had a manager or a handler.
        Zel_GeomMgr *manager = c.winPtr->geometryManager;
        ZelEventHandler *handlers = c.winPtr->handlers;
        EXPECT_EQ(Configure(item, {"-window", c.winPtr->path}), 1);
        EXPECT_EQ(Result(), c.message);
        EXPECT_EQ(item->window.window, nullptr);
        EXPECT_EQ(c.winPtr->geometryManager, manager) << "neither managed";
        EXPECT_EQ(c.winPtr->handlers, handlers) << "nor watched";
        EXPECT_TRUE(handlers == nullptr || handlers->next == nullptr) << c.message;
    }
    // The refusals leave the item usable: the same item then accepts a proper child.
    EXPECT_EQ(Configure(item, {"-window", f->path}), 0) << Result();
}

TEST_F(WindowItems, TheSameWindowAgainIsKeptAsItIs)
{
    Zel_Window *f = Child(".t.f");
    OrbDItem *item = Hold(f);
    Orb_DItemDisplay(widget->windowId, nullptr, item, 0, 0, 50, 30, 0);
    ASSERT_TRUE(Mapped(f));
    // Letting the window go and taking it back would also end with one handler, so the pointer
    // itself is compared, along with the mapping.
    ZelEventHandler *handlers = f->handlers;
    EXPECT_EQ(Configure(item, {"-window", ".t.f"}, ZEL_CONFIG_ARGV_ONLY), 0);
    EXPECT_TRUE(Mapped(f)) << "not released (which unmaps)";
    EXPECT_EQ(f->handlers, handlers);
    EXPECT_EQ(f->handlers->next, nullptr) << "one handler";
    EXPECT_EQ(f->geometryData, item);

    Zel_Window *h = Child(".t.h");
    // Changing to another window gives the old one up completely: it is unmapped and loses both
    // its manager and its handler.
    EXPECT_EQ(Configure(item, {"-window", ".t.h"}, ZEL_CONFIG_ARGV_ONLY), 0);
    EXPECT_FALSE(Mapped(f)) << "the old window is let go";
    EXPECT_EQ(f->geometryManager, nullptr);
    EXPECT_EQ(f->handlers, nullptr);
    EXPECT_EQ(h->geometryData, item);
}

TEST_F(WindowItems, AFailedConfigureKeepsTheWindowItHolds)
{
    Zel_Window *f = Child(".t.f");
    Child(".t.h");
    OrbDItem *item = Hold(f);
    // .t.h would be acceptable by itself; the unknown style makes the whole call fail, and the
    // item has to end with the window it had before.
    EXPECT_EQ(Configure(item, {"-window", ".t.h", "-style", "nosuch"}, ZEL_CONFIG_ARGV_ONLY), 1);
    EXPECT_EQ(Result(), "Display style \"nosuch\" not found");
    EXPECT_EQ(item->window.window, f) << "the window it manages and watches";
    // Destroying the window shows that the item still watches it. Had the handler been lost, the
    // item would keep a pointer to a destroyed window.
    Zel_DestroyWindow(f);
    EXPECT_EQ(item->window.window, nullptr) << "so it hears of its destruction";
}

TEST_F(WindowItems, DisplayingGivesTheWindowTheBoxLessThePads)
{
    Zel_Window *f = Child(".t.f", 20, 10);
    OrbDItem *item = Hold(f);
    Pads(item, "2", "1");
    Orb_DItemDisplay(widget->windowId, nullptr, item, 10, 20, 60, 30, 0);
    EXPECT_TRUE(Mapped(f));
    // Anchor w: the item (24 x 12) goes to (10, 20 + 9); pads inside it.
    EXPECT_EQ(f->winChanges.x, 12);
    EXPECT_EQ(f->winChanges.y, 30);
    // The window's size comes from the box, not from its request of 20 x 10: 60 - 2 * 2 = 56 and
    // 30 - 2 * 1 = 28.
    EXPECT_EQ(f->winChanges.width, 56);
    EXPECT_EQ(f->winChanges.height, 28);

    // 4 - 2 * 2 leaves a width of 0, so the window is unmapped rather than given an empty size.
    // Below, a height of 2 - 2 * 1 does the same on the other axis.
    Orb_DItemDisplay(widget->windowId, nullptr, item, 10, 20, 4, 30, 0);
    EXPECT_FALSE(Mapped(f)) << "no room left inside the pads";
    Orb_DItemDisplay(widget->windowId, nullptr, item, 10, 20, 60, 30, 0);
    EXPECT_TRUE(Mapped(f));
    Orb_DItemDisplay(widget->windowId, nullptr, item, 10, 20, 60, 2, 0);
    EXPECT_FALSE(Mapped(f));
}

TEST_F(WindowItems, ARequestOfTheWindowResizesTheItem)
{
    Zel_Window *f = Child(".t.f", 20, 10);
    OrbDItem *item = Hold(f);
    // Cleared so that the entry checked below can come only from the window's new request.
    holder->sizeChanged.clear();
    Zel_GeometryRequest(f, 33, 44);
    EXPECT_EQ(item->base.size[0], 33);
    EXPECT_EQ(item->base.size[1], 44);
    EXPECT_EQ(holder->sizeChanged, std::vector<OrbDItem *>{item});
}

TEST_F(WindowItems, AnotherManagerTakesTheWindowAway)
{
    Zel_Window *f = Child(".t.f", 20, 10);
    OrbDItem *item = Hold(f);
    Pads(item, "3", "2");
    Orb_DItemDisplay(widget->windowId, nullptr, item, 0, 0, 60, 30, 0);
    holder->sizeChanged.clear();
    // The item has to drop the window, its handler and its mapping, but must leave the new manager
    // in place. With no window left, its size is the pads alone: 2 * 3 by 2 * 2.
    Zel_ManageGeometry(f, &otherManager, nullptr);
    EXPECT_EQ(item->window.window, nullptr);
    EXPECT_EQ(item->base.size[0], 6) << "twice the pads";
    EXPECT_EQ(item->base.size[1], 4);
    EXPECT_EQ(holder->sizeChanged, std::vector<OrbDItem *>{item});
    EXPECT_EQ(f->geometryManager, &otherManager);
    EXPECT_EQ(f->handlers, nullptr) << "no longer watched";
    EXPECT_FALSE(Mapped(f));
}

TEST_F(WindowItems, ADestroyedWindowOnlyLeavesTheItem)
{
    Zel_Window *f = Child(".t.f", 20, 10);
    OrbDItem *item = Hold(f);
    holder->sizeChanged.clear();
    Zel_DestroyWindow(f);
    EXPECT_EQ(item->window.window, nullptr);
    // No pads were set in this test, so nothing remains of the size.
    EXPECT_EQ(item->base.size[0], 0);
    EXPECT_EQ(holder->sizeChanged, std::vector<OrbDItem *>{item});
    // Displaying and freeing must both work for an item whose window is gone, without using the
    // old pointer.
    Orb_DItemDisplay(widget->windowId, nullptr, item, 0, 0, 60, 30, 0);
    Free(item);
}

TEST_F(WindowItems, FreeingTheItemLetsTheWindowGo)
{
    Zel_Window *f = Child(".t.f");
    OrbDItem *item = Hold(f);
    Orb_DItemDisplay(widget->windowId, nullptr, item, 0, 0, 60, 30, 0);
    Free(item);
    EXPECT_FALSE(Mapped(f));
    EXPECT_EQ(f->geometryManager, nullptr);
    EXPECT_EQ(f->handlers, nullptr);
}

TEST_F(WindowItems, ARedrawUnmapsTheWindowsItNoLongerShows)
{
    Zel_Window *a = Child(".t.a"), *b = Child(".t.b");
    OrbDItem *itemA = Hold(a), *itemB = Hold(b);
    for (OrbDItem *item : {itemA, itemB}) {
        Orb_DItemDisplay(widget->windowId, nullptr, item, 0, 0, 60, 30, 0);
        // The serial is the number of the redraw that last showed the item. Setting it also puts
        // the item on the list.
        Orb_SetWindowItemSerial(&holder->mappedWindows, item, 1);
    }
    // Both items carry serial 1, the one passed here, so neither is dropped.
    Orb_UnmapInvisibleWindowItems(&holder->mappedWindows, 1);
    EXPECT_EQ(Shown(), (std::vector<OrbDItem *>{itemA, itemB}));
    EXPECT_TRUE(Mapped(a) && Mapped(b)) << "both shown in the last redraw";

    Orb_DItemDisplay(widget->windowId, nullptr, itemB, 0, 0, 60, 30, 0);
    // Only itemB is marked for redraw 2; itemA still carries 1 and is taken off the list and
    // unmapped. The repeated call checks that an item already listed is not linked a second time.
    Orb_SetWindowItemSerial(&holder->mappedWindows, itemB, 2);
    Orb_SetWindowItemSerial(&holder->mappedWindows, itemB, 2);
    Orb_UnmapInvisibleWindowItems(&holder->mappedWindows, 2);
    EXPECT_EQ(Shown(), std::vector<OrbDItem *>{itemB}) << "once only";
    EXPECT_FALSE(Mapped(a));
    EXPECT_TRUE(Mapped(b));

    Orb_WindowItemListRemove(&holder->mappedWindows, itemA);
    EXPECT_EQ(Shown(), std::vector<OrbDItem *>{itemB}) << "not on the list: nothing";
    // Taking an item off the list unmaps its window as well.
    Orb_WindowItemListRemove(&holder->mappedWindows, itemB);
    EXPECT_EQ(Shown(), std::vector<OrbDItem *>{});
    EXPECT_FALSE(Mapped(b));
}

TEST_F(WindowItems, TheWidgetGoesWithItsWindowItems)
{
    Zel_Window *f = Child(".t.f");
    OrbDItem *item = Hold(f);
    Orb_DItemDisplay(widget->windowId, nullptr, item, 0, 0, 60, 30, 0);
    // The item is put on the shown list first, so the widget is destroyed while the list still
    // holds it.
    Orb_SetWindowItemSerial(&holder->mappedWindows, item, 1);
    Zel_DestroyWindow(widget);
    // The window is destroyed, so the fixture must not be left holding its pointer.
    widget = nullptr;
    EXPECT_EQ(Style("style.t:window"), nullptr);
}

} // namespace
