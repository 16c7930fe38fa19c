/*
 * clipboard.cpp --
 *
 *	The clipboard: one holder at a time between open and close, data by
 *	format, an owner that renders delayed formats on request and hears
 *	when its data goes, and the other program of the test interface,
 *	which can put text there and read it.
 *
 *	Pointer data must be a shared memory block; the clipboard owns it
 *	and frees it when the format is replaced or the clipboard emptied.
 */
#include <stdlib.h>
#include <string.h>

#include "../dos/dos.h"
#include "internal.h"

namespace pm::win {

namespace {

/* The anchor block of the other program. */
constexpr HAB kOtherProgram = 2;
// The table has a fixed size; a further new format is refused, while one already present can still
// be replaced.
constexpr ULONG kMaxFormats = 16;

struct Format {
    ULONG fmt;
    ULONG data; /* 0: to be rendered by the owner */
    ULONG info;
};

struct Clipboard {
    // The anchor block that holds the clipboard open, or 0 when it is closed.
    HAB openBy;
    // May outlive its window, so it is read through Owner().
    HWND owner;
    Format formats[kMaxFormats];
    ULONG count;
    ULONG rendering; /* the format the owner is asked for, or 0 */
};

Clipboard clip;

bool
ValidHab(HAB hab)
{
    return hab == kOtherProgram || CheckAnchor(hab);
}

// The gate for calls that need the clipboard open: hab must be valid and must be the one that
// opened it.
bool
Holding(HAB hab)
{
    if (!ValidHab(hab)) {
        return false;
    }
    if (clip.openBy != hab) {
        SetError(PMERR_CLIPBOARD_NOT_OPEN);
        return false;
    }
    return true;
}

Format *
Find(ULONG fmt)
{
    for (ULONG i = 0; i < clip.count; i++) {
        if (clip.formats[i].fmt == fmt) {
            return &clip.formats[i];
        }
    }
    return nullptr;
}

// Frees only blocks passed as pointers; other data is a plain value, and a delayed format has
// nothing to free yet.
void
Release(const Format *f)
{
    if (f->data && (f->info & CFI_POINTER)) {
        DosFreeMem((PVOID)f->data);
    }
}

// A window that has since been destroyed counts as no owner, so no message goes to a dead handle.
HWND
Owner()
{
    return WindowOf(clip.owner) ? clip.owner : 0;
}

} // namespace

// Frees the data and forgets holder and owner without sending any message.
void
ResetClipboard()
{
    for (ULONG i = 0; i < clip.count; i++) {
        Release(&clip.formats[i]);
    }
    memset(&clip, 0, sizeof clip);
}

} // namespace pm::win

using namespace pm::win;

extern "C" BOOL
WinOpenClipbrd(HAB hab)
{
    if (!ValidHab(hab)) {
        return FALSE;
    }
    // Opening again by the same holder succeeds, but opens are not counted: a single close ends
    // them all.
    bool elsewhere = clip.openBy && clip.openBy != hab;
    // The busy switch does not touch the other program, so tests can still reach the clipboard
    // through it.
    if (elsewhere || (hab != kOtherProgram && Failing(PMFAIL_CLIPBOARD_BUSY))) {
        SetError(PMERR_CLIPBOARD_BUSY);
        return FALSE;
    }
    clip.openBy = hab;
    return TRUE;
}

extern "C" BOOL
WinCloseClipbrd(HAB hab)
{
    if (!Holding(hab)) {
        return FALSE;
    }
    clip.openBy = 0;
    return TRUE;
}

extern "C" BOOL
WinEmptyClipbrd(HAB hab)
{
    if (!Holding(hab)) {
        return FALSE;
    }
    for (ULONG i = 0; i < clip.count; i++) {
        Release(&clip.formats[i]);
    }
    clip.count = 0;
    HWND owner = Owner();
    // The formats and the owner are cleared before the message goes out, so a handler that looks
    // at the clipboard finds it already empty and without an owner.
    clip.owner = 0;
    if (owner) {
        WinSendMsg(owner, WM_DESTROYCLIPBOARD, nullptr, nullptr);
    }
    return TRUE;
}

extern "C" BOOL
WinSetClipbrdData(HAB hab, ULONG ulData, ULONG fmt, ULONG rgfFmtInfo)
{
    // An owner asked for a format may deliver it while another program holds the clipboard. This
    // covers just the format being asked for, and only with real data.
    bool answering = clip.rendering && clip.rendering == fmt && ulData;
    if (!answering && !Holding(hab)) {
        return FALSE;
    }
    // On any refusal the caller keeps its block; ownership passes only when the call succeeds.
    bool unshared = ulData && (rgfFmtInfo & CFI_POINTER) && !pm::dos::IsSharedBlock((PVOID)ulData);
    if (fmt == 0 || unshared) {
        SetError(PMERR_INVALID_DATA);
        return FALSE;
    }
    Format *f = Find(fmt);
    if (!f) {
        if (clip.count == kMaxFormats) {
            SetError(PMERR_INVALID_PARAMETER);
            return FALSE;
        }
        // Setting the same data again must not free it, so an old block is released only when the
        // new value differs.
        f = &clip.formats[clip.count++];
    } else if (f->data != ulData) {
        Release(f);
    }
    *f = {fmt, ulData, rgfFmtInfo};
    return TRUE;
}

