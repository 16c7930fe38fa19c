/*
 * tags.cpp --
 *
 *	The display list and the items a tagOrId selects: an id (a text that
 *	begins with a digit and is wholly a number in C notation), "all", or
 *	a tag.  Walks over the selected items, with a one-item cache for ids;
 *	adding tags; the searches of "find" and "addtag"; and
 *	moving items within the list for "raise" and "lower".
 */
#include "canvas.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

bool
hasTag(const Zel_CanvasItem *itemPtr, Zel_Uid tag)
{
    for (int i = 0; i < itemPtr->numTags; i++) {
        if (itemPtr->tags[i] == tag) {
            return true;
        }
    }
    return false;
}

/* The first item carrying the tag from itemPtr up, or NULL; prevItem
 * follows the walk. */
Zel_CanvasItem *
findTagged(ZelTagSearch *searchPtr, Zel_CanvasItem *itemPtr)
{
    for (; itemPtr != NULL; searchPtr->prevItem = itemPtr, itemPtr = itemPtr->next) {
        if (hasTag(itemPtr, searchPtr->tag)) {
            searchPtr->currentItem = itemPtr;
            return itemPtr;
        }
    }
    searchPtr->searchDone = 1;
    return NULL;
}

/* The item with the id and its predecessor, through the cache when the
 * cached predecessor still precedes it. */
Zel_CanvasItem *
findById(ZelCanvas *canvasPtr, int id, Zel_CanvasItem **prevPtr)
{
    Zel_CanvasItem *itemPtr = canvasPtr->hotItem, *prevItem = canvasPtr->hotPrevItem;

    if (itemPtr == NULL || itemPtr->id != id || prevItem == NULL || prevItem->next != itemPtr) {
        prevItem = NULL;
        for (itemPtr = canvasPtr->firstItem; itemPtr != NULL && itemPtr->id != id;
             prevItem = itemPtr, itemPtr = itemPtr->next) {
        }
    }
    canvasPtr->hotItem = itemPtr;
    canvasPtr->hotPrevItem = prevItem;
    *prevPtr = prevItem;
    return itemPtr;
}

typedef int SearchProc(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv,
                       Zel_Uid tag);

