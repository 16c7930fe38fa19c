/*
 * Builds a fresh interpreter and a scope for Perl temporaries around each test, makes window trees
 * for the tests to configure, and turns Perl values into strings they can compare. SetUp must run
 * before any other helper, since temporaries made through Text and Undef belong to the scope it
 * opens and live until TearDown closes it. Results and error lines are read from arrays kept with
 * the interpreter, and nested lists are flattened into text by recursion.
 */
#include "config_fixture.h"

#include <stdlib.h>

#include "binding/interp/interp.h"

namespace {

// An empty home directory, so that no user's defaults file reaches the
// database that every new application loads.
const char *
emptyHome()
{
    // mkdtemp writes the final name over the X's, so the buffer must be writable and must last.
    // The second static is initialised once, so all tests in the process share one directory.
    static char dir[] = "/tmp/zel-config-home-XXXXXX";
    static const char *made = mkdtemp(dir);
    return made;
}

} // namespace

void
ConfigTest::SetUp()
{
    dTHX;
    setenv("HOME", emptyHome(), 1);
    // These two are matched by FREETMPS and LEAVE in TearDown, in reverse order; an unmatched call
    // would upset Perl's scope stack for the next test.
    ENTER;
    SAVETMPS;
    interp = Mox_CreateInterp();
}

void
ConfigTest::TearDown()
{
    dTHX;
    Mox_DeleteInterp(interp);
    FREETMPS;
    LEAVE;
}

Zel_Window *
ConfigTest::NewApp(const char *name, const char *className)
{
    FakeApp *app = newFakeApp(":0");
    app->screen.width = kScreenWidth;
    app->screen.mwidth = kScreenWidthMM;
    Zel_Window *mainWin = app->mainWindow;
    mainWin->name = Zel_GetUid(name);
    mainWin->className = Zel_GetUid(className);
    return mainWin;
}

Zel_Window *
ConfigTest::Child(Zel_Window *parent, const char *name, const char *className)
{
    Zel_Window *winPtr = newChild(parent, name);
    winPtr->className = Zel_GetUid(className);
    return winPtr;
}

Arg
ConfigTest::Text(const char *text)
{
    dTHX;
    return sv_2mortal(newSVpv(text, 0));
}

Arg
ConfigTest::Undef()
{
    dTHX;
    return sv_newmortal();
}

std::vector<Arg>
ConfigTest::Texts(std::vector<const char *> texts)
{
    std::vector<Arg> args;
    for (const char *text : texts) {
        args.push_back(Text(text));
    }
    return args;
}

std::string
ConfigTest::Result()
{
    return Mox_GetResult(interp);
}

std::string
ValueText(SV *value)
{
    dTHX;
    if (value == NULL || !SvOK(value)) {
        return "<undef>";
    }
    if (SvROK(value) && SvTYPE(SvRV(value)) == SVt_PVAV) {
        AV *list = (AV *)SvRV(value);
        std::string text = "[";
        for (SSize_t i = 0; i <= av_len(list); i++) {
            SV **item = av_fetch(list, i, 0);
            // An empty slot in the array is passed on as NULL and reads "<undef>", so a list of a
            // and an undefined value becomes "[a <undef>]".
            text += (i ? " " : "") + ValueText(item ? *item : NULL);
        }
        return text + "]";
    }
    return SvPV_nolen(value);
}

std::vector<std::string>
ConfigTest::ResultList()
{
    dTHX;
    std::vector<std::string> items;
    AV *list = FetchArrayEntry(interp, "test", 0, "_ZEL_RESULT_");
    for (SSize_t i = 0; list != NULL && i <= av_len(list); i++) {
        SV **item = av_fetch(list, i, 0);
        items.push_back(ValueText(item ? *item : NULL));
    }
    return items;
}

std::vector<std::string>
ConfigTest::TakeErrorInfo()
{
    dTHX;
    std::vector<std::string> lines;
    AV *info = FetchArrayEntry(interp, "test", 0, "_ErrorInfo_");
    for (SSize_t i = 0; info != NULL && i <= av_len(info); i++) {
        lines.push_back(SvPV_nolen(*av_fetch(info, i, 0)));
    }
    Lang_ClearErrorInfo(interp);
    return lines;
}
