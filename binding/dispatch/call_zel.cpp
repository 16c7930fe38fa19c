/*
 * call_zel.cpp --
 *
 *	The command invoker.  Every Perl call of a command procedure ends
 *	here: a widget method, a core command through its argument adapter,
 *	a module's widget-creating command.  The procedure's status and
 *	result become Perl return values or a Perl exception.
 */
#include "binding/dispatch/dispatch.h"
#include "zel/window.h"
#include "binding/interp/interp.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"

/*
 * ResultToStack --
 *
 *	Moves the interpreter result onto the Perl stack, starting `offset`
 *	places from the top (where the first of `items` arguments was).  The
 *	result list ends up empty.  An empty result is no value in list
 *	context and one undefined value otherwise.
 */
extern "C" int
ResultToStack(Mox_Interp *interp, int items, int offset)
{
    dTHX;
    AV *result = FetchArrayEntry(interp, "ResultToStack", 0, ZEL_RESULT_KEY);
    SSize_t count = result == NULL ? 0 : av_top_index(result) + 1;
    SSize_t first = (PL_stack_sp + offset) - PL_stack_base;

    if (count > items) {
        dSP;
        EXTEND(SP, count - items);
        PUTBACK;
    }
    SV **place = PL_stack_base + first;
    if (count == 0) {
        if (GIMME_V == G_LIST) {
            return 0;
        }
        place[0] = &PL_sv_undef;
        return 1;
    }
    for (SSize_t i = count - 1; i >= 0; i--) {
        SV *value = av_pop(result);
        place[i] = sv_mortalcopy(value);
        SvREFCNT_dec(value);
    }
    return (int)count;
}

namespace {

/* Runs when the scope of a held vector is left, a croak's unwinding
 * included: the caller's frame is still there then. */
void
releaseHeld(pTHX_ void *arg)
{
    ZelHeldArgs *held = (ZelHeldArgs *)arg;
    for (int i = 0; i < held->count; i++) {
        SvREFCNT_dec(held->argv[i]);
    }
    if (held->argv != held->inline_) {
        Safefree(held->argv);
    }
    held->count = 0;
}

} // namespace

/*
 * ZelHoldArguments --
 *
 *	A procedure's argument vector: the Perl values of the call, each held
 *	for the length of the call.  It cannot be the Perl stack itself: a
 *	callback run by the procedure may grow the stack and move it.
 */
Arg *
ZelHoldArguments(pTHX_ ZelHeldArgs *held, int items, SV **args)
{
    held->count = 0;
    held->argv = held->inline_;
    if (items > (int)(sizeof(held->inline_) / sizeof(held->inline_[0]))) {
        Newx(held->argv, items, Arg);
    }
    for (int i = 0; i < items; i++) {
        held->argv[i] = SvREFCNT_inc_simple_NN(args[i]);
    }
    held->count = items;
    SAVEDESTRUCTOR_X(releaseHeld, held);
    return held->argv;
}

/*
 * Call_Zel --
 *
 *	Runs the record's procedure on `items` values starting at `args` on
 *	the Perl stack; returns how many values it left there from `args` on.
 *	Everything the call takes (the argument and interpreter references,
 *	the cleared taint flag) is undone on the savestack, so every way out
 *	restores it, a croak from inside the procedure included.
 */
extern "C" int
Call_Zel(Lang_CmdInfo *info, int items, SV **args)
{
    if (info == NULL) {
        return 1;
    }

    /* A deleted named object: its interpreter may be gone by now, so the
     * call goes no further than handing the object back. */
    if (info->proc == NULL && info->window == NULL) {
        return 1;
    }

    dTHX;
    Mox_Interp *interp = info->interp;
    SSize_t first = args - PL_stack_base;

    ENTER;
    SAVEBOOL(PL_tainted);
    TAINT_NOT;
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    SAVEFREESV((SV *)interp);
    ZelHeldArgs held;
    Arg *argv = ZelHoldArguments(aTHX_ &held, items, args);

    Mox_ResetResult(interp);
    if (info->proc == NULL) {
        SV *message = sv_2mortal(newSVpvf("%s has been deleted",
                                          info->window->path));
        LEAVE;
        croak_sv(message);
    }

    int status = info->proc(info->clientData, interp, items, argv);
    /* From here on the record may be gone: the command may have deleted
     * its own object. */

    if (status == 0) {
        SV **place = PL_stack_base + first;
        int count = ResultToStack(interp, items, (int)(place - PL_stack_sp));
        LEAVE;
        return count;
    }
    if (status == 3) {
        LEAVE;
        croak(ZEL_BREAK_TEXT);
    }
    SV *message = sv_2mortal(newSVpvf("Zel callback for %s",
                                      LangString(items > 0 ? argv[0] : NULL)));
    Mox_AddErrorInfo(interp, SvPV_nolen(message));
    sv_setpv(message, Mox_GetResult(interp));
    LEAVE;
    croak_sv(message);
}
