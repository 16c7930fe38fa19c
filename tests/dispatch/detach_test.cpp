// The last state of a widget object: when the core destroys the window,
// the object leaves the interpreter record and loses its command record,
// and its methods raise "%s is not a Zel object" from then on.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "binding/zelperl.h"
#include "embedded_perl.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"

extern "C" void boot_Zel(pTHX_ CV *cv);

namespace {

int
quietCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return 0;
}

void
bootZelOnce(pTHX)
{
    static int booted;
    if (!booted) {
        booted = 1;
        newXS("Zel::bootstrap", boot_Zel, __FILE__);
        dSP;
        PUSHMARK(SP);
        mXPUSHs(newSVpvs("Zel"));
        PUTBACK;
        call_pv("Zel::bootstrap", G_DISCARD);
    }
}

// The error of Zel::configure called on the object, "" when none.
void
configureError(pTHX_ SV *object, char *error, size_t size)
{
    dSP;
    PUSHMARK(SP);
    XPUSHs(object);
    PUTBACK;
    call_pv("Zel::configure", G_DISCARD | G_EVAL);
    snprintf(error, size, "%s", SvPV_nolen(ERRSV));
}

struct Detach {
    char deletedError[128];
    char detachedError[128];
    int entryGone;
    int recordGone;
    int interpRefsDropped;
};

void
detach(void *arg)
{
    dTHX;
    Detach *out = (Detach *)arg;
    bootZelOnce(aTHX);

    Mox_Interp *interp = Mox_CreateInterp();
    static Zel_Window window;
    static ZelMainInfo main;
    window.path = (char *)".d";
    window.mainRec = &main;
    main.mainWindow = &window;
    main.interp = interp;

    Lang_CmdInfo *info = Lang_CreateWidget(interp, &window, quietCommand, NULL, NULL);
    SV *object = sv_2mortal(newSVsv(WidgetRefByName(interp, ".d")));
    sv_bless(object, gv_stashpvs("Zel::Probe", GV_ADD));

    Lang_DeleteWidget(interp, info);
    configureError(aTHX_ object, out->deletedError, sizeof(out->deletedError));

    U32 refs = SvREFCNT((SV *)interp);
    LangDeleteObjectEntry(interp, &window);
    out->interpRefsDropped = (int)(refs - SvREFCNT((SV *)interp));
    out->entryGone = !hv_exists((HV *)interp, ".d", 2);
    out->recordGone = WindowCommand(object, NULL, 0) == NULL;
    configureError(aTHX_ object, out->detachedError, sizeof(out->detachedError));

    LangDeleteObjectEntry(interp, &window);  // a second time finds nothing
    Mox_DeleteInterp(interp);
}

TEST(WidgetObject, DeletedThenDetached)
{
    Detach out;
    memset(&out, 0, sizeof(out));
    EvalOutcome outcome = runInPerlEval(detach, &out);
    ASSERT_EQ(outcome.error, "");
    EXPECT_STREQ(out.deletedError, ".d has been deleted.\n");
    EXPECT_EQ(out.entryGone, 1);
    EXPECT_EQ(out.recordGone, 1);
    EXPECT_EQ(out.interpRefsDropped, 1);
    EXPECT_NE(strstr(out.detachedError, "=HASH(0x"), nullptr) << out.detachedError;
    EXPECT_NE(strstr(out.detachedError, ") is not a Zel object.\n"), nullptr)
        << out.detachedError;
}

// A named object's name lives as long as the object: the object goes
// when its entry is replaced and nothing else holds it, its name with it.
struct NameRefs {
    U32 whileLive;
    U32 afterReplaced;
};

void
replaceNamed(void *arg)
{
    dTHX;
    NameRefs *out = (NameRefs *)arg;
    Mox_Interp *interp = Mox_CreateInterp();
    Lang_CmdInfo *info = Lang_CreateObject(interp, "img", quietCommand, NULL, NULL);
    SV *name = SvREFCNT_inc_simple_NN(info->image);
    out->whileLive = SvREFCNT(name);
    Lang_DeleteObject(interp, info);
    Lang_CreateObject(interp, "img", quietCommand, NULL, NULL);
    out->afterReplaced = SvREFCNT(name);
    SvREFCNT_dec(name);
    Mox_DeleteInterp(interp);
}

TEST(NamedObject, NameGoesWithTheObject)
{
    NameRefs out = {0, 0};
    EvalOutcome outcome = runInPerlEval(replaceNamed, &out);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(out.whileLive, 2u);
    EXPECT_EQ(out.afterReplaced, 1u);
}

} // namespace
