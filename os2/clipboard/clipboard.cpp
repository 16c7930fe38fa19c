/*
 * clipboard.cpp --
 *
 *	The CLIPBOARD selection is the platform's clipboard, in its text
 *	format.  Owning CLIPBOARD claims the clipboard for the owner's
 *	platform window with the text announced but not given: the platform
 *	asks the owner for it when another program reads it, and tells the
 *	owner when another program takes the clipboard.  Reading CLIPBOARD
 *	when no window of the process owns it reads the clipboard's text.
 *	Every other selection stays inside the process.
 *
 *	Each platform call of a claim can be traced: with the environment
 *	variable ZEL_DEBUG_CLIPBOARD set, it writes a line to the standard
 *	error.  The standard output is the program's own.
 */
#include "os2/zelos2.h"
#include "core/selection/selection_int.h"
#include "pm/bsedos.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* One claim step: the call's outcome, traced when asked for.  The
 * platform's error is read (and so cleared) either way. */
void
report(BOOL ok, const char *call, const char *failedCall)
{
    unsigned long error = ok ? 0 : (unsigned long)WinGetLastError(zelOS2.hab);
    if (getenv("ZEL_DEBUG_CLIPBOARD") == NULL) return;
    if (ok) {
        fprintf(stderr, "%s OK\n", call);
    } else {
        fprintf(stderr, "%s ERROR %lx\n", failedCall, error);
    }
    fflush(stderr);
}

HWND
platformWindow(Window w)
{
    return w != None ? (HWND)ZelOS2DrawableOf(w)->handle : NULLHANDLE;
}

/* Whether another program had the text announced last rendered: the
 * platform keeps what it got until the text is announced again. */
bool textRendered;

void
announce(HAB hab)
{
    report(WinSetClipbrdData(hab, 0, CF_TEXT, CFI_POINTER), "WinSetClipbrdData",
           "WinSetClipBrdData");
    textRendered = false;
}

/*
 * The claim: emptied, owned by the window, text announced.  A window
 * that owns the clipboard already keeps it as it is: emptying it would
 * tell the toolkit it lost its own selection.  A clipboard that another
 * program holds open is not taken; the next claim tries again.
 */
void
claim(HWND owner)
{
    HAB hab = zelOS2.hab;
    if (WinQueryClipbrdOwner(hab) == owner) return;
    BOOL opened = WinOpenClipbrd(hab);
    report(opened, "WinOpenClipbrd", "WinOpenClipBrd");
    report(WinEmptyClipbrd(hab), "WinEmptyClipbrd", "WinEmptyClipBrd");
    if (opened) WinSetClipbrdOwner(hab, owner);
    announce(hab);
    report(WinCloseClipbrd(hab), "WinCloseClipbrd", "WinCloseClipBrd");
}

/* New contents for a clipboard the window owns: once the old text was
 * rendered, the text is announced again (without emptying) so that the
 * next reader asks for the new one. */
void
renew(void)
{
    HAB hab = zelOS2.hab;
    if (!textRendered) return;
    report(WinOpenClipbrd(hab), "WinOpenClipbrd", "WinOpenClipBrd");
    announce(hab);
    report(WinCloseClipbrd(hab), "WinCloseClipbrd", "WinCloseClipBrd");
}

/* The window the CLIPBOARD atom is interned for: the first
 * application's main window. */
Zel_Window *
atomWindow(void)
{
    return zelMainWindowList != NULL ? zelMainWindowList->mainWindow : NULL;
}

ZelClipboardTarget *
textTarget(ZelDisplay *dispPtr)
{
    for (ZelClipboardTarget *t = dispPtr != NULL ? dispPtr->clipTargets : NULL; t != NULL;
         t = t->next) {
        if (t->type == XA_STRING) return t;
    }
    return NULL;
}

/* The text without its carriage returns, terminated. */
char *
withoutReturns(const char *text, int *lengthPtr)
{
    char *copy = (char *)malloc(strlen(text) + 1);
    if (copy == NULL) return NULL;
    int n = 0;
    for (const char *p = text; *p != '\0'; p++) {
        if (*p != '\r') copy[n++] = *p;
    }
    copy[n] = '\0';
    *lengthPtr = n;
    return copy;
}

} // namespace

/*
 * XSetSelectionOwner --
 *
 *	Only CLIPBOARD reaches the platform; the owner None empties it.  The
 *	call is a request of its own: events made after it are newer than
 *	the claim, which the core tells by their serials.
 */
