// Frames: their size and decoration, the client inside them, the states
// the user and the program move a top-level through, the close, and
// where the port's own changes end and the user's begin.
#include "wm_fixture.h"

#include "binding/zelperl.h"

namespace {

// What a sizable frame adds to its client's width: one sizing border on the left and one on the
// right.
LONG
decorWidth()
{
    return 2 * zelOS2.sizeBorderWidth;
}

// What a sizable frame adds to its client's height: a sizing border above and below, and the title
// bar once.
LONG
decorHeight()
{
    return 2 * zelOS2.sizeBorderHeight + zelOS2.titleBarHeight;
}

// The buffer starts out empty, so a query that yields nothing gives an empty string. A text of
// more than 99 characters comes back cut off.
std::string
windowText(HWND hwnd)
{
    char text[100] = "";
    WinQueryWindowText(hwnd, sizeof(text), text);
    return text;
}

} // namespace

TEST_F(WmTest, AFrameAddsBordersAndTitleAroundItsClient)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    PMTESTWINDOW frame = Query(Frame(top));
    EXPECT_EQ(frame.hwndParent, zelOS2.desktop);
    EXPECT_EQ(frame.swp.cx, 200 + 2 * zelOS2.sizeBorderWidth);
    EXPECT_EQ(frame.swp.cy, 100 + 2 * zelOS2.sizeBorderHeight + zelOS2.titleBarHeight);
    EXPECT_TRUE(frame.fShowing);
    EXPECT_EQ(windowText(Frame(top)), "t") << "the title defaults to the name";

    PMTESTWINDOW client = Query(Client(top));
    EXPECT_EQ(client.hwndParent, Frame(top));
    EXPECT_EQ(client.swp.x, zelOS2.sizeBorderWidth);
    // Platform coordinates count up from the bottom left, so the client's y is the bottom border
    // alone; the title bar lies above the client and does not enter.
    EXPECT_EQ(client.swp.y, zelOS2.sizeBorderHeight);
    EXPECT_EQ(client.swp.cx, 200);
    EXPECT_EQ(client.swp.cy, 100);
    EXPECT_TRUE(client.fShowing);
    EXPECT_TRUE(top->flags & ZEL_MAPPED);

    // The events recorded since SetUp are searched, so exactly one reparenting is allowed for the
    // whole of making and mapping the window.
    std::vector<XEvent> reparents = Events(ReparentNotify);
    ASSERT_EQ(reparents.size(), 1u);
    EXPECT_EQ(reparents[0].xreparent.window, top->windowId);
    EXPECT_EQ(reparents[0].xreparent.parent, (Window)Record(top)->frame);
    EXPECT_EQ(reparents[0].xreparent.x, zelOS2.sizeBorderWidth);
    EXPECT_EQ(reparents[0].xreparent.y, zelOS2.sizeBorderHeight);
}

TEST_F(WmTest, OverrideRedirectAndTransientFramesHaveLessDecoration)
{
    // Width and height are what the decoration adds to the client of 200 by 100. An
    // override-redirect frame has the thin border on both sides and no title bar; a transient one
    // adds nothing, so its frame is as large as its client.
    struct Case {
        const char *name;
        std::vector<const char *> setting;
        LONG width, height;
    } cases[] = {
        {"o", {"overrideredirect", ".o", "1"}, 2 * zelOS2.borderWidth, 2 * zelOS2.borderHeight},
        {"m", {"transient", ".m", "."}, 0, 0},
    };
    for (const Case &c : cases) {
        Zel_Window *top = Toplevel(c.name, 200, 100);
        // The setting is made before the map, so the frame is first created with the reduced
        // decoration.
        ASSERT_EQ(Wm(c.setting), 0) << Result();
        Map(top);
        PMTESTWINDOW frame = Query(Frame(top));
        EXPECT_EQ(frame.swp.cx, 200 + c.width) << c.name;
        EXPECT_EQ(frame.swp.cy, 100 + c.height) << c.name;
    }
}

