/*
 * wm_hints.cpp --
 *
 *	The subcommands of "wm" that keep what an X11 window manager would
 *	be told: names, the command line, the client machine, the focus
 *	model, the group and master, and the icon settings.  The record
 *	keeps them; of them only the title reaches the platform.
 */
#include "os2/wmcmd/wmcmd.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Running out of memory goes to Mox_Panic, so callers store the copy without a test of their own.
char *
copyOf(const char *text)
{
    char *copy = strdup(text);
    if (copy == NULL) Mox_Panic("no memory for a window manager string");
    return copy;
}

/* A string the record owns, replaced by a copy, or freed when empty. */
void
replaceString(char **fieldPtr, const char *value)
{
    // The old text is freed before the new one is copied, so value must not point into the field
    // itself. The field has to be null or hold memory from strdup.
    free(*fieldPtr);
    *fieldPtr = value[0] != '\0' ? copyOf(value) : NULL;
}

bool
isEmpty(WmCall *call)
{
    return call->word(3)[0] == '\0';
}

/*
 * A window named by the value (made to exist), or none for an empty
 * value: its id into *idPtr, its path into *namePtr.
 */
int
windowHint(WmCall *call, Window *idPtr, char **namePtr)
{
    // Id and path change together: an empty value clears both, and an unknown window leaves both
    // as they were. WmGroup relies on this when it takes a null name to mean no group.
    if (isEmpty(call)) {
        *idPtr = None;
        replaceString(namePtr, "");
        return MOX_OK;
    }
    Zel_Window *winPtr = WmNamedWindow(call, 3);
    if (winPtr == NULL) return MOX_ERROR;
    *idPtr = winPtr->windowId;
    replaceString(namePtr, winPtr->path);
    return MOX_OK;
}

/* The icon bitmap or mask: a bitmap of the core's cache. */
int
iconBitmap(WmCall *call, Pixmap *fieldPtr, long hint)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    Display *display = call->winPtr->display;
    if (call->isQuery()) {
        return (wmPtr->hintFlags & hint) ? WmSetText(call, Zel_NameOfBitmap(display, *fieldPtr))
                                         : MOX_OK;
    }
    Pixmap bitmap = None;
    if (!isEmpty(call)) {
        // The new bitmap is fetched before the old one is freed, so a name that cannot be resolved
        // keeps the present icon and its hint.
        bitmap = Zel_GetBitmap(call->interp, call->winPtr, Zel_GetUid(call->word(3)));
        if (bitmap == None) return MOX_ERROR;
    }
    if ((wmPtr->hintFlags & hint) && *fieldPtr != None) Zel_FreeBitmap(display, *fieldPtr);
    *fieldPtr = bitmap;
    // The hint bit follows the field, since the query and the next release both go by it.
    wmPtr->hintFlags = bitmap != None ? wmPtr->hintFlags | hint : wmPtr->hintFlags & ~hint;
    return MOX_OK;
}

/* A top-level that stops being an icon window. */
void
releaseIcon(Zel_Window *iconPtr, bool withdrawState)
{
    // Button events were turned off when the window became an icon and must come back even if it
    // has no window manager record any more.
    ZelWmSetButtonEvents(iconPtr, true);
    ZelWmInfo *iconWm = ZelWmOf(iconPtr);
    if (iconWm == NULL) return;
    iconWm->iconFor = NULL;
    iconWm->withdrawn = 1;
    // Taking the icon away passes true, which also makes withdrawn the initial state; replacing it
    // by another icon passes false and leaves the initial state alone.
    if (withdrawState) iconWm->initialState = ZEL_WM_WITHDRAWN;
}

} // namespace

int
WmClient(WmCall *call)
{
    if (call->isQuery()) return WmSetText(call, call->wmPtr->clientMachine);
    // An empty name frees the string and leaves null, which the query then answers as empty text.
    replaceString(&call->wmPtr->clientMachine, call->word(3));
    return MOX_OK;
}

