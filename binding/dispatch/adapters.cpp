/*
 * adapters.cpp --
 *
 *	The bodies of the Perl functions that reach command procedures: the
 *	widget method adapter shared by every widget method entry, and the
 *	argument adapters of the core commands.  A core command is called as
 *	a function (Zel::pack($w, ...)) or as a method ($w->pack(...)); each
 *	adapter rearranges the Perl arguments into the argument vector its
 *	command expects, then runs the command through Call_Zel.
 *
 *	Positions count from 0.  After the rearrangement the first item is
 *	replaced by the command name unless the rule inserts the name in
 *	front.
 */
#include "binding/dispatch/dispatch.h"
#include "binding/interp/interp.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"

#include <string.h>

/*
 * NameFromCv --
 *
 *	The unqualified name of the running Perl function ("pack" for
 *	Zel::pack), as a temporary string.
 */
extern "C" Arg
NameFromCv(CV *cv)
{
    dTHX;
    if (cv == NULL) {
        croak("No CV passed");
    }
    GV *gv = CvGV(cv);
    if (gv == NULL) {
        return sv_2mortal(newSVpvs(""));
    }
    return newSVpvn_flags(GvNAME(gv), GvNAMELEN(gv), SVs_TEMP);
}

/*
 * InsertArg --
 *
 *	Inserts a value into the running call's arguments (those above mark)
 *	before the one at index, growing the stack if needed.  Returns the new
 *	item count.  The stack may move: callers address items through ax.
 */
extern "C" int
InsertArg(SV **mark, int index, SV *value)
{
    dTHX;
    SSize_t base = mark - PL_stack_base;
    dSP;
    int items = (int)(SP - mark);
    EXTEND(SP, 1);
    mark = PL_stack_base + base;
    for (int i = items; i > index; i--) {
        mark[i + 1] = mark[i];
    }
    mark[index + 1] = value;
    PL_stack_sp = mark + items + 1;
    return items + 1;
}

/*
 * FindInterpAndWindow --
 *
 *	Fills a zeroed dispatch record for a core command: the interpreter of
 *	the first toolkit object among the items and, with wantWindow, its
 *	application's main window as client data.  Without such an item, the
 *	interpreter kept in $Zel::_Interp, made there on first need.  Returns
 *	the index of that item, or -1.
 */
extern "C" int
FindInterpAndWindow(Lang_CmdInfo *info, Mox_CmdProc *proc, int wantWindow,
                    int items, SV **args)
{
    dTHX;
    memset(info, 0, sizeof(*info));
    info->proc = proc;
    for (int i = 0; i < items; i++) {
        Lang_CmdInfo *object = WindowCommand(args[i], NULL, 0);
        if (object == NULL || object->interp == NULL) {
            continue;
        }
        info->interp = object->interp;
        if (wantWindow) {
            info->clientData = object->window != NULL
                ? WidgetMainWindow(object->window)
                : Zel_MainWindow(object->interp);
        }
        return i;
    }

    SV *holder = get_sv("Zel::_Interp", GV_ADD);
    if (!SvROK(holder)) {
        /* The variable owns the record's first reference (LangExit drops
         * both it and the reference the variable's value holds). */
        Mox_Interp *interp = Mox_CreateInterp();
        sv_setsv(holder, sv_2mortal(newRV_inc((SV *)interp)));
    }
    info->interp = (Mox_Interp *)SvRV(holder);
    return -1;
}

int
ZelIsOptionLike(pTHX_ SV *sv)
{
    if (!SvPOK(sv)) {
        return 0;
    }
    const char *s = SvPVX(sv);
    STRLEN length = SvCUR(sv);
    if (length < 2 || s[0] != '-' || !isALPHA_A(s[1])) {
        return 0;
    }
    for (STRLEN i = 2; i < length; i++) {
        if (!isWORDCHAR_A(s[i])) {
            return 0;
        }
    }
    return 1;
}

namespace {

/* A subcommand word such as forget: a string that is not option-like. */
int
isSubcommand(pTHX_ SV *sv)
{
    return SvPOK(sv) && !ZelIsOptionLike(aTHX_ sv);
}

int
isString(pTHX_ SV *sv, const char *text)
{
    return SvPOK(sv) && strcmp(SvPVX(sv), text) == 0;
}

/* The command procedure an adapter entry carries as its client word. */
Mox_CmdProc *
entryProc(CV *cv)
{
    return (Mox_CmdProc *)CvXSUBANY(cv).any_ptr;
}

__attribute__((noreturn)) void
usageError(pTHX_ SV *name, int items, SV **args)
{
    LangDumpVec(SvPV_nolen(name), items, args);
    croak("Usage $widget->%s(...)", SvPV_nolen(name));
}

} // namespace

/* Every adapter ends alike: the command's values from the first item on. */
#define ZEL_MARK (PL_stack_base + ax - 1)
#define ZEL_FINISH(info)                                   \
    do {                                                   \
        int count_ = Call_Zel(&(info), items, &ST(0));     \
        XSRETURN(count_);                                  \
    } while (0)

/*
 * XStoWidgetMethod --
 *
 *	A method of a widget or image object: the method name (the entry's
 *	client word) goes in behind the object, and the object's own command
 *	runs.
 */
extern "C" XSPROTO(XStoWidgetMethod)
{
    dXSARGS;
    Lang_CmdInfo *info = WindowCommand(items > 0 ? ST(0) : &PL_sv_undef, NULL, 1);
    items = InsertArg(ZEL_MARK, 1, (SV *)CvXSUBANY(cv).any_ptr);
    int count = Call_Zel(info, items, &ST(0));
    XSRETURN(count);
}