TEST_F(WmTest, MinimisingMakesTheTopLevelIconicAndRestoringMapsIt)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    // The events of the first map are dropped, so that the counts below belong to the minimising
    // alone.
    Forget();
    ASSERT_TRUE(PmTestMinimize(Frame(top)));
    Drain();
    ASSERT_EQ(Wm({"state", ".t"}), 0);
    EXPECT_EQ(Result(), "iconic");
    EXPECT_FALSE(top->flags & ZEL_MAPPED);
    EXPECT_EQ(Events(UnmapNotify).size(), 1u);
    // Minimising gives the frame another size. Were that taken for a user's resize, the client's
    // width would be lost and the restore would bring back the wrong one.
    EXPECT_EQ(top->winChanges.width, 200) << "the minimised frame's size is not the client's";

    Forget();
    ASSERT_TRUE(PmTestRestore(Frame(top)));
    Drain();
    ASSERT_EQ(Wm({"state", ".t"}), 0);
    EXPECT_EQ(Result(), "normal");
    EXPECT_TRUE(top->flags & ZEL_MAPPED);
    EXPECT_EQ(Events(MapNotify).size(), 1u);
    EXPECT_TRUE(Query(Client(top)).fShowing);
    EXPECT_EQ(Query(Frame(top)).swp.cx, 200 + decorWidth());
}

// One top-level goes through all the steps, so each row depends on the state left by the row
// before it.
TEST_F(WmTest, TheProgramMovesATopLevelThroughItsStates)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    // The two iconify rows differ in where they start. From withdrawn the frame stays invisible,
    // though the state already reads iconic; from normal the frame stays visible, minimised, while
    // the client counts as unmapped.
    struct Step {
        const char *subcommand;
        const char *state;
        bool frameVisible, clientMapped;
    } steps[] = {
        {"withdraw", "withdrawn", false, false},
        {"iconify", "iconic", false, false},
        {"deiconify", "normal", true, true},
        {"iconify", "iconic", true, false},
        {"deiconify", "normal", true, true},
    };
    for (const Step &s : steps) {
        ASSERT_EQ(Wm({s.subcommand, ".t"}), 0) << s.subcommand << ": " << Result();
        Drain();
        ASSERT_EQ(Wm({"state", ".t"}), 0);
        EXPECT_EQ(Result(), s.state) << s.subcommand;
        EXPECT_EQ(Query(Frame(top)).fVisible, (BOOL)s.frameVisible) << s.subcommand;
        EXPECT_EQ((top->flags & ZEL_MAPPED) != 0, s.clientMapped) << s.subcommand;
    }
}

// The state is set while there is no frame yet. The map then has to create the frame minimised and
// leave the top-level without ZEL_MAPPED, until deiconify shows the client at its requested width.
TEST_F(WmTest, AnIconicTopLevelIsMappedMinimised)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    ASSERT_EQ(Wm({"iconify", ".t"}), 0) << Result();
    Map(top);
    PMTESTWINDOW frame = Query(Frame(top));
    EXPECT_TRUE(frame.swp.fl & SWP_MINIMIZE);
    EXPECT_FALSE(top->flags & ZEL_MAPPED);
    ASSERT_EQ(Wm({"deiconify", ".t"}), 0) << Result();
    Drain();
    EXPECT_TRUE(Query(Client(top)).fShowing);
    EXPECT_EQ(top->winChanges.width, 200);
}

TEST_F(WmTest, ClosingAFrameWithoutHandlerDestroysTheTopLevel)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    // Both handles are taken now, because the close frees the window record that Frame and Client
    // read them from.
    HWND frame = Frame(top), client = Client(top);
    ASSERT_TRUE(PmTestClose(frame));
    Drain();
    EXPECT_EQ(Zel_NameToWindow(interp, ".t", app), nullptr);
    // Reading the result also clears it, which removes the message left by the failed lookup.
    Result();
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, frame));
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, client));
}

