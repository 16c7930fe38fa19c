/*
 * appname.cpp --
 *
 *	Application names.  Each application of the process registers a
 *	name that is unique on its display: unique among the names of the
 *	display's registry and among the other applications of the process,
 *	which the process knows from its own list even where the platform
 *	keeps no registry.  The name stays the application's until it is
 *	renamed, its main window is destroyed or its interpreter goes.
 *
 *	Each display has a hidden communication window "_comm", made on
 *	first need, whose ZEL_APPLICATION property lists the names that the
 *	process registered there, so that other processes can tell live
 *	entries of the registry from stale ones.
 */
#include "core/send/send_int.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

ZelRegisteredInterp *zelRegistry = NULL;

static void AppWindowProc(ClientData clientData, XEvent *eventPtr);

/*
 * ZelSendInit --
 *
 *	Makes the display's communication window and interns its atoms.
 */
extern "C" void
ZelSendInit(Mox_Interp *interp, ZelDisplay *dispPtr)
{
    char screenName[64];
    Mox_DString name;
    XSetWindowAttributes atts;
    Zel_Window *commWindow;

    Mox_DStringInit(&name);
    Mox_DStringAppend(&name, dispPtr->name, -1);
    snprintf(screenName, sizeof(screenName), ".%d", dispPtr->display->default_screen);
    Mox_DStringAppend(&name, screenName, -1);
    commWindow = Zel_CreateWindow(interp, NULL, "_comm", Mox_DStringValue(&name));
    Mox_DStringFree(&name);
    if (commWindow == NULL) {
        Mox_Panic("Zel_CreateWindow failed in SendInit!");
    }
    memset(&atts, 0, sizeof(atts));
    atts.override_redirect = True;
    Zel_ChangeWindowAttributes(commWindow, CWOverrideRedirect, &atts);
    Zel_CreateEventHandler(commWindow, PropertyChangeMask, ZelSendReceiveProc,
                           (ClientData)dispPtr);
    Zel_MakeWindowExist(commWindow);
    dispPtr->commWindow = commWindow;
    dispPtr->commProperty = Zel_InternAtom(commWindow, "Comm");
    dispPtr->registryProperty = Zel_InternAtom(commWindow, "InterpRegistry");
    (void)ZelSendAppNameAtom(dispPtr);
}

/* The atom of the property that lists the process's names (cached by
 * the atom table). */
extern "C" Atom
ZelSendAppNameAtom(ZelDisplay *dispPtr)
{
    return Zel_InternAtom(dispPtr->commWindow, "ZEL_APPLICATION");
}

/*
 * ZelSendNameInList --
 *
 *	Whether an application list (names, each ending in a zero byte)
 *	holds name as one whole entry.
 */
extern "C" int
ZelSendNameInList(const char *text, unsigned long length, const char *name)
{
    const char *end = text + length;
    const char *p, *nameEnd;
    size_t nameLength = strlen(name);

    for (p = text; p < end; p = nameEnd + 1) {
        nameEnd = ZelSendFieldEnd(p, end);
        if ((size_t)(nameEnd - p) == nameLength && memcmp(p, name, nameLength) == 0) {
            return 1;
        }
    }
    return 0;
}

/*
 * ZelSendValidateName --
 *
 *	Whether the application registered as name with that communication
 *	window still lives.  Errors of the platform mean it does not.  A
 *	window without the list counts as live only with oldOK, and only
 *	when it looks like a communication window (1 x 1 and unmapped).
 */
