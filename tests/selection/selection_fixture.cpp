/*
 * SetUp boots the main module once for the whole process and makes the application "demo", whose
 * main window and interpreter Run, Result and ExpectCases then work on. NewApp, Child and
 * AdoptClip take their window ids from one shared counter. The first two also store a widget
 * object in %W, through which Perl code reaches the same windows. TearDown lets go of the Perl
 * values first, then serves the events, and last frees the temporaries made since SetUp.
 */
#include "selection_fixture.h"

#include "binding/interp/interp.h"

extern "C" void boot_Zel(pTHX_ CV *cv);

namespace {

int
quietCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return 0;
}

// Zel::Error keeps each background error as its message and error
// information lines joined by "|".
void
bootZelOnce(pTHX)
{
    // The flag is set before the boot runs, so a boot that dies is not tried again by the next
    // test.
    static int booted;
    if (booted) {
        return;
    }
    booted = 1;
    newXS("Zel::bootstrap", boot_Zel, __FILE__);
    dSP;
    PUSHMARK(SP);
    mXPUSHs(newSVpvs("Zel"));
    PUTBACK;
    call_pv("Zel::bootstrap", G_DISCARD);
    eval_pv("our (%W, $got, @got, @errors);"
            "sub Zel::Error { shift; push @errors, join '|', @_ }", TRUE);
}

Window nextId = 0x5000;

// The widget object of a window, blessed as the Perl side would, kept as
// $W{key}.
void
registerWidget(pTHX_ Zel_Window *winPtr, const std::string &key)
{
    Mox_Interp *ip = winPtr->mainRec->interp;
    Lang_CreateWidget(ip, winPtr, quietCommand, NULL, NULL);
    SV *object = LangWidgetArg(ip, winPtr);
    // Blessing marks what the reference points to, so the copy stored below is a widget object
    // too. The hash takes over that copy.
    sv_bless(object, gv_stashpvs("Zel::Widget", GV_ADD));
    (void)hv_store(get_hv("main::W", GV_ADD), key.c_str(), (I32)key.size(),
                   newSVsv(object), 0);
}

std::string
keyOf(Zel_Window *winPtr)
{
    std::string key = winPtr->mainRec->mainWindow->name;
    return strcmp(winPtr->path, ".") == 0 ? key : key + winPtr->path;
}

} // namespace

void
SelectionTest::SetUp()
{
    dTHX;
    bootZelOnce(aTHX);
    ENTER;
    SAVETMPS;
    app = NewApp("demo");
    interp = app->mainRec->interp;
}

void
SelectionTest::TearDown()
{
    dTHX;
    eval_pv("%W = (); @errors = (); @got = (); $got = undef;", TRUE);
    Drain();
    FREETMPS;
    LEAVE;
}

Zel_Window *
SelectionTest::NewApp(const char *name, Zel_Window *sameDisplayAs)
{
    dTHX;
    Zel_Window *mainWin;
    if (sameDisplayAs == nullptr) {
        mainWin = newFakeApp(":sel")->mainWindow;
    } else {
        mainWin = ZelAllocWindow(sameDisplayAs->displayRec, 0, NULL);
        mainWin->flags |= ZEL_TOP_LEVEL;
        ZelNewMainRecord(NULL, mainWin);
    }
    // keyOf reads the name and registerWidget the interpreter, so both must be set before the
    // window is registered.
    mainWin->name = Zel_GetUid(name);
    mainWin->mainRec->interp = Mox_CreateInterp();
    giveId(mainWin, nextId++);
    registerWidget(aTHX_ mainWin, keyOf(mainWin));
    return mainWin;
}

Zel_Window *
SelectionTest::Child(Zel_Window *parent, const char *name)
{
    dTHX;
    Zel_Window *winPtr = newChild(parent, name);
    giveId(winPtr, nextId++);
    registerWidget(aTHX_ winPtr, keyOf(winPtr));
    return winPtr;
}

Zel_Window *
SelectionTest::AdoptClip(Zel_Window *anyWindow)
{
    Zel_Window *clip = ZelAllocWindow(anyWindow->displayRec, 0, NULL);
    clip->flags |= ZEL_TOP_LEVEL;
    giveId(clip, nextId++);
    ZelClipAdopt(anyWindow->displayRec, clip);
    return clip;
}

int
SelectionTest::Run(Mox_CmdProc *proc, std::vector<const char *> words)
{
    dTHX;
    std::vector<Arg> args;
    for (const char *word : words) {
        // A length of 0 makes Perl measure the word itself. The values are mortal and live until
        // FREETMPS in TearDown.
        args.push_back(sv_2mortal(newSVpv(word, 0)));
    }
    Mox_ResetResult(interp);
    return proc(app, interp, (int)args.size(), args.data());
}

void
SelectionTest::ExpectCases(Mox_CmdProc *proc, const std::vector<CommandCase> &cases)
{
    for (const CommandCase &c : cases) {
        std::string words;
        for (const char *word : c.words) {
            words += std::string(" ") + word;
        }
        EXPECT_EQ(Run(proc, c.words), c.status) << words;
        EXPECT_EQ(Result(), c.result) << words;
    }
}

std::string
SelectionTest::Result()
{
    // The text is copied before the reset, which may release it.
    std::string text = Mox_GetResult(interp);
    Mox_ResetResult(interp);
    return text;
}

std::string
SelectionTest::Perl(const std::string &code)
{
    dTHX;
    SV *value = eval_pv(code.c_str(), FALSE);
    if (SvTRUE(ERRSV)) {
        std::string error = SvPV_nolen(ERRSV);
        sv_setpvs(ERRSV, "");
        size_t at = error.rfind(" at (eval ");
        return at != std::string::npos ? error.substr(0, at) : error;
    }
    sv_setsv(get_sv("main::got", GV_ADD), value);
    return "";
}

std::string
SelectionTest::PerlText(const char *variable)
{
    dTHX;
    SV *value = eval_pv(variable, TRUE);
    return SvOK(value) ? SvPV_nolen(value) : "<undef>";
}
