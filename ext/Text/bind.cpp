/*
 * bind.cpp --
 *
 *	Tag bindings and the character under the pointer.  There is no
 *	binding handler yet: a new widget installs nothing, "tag bind" says
 *	it is not built, the character under the pointer is not looked for,
 *	and what goes with a deleted tag or a destroyed widget is its
 *	bindings, should a binding table exist.
 */
#include "text.h"

void
ZelTextInitBindings(ZelText *textPtr)
{
}

void
ZelTextUnbindTag(ZelText *textPtr, ZelTextTag *tagPtr)
{
    if (textPtr->bindingTable != NULL) {
        Zel_DeleteAllBindings(textPtr->bindingTable, (ClientData)tagPtr);
    }
}

void
ZelTextFreeBindings(ZelText *textPtr)
{
    if (textPtr->bindingTable != NULL) {
        Zel_DeleteBindingTable(textPtr->bindingTable);
        textPtr->bindingTable = NULL;
    }
    ZelTextFree(textPtr->curTagArrayPtr);
    textPtr->curTagArrayPtr = NULL;
    textPtr->numCurTags = 0;
}

void
ZelTextPickCurrent(ZelText *textPtr, XEvent *eventPtr)
{
}

int
ZelTextTagBindCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelTextNotBuilt(interp, "tag bind");
}
