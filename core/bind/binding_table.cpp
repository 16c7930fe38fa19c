/*
 * binding_table.cpp --
 *
 *	Binding tables: event sequences per object, each with the callback
 *	it runs.  A sequence is filed under its last event (object, event
 *	type, detail), where matching looks for it, and on its object's
 *	list, newest first.
 */
#include "core/bind/bind_int.h"

#include <ctype.h>
#include <string.h>

/* Room for a sequence of numPats patterns. */
static size_t
sequenceSize(int numPats)
{
    return offsetof(ZelPatSeq, pats) + (size_t)numPats * sizeof(ZelPattern);
}

extern "C" ZelPatSeq *
ZelFindChain(Mox_HashTable *patternTable, ClientData object, int type,
             ZelDetail detail)
{
    ZelPatternKey key = ZelMakePatternKey(object, type, detail);
    Mox_HashEntry *entry = Mox_FindHashEntry(patternTable, (const char *)key.words);
    return entry != NULL ? (ZelPatSeq *)Mox_GetHashValue(entry) : NULL;
}

/*
 * parseSequence --
 *
 *	Up to ZEL_MAX_PATTERNS descriptions into the end of pats, so that
 *	the last description lands first.  A Double or Triple description
 *	is stored two or three times.  Gives the number stored, or 0 with a
 *	message.
 */
static int
parseSequence(Mox_Interp *interp, const char *eventString, int allowVirtual,
              ZelPattern *pats, int *flagsPtr, unsigned long *maskPtr)
{
    ZelPattern *patPtr = &pats[ZEL_MAX_PATTERNS];
    const char *p = eventString;
    int numPats = 0, sawVirtual = 0;

    while (numPats < ZEL_MAX_PATTERNS) {
        while (isspace((unsigned char)*p)) {
            p++;
        }
        if (*p == '\0') {
            break;
        }
        patPtr--;
        int count = ZelParseEventDescription(interp, &p, patPtr, maskPtr);
        if (count == 0) {
            return 0;
        }
        if (patPtr->eventType == ZEL_VIRTUAL_EVENT) {
            if (!allowVirtual) {
                Mox_AppendResult(interp, "virtual event not allowed in definition "
                                 "of another virtual event", NULL);
                return 0;
            }
            sawVirtual = 1;
        }
        numPats++;
        if (count > 1) {
            *flagsPtr |= ZEL_PAT_NEARBY;
        }
        for (; count > 1 && numPats < ZEL_MAX_PATTERNS - 1; count--) {
            patPtr[-1] = patPtr[0];
            patPtr--;
            numPats++;
        }
    }
    if (numPats == 0) {
        Mox_AppendResult(interp, "no events specified in binding", NULL);
        return 0;
    }
    if (numPats > 1 && sawVirtual) {
        Mox_AppendResult(interp, "virtual events may not be composed", NULL);
        return 0;
    }
    memmove(pats, patPtr, (size_t)numPats * sizeof(ZelPattern));
    return numPats;
}

static int
samePatterns(const ZelPattern *a, const ZelPattern *b, int count)
{
    for (int i = 0; i < count; i++) {
        if (a[i].eventType != b[i].eventType || a[i].needMods != b[i].needMods
            || a[i].detail != b[i].detail) {
            return 0;
        }
    }
    return 1;
}

/*
 * ZelFindSequence --
 *
 *	The sequence of a text in a pattern table, made when asked for.
 *	NULL with a message for a text that does not parse, NULL without one
 *	for a sequence that is not there.
 */
extern "C" ZelPatSeq *
ZelFindSequence(Mox_Interp *interp, Mox_HashTable *patternTable,
                ClientData object, const char *eventString, int create,
                int allowVirtual, unsigned long *maskPtr)
{
    ZelPattern pats[ZEL_MAX_PATTERNS];
    int flags = 0;
    unsigned long eventMask = 0;

    int numPats = parseSequence(interp, eventString, allowVirtual, pats, &flags,
                                &eventMask);
    if (numPats == 0) {
        return NULL;
    }
    *maskPtr = eventMask;

    ZelPatternKey key = ZelMakePatternKey(object, pats[0].eventType, pats[0].detail);
    Mox_HashEntry *entry;
    if (create) {
        int isNew;
        entry = Mox_CreateHashEntry(patternTable, (const char *)key.words, &isNew);
    } else {
        entry = Mox_FindHashEntry(patternTable, (const char *)key.words);
        if (entry == NULL) {
            return NULL;
        }
    }

    ZelPatSeq *head = (ZelPatSeq *)Mox_GetHashValue(entry);
    for (ZelPatSeq *psPtr = head; psPtr != NULL; psPtr = psPtr->nextSeqPtr) {
        if (psPtr->numPats == numPats
            && (psPtr->flags & ZEL_PAT_NEARBY) == (flags & ZEL_PAT_NEARBY)
            && samePatterns(psPtr->pats, pats, numPats)) {
            return psPtr;
        }
    }
    if (!create) {
        return NULL;
    }

    ZelPatSeq *psPtr = (ZelPatSeq *)ZelAlloc(sequenceSize(numPats));
    psPtr->numPats = numPats;
    psPtr->callback = NULL;
    psPtr->flags = flags;
    psPtr->nextSeqPtr = head;
    psPtr->hPtr = entry;
    psPtr->voPtr = NULL;
    psPtr->nextObjPtr = NULL;
    memcpy(psPtr->pats, pats, (size_t)numPats * sizeof(ZelPattern));
    Mox_SetHashValue(entry, psPtr);
    return psPtr;
}

