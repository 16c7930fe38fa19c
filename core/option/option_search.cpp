/*
 * option_search.cpp --
 *
 *	Looking options up.  Lookups come once per option of every new
 *	widget, so the database keeps, for the window last asked about, eight
 *	stacks holding exactly the elements that can still match below it,
 *	one level per window of its path.  Consecutive widgets under one
 *	parent reuse the parent's levels: only the levels below the common
 *	ancestor are rebuilt, the exact stacks are scanned only for what the
 *	parent contributed, and exact leaves are pushed only for the window
 *	asked about.
 */
#include "core/option/option.h"

#include <stdlib.h>
#include <string.h>

#include "zel/window.h"

/* The stack counts at the start of one level, and the level's window. */
struct ZelOptionLevel {
    Zel_Window *winPtr;
    int bases[ZEL_OPTION_STACKS];
};

/* Shared by every application: the stacks describe one path at a time. */
static struct {
    int ready;
    ZelOptionArray *stacks[ZEL_OPTION_STACKS];
    ZelOptionLevel *levels;     /* levels[0] holds all zeros */
    int numLevels;
    int curLevel;               /* -1: nothing on the stacks */
    Zel_Window *cachedWindow;   /* the window the stacks describe, or NULL */
    ZelOptionElement defaultMatch;
} search;

static void
initSearch(void)
{
    for (int i = 0; i < ZEL_OPTION_STACKS; i++) {
        search.stacks[i] = ZelNewOptionArray(10);
    }
    search.numLevels = 5;
    search.levels = (ZelOptionLevel *)calloc((size_t)search.numLevels,
                                             sizeof(ZelOptionLevel));
    if (search.levels == NULL) {
        Mox_Panic("out of memory for option levels");
    }
    search.curLevel = -1;
    search.cachedWindow = NULL;
    search.defaultMatch.nameUid = NULL;
    search.defaultMatch.child.valueUid = NULL;
    search.defaultMatch.priority = -1;
    search.defaultMatch.flags = 0;
    search.ready = 1;
}

/*
 * ZelOptionInit --
 *
 *	Makes an application's database and loads the user's defaults into
 *	it.  Their errors go nowhere: they are left in a scratch interpreter.
 */
void
ZelOptionInit(ZelMainInfo *mainPtr)
{
    if (!search.ready) {
        initSearch();
    }
    mainPtr->optionDatabase = ZelNewOptionArray(20);
    Mox_Interp *interp = Mox_CreateInterp();
    ZelLoadDefaultOptions(interp, mainPtr->mainWindow);
    Mox_DeleteInterp(interp);
}

void
ZelOptionDropCache(void)
{
    search.cachedWindow = NULL;
}

static void
cutStacks(const ZelOptionLevel *levelPtr)
{
    for (int i = 0; i < ZEL_OPTION_STACKS; i++) {
        search.stacks[i]->count = levelPtr->bases[i];
    }
}

/* Takes the windows of levels `from` up to the current one off the stacks. */
static void
unmarkLevels(int from)
{
    for (int level = from; level <= search.curLevel; level++) {
        search.levels[level].winPtr->optionStackLevel = -1;
    }
}

/*
 * ZelPushOptionElements --
 *
 *	Pushes each element onto the stack its flags name; exact leaves only
 *	for the window asked about.
 */
static void
ZelPushOptionElements(ZelOptionArray *arrayPtr, int leaf)
{
    for (int i = 0; i < arrayPtr->count; i++) {
        ZelOptionElement *elementPtr = &arrayPtr->elements[i];
        int flags = elementPtr->flags;
        if (!leaf && !(flags & (ZEL_OPTION_NODE | ZEL_OPTION_WILDCARD))) {
            continue;
        }
        search.stacks[flags] = ZelAppendOptionElement(search.stacks[flags], elementPtr);
    }
}

/*
 * matchNodes --
 *
 *	Pushes the children of the nodes on one stack that name the window.
 *	Only the elements that were there when the level began are scanned:
 *	what the window's own matches push applies below it, not to it.
 */
static void
matchNodes(int stack, Zel_Uid uid, int from, int to, int leaf)
{
    for (int i = from; i < to; i++) {
        ZelOptionElement *elementPtr = &search.stacks[stack]->elements[i];
        if (elementPtr->nameUid == uid) {
            ZelPushOptionElements(elementPtr->child.arrayPtr, leaf);
        }
    }
}

static void
growLevels(int level)
{
    if (level < search.numLevels) {
        return;
    }
    int newCount = 2 * search.numLevels;
    ZelOptionLevel *newLevels =
        (ZelOptionLevel *)calloc((size_t)newCount, sizeof(ZelOptionLevel));
    if (newLevels == NULL) {
        Mox_Panic("out of memory for %d option levels", newCount);
    }
    memcpy(newLevels, search.levels, (size_t)search.numLevels * sizeof(ZelOptionLevel));
    free(search.levels);
    search.levels = newLevels;
    search.numLevels = newCount;
}

/*
 * ZelSetupOptionStacks --
 *
 *	Makes the stacks describe the window, reusing the levels of its
 *	ancestors that are still on them.
 */