extern "C" int
ZelSendValidateName(ZelDisplay *dispPtr, const char *name, Window commWindow,
                    int oldOK)
{
    Display *display = dispPtr->display;
    ZelPropertyText prop;
    Zel_ErrorHandler handler;
    int result, alive = 0;

    handler = Zel_CreateErrorHandler(display, -1, -1, -1, NULL, NULL);
    result = ZelSendReadProperty(display, commWindow, ZelSendAppNameAtom(dispPtr),
                                 0, &prop);
    if (result == Success) {
        if (prop.type == None) {
            XWindowAttributes atts;

            memset(&atts, 0, sizeof(atts));
            alive = oldOK && XGetWindowAttributes(display, commWindow, &atts) != 0
                && atts.width == 1 && atts.height == 1
                && atts.map_state == IsUnmapped;
        } else if (prop.text != NULL) {
            alive = ZelSendNameInList(prop.text, prop.length, name);
        }
    }
    Zel_DeleteErrorHandler(handler);
    ZelSendFreeProperty(&prop);
    return alive;
}

/*
 * ZelSendLocalApp --
 *
 *	The application of this process registered on the display as name.
 */
extern "C" ZelRegisteredInterp *
ZelSendLocalApp(ZelDisplay *dispPtr, const char *name)
{
    ZelRegisteredInterp *riPtr;

    for (riPtr = zelRegistry; riPtr != NULL; riPtr = riPtr->nextPtr) {
        if (riPtr->dispPtr == dispPtr && riPtr->name != NULL
                && strcmp(riPtr->name, name) == 0) {
            return riPtr;
        }
    }
    return NULL;
}

/*
 * ZelSendHold, ZelSendLetGo --
 *
 *	A script run in an application may destroy it: its record and its
 *	interpreter are held from before the script runs until its answer
 *	has been read.
 */
extern "C" Mox_Interp *
ZelSendHold(ZelRegisteredInterp *riPtr)
{
    dTHX;
    Mox_Interp *interp = riPtr->interp;

    Mox_Preserve((ClientData)riPtr);
    SvREFCNT_inc_simple_void_NN((SV *)interp);
    return interp;
}

extern "C" void
ZelSendLetGo(ZelRegisteredInterp *riPtr, Mox_Interp *interp)
{
    dTHX;
    SvREFCNT_dec((SV *)interp);
    Mox_Release((ClientData)riPtr);
}

/*
 * UpdateCommWindow --
 *
 *	Lists the names that the process registered on the display in the
 *	communication window's ZEL_APPLICATION property, each ending in a
 *	zero byte so that no name can be read as part of another.
 */
static void
UpdateCommWindow(ZelDisplay *dispPtr)
{
    Mox_DString names;
    ZelRegisteredInterp *riPtr;

    Mox_DStringInit(&names);
    for (riPtr = zelRegistry; riPtr != NULL; riPtr = riPtr->nextPtr) {
        if (riPtr->dispPtr == dispPtr && riPtr->name != NULL) {
            Mox_DStringAppend(&names, riPtr->name, -1);
            Mox_DStringAppend(&names, "", 1);
        }
    }
    XChangeProperty(dispPtr->display, dispPtr->commWindow->windowId,
                    ZelSendAppNameAtom(dispPtr), XA_STRING, 8, PropModeReplace,
                    (const unsigned char *)Mox_DStringValue(&names),
                    Mox_DStringLength(&names));
    Mox_DStringFree(&names);
}

static void
FreeRegistration(char *blockPtr)
{
    free(blockPtr);
}

/*
 * Unregister --
 *
 *	The application gives up its name and leaves the process's list;
 *	nothing else refers to the record then but those holding it while
 *	a script runs, and the last of them frees it.
 */
static void
Unregister(ZelRegisteredInterp *riPtr)
{
    ZelRegisteredInterp **linkPtr;
    ZelNameRegistry *regPtr;

    if (riPtr->name != NULL) {
        regPtr = ZelRegOpen(riPtr->dispPtr, 1);
        ZelRegDeleteName(regPtr, riPtr->name);
        ZelRegClose(regPtr);
    }
    for (linkPtr = &zelRegistry; *linkPtr != NULL; linkPtr = &(*linkPtr)->nextPtr) {
        if (*linkPtr == riPtr) {
            *linkPtr = riPtr->nextPtr;
            break;
        }
    }
    free(riPtr->name);
    riPtr->name = NULL;
    riPtr->interp = NULL;
    if (riPtr->mainWindow != NULL) {
        Zel_DeleteEventHandler(riPtr->mainWindow, StructureNotifyMask,
                               AppWindowProc, (ClientData)riPtr);
        riPtr->mainWindow = NULL;
    }
    UpdateCommWindow(riPtr->dispPtr);
    Mox_EventuallyFree((ClientData)riPtr, FreeRegistration);
}

