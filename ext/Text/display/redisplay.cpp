/*
 * redisplay.cpp --
 *
 *	The display information and what the rest of the widget tells the
 *	display: a change of the text, of a tag's look, of the window's
 *	size, an exposure.  The text keeps no display lines yet, so none of
 *	these has anything to lay out or draw.
 */
#include "../text.h"

void
ZelTextCreateDInfo(ZelText *textPtr)
{
}

void
ZelTextFreeDInfo(ZelText *textPtr)
{
}

void
ZelTextRelayoutWindow(ZelText *textPtr)
{
}

void
ZelTextChanged(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr)
{
}

void
ZelTextRedrawTag(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr,
                 ZelTextTag *tagPtr, int withTag)
{
}

void
ZelTextRedrawRegion(ZelText *textPtr, int x, int y, int width, int height)
{
}

void
ZelTextEventuallyRepick(ZelText *textPtr)
{
}