static void
ZelSetupOptionStacks(Zel_Window *winPtr, int leaf)
{
    static const int nodeStacks[] = {
        ZEL_OPTION_WILDCARD | ZEL_OPTION_NODE | ZEL_OPTION_CLASS,
        ZEL_OPTION_WILDCARD | ZEL_OPTION_NODE,
        ZEL_OPTION_NODE | ZEL_OPTION_CLASS,
        ZEL_OPTION_NODE,
    };
    ZelMainInfo *mainPtr = winPtr->mainRec;
    if (mainPtr->optionDatabase == NULL) {
        ZelOptionInit(mainPtr);
    }

    int level = 1;
    Zel_Window *parent = winPtr->parent;
    if (parent != NULL) {
        if (parent->optionStackLevel == -1 || search.cachedWindow == NULL) {
            ZelSetupOptionStacks(parent, 0);
        }
        level = parent->optionStackLevel + 1;
    }

    if (search.curLevel >= level) {
        unmarkLevels(level);
        cutStacks(&search.levels[level]);
    }
    search.curLevel = level;
    winPtr->optionStackLevel = level;

    if (level == 1
        && (search.cachedWindow == NULL || search.cachedWindow->mainRec != mainPtr)) {
        for (int i = 0; i < ZEL_OPTION_STACKS; i++) {
            search.stacks[i]->count = 0;
        }
        ZelPushOptionElements((ZelOptionArray *)mainPtr->optionDatabase, leaf);
    }

    growLevels(level);
    ZelOptionLevel *levelPtr = &search.levels[level];
    levelPtr->winPtr = winPtr;
    search.stacks[0]->count = 0;
    search.stacks[ZEL_OPTION_CLASS]->count = 0;
    for (int i = 0; i < ZEL_OPTION_STACKS; i++) {
        levelPtr->bases[i] = search.stacks[i]->count;
    }

    const ZelOptionLevel *parentLevel = &search.levels[level - 1];
    for (int stack : nodeStacks) {
        Zel_Uid uid = (stack & ZEL_OPTION_CLASS) ? winPtr->className : winPtr->name;
        int from = (stack & ZEL_OPTION_WILDCARD) ? 0 : parentLevel->bases[stack];
        matchNodes(stack, uid, from, search.levels[level].bases[stack], leaf);
    }
    search.cachedWindow = winPtr;
}

/* The best of the elements on a leaf stack that carry the uid. */
static const ZelOptionElement *
bestOnStack(int stack, Zel_Uid uid, const ZelOptionElement *bestPtr)
{
    const ZelOptionArray *stackPtr = search.stacks[stack];
    for (int i = 0; i < stackPtr->count; i++) {
        const ZelOptionElement *elementPtr = &stackPtr->elements[i];
        if (elementPtr->nameUid == uid && elementPtr->priority > bestPtr->priority) {
            bestPtr = elementPtr;
        }
    }
    return bestPtr;
}

extern "C" Zel_Uid
Zel_GetOption(Zel_Window *winPtr, const char *name, const char *className)
{
    if (winPtr != search.cachedWindow) {
        ZelSetupOptionStacks(winPtr, 1);
    }
    const ZelOptionElement *bestPtr = &search.defaultMatch;
    Zel_Uid nameUid = Zel_GetUid(name);
    bestPtr = bestOnStack(0, nameUid, bestPtr);
    bestPtr = bestOnStack(ZEL_OPTION_WILDCARD, nameUid, bestPtr);
    if (className != NULL) {
        Zel_Uid classUid = Zel_GetUid(className);
        bestPtr = bestOnStack(ZEL_OPTION_CLASS, classUid, bestPtr);
        bestPtr = bestOnStack(ZEL_OPTION_WILDCARD | ZEL_OPTION_CLASS, classUid, bestPtr);
    }
    return bestPtr->child.valueUid;
}

/*
 * ZelOptionClassChanged --
 *
 *	The window's level and those below it no longer describe it.  The
 *	stacks are cut back to its parent, but the exact leaves of the
 *	parent went when the window's level began, so nothing stays cached:
 *	the next lookup rebuilds its path.
 */
extern "C" void
ZelOptionClassChanged(Zel_Window *winPtr)
{
    if (winPtr->optionStackLevel == -1) {
        return;
    }
    for (int level = 1; level <= search.curLevel; level++) {
        if (search.levels[level].winPtr == winPtr) {
            unmarkLevels(level);
            search.curLevel = level - 1;
            cutStacks(&search.levels[level]);
            break;
        }
    }
    search.cachedWindow = NULL;
}

/*
 * ZelOptionDeadWindow --
 *
 *	A window on the stacks takes them all down; the main window takes
 *	its application's database with it.
 */
extern "C" void
ZelOptionDeadWindow(Zel_Window *winPtr)
{
    if (winPtr->optionStackLevel != -1) {
        unmarkLevels(1);
        search.curLevel = -1;
        search.cachedWindow = NULL;
    }
    ZelMainInfo *mainPtr = winPtr->mainRec;
    if (mainPtr != NULL && mainPtr->mainWindow == winPtr && mainPtr->optionDatabase != NULL) {
        ZelClearOptionDatabase(mainPtr);
    }
}
