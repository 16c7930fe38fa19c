/*
 * button_cmd.cpp --
 *
 *	The widget commands of the button family: one table per kind, since
 *	each kind offers its own subcommands and names them in its "bad
 *	option" message; invoking, flashing, and selecting through the
 *	variable.
 */
#include "core/button/button_int.h"

namespace {

/* The flash: four changes of state, 50 ms apart. */
const int kFlashChanges = 4;
const int kFlashPauseMs = 50;

ZelButton *
buttonOf(ZelKitWidget *widgetPtr)
{
    return (ZelButton *)widgetPtr;
}

bool
disabled(const ZelButton *butPtr)
{
    return butPtr->state == zelDisabledUid;
}

/*
 * storeSelection --
 *
 *	Writes the variable, which every radiobutton sharing it hears; the
 *	button itself follows what the variable holds afterwards, once the
 *	store (a tied variable's STORE may do anything, even destroy the
 *	button) is over.
 */
int
storeSelection(ZelButton *butPtr, Arg value)
{
    const char *text = value != NULL ? LangString(value) : "";
    if (ZelKitVarStore(&butPtr->selectVariable, text) == NULL) {
        return MOX_ERROR;
    }
    if (butPtr->kit.window != NULL && butPtr->selectVariable.changed != NULL) {
        butPtr->selectVariable.changed(&butPtr->kit, &butPtr->selectVariable);
    }
    return MOX_OK;
}

Arg
toggledValue(const ZelButton *butPtr)
{
    return (butPtr->kit.flags & ZEL_BUTTON_SELECTED) ? butPtr->offValue : butPtr->onValue;
}

/* A radiobutton lets go only of its own selection. */
int
deselectCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    if (ZelButtonTypeOf(butPtr) == ZEL_BUTTON_CHECK) {
        return storeSelection(butPtr, butPtr->offValue);
    }
    if (widgetPtr->flags & ZEL_BUTTON_SELECTED) {
        return storeSelection(butPtr, NULL);
    }
    return MOX_OK;
}

/*
 * flashCmd --
 *
 *	Drawn at once in each state, the window's background with it; the
 *	state ends as it began.
 */
int
flashCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    if (disabled(butPtr)) {
        return MOX_OK;
    }
    for (int i = 0; i < kFlashChanges && widgetPtr->window != NULL; i++) {
        bool active = butPtr->state != zelActiveUid;
        butPtr->state = active ? zelActiveUid : zelNormalUid;
        Zel_SetBackgroundFromBorder(widgetPtr->window,
                                    active ? butPtr->activeBorder : widgetPtr->border);
        ZelButtonDisplay(widgetPtr, ZEL_KIT_REDRAW_ALL);
        Mox_Sleep(kFlashPauseMs);
    }
    return MOX_OK;
}

int
invokeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return disabled(butPtr) ? MOX_OK : ZelButtonInvoke(butPtr);
}

int
selectCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return storeSelection(butPtr, butPtr->onValue);
}

int
toggleCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelButton *butPtr = buttonOf(widgetPtr);
    return storeSelection(butPtr, toggledValue(butPtr));
}

constexpr ZelKitSubcommand kCget = ZEL_KIT_CGET_ROW;
constexpr ZelKitSubcommand kConfigure = ZEL_KIT_CONFIGURE_ROW;
constexpr ZelKitSubcommand kDeselect = {"deselect", 1, 2, 2, " deselect\"", deselectCmd};
constexpr ZelKitSubcommand kFlash = {"flash", 1, 2, 2, " flash\"", flashCmd};
constexpr ZelKitSubcommand kInvoke = {"invoke", 1, 2, 2, " invoke\"", invokeCmd};
constexpr ZelKitSubcommand kSelect = {"select", 1, 2, 2, " select\"", selectCmd};
constexpr ZelKitSubcommand kToggle = {"toggle", 2, 2, 2, " toggle\"", toggleCmd};
constexpr ZelKitSubcommand kEnd = ZEL_KIT_END_ROW;

const ZelKitSubcommand labelRows[] = {kCget, kConfigure, kEnd};
const ZelKitSubcommand buttonRows[] = {kCget, kConfigure, kFlash, kInvoke, kEnd};
const ZelKitSubcommand checkRows[] = {kCget,   kConfigure, kDeselect, kFlash,
                                      kInvoke, kSelect,    kToggle,   kEnd};
const ZelKitSubcommand radioRows[] = {kCget,   kConfigure, kDeselect, kFlash,
                                      kInvoke, kSelect,    kEnd};

/* Messages show at most 50 characters of the widget and of the word. */
const char *const kUsage = " option ?arg arg ...?\"";
const int kCut = 50;

} // namespace

const ZelKitSubcommandTable zelButtonCommands[ZEL_BUTTON_TYPES] = {
    {labelRows, 1, "option", kUsage, kCut},
    {buttonRows, 1, "option", kUsage, kCut},
    {checkRows, 1, "option", kUsage, kCut},
    {radioRows, 1, "option", kUsage, kCut},
};

/*
 * ZelButtonInvoke --
 *
 *	A checkbutton toggles its variable and a radiobutton selects
 *	itself; then -command runs, without arguments, and its failure is
 *	the command's.  A button destroyed by the store runs nothing more.
 */
int
ZelButtonInvoke(ZelButton *butPtr)
{
    ZelButtonType type = ZelButtonTypeOf(butPtr);
    int status = MOX_OK;

    if (type == ZEL_BUTTON_CHECK) {
        status = storeSelection(butPtr, toggledValue(butPtr));
    } else if (type == ZEL_BUTTON_RADIO) {
        status = storeSelection(butPtr, butPtr->onValue);
    }
    if (status != MOX_OK || butPtr->kit.window == NULL) {
        return status;
    }
    if (type != ZEL_BUTTON_LABEL && butPtr->command != NULL) {
        return LangDoCallback(butPtr->kit.interp, butPtr->command, 1, 0, NULL);
    }
    return MOX_OK;
}
