/*
 * dos.cpp --
 *
 *	The base services: the beep log, system information, giveable shared
 *	memory blocks and the main module's handle.
 */
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>

#include "../win/config.h"
#include "../shared.h"
#include "dos.h"

namespace pm::dos {

namespace {

struct Beep {
    ULONG frequency, duration;
};

// The log is one growing array: beepRoom slots are allocated, the first beepCount hold entries in
// call order, and beeps is null while beepRoom is 0.
Beep *beeps;
ULONG beepCount, beepRoom;

// One node per live allocation. The address p is the lookup key, and size is never 0 because
// DosAllocSharedMem refuses an empty block.
struct Block {
    PVOID p;
    ULONG size;
    Block *next;
};

// Newest block first. blockCount must change together with every link or unlink.
Block *blocks;
ULONG blockCount;

/* Any value that no other handle takes. */
constexpr HMODULE kMainModule = 0x7A656C00;

ULONG
MsCount()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Both parts are cut to whole milliseconds: 2 s and 345678901 ns give 2345.
    return (ULONG)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

ULONG
SysInfo(ULONG i)
{
    ULONG major, minor, revision;
    pm::win::QueryVersion(&major, &minor, &revision);
    // An index without a case of its own reads as 0 and does not fail the query.
    switch (i) {
    case QSV_MAX_PATH_LENGTH: return 260;
    case QSV_PAGE_SIZE: return 4096;
    case QSV_VERSION_MAJOR: return major;
    case QSV_VERSION_MINOR: return minor;
    case QSV_VERSION_REVISION: return revision;
    case QSV_MS_COUNT: return MsCount();
    default: return 0;
    }
}

/* The last path element up to its first dot. */
bool
NamesMainModule(PCSZ name)
{
    // Cuts at the last slash, then at the last backslash of what remains, so "a/b\ZELMAIN.EXE"
    // becomes "ZELMAIN.EXE".
    const char *base = strrchr(name, '/');
    base = base ? base + 1 : name;
    const char *sep = strrchr(base, '\\');
    base = sep ? sep + 1 : base;
    size_t n = strcspn(base, ".");
    // The length test refuses longer names such as "zelmain2", which the seven-character
    // comparison alone would accept.
    return n == 7 && strncasecmp(base, "zelmain", 7) == 0;
}

} // namespace

ULONG
SharedBlockSize(PVOID p)
{
    for (Block *b = blocks; b; b = b->next) {
        if (b->p == p) {
            return b->size;
        }
    }
    // Since no block has size 0, this result can only mean an unknown address; IsSharedBlock
    // relies on that. An address inside a block does not match either.
    return 0;
}

bool IsSharedBlock(PVOID p) { return SharedBlockSize(p) != 0; }

ULONG SharedBlockCount() { return blockCount; }
HMODULE MainModule() { return kMainModule; }
ULONG BeepCount() { return beepCount; }

bool
BeepAt(ULONG i, ULONG *frequency, ULONG *duration)
{
    if (i >= beepCount) {
        return false;
    }
    *frequency = beeps[i].frequency;
    *duration = beeps[i].duration;
    return true;
}

void
ClearBeeps()
{
    free(beeps);
    beeps = nullptr;
    // The room must drop to 0 with the array, so that the next DosBeep allocates again before it
    // stores.
    beepCount = beepRoom = 0;
}

void
Reset()
{
    ClearBeeps();
    // DosFreeMem unlinks the head, so each pass moves on to the next block and keeps blockCount
    // right.
    while (blocks) {
        DosFreeMem(blocks->p);
    }
}

} // namespace pm::dos

using namespace pm::dos;

/* Every call is logged, a frequency out of range too. */
extern "C" APIRET
DosBeep(ULONG frequency, ULONG duration)
{
    if (beepCount == beepRoom) {
        ULONG room = beepRoom ? 2 * beepRoom : 16;
        // The result goes to a temporary first, so a failed realloc leaves the old log intact and
        // still owned by beeps.
        Beep *b = (Beep *)realloc(beeps, room * sizeof *b);
        if (!b) {
            return ERROR_NOT_ENOUGH_MEMORY;
        }
        beeps = b;
        beepRoom = room;
    }
    beeps[beepCount++] = {frequency, duration};
    return frequency < BEEP_FREQUENCY_MIN || frequency > BEEP_FREQUENCY_MAX
               ? ERROR_INVALID_FREQUENCY
               : NO_ERROR;
}

extern "C" APIRET
DosQuerySysInfo(ULONG iStart, ULONG iLast, PVOID pBuf, ULONG cbBuf)
{
    if (iStart < QSV_FIRST || iLast > QSV_MAX || iStart > iLast || !pBuf) {
        return ERROR_INVALID_PARAMETER;
    }
    // Both ends are included: 2 to 4 gives three values. The check above keeps the subtraction
    // from wrapping.
    ULONG n = iLast - iStart + 1;
    if (cbBuf < n * sizeof(ULONG)) {
        return ERROR_BUFFER_OVERFLOW;
    }
    ULONG *out = (ULONG *)pBuf;
    for (ULONG i = 0; i < n; i++) {
        out[i] = SysInfo(iStart + i);
    }
    return NO_ERROR;
}

extern "C" APIRET
DosAllocSharedMem(PPVOID ppb, PCSZ pszName, ULONG cb, ULONG flag)
{
    if (!ppb || cb == 0) {
        return ERROR_INVALID_PARAMETER;
    }
    *ppb = nullptr;
    if (pszName || !(flag & OBJ_GIVEABLE)) {
        return pszName ? ERROR_INVALID_NAME : ERROR_INVALID_PARAMETER;
    }
    if (pm::win::Failing(PMFAIL_SHARED_MEMORY)) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    Block *b = (Block *)calloc(1, sizeof *b);
    PVOID p = b ? calloc(1, cb) : nullptr;
    // Covers failure of either allocation; free accepts the null node.
    if (!p) {
        free(b);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    *b = {p, cb, blocks};
    blocks = b;
    blockCount++;
    *ppb = p;
    return NO_ERROR;
}

extern "C" APIRET
DosFreeMem(PVOID pb)
{
    // Walks the links rather than the nodes, so removing the head needs no special case.
    for (Block **b = &blocks; *b; b = &(*b)->next) {
        if ((*b)->p == pb) {
            Block *dead = *b;
            *b = dead->next;
            free(dead->p);
            free(dead);
            blockCount--;
            return NO_ERROR;
        }
    }
    return ERROR_INVALID_ADDRESS;
}

extern "C" APIRET
DosQueryModuleHandle(PCSZ pszModName, PHMODULE phmod)
{
    if (!pszModName || !phmod) {
        return ERROR_INVALID_PARAMETER;
    }
    if (!NamesMainModule(pszModName)) {
        *phmod = 0;
        return ERROR_MOD_NOT_FOUND;
    }
    *phmod = kMainModule;
    return NO_ERROR;
}
