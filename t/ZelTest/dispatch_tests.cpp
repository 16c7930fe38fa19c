/*
 * dispatch_tests.cpp --
 *
 *	Entries for the tests of command dispatch and of widget and image
 *	objects, before the core has windows or commands of its own.  The
 *	probe command stands in for a widget's command: what it does is
 *	chosen by its second word (the method name), so one object answers
 *	every case.  Windows are bare records with a path and a main-window
 *	record, which is all the binding layer reads of them.
 */
#include "test_args.h"
#include "zel/cmdinfo.h"
#include "zel/window.h"

#include <stdlib.h>
#include <string.h>

namespace {

void
appendArgv(Mox_Interp *interp, int argc, Arg *argv)
{
    for (int i = 0; i < argc; i++) {
        Mox_AppendElement(interp, LangString(argv[i]));
    }
}

/* Calls a Perl code value in list context and drops what it returns. */
void
callDiscarding(pTHX_ SV *code)
{
    dSP;
    ENTER;
    SAVETMPS;
    PUSHMARK(SP);
    PUTBACK;
    int count = call_sv(code, G_LIST);
    SPAGAIN;
    SP -= count;
    PUTBACK;
    FREETMPS;
    LEAVE;
}

/*
 * probeCommand --
 *
 *	args: the texts of its words; empty: no result; three: three values;
 *	break: status 3; fail: status 1 with a message; nested: runs the
 *	code value in word 2 (which may push many values), then answers
 *	like args; client: the text of its client data.
 */
int
probeCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    dTHX;
    const char *method = argc > 1 ? LangString(argv[1]) : "args";
    if (strcmp(method, "empty") == 0) {
        return 0;
    }
    if (strcmp(method, "three") == 0) {
        Mox_AppendElement(interp, "one");
        Mox_AppendElement(interp, "two");
        Mox_AppendElement(interp, "three");
        return 0;
    }
    if (strcmp(method, "break") == 0) {
        return 3;
    }
    if (strcmp(method, "fail") == 0) {
        Mox_AppendResult(interp, "probe failed on ", LangString(argv[0]), NULL);
        return 1;
    }
    if (strcmp(method, "nested") == 0 && argc > 2) {
        callDiscarding(aTHX_ argv[2]);
    }
    if (strcmp(method, "client") == 0) {
        Mox_AppendElement(interp, clientData ? (const char *)clientData : "(null)");
        return 0;
    }
    appendArgv(interp, argc, argv);
    return 0;
}

/* The argument vector a core adapter built, whatever its words. */
int
argvCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    appendArgv(interp, argc, argv);
    return 0;
}

/* The same, followed by the path of its client data, a window. */
int
argvWindowCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    appendArgv(interp, argc, argv);
    Mox_AppendElement(interp, clientData ? ((Zel_Window *)clientData)->path : "(null)");
    return 0;
}

int
quietCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return 0;
}

/* The same, followed by its client data, a text or "(null)". */
int
argvClientCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    appendArgv(interp, argc, argv);
    Mox_AppendElement(interp, clientData ? (const char *)clientData : "(null)");
    return 0;
}

/* A bare window: a path, a name and a main-window record naming the
 * interpreter and a main window "." of its own.  Never freed: the tests'
 * processes are short. */
Zel_Window *
newWindow(Mox_Interp *interp, const char *path)
{
    Zel_Window *window = (Zel_Window *)calloc(1, sizeof(Zel_Window));
    Zel_Window *mainWindow = (Zel_Window *)calloc(1, sizeof(Zel_Window));
    ZelMainInfo *main = (ZelMainInfo *)calloc(1, sizeof(ZelMainInfo));
    const char *dot = strrchr(path, '.');
    window->path = strdup(path);
    window->name = Zel_GetUid(dot && dot[1] ? dot + 1 : path);
    window->mainRec = main;
    mainWindow->path = strdup(".");
    mainWindow->mainRec = main;
    main->mainWindow = mainWindow;
    main->interp = interp;
    return window;
}

void
widgetDeleted(ClientData clientData)
{
    dTHX;
    Zel_Window *window = (Zel_Window *)clientData;
    zelTestLog(aTHX_ newSVpvf("deleted %s", window->path));
}

SV *
blessedCopy(pTHX_ SV *ref, SV *className)
{
    SV *copy = sv_mortalcopy(ref);
    if (className != NULL && SvOK(className)) {
        sv_bless(copy, gv_stashsv(className, GV_ADD));
    }
    return copy;
}

/*
 * failingCreator --
 *
 *	What a widget-creating command does when an option is bad: the
 *	object exists (blessed into word 2 when it is defined), the message
 *	is in the result, and the window is destroyed before returning.
 */
int
failingCreator(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    dTHX;
    Zel_Window *window = newWindow(interp, LangString(argv[1]));
    Lang_CmdInfo *info = Lang_CreateWidget(interp, window, probeCommand, window,
                                           widgetDeleted);
    blessedCopy(aTHX_ WidgetRefByName(interp, window->path), argv[2]);
    Mox_SetResult(interp, (char *)"unknown option \"-bogus\"", NULL);
    Lang_DeleteWidget(interp, info);
    return 1;
}

} // namespace

/* ZelTest::enter_probe_methods(class): the probe's words as method
 * entries Zel::<class>::<word>. */
ZELTEST_XS(enter_probe_methods)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::enter_probe_methods(class)");
    EnterWidgetMethods(SvPV_nolen(ST(0)), "args", "empty", "three", "break",
                       "fail", "nested", "client", (const char *)NULL);
    XSRETURN_EMPTY;
}