int
parseCoords(Mox_Interp *interp, ZelCanvas *canvasPtr, int count, Arg *argv, double *values)
{
    for (int i = 0; i < count; i++) {
        if (Zel_CanvasParseCoord(interp, canvasPtr, LangString(argv[i]), &values[i]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

int
findAbove(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    ZelTagSearch search;
    Zel_CanvasItem *lastItem = NULL;
    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[1], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        lastItem = itemPtr;
    }
    if (lastItem != NULL && lastItem->next != NULL) {
        CanvasApplyToItem(interp, lastItem->next, tag);
    }
    return MOX_OK;
}

int
findAll(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    for (Zel_CanvasItem *itemPtr = canvasPtr->firstItem; itemPtr != NULL;
         itemPtr = itemPtr->next) {
        CanvasApplyToItem(interp, itemPtr, tag);
    }
    return MOX_OK;
}

int
findBelow(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    ZelTagSearch search;
    if (CanvasTagSearchFirst(canvasPtr, argv[1], &search) != NULL && search.prevItem != NULL) {
        CanvasApplyToItem(interp, search.prevItem, tag);
    }
    return MOX_OK;
}

/* The integer box that an item within `reach` of the point must meet. */
void
searchBox(const double *point, double reach, int *box)
{
    box[0] = ZelCanvasTruncate(point[0] - reach);
    box[1] = ZelCanvasTruncate(point[1] - reach);
    box[2] = ZelCanvasTruncate(point[0] + reach);
    box[3] = ZelCanvasTruncate(point[1] + reach);
}

double
haloDistance(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr, double *point, double halo)
{
    double dist = itemPtr->typePtr->pointProc(canvasPtr, itemPtr, point) - halo;
    return dist < 0 ? 0 : dist;
}

/*
 * findClosest --
 *
 *	One circular walk from the start item; an item at a distance no
 *	greater than the best so far takes its place, so among equally near
 *	items the last in the walk wins, and repeated searches that start
 *	at the previous answer cycle through overlapping items.
 */
int
findClosest(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    double point[2], halo = 0;

    if (parseCoords(interp, canvasPtr, 2, argv + 1, point) != MOX_OK
        || (argc > 3 && parseCoords(interp, canvasPtr, 1, argv + 3, &halo) != MOX_OK)) {
        return MOX_ERROR;
    }
    if (halo < 0) {
        Mox_AppendResult(interp, "can't have negative halo value \"", LangString(argv[3]), "\"",
                         NULL);
        return MOX_ERROR;
    }
    Zel_CanvasItem *startItem = canvasPtr->firstItem;
    if (argc > 4) {
        ZelTagSearch search;
        Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[4], &search);
        if (itemPtr != NULL) {
            startItem = itemPtr;
        }
    }
    if (startItem == NULL) {
        return MOX_OK;
    }
    Zel_CanvasItem *closest = startItem;
    double closestDist = haloDistance(canvasPtr, startItem, point, halo);
    int box[4];
    searchBox(point, closestDist + halo + 1, box);
    for (Zel_CanvasItem *itemPtr = startItem;;) {
        itemPtr = itemPtr->next != NULL ? itemPtr->next : canvasPtr->firstItem;
        if (itemPtr == startItem) {
            break;
        }
        if (itemPtr->x1 >= box[2] || itemPtr->x2 <= box[0] || itemPtr->y1 >= box[3]
            || itemPtr->y2 <= box[1]) {
            continue;
        }
        double dist = haloDistance(canvasPtr, itemPtr, point, halo);
        if (dist <= closestDist) {
            closest = itemPtr;
            closestDist = dist;
            searchBox(point, closestDist + halo + 1, box);
        }
    }
    CanvasApplyToItem(interp, closest, tag);
    return MOX_OK;
}

/*
 * findArea --
 *
 *	The items the rectangle encloses (enclosed 1) or that overlap it
 *	(enclosed 0); the box prunes those that cannot.
 */
int
findArea(Mox_Interp *interp, ZelCanvas *canvasPtr, Arg *argv, Zel_Uid tag, int enclosed)
{
    double rect[4];

    if (parseCoords(interp, canvasPtr, 4, argv, rect) != MOX_OK) {
        return MOX_ERROR;
    }
    for (int i = 0; i < 2; i++) {
        if (rect[i] > rect[i + 2]) {
            double swap = rect[i];
            rect[i] = rect[i + 2];
            rect[i + 2] = swap;
        }
    }
    int box[4] = {ZelCanvasTruncate(rect[0] - 1), ZelCanvasTruncate(rect[1] - 1),
                  ZelCanvasTruncate(rect[2] + 1), ZelCanvasTruncate(rect[3] + 1)};
    for (Zel_CanvasItem *itemPtr = canvasPtr->firstItem; itemPtr != NULL;
         itemPtr = itemPtr->next) {
        if (itemPtr->x1 < box[2] && box[0] < itemPtr->x2 && itemPtr->y1 < box[3]
            && box[1] < itemPtr->y2
            && itemPtr->typePtr->areaProc(canvasPtr, itemPtr, rect) >= enclosed) {
            CanvasApplyToItem(interp, itemPtr, tag);
        }
    }
    return MOX_OK;
}

int
findEnclosed(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    return findArea(interp, canvasPtr, argv + 1, tag, 1);
}

int
findOverlapping(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    return findArea(interp, canvasPtr, argv + 1, tag, 0);
}

int
findWithtag(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Zel_Uid tag)
{
    ZelTagSearch search;
    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[1], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        CanvasApplyToItem(interp, itemPtr, tag);
    }
    return MOX_OK;
}

/* The search commands, matched as prefixes in this order; the
 * usage texts follow the command's own words and have no closing quote. */
const ZelKitSubcommand searchRows[] = {
    {"above", 2, 2, 2, " above tagOrId", NULL},
    {"all", 2, 1, 1, " all", NULL},
    {"below", 1, 2, 2, " below tagOrId", NULL},
    {"closest", 1, 3, 5, " closest x y ?halo? ?start?", NULL},
    {"enclosed", 1, 5, 5, " enclosed x1 y1 x2 y2", NULL},
    {"overlapping", 1, 5, 5, " overlapping x1 y1 x2 y2", NULL},
    {"withtag", 1, 2, 2, " withtag tagOrId", NULL},
    {NULL, 0, 0, 0, NULL, NULL},
};

SearchProc *const searchProcs[] = {
    findAbove, findAll, findBelow, findClosest, findEnclosed, findOverlapping, findWithtag,
};

const ZelKitSubcommandTable searchTable = {searchRows, 0, "search command", NULL, 0};

} // namespace

int
CanvasParseId(const char *text, int *idPtr)
{
    if (!isdigit((unsigned char)text[0])) {
        return 0;
    }
    char *end;
    errno = 0;
    unsigned long value = strtoul(text, &end, 0);
    if (*end != '\0') {
        return 0;
    }
    /* No item has an id beyond the int range. */
    *idPtr = errno == 0 && value <= INT_MAX ? (int)value : -1;
    return 1;
}

Zel_CanvasItem *
CanvasTagSearchFirst(ZelCanvas *canvasPtr, Arg tagOrId, ZelTagSearch *searchPtr)
{
    const char *text = LangString(tagOrId);
    int id;

    searchPtr->canvasPtr = canvasPtr;
    searchPtr->searchDone = 0;
    searchPtr->tag = NULL;
    searchPtr->prevItem = NULL;
    if (CanvasParseId(text, &id)) {
        searchPtr->currentItem = findById(canvasPtr, id, &searchPtr->prevItem);
        searchPtr->searchDone = 1;
        return searchPtr->currentItem;
    }
    Zel_Uid tag = Zel_GetUid(text);
    if (tag == zelCanvasAllUid) {
        searchPtr->currentItem = canvasPtr->firstItem;
        return canvasPtr->firstItem;
    }
    searchPtr->tag = tag;
    return findTagged(searchPtr, canvasPtr->firstItem);
}

