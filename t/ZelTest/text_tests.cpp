/*
 * text_tests.cpp --
 *
 *	Entries for the text widget's tests: a retrieval of a selection
 *	that keeps every piece it is handed and runs Perl code between the
 *	pieces, and the deletion of a widget's command ahead of its window,
 *	which no Perl code can do.
 */
#include "zeltest.h"

#include "zel/lang.h"
#include "zel/window.h"

namespace {

struct Pieces {
    AV *pieces;
    SV *between;                /* code run after each piece, or NULL */
};

int
keepPiece(ClientData clientData, Mox_Interp *interp, long *portion, int numItems, int format,
          Atom type, Zel_Window *winPtr)
{
    dTHX;
    Pieces *piecesPtr = (Pieces *)clientData;
    av_push(piecesPtr->pieces, newSVpvn((const char *)portion, (STRLEN)numItems));
    if (piecesPtr->between != NULL) {
        dSP;
        PUSHMARK(SP);
        call_sv(piecesPtr->between, G_DISCARD | G_NOARGS | G_EVAL);
    }
    return 0;
}

} // namespace

/* ZelTest::selection_pieces(widget, ?code?): the pieces of the PRIMARY
 * selection as STRING, retrieved for the widget's window, with code
 * run after each piece; a failure raises its message. */
ZELTEST_XS(selection_pieces)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::selection_pieces(widget, ?code?)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    Mox_Interp *interp = winPtr->mainRec->interp;
    Pieces pieces = {(AV *)sv_2mortal((SV *)newAV()), items > 1 ? ST(1) : NULL};

    Mox_ResetResult(interp);
    if (Zel_GetXSelection(interp, winPtr, XA_PRIMARY, XA_STRING, keepPiece, &pieces) != 0) {
        SV *message = sv_2mortal(newSVpv(Mox_GetResult(interp), 0));
        Mox_ResetResult(interp);
        croak_sv(message);
    }
    SP -= items;
    for (SSize_t i = 0; i <= av_top_index(pieces.pieces); i++) {
        XPUSHs(sv_mortalcopy(*av_fetch(pieces.pieces, i, 0)));
    }
    PUTBACK;
}

/* ZelTest::delete_command(widget): runs the delete procedure of the
 * widget's command, as when the command goes before the window. */
ZELTEST_XS(delete_command)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::delete_command(widget)");
    Lang_CmdInfo *info = WindowCommand(ST(0), NULL, 1);
    Mox_CmdDeleteProc *deleteProc = info->deleteProc;
    ClientData deleteData = info->deleteData;
    info->deleteProc = NULL;
    if (deleteProc != NULL) {
        deleteProc(deleteData);
    }
    XSRETURN_EMPTY;
}