extern "C" int
ZelUnlinkFromChain(ZelPatSeq *psPtr)
{
    ZelPatSeq *head = (ZelPatSeq *)Mox_GetHashValue(psPtr->hPtr);

    if (head == psPtr) {
        if (psPtr->nextSeqPtr == NULL) {
            Mox_DeleteHashEntry(psPtr->hPtr);
        } else {
            Mox_SetHashValue(psPtr->hPtr, psPtr->nextSeqPtr);
        }
        return 1;
    }
    for (ZelPatSeq *prevPtr = head; prevPtr != NULL; prevPtr = prevPtr->nextSeqPtr) {
        if (prevPtr->nextSeqPtr == psPtr) {
            prevPtr->nextSeqPtr = psPtr->nextSeqPtr;
            return 1;
        }
    }
    return 0;
}

/*
 * Zel_CreateBindingTable --
 *
 *	The first table of the process also builds the name tables of event
 *	descriptions.
 */
extern "C" Zel_BindingTable *
Zel_CreateBindingTable(Mox_Interp *interp)
{
    ZelInitBindNames();

    Zel_BindingTable *table = ZelNew(Zel_BindingTable);
    for (int i = 0; i < ZEL_EVENT_RING_SIZE; i++) {
        table->eventRing[i].type = -1;
    }
    table->curEvent = 0;
    Mox_InitHashTable(&table->patternTable, ZEL_PATTERN_KEY_WORDS);
    Mox_InitHashTable(&table->objectTable, MOX_ONE_WORD_KEYS);
    table->interp = interp;
    return table;
}

extern "C" void
Zel_DeleteBindingTable(Zel_BindingTable *table)
{
    Mox_HashSearch search;

    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&table->patternTable, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        ZelPatSeq *nextPtr;
        for (ZelPatSeq *psPtr = (ZelPatSeq *)Mox_GetHashValue(entry); psPtr != NULL;
             psPtr = nextPtr) {
            nextPtr = psPtr->nextSeqPtr;
            LangFreeCallback(psPtr->callback);
            ZelFree(psPtr);
        }
    }
    Mox_DeleteHashTable(&table->patternTable);
    Mox_DeleteHashTable(&table->objectTable);
    ZelFree(table);
}

/*
 * Zel_CreateBinding --
 *
 *	Binds a sequence of an object to a callback and gives the event mask
 *	the sequence needs, or 0 with a message.  The callback is made
 *	before the table changes, so a value that is no callback leaves the
 *	table as it was.
 */
extern "C" unsigned long
Zel_CreateBinding(Mox_Interp *interp, Zel_BindingTable *table, ClientData object,
                  const char *eventString, Arg command, int append)
{
    unsigned long eventMask = 0;
    LangCallback *callback = LangMakeCallback(command);
    ZelPatSeq *psPtr = ZelFindSequence(interp, &table->patternTable, object,
                                       eventString, 1, 1, &eventMask);
    if (psPtr == NULL) {
        LangFreeCallback(callback);
        return 0;
    }
    if (append && psPtr->callback != NULL) {
        LangFreeCallback(callback);
        Mox_AppendResult(interp, "Append bindings not implemeted", NULL);
        return 0;
    }
    if (psPtr->callback == NULL) {
        int isNew;
        Mox_HashEntry *entry = Mox_CreateHashEntry(&table->objectTable,
                                                   (const char *)object, &isNew);
        psPtr->nextObjPtr = isNew ? NULL : (ZelPatSeq *)Mox_GetHashValue(entry);
        Mox_SetHashValue(entry, psPtr);
    } else {
        LangFreeCallback(psPtr->callback);
    }
    psPtr->callback = callback;
    return eventMask;
}