// The error line of a failing protocol callback names the protocol in
// full, however long its name.
TEST_F(WmTest, AFailingProtocolCallbackIsReportedWithItsProtocol)
{
    dTHX;
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    // The replacement for Zel::Error drops its first argument and keeps the others as one string
    // joined with bars, so the test can search all of the report at once.
    eval_pv("@main::wmErrors = (); sub Zel::Error { shift; push @main::wmErrors, join '|', @_ }",
            TRUE);
    // The names come to 19 and 303 characters with the prefix, so a report put together in a short
    // fixed buffer would lose the end of the second.
    for (size_t length : {16, 300}) {
        std::string name = "WM_" + std::string(length, 'P');
        Atom protocol = Zel_InternAtom(top, name.c_str());
        // The callback's message ends in a newline, which keeps Perl from adding a file and line
        // to it.
        ZelWmSetProtocol(Record(top), interp, protocol, eval_pv("sub { die qq{no\n} }", TRUE));
        // The message is built by hand as a window manager would send it: the type is WM_PROTOCOLS
        // and the first data word holds the atom of the protocol meant.
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = top->windowId;
        event.xclient.message_type = Zel_InternAtom(top, "WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)protocol;
        ZelWmProtocolEventProc(top, &event);
        Drain();
        AV *errors = get_av("main::wmErrors", 0);
        ASSERT_NE(errors, nullptr);
        ASSERT_EQ(av_count(errors), 1u) << length;
        // The shift takes the error out of the array and hands its reference to the test, which
        // drops it once the text is copied. It also leaves the array empty, so that the second
        // round can again expect exactly one.
        SV *error = av_shift(errors);
        std::string text = SvPV_nolen(error);
        SvREFCNT_dec(error);
        EXPECT_NE(text.find("(command for \"" + name + "\" window manager protocol)"),
                  std::string::npos)
            << text;
    }
}

// The window is made but not mapped, so it has a client and no frame. The close still arrives as
// one ClientMessage, but the top-level stays, unlike a framed one without a handler.
TEST_F(WmTest, ATopLevelWithoutFrameIsNotClosed)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Zel_MakeWindowExist(top);
    ASSERT_TRUE(PmTestClose(Client(top)));
    Drain();
    EXPECT_EQ(Events(ClientMessage).size(), 1u);
    EXPECT_EQ(Zel_NameToWindow(interp, ".t", app), top);
}

TEST_F(WmTest, DestroyingATopLevelDestroysItsFrame)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    Child(top, "c", 0, 0, 10, 10);
    Drain();
    // The frame's handle and the count are taken after the child has been mapped, so all three
    // windows exist and the difference is exactly 3.
    HWND frame = Frame(top);
    ULONG before = PmTestCountWindows();
    Zel_DestroyWindow(top);
    Drain();
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, frame));
    EXPECT_EQ(PmTestCountWindows(), before - 3) << "frame, client and child";
}

TEST_F(WmTest, ATopLevelNeverMappedGoesWithItsParent)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Zel_MakeWindowExist(top);
    // The top-level's window is made before its parent's. Without a frame it has to go when the
    // parent is destroyed, although no call names it.
    Zel_MakeWindowExist(app);
    HWND own = Client(top);
    Zel_DestroyWindow(app);
    // TearDown destroys the main window unless this is null, so clearing it prevents a second
    // destruction.
    app = nullptr;
    Drain();
    EXPECT_FALSE(WinIsWindow(zelOS2.hab, own));
    EXPECT_EQ(PmTestCountWindows(), 0u);
}

TEST_F(WmTest, ThePortsOwnFrameChangesAreNotTheUsers)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    Zel_GeometryRequest(top, 300, 150);
    Drain();
    EXPECT_EQ(Query(Frame(top)).swp.cx, 300 + decorWidth());
    // A width of -1 in the record means that no size was asked for by the user or by wm geometry,
    // and the request decides. Had the port mistaken its own resize for the user's, 300 would
    // stand here and the next request would be ignored.
    EXPECT_EQ(Record(top)->width, -1) << "still following the request";
    Zel_GeometryRequest(top, 250, 120);
    Drain();
    EXPECT_EQ(top->winChanges.width, 250);

    PMTESTWINDOW frame = Query(Frame(top));
    // The sizes passed are the frame's, decoration included, so the client comes out at 400 by
    // 200.
    ASSERT_TRUE(PmTestUserSize(Frame(top), frame.xTop, frame.yTop, 400 + decorWidth(),
                               200 + decorHeight()));
    Drain();
    EXPECT_EQ(Record(top)->width, 400) << "the user's size is kept";
    // The user's size now outranks the request: 260 by 130 is recorded as wanted but changes
    // nothing on the screen.
    Zel_GeometryRequest(top, 260, 130);
    Drain();
    EXPECT_EQ(top->winChanges.width, 400);
    EXPECT_EQ(top->winChanges.height, 200);
}

