/*
 * option_tree.cpp --
 *
 *	Each application's option database: a tree whose root array holds
 *	the first word of every pattern and whose node elements hold the
 *	arrays of the next words; leaves hold the values.
 */
#include "core/option/option.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "zel/config.h"
#include "zel/window.h"

/* Words longer than this are cut: patterns name windows and options. */
#define MAX_WORD 100

uint64_t zelOptionSerial;

ZelOptionArray *
ZelNewOptionArray(int size)
{
    ZelOptionArray *arrayPtr = (ZelOptionArray *)malloc(
        sizeof(ZelOptionArray) + (size_t)size * sizeof(ZelOptionElement));
    if (arrayPtr == NULL) {
        Mox_Panic("out of memory for %d option elements", size);
    }
    arrayPtr->size = size;
    arrayPtr->count = 0;
    return arrayPtr;
}

/*
 * ZelAppendOptionElement --
 *
 *	Appends a copy of the element; a full array is replaced by one twice
 *	its size, which the caller must store where it kept the old one.
 */
ZelOptionArray *
ZelAppendOptionElement(ZelOptionArray *arrayPtr, const ZelOptionElement *elementPtr)
{
    if (arrayPtr->count >= arrayPtr->size) {
        ZelOptionArray *newPtr = ZelNewOptionArray(2 * arrayPtr->size);
        memcpy(newPtr->elements, arrayPtr->elements,
               (size_t)arrayPtr->count * sizeof(ZelOptionElement));
        newPtr->count = arrayPtr->count;
        free(arrayPtr);
        arrayPtr = newPtr;
    }
    arrayPtr->elements[arrayPtr->count++] = *elementPtr;
    return arrayPtr;
}

/*
 * ZelClearOptionTree --
 *
 *	Frees an array and every array below it.  A pattern nests one array
 *	per word, so resource text can make the tree as deep as it is long:
 *	the arrays still to free are kept on the heap, not on the machine
 *	stack.
 */
void
ZelClearOptionTree(ZelOptionArray *arrayPtr)
{
    int size = 16, count = 0;
    ZelOptionArray **pending = (ZelOptionArray **)malloc((size_t)size * sizeof(*pending));
    if (pending == NULL) {
        Mox_Panic("out of memory for freeing option arrays");
    }
    pending[count++] = arrayPtr;
    while (count > 0) {
        ZelOptionArray *currentPtr = pending[--count];
        for (int i = 0; i < currentPtr->count; i++) {
            if (!(currentPtr->elements[i].flags & ZEL_OPTION_NODE)) {
                continue;
            }
            if (count == size) {
                size *= 2;
                pending = (ZelOptionArray **)realloc(pending,
                                                     (size_t)size * sizeof(*pending));
                if (pending == NULL) {
                    Mox_Panic("out of memory for freeing %d option arrays", size);
                }
            }
            pending[count++] = currentPtr->elements[i].child.arrayPtr;
        }
        free(currentPtr);
    }
    free(pending);
}

void
ZelClearOptionDatabase(ZelMainInfo *mainPtr)
{
    if (mainPtr->optionDatabase != NULL) {
        ZelClearOptionTree((ZelOptionArray *)mainPtr->optionDatabase);
        mainPtr->optionDatabase = NULL;
    }
    ZelOptionDropCache();
}

static ZelOptionElement *
findElement(ZelOptionArray *arrayPtr, Zel_Uid nameUid, int flags)
{
    for (int i = 0; i < arrayPtr->count; i++) {
        ZelOptionElement *elementPtr = &arrayPtr->elements[i];
        if (elementPtr->nameUid == nameUid && elementPtr->flags == flags) {
            return elementPtr;
        }
    }
    return NULL;
}

/* The element appended last. */
static ZelOptionElement *
appendElement(ZelOptionArray **arrayPtrPtr, const ZelOptionElement *elementPtr)
{
    *arrayPtrPtr = ZelAppendOptionElement(*arrayPtrPtr, elementPtr);
    return &(*arrayPtrPtr)->elements[(*arrayPtrPtr)->count - 1];
}

/*
 * nextWord --
 *
 *	Reads the word at *pPtr (a leading "*" makes it a wildcard) and
 *	leaves *pPtr at the "." or "*" after it, or at the end.  Returns the
 *	word's flags.
 */
static int
nextWord(const char **pPtr, Zel_Uid *uidPtr)
{
    const char *p = *pPtr;
    int flags = 0;
    if (*p == '*') {
        flags |= ZEL_OPTION_WILDCARD;
        p++;
    }
    const char *start = p;
    while (*p != '\0' && *p != '.' && *p != '*') {
        p++;
    }
    size_t length = (size_t)(p - start);
    if (length > MAX_WORD) {
        length = MAX_WORD;
    }
    char word[MAX_WORD + 1];
    memcpy(word, start, length);
    word[length] = '\0';
    if (isupper((unsigned char)word[0])) {
        flags |= ZEL_OPTION_CLASS;
    }
    *uidPtr = Zel_GetUid(word);
    *pPtr = p;
    return flags;
}

/*
 * Zel_AddOption --
 *
 *	Adds a pattern with its value.  A pattern whose first word names
 *	another application is ignored.  An existing leaf takes the new
 *	value, with the new priority, only when that priority is higher.
 */
extern "C" void
Zel_AddOption(Zel_Window *winPtr, const char *name, const char *value, int priority)
{
    ZelMainInfo *mainPtr = winPtr->mainRec;
    Zel_Window *mainWin = mainPtr->mainWindow;
    if (mainPtr->optionDatabase == NULL) {
        ZelOptionInit(mainPtr);
    }
    ZelOptionDropCache();

    if (priority < 0) {
        priority = 0;
    } else if (priority > ZEL_MAX_PRIO) {
        priority = ZEL_MAX_PRIO;
    }
    zelOptionSerial = (zelOptionSerial + 1) & ZEL_OPTION_SERIAL_MASK;
    ZelOptionElement element;
    element.priority = ((int64_t)priority << ZEL_OPTION_SERIAL_BITS)
        | (int64_t)zelOptionSerial;

    ZelOptionArray **arrayPtrPtr = (ZelOptionArray **)&mainPtr->optionDatabase;
    const char *p = name;
    for (int first = 1;; first = 0) {
        element.flags = nextWord(&p, &element.nameUid);
        if (*p == '\0') {
            break;
        }
        if (first && !(element.flags & ZEL_OPTION_WILDCARD)
            && element.nameUid != mainWin->name && element.nameUid != mainWin->className) {
            return;
        }
        element.flags |= ZEL_OPTION_NODE;
        ZelOptionElement *nodePtr = findElement(*arrayPtrPtr, element.nameUid, element.flags);
        if (nodePtr == NULL) {
            element.child.arrayPtr = ZelNewOptionArray(5);
            nodePtr = appendElement(arrayPtrPtr, &element);
        }
        arrayPtrPtr = &nodePtr->child.arrayPtr;
        if (*p == '.') {
            p++;
        }
    }

    Zel_Uid valueUid = Zel_GetUid(value);
    ZelOptionElement *leafPtr = findElement(*arrayPtrPtr, element.nameUid, element.flags);
    if (leafPtr == NULL) {
        element.child.valueUid = valueUid;
        appendElement(arrayPtrPtr, &element);
    } else if (leafPtr->priority < element.priority) {
        leafPtr->child.valueUid = valueUid;
        leafPtr->priority = element.priority;
    }
}
