// Visible regions, update regions and screen pixels after long runs of
// random changes of a small tree, each checked against what the rules
// give when worked out from scratch over the whole tree: the stand-in
// brings only the windows a change can reach up to date, and these runs
// look for a window it failed to reach.
#include <stdio.h>

#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "win/internal.h"

namespace {

using pm::win::Window;

// Works out by brute force what each window should show, then compares that with the regions the
// window code keeps and with the screen. One round takes Snapshot() and Screen(), makes one random
// Change(), and hands all three results to Check(), so both records must be taken before the
// change. Rules reads the live window tree and works in device coordinates, with rows counted down
// from the top, while window positions and update regions count up from the bottom. The random
// choices come from one seeded generator, so the seed and step in a failure message say which run
// to repeat. A second test uses a fixed layout with many siblings instead of chance.
constexpr LONG kCx = 96, kCy = 64; // a small screen keeps the pixel checks cheap

// A pixman region that copies like a value.
struct Region {
    // Owned by this struct: a region of several boxes keeps them in allocated memory, so copies go
    // through pixman and the destructor releases them.
    pixman_region32_t r;
    Region() { pixman_region32_init(&r); }
    // The default constructor runs first because pixman copies into a region that is already
    // initialised. The cast drops const for pixman's sake; the source is not changed.
    Region(const Region &o) : Region() { pixman_region32_copy(&r, (pixman_region32_t *)&o.r); }
    Region &operator=(const Region &o)
    {
        pixman_region32_copy(&r, (pixman_region32_t *)&o.r);
        return *this;
    }
    ~Region() { pixman_region32_fini(&r); }
    bool Empty() const { return !pixman_region32_not_empty((pixman_region32_t *)&r); }
    // Empty regions may keep different extents.
    bool operator==(const Region &o) const
    {
        return Empty() ? o.Empty()
                       : pixman_region32_equal((pixman_region32_t *)&r, (pixman_region32_t *)&o.r);
    }
    std::string Text() const
    {
        int n;
        const pixman_box32_t *b = pixman_region32_rectangles((pixman_region32_t *)&r, &n);
        std::string s;
        for (int i = 0; i < n; i++) {
            char one[64];
            // Corner x2,y2 lies just outside the box. Four numbers of at most 11 characters, 5
            // signs and the final NUL make 50, which fits in 64.
            snprintf(one, sizeof one, "[%d,%d-%d,%d]", b[i].x1, b[i].y1, b[i].x2, b[i].y2);
            s += one;
        }
        return s.empty() ? "empty" : s;
    }
};

// The rules, over the whole tree: a window shows its rectangle within
// its ancestors, less the showing siblings above it wherever it or an
// ancestor clips siblings (top windows always do), less its showing
// children when it clips them.  Screen device coordinates.
struct Rules {
    // Looks at the window's own state and ignores its ancestors; Showing adds those.
    static bool ShowsItself(const Window *w)
    {
        return (w->style & WS_VISIBLE) && !w->minimized && !w->destroying;
    }
    static bool Showing(const Window *w)
    {
        for (; w && w != pm::win::g.desktop; w = w->parent) {
            if (!ShowsItself(w)) {
                return false;
            }
        }
        // The walk ends either at the desktop, which counts as showing, or at null, when the
        // window is not connected to the desktop.
        return w != nullptr;
    }
    // Adds up the positions, each relative to the parent's lower left corner: a window at 10,20 in
    // a top window at 5,5 gives 15,25. The desktop itself gives 0,0.
    static void Origin(const Window *w, LONG *left, LONG *bottom)
    {
        *left = *bottom = 0;
        for (; w && w != pm::win::g.desktop; w = w->parent) {
            *left += w->x;
            *bottom += w->y;
        }
    }
    // Takes the whole rectangle of w out of the region, if w shows. Its own state is enough to
    // ask, because Visible has already made sure that the common ancestors show. Clipping w to its
    // parent is not needed either, since the region has been cut to that parent before.
    static void Cut(Region *out, const Window *w)
    {
        if (!ShowsItself(w)) {
            return;
        }
        LONG left, bottom;
        Origin(w, &left, &bottom);
        Region box;
        // Turns the y axis round: with kCy 64, bottom 10 and height 20 the top row is 64 - 10 - 20
        // = 34, and the box covers rows 34 to 53.
        pixman_region32_init_rect(&box.r, left, kCy - bottom - w->cy, w->cx, w->cy);
        pixman_region32_subtract(&out->r, &out->r, &box.r);
    }
    static Region Visible(const Window *w)
    {
        Region out;
        if (!Showing(w)) {
            return out;
        }
        LONG left, bottom;
        Origin(w, &left, &bottom);
        // A width or height of 0, which the random sizes do produce, gives an empty region.
        pixman_region32_init_rect(&out.r, left, kCy - bottom - w->cy, w->cx, w->cy);
        // Climbs from the window to its top-level ancestor. At each level the region is cut to the
        // parent and then, where siblings clip, loses those above. For the desktop the loop does
        // not run.
        for (const Window *a = w; a != pm::win::g.desktop; a = a->parent) {
            const Window *p = a->parent;
            Origin(p, &left, &bottom);
            pixman_region32_intersect_rect(&out.r, &out.r, left, kCy - bottom - p->cy, p->cx,
                                           p->cy);
            // The style asked is that of a, the ancestor at this level, so a window without
            // WS_CLIPSIBLINGS still loses what covers an ancestor that has it.
            if (p == pm::win::g.desktop || (a->style & WS_CLIPSIBLINGS)) {
                for (const Window *s = a->above; s; s = s->above) {
                    Cut(&out, s);
                }
            }
        }
        // Just the window's own style counts here. Direct children suffice, because a grandchild
        // shows nowhere outside its parent.
        if (w->style & WS_CLIPCHILDREN) {
            for (const Window *c = w->top; c; c = c->below) {
                Cut(&out, c);
            }
        }
        return out;
    }
    // From device to a window's coordinates (y up from its bottom).
    static Region ToWindow(const Region &dev, LONG left, LONG bottom)
    {
        int n;
        const pixman_box32_t *b = pixman_region32_rectangles((pixman_region32_t *)&dev.r, &n);
        std::vector<pixman_box32_t> boxes;
        // base is the device row of the window's bottom edge, from which heights are measured
        // upwards.
        int32_t dx = (int32_t)left, base = (int32_t)(kCy - bottom);
        for (int i = 0; i < n; i++) {
            // The y ends change places as the axis turns. With bottom 10, base is 54, and device
            // rows 34 to 54 become 0 to 20.
            boxes.push_back({b[i].x1 - dx, base - b[i].y2, b[i].x2 - dx, base - b[i].y1});
        }
        Region out;
        // Finished first, because init_rects below sets the region up afresh. That call also sorts
        // the boxes, which the turned axis leaves in the wrong order from top to bottom.
        pixman_region32_fini(&out.r);
        pixman_region32_init_rects(&out.r, boxes.data(), (int)boxes.size());
        return out;
    }
};

// What a window was before a change.
struct Before {
    // A handle and not a pointer, as the change that follows may destroy the window.
    HWND hwnd;
    // visible is in device coordinates, update in the window's own, so an update region stays
    // right when its window moves.
    Region visible, update;
    LONG left, bottom, cx, cy;
};

class Visibility : public PmWinTest {
  protected:
    std::mt19937 rng;
    std::vector<HWND> windows; // those the test made, the dead ones dropped as found
    LONG desktopPixel = 0;

