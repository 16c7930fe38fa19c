/*
 * winfo_cmd.cpp --
 *
 *	The "winfo" command: what the toolkit knows about windows, their
 *	screens and their display.
 *
 *	The sub-commands are one table, in the order their words are tried
 *	and listed: a word must be a prefix of the name at least as long as
 *	its shortest accepted form.  Each row says how its arguments look and
 *	gives either a number of the window or a procedure for the rest.
 */
#include "core/general/general_int.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* The arguments after the sub-command word; the "-displayof" forms last. */
enum Form {
    ONE_WINDOW,         /* window */
    ANY_WINDOW,         /* window, which need not exist */
    WINDOW_VALUE,       /* window value */
    WINDOW_OPTION,      /* window ?value? */
    // subjectWindow tests form >= DISPLAYOF_NONE to tell the two families apart, so a new form
    // that names its window directly must go above this one.
    DISPLAYOF_NONE,     /* ?-displayof window? */
    DISPLAYOF_ONE,      /* ?-displayof window? value */
    DISPLAYOF_TWO       /* ?-displayof window? value value */
};

/* rest: the count values after the window (or after "-displayof window"). */
typedef int WinfoProc(Mox_Interp *interp, Zel_Window *winPtr, int count, Arg *rest);
// Gets no interpreter, so it cannot report an error: whatever int it returns becomes the result of
// the command.
typedef int WinfoNumber(Zel_Window *winPtr);

// One row of the table below. Exactly one of proc and number is set: Zel_WinfoCmd looks at number
// first and calls proc without a test when number is NULL, so a row with neither would crash.
struct WinfoOption {
    const char *name;
    // Only its length counts: findOption compares the typed word with name and takes from here
    // just the least number of characters.
    const char *shortest;   /* the shortest word that names it */
    Form form;
    // Ends with the quote that ZelUsageError leaves open. With NULL, Zel_WinfoCmd builds the
    // message from name instead.
    const char *usage;      /* tail of the usage message; NULL for the one-window forms */
    WinfoProc *proc;
    WinfoNumber *number;
};

Screen *
screenOf(Zel_Window *winPtr)
{
    return &winPtr->display->screens[winPtr->screen];
}

// The names stand in the order of the X visual classes, StaticGray being 0 and DirectColor 5, so
// the class is the index. The range test keeps any other value from reading outside the array.
const char *
visualClassName(Visual *visual)
{
    static const char *const names[] = {"staticgray", "grayscale", "staticcolor",
                                        "pseudocolor", "truecolor", "directcolor"};
    int c = visual->c_class;
    return c >= StaticGray && c <= DirectColor ? names[c] : "unknown";
}

// A NULL text leaves the result as it was, which lets callers pass on a name that may not be set.
void
textResult(Mox_Interp *interp, const char *text)
{
    if (text != NULL) {
        Mox_SetResult(interp, (char *)text, MOX_VOLATILE);
    }
}

/* The pointer's root position, or -1, -1 for a window without top-level. */
void
pointerCoords(Zel_Window *winPtr, int *xPtr, int *yPtr)
{
    Zel_Window *topPtr = ZelTopLevelOf(winPtr);
    if (topPtr == NULL) {
        *xPtr = *yPtr = -1;
        return;
    }
    ZelGetPointerCoords(topPtr, xPtr, yPtr);
}

// Fetches both coordinates and drops one, so that the pointerx and pointery rows can each be a
// single number. A window without top-level gives -1 for either.
int
pointerCoord(Zel_Window *winPtr, int wantY)
{
    int x, y;
    pointerCoords(winPtr, &x, &y);
    return wantY ? y : x;
}

int
rootCoord(Zel_Window *winPtr, int wantY)
{
    int x, y;
    Zel_GetRootCoords(winPtr, &x, &y);
    return wantY ? y : x;
}

/* One value of the virtual root's geometry: 0 x, 1 y, 2 width, 3 height. */
int
vrootPart(Zel_Window *winPtr, int part)
{
    // The order of these slots is what the part numbers in the vroot rows of the table rely on.
    int values[4];
    Zel_GetVRootGeometry(winPtr, &values[0], &values[1], &values[2], &values[3]);
    return values[part];
}

