/*
 * virtual_events.cpp --
 *
 *	The virtual events of an application.  Each is defined by one or
 *	more physical sequences, and one physical sequence may define
 *	several virtual events: a sequence lists the name entries of the
 *	virtual events that own it, a virtual event the sequences it owns.
 *	A physical sequence lives while some virtual event owns it.
 */
#include "core/bind/bind_int.h"

#include <string.h>

extern "C" ZelVirtualEventTable *
ZelCreateVirtualEventTable(void)
{
    if (!zelBindNamesReady) {
        Mox_Panic("CreateVirtualEvent: Zel_CreateBindingTable never called");
    }
    ZelVirtualEventTable *vetPtr = ZelNew(ZelVirtualEventTable);
    Mox_InitHashTable(&vetPtr->patternTable, ZEL_PATTERN_KEY_WORDS);
    Mox_InitHashTable(&vetPtr->nameTable, MOX_ONE_WORD_KEYS);
    return vetPtr;
}

extern "C" void
ZelDeleteVirtualEventTable(ZelVirtualEventTable *vetPtr)
{
    Mox_HashSearch search;

    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&vetPtr->patternTable, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        ZelPatSeq *nextPtr;
        for (ZelPatSeq *psPtr = (ZelPatSeq *)Mox_GetHashValue(entry); psPtr != NULL;
             psPtr = nextPtr) {
            nextPtr = psPtr->nextSeqPtr;
            ZelFree(psPtr->voPtr);
            ZelFree(psPtr);
        }
    }
    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&vetPtr->nameTable, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        ZelFree(Mox_GetHashValue(entry));
    }
    Mox_DeleteHashTable(&vetPtr->patternTable);
    Mox_DeleteHashTable(&vetPtr->nameTable);
    ZelFree(vetPtr);
}

/* The uid of what lies between "<<" and ">>", or NULL with a message. */
extern "C" Zel_Uid
ZelVirtualEventUid(Mox_Interp *interp, const char *virtString)
{
    size_t length = strlen(virtString);

    if (length < 5 || virtString[0] != '<' || virtString[1] != '<'
        || virtString[length - 2] != '>' || virtString[length - 1] != '>') {
        Mox_AppendResult(interp, "virtual event \"", virtString,
                         "\" is badly formed", NULL);
        return NULL;
    }
    char *name = (char *)ZelAlloc(length - 3);
    memcpy(name, virtString + 2, length - 4);
    name[length - 4] = '\0';
    Zel_Uid uid = Zel_GetUid(name);
    ZelFree(name);
    return uid;
}

/* The name entry of a virtual event: 1, 0 when it is not defined, -1 with
 * a message for a badly formed name. */
static int
findVirtualEvent(Mox_Interp *interp, ZelVirtualEventTable *vetPtr,
                 const char *virtString, Mox_HashEntry **entryPtr)
{
    Zel_Uid uid = ZelVirtualEventUid(interp, virtString);
    if (uid == NULL) {
        return -1;
    }
    *entryPtr = Mox_FindHashEntry(&vetPtr->nameTable, (const char *)uid);
    return *entryPtr != NULL ? 1 : 0;
}

/* Grows a counted array of pointers by one slot. */
template <class Counted>
static Counted *
growByOne(Counted *array, int count)
{
    size_t size = sizeof(Counted) + (size_t)count * sizeof(void *);
    return (Counted *)saferealloc(array, size);
}

extern "C" int
ZelDefineVirtualEvent(Mox_Interp *interp, ZelVirtualEventTable *vetPtr,
                      const char *virtString, const char *eventString)
{
    unsigned long eventMask;
    Zel_Uid uid = ZelVirtualEventUid(interp, virtString);
    if (uid == NULL) {
        return 1;
    }
    ZelPatSeq *psPtr = ZelFindSequence(interp, &vetPtr->patternTable, NULL,
                                       eventString, 1, 0, &eventMask);
    if (psPtr == NULL) {
        return 1;
    }

    int isNew;
    Mox_HashEntry *nameEntry = Mox_CreateHashEntry(&vetPtr->nameTable,
                                                   (const char *)uid, &isNew);
    ZelOwnedSequences *poPtr = (ZelOwnedSequences *)Mox_GetHashValue(nameEntry);
    int numOwned = poPtr != NULL ? poPtr->numOwned : 0;
    for (int i = 0; i < numOwned; i++) {
        if (poPtr->patSeqs[i] == psPtr) {
            return 0;
        }
    }
    poPtr = growByOne(poPtr, numOwned);
    poPtr->patSeqs[numOwned] = psPtr;
    poPtr->numOwned = numOwned + 1;
    Mox_SetHashValue(nameEntry, poPtr);

    ZelVirtualOwners *voPtr = psPtr->voPtr;
    int numOwners = voPtr != NULL ? voPtr->numOwners : 0;
    voPtr = growByOne(voPtr, numOwners);
    voPtr->owners[numOwners] = nameEntry;
    voPtr->numOwners = numOwners + 1;
    psPtr->voPtr = voPtr;
    return 0;
}