int
WmCommand(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        if (wmPtr->commandValue != NULL) Mox_ArgResult(call->interp, wmPtr->commandValue);
        return MOX_OK;
    }
    int count = 0;
    Arg *words = NULL;
    LangFreeProc *freeProc = NULL;
    bool drop = LangNull(call->argv[3]);
    // The list is split before anything old is freed, so a malformed one leaves the stored command
    // whole. A null value skips the split and only clears.
    if (!drop && Lang_SplitList(call->interp, call->argv[3], &count, &words, &freeProc) != MOX_OK) {
        return MOX_ERROR;
    }
    // The record owns each word, the array and the kept value. All three are reset together, so
    // that an early return leaves nothing pointing to freed memory.
    for (int i = 0; i < wmPtr->cmdArgc; i++) free(wmPtr->cmdArgv[i]);
    free(wmPtr->cmdArgv);
    if (wmPtr->commandValue != NULL) LangFreeArg(wmPtr->commandValue);
    wmPtr->cmdArgc = 0;
    wmPtr->cmdArgv = NULL;
    wmPtr->commandValue = NULL;
    if (drop) return MOX_OK;

    // An empty list still gets room for one pointer, because calloc may return null for zero
    // elements and that would be taken for lack of memory.
    wmPtr->cmdArgv = (char **)calloc(count > 0 ? count : 1, sizeof(char *));
    if (wmPtr->cmdArgv == NULL) Mox_Panic("no memory for a window manager command");
    for (int i = 0; i < count; i++) wmPtr->cmdArgv[i] = copyOf(LangString(words[i]));
    wmPtr->cmdArgc = count;
    wmPtr->commandValue = LangCopyArg(call->argv[3]);
    // The split words can be given back only now that each has been copied into cmdArgv.
    if (freeProc != NULL) freeProc(count, words);
    return MOX_OK;
}

int
WmFocusmodel(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) return WmSetText(call, wmPtr->input ? "passive" : "active");
    const char *value = call->word(3);
    size_t length = strlen(value);
    // The length test is needed because strncmp over zero characters matches anything; an empty
    // value is an error here and does not reset the model. "a" is enough for active.
    if (length > 0 && strncmp("active", value, length) == 0) {
        wmPtr->input = 0;
    } else if (length > 0 && strncmp("passive", value, length) == 0) {
        wmPtr->input = 1;
    } else {
        return WmError(call, "bad argument \"", value, "\": must be active or passive", NULL);
    }
    return MOX_OK;
}

int
WmGroup(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        return (wmPtr->hintFlags & ZEL_WM_WINDOW_GROUP_HINT) ? WmSetText(call, wmPtr->leaderName)
                                                             : MOX_OK;
    }
    if (windowHint(call, &wmPtr->windowGroup, &wmPtr->leaderName) != MOX_OK) return MOX_ERROR;
    // The hint is derived from the name that windowHint has just stored or cleared, so the two
    // cannot disagree after a successful change.
    wmPtr->hintFlags = wmPtr->leaderName != NULL ? wmPtr->hintFlags | ZEL_WM_WINDOW_GROUP_HINT
                                                 : wmPtr->hintFlags & ~ZEL_WM_WINDOW_GROUP_HINT;
    return MOX_OK;
}

int
WmIconbitmap(WmCall *call)
{
    return iconBitmap(call, &call->wmPtr->iconPixmap, ZEL_WM_ICON_PIXMAP_HINT);
}

int
WmIconmask(WmCall *call)
{
    return iconBitmap(call, &call->wmPtr->iconMask, ZEL_WM_ICON_MASK_HINT);
}

int
WmIconname(WmCall *call)
{
    if (call->isQuery()) return WmSetText(call, call->wmPtr->iconName);
    // The name is kept as a uid and the previous one is not freed, unlike the strings that go
    // through replaceString.
    call->wmPtr->iconName = Zel_GetUid(call->word(3));
    return MOX_OK;
}