/* ZelTest::make_object(interp, name, [class]): a named object served by
 * the probe command.  ZelTest::make_widget(interp, path, [class]): a
 * widget on a bare window, served by the probe, whose delete procedure
 * logs "deleted <path>". */
static void
makeProbe(pTHX_ I32 ax, int items, int widget)
{
    if (items < 2 || items > 3) croak("Usage: ZelTest::make_*(interp, name, [class])");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    const char *name = SvPV_nolen(ST(1));
    if (widget) {
        Zel_Window *window = newWindow(interp, name);
        Lang_CreateWidget(interp, window, probeCommand, window, widgetDeleted);
    } else {
        Lang_CreateObject(interp, name, probeCommand, NULL, NULL);
    }
    ST(0) = blessedCopy(aTHX_ WidgetRefByName(interp, name), items > 2 ? ST(2) : NULL);
}

ZELTEST_XS(make_object)
{
    dXSARGS;
    makeProbe(aTHX_ ax, items, 0);
    XSRETURN(1);
}

ZELTEST_XS(make_widget)
{
    dXSARGS;
    makeProbe(aTHX_ ax, items, 1);
    XSRETURN(1);
}

/* ZelTest::delete_probe(object): what the core does when a widget's
 * window is being destroyed, or what deleting a named object does. */
ZELTEST_XS(delete_probe)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::delete_probe(object)");
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, 1);
    if (info->window != NULL) {
        Lang_DeleteWidget(info->interp, info);
    } else {
        Lang_DeleteObject(info->interp, info);
    }
    XSRETURN_EMPTY;
}

/* ZelTest::command_record(value, need): (has procedure, path or name) of
 * a toolkit object, through WindowCommand. */
ZELTEST_XS(command_record)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::command_record(value, need)");
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, (int)SvIV(ST(1)));
    if (info == NULL) XSRETURN_EMPTY;
    SP -= items;
    mXPUSHi(info->proc != NULL);
    if (info->window != NULL) {
        mXPUSHp(info->window->path, strlen(info->window->path));
    } else {
        XPUSHs(info->image ? sv_mortalcopy(info->image) : &PL_sv_undef);
    }
    PUTBACK;
}

/* ZelTest::create_failing(interp, path, [class]): runs a widget creation
 * whose option is bad through Call_Zel, as a creating command would. */
ZELTEST_XS(create_failing)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::create_failing(interp, path, [class])");
    Lang_CmdInfo info;
    memset(&info, 0, sizeof(info));
    info.proc = failingCreator;
    info.interp = zelTestInterp(aTHX_ ST(0));
    if (items == 2) {
        XPUSHs(&PL_sv_undef);
        PUTBACK;
        items = 3;
    }
    int count = Call_Zel(&info, items, &ST(0));
    XSRETURN(count);
}

/* ZelTest::adapter_command(name, \&core_entry, [kind]): defines the Perl
 * function name on the body that the core entry runs (call the entry
 * once first).  Its command answers its argument vector ("argv", the
 * default), that followed by its client data as a text ("client") or as
 * a window's path ("window"), or nothing ("quiet"). */
ZELTEST_XS(adapter_command)
{
    dXSARGS;
    if (items < 2 || items > 3 || !SvROK(ST(1)) || SvTYPE(SvRV(ST(1))) != SVt_PVCV)
        croak("Usage: ZelTest::adapter_command(name, \\&core_entry, [kind])");
    const char *kind = items > 2 ? SvPV_nolen(ST(2)) : "argv";
    Mox_CmdProc *proc = strcmp(kind, "client") == 0 ? argvClientCommand
                      : strcmp(kind, "window") == 0 ? argvWindowCommand
                      : strcmp(kind, "quiet") == 0  ? quietCommand
                                                    : argvCommand;
    CV *entry = (CV *)SvRV(ST(1));
    CV *defined = newXS(SvPV_nolen(ST(0)), CvXSUB(entry), "ZelTest");
    CvXSUBANY(defined).any_ptr = (void *)proc;
    XSRETURN_EMPTY;
}

/* ZelTest::nothing(...): an XS function that does nothing, the yardstick
 * of the dispatch benchmark. */
ZELTEST_XS(nothing)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    XSRETURN_EMPTY;
}

/* ZelTest::use_argv_option_command(flag): the option entry's procedure
 * word becomes the argv command (1) or what it was (0). */
ZELTEST_XS(use_argv_option_command)
{
    dXSARGS;
    static Mox_CmdProc *saved;
    if (items != 1) croak("Usage: ZelTest::use_argv_option_command(flag)");
    if (SvTRUE(ST(0))) {
        if (LangOptionCommand != argvCommand) saved = LangOptionCommand;
        LangOptionCommand = argvCommand;
    } else if (saved != NULL) {
        LangOptionCommand = saved;
    }
    XSRETURN_EMPTY;
}

/* ZelTest::set_command_info(interp, name, client text): records a named
 * command with Mox_SetCommandInfo; the text is kept for the process. */
ZELTEST_XS(set_command_info)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::set_command_info(interp, name, text)");
    Mox_CmdInfo record;
    memset(&record, 0, sizeof(record));
    record.proc = argvCommand;
    record.clientData = strdup(SvPV_nolen(ST(2)));
    XSRETURN_IV(Mox_SetCommandInfo(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1)), &record));
}