/* Mapped itself and every ancestor up to and including its top-level. */
int
isViewable(Zel_Window *winPtr)
{
    // The flag is tested before the top-level check, so an unmapped top-level makes everything in
    // it not viewable. A chain of parents that ends without meeting a top-level gives 0 as well.
    for (; winPtr != NULL; winPtr = winPtr->parent) {
        if (!(winPtr->flags & ZEL_MAPPED)) {
            return 0;
        }
        if (winPtr->flags & ZEL_TOP_LEVEL) {
            return 1;
        }
    }
    return 0;
}

/* A platform window id: decimal or, as "winfo id" prints it, hex. */
int
getWindowId(Mox_Interp *interp, Arg value, Window *idPtr)
{
    const char *text = LangString(value);
    char *end;
    // Base 0 lets the prefix decide: "0x1f" gives 31 and "31" gives 31 too.
    unsigned long id = strtoul(text, &end, 0);
    // The empty text needs its own test: strtoul reads nothing from it and leaves end at the
    // terminator, which would otherwise pass for a complete number 0. Text that is not wholly a
    // number goes to Mox_GetInt, whose failure ends the command.
    if (text[0] == '\0' || *end != '\0') {
        int number;
        if (Mox_GetInt(interp, value, &number) != 0) {
            return 1;
        }
        id = (unsigned long)number;
    }
    *idPtr = (Window)id;
    return 0;
}

int
atomProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    Mox_SprintfResult(interp, "%ld", (long)Zel_InternAtom(winPtr, LangString(rest[0])));
    return 0;
}

int
atomNameProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    int id;
    if (Mox_GetInt(interp, rest[0], &id) != 0) {
        return 1;
    }
    const char *name = Zel_GetAtomName(winPtr, (Atom)id);
    // A failed lookup is told by this text and not by NULL, so the contents have to be compared.
    if (strcmp(name, "?bad atom?") == 0) {
        Mox_AppendResult(interp, "no atom exists with id \"", LangString(rest[0]), "\"",
                         NULL);
        return 1;
    }
    textResult(interp, name);
    return 0;
}

int
childrenProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    // Children are appended one at a time in sibling-list order; a window without children adds
    // nothing.
    for (Zel_Window *childPtr = winPtr->firstChild; childPtr != NULL;
         childPtr = childPtr->nextSibling) {
        Mox_AppendArg(interp, LangWidgetArg(interp, childPtr));
    }
    return 0;
}

int
classProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    textResult(interp, winPtr->className);
    return 0;
}

int
containingProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    int rootX, rootY;
    // The second distance is converted only when the first succeeded, so at most one conversion
    // fails per call.
    if (Zel_GetPixels(interp, winPtr, LangString(rest[0]), &rootX) != 0
        || Zel_GetPixels(interp, winPtr, LangString(rest[1]), &rootY) != 0) {
        return 1;
    }
    // When no window is found at the point, the NULL adds nothing to the result and the command
    // still succeeds.
    ZelWindowResult(interp, Zel_CoordsToWindow(rootX, rootY, winPtr));
    return 0;
}

int
existsProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    // The one procedure here that can be handed NULL, since only the "exists" row has the form
    // ANY_WINDOW; the NULL test must stay ahead of the flag. A window still found by its path but
    // already marked dead counts as not existing.
    Mox_IntResults(interp, 1, 0, winPtr != NULL && !(winPtr->flags & ZEL_ALREADY_DEAD));
    return 0;
}

int
fpixelsProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    double mm;
    if (Zel_GetScreenMM(interp, winPtr, LangString(rest[0]), &mm) != 0) {
        return 1;
    }
    Screen *screen = screenOf(winPtr);
    // Millimetres to pixels by the screen's horizontal scale, kept as a fraction: on a screen 1024
    // pixels and 320 mm wide, 10 mm gives 10 * 1024 / 320 = 32.0. As mm is a double, nothing is
    // cut off by integer division.
    Mox_DoubleResults(interp, 1, 0, mm * screen->width / screen->mwidth);
    return 0;
}

