/*
 * selection_tests.cpp --
 *
 *	Entries that serve and fetch selections from a module's side: a
 *	handler serving a known number of bytes, and a retrieval that tells
 *	the size of every piece it was handed.  Windows travel as the
 *	integer address of their record, as in window_tests.cpp.
 */
#include "zeltest.h"

#include <stdlib.h>

#include "zel/window.h"

namespace {

struct Served {
    Zel_Window *winPtr;
    Atom selection;
    Atom target;
    int length;
    int deleteAtCall;           /* the call that deletes the handler, -1: none */
    int calls;
};

/* Serves length bytes of "abc...z" repeated. */
int
serveBytes(ClientData clientData, int offset, long *portion, int maxBytes,
           int format, Atom type, Zel_Window *winPtr)
{
    Served *served = (Served *)clientData;
    char *bytes = (char *)portion;
    int count = served->length - offset;

    if (served->calls++ == served->deleteAtCall) {
        Zel_DeleteSelHandler(served->winPtr, served->selection, served->target);
    }
    count = count < 0 ? 0 : count > maxBytes ? maxBytes : count;
    for (int i = 0; i < count; i++) {
        bytes[i] = (char)('a' + (offset + i) % 26);
    }
    return count;
}

int
recordPiece(ClientData clientData, Mox_Interp *interp, long *portion,
            int numItems, int format, Atom type, Zel_Window *winPtr)
{
    dTHX;
    av_push((AV *)clientData, newSViv(numItems));
    return 0;
}

Zel_Window *
selectionWindow(pTHX_ SV *value)
{
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(value));
    if (winPtr == NULL) {
        croak("no window");
    }
    return winPtr;
}

} // namespace

/* ZelTest::serve_bytes(win, selection, target, length, ?delete_at_call?):
 * a handler of the window serving length bytes; with delete_at_call, the
 * handler deletes itself during that call (0: the first). */
ZELTEST_XS(serve_bytes)
{
    dXSARGS;
    if (items < 4 || items > 5) {
        croak("Usage: ZelTest::serve_bytes(win, selection, target, length, ?delete_at_call?)");
    }
    /* Never freed: the tests' processes are short. */
    Served *served = (Served *)calloc(1, sizeof(Served));
    served->winPtr = selectionWindow(aTHX_ ST(0));
    served->selection = Zel_InternAtom(served->winPtr, SvPV_nolen(ST(1)));
    served->target = Zel_InternAtom(served->winPtr, SvPV_nolen(ST(2)));
    served->length = (int)SvIV(ST(3));
    served->deleteAtCall = items > 4 ? (int)SvIV(ST(4)) : -1;
    Zel_CreateXSelHandler(served->winPtr, served->selection, served->target,
                          serveBytes, served, XA_STRING);
    XSRETURN_EMPTY;
}

/* ZelTest::get_pieces(win, selection, target): the item count of every
 * piece of the selection handed to the requesting window; a failure
 * raises its message. */
ZELTEST_XS(get_pieces)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::get_pieces(win, selection, target)");
    Zel_Window *winPtr = selectionWindow(aTHX_ ST(0));
    Mox_Interp *interp = winPtr->mainRec->interp;
    AV *sizes = (AV *)sv_2mortal((SV *)newAV());
    Atom selection = Zel_InternAtom(winPtr, SvPV_nolen(ST(1)));
    Atom target = Zel_InternAtom(winPtr, SvPV_nolen(ST(2)));

    Mox_ResetResult(interp);
    if (Zel_GetXSelection(interp, winPtr, selection, target, recordPiece, sizes) != 0) {
        SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
        Mox_ResetResult(interp);
        croak_sv(message);
    }
    SP -= items;
    for (SSize_t i = 0; i <= av_top_index(sizes); i++) {
        XPUSHs(sv_mortalcopy(*av_fetch(sizes, i, 0)));
    }
    PUTBACK;
}
