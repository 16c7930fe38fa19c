/*
 * link_list.cpp --
 *
 *	Singly linked lists threaded through a link field of the listed
 *	records, and the simple lists whose link is the record's first
 *	word.  Every change goes through an iterator, which stays usable
 *	when its current item is deleted.
 */
#include "zel/api.h"
#include "zel/orb.h"

namespace {

/* The description of every simple list. */
OrbListInfo simpleListInfo = {0, -1};

char *&
linkOf(const OrbListInfo *infoPtr, char *itemPtr)
{
    return *(char **)(itemPtr + infoPtr->linkOffset);
}

} // namespace

extern "C" void
Orb_LinkListInit(OrbLinkList *lPtr)
{
    lPtr->numItems = 0;
    lPtr->head = NULL;
    lPtr->tail = NULL;
}

extern "C" void
Orb_LinkListIteratorInit(OrbListIterator *liPtr)
{
    liPtr->started = 0;
}

extern "C" void
Orb_LinkListStart(OrbListInfo *infoPtr, OrbLinkList *lPtr, OrbListIterator *liPtr)
{
    liPtr->last = lPtr->head;
    liPtr->curr = lPtr->head;
    liPtr->started = 1;
    liPtr->deleted = 0;
}

extern "C" void
Orb_LinkListNext(OrbListInfo *infoPtr, OrbLinkList *lPtr, OrbListIterator *liPtr)
{
    if (liPtr->curr == NULL) {
        return;
    }
    if (liPtr->deleted) {
        liPtr->deleted = 0;
        return;
    }
    liPtr->last = liPtr->curr;
    liPtr->curr = linkOf(infoPtr, liPtr->curr);
}

/*
 * Orb_LinkListAppend --
 *
 *	An item already on the list stays where it is.
 */
extern "C" void
Orb_LinkListAppend(OrbListInfo *infoPtr, OrbLinkList *lPtr, char *itemPtr, int flags)
{
    for (char *p = lPtr->head; p != NULL; p = linkOf(infoPtr, p)) {
        if (p == itemPtr) {
            return;
        }
    }
    if (lPtr->head == NULL) {
        lPtr->head = itemPtr;
    } else {
        linkOf(infoPtr, lPtr->tail) = itemPtr;
    }
    lPtr->tail = itemPtr;
    linkOf(infoPtr, itemPtr) = NULL;
    lPtr->numItems++;
}

/*
 * Orb_LinkListInsert --
 *
 *	Before the iterator's current item.  An item inserted at the head
 *	becomes current; one inserted further on leaves the current item
 *	current.  An iterator past the end inserts nothing.
 */
extern "C" void
Orb_LinkListInsert(OrbListInfo *infoPtr, OrbLinkList *lPtr, char *itemPtr,
                   OrbListIterator *liPtr)
{
    if (lPtr->head == NULL) {
        Orb_LinkListAppend(infoPtr, lPtr, itemPtr, 0);
        liPtr->last = itemPtr;
        liPtr->curr = itemPtr;
        return;
    }
    if (liPtr->curr == NULL) {
        return;
    }
    if (liPtr->curr == lPtr->head) {
        linkOf(infoPtr, itemPtr) = lPtr->head;
        lPtr->head = itemPtr;
        liPtr->last = itemPtr;
        liPtr->curr = itemPtr;
    } else {
        linkOf(infoPtr, itemPtr) = liPtr->curr;
        linkOf(infoPtr, liPtr->last) = itemPtr;
        liPtr->last = itemPtr;
    }
    lPtr->numItems++;
}

/*
 * Orb_LinkListDelete --
 *
 *	Takes the current item off the list and moves the iterator to its
 *	successor; a second deletion before the next advance does nothing.
 *	The removed record's link is left as it was.
 */
extern "C" void
Orb_LinkListDelete(OrbListInfo *infoPtr, OrbLinkList *lPtr, OrbListIterator *liPtr)
{
    if (liPtr->curr == NULL || liPtr->deleted) {
        return;
    }
    if (lPtr->head == lPtr->tail) {
        lPtr->head = NULL;
        lPtr->tail = NULL;
        liPtr->curr = NULL;
    } else if (liPtr->curr == lPtr->head) {
        lPtr->head = linkOf(infoPtr, liPtr->curr);
        liPtr->curr = lPtr->head;
        liPtr->last = lPtr->head;
    } else if (liPtr->curr == lPtr->tail) {
        lPtr->tail = liPtr->last;
        linkOf(infoPtr, lPtr->tail) = NULL;
        liPtr->curr = NULL;
    } else {
        linkOf(infoPtr, liPtr->last) = linkOf(infoPtr, liPtr->curr);
        liPtr->curr = linkOf(infoPtr, liPtr->last);
    }
    lPtr->numItems--;
    liPtr->deleted = 1;
}

