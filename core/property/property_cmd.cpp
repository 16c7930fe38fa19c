/*
 * property_cmd.cpp --
 *
 *	The "property" command: reads, tests, lists, deletes and sets the
 *	properties of a window, of its screen's root window, or of any window
 *	given by its id.  Values go to and from the platform as items of 8,
 *	16 or 32 bits: text, integers, or atoms for the type ATOM.  Items of
 *	32 bits travel as longs, as X11 has them on 64-bit machines.
 */
#include "core/window/window_int.h"
#include "zel/os2port.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* What a subcommand works on: the path's window and the target window. */
struct Target {
    Zel_Window *winPtr;
    Window window;
};

typedef int PropertySubcommandProc(Mox_Interp *interp, Target *target,
                                   int argc, Arg *args);

/* A trailing ?xid?: the word "root", or a window id in decimal. */
int
ParseXid(Mox_Interp *interp, Target *target, Arg word)
{
    const char *text = LangString(word);
    char *end;
    unsigned long id;

    if (strcmp(text, "root") == 0) {
        target->window = ZelRootOf(target->winPtr);
        return 0;
    }
    id = strtoul(text, &end, 10);
    if (*end != '\0') {
        Mox_AppendResult(interp, "Bad number '", text, "'", NULL);
        return 1;
    }
    target->window = (Window)id;
    return 0;
}

/*
 * TakeXid --
 *
 *	With withXid words the last is the xid; then exactly `want` words
 *	must remain, else the usage message of the given form.
 */
int
TakeXid(Mox_Interp *interp, Target *target, int argc, Arg *args, int withXid,
        int want, const char *form)
{
    if (argc == withXid) {
        if (ParseXid(interp, target, args[withXid - 1]) != 0) {
            return 1;
        }
        argc--;
    }
    if (argc != want) {
        Mox_SprintfResult(interp, "wrong # args: should be \"%.50s %s window %s\"",
                          LangString(args[0]), LangString(args[1]), form);
        return 1;
    }
    return 0;
}

int
AtomArgs(Mox_Interp *interp, Target *target, int argc, Arg *args,
         Atom *atomPtr)
{
    if (TakeXid(interp, target, argc, args, 5, 4, "Atom ?xid?") != 0) {
        return 1;
    }
    *atomPtr = Zel_InternAtom(target->winPtr, LangString(args[3]));
    return 0;
}

/* Reads length bytes of the property; every output is set even on failure. */
unsigned char *
ReadProperty(Target *target, Atom property, long length, Atom *typePtr,
             int *formatPtr, unsigned long *countPtr, unsigned long *restPtr)
{
    unsigned char *data = NULL;

    *typePtr = None;
    *formatPtr = 0;
    *countPtr = *restPtr = 0;
    XGetWindowProperty(target->winPtr->display, target->window, property, 0,
                       length, False, AnyPropertyType, typePtr, formatPtr,
                       countPtr, restPtr, &data);
    return data;
}

int
NoTypeForFormat(Mox_Interp *interp, int format)
{
    Mox_SprintfResult(interp, "No type for format %d", format);
    return 1;
}

/*
 * ValuesResult --
 *
 *	A property's type name and its items, or its text alone.
 */
int
ValuesResult(Mox_Interp *interp, Zel_Window *winPtr, Atom type, int format,
             unsigned char *data, unsigned long count)
{
    if (format == 8) {
        Lang_SetBinaryResult(interp, (char *)data, (int)count, MOX_VOLATILE);
        return 0;
    }
    if (format != 16 && format != 32) {
        return NoTypeForFormat(interp, format);
    }
    Mox_SetResult(interp, (char *)Zel_GetAtomName(winPtr, type), MOX_VOLATILE);
    for (unsigned long i = 0; i < count; i++) {
        long item = format == 16 ? (long)((unsigned short *)data)[i]
                                 : ((long *)data)[i];

        if (type != XA_ATOM) {
            Mox_IntResults(interp, 1, 1, (int)item);
        } else if (item != 0) {
            Mox_AppendElement(interp, Zel_GetAtomName(winPtr, (Atom)item));
        }
    }
    return 0;
}

int
GetSubcmd(Mox_Interp *interp, Target *target, int argc, Arg *args)
{
    Atom property, type;
    int format, status;
    unsigned long count, rest;
    unsigned char *data;
    char id[2 + 2 * sizeof(Window) + 1];

    if (AtomArgs(interp, target, argc, args, &property) != 0) {
        return 1;
    }
    data = ReadProperty(target, property, 0, &type, &format, &count, &rest);
    free(data);
    data = ReadProperty(target, property, (long)rest, &type, &format, &count,
                        &rest);
    if (format != 0 && type != None) {
        status = ValuesResult(interp, target->winPtr, type, format, data,
                              count);
    } else {
        snprintf(id, sizeof(id), "0x%lx", (unsigned long)target->window);
        Mox_AppendResult(interp, "Property ", LangString(args[3]),
                         " does not exist on ", id, NULL);
        status = 1;
    }
    free(data);
    return status;
}

/* The property's format, 0 when there is no such property. */
int
ExistsSubcmd(Mox_Interp *interp, Target *target, int argc, Arg *args)
{
    Atom property, type;
    int format;
    unsigned long count, rest;

    if (AtomArgs(interp, target, argc, args, &property) != 0) {
        return 1;
    }
    free(ReadProperty(target, property, 0, &type, &format, &count, &rest));
    Mox_IntResults(interp, 1, 0, format);
    return 0;
}

