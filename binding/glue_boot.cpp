/*
 * glue_boot.cpp --
 *
 *	The glue boot: publishes the nine tables as Perl scalars, runs the
 *	Orb boot, and registers the event-field accessors, the glue functions,
 *	the core command entries and the per-class widget methods.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"
#include "zel/version.h"

#include <stdarg.h>
#include <string.h>

/*
 * PublishVtab --
 *
 *	Stores the table's address in $Zel::<name> and checks the table: a
 *	size that is no whole number of slots, and every null slot, earn a
 *	warning; neither stops the boot.
 */
extern "C" void
PublishVtab(const char *name, void *table, int size)
{
    dTHX;
    if (table == NULL) {
        croak("%s pointer is NULL", name);
    }
    sv_setiv(FindZelScalar(name, 1), PTR2IV(table));
    if (size % (int)sizeof(void *) != 0) {
        warn("%s is strange size %d", name, size);
    }
    void **slots = (void **)table;
    for (int i = 0; i < size / (int)sizeof(void *); i++) {
        if (slots[i] == NULL) {
            warn("%s slot %d is NULL", name, i);
        }
    }
}

#define ZEL_PUBLISH(table) \
    PublishVtab(#table, table##Get(), (int)sizeof(struct table))

/*
 * EnterWidgetMethods --
 *
 *	One entry Zel::<class>::<method> per method name, on the widget method
 *	adapter, with the method name as its client word.  configure and cget
 *	are skipped: their entries serve every class.
 */
extern "C" void
EnterWidgetMethods(const char *className, ...)
{
    dTHX;
    enum { NAME_LIMIT = 80 };
    char qualified[NAME_LIMIT];
    va_list ap;

    va_start(ap, className);
    for (const char *method; (method = va_arg(ap, const char *)) != NULL;) {
        if (strcmp(method, "configure") == 0 || strcmp(method, "cget") == 0) {
            continue;
        }
        int length = snprintf(qualified, sizeof(qualified), "Zel::%s::%s",
                              className, method);
        if (length < 0 || length >= NAME_LIMIT) {
            va_end(ap);
            croak("EnterWidgetMethods: Zel::%s::%s is longer than %d characters",
                  className, method, NAME_LIMIT - 1);
        }
        CV *entry = newXS(qualified, XStoWidgetMethod, "zelGlue");
        CvXSUBANY(entry).any_ptr = newSVpv(method, 0);
    }
    va_end(ap);
}

namespace {

/*
 * A core command entry.  Its first call rewrites its own code value: the
 * body becomes the adapter and the client word the command procedure (or,
 * for configure and cget, the method name), so later calls go straight
 * to the adapter.
 */
struct CoreCommand {
    const char *name;
    XSUBProc *adapter;
    Mox_CmdProc *proc;
};

const CoreCommand coreCommands[] = {
#define ZEL_CORE_COMMAND(name, adapter, proc) {#name, adapter, proc},
#define ZEL_CORE_COMMAND_SLOT ZEL_CORE_COMMAND
#define ZEL_METHOD_COMMAND(name) {#name, XStoWidgetMethod, NULL},
#include "zel/internal/core_commands.def"
#undef ZEL_CORE_COMMAND
#undef ZEL_CORE_COMMAND_SLOT
#undef ZEL_METHOD_COMMAND
};

XSPROTO(coreCommandFirstCall)
{
    const CoreCommand *entry = (const CoreCommand *)CvXSUBANY(cv).any_ptr;

    /* The stack is left untouched: the adapter reads this call's items. */
    CvXSUB(cv) = entry->adapter;
    if (entry->proc != NULL) {
        CvXSUBANY(cv).any_ptr = (void *)entry->proc;
    } else {
        CvXSUBANY(cv).any_ptr = newSVpv(entry->name, 0);
    }
    entry->adapter(aTHX_ cv);
}

/* The event fields, one accessor per letter, in the fixed order. */
const char eventFieldLetters[] = "abcdfhkmopstvwxyABDEKNRSTWXY#";

void
enterEventAccessors(pTHX)
{
    char name[16];
    for (const char *p = eventFieldLetters; *p; p++) {
        snprintf(name, sizeof(name), "XEvent::%c", *p);
        CV *accessor = newXS(name, XEventInfo, "zelGlue");
        CvXSUBANY(accessor).any_i32 = (unsigned char)*p;
    }
    CV *xy = newXS("XEvent::xy", XEventInfo, "zelGlue");
    CvXSUBANY(xy).any_i32 = '@';
    newXS("XEvent::DESTROY", XS_XEvent_DESTROY, "zelGlue");
}

void
enterGlueFunctions(pTHX)
{
#define ZEL_XSUB(perlName, cName, proto) newXS_flags(perlName, cName, "zelGlue", proto, 0);
#include "zel/internal/glue_xsubs.def"
#undef ZEL_XSUB
}

void
enterCoreCommands(pTHX)
{
    char name[32];
    for (const CoreCommand &entry : coreCommands) {
        snprintf(name, sizeof(name), "Zel::%s", entry.name);
        CV *cv = newXS(name, coreCommandFirstCall, "ZelXSUB");
        CvXSUBANY(cv).any_ptr = (void *)&entry;
    }
}

void
enterClassMethods()
{
    EnterWidgetMethods("Cmp", "add", "itemconfigure", "lineconfigure", NULL);
    EnterWidgetMethods("Photo", "blank", "copy", "get", "put", "read",
                       "redither", "write", NULL);
    EnterWidgetMethods("Xpm", "refcount", NULL);
    EnterWidgetMethods("Button", "deselect", "flash", "invoke", "select",
                       "toggle", NULL);
    EnterWidgetMethods("Canvas", "addtag", "bbox", "bind", "canvasx",
                       "canvasy", "coords", "create", "dchars", "delete",
                       "dtag", "find", "focus", "gettags", "icursor", "index",
                       "insert", "itemcget", "itemconfigure", "lower", "move",
                       "postscript", "raise", "scale", "scan", "select",
                       "type", "xview", "yview", NULL);
    EnterWidgetMethods("Entry", "bbox", "delete", "get", "icursor", "index",
                       "insert", "scan", "selection", "xview", NULL);
    EnterWidgetMethods("Listbox", "activate", "bbox", "curselection",
                       "delete", "get", "index", "insert", "nearest", "scan",
                       "see", "selection", "size", "xview", "yview", NULL);
    EnterWidgetMethods("Menu", "activate", "add", "delete", "entrycget",
                       "entryconfigure", "index", "insert", "invoke", "post",
                       "postcascade", "type", "unpost", "yposition", NULL);
    EnterWidgetMethods("Scale", "coords", "get", "identify", "set", NULL);
    EnterWidgetMethods("Scrollbar", "activate", "delta", "fraction", "get",
                       "identify", "set", NULL);
    EnterWidgetMethods("Square", "position", "size", NULL);
    EnterWidgetMethods("Text", "bbox", "compare", "debug", "delete",
                       "dlineinfo", "dump", "get", "index", "insert", "mark",
                       "scan", "search", "see", "tag", "window", "xview",
                       "yview", NULL);
}

} // namespace

/*
 * ZelGlueBoot --
 *
 *	Runs once, at the end of boot_Zel.
 */
extern "C" void
ZelGlueBoot(void)
{
    dTHX;

    ZEL_PUBLISH(ZelVtab);
    ZEL_PUBLISH(ZelintVtab);
    ZEL_PUBLISH(LangVtab);
    ZEL_PUBLISH(ZelglueVtab);
    ZEL_PUBLISH(XlibVtab);
    ZEL_PUBLISH(ZeloptionVtab);
    OrbBoot();
    enterEventAccessors(aTHX);
    sv_setpv(get_sv("Zel::VERSION", GV_ADD), ZEL_VERSION);
    enterGlueFunctions(aTHX);
    enterCoreCommands(aTHX);
    enterClassMethods();
}

/* The word behind LangVtab's data slot: the "option" command's procedure,
 * read by its adapter at every call so that a module may replace it. */
extern "C" {
Mox_CmdProc *LangOptionCommand = Zel_OptionCmd;
}
