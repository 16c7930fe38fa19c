// What a window records before it exists on the platform decides how the
// platform window is made later, so the defaults, the dirty bits and the
// tree links are checked here directly in the records.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "hash/embedded_perl.h"
#include "window_fixture.h"

namespace {

// Every test gets a display and main window of its own, so names and reference counts start
// afresh. There is no interpreter, which is why lookups and naming pass NULL for it.
class WindowRecord : public ::testing::Test {
protected:
    void SetUp() override { app = newFakeApp("record:0"); }
    // The names come in sibling order, which is also the stacking order: the first child is the
    // lowest and the last is on top.
    std::vector<std::string> childNames(Zel_Window *parent)
    {
        std::vector<std::string> names;
        for (Zel_Window *c = parent->firstChild; c; c = c->nextSibling) {
            names.push_back(c->name);
        }
        return names;
    }
    FakeApp *app;
};

TEST_F(WindowRecord, NewWindowRecordsEverythingAsNotYetGiven)
{
    Zel_Window *w = newChild(app->mainWindow, "w");
    EXPECT_EQ(w->windowId, None);
    EXPECT_EQ(w->changesDirty, 0x1Fu);
    EXPECT_EQ(w->attributesDirty, 0x2810ul);
    EXPECT_EQ(w->attributes.event_mask, 0xE1807Fl);
    EXPECT_EQ(w->attributes.backing_planes, ~0ul);
    EXPECT_EQ(w->attributes.bit_gravity, NorthWestGravity);
    EXPECT_EQ(w->winChanges.width, 1);
    EXPECT_EQ(w->winChanges.height, 1);
    EXPECT_EQ(w->requestedWidth, 1);
    EXPECT_EQ(w->optionStackLevel, -1);
    // The visual, the depth of 24 and the colormap are those the fixture put into its screen, as
    // the parent of w is a main window that took them from there.
    EXPECT_EQ(w->visual, &app->visual);
    EXPECT_EQ(w->depth, 24);
    EXPECT_EQ(w->attributes.colormap, 0x200ul);
}

TEST_F(WindowRecord, ChildTakesVisualAndColormapFromItsParent)
{
    Visual other = {};
    Zel_Window *parent = newChild(app->mainWindow, "p");
    // Done before the child is made, because a child takes these values when its record is
    // allocated. Depth 8 and colormap 0x333 differ from the screen's 24 and 0x200, so a child that
    // fell back to the screen would show.
    ASSERT_EQ(Zel_SetWindowVisual(parent, &other, 8, 0x333), 1);
    Zel_Window *child = newChild(parent, "c");
    EXPECT_EQ(child->visual, &other);
    EXPECT_EQ(child->depth, 8);
    EXPECT_EQ(child->attributes.colormap, 0x333ul);
}

TEST_F(WindowRecord, PathsAreBuiltBelowTheMainWindow)
{
    Zel_Window *a = newChild(app->mainWindow, "a");
    Zel_Window *ab = newChild(a, "b");
    // The full path comes to 305 characters, five for ".a.b." and 300 for the name, and has to be
    // kept without being cut.
    std::string longName(300, 'x');
    Zel_Window *deep = newChild(ab, longName.c_str());

    EXPECT_STREQ(app->mainWindow->path, ".");
    EXPECT_STREQ(a->path, ".a");
    EXPECT_STREQ(ab->path, ".a.b");
    EXPECT_EQ(std::string(deep->path), ".a.b." + longName);
    // The last argument only tells which application to search. The path itself is absolute, so
    // starting from a or from ab makes no difference.
    EXPECT_EQ(Zel_NameToWindow(NULL, ".a.b", a), ab);
    EXPECT_EQ(Zel_NameToWindow(NULL, ".", ab), app->mainWindow);
    // One reference for each window: ".", ".a", ".a.b" and the one with the long name.
    EXPECT_EQ(app->mainWindow->mainRec->windowRefs, 4);
    EXPECT_EQ(childNames(app->mainWindow), (std::vector<std::string>{"a"}));
}

TEST_F(WindowRecord, IdsFindTheirWindowsOnTheirDisplayOnly)
{
    Zel_Window *w = newChild(app->mainWindow, "w");
    giveId(w, 0x4242);
    // A second display with its own table. The id is a key within one display only, so the same
    // number finds nothing here.
    FakeApp *other = newFakeApp("record:1");
    EXPECT_EQ(Zel_IdToWindow(&app->display, 0x4242), w);
    EXPECT_EQ(Zel_IdToWindow(&other->display, 0x4242), nullptr);
    EXPECT_EQ(ZelGetDisplay(&other->display), other->dispPtr);
    EXPECT_STREQ(Zel_DisplayName(w), "record:0");
}

TEST_F(WindowRecord, GeometryBeforeTheWindowExistsOwesAConfigureNotify)
{
    // Each case runs one geometry call on a new window and names the bits it may set. The lambdas
    // capture nothing, so they convert to plain function pointers. what is used as the window's
    // name too and must therefore be different in each case.
    struct Case {
        const char *what;
        void (*change)(Zel_Window *);
        unsigned int bits;
    } cases[] = {
        {"move", [](Zel_Window *w) { Zel_MoveWindow(w, 3, 4); }, CWX | CWY},
        {"resize", [](Zel_Window *w) { Zel_ResizeWindow(w, 30, 40); },
         CWWidth | CWHeight},
        {"move-resize",
         [](Zel_Window *w) { Zel_MoveResizeWindow(w, 3, 4, 30, 40); },
         CWX | CWY | CWWidth | CWHeight},
        {"border", [](Zel_Window *w) { Zel_SetWindowBorderWidth(w, 2); },
         CWBorderWidth},
        {"configure",
         [](Zel_Window *w) {
             XWindowChanges c = {};
             c.y = 9;
             c.width = 99;  // not in the mask: not taken
             Zel_ConfigureWindow(w, CWY, &c);
         },
         CWY},
    };
    for (const Case &c : cases) {
        Zel_Window *w = newChild(app->mainWindow, c.what);
        // A new window starts with its change bits set, which would hide what the call adds.
        w->changesDirty = 0;
        c.change(w);
        EXPECT_EQ(w->changesDirty, c.bits) << c.what;
        EXPECT_TRUE(w->flags & ZEL_NEED_CONFIG_NOTIFY) << c.what;
    }
    Zel_Window *configured = Zel_NameToWindow(NULL, ".configure",
                                              app->mainWindow);
    // Only y was in the mask of the last case, so y becomes 9 while the width stays at its initial
    // 1 and not the 99 in the structure.
    EXPECT_EQ(configured->winChanges.y, 9);
    EXPECT_EQ(configured->winChanges.width, 1);
}

TEST_F(WindowRecord, PixelAndPixmapOfOneKindExcludeEachOther)
{
    // A window has either a pixel or a pixmap for its background, and likewise for its border. The
    // later call has to win in both orders, so each pair is listed twice, with the bit that must
    // stay and the bit that must go.
    struct Case {
        void (*first)(Zel_Window *);
        void (*second)(Zel_Window *);
        unsigned long kept, dropped;
    } cases[] = {
        {[](Zel_Window *w) { Zel_SetWindowBackground(w, 5); },
         [](Zel_Window *w) { Zel_SetWindowBackgroundPixmap(w, 6); },
         CWBackPixmap, CWBackPixel},
        {[](Zel_Window *w) { Zel_SetWindowBackgroundPixmap(w, 6); },
         [](Zel_Window *w) { Zel_SetWindowBackground(w, 5); },
         CWBackPixel, CWBackPixmap},
        {[](Zel_Window *w) { Zel_SetWindowBorder(w, 5); },
         [](Zel_Window *w) { Zel_SetWindowBorderPixmap(w, 6); },
         CWBorderPixmap, CWBorderPixel},
        {[](Zel_Window *w) { Zel_SetWindowBorderPixmap(w, 6); },
         [](Zel_Window *w) { Zel_SetWindowBorder(w, 5); },
         CWBorderPixel, CWBorderPixmap},
    };
    int i = 0;
    for (const Case &c : cases) {
        // The counter gives each window a name of its own. It has already moved on when a failure
        // is printed, so the window k0 is reported as 1.
        Zel_Window *w = newChild(app->mainWindow, ("k" + std::to_string(i++)).c_str());
        w->attributesDirty = 0;
        c.first(w);
        c.second(w);
        EXPECT_EQ(w->attributesDirty, c.kept) << i;
        EXPECT_FALSE(w->attributesDirty & c.dropped) << i;
    }
}

TEST_F(WindowRecord, AttributesAreCopiedByMaskOnly)
{
    Zel_Window *w = newChild(app->mainWindow, "w");
    XSetWindowAttributes atts = {};
    atts.cursor = 0x77;
    atts.override_redirect = True;
    atts.event_mask = 1;  // not in the mask
    // Cleared so that the comparison below can be exact: just the two bits of the mask, with
    // nothing left from the defaults.
    w->attributesDirty = 0;
    Zel_ChangeWindowAttributes(w, CWCursor | CWOverrideRedirect, &atts);
    EXPECT_EQ(w->attributes.cursor, 0x77ul);
    EXPECT_EQ(w->attributes.override_redirect, True);
    EXPECT_EQ(w->attributes.event_mask, 0xE1807Fl);
    EXPECT_EQ(w->attributesDirty, (unsigned long)(CWCursor | CWOverrideRedirect));

    // Undefining is the same as setting the cursor to None, so the 0x77 from above must be gone.
    Zel_UndefineCursor(w);
    EXPECT_EQ(w->attributes.cursor, None);
}

TEST_F(WindowRecord, VisualCanOnlyChangeBeforeTheWindowExists)
{
    Visual other = {};
    Zel_Window *w = newChild(app->mainWindow, "w");
    // The pixmap mark stands for a border the caller has already chosen. Changing the visual must
    // leave it as the only mark, since a border pixel bit beside it would break the rule that the
    // two exclude each other.
    w->attributesDirty = CWBorderPixmap;
    EXPECT_EQ(Zel_SetWindowVisual(w, &other, 8, 0x444), 1);
    EXPECT_EQ(w->attributesDirty, (unsigned long)CWBorderPixmap);
    // A window counts as existing once it has an id, so a made-up one is enough to have the next
    // change refused with 0 and the earlier visual kept.
    giveId(w, 0x4343);
    EXPECT_EQ(Zel_SetWindowVisual(w, &app->visual, 24, 0x200), 0);
    EXPECT_EQ(w->visual, &other);
}

TEST_F(WindowRecord, RestackingReordersSiblings)
{
    Zel_Window *a = newChild(app->mainWindow, "a");
    Zel_Window *b = newChild(app->mainWindow, "b");
    Zel_Window *c = newChild(app->mainWindow, "c");
    Zel_Window *cc = newChild(c, "cc");
    (void)b;

    // Restacking a window against itself is accepted and changes nothing.
    EXPECT_EQ(Zel_RestackWindow(a, Above, a), 0);
    EXPECT_EQ(Zel_RestackWindow(c, Above, NULL), 0);  // already on top
    EXPECT_EQ(childNames(app->mainWindow),
              (std::vector<std::string>{"a", "b", "c"}));

    // Without a sibling, Above means on top of all: a leaves the front and becomes the end of the
    // list. lastChild has to follow, since new children are linked on there.
    EXPECT_EQ(Zel_RestackWindow(a, Above, NULL), 0);
    EXPECT_EQ(childNames(app->mainWindow),
              (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(app->mainWindow->lastChild, a);

    // Relative to a descendant of a sibling: that sibling counts.
    EXPECT_EQ(Zel_RestackWindow(a, Below, cc), 0);
    EXPECT_EQ(childNames(app->mainWindow),
              (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(app->mainWindow->lastChild, c);

    // Without a sibling, Below means the bottom, so the last child moves to the front and
    // lastChild has to fall back to a.
    EXPECT_EQ(Zel_RestackWindow(c, Below, NULL), 0);
    EXPECT_EQ(childNames(app->mainWindow),
              (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(app->mainWindow->lastChild, a);
}

TEST_F(WindowRecord, RestackingAgainstAnotherTopLevelFails)
{
    Zel_Window *a = newChild(app->mainWindow, "a");
    Zel_Window *top = newChild(app->mainWindow, "top");
    top->flags |= ZEL_TOP_LEVEL;
    Zel_Window *inside = newChild(top, "x");
    FakeApp *other = newFakeApp("record:2");

    // Going up from inside meets top, a top-level, before it reaches a sibling of a, so there is
    // nothing to stack against. The next call fails because the two windows share no tree, and the
    // one after it because top is itself a top-level, although it has the same parent as a.
    EXPECT_EQ(Zel_RestackWindow(a, Above, inside), 1);
    EXPECT_EQ(Zel_RestackWindow(a, Above, other->mainWindow), 1);
    EXPECT_EQ(Zel_RestackWindow(a, Below, top), 1);
    EXPECT_EQ(app->mainWindow->firstChild, a);
}

TEST(ScreenName, TheScreenNumberIsTheDigitsAfterTheLastDot)
{
    // length is how much of the name is left once the screen number is taken off. For "host:0.12"
    // the last dot is at index 6 and the digits give 12, so the display is "host:0".
    struct Case {
        const char *name;
        int length, screen;
    } cases[] = {
        {"host:0.1", 6, 1},
        {"host:0.", 7, 0},   // nothing after the dot: the whole name
        {"host:0", 6, 0},
        {"host:0.12", 6, 12},
        {"h.o:0", 5, 0},     // the dot is not at the end
        {".5", 0, 5},
        {"", 0, 0},
        {"host:0.2147483647", 6, 2147483647},
        {"host:0.2147483648", 6, -1},  // too large: never a screen
        {"host:0.99999999999999999999999", 6, -1},
    };
    for (const Case &c : cases) {
        int length;
        EXPECT_EQ(ZelParseScreenName(c.name, &length), c.screen) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
    }
}

TEST_F(WindowRecord, PredefinedAtomsNeedNoPlatform)
{
    Zel_Window *w = newChild(app->mainWindow, "w");
    // The request counter is compared at the end: if it has not moved, no lookup made a request to
    // the display.
    unsigned long request = app->display.request;
    EXPECT_EQ(Zel_InternAtom(w, "PRIMARY"), 1ul);
    EXPECT_EQ(Zel_InternAtom(w, "STRING"), 31ul);
    EXPECT_EQ(Zel_InternAtom(w, "WM_TRANSIENT_FOR"), 68ul);
    EXPECT_STREQ(Zel_GetAtomName(w, 4), "ATOM");
    EXPECT_STREQ(Zel_GetAtomName(w, 68), "WM_TRANSIENT_FOR");
    EXPECT_EQ(app->display.request, request);
}

TEST(Position, InTreeAncestorOrExcluded)
{
    FakeApp *app = newFakeApp("position:0");
    Zel_Window *a = newChild(app->mainWindow, "a");
    Zel_Window *ab = newChild(a, "b");
    Zel_Window *c = newChild(app->mainWindow, "c");
    Zel_Window *top = newChild(app->mainWindow, "top");
    top->flags |= ZEL_TOP_LEVEL;
    Zel_Window *inTop = newChild(top, "x");

    // The expected values are 1 when win is in the tree, 2 when it is an ancestor of the tree, and
    // 3 when it is neither. So ab in a gives 1, a against ab gives 2, and the siblings c and a
    // give 3.
    struct Case {
        Zel_Window *win, *tree;
        int expected;
    } cases[] = {
        {a, a, 1},     {ab, a, 1},    {a, ab, 2},
        {app->mainWindow, ab, 2},     {c, a, 3},
        {inTop, top, 1},
        {inTop, app->mainWindow, 1},  // the tree holds its top-levels
        {app->mainWindow, inTop, 3},  // but ancestry stops at a top-level
    };
    for (const Case &k : cases) {
        EXPECT_EQ(ZelPositionInTree(k.win, k.tree), k.expected)
            << k.win->path << " in " << k.tree->path;
    }
}

TEST(Position, GrabStateFollowsTheGrabWindow)
{
    FakeApp *app = newFakeApp("position:1");
    Zel_Window *a = newChild(app->mainWindow, "a");
    Zel_Window *b = newChild(app->mainWindow, "b");
    // The main window of another application on the same display.
    Zel_Window *stranger = ZelAllocWindow(app->dispPtr, 0, NULL);
    stranger->flags |= ZEL_TOP_LEVEL;
    // A main record of its own is what makes this another application, although the display record
    // is shared.
    ZelNewMainRecord(NULL, stranger);

    EXPECT_EQ(ZelGrabState(a), ZEL_GRAB_NONE);
    // Set directly in the display record, because taking a real grab would need platform windows.
    app->dispPtr->grabWindow = a;
    EXPECT_EQ(ZelGrabState(a), ZEL_GRAB_IN_TREE);
    EXPECT_EQ(ZelGrabState(app->mainWindow), ZEL_GRAB_ANCESTOR);
    EXPECT_EQ(ZelGrabState(b), ZEL_GRAB_EXCLUDED);
    // A local grab binds only the application of the grab window, so the stranger is untouched
    // until the global flag is set below. After that it is excluded just as b is.
    EXPECT_EQ(ZelGrabState(stranger), ZEL_GRAB_NONE);
    app->dispPtr->grabFlags = ZEL_GRAB_GLOBAL;
    EXPECT_EQ(ZelGrabState(stranger), ZEL_GRAB_EXCLUDED);
    app->dispPtr->grabFlags = 0;
    app->dispPtr->grabWindow = nullptr;
}

struct PanicCase {
    Zel_Window *win;
};

// Runs inside the eval, where a panic comes back as a Perl error. The mask pairs a permitted bit
// with the stacking bit, so the call must be refused although part of it would be valid.
void
configureSibling(void *arg)
{
    XWindowChanges changes = {};
    Zel_ConfigureWindow(((PanicCase *)arg)->win, CWX | CWStackMode, &changes);
}

TEST_F(WindowRecord, StackingThroughConfigureIsAnInternalError)
{
    PanicCase pc = {newChild(app->mainWindow, "w")};
    EvalOutcome outcome = runInPerlEval(configureSibling, &pc);
    // The error only tells that a panic was raised, while its text goes to the error output. Both
    // are searched for a part, so the words around it may vary.
    EXPECT_NE(outcome.error.find("Mox_Panic"), std::string::npos);
    EXPECT_NE(outcome.errorOutput.find(
                  "Can't set sibling or stack mode from Zel_ConfigureWindow."),
              std::string::npos);
    EXPECT_EQ(pc.win->winChanges.x, 0);
}

} // namespace