int
WmIconposition(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        // Clearing the position drops only the hint and leaves iconX and iconY at their old
        // values, so the hint decides whether they count.
        if (!(wmPtr->hintFlags & ZEL_WM_ICON_POSITION_HINT)) return MOX_OK;
        int values[2] = {wmPtr->iconX, wmPtr->iconY};
        return WmSetInts(call, 2, values);
    }
    if (isEmpty(call)) {
        wmPtr->hintFlags &= ~ZEL_WM_ICON_POSITION_HINT;
        return MOX_OK;
    }
    int values[2];
    if (WmGetInts(call, 3, 2, values) != MOX_OK) return MOX_ERROR;
    wmPtr->iconX = values[0];
    wmPtr->iconY = values[1];
    wmPtr->hintFlags |= ZEL_WM_ICON_POSITION_HINT;
    return MOX_OK;
}

/*
 * WmIconwindow --
 *
 *	Another top-level becomes this one's icon: it takes no button events
 *	and is withdrawn while it is an icon.  The platform cannot be asked
 *	to withdraw a window already shown, which fails the command after
 *	the icon is set.
 */
int
WmIconwindow(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        if (wmPtr->icon != NULL) Mox_ArgResult(call->interp, LangWidgetArg(call->interp, wmPtr->icon));
        return MOX_OK;
    }
    if (isEmpty(call)) {
        wmPtr->hintFlags &= ~ZEL_WM_ICON_WINDOW_HINT;
        // The icon is released while the record still points to it; the pointer is dropped
        // afterwards.
        if (wmPtr->icon != NULL) releaseIcon(wmPtr->icon, true);
        wmPtr->icon = NULL;
        return MOX_OK;
    }
    const char *value = call->word(3);
    Zel_Window *iconPtr = Zel_NameToWindow(call->interp, value, call->mainWin);
    if (iconPtr == NULL) return MOX_ERROR;
    ZelWmInfo *iconWm = ZelWmOf(iconPtr);
    if (!(iconPtr->flags & ZEL_TOP_LEVEL) || iconWm == NULL) {
        return WmError(call, "can't use ", value, " as icon window: not at top level", NULL);
    }
    // A window can be the icon of one top-level at a time. Naming the present icon again is
    // refused too, as its iconFor is already set.
    if (iconWm->iconFor != NULL) {
        return WmError(call, value, " is already an icon for ", iconWm->iconFor->path, NULL);
    }
    // The checks that can refuse the new icon are done by now, so a refused command does not cost
    // the window its present one.
    if (wmPtr->icon != NULL) releaseIcon(wmPtr->icon, false);
    ZelWmSetButtonEvents(iconPtr, false);
    // The window has to exist before its id is copied into iconWindow.
    Zel_MakeWindowExist(iconPtr);
    wmPtr->iconWindow = iconPtr->windowId;
    wmPtr->hintFlags |= ZEL_WM_ICON_WINDOW_HINT;
    wmPtr->icon = iconPtr;
    // The link runs both ways: icon leads to the icon's window and iconFor back to its owner.
    // WmRefuseIcon and WmState go by iconFor, so both ends must be set and cleared together.
    iconWm->iconFor = call->winPtr;
    // A window that is withdrawn or was never mapped is not on the screen and needs no withdraw
    // request.
    if (!iconWm->withdrawn && !(iconWm->flags & ZEL_WM_NEVER_MAPPED)) {
        iconWm->withdrawn = 0;
        if (XWithdrawWindow(iconPtr->display, iconPtr->windowId, iconPtr->screen) == 0) {
            return WmError(call, "couldn't send withdraw message to window manager", NULL);
        }
    }
    return MOX_OK;
}

int
WmTitle(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        // Until a title is set, the query answers with the window's own name.
        return WmSetText(call, wmPtr->title != NULL ? wmPtr->title : call->winPtr->name);
    }
    wmPtr->title = Zel_GetUid(call->word(3));
    // Without a frame there is no platform window to rename, so only the record changes.
    if (wmPtr->frame != NULL) WinSetWindowText((HWND)wmPtr->frame->handle, wmPtr->title);
    return MOX_OK;
}

int
WmTransient(WmCall *call)
{
    ZelWmInfo *wmPtr = call->wmPtr;
    if (call->isQuery()) {
        // Testing master is enough because windowHint sets it along with masterName. WmIconify
        // tests the same field to refuse transients.
        return wmPtr->master != None ? WmSetText(call, wmPtr->masterName) : MOX_OK;
    }
    return windowHint(call, &wmPtr->master, &wmPtr->masterName);
}
