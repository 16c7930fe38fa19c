/*
 * element.cpp --
 *
 *	The entries of a hierarchical list: making and freeing them, the
 *	path table, linking them among their siblings, the dirty marks the
 *	layout follows, the counts of selected descendants, and the
 *	neighbours in display order.  Walks over the tree are loops, not
 *	recursion: a tree may be as deep as a program makes it.
 */
#include "ext/HList/hlist.h"

#include <stddef.h>

#define FIELD(name) offsetof(OrbHListElement, name)

Zel_ConfigSpec orbHListEntrySpecs[] = {
    {ZEL_CONFIG_LANGARG, "-data", "data", "Data", "", FIELD(data), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", FIELD(state), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

namespace {

void
initCell(OrbHListColumn *cell, OrbHListElement *entry, int width)
{
    cell->client.kind = ORB_HLIST_CELL;
    cell->client.self = cell;
    cell->entry = entry;
    cell->item = NULL;
    cell->width = width;
}

/* Where a walk goes once it is done with node's subtree without
 * leaving top's: the next sibling of node or of its nearest ancestor
 * below top that has one; NULL at the end of top's subtree. */
OrbHListElement *
nextSiblingUpTo(OrbHListElement *node, OrbHListElement *top)
{
    for (; node != top; node = node->parent) {
        if (node->next != NULL) {
            return node->next;
        }
    }
    return NULL;
}

} // namespace

OrbHListColumn *
OrbHListAllocColumns(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    OrbHListColumn *cells = (OrbHListColumn *)safemalloc(sizeof(OrbHListColumn)
                                                        * (size_t)wPtr->numColumns);
    for (int i = 0; i < wPtr->numColumns; i++) {
        initCell(&cells[i], entry, -1);
    }
    return cells;
}

/*
 * OrbHListAllocElement --
 *
 *	A new entry under parent, not yet linked among its siblings; the
 *	root has no parent, path, name or item type.  The type has been
 *	checked, so its column-0 item can be made.
 */
OrbHListElement *
OrbHListAllocElement(OrbHListWidget *wPtr, OrbHListElement *parent, const char *path,
                     const char *name, const char *itemType)
{
    dTHX;
    OrbHListElement *entry = (OrbHListElement *)safecalloc(1, sizeof(OrbHListElement));

    entry->client.kind = ORB_HLIST_ENTRY;
    entry->client.self = entry;
    entry->widget = wPtr;
    entry->parent = parent;
    entry->state = orbNormalUid;
    if (path != NULL) {
        int isNew;
        Mox_SetHashValue(Mox_CreateHashEntry(&wPtr->pathTable, path, &isNew), entry);
        entry->pathName = savepv(path);
        entry->name = savepv(name);
    }
    if (parent != NULL) {
        parent->numCreatedChild++;
    }
    if (wPtr->numColumns == 1) {
        entry->col = &entry->oneCol;
        initCell(&entry->oneCol, entry, 0);
    } else {
        entry->col = OrbHListAllocColumns(wPtr, entry);
    }
    if (itemType != NULL) {
        OrbDItem *itemPtr = Orb_DItemCreate(&wPtr->dispData, itemType);
        itemPtr->base.clientData = &entry->col[0].client;
        entry->col[0].item = itemPtr;
    }
    return entry;
}

OrbHListElement *
OrbHListFindElement(Mox_Interp *interp, OrbHListWidget *wPtr, const char *path)
{
    if (path == NULL) {
        return wPtr->root;
    }
    Mox_HashEntry *hashPtr = Mox_FindHashEntry(&wPtr->pathTable, path);
    if (hashPtr == NULL) {
        Mox_AppendResult(interp, "Entry \"", path, "\" not found", NULL);
        return NULL;
    }
    return (OrbHListElement *)Mox_GetHashValue(hashPtr);
}

/* Links entry among parent's children: before `before`, after `after`,
 * or last. */
void
OrbHListInsertChild(OrbHListElement *parent, OrbHListElement *entry, OrbHListElement *after,
                    OrbHListElement *before)
{
    if (after != NULL) {
        before = after->next;
    }
    OrbHListElement *prev = before != NULL ? before->prev : parent->childTail;
    entry->prev = prev;
    entry->next = before;
    (prev != NULL ? prev->next : parent->childHead) = entry;
    (before != NULL ? before->prev : parent->childTail) = entry;
}

void
OrbHListMarkDirty(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    for (; entry != NULL && !(entry->flags & ORB_HLIST_DIRTY); entry = entry->parent) {
        entry->flags |= ORB_HLIST_DIRTY;
    }
}

/* A window item leaves the list of those shown (and is unmapped)
 * before it goes. */
void
OrbHListFreeItem(OrbHListWidget *wPtr, OrbDItem *itemPtr)
{
    if (itemPtr->base.itemType->type == ORB_DITEM_WINDOW) {
        Orb_WindowItemListRemove(&wPtr->mappedWindows, itemPtr);
    }
    Orb_DItemFree(itemPtr);
}

/*
 * OrbHListFreeElement --
 *
 *	The entry, already without children and unlinked (or about to be
 *	forgotten with its parent), goes with its items, its path and its
 *	option values; the marks that named it are cleared.
 */
void
OrbHListFreeElement(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    OrbHListDeselectElement(wPtr, entry);
    OrbHListElement **marks[] = {&wPtr->anchor, &wPtr->dragSite, &wPtr->dropSite};
    for (OrbHListElement **markPtr : marks) {
        if (*markPtr == entry) {
            *markPtr = NULL;
        }
    }
    int numColumns = entry->col == &entry->oneCol ? 1 : wPtr->numColumns;
    for (int i = 0; i < numColumns; i++) {
        if (entry->col[i].item != NULL) {
            OrbHListFreeItem(wPtr, entry->col[i].item);
        }
    }
    if (entry->indicator != NULL) {
        OrbHListFreeItem(wPtr, entry->indicator);
    }
    if (entry->col != &entry->oneCol) {
        safefree(entry->col);
    }
    if (entry->pathName != NULL) {
        Mox_HashEntry *hashPtr = Mox_FindHashEntry(&wPtr->pathTable, entry->pathName);
        if (hashPtr != NULL) {
            Mox_DeleteHashEntry(hashPtr);
        }
    }
    safefree(entry->name);
    safefree(entry->pathName);
    Zel_FreeOptions(orbHListEntrySpecs, (char *)entry, wPtr->kit.display, 0);
    safefree(entry);
}

/*
 * OrbHListDeleteOffsprings --
 *
 *	Deepest entries first, each child before its later siblings.  A
 *	parent whose children are all gone is a leaf, freed in its turn.
 */
void
OrbHListDeleteOffsprings(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    OrbHListElement *node = entry->childHead;

    while (node != NULL) {
        if (node->childHead != NULL) {
            node = node->childHead;
            continue;
        }
        OrbHListElement *parent = node->parent;
        OrbHListElement *next = node->next;
        OrbHListFreeElement(wPtr, node);
        if (next != NULL) {
            node = next;
            continue;
        }
        parent->childHead = parent->childTail = NULL;
        node = parent == entry ? NULL : parent;
    }
}

void
OrbHListDeleteNode(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    OrbHListElement *parent = entry->parent;

    if (parent == NULL) {
        return;
    }
    OrbHListDeleteOffsprings(wPtr, entry);
    (entry->prev != NULL ? entry->prev->next : parent->childHead) = entry->next;
    (entry->next != NULL ? entry->next->prev : parent->childTail) = entry->prev;
    OrbHListFreeElement(wPtr, entry);
}

void
OrbHListDeleteSiblings(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    OrbHListElement *parent = entry->parent;
    OrbHListElement *sibling = parent != NULL ? parent->childHead : NULL;

    while (sibling != NULL) {
        OrbHListElement *next = sibling->next;
        if (sibling != entry) {
            OrbHListDeleteNode(wPtr, sibling);
        }
        sibling = next;
    }
}

/*
 * The counts of selected descendants: a child counts once in its
 * parent while it is selected or has a counted child.  A change climbs
 * as long as it changes whether the entry it reached counts, so the
 * root's count is above 0 exactly while some entry is selected, in
 * whatever order entries and their ancestors are selected.
 */
namespace {

int
counts(const OrbHListElement *entry)
{
    return (entry->flags & ORB_HLIST_SELECTED) || entry->numSelectedChild > 0;
}

/* The entry started or stopped counting in its parent. */
void
recount(OrbHListElement *entry, int delta)
{
    for (OrbHListElement *p = entry->parent; p != NULL; p = p->parent) {
        int before = counts(p);
        p->numSelectedChild += delta;
        if (p->parent == NULL || counts(p) == before) {
            break;
        }
    }
}

} // namespace

void
OrbHListSelectElement(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    if (entry->flags & ORB_HLIST_SELECTED) {
        return;
    }
    int before = counts(entry);
    entry->flags |= ORB_HLIST_SELECTED;
    if (!before) {
        recount(entry, 1);
    }
}

void
OrbHListDeselectElement(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    if (!(entry->flags & ORB_HLIST_SELECTED)) {
        return;
    }
    entry->flags &= ~ORB_HLIST_SELECTED;
    if (!counts(entry)) {
        recount(entry, -1);
    }
}

/*
 * OrbHListDeselectAll --
 *
 *	Every entry of the subtree loses its selection; the walk enters only
 *	subtrees whose count says they hold a selected entry, hidden ones
 *	too, and leaves every count at 0.
 */
void
OrbHListDeselectAll(OrbHListWidget *wPtr, OrbHListElement *entry, int *changedPtr)
{
    OrbHListElement *node = entry;

    while (node != NULL) {
        if (node->flags & ORB_HLIST_SELECTED) {
            node->flags &= ~ORB_HLIST_SELECTED;
            *changedPtr = 1;
        }
        if (node->numSelectedChild != 0 && node->childHead != NULL) {
            node->numSelectedChild = 0;
            node = node->childHead;
            continue;
        }
        node->numSelectedChild = 0;
        node = nextSiblingUpTo(node, entry);
    }
}

/* Neighbours in display order; hidden entries are not skipped. */
OrbHListElement *
OrbHListNextElement(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    if (entry->childHead != NULL) {
        return entry->childHead;
    }
    return nextSiblingUpTo(entry, wPtr->root);
}

OrbHListElement *
OrbHListPrevElement(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    if (entry->prev == NULL) {
        return entry->parent == wPtr->root ? NULL : entry->parent;
    }
    OrbHListElement *last = entry->prev;
    while (last->childTail != NULL) {
        last = last->childTail;
    }
    return last;
}

/*
 * OrbHListAppendSelection --
 *
 *	The paths of the selected entries below entry that are not
 *	themselves hidden, in display order, as list elements; the walk
 *	enters hidden subtrees too.
 */
void
OrbHListAppendSelection(Mox_Interp *interp, OrbHListElement *entry)
{
    for (OrbHListElement *node = entry->childHead; node != NULL;) {
        if ((node->flags & (ORB_HLIST_SELECTED | ORB_HLIST_HIDDEN)) == ORB_HLIST_SELECTED) {
            Mox_AppendElement(interp, node->pathName);
        }
        node = node->numSelectedChild > 0 && node->childHead != NULL
                   ? node->childHead
                   : nextSiblingUpTo(node, entry);
    }
}