/* Drops one owner of a physical sequence; the last takes the sequence. */
static void
disown(ZelPatSeq *psPtr, Mox_HashEntry *nameEntry)
{
    ZelVirtualOwners *voPtr = psPtr->voPtr;
    int i;

    for (i = 0; i < voPtr->numOwners; i++) {
        if (voPtr->owners[i] == nameEntry) {
            break;
        }
    }
    if (i == voPtr->numOwners) {
        Mox_Panic("DeleteVirtualEvent: couldn't find owner");
    }
    voPtr->numOwners--;
    if (voPtr->numOwners > 0) {
        voPtr->owners[i] = voPtr->owners[voPtr->numOwners];
        return;
    }
    if (!ZelUnlinkFromChain(psPtr)) {
        Mox_Panic("Zel_DeleteVirtualEvent couldn't find on hash chain");
    }
    ZelFree(voPtr);
    ZelFree(psPtr);
}

/*
 * ZelUndefineVirtualEvent --
 *
 *	Removes one sequence of a virtual event, or with none given every
 *	one.  A virtual event left without sequences is forgotten.  Naming a
 *	virtual event or a sequence that is not defined is no error.
 */
extern "C" int
ZelUndefineVirtualEvent(Mox_Interp *interp, ZelVirtualEventTable *vetPtr,
                        const char *virtString, const char *eventString)
{
    Mox_HashEntry *nameEntry;
    int found = findVirtualEvent(interp, vetPtr, virtString, &nameEntry);
    if (found <= 0) {
        return found < 0 ? 1 : 0;
    }
    ZelPatSeq *onlyPtr = NULL;
    if (eventString != NULL) {
        unsigned long eventMask;
        onlyPtr = ZelFindSequence(interp, &vetPtr->patternTable, NULL, eventString,
                                  0, 0, &eventMask);
        if (onlyPtr == NULL) {
            return Mox_GetResult(interp)[0] != '\0' ? 1 : 0;
        }
    }

    ZelOwnedSequences *poPtr = (ZelOwnedSequences *)Mox_GetHashValue(nameEntry);
    for (int i = poPtr->numOwned - 1; i >= 0; i--) {
        ZelPatSeq *psPtr = poPtr->patSeqs[i];
        if (onlyPtr != NULL && psPtr != onlyPtr) {
            continue;
        }
        disown(psPtr, nameEntry);
        poPtr->numOwned--;
        if (onlyPtr != NULL) {
            poPtr->patSeqs[i] = poPtr->patSeqs[poPtr->numOwned];
            break;
        }
    }
    if (poPtr->numOwned == 0) {
        ZelFree(poPtr);
        Mox_DeleteHashEntry(nameEntry);
    }
    return 0;
}

extern "C" int
ZelVirtualEventInfo(Mox_Interp *interp, ZelVirtualEventTable *vetPtr,
                    const char *virtString)
{
    Mox_HashEntry *nameEntry;
    int found = findVirtualEvent(interp, vetPtr, virtString, &nameEntry);
    if (found <= 0) {
        return found < 0 ? 1 : 0;
    }
    ZelOwnedSequences *poPtr = (ZelOwnedSequences *)Mox_GetHashValue(nameEntry);
    Mox_DString text;
    Mox_DStringInit(&text);
    for (int i = 0; i < poPtr->numOwned; i++) {
        Mox_DStringSetLength(&text, 0);
        ZelPatternText(poPtr->patSeqs[i], &text);
        Mox_AppendElement(interp, Mox_DStringValue(&text));
    }
    Mox_DStringFree(&text);
    return 0;
}

extern "C" void
ZelAllVirtualEvents(Mox_Interp *interp, ZelVirtualEventTable *vetPtr)
{
    Mox_HashSearch search;
    Mox_DString text;

    Mox_DStringInit(&text);
    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&vetPtr->nameTable, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        Mox_DStringSetLength(&text, 0);
        Mox_DStringAppend(&text, "<<", 2);
        Mox_DStringAppend(&text, Mox_GetHashKey(&vetPtr->nameTable, entry), -1);
        Mox_DStringAppend(&text, ">>", 2);
        Mox_AppendElement(interp, Mox_DStringValue(&text));
    }
    Mox_DStringFree(&text);
}
