/*
 * cursor.cpp --
 *
 *	The insertion cursor on the screen.  Of all marks only "insert" is
 *	laid out: a chunk of no width and no positions, drawn before the
 *	other chunks of its line so that the characters show over it.
 */
#include "display.h"

namespace {

void
InsertUndisplayProc(ZelText *textPtr, ZelTextDispChunk *chunkPtr)
{
}

} // namespace

int
ZelTextMarkLayoutProc(ZelText *textPtr, ZelTextIndex *indexPtr, ZelTextSegment *segPtr,
                      int offset, int maxX, int maxChars, int noCharsYet, Zel_Uid wrapMode,
                      ZelTextDispChunk *chunkPtr)
{
    if (segPtr != textPtr->insertMarkPtr) {
        return -1;
    }
    chunkPtr->displayProc = ZelTextInsertDisplayProc;
    chunkPtr->undisplayProc = InsertUndisplayProc;
    chunkPtr->measureProc = NULL;
    chunkPtr->bboxProc = NULL;
    chunkPtr->numChars = 0;
    chunkPtr->minAscent = chunkPtr->minDescent = chunkPtr->minHeight = 0;
    chunkPtr->width = 0;
    chunkPtr->breakIndex = -1;
    chunkPtr->clientData = textPtr;
    return 1;
}

/*
 * ZelTextInsertDisplayProc --
 *
 *	In its visible phase the cursor is a raised block -insertwidth wide
 *	centred on x.  Hidden, it is painted over with the background only
 *	when it has the selection's colour, which the selection's own
 *	background would not cover.
 */
void
ZelTextInsertDisplayProc(ZelTextDispChunk *chunkPtr, int x, int y, int height, int baseline,
                         Display *display, Drawable dst, int screenY)
{
    ZelText *textPtr = (ZelText *)chunkPtr->clientData;
    int half = textPtr->insertWidth / 2;

    if (x + half <= 0) {
        return;
    }
    if (textPtr->kit.flags & ZEL_TEXT_INSERT_ON) {
        Zel_Fill3DRectangle(textPtr->kit.window, dst, textPtr->insertBorder, x - half, y,
                            textPtr->insertWidth, height, textPtr->insertBorderWidth,
                            ZEL_RELIEF_RAISED);
    } else if (textPtr->selBorder == textPtr->insertBorder) {
        Zel_Fill3DRectangle(textPtr->kit.window, dst, textPtr->kit.border, x - half, y,
                            textPtr->insertWidth, height, 0, ZEL_RELIEF_FLAT);
    }
}
