/*
 * frame_create.cpp --
 *
 *	Making frames and toplevels, and the main window of an application,
 *	which is a toplevel without a parent.  The class, visual, colormap
 *	and screen are read from the creation words before the window
 *	exists, since they decide what kind of window it is.
 */
#include "core/frame/frame_int.h"

#include <stddef.h>
#include <string.h>

#define BOTH (ZEL_FRAME_KIND | ZEL_TOPLEVEL_KIND)
#define FIELD(name) offsetof(ZelFrame, name)

Zel_ConfigSpec zelFrameConfigSpecs[] = {
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "SystemButtonFace",
     FIELD(border), BOTH | ZEL_CONFIG_COLOR_ONLY | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_BORDER, "-background", "background", "Background", "White", FIELD(border),
     BOTH | ZEL_CONFIG_MONO_ONLY | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_SYNONYM, "-bd", "borderWidth", NULL, NULL, 0, BOTH, NULL},
    {ZEL_CONFIG_SYNONYM, "-bg", "background", NULL, NULL, 0, BOTH, NULL},
    {ZEL_CONFIG_PIXELS, "-borderwidth", "borderWidth", "BorderWidth", "0",
     FIELD(borderWidth), BOTH, NULL},
    {ZEL_CONFIG_STRING, "-class", "class", "Class", "Frame", FIELD(className),
     ZEL_FRAME_KIND, NULL},
    {ZEL_CONFIG_STRING, "-class", "class", "Class", "Toplevel", FIELD(className),
     ZEL_TOPLEVEL_KIND, NULL},
    {ZEL_CONFIG_STRING, "-colormap", "colormap", "Colormap", "", FIELD(colormapName),
     BOTH | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_ACTIVE_CURSOR, "-cursor", "cursor", "Cursor", "", FIELD(cursor),
     BOTH | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-height", "height", "Height", "0", FIELD(height), BOTH, NULL},
    {ZEL_CONFIG_COLOR, "-highlightbackground", "highlightBackground",
     "HighlightBackground", "SystemButtonFace", FIELD(highlightBgColor), BOTH, NULL},
    {ZEL_CONFIG_COLOR, "-highlightcolor", "highlightColor", "HighlightColor", "Black",
     FIELD(highlightColor), BOTH, NULL},
    {ZEL_CONFIG_PIXELS, "-highlightthickness", "highlightThickness", "HighlightThickness",
     "0", FIELD(highlightWidth), BOTH, NULL},
    {ZEL_CONFIG_RELIEF, "-relief", "relief", "Relief", "flat", FIELD(relief), BOTH, NULL},
    {ZEL_CONFIG_STRING, "-screen", "screen", "Screen", "", FIELD(screenName),
     ZEL_TOPLEVEL_KIND | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-takefocus", "takeFocus", "TakeFocus", "0", FIELD(takeFocus),
     BOTH | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_LANGARG, "-visual", "visual", "Visual", "", FIELD(visualValue),
     BOTH | ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_PIXELS, "-width", "width", "Width", "0", FIELD(width), BOTH, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL},
};

namespace {

/* What the creation words say about the window itself. */
struct WindowChoice {
    const char *className;
    const char *colormapName;
    const char *screenName;
    const char *visualName;
};

/*
 * The fixed options.  At creation "-c" alone means -colormap (so -class
 * needs "-cl"), and a frame may still choose its colormap and visual;
 * once made, "-c" already means -class, and only a toplevel has a
 * colormap, screen and visual that cannot change.  -class comes first.
 */
struct FixedOption {
    const char *name;
    int minLengthCreating;
    int kindsCreating;
    int kindsCreated;
    size_t choiceField;         /* where creation keeps its value */
};

const FixedOption kFixedOptions[] = {
    {"-class", 3, BOTH, BOTH, offsetof(WindowChoice, className)},
    {"-colormap", 2, BOTH, ZEL_TOPLEVEL_KIND, offsetof(WindowChoice, colormapName)},
    {"-screen", 2, ZEL_TOPLEVEL_KIND, ZEL_TOPLEVEL_KIND, offsetof(WindowChoice, screenName)},
    {"-visual", 2, BOTH, ZEL_TOPLEVEL_KIND, offsetof(WindowChoice, visualName)},
};

/* The word's second character picks the candidates; a prefix matches. */
const FixedOption *
findFixedOption(const char *word, int kindMask, ZelFrameStage stage)
{
    size_t length = strlen(word);
    bool creating = stage == ZEL_FRAME_CREATING;

    if (length < 2) {
        return NULL;
    }
    for (const FixedOption &option : kFixedOptions) {
        int kinds = creating ? option.kindsCreating : option.kindsCreated;
        if (option.name[1] != word[1] || !(kinds & kindMask)) {
            continue;
        }
        if (creating && length < (size_t)option.minLengthCreating) {
            continue;
        }
        if (LangCmpOpt(option.name, word, 0) == 0) {
            return &option;
        }
    }
    return NULL;
}

void
scanWindowOptions(int argc, Arg *argv, int kindMask, WindowChoice *choice)
{
    for (int i = 2; i + 1 < argc; i += 2) {
        const FixedOption *option =
            findFixedOption(LangString(argv[i]), kindMask, ZEL_FRAME_CREATING);
        if (option != NULL) {
            *(const char **)((char *)choice + option->choiceField) = LangString(argv[i + 1]);
        }
    }
}

/* An empty text stands for no value. */
const char *
nonEmpty(const char *text)
{
    return text != NULL && *text != '\0' ? text : NULL;
}

/*
 * makeWindow --
 *
 *	The new window: a child or toplevel below a window of the
 *	application, or the application's main window.
 */
Zel_Window *
makeWindow(Zel_Window *winPtr, Mox_Interp *interp, Arg pathArg, int toplevel,
           const char *screenName, const char *appName)
{
    if (winPtr != NULL) {
        return Zel_CreateWindowFromPath(interp, winPtr, LangString(pathArg),
                                        toplevel ? screenName : NULL);
    }
    if (appName == NULL) {
        Mox_Panic("ZelCreateFrame didn't get application name");
    }
    return ZelCreateMainWindow(interp, screenName, appName);
}

/*
 * chooseVisual --
 *
 *	Installs the visual and colormap the words or the option database
 *	ask for.  The colormap obtained here, if any, goes to *colormapPtr
 *	(None otherwise); on failure the message is in the result.
 */
int
chooseVisual(Mox_Interp *interp, Zel_Window *newWin, const WindowChoice *choice,
             Colormap *colormapPtr)
{
    const char *visualName = choice->visualName;
    const char *colormapName = choice->colormapName;

    if (visualName == NULL) {
        visualName = Zel_GetOption(newWin, "visual", "Visual");
    }
    if (colormapName == NULL) {
        colormapName = Zel_GetOption(newWin, "colormap", "Colormap");
    }
    visualName = nonEmpty(visualName);
    colormapName = nonEmpty(colormapName);
    *colormapPtr = None;
    if (visualName != NULL) {
        int depth;
        Visual *visual = Zel_GetVisual(interp, newWin, visualName, &depth,
                                       colormapName == NULL ? colormapPtr : NULL);
        if (visual == NULL) {
            return MOX_ERROR;
        }
        Zel_SetWindowVisual(newWin, visual, depth,
                            *colormapPtr != None ? *colormapPtr
                                                 : newWin->attributes.colormap);
    }
    if (colormapName != NULL) {
        *colormapPtr = Zel_GetColormap(interp, newWin, colormapName);
        if (*colormapPtr == None) {
            return MOX_ERROR;
        }
        Zel_SetWindowColormap(newWin, *colormapPtr);
    }
    return MOX_OK;
}

} // namespace

