/*
 * Defines the probe, a small widget whose hooks count their calls or log their values in probeLog,
 * and the fixture that drives it and other kit widgets. One interpreter and one main window serve
 * the whole process; each test starts with an empty log, and its child windows are destroyed
 * afterwards. Tests create widgets from lists of words, run subcommands or send events, and then
 * drain the event loop, since redrawing and background errors happen there. Results stay in the
 * shared interpreter until they are fetched or the next command resets them.
 */
#include "kit_fixture.h"

#include <stddef.h>

#include "interp/embedded_perl.h"

ProbeLog probeLog;

namespace {

#define FIELD(name) offsetof(Probe, name)
// Reaches into the kit's record embedded in the probe. The hooks cast between ZelKitWidget * and
// Probe *, so that record has to stay the probe's first member.
#define KIT(name) offsetof(Probe, kit.name)

// The defaults matter to the tests: a border of 1 and a highlight of 2 give an inset of 3, so a
// probe of the default width 10 asks for 16 pixels. -command and -variable may be empty and are
// then stored as null.
Zel_ConfigSpec probeSpecs[] = {
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "gray", KIT(border), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "1", KIT(borderWidth), 0,
     NULL},
    {ZEL_CONFIG_CALLBACK, "-command", "command", "Command", "", FIELD(command),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_COLOR, "-foreground", "foreground", "Foreground", "black", FIELD(foreground), 0,
     NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground", "HighlightBackground",
     "green", KIT(highlightBgColor), 0, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "red",
     KIT(highlightColor), 0, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness", "2",
     KIT(highlightWidth), 0, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "flat", KIT(relief), 0, NULL},
    {ZEL_CONFIG_UID, "-state", "state", "State", "normal", FIELD(state), 0, NULL},
    {ZEL_CONFIG_SCALARVAR, "-variable", "variable", "Variable", "", FIELD(value.var),
     ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-width", "width", "Width", "10", FIELD(width), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

int
check(ZelKitWidget *widgetPtr, Mox_Interp *interp)
{
    return ZelKitCheckState(interp, &((Probe *)widgetPtr)->state, 1);
}

// The mask names the foreground alone, so the zeros in the other fields of values have no effect
// on the GC. The new GC is stored through the pointer, which lets tests compare it with the
// earlier one.
void
derive(ZelKitWidget *widgetPtr)
{
    Probe *probe = (Probe *)widgetPtr;
    XGCValues values = {};
    values.foreground = probe->foreground->pixel;
    ZelKitReplaceGC(widgetPtr, &probe->gc, GCForeground, &values);
    probeLog.derived++;
}

void
layout(ZelKitWidget *widgetPtr)
{
    Probe *probe = (Probe *)widgetPtr;
    // The inset is added to the width only; the requested height is a fixed 10.
    Zel_GeometryRequest(widgetPtr->window, probe->width + 2 * widgetPtr->inset, 10);
    probeLog.laidOut++;
}

void
draw(ZelKitWidget *widgetPtr, Drawable drawable, unsigned what, ZelKitArea *areaPtr)
{
    Probe *probe = (Probe *)widgetPtr;
    // Fills what lies inside the border and highlight: in an area of 40 x 30 with an inset of 3
    // that is 34 x 24, starting at 3, 3.
    XFillRectangle(widgetPtr->display, drawable, probe->gc, widgetPtr->inset, widgetPtr->inset,
                   (unsigned)(areaPtr->width - 2 * widgetPtr->inset),
                   (unsigned)(areaPtr->height - 2 * widgetPtr->inset));
    probeLog.draws++;
}

// The call is logged before the test's own hook runs, so a display that the hook disturbs is still
// counted. displays counts these calls and draws counts the actual painting, which lets a test
// tell a display that painted from one that did not.
void
display(ZelKitWidget *widgetPtr, unsigned what)
{
    probeLog.displays.push_back(what);
    if (probeLog.duringDisplay != nullptr) {
        probeLog.duringDisplay((Probe *)widgetPtr);
    }
    ZelKitOffscreen(widgetPtr, draw, what, ZEL_KIT_BORDER_AFTER);
}

void
gone(ZelKitWidget *widgetPtr)
{
    probeLog.gone++;
}

void
release(ZelKitWidget *widgetPtr)
{
    Probe *probe = (Probe *)widgetPtr;
    // The GC is made in derive and belongs to no option, so it has to be freed here. The display
    // is taken from the record because the window may be gone by now.
    if (probe->gc != NULL) {
        Zel_FreeGC(widgetPtr->display, probe->gc);
    }
    probeLog.released++;
}

int
readValue(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    probeLog.reads.push_back(ZelKitVarText(linkPtr));
    return 1;
}

void
valueChanged(ZelKitWidget *widgetPtr, ZelKitVarLink *linkPtr)
{
    probeLog.changes.push_back(ZelKitVarText(linkPtr));
}

/* "callout": the -command with two fractions; the result says whether
 * the window lived through it. */
int
calloutCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Probe *probe = (Probe *)widgetPtr;
    // The callback may destroy the widget, so nothing is read from the probe after this call. A
    // callback that fails does not change the status, which is MOX_OK either way.
    int alive = ZelKitCallout(widgetPtr, probe->command, "\n    (command executed by probe)",
                              " %g %g", 0.25, 0.5);
    Mox_IntResults(interp, 1, 0, alive);
    return MOX_OK;
}

/* "store text": the variable written by the widget itself. */
int
storeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Probe *probe = (Probe *)widgetPtr;
    Mox_SetResult(interp, (char *)ZelKitVarStore(&probe->value, LangString(argv[2])),
                  MOX_VOLATILE);
    return MOX_OK;
}

