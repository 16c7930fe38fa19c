/*
 * display.cpp --
 *
 *	What the rest of the module tells the display.  The text keeps no
 *	display lines yet, so a change has nothing to redraw.
 */
#include "text.h"

void
ZelTextChanged(ZelText *textPtr, ZelTextIndex *index1Ptr, ZelTextIndex *index2Ptr)
{
}