int
geometryProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    // The plus signs are fixed text, so a negative position keeps its own sign after them: width
    // 200, height 100, x -5, y 10 gives "200x100+-5+10".
    Mox_SprintfResult(interp, "%dx%d+%d+%d", winPtr->winChanges.width,
                      winPtr->winChanges.height, winPtr->winChanges.x, winPtr->winChanges.y);
    return 0;
}

int
idProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    // Must come before windowId is read, since the platform window may not have been made yet.
    // Asking for the id can therefore create the window.
    Zel_MakeWindowExist(winPtr);
    Mox_SprintfResult(interp, "0x%lx", (unsigned long)winPtr->windowId);
    return 0;
}

int
interpsProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    return ZelGetInterpNames(interp, winPtr);
}

int
managerProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    // A window that no geometry manager handles is no error: the result is left alone.
    if (winPtr->geometryManager != NULL) {
        textResult(interp, winPtr->geometryManager->name);
    }
    return 0;
}

int
nameProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    textResult(interp, winPtr->name);
    return 0;
}

int
parentProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    ZelWindowResult(interp, winPtr->parent);
    return 0;
}

int
pathnameProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    Window id;
    if (getWindowId(interp, rest[0], &id) != 0) {
        return 1;
    }
    Zel_Window *foundPtr = Zel_IdToWindow(winPtr->display, id);
    // The id is looked up on the whole display, which may hold windows of other applications in
    // this process. Comparing the main records turns those away with the same message as an
    // unknown id.
    if (foundPtr == NULL || foundPtr->mainRec != winPtr->mainRec) {
        Mox_AppendResult(interp, "window id \"", LangString(rest[0]),
                         "\" doesn't exist in this application", NULL);
        return 1;
    }
    ZelWindowResult(interp, foundPtr);
    return 0;
}

int
pixelsProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    int pixels;
    if (Zel_GetPixels(interp, winPtr, LangString(rest[0]), &pixels) != 0) {
        return 1;
    }
    Mox_IntResults(interp, 1, 0, pixels);
    return 0;
}

int
pointerXYProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    int x, y;
    pointerCoords(winPtr, &x, &y);
    Mox_IntResults(interp, 2, 0, x, y);
    return 0;
}

int
rgbProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *rest)
{
    // The colour is held only for the time of this call: its three parts are passed on as ints
    // first, then it is given back. A return added between the two must free it too.
    XColor *colorPtr = Zel_GetColor(interp, winPtr, Zel_GetUid(LangString(rest[0])));
    if (colorPtr == NULL) {
        return 1;
    }
    Mox_IntResults(interp, 3, 0, (int)colorPtr->red, (int)colorPtr->green,
                   (int)colorPtr->blue);
    Zel_FreeColor(colorPtr);
    return 0;
}

int
screenProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    /* The display name may come from the environment, at any length:
     * appended, not formatted into a bounded buffer. */
    char number[16];
    // Sixteen bytes hold the dot, the longest 32-bit int (11 characters) and the terminator. With
    // a display named ":0" and screen 1 the result becomes ":0.1".
    snprintf(number, sizeof(number), ".%d", winPtr->screen);
    Mox_AppendResult(interp, Zel_DisplayName(winPtr), number, NULL);
    return 0;
}

int
screenVisualProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    // The visual of the screen's root; visualProc answers with that of the window itself, which
    // may differ.
    textResult(interp, visualClassName(screenOf(winPtr)->root_visual));
    return 0;
}

int
serverProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    return ZelGetServerInfo(interp, winPtr);
}

int
toplevelProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    ZelWindowResult(interp, ZelTopLevelOf(winPtr));
    return 0;
}

int
visualProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    textResult(interp, visualClassName(winPtr->visual));
    return 0;
}

int
visualIdProc(Mox_Interp *interp, Zel_Window *winPtr, int, Arg *)
{
    Mox_SprintfResult(interp, "0x%lx", (unsigned long)winPtr->visual->visualid);
    return 0;
}

