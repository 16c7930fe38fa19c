/*
 * widget_objects.cpp --
 *
 *	The Perl objects of widgets and named objects (images, display
 *	styles).  Each is a hash kept in the interpreter record under the
 *	widget's path or the object's name, carrying its command record as
 *	'~' magic.  A widget object is live, then deleted (its window is being
 *	destroyed: no procedure), then detached (no entry, no record).
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"

#include <string.h>

namespace {

enum { NEED_INTERP = 1, NEED_WINDOW = 2, NEED_IMAGE = 4 };

/*
 * forgetReplacedObject --
 *
 *	A deleted object keeps its entry until a new object of its name takes
 *	it; from then on nothing would clear its record's interpreter when the
 *	interpreter goes, so it lets go of it now.
 */
void
forgetReplacedObject(pTHX_ HV *record, const char *key)
{
    SV **old = hv_fetch(record, key, (I32)strlen(key), 0);
    Lang_CmdInfo *info = old != NULL ? WindowCommand(*old, NULL, 0) : NULL;
    if (info != NULL && info->proc == NULL && info->window == NULL) {
        info->interp = NULL;
    }
}

/*
 * newObject --
 *
 *	A new hash carrying a command record, stored under key in the
 *	interpreter record.  The stored reference takes one reference of the
 *	hash; the hash's own first reference is the caller's to keep or to
 *	hand over.
 */
Lang_CmdInfo *
newObject(pTHX_ Mox_Interp *interp, const char *key, const Lang_CmdInfo *init,
          HV **objectOut)
{
    HV *record = InterpHash((SV *)interp, 1);
    HV *object = newHV();
    SV *bytes = StructValue(NULL, sizeof(Lang_CmdInfo));
    Lang_CmdInfo *info = (Lang_CmdInfo *)SvPVX(bytes);

    *info = *init;
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    forgetReplacedObject(aTHX_ record, key);
    (void)hv_store(record, key, (I32)strlen(key), newRV_inc((SV *)object), 0);
    AttachStructMagic(object, bytes);
    *objectOut = object;
    return info;
}

/*
 * freeObjectName --
 *
 *	A named object's record holds its name as a Perl string of its own;
 *	the string goes when the record does, with the object's magic.
 */
int
freeObjectName(pTHX_ SV *object, MAGIC *mg)
{
    SV *bytes = mg->mg_obj;
    if (bytes != NULL && SvPOK(bytes) && SvCUR(bytes) == sizeof(Lang_CmdInfo)) {
        Lang_CmdInfo *info = (Lang_CmdInfo *)SvPVX(bytes);
        SV *name = info->image;
        info->image = NULL;
        SvREFCNT_dec(name);
    }
    return 0;
}

MGVTBL namedObjectMagic = {NULL, NULL, NULL, NULL, freeObjectName, NULL, NULL, NULL};

} // namespace

extern "C" Mox_Command
Lang_CreateWidget(Mox_Interp *interp, Zel_Window *winPtr, Mox_CmdProc *proc,
                  ClientData clientData, Mox_CmdDeleteProc *deleteProc)
{
    dTHX;
    Lang_CmdInfo init = {proc, clientData, deleteProc, clientData, interp, winPtr, NULL};
    HV *object;

    /* The widget keeps its own first reference until Lang_DeleteWidget. */
    return newObject(aTHX_ interp, winPtr->path, &init, &object);
}

extern "C" Mox_Command
Lang_CreateObject(Mox_Interp *interp, const char *name, Mox_CmdProc *proc,
                  ClientData clientData, Mox_CmdDeleteProc *deleteProc)
{
    dTHX;
    Lang_CmdInfo init = {proc, clientData, deleteProc, clientData, interp, NULL,
                         newSVpv(name, 0)};
    HV *object;
    Lang_CmdInfo *info = newObject(aTHX_ interp, name, &init, &object);
    mg_find((SV *)object, PERL_MAGIC_ext)->mg_virtual = &namedObjectMagic;

    /* The interpreter record's entry is the only reference. */
    SvREFCNT_dec_NN((SV *)object);
    return info;
}

