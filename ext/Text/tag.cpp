/*
 * tag.cpp --
 *
 *	Tag records as the tree counts them: creation, lookup and
 *	priorities.  The priorities of a widget's tags are always exactly 0
 *	to numTags - 1; a new tag takes the highest.
 */
#include <stdlib.h>

#include "text.h"

/*
 * ZelTextCreateTag --
 *
 *	The tag of that name, made when there is none: no options, flat
 *	relief, the highest priority.
 */
ZelTextTag *
ZelTextCreateTag(ZelText *textPtr, const char *name)
{
    int isNew;
    Mox_HashEntry *hPtr = Mox_CreateHashEntry(&textPtr->tagTable, name, &isNew);
    if (!isNew) {
        return (ZelTextTag *)Mox_GetHashValue(hPtr);
    }
    ZelTextTag *tagPtr = ZelTextNew(ZelTextTag);
    tagPtr->name = Mox_GetHashKey(&textPtr->tagTable, hPtr);
    tagPtr->priority = textPtr->numTags++;
    tagPtr->relief = ZEL_RELIEF_FLAT;
    Mox_SetHashValue(hPtr, tagPtr);
    return tagPtr;
}

/*
 * ZelTextFindTag --
 *
 *	The tag of that name, or NULL; with an interpreter, a missing tag
 *	leaves a message in its result.
 */
ZelTextTag *
ZelTextFindTag(Mox_Interp *interp, ZelText *textPtr, const char *name)
{
    Mox_HashEntry *hPtr = Mox_FindHashEntry(&textPtr->tagTable, name);
    if (hPtr != NULL) {
        return (ZelTextTag *)Mox_GetHashValue(hPtr);
    }
    if (interp != NULL) {
        Mox_AppendResult(interp, "tag \"", name, "\" isn't defined in text widget",
                         (char *)NULL);
    }
    return NULL;
}

static int
ComparePriorities(const void *p1, const void *p2)
{
    const ZelTextTag *tag1 = *(ZelTextTag *const *)p1;
    const ZelTextTag *tag2 = *(ZelTextTag *const *)p2;
    return tag1->priority - tag2->priority;
}

/*
 * SortTags --
 *
 *	Sorts tags by increasing priority.  The arrays met in practice are
 *	short, and a selection sort beats the library's on them.
 */
void
SortTags(int numTags, ZelTextTag **tagArrayPtr)
{
    if (numTags >= 20) {
        qsort(tagArrayPtr, numTags, sizeof(ZelTextTag *), ComparePriorities);
        return;
    }
    for (int i = 0; i < numTags - 1; i++) {
        int lowest = i;
        for (int j = i + 1; j < numTags; j++) {
            if (tagArrayPtr[j]->priority < tagArrayPtr[lowest]->priority) {
                lowest = j;
            }
        }
        ZelTextTag *tmpPtr = tagArrayPtr[i];
        tagArrayPtr[i] = tagArrayPtr[lowest];
        tagArrayPtr[lowest] = tmpPtr;
    }
}

/*
 * ChangeTagPriority --
 *
 *	Gives the tag a new priority, cut into 0 .. numTags - 1; the tags
 *	between its old and new place move one step toward the old one, so
 *	the priorities stay dense.
 */
void
ChangeTagPriority(ZelText *textPtr, ZelTextTag *tagPtr, int prio)
{
    if (prio >= textPtr->numTags) {
        prio = textPtr->numTags - 1;
    }
    if (prio < 0) {
        prio = 0;
    }
    if (prio == tagPtr->priority) {
        return;
    }
    int low, high, delta;
    if (prio < tagPtr->priority) {
        low = prio;
        high = tagPtr->priority - 1;
        delta = 1;
    } else {
        low = tagPtr->priority + 1;
        high = prio;
        delta = -1;
    }
    Mox_HashSearch search;
    for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(&textPtr->tagTable, &search);
         hPtr != NULL; hPtr = Mox_NextHashEntry(&search)) {
        ZelTextTag *otherPtr = (ZelTextTag *)Mox_GetHashValue(hPtr);
        if (otherPtr->priority >= low && otherPtr->priority <= high) {
            otherPtr->priority += delta;
        }
    }
    tagPtr->priority = prio;
}