/* The item after prevItem: the item returned last when it is still in
 * place (then step over it), its former successor when it was deleted. */
Zel_CanvasItem *
CanvasTagSearchNext(ZelTagSearch *searchPtr)
{
    Zel_CanvasItem *itemPtr = searchPtr->prevItem == NULL ? searchPtr->canvasPtr->firstItem
                                                          : searchPtr->prevItem->next;
    if (itemPtr == NULL || searchPtr->searchDone) {
        searchPtr->searchDone = 1;
        return NULL;
    }
    if (itemPtr == searchPtr->currentItem) {
        searchPtr->prevItem = itemPtr;
        itemPtr = itemPtr->next;
    }
    if (searchPtr->tag != NULL) {
        return findTagged(searchPtr, itemPtr);
    }
    searchPtr->currentItem = itemPtr;
    searchPtr->searchDone = itemPtr == NULL;
    return itemPtr;
}

void
CanvasApplyToItem(Mox_Interp *interp, Zel_CanvasItem *itemPtr, Zel_Uid tag)
{
    if (tag == NULL) {
        char id[16];
        snprintf(id, sizeof(id), "%d", itemPtr->id);
        Mox_AppendElement(interp, id);
        return;
    }
    if (hasTag(itemPtr, tag)) {
        return;
    }
    if (itemPtr->numTags == itemPtr->tagSpace) {
        int space = itemPtr->tagSpace + 5;
        Zel_Uid *tags = (Zel_Uid *)safemalloc((size_t)space * sizeof(Zel_Uid));
        for (int i = 0; i < itemPtr->numTags; i++) {
            tags[i] = itemPtr->tags[i];
        }
        if (itemPtr->tags != itemPtr->staticTags) {
            safefree(itemPtr->tags);
        }
        itemPtr->tags = tags;
        itemPtr->tagSpace = space;
    }
    itemPtr->tags[itemPtr->numTags++] = tag;
}

/*
 * CanvasFindItems --
 *
 *	argv[0] names the search, the rest are its words.  Every word
 *	is read before any item is touched.
 */
int
CanvasFindItems(Mox_Interp *interp, ZelCanvas *canvasPtr, int argc, Arg *argv, Arg newTag,
                const char *cmdName, const char *option)
{
    const ZelKitSubcommand *rowPtr = ZelKitFindSubcommand(interp, &searchTable, argv[0]);

    if (rowPtr == NULL) {
        return MOX_ERROR;
    }
    if (argc < rowPtr->minWords || argc > rowPtr->maxWords) {
        Mox_AppendResult(interp, "wrong # args: should be \"", cmdName, option, rowPtr->usage,
                         NULL);
        return MOX_ERROR;
    }
    Zel_Uid tag = newTag != NULL ? Zel_GetUid(LangString(newTag)) : NULL;
    return searchProcs[rowPtr - searchRows](interp, canvasPtr, argc, argv, tag);
}

void
CanvasUnlinkItem(ZelTagSearch *searchPtr, Zel_CanvasItem *itemPtr)
{
    ZelCanvas *canvasPtr = searchPtr->canvasPtr;

    if (searchPtr->prevItem == NULL) {
        canvasPtr->firstItem = itemPtr->next;
    } else {
        searchPtr->prevItem->next = itemPtr->next;
    }
    if (canvasPtr->lastItem == itemPtr) {
        canvasPtr->lastItem = searchPtr->prevItem;
    }
}

/*
 * CanvasRelinkItems --
 *
 *	The selected items leave the list in their order, forming a chain
 *	that goes back in just above prevItem.  When prevItem is itself
 *	selected, the chain goes above the item left below it.
 */
void
CanvasRelinkItems(ZelCanvas *canvasPtr, Arg tagOrId, Zel_CanvasItem *prevItem)
{
    ZelTagSearch search;
    Zel_CanvasItem *firstMoved = NULL, *lastMoved = NULL;

    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, tagOrId, &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        if (itemPtr == prevItem) {
            prevItem = search.prevItem;
        }
        CanvasUnlinkItem(&search, itemPtr);
        if (firstMoved == NULL) {
            firstMoved = itemPtr;
        } else {
            lastMoved->next = itemPtr;
        }
        lastMoved = itemPtr;
        CanvasDamageItem(canvasPtr, itemPtr);
        canvasPtr->kit.flags |= ZEL_CANVAS_REPICK_NEEDED;
    }
    if (firstMoved == NULL) {
        return;
    }
    Zel_CanvasItem **linkPtr = prevItem == NULL ? &canvasPtr->firstItem : &prevItem->next;
    lastMoved->next = *linkPtr;
    *linkPtr = firstMoved;
    if (canvasPtr->lastItem == prevItem) {
        canvasPtr->lastItem = lastMoved;
    }
}