int
visualsAvailableProc(Mox_Interp *interp, Zel_Window *winPtr, int count, Arg *rest)
{
    // countFits has limited count to 0 or 1. The count is tested first because rest[0] is past the
    // arguments when the option is left out.
    int withIds = count == 1 && ZelMatchesPrefix(LangString(rest[0]), "includeids", 0);
    XVisualInfo templ;
    // Only the screen member is matched, as the mask passed below says; the others stay zero.
    memset(&templ, 0, sizeof(templ));
    templ.screen = winPtr->screen;
    int numVisuals = 0;
    XVisualInfo *list = XGetVisualInfo(winPtr->display, VisualScreenMask, &templ,
                                       &numVisuals);
    if (list == NULL || numVisuals <= 0) {
        free(list);
        Mox_AppendResult(interp, "can't find any visuals for screen", NULL);
        return 1;
    }
    for (int i = 0; i < numVisuals; i++) {
        char element[64];
        const char *className = visualClassName(list[i].visual);
        // length is where the id is to be added: "truecolor 24" has 12 characters, and " 0x21"
        // then follows at offset 12. The longest name, depth and 64-bit id together stay below the
        // 64 bytes, so the remaining size never drops to zero. An unknown class is listed without
        // a depth.
        int length = strcmp(className, "unknown") == 0
            ? snprintf(element, sizeof(element), "%s", className)
            : snprintf(element, sizeof(element), "%s %d", className, list[i].depth);
        if (withIds) {
            snprintf(element + length, sizeof(element) - (size_t)length, " 0x%lx",
                     (unsigned long)list[i].visualid);
        }
        Mox_AppendElement(interp, element);
    }
    free(list);
    return 0;
}

// Fills the last two members of a row at once: no procedure, and a lambda over the window w. The
// lambda captures nothing, which is what allows it to become a plain WinfoNumber pointer. Commas
// in the expression must stand inside parentheses, as in pointerCoord(w, 0).
#define NUMBER(expression) nullptr, [](Zel_Window *w) -> int { return (expression); }