extern "C" Mox_Command
Lang_CreateImage(Mox_Interp *interp, const char *name, Mox_CmdProc *proc,
                 ClientData clientData, Mox_CmdDeleteProc *deleteProc,
                 Zel_ImageType *typePtr)
{
    return Lang_CreateObject(interp, name, proc, clientData, deleteProc);
}

/*
 * WindowCommand --
 *
 *	The command record of a toolkit object, or null.  `need` asks for an
 *	interpreter (1), a window (2) or an image name (4); a value that
 *	lacks what is asked for raises an exception.  Only a '~' magic item
 *	holding a string of the record's exact size is a record: the
 *	interpreter record's own '~' item holds an integer.
 */
extern "C" Lang_CmdInfo *
WindowCommand(SV *value, HV **hashPtr, int need)
{
    dTHX;
    Lang_CmdInfo *info = NULL;
    HV *object = NULL;

    if (value != NULL && SvROK(value) && SvTYPE(SvRV(value)) == SVt_PVHV) {
        object = (HV *)SvRV(value);
        MAGIC *mg = mg_find((SV *)object, PERL_MAGIC_ext);
        SV *bytes = mg != NULL ? mg->mg_obj : NULL;
        if (bytes != NULL && SvPOK(bytes) && SvCUR(bytes) == sizeof(Lang_CmdInfo)) {
            info = (Lang_CmdInfo *)SvPVX(bytes);
        }
    }
    if (hashPtr != NULL) {
        *hashPtr = info != NULL ? object : NULL;
    }
    if (info == NULL) {
        if (need != 0) {
            croak("%s is not a Zel object", LangString(value));
        }
        return NULL;
    }
    /* A deleted named object may outlive its interpreter (which then
     * clears the record's pointer): it is still an object, whose methods
     * hand it back without reaching any interpreter. */
    bool deletedNamed = info->proc == NULL && info->window == NULL;
    if ((need & NEED_INTERP) && info->interp == NULL && !deletedNamed) {
        croak("%s is not a Zel object", LangString(value));
    }
    if ((need & NEED_WINDOW) && info->window == NULL) {
        croak("%s is not a Zel Window", LangString(value));
    }
    if ((need & NEED_IMAGE) && info->image == NULL) {
        croak("%s is not a Zel Image", LangString(value));
    }
    return info;
}

extern "C" Zel_Window *
SvToWindow(SV *value)
{
    return WindowCommand(value, NULL, NEED_WINDOW)->window;
}

extern "C" SV *
WidgetRefByName(Mox_Interp *interp, const char *name)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 1);
    SV **entry = hv_fetch(record, name, (I32)strlen(name), 0);
    if (entry == NULL) {
        return &PL_sv_undef;
    }
    if (!SvROK(*entry) || SvTYPE(SvRV(*entry)) != SVt_PVHV) {
        LangDumpVec(name, 1, entry);
        Mox_Panic("interpreter entry %s is not a hash reference", name);
    }
    return *entry;
}

extern "C" SV *
WidgetRef(Zel_Window *winPtr, Mox_Interp **interpPtr)
{
    dTHX;
    if (interpPtr != NULL) {
        *interpPtr = NULL;
    }
    if (winPtr == NULL || winPtr->mainRec == NULL || winPtr->mainRec->interp == NULL
        || winPtr->path == NULL) {
        return &PL_sv_undef;
    }
    if (interpPtr != NULL) {
        *interpPtr = winPtr->mainRec->interp;
    }
    return WidgetRefByName(winPtr->mainRec->interp, winPtr->path);
}

extern "C" Arg
LangWidgetArg(Mox_Interp *interp, Zel_Window *winPtr)
{
    return WidgetRef(winPtr, NULL);
}

extern "C" Arg
LangFindWidgetValue(Mox_Interp *interp, const char *name)
{
    dTHX;
    if (name == NULL) {
        return &PL_sv_undef;
    }
    SV **entry = hv_fetch(InterpHash((SV *)interp, 1), name, (I32)strlen(name), 0);
    return entry != NULL ? *entry : &PL_sv_undef;
}