TEST_F(WmTest, AUserMoveIsReportedAndCountsFromTheTopLeft)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    // The place first counts from the right and bottom edges. After the user's move it has to
    // count from the left and top, or the query would answer with minus signs.
    ASSERT_EQ(Wm({"geometry", ".t", "-0-0"}), 0) << Result();
    Map(top);
    Forget();
    ASSERT_TRUE(PmTestUserMove(Frame(top), 70, 80));
    Drain();
    std::vector<XEvent> configures = Events(ConfigureNotify);
    ASSERT_FALSE(configures.empty());
    EXPECT_EQ(configures.back().xconfigure.x, 70);
    EXPECT_EQ(configures.back().xconfigure.y, 80);
    ASSERT_EQ(Wm({"geometry", ".t"}), 0);
    EXPECT_EQ(Result(), "200x100+70+80");
}

// With no place asked for, the platform chooses one. A later resize has to send the frame back to
// that corner and not to some default of the port's own.
TEST_F(WmTest, AFramePlacedByThePlatformStaysWhereItWasPut)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Map(top);
    PMTESTWINDOW placed = Query(Frame(top));
    Zel_GeometryRequest(top, 300, 100);
    Drain();
    PMTESTWINDOW resized = Query(Frame(top));
    EXPECT_EQ(resized.xTop, placed.xTop);
    EXPECT_EQ(resized.yTop, placed.yTop);
    EXPECT_EQ(resized.swp.cx, 300 + decorWidth());
}

TEST_F(WmTest, RestackingPutsFramesAboveOrBelowEachOther)
{
    Zel_Window *a = Toplevel("a"), *b = Toplevel("b");
    Map(a);
    // The second window has not been mapped and has no frame yet, so the restacking must create
    // one before it can be used as the sibling.
    ZelWmRestackToplevel(a, Below, b);
    ASSERT_NE(Frame(b), NULLHANDLE) << "a top-level restacked is framed first";
    // The order number grows from front to back: the greater one lies below.
    EXPECT_GT(Query(Frame(a)).ulZOrder, Query(Frame(b)).ulZOrder);
    ZelWmRestackToplevel(a, Above, b);
    EXPECT_LT(Query(Frame(a)).ulZOrder, Query(Frame(b)).ulZOrder);
}

TEST_F(WmTest, ATitleSetAfterTheMapShowsInTheFrame)
{
    Zel_Window *top = Toplevel("t");
    Map(top);
    ASSERT_EQ(Wm({"title", ".t", "Hello"}), 0) << Result();
    EXPECT_EQ(windowText(Frame(top)), "Hello");
}

// A child placed before its top-level has its size, and the user's
// sizing of the frame: the client changes height under its children,
// which stay where X put them.
TEST_F(WmTest, ChildrenKeepTheirPlaceAsTheirFramedTopLevelChangesHeight)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    Zel_Window *child = Child(top, "c", 10, 20, 30, 40);
    // Making the child makes its parent's window too, at a height that is not yet 100. The child's
    // platform place, counted from the bottom, is therefore worked out from a height that the map
    // then changes.
    Zel_MakeWindowExist(child);
    ASSERT_NE(Query(Client(top)).swp.cy, 100) << "made before the top-level's size";
    Map(top);
    auto offset = [&] {
        PMTESTWINDOW c = Query(Client(child)), t = Query(Client(top));
        return std::make_pair(c.xTop - t.xTop, c.yTop - t.yTop);
    };
    EXPECT_EQ(offset(), std::make_pair(10L, 20L)) << "after the first map";

    PMTESTWINDOW frame = Query(Frame(top));
    // Both heights start from the first frame. Its client is 100 high, so the client becomes 190
    // and then 70, which still holds the child that ends at 20 + 40 = 60.
    for (LONG height : {frame.swp.cy + 90, frame.swp.cy - 30}) {
        ASSERT_TRUE(PmTestUserSize(Frame(top), frame.xTop, frame.yTop, frame.swp.cx, height));
        Drain();
        ASSERT_EQ(Query(Client(top)).swp.cy, height - decorHeight());
        EXPECT_EQ(offset(), std::make_pair(10L, 20L)) << "a frame " << height << " high";
    }
}

