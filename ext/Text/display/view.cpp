/*
 * view.cpp --
 *
 *	The view: its top position, the character at a window point, and
 *	the subcommands that scroll or read the laid-out text.  Until the
 *	text is laid out, the view is only its top position, every point
 *	shows that position, and the subcommands say they are not built.
 */
#include "../text.h"

/* The top position; one in the extra last line goes back to the final
 * newline. */
void
ZelTextSetYView(ZelText *textPtr, ZelTextIndex *indexPtr, int pickPlace)
{
    textPtr->topIndex = *indexPtr;
    if (ZelBTreeLineIndex(indexPtr->linePtr) == ZelBTreeNumLines(textPtr->tree)) {
        ZelTextIndexBackChars(indexPtr, 1, &textPtr->topIndex);
    }
}

void
ZelTextPixelIndex(ZelText *textPtr, int x, int y, ZelTextIndex *indexPtr)
{
    *indexPtr = textPtr->topIndex;
}

int
ZelTextBboxCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "bbox");
}

int
ZelTextDLineInfoCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "dlineinfo");
}

int
ZelTextScanCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "scan");
}

int
ZelTextSeeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "see");
}

int
ZelTextXviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "xview");
}

int
ZelTextYviewCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "yview");
}