extern "C" Zel_Window *
WidgetMainWindow(Zel_Window *winPtr)
{
    return winPtr != NULL && winPtr->mainRec != NULL ? winPtr->mainRec->mainWindow
                                                      : NULL;
}

extern "C" void
DeleteCmdInfo(Mox_Interp *interp, Lang_CmdInfo *info)
{
    if (info == NULL) {
        return;
    }
    if (info->deleteProc != NULL) {
        info->deleteProc(info->deleteData);
    }
    info->deleteProc = NULL;
    info->deleteData = NULL;
    info->clientData = NULL;
    info->proc = NULL;
}

namespace {

/*
 * tellDestroyed --
 *
 *	Calls the Perl side's "_Destroyed" on a widget object, results and
 *	errors discarded.  An object that was never blessed (a creation that
 *	failed before the Perl side saw it) has no such method and is left
 *	alone.  The interpreter result is kept across the call: it may hold
 *	the message of the failure that destroys the widget.
 */
void
tellDestroyed(pTHX_ Mox_Interp *interp, SV *object)
{
    if (!sv_isobject(object)) {
        return;
    }
    Mox_Interp *holder = interp;
    Arg saved = LangSaveResult(&holder);
    dSP;
    ENTER;
    SAVETMPS;
    PUSHMARK(SP);
    XPUSHs(object);
    PUTBACK;
    call_method("_Destroyed", G_DISCARD | G_EVAL);
    sv_setpvs(ERRSV, "");
    FREETMPS;
    LEAVE;
    LangRestoreResult(&holder, saved);
}

} // namespace

/*
 * Lang_DeleteWidget --
 *
 *	The widget's window is being destroyed: the Perl side hears of it
 *	first, then the widget's delete procedure runs, and the object's
 *	methods find no procedure from now on.
 */
extern "C" void
Lang_DeleteWidget(Mox_Interp *interp, Mox_Command info)
{
    dTHX;
    const char *path = info->window->path;
    SV *found = WidgetRefByName(interp, path);
    SV *object = SvROK(found) ? sv_2mortal(newSVsv(found)) : NULL;

    if (object != NULL) {
        tellDestroyed(aTHX_ interp, object);
    }
    DeleteCmdInfo(interp, info);
    if (object != NULL) {
        HV *hash;
        Lang_CmdInfo *record = WindowCommand(object, &hash, NEED_INTERP);
        if (record->interp != interp) {
            Mox_Panic("%s->interp=%p expected %p", path, (void *)record->interp,
                      (void *)interp);
        }
        SvREFCNT_dec_NN((SV *)hash);
    }
}

extern "C" void
Lang_DeleteObject(Mox_Interp *interp, Mox_Command info)
{
    dTHX;
    if (info->interp != interp) {
        Mox_Panic("%s->interp=%p expected %p",
                  info->image ? SvPV_nolen(info->image) : "?", (void *)info->interp,
                  (void *)interp);
    }
    DeleteCmdInfo(interp, info);
    SvREFCNT_dec((SV *)interp);
}

/*
 * LangDeleteObjectEntry --
 *
 *	The core destroys a named window: its object leaves the interpreter
 *	record and loses its command record, so that its methods raise
 *	"%s is not a Zel object" from now on.
 */
extern "C" void
LangDeleteObjectEntry(Mox_Interp *interp, Zel_Window *winPtr)
{
    dTHX;
    HV *record = InterpHash((SV *)interp, 0);
    if (record == NULL) {
        return;
    }
    SV *value = hv_delete(record, winPtr->path, (I32)strlen(winPtr->path), 0);
    HV *hash;
    Lang_CmdInfo *info = value != NULL ? WindowCommand(value, &hash, 0) : NULL;
    if (info == NULL) {
        return;
    }
    if (info->interp != interp) {
        Mox_Panic("%s->interp=%p expected %p", winPtr->path, (void *)info->interp,
                  (void *)interp);
    }
    sv_unmagic((SV *)hash, PERL_MAGIC_ext);
    SvREFCNT_dec((SV *)interp);
}