/* The registration of an application of the process, if it has one. */
static ZelRegisteredInterp *
RegistrationOf(Mox_Interp *interp)
{
    ZelRegisteredInterp *riPtr;

    for (riPtr = zelRegistry; riPtr != NULL; riPtr = riPtr->nextPtr) {
        if (riPtr->interp == interp) {
            break;
        }
    }
    return riPtr;
}

/* The main window is going: so is the application's name. */
static void
AppWindowProc(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type == DestroyNotify) {
        Unregister((ZelRegisteredInterp *)clientData);
    }
}

/*
 * DeleteSendCommand --
 *
 *	The send command is the Perl function Zel::send, defined once for
 *	every interpreter when the toolkit boots; what goes with an
 *	interpreter is its registration, if its main window has not taken
 *	it already.  The registration is looked up rather than given as
 *	client data, since it may be freed long before the interpreter.
 */
static void
DeleteSendCommand(ClientData clientData, Mox_Interp *interp)
{
    ZelRegisteredInterp *riPtr = RegistrationOf(interp);

    (void)clientData;
    if (riPtr != NULL) {
        Unregister(riPtr);
    }
}

/* A new registration of the application of winPtr, which goes with its
 * main window or with its interpreter, whichever goes first.  The
 * interpreter keeps one deletion procedure under its name, however often
 * it registers again. */
static ZelRegisteredInterp *
NewRegistration(Zel_Window *winPtr)
{
    ZelRegisteredInterp *riPtr =
        (ZelRegisteredInterp *)calloc(1, sizeof(ZelRegisteredInterp));

    if (riPtr == NULL) {
        Mox_Panic("out of memory registering an application");
    }
    riPtr->interp = winPtr->mainRec->interp;
    riPtr->dispPtr = winPtr->displayRec;
    riPtr->mainWindow = winPtr->mainRec->mainWindow;
    riPtr->nextPtr = zelRegistry;
    zelRegistry = riPtr;
    Mox_SetAssocData(riPtr->interp, "ZelSend", DeleteSendCommand, NULL);
    Zel_CreateEventHandler(riPtr->mainWindow, StructureNotifyMask, AppWindowProc,
                           (ClientData)riPtr);
    return riPtr;
}

/*
 * NameIsFree --
 *
 *	Whether a candidate name can be taken on the display; a stale entry
 *	of the registry in its way is removed.
 */
static int
NameIsFree(ZelNameRegistry *regPtr, const char *candidate)
{
    ZelDisplay *dispPtr = regPtr->dispPtr;
    Window owner;

    if (ZelSendLocalApp(dispPtr, candidate) != NULL) {
        return 0;
    }
    owner = ZelRegFindName(regPtr, candidate);
    if (owner == None) {
        return 1;
    }
    if (owner != dispPtr->commWindow->windowId
            && ZelSendValidateName(dispPtr, candidate, owner, 1)) {
        return 0;
    }
    ZelRegDeleteName(regPtr, candidate);
    return 1;
}

/*
 * ZelSendChooseName --
 *
 *	Puts into namePtr the first free name of name, name " #2", name
 *	" #3" and so on.
 */
extern "C" void
ZelSendChooseName(ZelNameRegistry *regPtr, const char *name, Mox_DString *namePtr)
{
    Mox_DStringSetLength(namePtr, 0);
    Mox_DStringAppend(namePtr, name, -1);
    for (int i = 2; !NameIsFree(regPtr, Mox_DStringValue(namePtr)); i++) {
        char suffix[32];

        snprintf(suffix, sizeof(suffix), " #%d", i);
        Mox_DStringSetLength(namePtr, 0);
        Mox_DStringAppend(namePtr, name, -1);
        Mox_DStringAppend(namePtr, suffix, -1);
    }
}