const char *
ZelFrameFixedOption(const char *word, int kindMask, ZelFrameStage stage)
{
    const FixedOption *option = findFixedOption(word, kindMask, stage);
    return option != NULL ? option->name : NULL;
}

/*
 * ZelCreateFrame --
 *
 *	argv holds the command name, the path and option-value pairs.
 *	Without a window the new window is the main window of a new
 *	application called appName.
 */
extern "C" int
ZelCreateFrame(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv, int toplevel,
               const char *appName)
{
    Zel_Window *winPtr = (Zel_Window *)clientData;
    int kindMask = toplevel ? ZEL_TOPLEVEL_KIND : ZEL_FRAME_KIND;
    WindowChoice choice = {NULL, NULL, NULL, NULL};
    Colormap colormap = None;

    if (argc < 2) {
        /* Zel::MainWindow::Create may pass no words at all. */
        const char *command = argc > 0 ? LangString(argv[0]) : toplevel ? "toplevel" : "frame";
        Mox_AppendResult(interp, "wrong # args: should be \"", command,
                         " pathName ?options?\"", NULL);
        return MOX_ERROR;
    }
    scanWindowOptions(argc, argv, kindMask, &choice);
    if (toplevel && choice.screenName == NULL) {
        choice.screenName = "";
    }
    Zel_Window *newWin = makeWindow(winPtr, interp, argv[1], toplevel, choice.screenName,
                                    appName);
    if (newWin == NULL) {
        return MOX_ERROR;
    }

    const char *className = choice.className;
    if (className == NULL) {
        className = Zel_GetOption(newWin, "class", "Class");
    }
    if (className == NULL) {
        className = toplevel ? "Toplevel" : "Frame";
    }
    Zel_SetClass(newWin, className);
    if (chooseVisual(interp, newWin, &choice, &colormap) != MOX_OK) {
        Display *display = newWin->display;
        Zel_DestroyWindow(newWin);
        if (colormap != None) {
            Zel_FreeColormap(display, colormap);
        }
        return MOX_ERROR;
    }
    if (toplevel) {
        Zel_GeometryRequest(newWin, 200, 200);
    }

    ZelFrame *framePtr = ZelNew(ZelFrame);
    framePtr->window = newWin;
    framePtr->display = newWin->display;
    framePtr->interp = interp;
    framePtr->kindMask = kindMask;
    framePtr->relief = ZEL_RELIEF_FLAT;
    framePtr->colormap = colormap;
    framePtr->widgetCmd = Lang_CreateWidget(interp, newWin, ZelFrameWidgetCmd, framePtr,
                                            ZelFrameCmdDeletedProc);
    Zel_CreateEventHandler(newWin, ExposureMask | StructureNotifyMask | FocusChangeMask,
                           ZelFrameEventProc, framePtr);
    /* Held: what configuring runs may destroy the window, and the record
     * with it; then there is no widget to give back. */
    Mox_Preserve(framePtr);
    int status = ZelFrameConfigure(interp, framePtr, argc - 2, argv + 2, 0);
    if (framePtr->window != NULL && status != MOX_OK) {
        Zel_DestroyWindow(newWin);
    } else if (framePtr->window != NULL) {
        if (toplevel) {
            Mox_DoWhenIdle(ZelFrameMap, framePtr);
        }
        Mox_ArgResult(interp, LangWidgetArg(interp, newWin));
    }
    Mox_Release(framePtr);
    return status;
}

extern "C" int
Zel_FrameCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelCreateFrame(clientData, interp, argc, argv, 0, NULL);
}

extern "C" int
Zel_ToplevelCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelCreateFrame(clientData, interp, argc, argv, 1, NULL);
}
