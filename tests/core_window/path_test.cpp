// Path names are how Perl code names windows, so every refusal must leave
// the tree, the path table and the main record's count as they were, with
// the message the program shows.  The messages need an interpreter
// record, hence the embedded Perl.
#include <gtest/gtest.h>

#include <string>

#include "hash/embedded_perl.h"
#include "window_fixture.h"

namespace {

// One creation attempt: the first two members are the inputs, and createFromPath fills in the
// rest. A brace list with only the inputs zeroes the others. The struct carries everything in and
// out because a body run by runInPerlEval gets a single void pointer.
struct PathCase {
    const char *parentDead;  // path of a window to mark dead first, or NULL
    const char *path;
    // filled in by the body
    Zel_Window *made;
    char message[200];
    int refsBefore, refsAfter, entriesBefore, entriesAfter;
};

FakeApp *pathApp;

// Runs inside the Perl eval and only takes snapshots around the one creation call. The assertions
// are made by the callers, after the eval has returned.
void
createFromPath(void *arg)
{
    PathCase *c = (PathCase *)arg;
    ZelMainInfo *mainPtr = pathApp->mainWindow->mainRec;
    Mox_Interp *interp = mainPtr->interp;
    Zel_Window *dead = NULL;

    if (c->parentDead != NULL) {
        // parentDead must name an existing window, since the result is used without a check. The
        // lookup comes before the result is reset, so that the message read later can only stem
        // from the creation.
        dead = Zel_NameToWindow(interp, c->parentDead, pathApp->mainWindow);
        dead->flags |= ZEL_ALREADY_DEAD;
    }
    Mox_ResetResult(interp);
    c->refsBefore = mainPtr->windowRefs;
    c->entriesBefore = mainPtr->pathTable.entryCount;
    c->made = Zel_CreateWindowFromPath(interp, pathApp->mainWindow, c->path,
                                       NULL);
    c->refsAfter = mainPtr->windowRefs;
    c->entriesAfter = mainPtr->pathTable.entryCount;
    snprintf(c->message, sizeof(c->message), "%s", Mox_GetResult(interp));
    // The mark lasts for this one call. Left set, it would make later cases under the same parent
    // fail for the wrong reason.
    if (dead != NULL) {
        dead->flags &= ~ZEL_ALREADY_DEAD;
    }
}

void
makeApp(void *)
{
    pathApp = newFakeApp("path:0");
    // newFakeApp makes the main record without an interpreter, so it is put in here, before
    // createFromPath reads it.
    pathApp->mainWindow->mainRec->interp = Mox_CreateInterp();
}

class Paths : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(runInPerlEval(makeApp, NULL).error, "");
        PathCase a = {NULL, ".a"}, ab = {NULL, ".a.b"};
        run(&a);
        // .a has to come first, as it is the parent that .a.b is looked up under.
        run(&ab);
        ASSERT_NE(a.made, nullptr);
        ASSERT_NE(ab.made, nullptr);
    }
    static void run(PathCase *c)
    {
        EvalOutcome outcome = runInPerlEval(createFromPath, c);
        ASSERT_EQ(outcome.error, "") << c->path;
    }
};

TEST_F(Paths, ParentIsEverythingBeforeTheLastDot)
{
    // ".top" has nothing before its last dot, so its parent is the main window. ".a.b.c" splits
    // into ".a.b" and "c", and its parent is there already from the set-up, hence exactly one more
    // reference and one more table entry.
    PathCase top = {NULL, ".top"}, deep = {NULL, ".a.b.c"};
    run(&top);
    run(&deep);
    ASSERT_NE(top.made, nullptr);
    EXPECT_EQ(top.made->parent, pathApp->mainWindow);
    ASSERT_NE(deep.made, nullptr);
    EXPECT_STREQ(deep.made->parent->path, ".a.b");
    EXPECT_STREQ(deep.made->name, "c");
    EXPECT_EQ(deep.refsAfter, deep.refsBefore + 1);
    EXPECT_EQ(deep.entriesAfter, deep.entriesBefore + 1);
}

TEST_F(Paths, RefusalsLeaveTheApplicationAsItWas)
{
    struct Refusal {
        const char *parentDead, *path, *message;
    } refusals[] = {
        {NULL, "nodot", "bad window path name \"nodot\""},
        {NULL, ".missing.x", "bad window path name \".missing\""},
        {NULL, ".Upper", "window name starts with an upper-case letter: \"Upper\""},
        {NULL, ".a", "window name \"a\" already exists in parent"},
        {NULL, ".a.b", "window name \"b\" already exists in parent"},
        {".a", ".a.new", "can't create window: parent has been destroyed"},
    };
    // Taken before the refusals, so that the lookup at the end can show that .a still leads to the
    // same record and not to a new one of that name.
    Zel_Window *a = Zel_NameToWindow(NULL, ".a", pathApp->mainWindow);
    for (const Refusal &r : refusals) {
        PathCase c = {r.parentDead, r.path};
        run(&c);
        EXPECT_EQ(c.made, nullptr) << r.path;
        EXPECT_STREQ(c.message, r.message) << r.path;
        EXPECT_EQ(c.refsAfter, c.refsBefore) << r.path;
        EXPECT_EQ(c.entriesAfter, c.entriesBefore) << r.path;
    }
    // The refused duplicate neither replaced nor joined the original.
    int named = 0;
    for (Zel_Window *w = pathApp->mainWindow->firstChild; w; w = w->nextSibling) {
        // Names are unique ids, so equal names are equal pointers and no string comparison is
        // needed.
        named += w->name == Zel_GetUid("a");
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(Zel_NameToWindow(NULL, ".a", pathApp->mainWindow), a);
}

TEST_F(Paths, DeadParentRefusesChildrenByWindowToo)
{
    // A local struct with a static member gives a plain function to pass to runInPerlEval while
    // keeping the body beside its test.
    struct Body {
        static void run(void *arg)
        {
            char *message = (char *)arg;
            Mox_Interp *interp = pathApp->mainWindow->mainRec->interp;
            Zel_Window *a = Zel_NameToWindow(interp, ".a", pathApp->mainWindow);
            Mox_ResetResult(interp);
            a->flags |= ZEL_ALREADY_DEAD;
            Zel_Window *w = Zel_CreateWindow(interp, a, "child", NULL);
            a->flags &= ~ZEL_ALREADY_DEAD;
            // The outcome and the message go into one string, so a single comparison after the
            // eval covers both. The 200 is the size of the caller's array.
            snprintf(message, 200, "%s %s", w == NULL ? "NULL" : "made",
                     Mox_GetResult(interp));
        }
    };
    char message[200];
    ASSERT_EQ(runInPerlEval(Body::run, message).error, "");
    EXPECT_STREQ(message,
                 "NULL can't create window: parent has been destroyed");
}

} // namespace