/*
 * Orb_LinkListFind --
 *
 *	Always searches from the head: 1 with the iterator on the item, or
 *	0 with it past the end.
 */
extern "C" int
Orb_LinkListFind(OrbListInfo *infoPtr, OrbLinkList *lPtr, char *itemPtr,
                 OrbListIterator *liPtr)
{
    for (Orb_LinkListStart(infoPtr, lPtr, liPtr); liPtr->curr != NULL;
         Orb_LinkListNext(infoPtr, lPtr, liPtr)) {
        if (liPtr->curr == itemPtr) {
            return 1;
        }
    }
    return 0;
}

extern "C" int
Orb_LinkListFindAndDelete(OrbListInfo *infoPtr, OrbLinkList *lPtr, char *itemPtr,
                          OrbListIterator *liPtr)
{
    OrbListIterator local;
    if (liPtr == NULL) {
        Orb_LinkListIteratorInit(&local);
        liPtr = &local;
    }
    if (!Orb_LinkListFind(infoPtr, lPtr, itemPtr, liPtr)) {
        return 0;
    }
    Orb_LinkListDelete(infoPtr, lPtr, liPtr);
    return 1;
}

/*
 * Orb_LinkListDeleteRange --
 *
 *	Deletes from fromPtr through toPtr, walking on from where a started
 *	iterator stands.  Until fromPtr is met nothing is deleted, toPtr
 *	included: a range whose end comes before its start runs to the end
 *	of the list.  Returns how many items went.
 */
extern "C" int
Orb_LinkListDeleteRange(OrbListInfo *infoPtr, OrbLinkList *lPtr, char *fromPtr,
                        char *toPtr, OrbListIterator *liPtr)
{
    OrbListIterator local;
    if (liPtr == NULL) {
        Orb_LinkListIteratorInit(&local);
        liPtr = &local;
    }
    if (!liPtr->started) {
        Orb_LinkListStart(infoPtr, lPtr, liPtr);
    }
    int numDeleted = 0;
    bool inRange = false;
    for (; liPtr->curr != NULL; Orb_LinkListNext(infoPtr, lPtr, liPtr)) {
        char *itemPtr = liPtr->curr;
        if (itemPtr == fromPtr) {
            inRange = true;
        }
        if (!inRange) {
            continue;
        }
        Orb_LinkListDelete(infoPtr, lPtr, liPtr);
        numDeleted++;
        if (itemPtr == toPtr) {
            break;
        }
    }
    return numDeleted;
}

/*
 * The simple lists: the same operations on the first-word link.
 */

extern "C" void
Orb_SimpleListInit(OrbLinkList *lPtr)
{
    Orb_LinkListInit(lPtr);
}

extern "C" void
Orb_SimpleListIteratorInit(OrbListIterator *liPtr)
{
    Orb_LinkListIteratorInit(liPtr);
}

extern "C" void
Orb_SimpleListStart(OrbLinkList *lPtr, OrbListIterator *liPtr)
{
    Orb_LinkListStart(&simpleListInfo, lPtr, liPtr);
}

extern "C" void
Orb_SimpleListNext(OrbLinkList *lPtr, OrbListIterator *liPtr)
{
    Orb_LinkListNext(&simpleListInfo, lPtr, liPtr);
}

extern "C" void
Orb_SimpleListAppend(OrbLinkList *lPtr, char *itemPtr, int flags)
{
    Orb_LinkListAppend(&simpleListInfo, lPtr, itemPtr, flags);
}

extern "C" void
Orb_SimpleListInsert(OrbLinkList *lPtr, char *itemPtr, OrbListIterator *liPtr)
{
    Orb_LinkListInsert(&simpleListInfo, lPtr, itemPtr, liPtr);
}

extern "C" void
Orb_SimpleListDelete(OrbLinkList *lPtr, OrbListIterator *liPtr)
{
    Orb_LinkListDelete(&simpleListInfo, lPtr, liPtr);
}

extern "C" int
Orb_SimpleListFind(OrbLinkList *lPtr, char *itemPtr, OrbListIterator *liPtr)
{
    return Orb_LinkListFind(&simpleListInfo, lPtr, itemPtr, liPtr);
}

extern "C" int
Orb_SimpleListFindAndDelete(OrbLinkList *lPtr, char *itemPtr, OrbListIterator *liPtr)
{
    return Orb_LinkListFindAndDelete(&simpleListInfo, lPtr, itemPtr, liPtr);
}

extern "C" int
Orb_SimpleListDeleteRange(OrbLinkList *lPtr, char *fromPtr, char *toPtr,
                          OrbListIterator *liPtr)
{
    return Orb_LinkListDeleteRange(&simpleListInfo, lPtr, fromPtr, toPtr, liPtr);
}