extern "C" int
XSetSelectionOwner(Display *display, Atom selection, Window owner, Time time)
{
    display->request++;
    Zel_Window *winPtr = atomWindow();
    if (display != zelOS2Display || winPtr == NULL ||
        selection != Zel_InternAtom(winPtr, "CLIPBOARD")) {
        return 0;
    }
    claim(platformWindow(owner));
    return 0;
}

/*
 * ZelOS2ClaimClipboard --
 *
 *	The clipboard's contents changed; the text is given when asked for.
 */
extern "C" void
ZelOS2ClaimClipboard(Zel_Window *clipWinPtr, ZelClipboardTarget *targetPtr)
{
    if (clipWinPtr->display != zelOS2Display) return;
    Zel_MakeWindowExist(clipWinPtr);
    HWND owner = platformWindow(clipWinPtr->windowId);
    if (WinQueryClipbrdOwner(zelOS2.hab) == owner) {
        renew();
    } else {
        claim(owner);
    }
}

/*
 * ZelOS2RenderClipboard --
 *
 *	Another program reads the text announced: the clipboard's STRING
 *	contents as they are now, in a block the platform takes over.
 */
extern "C" MRESULT
ZelOS2RenderClipboard(Zel_Window *winPtr, ULONG format)
{
    ZelClipboardTarget *targetPtr = textTarget(winPtr != NULL ? winPtr->displayRec : NULL);
    size_t total = 0;
    for (ZelClipboardBuffer *b = targetPtr ? targetPtr->firstBufferPtr : NULL; b; b = b->next) {
        total += (size_t)b->length;
    }
    PVOID block = NULL;
    APIRET rc = DosAllocSharedMem(&block, NULL, (ULONG)(total + 1),
                                  PAG_COMMIT | PAG_READ | PAG_WRITE | OBJ_GIVEABLE);
    if (rc != NO_ERROR) return (MRESULT)(uintptr_t)rc;
    char *text = (char *)block;
    for (ZelClipboardBuffer *b = targetPtr ? targetPtr->firstBufferPtr : NULL; b; b = b->next) {
        memcpy(text, b->buffer, (size_t)b->length);
        text += b->length;
    }
    *text = '\0';
    BOOL given = WinSetClipbrdData(zelOS2.hab, (ULONG)(uintptr_t)block, CF_TEXT, CFI_POINTER);
    if (given) {
        textRendered = true;
    } else {
        DosFreeMem(block);
    }
    return (MRESULT)(uintptr_t)given;
}

/*
 * ZelOS2GetClipboardSelection --
 *
 *	CLIPBOARD as STRING, from the clipboard's text, handed over in one
 *	piece with the platform's line ends made newlines.
 */
extern "C" int
ZelOS2GetClipboardSelection(Mox_Interp *interp, Zel_Window *winPtr, Atom selection,
                            Atom target, Zel_GetXSelProc *proc, ClientData clientData)
{
    HAB hab = zelOS2.hab;
    if (winPtr->display != zelOS2Display || target != XA_STRING ||
        selection != Zel_InternAtom(winPtr, "CLIPBOARD") || !WinOpenClipbrd(hab)) {
        return ZelSelDoesNotExist(interp, winPtr, selection, target);
    }
    /* Only text in a shared block can be read as text. */
    ULONG info = 0;
    const char *data = NULL;
    if (WinQueryClipbrdFmtInfo(hab, CF_TEXT, &info) && (info & CFI_POINTER)) {
        data = (const char *)(uintptr_t)WinQueryClipbrdData(hab, CF_TEXT);
    }
    int length = 0;
    char *text = data != NULL ? withoutReturns(data, &length) : NULL;
    WinCloseClipbrd(hab);
    if (text == NULL) return ZelSelDoesNotExist(interp, winPtr, selection, target);
    int status = proc(clientData, interp, (long *)text, length, 8, XA_STRING, NULL);
    free(text);
    return status;
}

/*
 * ZelSelEventProc, ZelSelPropProc --
 *
 *	Another program took the clipboard (SelectionClear); requests and
 *	property changes never carry selections on this platform.
 */
extern "C" void
ZelSelEventProc(Zel_Window *winPtr, XEvent *eventPtr)
{
    if (eventPtr->type == SelectionClear) ZelSelClearEvent(winPtr, eventPtr);
}

extern "C" void
ZelSelPropProc(XEvent *eventPtr)
{
}