// The first row that fits wins, so the order and the shortest forms settle clashes together: "pa"
// is "parent", which comes first and needs one character, while "pat" fits only "pathname". A name
// that begins another, such as "screen" or "atom", must be given in full, and the longer one needs
// at least one character more. A new row may require longer shortest forms in its neighbours.
const WinfoOption winfoOptions[] = {
    {"atom", "atom", DISPLAYOF_ONE, " atom ?-displayof window? name\"", atomProc, nullptr},
    {"atomname", "atomn", DISPLAYOF_ONE, " atomname ?-displayof window? id\"", atomNameProc,
     nullptr},
    {"cells", "ce", ONE_WINDOW, NULL, NUMBER(w->visual->map_entries)},
    {"children", "ch", ONE_WINDOW, NULL, childrenProc, nullptr},
    {"class", "cl", ONE_WINDOW, NULL, classProc, nullptr},
    {"colormapfull", "col", ONE_WINDOW, NULL,
     NUMBER(ZelColormapExhausted(w, w->attributes.colormap) ? 1 : 0)},
    {"containing", "con", DISPLAYOF_TWO, " containing ?-displayof window? rootX rootY\"",
     containingProc, nullptr},
    {"depth", "d", ONE_WINDOW, NULL, NUMBER(w->depth)},
    {"exists", "e", ANY_WINDOW, NULL, existsProc, nullptr},
    {"fpixels", "fp", WINDOW_VALUE, " fpixels window number\"", fpixelsProc, nullptr},
    {"geometry", "g", ONE_WINDOW, NULL, geometryProc, nullptr},
    {"height", "h", ONE_WINDOW, NULL, NUMBER(w->winChanges.height)},
    {"id", "id", ONE_WINDOW, NULL, idProc, nullptr},
    {"interps", "in", DISPLAYOF_NONE, " interps ?-displayof window?\"", interpsProc, nullptr},
    {"ismapped", "is", ONE_WINDOW, NULL, NUMBER((w->flags & ZEL_MAPPED) ? 1 : 0)},
    {"manager", "m", ONE_WINDOW, NULL, managerProc, nullptr},
    {"name", "n", ONE_WINDOW, NULL, nameProc, nullptr},
    {"parent", "p", ONE_WINDOW, NULL, parentProc, nullptr},
    {"pathname", "pat", DISPLAYOF_ONE, " pathname ?-displayof window? id\"", pathnameProc,
     nullptr},
    {"pixels", "pi", WINDOW_VALUE, " pixels window number\"", pixelsProc, nullptr},
    {"pointerx", "pointerx", ONE_WINDOW, NULL, NUMBER(pointerCoord(w, 0))},
    {"pointerxy", "pointerxy", ONE_WINDOW, NULL, pointerXYProc, nullptr},
    {"pointery", "pointery", ONE_WINDOW, NULL, NUMBER(pointerCoord(w, 1))},
    {"reqheight", "reqh", ONE_WINDOW, NULL, NUMBER(w->requestedHeight)},
    {"reqwidth", "reqw", ONE_WINDOW, NULL, NUMBER(w->requestedWidth)},
    {"rgb", "rg", WINDOW_VALUE, " rgb window colorName\"", rgbProc, nullptr},
    {"rootx", "rootx", ONE_WINDOW, NULL, NUMBER(rootCoord(w, 0))},
    {"rooty", "rooty", ONE_WINDOW, NULL, NUMBER(rootCoord(w, 1))},
    {"screen", "screen", ONE_WINDOW, NULL, screenProc, nullptr},
    {"screencells", "screenc", ONE_WINDOW, NULL, NUMBER(screenOf(w)->root_visual->map_entries)},
    {"screendepth", "screend", ONE_WINDOW, NULL, NUMBER(screenOf(w)->root_depth)},
    {"screenheight", "screenh", ONE_WINDOW, NULL, NUMBER(screenOf(w)->height)},
    {"screenmmheight", "screenmmh", ONE_WINDOW, NULL, NUMBER(screenOf(w)->mheight)},
    {"screenmmwidth", "screenmmw", ONE_WINDOW, NULL, NUMBER(screenOf(w)->mwidth)},
    {"screenvisual", "screenv", ONE_WINDOW, NULL, screenVisualProc, nullptr},
    {"screenwidth", "screenw", ONE_WINDOW, NULL, NUMBER(screenOf(w)->width)},
    {"server", "se", ONE_WINDOW, NULL, serverProc, nullptr},
    {"toplevel", "t", ONE_WINDOW, NULL, toplevelProc, nullptr},
    {"viewable", "vie", ONE_WINDOW, NULL, NUMBER(isViewable(w))},
    {"visual", "visual", ONE_WINDOW, NULL, visualProc, nullptr},
    {"visualid", "visuali", ONE_WINDOW, NULL, visualIdProc, nullptr},
    {"visualsavailable", "visuals", WINDOW_OPTION, " visualsavailable window ?includeids?\"",
     visualsAvailableProc, nullptr},
    {"vrootheight", "vrooth", ONE_WINDOW, NULL, NUMBER(vrootPart(w, 3))},
    {"vrootwidth", "vrootw", ONE_WINDOW, NULL, NUMBER(vrootPart(w, 2))},
    {"vrootx", "vrootx", ONE_WINDOW, NULL, NUMBER(vrootPart(w, 0))},
    {"vrooty", "vrooty", ONE_WINDOW, NULL, NUMBER(vrootPart(w, 1))},
    {"width", "w", ONE_WINDOW, NULL, NUMBER(w->winChanges.width)},
    {"x", "x", ONE_WINDOW, NULL, NUMBER(w->winChanges.x)},
    {"y", "y", ONE_WINDOW, NULL, NUMBER(w->winChanges.y)},
};

#undef NUMBER

const size_t numWinfoOptions = sizeof(winfoOptions) / sizeof(winfoOptions[0]);

// Returns a pointer into the table, or NULL. "atom" finds the first row and "atomn" the second,
// while "ato" is too short for both and is refused. The empty word fits no row, as its first
// character is the terminator.
const WinfoOption *
findOption(const char *word)
{
    for (const WinfoOption &option : winfoOptions) {
        if (word[0] == option.name[0]
            && ZelMatchesPrefix(word, option.name, strlen(option.shortest))) {
            return &option;
        }
    }
    return NULL;
}

/* "bad option ...: must be atom, ..., x, or y", from the table. */
int
badOption(Mox_Interp *interp, const char *word)
{
    // Each name gets a separator before it, except the first, and the last also gets "or ". The
    // list thus follows the table with no text to keep in step.
    Mox_AppendResult(interp, "bad option \"", word, "\": must be ", NULL);
    for (size_t i = 0; i < numWinfoOptions; i++) {
        Mox_AppendResult(interp, i == 0 ? "" : ", ", i + 1 == numWinfoOptions ? "or " : "",
                         winfoOptions[i].name, NULL);
    }
    return 1;
}