// The core moves and sizes a top-level as any window, by the frame's
// corner on the screen and the client's size; its frame follows, with
// the client in place inside it.
TEST_F(WmTest, MovingAndSizingAFramedTopLevelMovesAndSizesItsFrame)
{
    // Each case starts at +30+40 with a client of 200 by 100. The numbers are the frame's corner
    // and the client's size expected afterwards, so a value the change does not touch keeps its
    // start.
    const struct {
        const char *what;
        std::function<void(Zel_Window *)> change;
        int x, y, width, height;
    } cases[] = {
        {"resized", [](Zel_Window *w) { Zel_ResizeWindow(w, 260, 130); }, 30, 40, 260, 130},
        {"moved", [](Zel_Window *w) { Zel_MoveWindow(w, 70, 80); }, 70, 80, 200, 100},
        {"moved and resized", [](Zel_Window *w) { Zel_MoveResizeWindow(w, 70, 80, 260, 130); },
         70, 80, 260, 130},
        {"configured",
         [](Zel_Window *w) {
             // The mask names x and height only. The zeros in the other fields must be ignored,
             // which leaves y at 40 and the width at 200.
             XWindowChanges values = {};
             values.x = 70;
             values.height = 130;
             Zel_ConfigureWindow(w, CWX | CWHeight, &values);
         },
         70, 40, 200, 130},
        {"given an internal border", [](Zel_Window *w) { Zel_SetInternalBorder(w, 5); }, 30, 40,
         200, 100},
    };
    int n = 0;
    for (const auto &c : cases) {
        // A new top-level for every case, so that no place or size carries over from the one
        // before.
        std::string name = "t" + std::to_string(n++);
        Zel_Window *top = Toplevel(name.c_str(), 200, 100);
        ASSERT_EQ(Wm({"geometry", top->path, "+30+40"}), 0) << Result();
        Map(top);
        Forget();
        c.change(top);
        Drain();
        PMTESTWINDOW frame = Query(Frame(top));
        EXPECT_EQ(frame.xTop, c.x) << c.what;
        EXPECT_EQ(frame.yTop, c.y) << c.what;
        EXPECT_EQ(frame.swp.cx, c.width + decorWidth()) << c.what;
        EXPECT_EQ(frame.swp.cy, c.height + decorHeight()) << c.what;
        PMTESTWINDOW client = Query(Client(top));
        EXPECT_EQ(client.hwndParent, Frame(top)) << c.what;
        EXPECT_EQ(client.swp.x, zelOS2.sizeBorderWidth) << c.what;
        EXPECT_EQ(client.swp.y, zelOS2.sizeBorderHeight) << c.what;
        EXPECT_EQ(client.swp.cx, c.width) << c.what;
        EXPECT_EQ(client.swp.cy, c.height) << c.what;
        // The core's own record must agree with the platform's windows: x and y are the frame's
        // corner, while width and height are the client's.
        const XWindowChanges &changes = top->winChanges;
        EXPECT_EQ(std::vector<int>({changes.x, changes.y, changes.width, changes.height}),
                  std::vector<int>({c.x, c.y, c.width, c.height}))
            << c.what;
        std::vector<XEvent> configures = Events(ConfigureNotify);
        ASSERT_FALSE(configures.empty()) << c.what;
        // The last notification is the one compared, since a change may be told in more than one
        // step.
        const XConfigureEvent &told = configures.back().xconfigure;
        EXPECT_EQ(std::vector<int>({told.x, told.y, told.width, told.height}),
                  std::vector<int>({c.x, c.y, c.width, c.height}))
            << c.what;
    }
}

// A place and size given so are the frame's from then on: a request that
// comes back to the size the frame had before sizes it again, where it
// was put.
TEST_F(WmTest, APlaceAndSizeGivenToATopLevelAreKept)
{
    Zel_Window *top = Toplevel("t", 200, 100);
    // Starting from the far edges shows that the place given later replaces the kind of counting
    // too, not just the numbers.
    ASSERT_EQ(Wm({"geometry", ".t", "-0-0"}), 0) << Result();
    Map(top);
    Zel_MoveResizeWindow(top, 70, 80, 260, 130);
    Drain();
    // Both requests are made before any event runs. The second returns to 200 by 100, the size of
    // the first map, so an update that compared with that old size would find nothing to do and
    // leave 260 by 130.
    Zel_GeometryRequest(top, 250, 120);
    Zel_GeometryRequest(top, 200, 100);
    Drain();
    PMTESTWINDOW frame = Query(Frame(top));
    EXPECT_EQ(frame.xTop, 70) << "counted from the top-left";
    EXPECT_EQ(frame.yTop, 80);
    EXPECT_EQ(frame.swp.cx, 200 + decorWidth()) << "the request is followed again";
    EXPECT_EQ(frame.swp.cy, 100 + decorHeight());
    ASSERT_EQ(Wm({"geometry", ".t"}), 0);
    EXPECT_EQ(Result(), "200x100+70+80");
}