    static MRESULT PaintingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        if (msg != WM_PAINT) {
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        }
        RECTL all;
        WinQueryWindowRect(hwnd, &all);
        HPS hps = WinBeginPaint(hwnd, 0, nullptr);
        // The colour follows from the handle. Multiplying by an odd number and keeping 24 bits
        // gives different colours to handles that differ in their low 24 bits, so pixels taken
        // from the wrong window show up.
        WinFillRect(hps, &all, (LONG)((hwnd * 2654435761u) & 0xFFFFFF));
        WinEndPaint(hps);
        return nullptr;
    }

    void SetUp() override
    {
        PmWinTest::SetUp();
        ASSERT_TRUE(PmTestSetScreenSize(kCx, kCy));
        Start();
        ASSERT_TRUE(WinRegisterClass(hab, "Painting", PaintingProc, 0, 0));
        // Both classes share one procedure and differ in CS_SIZEREDRAW alone, for which Check
        // expects a resized window to be exposed as a whole.
        ASSERT_TRUE(WinRegisterClass(hab, "Redrawing", PaintingProc, CS_SIZEREDRAW, 0));
        // Read while there is no window yet, so it is the bare desktop's colour, expected later
        // wherever the desktop is uncovered.
        desktopPixel = PmTestGfxScreenPixel(0, 0);
    }

    // Both ends are included, so Pick(0, 3) == 0 is true one time in four.
    LONG Pick(LONG lo, LONG hi) { return std::uniform_int_distribution<LONG>(lo, hi)(rng); }