extern "C" ULONG
WinQueryClipbrdData(HAB hab, ULONG fmt)
{
    if (!Holding(hab)) {
        return 0;
    }
    Format *f = Find(fmt);
    // Rendering happens once, on the first query for the data. The rendering test keeps a query
    // made by the owner's handler from sending a second request.
    if (f && !f->data && Owner() && !clip.rendering) {
        clip.rendering = fmt;
        WinSendMsg(Owner(), WM_RENDERFMT, MPFROMLONG(fmt), nullptr);
        clip.rendering = 0;
        // The handler may have changed the table, so the entry is looked up anew. If the owner
        // supplied nothing, data is still 0.
        f = Find(fmt);
    }
    return f ? f->data : 0;
}

// Needs no open clipboard and does not start rendering, so a delayed format is reported as
// present.
extern "C" BOOL
WinQueryClipbrdFmtInfo(HAB hab, ULONG fmt, PULONG prgfFmtInfo)
{
    if (!ValidHab(hab)) {
        return FALSE;
    }
    Format *f = Find(fmt);
    if (f && prgfFmtInfo) {
        *prgfFmtInfo = f->info;
    }
    return f != nullptr;
}

extern "C" BOOL
WinSetClipbrdOwner(HAB hab, HWND hwnd)
{
    if (!ValidHab(hab) || (hwnd && !CheckWindow(hwnd))) {
        return FALSE;
    }
    clip.owner = hwnd;
    return TRUE;
}

extern "C" HWND
WinQueryClipbrdOwner(HAB hab)
{
    return ValidHab(hab) ? Owner() : 0;
}

extern "C" BOOL WinOpenClipBrd(HAB hab) { return WinOpenClipbrd(hab); }
extern "C" BOOL WinCloseClipBrd(HAB hab) { return WinCloseClipbrd(hab); }
extern "C" BOOL WinEmptyClipBrd(HAB hab) { return WinEmptyClipbrd(hab); }

extern "C" BOOL
WinSetClipBrdData(HAB hab, ULONG ulData, ULONG fmt, ULONG rgfFmtInfo)
{
    return WinSetClipbrdData(hab, ulData, fmt, rgfFmtInfo);
}

extern "C" BOOL
PmTestForeignSetClipboardText(PCSZ text)
{
    if (!g.started || !text || !WinOpenClipbrd(kOtherProgram)) {
        return FALSE;
    }
    PVOID block = nullptr;
    // The zero byte counts too: "abc" takes 4 bytes.
    ULONG n = (ULONG)strlen(text) + 1;
    bool ok = DosAllocSharedMem(&block, nullptr, n, PAG_READ | PAG_WRITE | PAG_COMMIT |
                                                        OBJ_GIVEABLE) == NO_ERROR;
    if (ok) {
        memcpy(block, text, n);
        // Emptying comes after the block is allocated and filled, so a failed allocation leaves
        // the old contents. It also tells the previous owner and removes it.
        WinEmptyClipbrd(kOtherProgram);
        ok = WinSetClipbrdData(kOtherProgram, (ULONG)block, CF_TEXT, CFI_POINTER);
        if (!ok) {
            // The clipboard did not take the block, so it is still ours to free.
            DosFreeMem(block);
        }
    }
    WinCloseClipbrd(kOtherProgram);
    return ok;
}

extern "C" LONG
PmTestForeignGetClipboardText(PCHAR buf, ULONG cb)
{
    if (!g.started || !WinOpenClipbrd(kOtherProgram)) {
        return -1;
    }
    ULONG info = 0;
    const char *text = nullptr;
    // The flags are read before the data is rendered, so delayed text must have been announced
    // with CFI_POINTER to be read here.
    if (WinQueryClipbrdFmtInfo(kOtherProgram, CF_TEXT, &info) && (info & CFI_POINTER)) {
        text = (const char *)WinQueryClipbrdData(kOtherProgram, CF_TEXT);
    }
    /* The text ends at its zero byte or at the end of its block, when
     * its writer left the zero out. */
    ULONG room = text ? pm::dos::SharedBlockSize((PVOID)text) : 0;
    LONG n = text ? (LONG)strnlen(text, room) : -1;
    if (text && buf && cb) {
        // One byte is kept for the zero: with cb = 4, "hello" is stored as "hel", yet the result
        // is the full length 5.
        ULONG copy = (ULONG)n < cb - 1 ? (ULONG)n : cb - 1;
        memcpy(buf, text, copy);
        buf[copy] = 0;
    }
    WinCloseClipbrd(kOtherProgram);
    return n;
}

// Looks without opening or rendering; data of 0 shows a format still waiting for its owner.
extern "C" BOOL
PmTestClipboardFormat(ULONG fmt, PULONG pulData, PULONG pflInfo)
{
    Format *f = Find(fmt);
    if (!f) {
        return FALSE;
    }
    if (pulData) {
        *pulData = f->data;
    }
    if (pflInfo) {
        *pflInfo = f->info;
    }
    return TRUE;
}

extern "C" HWND
PmTestClipboardOwner(void)
{
    return Owner();
}

extern "C" BOOL
PmTestClipboardOpen(void)
{
    return clip.openBy != 0;
}