/* The count of arguments without "-displayof window" of a form. */
int
plainCount(Form form)
{
    // Counts include the command and the sub-command word: "winfo interps" is 2, "winfo atom name"
    // is 3 and "winfo containing x y" is 4. Only the DISPLAYOF forms may be asked about, since all
    // others would get 4.
    return form == DISPLAYOF_NONE ? 2 : form == DISPLAYOF_ONE ? 3 : 4;
}

/* The count of arguments a form accepts. */
int
countFits(Form form, int argc)
{
    switch (form) {
    case ONE_WINDOW:
    case ANY_WINDOW:
        return argc == 3;
    case WINDOW_VALUE:
        return argc == 4;
    case WINDOW_OPTION:
        return argc == 3 || argc == 4;
    default:
        // The option and its window come together, so the count in between is refused:
        // DISPLAYOF_ONE takes 3 or 5 arguments, not 4.
        return argc == plainCount(form) || argc == plainCount(form) + 2;
    }
}

/*
 * The window a sub-command is about, looked up in the application of
 * mainWin, and the index of the first argument after it.  NULL with a
 * message when there is no such window, except for ANY_WINDOW, which
 * gets NULL and an empty result.
 */
Zel_Window *
subjectWindow(Mox_Interp *interp, Zel_Window *mainWin, const WinfoOption *option,
              int argc, Arg *args, int *firstPtr)
{
    // Relies on countFits having accepted argc: a count other than the plain one must then be two
    // higher, so args[2] and args[3] exist.
    if (option->form >= DISPLAYOF_NONE) {
        if (argc == plainCount(option->form)) {
            *firstPtr = 2;
            // Without "-displayof" the main window stands for its display and application.
            return mainWin;
        }
        *firstPtr = 4;
        // Also checks the option word, so five arguments with another word in third place end in
        // an error.
        return ZelGetDisplayof(interp, mainWin, args[2], args[3]);
    }
    *firstPtr = 3;
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(args[2]), mainWin);
    if (winPtr == NULL && option->form == ANY_WINDOW) {
        // Drops the message of the failed lookup, which would otherwise stay in front of the 0
        // that existsProc adds.
        Mox_ResetResult(interp);
    }
    return winPtr;
}

} // namespace

/*
 * Zel_WinfoCmd --
 *
 *	winfo option ?arg ...?
 */
extern "C" int
Zel_WinfoCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    if (argc < 2) {
        return ZelUsageError(interp, args[0], " option ?arg?\"");
    }
    const char *word = LangString(args[1]);
    const WinfoOption *option = findOption(word);
    if (option == NULL) {
        return badOption(interp, word);
    }
    // Has to come before subjectWindow, which indexes args by form without testing argc again.
    if (!countFits(option->form, argc)) {
        if (option->usage != NULL) {
            return ZelUsageError(interp, args[0], option->usage);
        }
        // Shows the full name from the table even when the word typed was shortened: "winfo d"
        // gives a message with "winfo depth window".
        Mox_AppendResult(interp, "wrong # arguments: must be \"", LangString(args[0]), " ",
                         option->name, " window\"", NULL);
        return 1;
    }
    int first;
    Zel_Window *winPtr = subjectWindow(interp, mainWin, option, argc, args, &first);
    // For ANY_WINDOW a missing window is an answer and not a failure, so NULL goes on to the
    // procedure.
    if (winPtr == NULL && option->form != ANY_WINDOW) {
        return 1;
    }
    // Rows with a number all have the form ONE_WINDOW, so winPtr is not NULL here. A number row
    // with ANY_WINDOW would hand NULL to a lambda that reads through it.
    if (option->number != NULL) {
        Mox_IntResults(interp, 1, 0, option->number(winPtr));
        return 0;
    }
    // The procedure sees only what follows the window: for "winfo atom -displayof .a NAME" argc is
    // 5 and first is 4, so count is 1 and rest[0] is NAME. Without the option, 3 and 2 lead to the
    // same.
    return option->proc(interp, winPtr, argc - first, args + first);
}