    // Destroying a window takes its descendants along, so dead handles are found by asking, and
    // the shortened list is stored back.
    std::vector<HWND> Live()
    {
        std::vector<HWND> live;
        for (HWND h : windows) {
            if (WinIsWindow(hab, h)) {
                live.push_back(h);
            }
        }
        windows = live;
        return live;
    }

    HWND Any()
    {
        auto live = Live();
        // Gives the desktop when no window is left, which Change takes as the sign to make one.
        return live.empty() ? HWND_DESKTOP : live[Pick(0, (LONG)live.size() - 1)];
    }

    HWND Make(HWND parent)
    {
        static const char *const kClasses[] = {"Painting", "Redrawing", WC_FRAME};
        static const ULONG kClips[] = {0, WS_CLIPSIBLINGS, WS_CLIPCHILDREN,
                                       WS_CLIPSIBLINGS | WS_CLIPCHILDREN};
        // Four windows in five are made visible; the clipping styles come in all four
        // combinations.
        ULONG style = kClips[Pick(0, 3)] | (Pick(0, 4) ? WS_VISIBLE : 0);
        // Positions from -8 and sizes from 0 give windows that stick out of their parent or the
        // screen, and empty ones. The compiler chooses the order in which these picks are made, so
        // a seed repeats its run only with the same build.
        HWND h = WinCreateWindow(parent, kClasses[Pick(0, 2)], "", style, Pick(-8, 80),
                                 Pick(-8, 50), Pick(0, 50), Pick(0, 40), 0,
                                 Pick(0, 1) ? HWND_TOP : HWND_BOTTOM, 0, nullptr, nullptr);
        if (h) {
            windows.push_back(h);
        }
        return h;
    }

    // A parent that h may move to: not h, nor below it.
    HWND OtherParent(HWND h)
    {
        HWND p = Any();
        Window *w = pm::win::WindowOf(h), *q = pm::win::WindowOf(p);
        // Moving a window below itself would make a loop, so the desktop takes the place of such a
        // parent.
        return pm::win::IsInside(q, w) ? HWND_DESKTOP : p;
    }

