// "bind" and "bindtags", and events reaching the bindings of a window's
// tags in tag order.
#include "general_fixture.h"

namespace {

// Helpers that go through the command procedures with real argument values. A binding may be a
// callback or a text, and a tag list is one array reference, which plain words can't express.
class BindCommands : public GeneralTest {
  protected:
    // Gives back the status and leaves the result for the caller to check. The command is an Arg
    // so that a Recorder callback, an empty text (delete) and a "+" text (append) can all be
    // passed.
    int Bind(const char *object, const char *pattern, Arg command)
    {
        return RunArgs(Zel_BindCmd, {Text("bind"), Text(object), Text(pattern), command});
    }
    // A failed query is reported here without ending the test, and the texts of whatever result
    // there is are still returned.
    Strings Tags(const char *path)
    {
        EXPECT_EQ(Run(Zel_BindtagsCmd, {"bindtags", path}), 0) << Result();
        return ResultTexts();
    }
    int SetTags(const char *path, std::vector<const char *> tags)
    {
        dTHX;
        // av_push takes over the reference to each new string, and newRV_noinc takes over the only
        // reference to the array. The mortal reference therefore frees everything when it goes;
        // newRV would add a count and leak the array.
        AV *list = newAV();
        for (const char *tag : tags) {
            av_push(list, newSVpv(tag, 0));
        }
        return RunArgs(Zel_BindtagsCmd, {Text("bindtags"), Text(path),
                                     sv_2mortal(newRV_noinc((SV *)list))});
    }
    // The event is handed straight to the dispatcher and not queued, so the callbacks have already
    // run when this returns. Each caller gives the window an id first.
    void Press(Zel_Window *winPtr)
    {
        XEvent event = eventFor(winPtr, ButtonPress);
        event.xbutton.button = 1;
        Zel_HandleEvent(&event);
    }
};

TEST_F(BindCommands, CreateQueryListDelete)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    giveId(a, 0x2000);
    ASSERT_EQ(Bind(".a", "<Button-1>", Recorder("one")), 0) << Result();
    EXPECT_EQ(Result(), "");
    ASSERT_EQ(Bind(".a", "<Key-x>", Recorder("x")), 0) << Result();

    // "<1>" is another spelling of "<Button-1>", so it must find the binding made above.
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".a", "<1>"}), 0);
    Strings bound = ResultTexts();
    ASSERT_EQ(bound.size(), 1u) << "the callback of the pattern";
    dTHX;
    // ResultTexts would reduce the element to text, so the raw value is fetched to check its
    // class. sv_isa matches that exact class and does not accept a derived one.
    SV *callback = *av_fetch(FetchArrayEntry(interp, "test", 0, "_ZEL_RESULT_"), 0, 0);
    EXPECT_TRUE(sv_isa(callback, "Zel::Callback"));

    // The listing uses its own spelling of each pattern: "<Key-x>" comes back as "x".
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".a"}), 0);
    EXPECT_EQ(ResultTexts(), Strings({"x", "<Button-1>"})) << "newest first";

    Press(a);
    EXPECT_EQ(Ran(), Strings({"one"}));

    ASSERT_EQ(Bind(".a", "<1>", Text("")), 0) << "an empty command deletes";
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".a"}), 0);
    EXPECT_EQ(ResultTexts(), Strings({"x"}));
    // Ran is not cleared between presses, so a single "one" after the second press means that this
    // press added nothing.
    Press(a);
    EXPECT_EQ(Ran(), Strings({"one"})) << "nothing runs any more";
    EXPECT_EQ(Bind(".a", "<1>", Text("")), 0) << "deleting what is not bound is no error";
}

// Asking about a pattern that does not parse succeeds with an empty list; only binding to it is an
// error.
TEST_F(BindCommands, UnboundAndBadPatterns)
{
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".", "<Button-2>"}), 0);
    EXPECT_EQ(ResultTexts(), Strings{}) << "an unbound pattern gives nothing";
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".", "<Bogus>"}), 0);
    EXPECT_EQ(ResultTexts(), Strings{}) << "nor does a pattern that does not parse";
    EXPECT_EQ(Bind(".", "<Bogus>", Recorder("x")), 1);
    EXPECT_EQ(Result(), "bad event type or keysym \"Bogus\"");
}

// A name without a leading dot is a tag and need not match any window: no widget of class Frame
// exists here.
TEST_F(BindCommands, TagsAreObjectsOfTheirOwn)
{
    ASSERT_EQ(Bind("Frame", "<1>", Recorder("class")), 0) << Result();
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", "Frame"}), 0);
    EXPECT_EQ(ResultTexts(), Strings({"<Button-1>"}));
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", "."}), 0);
    EXPECT_EQ(ResultTexts(), Strings{}) << "the window has none";
}

TEST_F(BindCommands, PlusAppends)
{
    ASSERT_EQ(Bind(".", "<1>", Text("+first")), 0) << "appending to nothing binds";
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".", "<1>"}), 0);
    dTHX;
    SV *callback = *av_fetch(FetchArrayEntry(interp, "test", 0, "_ZEL_RESULT_"), 0, 0);
    // This has to be a reference before SvRV may be applied on the next line, hence the fatal form
    // of the check.
    ASSERT_TRUE(SvROK(callback));
    EXPECT_STREQ(SvPV_nolen(SvRV(callback)), "first") << "the text after the +";

    EXPECT_EQ(Bind(".", "<1>", Text("+second")), 1);
    EXPECT_EQ(Result(), "Append bindings not implemeted");
    ASSERT_EQ(Run(Zel_BindCmd, {"bind", ".", "<1>"}), 0);
    // The query has replaced the result, so the element is fetched again; the earlier pointer
    // belongs to the previous result.
    callback = *av_fetch(FetchArrayEntry(interp, "test", 0, "_ZEL_RESULT_"), 0, 0);
    EXPECT_STREQ(SvPV_nolen(SvRV(callback)), "first") << "the binding stays";
}

