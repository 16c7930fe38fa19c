/*
 * wm_cmd.cpp --
 *
 *	The "wm" command: "wm subcommand window ?value ...?".  Subcommands
 *	are matched on any prefix of at least their minimum length, in the
 *	order of the table; a child window knows only "release".
 */
#include "os2/wmcmd/wmcmd.h"
#include "zel/internal/zelmain.h"

#include <stdarg.h>
#include <string.h>

namespace {

// One bit stands for each number of words, the command's own name included. WORDS(3) | WORDS(7) is
// 8 + 128 = 136, so "wm aspect .a" passes, as does the form with four numbers behind the window.
#define WORDS(n) (1u << (n))
// With every bit set, capture reaches its procedure for any count that run() lets through, and
// answers with its own message instead of a usage line.
const unsigned kAnyWords = ~0u;

struct WmEntry {
    const char *name;
    size_t minLength;
    unsigned counts;        /* WORDS(n) for each count of words allowed */
    WmSubcommand *proc;
    const char *usage;      /* behind the command's name */
};

// Order matters where abbreviations overlap. "r" and "re" find release, which stands before
// resizable, so resizable needs at least "res"; "tra" finds tracing, and transient needs "tran".
// Moving or adding an entry can change what a short form means.
const WmEntry kSubcommands[] = {
    {"tracing", 3, WORDS(2) | WORDS(3), WmTracing, " tracing ?boolean?"},
    {"release", 1, WORDS(3), WmRelease, " release window"},
    {"aspect", 1, WORDS(3) | WORDS(7), WmAspect,
     " aspect window ?minNumer minDenom maxNumer maxDenom?"},
    {"capture", 1, kAnyWords, WmCapture, ""},
    {"client", 2, WORDS(3) | WORDS(4), WmClient, " client window ?name?"},
    {"colormapwindows", 3, WORDS(3) | WORDS(4), WmColormapwindows,
     " colormapwindows window ?windowList?"},
    {"command", 3, WORDS(3) | WORDS(4), WmCommand, " command window ?value?"},
    {"deiconify", 1, WORDS(3), WmDeiconify, " deiconify window"},
    {"focusmodel", 2, WORDS(3) | WORDS(4), WmFocusmodel, " focusmodel window ?active|passive?"},
    {"frame", 2, WORDS(3), WmFrame, " frame window"},
    {"geometry", 2, WORDS(3) | WORDS(4), WmGeometry, " geometry window ?newGeometry?"},
    {"grid", 3, WORDS(3) | WORDS(7), WmGrid,
     " grid window ?baseWidth baseHeight widthInc heightInc?"},
    {"group", 3, WORDS(3) | WORDS(4), WmGroup, " group window ?pathName?"},
    {"iconbitmap", 5, WORDS(3) | WORDS(4), WmIconbitmap, " iconbitmap window ?bitmap?"},
    {"iconify", 5, WORDS(3), WmIconify, " iconify window"},
    {"iconmask", 5, WORDS(3) | WORDS(4), WmIconmask, " iconmask window ?bitmap?"},
    {"iconname", 5, WORDS(3) | WORDS(4), WmIconname, " iconname window ?newName?"},
    {"iconposition", 5, WORDS(3) | WORDS(5), WmIconposition, " iconposition window ?x y?"},
    {"iconwindow", 5, WORDS(3) | WORDS(4), WmIconwindow, " iconwindow window ?pathName?"},
    {"maxsize", 2, WORDS(3) | WORDS(5), WmMaxsize, " maxsize window ?width height?"},
    {"minsize", 2, WORDS(3) | WORDS(5), WmMinsize, " minsize window ?width height?"},
    {"overrideredirect", 1, WORDS(3) | WORDS(4), WmOverrideredirect,
     " overrideredirect window ?boolean?"},
    {"saveunder", 1, WORDS(3) | WORDS(4), WmSaveunder, " saveunder window ?boolean?"},
    {"positionfrom", 2, WORDS(3) | WORDS(4), WmPositionfrom,
     " positionfrom window ?user/program?"},
    {"protocol", 2, WORDS(3) | WORDS(4) | WORDS(5), WmProtocol,
     " protocol window ?name? ?command?"},
    {"resizable", 1, WORDS(3) | WORDS(5), WmResizable, " resizable window ?width height?"},
    {"sizefrom", 2, WORDS(3) | WORDS(4), WmSizefrom, " sizefrom window ?user|program?"},
    {"state", 2, WORDS(3), WmState, " state window"},
    {"title", 2, WORDS(3) | WORDS(4), WmTitle, " title window ?newTitle?"},
    {"transient", 3, WORDS(3) | WORDS(4), WmTransient, " transient window ?master?"},
    {"withdraw", 1, WORDS(3), WmWithdraw, " withdraw window"},
};

// The first entry that fits wins and later ones are not looked at, so an ambiguous word is not
// reported as such. Null means that no entry fits.
const WmEntry *
findSubcommand(const char *word)
{
    size_t length = strlen(word);
    for (const WmEntry &entry : kSubcommands) {
        // "ico" finds nothing because the icon entries ask for five letters, while "iconb" finds
        // iconbitmap. An empty word is shorter than every minimum and fails too.
        if (length >= entry.minLength && length <= strlen(entry.name) &&
            strncmp(entry.name, word, length) == 0) {
            return &entry;
        }
    }
    return NULL;
}

int
run(const WmEntry *entry, WmCall *call)
{
    // The count becomes a shift, so it has to be below the 32 bits of the mask before WORDS uses
    // it. For iconify the mask is 8; four words give 16 & 8 = 0 and so the usage message.
    if (call->argc >= 32 || !(entry->counts & WORDS(call->argc))) {
        return WmError(call, "wrong # arguments: must be \"", call->word(0), entry->usage, "\"",
                       NULL);
    }
    return entry->proc(call);
}

// Both conditions are needed: the subcommands for top-levels read wmPtr without testing it for
// null.
bool
isTopLevel(const WmCall *call)
{
    return (call->winPtr->flags & ZEL_TOP_LEVEL) && call->wmPtr != NULL;
}

} // namespace