    // One random change of the tree; answers what it was.
    std::string Change()
    {
        HWND h = Any();
        if (h == HWND_DESKTOP) {
            Make(HWND_DESKTOP);
            return "make";
        }
        char what[96];
        // Picked whether the change uses them or not, so that each kind of change starts from the
        // same number of draws.
        LONG x = Pick(-8, 80), y = Pick(-8, 50), cx = Pick(0, 50), cy = Pick(0, 40);
        switch (Pick(0, 11)) {
        case 0: WinShowWindow(h, TRUE); return "show";
        case 1: WinShowWindow(h, FALSE); return "hide";
        case 2:
            WinSetWindowPos(h, 0, x, y, 0, 0, SWP_MOVE);
            snprintf(what, sizeof what, "move to %ld,%ld", x, y);
            return what;
        case 3:
            WinSetWindowPos(h, 0, 0, 0, cx, cy, SWP_SIZE);
            snprintf(what, sizeof what, "size to %ldx%ld", cx, cy);
            return what;
        case 4: WinSetWindowPos(h, 0, x, y, cx, cy, SWP_MOVE | SWP_SIZE); return "move and size";
        case 5: WinSetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER); return "raise";
        case 6: WinSetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER); return "lower";
        case 7: {
            // With QW_NEXT the sibling is the one just below, and going behind it swaps the two.
            // With QW_PREV it is the one just above, so the order stays and the call merely shows
            // the window. Without a sibling the window goes to the top.
            HWND s = WinQueryWindow(h, Pick(0, 1) ? QW_NEXT : QW_PREV);
            WinSetWindowPos(h, s ? s : HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_SHOW);
            return "behind a sibling, shown";
        }
        case 8:
            // | binds tighter than ?:, so the choice is between SWP_MINIMIZE alone and SWP_RESTORE
            // together with SWP_SHOW.
            WinSetWindowPos(h, 0, 0, 0, 0, 0, Pick(0, 1) ? SWP_MINIMIZE : SWP_RESTORE | SWP_SHOW);
            return "minimise or restore";
        case 9: WinSetParent(h, OtherParent(h), FALSE); return "new parent";
        case 10: WinDestroyWindow(h); return "destroy";
        default:
            if (Pick(0, 3) == 0) {
                // The handle is not added to windows, so later changes never pick this window; it
                // stays in the tree and goes on covering others.
                PmTestCreateForeignWindow(x, y, cx, cy, TRUE);
                return "another program's window";
            }
            Make(h);
            return "make a child";
        }
    }

    // Every window of the tree, the desktop first.
    static std::vector<Window *> All()
    {
        std::vector<Window *> all;
        pm::win::ForEachWindow(pm::win::g.desktop, [&](Window *w) { all.push_back(w); });
        return all;
    }

    static std::vector<Before> Snapshot()
    {
        std::vector<Before> out;
        for (Window *w : All()) {
            // A deep copy of the regions, as the window's own change with the tree.
            Before b{w->hwnd, Rules::Visible(w), Region(), 0, 0, w->cx, w->cy};
            pixman_region32_copy(&b.update.r, &w->update);
            Rules::Origin(w, &b.left, &b.bottom);
            out.push_back(b);
        }
        return out;
    }

    static std::vector<LONG> Screen()
    {
        // Stored row by row from the top, so pixel x,row stands at row * kCx + x, the same order
        // in which Check reads it.
        std::vector<LONG> px;
        for (LONG row = 0; row < kCy; row++) {
            for (LONG x = 0; x < kCx; x++) {
                px.push_back(PmTestGfxScreenPixel(x, row));
            }
        }
        return px;
    }

    // Checks the tree, its update regions and the screen after a change
    // against the rules: what shows now and did not is exposed (all of
    // it for a CS_SIZEREDRAW window whose size changed), the update keeps
    // only what still shows, the pixels of a moved window that still show
    // move with it, and uncovered desktop is repainted.
    void Check(const std::vector<Before> &before, const std::vector<LONG> &pixels,
               const std::string &what)
    {
        // Both gather device pixels over the whole tree: keep those expected to have moved with
        // their window, desktop those expected to be desktop colour.
        Region keep, desktop;
        // One shift serves the whole check, because a change moves one window, and its descendants
        // go along by the same amount.
        int dx = 0, dy = 0;
        for (Window *w : All()) {
            Region now = Rules::Visible(w), cached;
            pm::win::VisibleRegion(w, &cached.r);
            // ASSERT leaves this function at the first mismatch but not the test, which asks
            // HasFatalFailure() afterwards.
            ASSERT_TRUE(cached == now) << what << ": visible region of " << w->hwnd << " is "
                                       << cached.Text() << ", the rules give " << now.Text();
            LONG left, bottom;
            Rules::Origin(w, &left, &bottom);
            // Stays null for a window the change has just made; its old region then counts as
            // empty and all it shows is exposed.
            const Before *was = nullptr;
            for (const Before &b : before) {
                was = b.hwnd == w->hwnd ? &b : was;
            }
            Region shown, exposed, update;
            bool resized = was && (was->cx != w->cx || was->cy != w->cy);
            if (was) {
                shown = was->visible;
                // Brings the old region to the new place, so that a plain move exposes just what
                // was hidden before. Going from bottom 10 to 15 gives 10 - 15 = -5, five rows up
                // on the screen.
                pixman_region32_translate(&shown.r, left - was->left, was->bottom - bottom);
            }
            // Such a window is repainted in full after a change of size, so none of its old pixels
            // are expected to move with it either.
            if (w->cls && (w->cls->style & CS_SIZEREDRAW) && resized) {
                exposed = now;
            } else {
                pixman_region32_subtract(&exposed.r, &now.r, &shown.r);
                if (was && (left != was->left || bottom != was->bottom)) {
                    dx = left - was->left;
                    dy = was->bottom - bottom;
                    Region kept;
                    pixman_region32_intersect(&kept.r, &now.r, &shown.r);
                    pixman_region32_union(&keep.r, &keep.r, &kept.r);
                }
            }
            // No update region is checked without a queue: what such a window exposes is expected
            // on the screen at once, in the desktop's colour.
            if (!w->queue) {
                pixman_region32_union(&desktop.r, &desktop.r, &exposed.r);
                continue;
            }
            if (was) {
                // The old update region needs no shift, being in window coordinates; it is cut to
                // what still shows before the newly exposed part is added.
                Region nowHere = Rules::ToWindow(now, left, bottom);
                pixman_region32_intersect(&update.r, (pixman_region32_t *)&was->update.r,
                                          &nowHere.r);
            }
            Region exposedHere = Rules::ToWindow(exposed, left, bottom);
            pixman_region32_union(&update.r, &update.r, &exposedHere.r);
            Region got;
            pixman_region32_copy(&got.r, &w->update);
            ASSERT_TRUE(got == update) << what << ": update region of " << w->hwnd << " is "
                                       << got.Text() << ", the rules give " << update.Text();
        }
        std::vector<LONG> now = Screen();
        for (LONG row = 0; row < kCy; row++) {
            for (LONG x = 0; x < kCx; x++) {
                // The old pixel is the default. That covers exposed parts of ordinary windows too,
                // which keep their old pixels until WM_PAINT is handled.
                LONG want = pixels[row * kCx + x];
                LONG sx = x - dx, srow = row - dy;
                // The pixel comes from where it stood before the move; the bounds keep the index
                // inside the saved screen.
                if (pixman_region32_contains_point(&keep.r, x, row, nullptr) && sx >= 0 &&
                    sx < kCx && srow >= 0 && srow < kCy) {
                    want = pixels[srow * kCx + sx];
                }
                // Comes last, so the desktop's colour wins over a moved pixel.
                if (pixman_region32_contains_point(&desktop.r, x, row, nullptr)) {
                    want = desktopPixel;
                }
                ASSERT_EQ(now[row * kCx + x], want) << what << ": pixel " << x << "," << row;
            }
        }
    }

    // Paints what waits now and then, so that pixels have something to
    // show and update regions empty again.
    void MaybePaint()
    {
        if (Pick(0, 3) == 0) {
            Drain();
        }
        if (Pick(0, 9) == 0) {
            // Left, bottom, right, top. The picks are independent, so the rectangle may come out
            // inverted, such as 30,30 to 0,0, or reach past the window.
            RECTL r = {Pick(-5, 30), Pick(-5, 30), Pick(0, 60), Pick(0, 60)};
            WinInvalidateRect(Any(), &r, Pick(0, 1));
        }
    }
};