// The defaults are the path, the class, the nearest top-level and "all". A window that is itself a
// top-level has three tags, since its path is already the first.
TEST_F(BindCommands, DefaultTags)
{
    Zel_Window *top = Toplevel(app, "t", "Toplevel");
    Widget(top, "b", "Button");
    Widget(app, "f", "Frame");
    EXPECT_EQ(Tags(".t.b"), Strings({".t.b", "Button", ".t", "all"}));
    EXPECT_EQ(Tags(".f"), Strings({".f", "Frame", ".", "all"}));
    EXPECT_EQ(Tags("."), Strings({".", "Demo", "all"}));
    EXPECT_EQ(Tags(".t"), Strings({".t", "Toplevel", "all"}));
}

TEST_F(BindCommands, SetTagsAndBackToDefaults)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    ASSERT_EQ(SetTags(".a", {"all", ".a", "Special"}), 0) << Result();
    EXPECT_EQ(Tags(".a"), Strings({"all", ".a", "Special"}));
    // The count shows whether the window has tags of its own. At 0 the query works out the
    // defaults instead, as the next steps check.
    EXPECT_EQ(a->bindTagCount, 3);

    ASSERT_EQ(Run(Zel_BindtagsCmd, {"bindtags", ".a", ""}), 0);
    EXPECT_EQ(a->bindTagCount, 0) << "an empty text: the defaults";
    EXPECT_EQ(Tags(".a"), Strings({".a", "Frame", ".", "all"}));

    ASSERT_EQ(SetTags(".a", {"One"}), 0);
    // Freeing must also clear the pointer, so that the following query falls back to the defaults
    // and does not read released tags.
    ZelFreeBindingTags(a);
    EXPECT_EQ(a->bindTags, nullptr);
    EXPECT_EQ(Tags(".a"), Strings({".a", "Frame", ".", "all"}));

    ASSERT_EQ(SetTags(".a", {}), 0);
    EXPECT_EQ(Tags(".a"), Strings({".a", "Frame", ".", "all"})) << "no tags: the defaults";
}

TEST_F(BindCommands, EventsRunTheTagsInOrder)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    giveId(a, 0x2000);
    ASSERT_EQ(Bind(".a", "<1>", Recorder("window")), 0);
    ASSERT_EQ(Bind("Frame", "<1>", Recorder("class")), 0);
    ASSERT_EQ(Bind(".", "<1>", Recorder("top")), 0);
    ASSERT_EQ(Bind("all", "<1>", Recorder("all")), 0);
    Press(a);
    EXPECT_EQ(Ran(), Strings({"window", "class", "top", "all"})) << "the default tags";

    // The record still holds the four entries of the first press. The second adds "all", "class"
    // and "window" in the new tag order, seven in total.
    ASSERT_EQ(SetTags(".a", {"all", ".nowhere", "Frame", ".a"}), 0);
    Press(a);
    EXPECT_EQ(Ran(), Strings({"window", "class", "top", "all", "all", "class", "window"}))
        << "a path that names no window stands for nothing; the others still run";
}

// A path tag is kept as a name and looked up when an event comes, so it may be set before its
// window exists. The binding has to wait until .later is made, because "bind" refuses an unknown
// path.
TEST_F(BindCommands, PathTagsFollowTheWindowOfThatPath)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    giveId(a, 0x2000);
    ASSERT_EQ(SetTags(".a", {".later"}), 0);
    Press(a);
    EXPECT_EQ(Ran(), Strings{});
    Widget(app, "later", "Frame");
    ASSERT_EQ(Bind(".later", "<1>", Recorder("later")), 0) << Result();
    Press(a);
    EXPECT_EQ(Ran(), Strings({"later"})) << "the tag names the window made since";
}

TEST_F(BindCommands, BreakStopsTheLaterTags)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    giveId(a, 0x2000);
    dTHX;
    // Dying with this text is how a callback asks for the later tags to be skipped. The newline
    // matters: without it Perl appends the place of the die to the message. The push comes first,
    // so the callback is still recorded.
    ASSERT_EQ(Bind(".a", "<1>", sv_2mortal(newSVsv(eval_pv(
                  "sub { push @main::ran, 'window'; die qq(_ZEL_BREAK_\\n) }", TRUE)))), 0);
    ASSERT_EQ(Bind("Frame", "<1>", Recorder("class")), 0);
    Press(a);
    EXPECT_EQ(Ran(), Strings({"window"}));
}

// Twenty-five tags on one window must all run, in order, whatever room the dispatcher sets aside
// for the usual few.
TEST_F(BindCommands, MoreTagsThanTheLocalRoom)
{
    Zel_Window *a = Widget(app, "a", "Frame");
    giveId(a, 0x2000);
    std::vector<std::string> names;
    for (int i = 0; i < 25; i++) {
        names.push_back("T" + std::to_string(i));
    }
    std::vector<const char *> tags;
    // The pointers are taken only now that names is complete. Adding to it could move its strings
    // and leave earlier c_str() pointers dangling.
    for (const std::string &name : names) {
        tags.push_back(name.c_str());
        ASSERT_EQ(Bind(name.c_str(), "<1>", Recorder(name.c_str())), 0);
    }
    ASSERT_EQ(SetTags(".a", tags), 0);
    Press(a);
    EXPECT_EQ(Ran(), Strings(names.begin(), names.end()));
}

} // namespace