const ZelKitSubcommand probeRows[] = {
    {"callout", 2, 2, 2, " callout\"", calloutCmd},
    {"cget", 2, 3, 3, " cget option\"", ZelKitCgetCmd},
    {"configure", 2, 2, ZEL_KIT_ANY, NULL, ZelKitConfigureCmd},
    {"store", 1, 3, 3, " store text\"", storeCmd},
    {NULL, 0, 0, 0, NULL, NULL},
};

const ZelKitSubcommandTable probeCommands = {probeRows, 1, "option", " option ?arg arg ...?\"",
                                             0};

// The offset leads to the whole link, while -variable fills only its var field. readValue is
// called as part of a configuration, valueChanged when something other than the widget writes the
// variable.
const ZelKitVarSpec probeVariables[] = {
    {offsetof(Probe, value), readValue, valueChanged},
    {0, NULL, NULL},
};

} // namespace

// init and detach are left null, so a plain probe runs without them; a test that wants them copies
// this class and sets them in the copy.
const ZelKitClass probeClass = {
    .command = "probe",
    .className = "Probe",
    .recordSize = sizeof(Probe),
    .specs = probeSpecs,
    .commands = &probeCommands,
    .variables = probeVariables,
    .check = check,
    .derive = derive,
    .layout = layout,
    .display = display,
    .gone = gone,
    .release = release,
};

Mox_Interp *KitTest::interp = nullptr;
Zel_Window *KitTest::mainWindow = nullptr;

void
KitTest::SetUpTestSuite()
{
    // Each suite derived from KitTest calls this again, so the suites after the first keep the
    // interpreter and main window they find.
    if (mainWindow != nullptr) {
        return;
    }
    dTHX;
    ASSERT_EQ(ZelOS2DllInitTerm(NULLHANDLE, 0), 1u);
    interp = Mox_CreateInterp();
    Arg words[] = {LangStringArg("MainWindow"), LangStringArg(".")};
    ASSERT_EQ(ZelCreateFrame(NULL, interp, 2, words, 1, "kittest"), MOX_OK)
        << Mox_GetResult(interp);
    mainWindow = Zel_MainWindow(interp);
    Zel_GeometryRequest(mainWindow, 300, 200);
    // Replaces the background error handler. It drops its first argument and stores the others
    // joined by '|', so a test can read a report from $errors[0] once the events have run.
    eval_pv("our @errors; sub Zel::Error { shift; push @errors, join '|', @_ }", TRUE);
}

void
KitTest::SetUp()
{
    probeLog = ProbeLog();
    Drain();
}

void
KitTest::TearDown()
{
    dTHX;
    // Destroying a window unlinks it from its parent, so the loop takes the first child afresh
    // each time and does not follow a pointer inside a destroyed window.
    for (Zel_Window *child = mainWindow->firstChild; child != nullptr;
         child = mainWindow->firstChild) {
        Zel_DestroyWindow(child);
    }
    eval_pv("@errors = ();", TRUE);
    Drain();
}