/* winfo, wm, grab, focus, property: the widget goes behind the
 * subcommand and its option words ("winfo containing -displayof .w 10 20"). */
extern "C" XSPROTO(XStoSubCmd)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    int index = FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0));
    if (index < 0) {
        croak("%s is not a Zel Window", LangString(items > 0 ? ST(0) : NULL));
    }
    if (index == 0) {
        SV *widget = ST(0);
        int old = items;
        items = InsertArg(ZEL_MARK, old, widget);
        int place = old == 1 ? 1 : 2;
        for (int i = old - 1; i >= 2; i--) {
            if (ZelIsOptionLike(aTHX_ ST(i))) {
                place = i + 1;
                break;
            }
            ST(i + 1) = ST(i);
        }
        ST(place) = widget;
    }
    ST(0) = name;
    ZEL_FINISH(info);
}

/* pack, place, form: "pack .w -side left", "pack forget .w". */
extern "C" XSPROTO(XStoGeometry)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0)) != 0) {
        usageError(aTHX_ name, items, &ST(0));
    }
    int place = items > 1 && isSubcommand(aTHX_ ST(1)) ? 2 : 1;
    items = InsertArg(ZEL_MARK, place, ST(0));
    ST(0) = name;
    ZEL_FINISH(info);
}

/* grid: every item unchanged behind the name. */
extern "C" XSPROTO(XStoGrid)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0));
    items = InsertArg(ZEL_MARK, 0, name);
    ZEL_FINISH(info);
}

/* clipboard, bell: "bell -displayof .w". */
extern "C" XSPROTO(XStoDisplayof)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0)) != 0) {
        usageError(aTHX_ name, items, &ST(0));
    }
    SV *widget = ST(0);
    int place = items > 1 && isSubcommand(aTHX_ ST(1)) ? 2 : 1;
    InsertArg(ZEL_MARK, place, newSVpvs_flags("-displayof", SVs_TEMP));
    items = InsertArg(ZEL_MARK, place + 1, widget);
    ST(0) = name;
    ZEL_FINISH(info);
}

/* bindtags, destroy, raise, lower, selection: "destroy .w". */
extern "C" XSPROTO(XStoWindowArgs)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0)) < 0) {
        usageError(aTHX_ name, items, &ST(0));
    }
    if (isString(aTHX_ ST(0), "Zel")) {
        ST(0) = name;
    } else {
        items = InsertArg(ZEL_MARK, 0, name);
    }
    ZEL_FINISH(info);
}

/* option: "option get .w name Class".  The procedure is read from the
 * option-command word at every call. */
extern "C" XSPROTO(XStoOption)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, LangOptionCommand, 1, items, &ST(0)) < 0) {
        usageError(aTHX_ name, items, &ST(0));
    }
    if (items >= 2 && isString(aTHX_ ST(1), "get")) {
        items = InsertArg(ZEL_MARK, 2, ST(0));
    }
    ST(0) = name;
    ZEL_FINISH(info);
}

/* image: the object goes behind every subcommand that names images. */
extern "C" XSPROTO(XStoImage)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0)) < 0) {
        usageError(aTHX_ name, items, &ST(0));
    }
    if (items >= 2 && SvPOK(ST(1)) && !isString(aTHX_ ST(1), "create")
        && !isString(aTHX_ ST(1), "names") && !isString(aTHX_ ST(1), "types")) {
        items = InsertArg(ZEL_MARK, 2, ST(0));
    }
    ST(0) = name;
    ZEL_FINISH(info);
}

/* Widget-creating commands and the like: the widget only finds the
 * application. */
extern "C" XSPROTO(XStoCommand)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0)) != 0) {
        croak("Usage $widget->%s(...)\n%s is not a Zel object", SvPV_nolen(name),
              LangString(items > 0 ? ST(0) : NULL));
    }
    ST(0) = name;
    ZEL_FINISH(info);
}

/* after: no window needed; the client data is the one recorded for the
 * command name with Mox_SetCommandInfo. */
extern "C" XSPROTO(XStoNoWindow)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    FindInterpAndWindow(&info, entryProc(cv), 0, items, &ST(0));

    HV *commands = FetchHashEntry(info.interp, "XStoNoWindow", 0, ZEL_CMD_INFO_KEY);
    SV **entry = commands == NULL ? NULL
        : hv_fetch(commands, SvPVX(name), (I32)SvCUR(name), 0);
    if (entry != NULL) {
        if (!SvPOK(*entry) || SvCUR(*entry) != sizeof(Mox_CmdInfo)) {
            croak("%s corrupted", ZEL_CMD_INFO_KEY);
        }
        info.clientData = ((Mox_CmdInfo *)SvPVX(*entry))->clientData;
    }

    if (items == 0 || (!sv_isobject(ST(0)) && !isString(aTHX_ ST(0), "Zel"))) {
        items = InsertArg(ZEL_MARK, 0, name);
    } else {
        ST(0) = name;
    }
    ZEL_FINISH(info);
}

/* bind: "bind .w <1> cb", or "bind Button <1> cb" for a tag. */
extern "C" XSPROTO(XStoBind)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    if (FindInterpAndWindow(&info, entryProc(cv), 1, items, &ST(0)) < 0) {
        usageError(aTHX_ name, items, &ST(0));
    }
    if (items < 2 || LangString(ST(1))[0] == '<') {
        items = InsertArg(ZEL_MARK, 0, name);
    } else {
        ST(0) = name;
    }
    ZEL_FINISH(info);
}
