/*
 * handles.cpp --
 *
 *	The one table behind every handle of the window half.  A handle is
 *	(generation << 32) | (kind << 24) | slot.  Generations count up for
 *	the whole process and are never reused, so a handle stays refused
 *	once its record is gone, even across a test reset.  The values stay
 *	far above the small constants (HWND_DESKTOP, HWND_TOP, ...).
 */
#include <stdlib.h>

#include "internal.h"

namespace pm::win {

namespace {

struct Slot {
    uint32_t generation; /* 0: free */
    uint32_t kind;
    void *object;
};

Slot *slots;
uint32_t slotCount, slotRoom;
uint32_t *freeSlots;
uint32_t freeCount;
uint32_t nextGeneration = 1;

constexpr uint32_t kMaxSlots = 1u << 24;

bool
Grow()
{
    uint32_t room = slotRoom ? slotRoom * 2 : 256;
    if (room > kMaxSlots) {
        return false;
    }
    Slot *s = (Slot *)realloc(slots, room * sizeof(Slot));
    uint32_t *f = (uint32_t *)realloc(freeSlots, room * sizeof(uint32_t));
    if (s) {
        slots = s;
    }
    if (f) {
        freeSlots = f;
    }
    if (!s || !f) {
        return false;
    }
    slotRoom = room;
    return true;
}

} // namespace

LHANDLE
NewHandle(HandleKind kind, void *object)
{
    uint32_t slot;
    if (freeCount) {
        slot = freeSlots[--freeCount];
    } else {
        if (slotCount == slotRoom && !Grow()) {
            return 0;
        }
        slot = slotCount++;
    }
    uint32_t generation = nextGeneration++;
    slots[slot] = {generation, (uint32_t)kind, object};
    return ((LHANDLE)generation << 32) | ((LHANDLE)kind << 24) | slot;
}

void *
LookupHandle(LHANDLE handle, HandleKind kind)
{
    uint32_t slot = handle & (kMaxSlots - 1);
    uint32_t generation = (uint32_t)(handle >> 32);
    if (generation == 0 || ((handle >> 24) & 0xFF) != (LHANDLE)kind || slot >= slotCount) {
        return nullptr;
    }
    const Slot &s = slots[slot];
    return s.generation == generation && s.kind == (uint32_t)kind ? s.object : nullptr;
}

void
FreeHandle(LHANDLE handle)
{
    uint32_t slot = handle & (kMaxSlots - 1);
    if (slot < slotCount && slots[slot].generation == (uint32_t)(handle >> 32)) {
        slots[slot] = {0, 0, nullptr};
        freeSlots[freeCount++] = slot;
    }
}

void
ResetHandles()
{
    free(slots);
    free(freeSlots);
    slots = nullptr;
    freeSlots = nullptr;
    slotCount = slotRoom = freeCount = 0;
}

} // namespace pm::win
