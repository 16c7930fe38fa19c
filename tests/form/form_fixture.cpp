// The application of the form tests, made afresh for each test.
#include "form_fixture.h"

#include <string.h>

std::ostream &
operator<<(std::ostream &os, const Placement &p)
{
    return os << "(" << p.x << ", " << p.y << ", " << p.width << " x "
              << p.height << (p.mapped ? ", mapped)" : ", unmapped)");
}

namespace {

// A word, or for one holding spaces an array of its words, made by Perl.
Arg
wordArg(pTHX_ const char *word)
{
    if (strchr(word, ' ') == NULL) {
        return sv_2mortal(newSVpv(word, 0));
    }
    // "%50 10" becomes the Perl text [split / /, q{%50 10}], which evaluates to a reference to an
    // array of "%50" and "10". The word sits between q{ and }, so any braces in it have to
    // balance.
    SV *code = sv_2mortal(newSVpvf("[split / /, q{%s}]", word));
    return eval_pv(SvPVX(code), TRUE);
}

} // namespace

void
FormTest::SetUp()
{
    OrbTest::SetUp();
    master = Window(".m");
    Zel_MoveResizeWindow(master, 0, 0, 300, 100);
    Zel_MapWindow(master);
}

void
FormTest::TearDown()
{
    // Queued events and idle work run here, while the windows they refer to still exist.
    Drain();
    OrbTest::TearDown();
}

Zel_Window *
FormTest::Window(const char *path, int width, int height, const char *screen)
{
    Zel_Window *winPtr = Zel_CreateWindowFromPath(interp, app, path, screen);
    EXPECT_NE(winPtr, nullptr) << Result();
    if (winPtr != nullptr && width > 0) {
        Zel_GeometryRequest(winPtr, width, height);
    }
    return winPtr;
}

int
FormTest::Form(const std::vector<const char *> &words)
{
    dTHX;
    std::vector<Arg> args = {sv_2mortal(newSVpvs("form"))};
    for (const char *word : words) {
        args.push_back(wordArg(aTHX_ word));
    }
    // The command is called directly, so a result left by an earlier one is cleared first;
    // otherwise Answer could report it as this one's.
    Mox_ResetResult(interp);
    return Orb_FormCmd(app, interp, (int)args.size(), args.data());
}

void
FormTest::MustForm(const std::vector<const char *> &words)
{
    std::string line;
    for (const char *word : words) {
        line += std::string(" ") + word;
    }
    // A failed ASSERT_EQ returns from MustForm alone; the calling test goes on with its next line.
    ASSERT_EQ(Form(words), MOX_OK) << "form" << line << ": " << Result();
    Result();
}

std::string
FormTest::Answer(const std::vector<const char *> &words)
{
    int status = Form(words);
    return (status == MOX_OK ? "" : "error: ") + Result();
}

int
FormTest::Drain()
{
    int steps = 0;
    // Work queued by one step is served by a later one, so the loop ends when nothing is left.
    while (Mox_DoOneEvent(DONT_WAIT)) {
        steps++;
    }
    return steps;
}

Placement
FormTest::Of(const Zel_Window *winPtr)
{
    const XWindowChanges &c = winPtr->winChanges;
    return {c.x, c.y, c.width, c.height, (winPtr->flags & ZEL_MAPPED) != 0};
}

Placement
FormTest::Of(const char *path)
{
    Zel_Window *winPtr = Zel_NameToWindow(interp, path, app);
    // EXPECT_NE does not stop the function, so a path that names no window still needs the zero
    // placement below.
    EXPECT_NE(winPtr, nullptr) << path;
    return winPtr == nullptr ? Placement{} : Of(winPtr);
}