int
DeleteSubcmd(Mox_Interp *interp, Target *target, int argc, Arg *args)
{
    Atom property;

    if (AtomArgs(interp, target, argc, args, &property) != 0) {
        return 1;
    }
    XDeleteProperty(target->winPtr->display, target->window, property);
    return 0;
}

/* The names of the window's properties; more words than one xid: nothing. */
int
ListSubcmd(Mox_Interp *interp, Target *target, int argc, Arg *args)
{
    Atom *atoms;
    int count = 0;

    if (argc == 4) {
        if (ParseXid(interp, target, args[3]) != 0) {
            return 1;
        }
        argc--;
    }
    if (argc != 3) {
        return 0;
    }
    atoms = XListProperties(target->winPtr->display, target->window, &count);
    for (int i = 0; i < count; i++) {
        if (atoms[i] != None) {
            Mox_AppendElement(interp, Zel_GetAtomName(target->winPtr, atoms[i]));
        }
    }
    free(atoms);
    return 0;
}

/*
 * ListItems --
 *
 *	The items of a list value for a property of 16 or 32 bits, as shorts
 *	or longs in a new array; NULL with a message when an element is no
 *	integer or the format is neither.
 */
unsigned char *
ListItems(Mox_Interp *interp, Zel_Window *winPtr, Atom type, int format,
          Arg value, int *countPtr)
{
    LangFreeProc *freeProc = NULL;
    Arg *elements;
    int count, i;
    unsigned char *data;

    if (Lang_SplitList(interp, value, &count, &elements, &freeProc) != 0) {
        return NULL;
    }
    data = (unsigned char *)ZelAlloc(((size_t)count + 1) * sizeof(long));
    for (i = 0; i < count; i++) {
        int number = 0;
        long item;

        if (type == XA_ATOM) {
            item = (long)Zel_InternAtom(winPtr, LangString(elements[i]));
        } else if (Mox_GetInt(interp, elements[i], &number) == 0) {
            item = number;
        } else {
            break;
        }
        if (format == 16) {
            ((unsigned short *)data)[i] = (unsigned short)item;
        } else if (format == 32) {
            ((long *)data)[i] = item;
        } else {
            NoTypeForFormat(interp, format);
            break;
        }
    }
    if (freeProc != NULL) {
        freeProc(count, elements);
    }
    if (i < count) {
        ZelFree(data);
        return NULL;
    }
    *countPtr = count;
    return data;
}

int
SetSubcmd(Mox_Interp *interp, Target *target, int argc, Arg *args)
{
    Atom property, type;
    int format, count;
    unsigned char *data;
    const char *text;

    if (TakeXid(interp, target, argc, args, 8, 7,
                "Atom type format value ?xid?") != 0) {
        return 1;
    }
    property = Zel_InternAtom(target->winPtr, LangString(args[3]));
    type = Zel_InternAtom(target->winPtr, LangString(args[4]));
    if (Mox_GetInt(interp, args[5], &format) != 0) {
        return 1;
    }
    if (format == 8) {
        text = LangString(args[6]);
        XChangeProperty(target->winPtr->display, target->window, property,
                        type, format, PropModeReplace,
                        (const unsigned char *)text, (int)strlen(text) + 1);
        return 0;
    }
    data = ListItems(interp, target->winPtr, type, format, args[6], &count);
    if (data == NULL) {
        return 1;
    }
    XChangeProperty(target->winPtr->display, target->window, property, type,
                    format, PropModeReplace, data, count);
    ZelFree(data);
    return 0;
}

/* Tried in this order; each must be met by a prefix of its name. */
const struct {
    const char *name;
    PropertySubcommandProc *proc;
} subcommands[] = {
    {"get", GetSubcmd},
    {"exists", ExistsSubcmd},
    {"delete", DeleteSubcmd},
    {"list", ListSubcmd},
    {"set", SetSubcmd},
};

PropertySubcommandProc *
FindSubcommand(const char *word)
{
    size_t length = strlen(word);

    for (const auto &sub : subcommands) {
        if (sub.name[0] == word[0] && strncmp(sub.name, word, length) == 0) {
            return sub.proc;
        }
    }
    return NULL;
}

} // namespace

/*
 * Zel_PropertyCmd --
 *
 *	The "property" command.  clientData is the application's main window.
 */
extern "C" int
Zel_PropertyCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    PropertySubcommandProc *proc;
    Target target;

    if (argc < 3 || LangString(args[1])[0] == '\0') {
        Mox_SprintfResult(interp,
                          "wrong # args: should be \"%.50s option window ?arg arg ...?\"",
                          LangString(args[0]));
        return 1;
    }
    target.winPtr = Zel_NameToWindow(interp, LangString(args[2]),
                                     (Zel_Window *)clientData);
    if (target.winPtr == NULL) {
        return 1;
    }
    Zel_MakeWindowExist(target.winPtr);
    target.window = target.winPtr->windowId;

    proc = FindSubcommand(LangString(args[1]));
    if (proc == NULL) {
        Mox_SprintfResult(interp,
                          "bad option \"%.50s\":  must be get, exists, list, delete or set",
                          LangString(args[1]));
        return 1;
    }
    return proc(interp, &target, argc, args);
}
