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
    if (index > items) {
        index = items;
    }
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

/* Exactly the text: a longer string with a NUL after the text is not. */
int
isString(pTHX_ SV *sv, const char *text)
{
    size_t length = strlen(text);
    return SvPOK(sv) && SvCUR(sv) == length && memcmp(SvPVX(sv), text, length) == 0;
}

} // namespace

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
    items = InsertArg(PL_stack_base + ax - 1, 1, (SV *)CvXSUBANY(cv).any_ptr);
    int count = Call_Zel(info, items, &ST(0));
    XSRETURN(count);
}

namespace {

/*
 * An adapter: where the toolkit object must be among the items, what a
 * call without it raises, and the rearrangement, which may also settle
 * the dispatch record's procedure or client data.  A rearrangement gets
 * the call's items (through ax) and the index of the object among them
 * (-1 for none), and returns their new count.
 */
enum Where { OBJECT_ANYWHERE, OBJECT_FIRST, OBJECT_OPTIONAL };
enum Failure { USAGE, NOT_A_WINDOW, NOT_AN_OBJECT };

typedef int Rearrange(pTHX_ I32 ax, int items, int index, SV *name,
                      Lang_CmdInfo *info);

struct Adapter {
    int wantWindow;
    Where where;
    Failure failure;
    Rearrange *rearrange;
};

#define ITEM(i) (PL_stack_base[ax + (i)])
#define MARK_OF(ax) (PL_stack_base + (ax) - 1)

__attribute__((noreturn)) void
refuse(pTHX_ Failure failure, SV *name, int items, SV **args)
{
    const char *first = LangString(items > 0 ? args[0] : NULL);
    switch (failure) {
    case NOT_A_WINDOW:
        croak("%s is not a Zel Window", first);
    case NOT_AN_OBJECT:
        croak("Usage $widget->%s(...)\n%s is not a Zel object", SvPV_nolen(name), first);
    default:
        LangDumpVec(SvPV_nolen(name), items, args);
        croak("Usage $widget->%s(...)", SvPV_nolen(name));
    }
}

/*
 * runAdapter --
 *
 *	The body of every core command entry: the command name, the dispatch
 *	record, the rearrangement, the call.  The entry's client word is the
 *	command procedure.
 */
void
runAdapter(pTHX_ CV *cv, const Adapter *adapter)
{
    dXSARGS;
    SV *name = NameFromCv(cv);
    Lang_CmdInfo info;
    int index = FindInterpAndWindow(&info, (Mox_CmdProc *)CvXSUBANY(cv).any_ptr,
                                    adapter->wantWindow, items, &ST(0));
    if ((adapter->where == OBJECT_FIRST && index != 0)
        || (adapter->where == OBJECT_ANYWHERE && index < 0)) {
        refuse(aTHX_ adapter->failure, name, items, &ST(0));
    }
    items = adapter->rearrange(aTHX_ ax, items, index, name, &info);
    int count = Call_Zel(&info, items, &ST(0));
    XSRETURN(count);
}

/* The name takes the first item's place. */
int
nameFirst(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    ITEM(0) = name;
    return items;
}

int
nameInFront(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    return InsertArg(MARK_OF(ax), 0, name);
}

/* winfo, wm, grab, focus, property: when the widget is the first item it
 * moves behind the subcommand and its option words, "winfo containing
 * -displayof .w 10 20"; a widget found later stays where it is. */
int
subCommand(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    if (index == 0) {
        SV *widget = ITEM(0);
        int old = items;
        items = InsertArg(MARK_OF(ax), old, widget);
        int place = old == 1 ? 1 : 2;
        for (int i = old - 1; i >= 2; i--) {
            if (ZelIsOptionLike(aTHX_ ITEM(i))) {
                place = i + 1;
                break;
            }
            ITEM(i + 1) = ITEM(i);
        }
        ITEM(place) = widget;
    }
    return nameFirst(aTHX_ ax, items, index, name, info);
}

/* Where the widget goes again: behind a subcommand word such as forget. */
int
behindSubcommand(pTHX_ I32 ax, int items)
{
    return items > 1 && isSubcommand(aTHX_ ITEM(1)) ? 2 : 1;
}

/* pack, place, form: "pack .w -side left", "pack forget .w". */
int
geometry(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    items = InsertArg(MARK_OF(ax), behindSubcommand(aTHX_ ax, items), ITEM(0));
    return nameFirst(aTHX_ ax, items, index, name, info);
}

/* clipboard, bell: "bell -displayof .w". */
int
displayof(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    SV *widget = ITEM(0);
    int place = behindSubcommand(aTHX_ ax, items);
    InsertArg(MARK_OF(ax), place, newSVpvs_flags("-displayof", SVs_TEMP));
    items = InsertArg(MARK_OF(ax), place + 1, widget);
    return nameFirst(aTHX_ ax, items, index, name, info);
}

/* bindtags, destroy, raise, lower, selection: "destroy .w"; the package
 * name as invocant gives way to the command name. */
int
windowArgs(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    if (isString(aTHX_ ITEM(0), "Zel")) {
        return nameFirst(aTHX_ ax, items, index, name, info);
    }
    return nameInFront(aTHX_ ax, items, index, name, info);
}

/* option: "option get .w name Class".  The procedure is read from the
 * option-command word at every call, so that it can be replaced. */
int
option(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    info->proc = LangOptionCommand;
    if (items >= 2 && isString(aTHX_ ITEM(1), "get")) {
        items = InsertArg(MARK_OF(ax), 2, ITEM(0));
    }
    return nameFirst(aTHX_ ax, items, index, name, info);
}

/* image: the object goes behind every subcommand that names images. */
int
image(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    if (items >= 2 && SvPOK(ITEM(1)) && !isString(aTHX_ ITEM(1), "create")
        && !isString(aTHX_ ITEM(1), "names") && !isString(aTHX_ ITEM(1), "types")) {
        items = InsertArg(MARK_OF(ax), 2, ITEM(0));
    }
    return nameFirst(aTHX_ ax, items, index, name, info);
}

/* after: no window; the client data is the one recorded for the command
 * name with Mox_SetCommandInfo. */
int
noWindow(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    HV *commands = FetchHashEntry(info->interp, "XStoNoWindow", 0, ZEL_CMD_INFO_KEY);
    SV **entry = commands == NULL ? NULL
        : hv_fetch(commands, SvPVX(name), (I32)SvCUR(name), 0);
    if (entry != NULL) {
        if (!SvPOK(*entry) || SvCUR(*entry) != sizeof(Mox_CmdInfo)) {
            croak("%s corrupted", ZEL_CMD_INFO_KEY);
        }
        info->clientData = ((Mox_CmdInfo *)SvPVX(*entry))->clientData;
    }
    if (items == 0 || (!sv_isobject(ITEM(0)) && !isString(aTHX_ ITEM(0), "Zel"))) {
        return nameInFront(aTHX_ ax, items, index, name, info);
    }
    return nameFirst(aTHX_ ax, items, index, name, info);
}

/* bind: "bind .w <1> cb"; with a tag as second word, "bind Button <1> cb". */
int
bind(pTHX_ I32 ax, int items, int index, SV *name, Lang_CmdInfo *info)
{
    if (items < 2 || LangString(ITEM(1))[0] == '<') {
        return nameInFront(aTHX_ ax, items, index, name, info);
    }
    return nameFirst(aTHX_ ax, items, index, name, info);
}

const Adapter subCmdAdapter = {1, OBJECT_ANYWHERE, NOT_A_WINDOW, subCommand};
const Adapter geometryAdapter = {1, OBJECT_FIRST, USAGE, geometry};
const Adapter gridAdapter = {1, OBJECT_OPTIONAL, USAGE, nameInFront};
const Adapter displayofAdapter = {1, OBJECT_FIRST, USAGE, displayof};
const Adapter windowArgsAdapter = {1, OBJECT_ANYWHERE, USAGE, windowArgs};
const Adapter optionAdapter = {1, OBJECT_ANYWHERE, USAGE, option};
const Adapter imageAdapter = {1, OBJECT_ANYWHERE, USAGE, image};
const Adapter commandAdapter = {1, OBJECT_FIRST, NOT_AN_OBJECT, nameFirst};
const Adapter noWindowAdapter = {0, OBJECT_OPTIONAL, USAGE, noWindow};
const Adapter bindAdapter = {1, OBJECT_ANYWHERE, USAGE, bind};

} // namespace

#define ZEL_ADAPTER(xsName, adapter) \
    extern "C" XSPROTO(xsName) { runAdapter(aTHX_ cv, &adapter); }

ZEL_ADAPTER(XStoSubCmd, subCmdAdapter)
ZEL_ADAPTER(XStoGeometry, geometryAdapter)
ZEL_ADAPTER(XStoGrid, gridAdapter)
ZEL_ADAPTER(XStoDisplayof, displayofAdapter)
ZEL_ADAPTER(XStoWindowArgs, windowArgsAdapter)
ZEL_ADAPTER(XStoOption, optionAdapter)
ZEL_ADAPTER(XStoImage, imageAdapter)
ZEL_ADAPTER(XStoCommand, commandAdapter)
ZEL_ADAPTER(XStoNoWindow, noWindowAdapter)
ZEL_ADAPTER(XStoBind, bindAdapter)
