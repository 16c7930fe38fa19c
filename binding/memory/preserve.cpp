/*
 * preserve.cpp --
 *
 *	Keeps records alive while code that may destroy them is running: a
 *	record whose owner asks to free it while someone holds it is freed by
 *	the release that drops the last hold.
 *
 *	Only records held right now are in the array, so it stays short and
 *	a linear search is the fastest lookup there is.
 */
#include "binding/memory/preserve.h"

#include "binding/zelperl.h"
#include "zel/api.h"
#include "zel/lang.h"

#include <stdlib.h>
#include <string.h>

namespace {

struct Mox_Reference {
    ClientData clientData;
    int refCount;           /* holders */
    int mustFree;           /* Mox_EventuallyFree was called */
    Mox_FreeProc *freeProc; /* how to free it then */
};

/* The records held now occupy the first `inUse` places, in no order. */
Mox_Reference *refArray;
int spaceAvl;
int inUse;

const int kInitialSpace = 2;

Mox_Reference *
findReference(ClientData clientData)
{
    for (int i = 0; i < inUse; i++) {
        if (refArray[i].clientData == clientData) {
            return &refArray[i];
        }
    }
    return NULL;
}

/* The array is made on first use, then doubles when full. */
void
makeRoom(void)
{
    if (inUse < spaceAvl) {
        return;
    }
    int newSpace = spaceAvl == 0 ? kInitialSpace : 2 * spaceAvl;
    if (refArray == NULL) {
        Mox_CreateExitHandler(MoxPreserveExitProc, NULL);
    }
    Mox_Reference *newArray =
        (Mox_Reference *)safemalloc((size_t)newSpace * sizeof(Mox_Reference));
    if (refArray != NULL) {
        memcpy(newArray, refArray, (size_t)inUse * sizeof(Mox_Reference));
        safefree(refArray);
    }
    refArray = newArray;
    spaceAvl = newSpace;
}

/* The marker and the allocator's own free both mean the allocator's free. */
void
freeRecord(ClientData clientData, Mox_FreeProc *freeProc)
{
    if (freeProc == MOX_DYNAMIC || (void *)freeProc == (void *)free) {
        safefree(clientData);
    } else {
        freeProc((char *)clientData);
    }
}

} // namespace

extern "C" void
Mox_Preserve(ClientData clientData)
{
    Mox_Reference *ref = findReference(clientData);
    if (ref != NULL) {
        ref->refCount++;
        return;
    }
    makeRoom();
    ref = &refArray[inUse++];
    ref->clientData = clientData;
    ref->refCount = 1;
    ref->mustFree = 0;
    ref->freeProc = NULL;
}

/*
 * Mox_Release --
 *
 *	The entry leaves the array before the record is freed, so a free
 *	procedure may preserve and release records of its own.
 */
extern "C" void
Mox_Release(ClientData clientData)
{
    Mox_Reference *ref = findReference(clientData);
    if (ref == NULL) {
        Mox_Panic("Mox_Release couldn't find reference for %p", clientData);
    }
    if (--ref->refCount > 0) {
        return;
    }
    int mustFree = ref->mustFree;
    Mox_FreeProc *freeProc = ref->freeProc;
    *ref = refArray[--inUse];
    if (mustFree) {
        freeRecord(clientData, freeProc);
    }
}

extern "C" void
Mox_EventuallyFree(ClientData clientData, Mox_FreeProc *freeProc)
{
    Mox_Reference *ref = findReference(clientData);
    if (ref == NULL) {
        freeRecord(clientData, freeProc);
        return;
    }
    if (ref->mustFree) {
        Mox_Panic("Mox_EventuallyFree called twice for %p\n", clientData);
    }
    ref->mustFree = 1;
    ref->freeProc = freeProc;
}

/* At exit the array goes; records still held are not freed. */
extern "C" void
MoxPreserveExitProc(ClientData clientData)
{
    if (refArray != NULL) {
        safefree(refArray);
        refArray = NULL;
        spaceAvl = 0;
        inUse = 0;
    }
}
