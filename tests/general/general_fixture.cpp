/*
 * Builds the application in which the general commands are tested and calls their procedures
 * directly, with its main window as client data. SetUp makes that window, gives it a widget object
 * and empties @main::ran, the Perl array that Recorder's callbacks append to and Ran reads. The
 * result is reset before each command, so ResultTexts shows only what the last one left.
 */
#include "general_fixture.h"

#include <string.h>

namespace {

// A widget object needs a command procedure; this one accepts anything and does nothing.
int
widgetProc(ClientData, Mox_Interp *, int, Arg *)
{
    return 0;
}

} // namespace

// The application must exist before its object is made. @main::ran is a Perl global, so it is
// emptied here to keep out entries of an earlier test.
void
GeneralTest::SetUp()
{
    BindTest::SetUp();
    App();
    MakeObject(app);
    dTHX;
    av_clear(get_av("main::ran", GV_ADD));
}

/* A widget object is blessed, as the Perl side makes it: the toolkit
 * reads an object as its path only then. */
void
GeneralTest::MakeObject(Zel_Window *winPtr)
{
    dTHX;
    Lang_CreateWidget(interp, winPtr, widgetProc, NULL, NULL);
    sv_bless(LangWidgetArg(interp, winPtr), gv_stashpv("GeneralTest::Widget", GV_ADD));
}

int
GeneralTest::RunArgs(Mox_CmdProc *proc, std::vector<Arg> args)
{
    Mox_ResetResult(interp);
    return proc(app, interp, (int)args.size(), args.data());
}

int
GeneralTest::Run(Mox_CmdProc *proc, std::vector<const char *> words)
{
    return RunArgs(proc, Texts(words));
}

Zel_Window *
GeneralTest::Widget(Zel_Window *parent, const char *name, const char *className)
{
    Zel_Window *winPtr = Child(parent, name, className);
    MakeObject(winPtr);
    return winPtr;
}

Zel_Window *
GeneralTest::Toplevel(Zel_Window *parent, const char *name, const char *className)
{
    Zel_Window *winPtr = Widget(parent, name, className);
    winPtr->flags |= ZEL_TOP_LEVEL;
    return winPtr;
}

// The tag is pasted between single quotes in Perl code, so it must contain no quote or backslash.
Arg
GeneralTest::Recorder(const char *tag)
{
    dTHX;
    std::string code = std::string("sub { push @main::ran, '") + tag + "' }";
    return sv_2mortal(newSVsv(eval_pv(code.c_str(), TRUE)));
}

Strings
GeneralTest::Ran()
{
    dTHX;
    Strings ran;
    AV *list = get_av("main::ran", GV_ADD);
    for (SSize_t i = 0; i <= av_len(list); i++) {
        ran.push_back(SvPV_nolen(*av_fetch(list, i, 0)));
    }
    return ran;
}

Strings
GeneralTest::ResultTexts()
{
    dTHX;
    Strings texts;
    AV *list = FetchArrayEntry(interp, "test", 0, "_ZEL_RESULT_");
    // A missing list gives no texts, and an undefined element becomes "<undef>", which keeps it
    // distinct from an empty string.
    for (SSize_t i = 0; list != NULL && i <= av_len(list); i++) {
        SV **item = av_fetch(list, i, 0);
        texts.push_back(item != NULL && SvOK(*item) ? LangString(*item) : "<undef>");
    }
    return texts;
}