/*
 * ZelWmCmd --
 *
 *	The command procedure; the client data is the main window of the
 *	application whose paths the window names belong to.
 */
extern "C" int
ZelWmCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    WmCall call = {(Zel_Window *)clientData, interp, argc, argv, NULL, NULL};
    if (argc < 2) {
        return WmError(&call, "wrong # args: should be \"", call.word(0),
                       " option window ?arg ...?\"", NULL);
    }
    const WmEntry *entry = findSubcommand(call.word(1));
    // Tracing names no window, so it runs before the third word is required or looked up, with
    // winPtr and wmPtr still null. Further down, "wm tracing" would fail for want of a window and
    // "wm tracing on" would search for one called "on".
    if (entry != NULL && entry->proc == WmTracing) return run(entry, &call);
    if (argc < 3) {
        return WmError(&call, "wrong # args: should be \"", call.word(0),
                       " option window ?arg ...?\"", NULL);
    }
    call.winPtr = Zel_NameToWindow(interp, call.word(2), call.mainWin);
    if (call.winPtr == NULL) return MOX_ERROR;
    call.wmPtr = ZelWmOf(call.winPtr);

    // An unknown subcommand is not refused yet, so a bad window name is reported ahead of a bad
    // option.
    bool release = entry != NULL && entry->proc == WmRelease;
    // Release wants a child and the others want a top-level. Past these branches entry is never
    // null: a child gets through only with release, a top-level only with a known entry. That is
    // why run() can use it untested.
    if (!isTopLevel(&call)) {
        if (!release) {
            return WmError(&call, "window \"", call.winPtr->path, "\" isn't a top-level window",
                           NULL);
        }
    } else if (release) {
        return WmError(&call, "Window \"", call.word(2), "\" is already a toplevel", NULL);
    } else if (entry == NULL) {
        return WmError(&call, "unknown or ambiguous option \"", call.word(1),
                       "\": must be aspect, client, command, deiconify, ",
                       "focusmodel, frame, geometry, grid, group, iconbitmap, ",
                       "iconify, iconmask, iconname, iconposition, ",
                       "iconwindow, maxsize, minsize, overrideredirect, ",
                       "positionfrom, protocol, resizable, sizefrom, state, title, ",
                       "tracing, transient, or withdraw", NULL);
    }
    return run(entry, &call);
}