int
KitTest::Create(const ZelKitClass *classPtr, std::vector<const char *> words)
{
    std::vector<Arg> argv;
    for (const char *word : words) {
        argv.push_back(LangStringArg(word));
    }
    Mox_ResetResult(interp);
    int status = ZelKitCreate(classPtr, mainWindow, interp, (int)argv.size(), argv.data());
    for (Arg arg : argv) {
        LangFreeArg(arg);
    }
    return status;
}

ZelKitWidget *
KitTest::NewWidget(const ZelKitClass *classPtr, const char *name,
                   std::vector<const char *> options)
{
    std::string path = std::string(".") + name;
    std::vector<const char *> words = {classPtr->command, path.c_str()};
    words.insert(words.end(), options.begin(), options.end());
    if (Create(classPtr, words) != MOX_OK) {
        return nullptr;
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, path.c_str(), mainWindow);
    // Creation returns only a status, so the record is found through the window: the kit registers
    // ZelKitHandleEvent with the record as its client data. A null return after a failed creation
    // leaves the message for Result().
    for (ZelEventHandler *h = winPtr->handlers; h != nullptr; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (ZelKitWidget *)h->clientData;
        }
    }
    return nullptr;
}

ZelKitWidget *
KitTest::MappedWidget(const ZelKitClass *classPtr, const char *name, int width, int height,
                      std::vector<const char *> options)
{
    ZelKitWidget *widgetPtr = NewWidget(classPtr, name, options);
    if (widgetPtr != nullptr) {
        Zel_MoveResizeWindow(widgetPtr->window, 0, 0, width, height);
        Zel_MapWindow(widgetPtr->window);
        // Lets the first display happen before its traces are wiped from the log. Only displays
        // and draws are cleared; the counts of derive and layout keep what creation added.
        Drain();
        probeLog.displays.clear();
        probeLog.draws = 0;
    }
    return widgetPtr;
}

int
KitTest::Command(void *widgetPtr, std::vector<const char *> words)
{
    // The widget's path is taken from its window, so the window must still exist when a command is
    // sent.
    std::vector<Arg> argv = {LangStringArg(((ZelKitWidget *)widgetPtr)->window->path)};
    for (const char *word : words) {
        argv.push_back(LangStringArg(word));
    }
    Mox_ResetResult(interp);
    int status = ZelKitWidgetCmd(widgetPtr, interp, (int)argv.size(), argv.data());
    for (Arg arg : argv) {
        LangFreeArg(arg);
    }
    return status;
}

void
KitTest::SendEvent(void *widgetPtr, int type, int detail)
{
    XEvent event = {};
    Zel_Window *winPtr = ((ZelKitWidget *)widgetPtr)->window;
    event.type = type;
    event.xany.display = winPtr->display;
    event.xany.window = winPtr->windowId;
    if (type == FocusIn || type == FocusOut) {
        /* Marked as the core's own, which the focus filter lets pass. */
        event.xfocus.send_event = ZEL_FOCUS_EVENT_MARKER;
        event.xfocus.detail = detail;
    }
    if (type == DestroyNotify) {
        event.xdestroywindow.event = winPtr->windowId;
    }
    // The event is handled at once and does not pass through the queue, but work that its handlers
    // put off still waits for Drain.
    Zel_HandleEvent(&event);
}

std::string
KitTest::Result()
{
    // The text is copied before the reset clears it. Each result can be fetched only once, and a
    // second call gives an empty string.
    std::string text = Mox_GetResult(interp);
    Mox_ResetResult(interp);
    return text;
}

std::string
KitTest::Perl(const std::string &code)
{
    dTHX;
    // With FALSE a failing script does not croak; its error is returned as text instead, empty on
    // success. $@ is cleared afterwards so that later code does not take it for an error of its
    // own.
    eval_pv(code.c_str(), FALSE);
    std::string error = SvTRUE(ERRSV) ? SvPV_nolen(ERRSV) : "";
    sv_setpvs(ERRSV, "");
    return error;
}

void
KitTest::Drain()
{
    // Runs events until none is ready, without waiting for new ones. A handler that kept
    // scheduling itself would hold the loop here forever.
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
}