TEST_F(Visibility, EveryChangeMatchesTheRulesWorkedOutOverTheWholeTree)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        rng.seed(seed);
        for (int i = 0; i < 12; i++) {
            // The first four are top windows; the others may land at any depth.
            Make(i < 4 ? HWND_DESKTOP : Any());
        }
        Drain();
        for (int step = 0; step < 400; step++) {
            // Must come before the snapshot, or its painting and invalidating would be taken for
            // effects of the change.
            MaybePaint();
            std::vector<Before> before = Snapshot();
            std::vector<LONG> pixels = Screen();
            std::string what = Change();
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
            Check(before, pixels, what);
            // Going on after a mismatch would bury the first failure under those that follow from
            // it.
            if (HasFatalFailure()) {
                return;
            }
            // One destroy can remove a whole branch, so the tree is topped up by one window a step
            // while it has fewer than six.
            if (Live().size() < 6) {
                Make(Any());
            }
        }
        // A fresh start for the next seed, with the old handles forgotten. The SetUp of the last
        // round is matched by the TearDown that the framework runs itself.
        TearDown();
        SetUp();
        windows.clear();
    }
}

TEST_F(Visibility, ManySiblingsAllCutTheirParentAndTheWindowUnderThem)
{
    HWND parent = WinCreateWindow(HWND_DESKTOP, "Painting", "", WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                  0, kCx, kCy, 0, HWND_TOP, 0, nullptr, nullptr);
    // Made before the small ones, so it lies beneath them, and WS_CLIPSIBLINGS makes them cut
    // holes in it.
    HWND under = Child(parent, 0, 0, kCx, kCy, WS_VISIBLE | WS_CLIPSIBLINGS);
    std::vector<HWND> small;
    for (LONG i = 0; i < 150; i++) {
        // Fifteen columns and ten rows of 4x4 windows, 6 apart: number 16 stands at 7,7 and the
        // last one ends at 89,59, inside the 96x64 screen. The gaps of 2 keep the holes separate:
        // 150 * 16 = 2400 of 6144 pixels are cut from the window beneath.
        small.push_back(Child(parent, i % 15 * 6 + 1, i / 15 * 6 + 1, 4, 4));
    }
    auto expectRules = [&](const char *when) {
        for (HWND h : {parent, under}) {
            Window *w = pm::win::WindowOf(h);
            Region got, want = Rules::Visible(w);
            pm::win::VisibleRegion(w, &got.r);
            EXPECT_TRUE(got == want) << when << ": " << got.Text() << ", the rules give "
                                     << want.Text();
        }
    };
    expectRules("all shown");
    // Hides 50 of the 150, so the window beneath must get 50 * 16 = 800 pixels back.
    for (size_t i = 0; i < small.size(); i += 3) {
        WinShowWindow(small[i], FALSE);
    }
    expectRules("every third hidden");
    // On top nothing cuts the window; lowering it must bring back the hole of each small window
    // that still shows, and the region must end as it was before.
    WinSetWindowPos(under, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    WinSetWindowPos(under, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
    expectRules("raised and lowered again");
}

} // namespace