/* The strings, up to a null, as the result: an error. */
int
WmError(WmCall *call, const char *first, ...)
{
    // The old result is cleared before the pieces are read, so no piece may point into it. Callers
    // must end the list with NULL, or the loop runs past the arguments.
    Mox_ResetResult(call->interp);
    va_list pieces;
    va_start(pieces, first);
    for (const char *piece = first; piece != NULL; piece = va_arg(pieces, const char *)) {
        Mox_AppendResult(call->interp, piece, NULL);
    }
    va_end(pieces);
    return MOX_ERROR;
}

int
WmSetText(WmCall *call, const char *text)
{
    // Null counts as empty text, so optional fields can be passed as they are. MOX_VOLATILE is
    // needed because the text may be a caller's local buffer, as in WmGeometry.
    Mox_SetResult(call->interp, (char *)(text != NULL ? text : ""), MOX_VOLATILE);
    return MOX_OK;
}

int
WmSetInts(WmCall *call, int count, const int *values)
{
    Mox_ResetResult(call->interp);
    for (int i = 0; i < count; i++) Mox_IntResults(call->interp, 1, 1, values[i]);
    return MOX_OK;
}

// Numbers ahead of a bad one are already written when this fails. Callers therefore read into a
// local array and copy to the record only after MOX_OK.
int
WmGetInts(WmCall *call, int first, int count, int *values)
{
    for (int i = 0; i < count; i++) {
        if (Mox_GetInt(call->interp, call->argv[first + i], &values[i]) != MOX_OK) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

Zel_Window *
WmNamedWindow(WmCall *call, int i)
{
    Zel_Window *winPtr = Zel_NameToWindow(call->interp, call->word(i), call->mainWin);
    // The window must exist before its windowId means anything; windowHint reads the id straight
    // after this call.
    if (winPtr != NULL) Zel_MakeWindowExist(winPtr);
    return winPtr;
}

/* Who gave the size or place: "user", "program" or nobody. */
int
WmWhoFrom(WmCall *call, long userBit, long programBit)
{
    long *flagsPtr = &call->wmPtr->sizeHintsFlags;
    if (call->isQuery()) {
        return WmSetText(call, (*flagsPtr & userBit)      ? "user"
                               : (*flagsPtr & programBit) ? "program"
                                                          : "");
    }
    const char *value = call->word(3);
    size_t length = strlen(value);
    // The empty value has to be caught first, since strncmp over zero characters would match
    // "user". Otherwise a prefix is enough: "p" clears the user bit and sets the program bit, so a
    // change never leaves both set.
    if (length == 0) {
        *flagsPtr &= ~(userBit | programBit);
    } else if (strncmp("user", value, length) == 0) {
        *flagsPtr = (*flagsPtr & ~programBit) | userBit;
    } else if (strncmp("program", value, length) == 0) {
        *flagsPtr = (*flagsPtr & ~userBit) | programBit;
    } else {
        return WmError(call, "bad argument \"", value, "\": must be program or user", NULL);
    }
    ZelWmScheduleUpdate(call->wmPtr);
    return MOX_OK;
}

// MOX_OK means that the window is no icon and the caller may go on. Iconify, deiconify and
// withdraw ask this before they change any state.
int
WmRefuseIcon(WmCall *call, const char *what)
{
    if (call->wmPtr->iconFor == NULL) return MOX_OK;
    return WmError(call, "can't ", what, " ", call->word(2), ": it is an icon for ",
                   call->wmPtr->iconFor->path, NULL);
}