/*
 * Zel_SetAppName --
 *
 *	Registers the application of winPtr under name, or under name
 *	followed by " #2", " #3" and so on when name is taken, and returns
 *	the name registered (valid until the application is renamed).
 */
extern "C" const char *
Zel_SetAppName(Zel_Window *winPtr, const char *name)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    Mox_Interp *interp;
    ZelRegisteredInterp *riPtr;
    ZelNameRegistry *regPtr;
    Mox_DString candidate;

    if (winPtr->mainRec == NULL) {
        return name;
    }
    interp = winPtr->mainRec->interp;
    if (dispPtr->commWindow == NULL) {
        ZelSendInit(interp, dispPtr);
    }
    regPtr = ZelRegOpen(dispPtr, 1);

    riPtr = RegistrationOf(interp);
    if (riPtr != NULL) {
        if (riPtr->name != NULL) {
            ZelRegDeleteName(regPtr, riPtr->name);
        }
        free(riPtr->name);
        riPtr->name = NULL;
    } else {
        riPtr = NewRegistration(winPtr);
    }

    Mox_DStringInit(&candidate);
    ZelSendChooseName(regPtr, name, &candidate);
    ZelRegAddName(regPtr, Mox_DStringValue(&candidate), dispPtr->commWindow->windowId);
    ZelRegClose(regPtr);
    riPtr->name = strdup(Mox_DStringValue(&candidate));
    Mox_DStringFree(&candidate);
    if (riPtr->name == NULL) {
        Mox_Panic("out of memory registering an application");
    }
    UpdateCommWindow(dispPtr);
    return riPtr->name;
}

/*
 * ZelGetInterpNames --
 *
 *	Appends the names of the live applications of the display: those
 *	of this process first, then those of others in the registry.  Stale
 *	entries are removed from the registry on the way.
 */
extern "C" int
ZelGetInterpNames(Mox_Interp *interp, Zel_Window *winPtr)
{
    ZelDisplay *dispPtr = winPtr->displayRec;
    ZelRegisteredInterp *riPtr;
    ZelNameRegistry *regPtr;
    Window ownWindow;
    char *p, *entryEnd, *end;

    if (dispPtr->commWindow == NULL) {
        ZelSendInit(interp, dispPtr);
    }
    ownWindow = dispPtr->commWindow->windowId;
    for (riPtr = zelRegistry; riPtr != NULL; riPtr = riPtr->nextPtr) {
        if (riPtr->dispPtr == dispPtr && riPtr->name != NULL) {
            Mox_AppendElement(interp, riPtr->name);
        }
    }

    regPtr = ZelRegOpen(dispPtr, 1);
    for (p = regPtr->property; p < (end = regPtr->property + regPtr->length); ) {
        Window id;
        const char *entryName;
        int alive;

        entryEnd = (char *)ZelSendFieldEnd(p, end);
        entryName = ZelRegEntryName(p, entryEnd, &id);
        if (entryName == NULL || id == None) {
            alive = 0;
        } else if (id == ownWindow) {
            /* Listed above, if it is still this process's. */
            alive = ZelSendLocalApp(dispPtr, entryName) != NULL;
            entryName = NULL;
        } else {
            alive = ZelSendValidateName(dispPtr, entryName, id, 1);
        }
        if (alive) {
            if (entryName != NULL) {
                Mox_AppendElement(interp, entryName);
            }
            p = entryEnd + 1;
        } else {
            size_t entryLength = (size_t)(entryEnd + (entryEnd < end) - p);

            memmove(p, p + entryLength, (size_t)(end - p) - entryLength);
            regPtr->length -= entryLength;
            regPtr->property[regPtr->length] = '\0';
            regPtr->modified = 1;
        }
    }
    ZelRegClose(regPtr);
    return 0;
}