/* Takes a sequence off its object's list; 0 when it is not there. */
static int
unlinkFromObject(Zel_BindingTable *table, ClientData object, ZelPatSeq *psPtr)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&table->objectTable, (const char *)object);
    if (entry == NULL) {
        Mox_Panic("Zel_DeleteBinding couldn't find object table entry");
    }
    ZelPatSeq *head = (ZelPatSeq *)Mox_GetHashValue(entry);
    if (head == psPtr) {
        if (psPtr->nextObjPtr == NULL) {
            Mox_DeleteHashEntry(entry);
        } else {
            Mox_SetHashValue(entry, psPtr->nextObjPtr);
        }
        return 1;
    }
    for (ZelPatSeq *prevPtr = head; prevPtr != NULL; prevPtr = prevPtr->nextObjPtr) {
        if (prevPtr->nextObjPtr == psPtr) {
            prevPtr->nextObjPtr = psPtr->nextObjPtr;
            return 1;
        }
    }
    return 0;
}

/*
 * Zel_DeleteBinding --
 *
 *	Never fails: a sequence that does not parse or is not bound only
 *	leaves the result empty.
 */
extern "C" int
Zel_DeleteBinding(Mox_Interp *interp, Zel_BindingTable *table, ClientData object,
                  const char *eventString)
{
    unsigned long eventMask;
    ZelPatSeq *psPtr = ZelFindSequence(interp, &table->patternTable, object,
                                       eventString, 0, 1, &eventMask);
    if (psPtr == NULL) {
        Mox_ResetResult(interp);
        return 0;
    }
    if (!unlinkFromObject(table, object, psPtr)) {
        Mox_Panic("Zel_DeleteBinding couldn't find on object list");
    }
    if (!ZelUnlinkFromChain(psPtr)) {
        Mox_Panic("Zel_DeleteBinding couldn't find on hash chain");
    }
    LangFreeCallback(psPtr->callback);
    ZelFree(psPtr);
    return 0;
}

extern "C" Arg
Zel_GetBinding(Mox_Interp *interp, Zel_BindingTable *table, ClientData object,
               const char *eventString)
{
    unsigned long eventMask;
    ZelPatSeq *psPtr = ZelFindSequence(interp, &table->patternTable, object,
                                       eventString, 0, 1, &eventMask);
    return psPtr != NULL ? (Arg)psPtr->callback : NULL;
}

extern "C" void
Zel_GetAllBindings(Mox_Interp *interp, Zel_BindingTable *table, ClientData object)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&table->objectTable, (const char *)object);
    if (entry == NULL) {
        return;
    }
    Mox_DString text;
    Mox_DStringInit(&text);
    for (ZelPatSeq *psPtr = (ZelPatSeq *)Mox_GetHashValue(entry); psPtr != NULL;
         psPtr = psPtr->nextObjPtr) {
        Mox_DStringSetLength(&text, 0);
        ZelPatternText(psPtr, &text);
        Mox_AppendElement(interp, Mox_DStringValue(&text));
    }
    Mox_DStringFree(&text);
}

extern "C" void
Zel_DeleteAllBindings(Zel_BindingTable *table, ClientData object)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(&table->objectTable, (const char *)object);
    if (entry == NULL) {
        return;
    }
    ZelPatSeq *nextPtr;
    for (ZelPatSeq *psPtr = (ZelPatSeq *)Mox_GetHashValue(entry); psPtr != NULL;
         psPtr = nextPtr) {
        nextPtr = psPtr->nextObjPtr;
        if (!ZelUnlinkFromChain(psPtr)) {
            Mox_Panic("Zel_DeleteAllBindings couldn't find on hash chain");
        }
        LangFreeCallback(psPtr->callback);
        ZelFree(psPtr);
    }
    Mox_DeleteHashEntry(entry);
}

/*
 * ZelBindInit, ZelBindFree --
 *
 *	An application's binding table and virtual-event table live with its
 *	main record.
 */
extern "C" void
ZelBindInit(ZelMainInfo *mainPtr)
{
    mainPtr->bindings = Zel_CreateBindingTable(mainPtr->interp);
    mainPtr->virtualEvents = (ClientData)ZelCreateVirtualEventTable();
}

extern "C" void
ZelBindFree(ZelMainInfo *mainPtr)
{
    if (mainPtr->bindings != NULL) {
        Zel_DeleteBindingTable(mainPtr->bindings);
        mainPtr->bindings = NULL;
    }
    if (mainPtr->virtualEvents != NULL) {
        ZelDeleteVirtualEventTable((ZelVirtualEventTable *)mainPtr->virtualEvents);
        mainPtr->virtualEvents = NULL;
    }
}
