/*
 * style_command.cpp --
 *
 *	Styles as objects of the interpreter: each style's object, blessed
 *	into Zel::DItemStyle, answers cget, configure and delete.  Also the
 *	command procedure that makes named styles, for an item type and a
 *	reference window whose destruction deletes them.
 */
#include "binding/zelperl.h"
#include "orb/style/style_int.h"
#include "zel/lang.h"
#include "zel/window.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

OrbDItemStyle *
styleOf(ClientData clientData)
{
    return (OrbDItemStyle *)clientData;
}

int
styleCget(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbBaseStyle *base = &styleOf(clientData)->base;
    return Zel_ConfigureValue(interp, base->zelwin, base->diType->styleConfigSpecs,
                              (char *)clientData, LangString(args[0]), 0);
}

int
styleConfigure(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbDItemStyle *stylePtr = styleOf(clientData);
    OrbBaseStyle *base = &stylePtr->base;
    if (argc <= 1) {
        return Zel_ConfigureInfo(interp, base->zelwin, base->diType->styleConfigSpecs,
                                 (char *)stylePtr, argc == 1 ? LangString(args[0]) : NULL, 0);
    }
    return base->diType->styleConfigureProc(stylePtr, argc, args, ZEL_CONFIG_ARGV_ONLY);
}

int
styleDelete(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbDItemStyle *stylePtr = styleOf(clientData);
    if (stylePtr->base.flags & ORB_STYLE_DEFAULT) {
        Mox_AppendResult(interp, "Cannot delete default item style", NULL);
        return MOX_ERROR;
    }
    OrbDeleteStyle(stylePtr);
    return MOX_OK;
}

OrbCmdInfo styleCmdInfo = {3, 1, ORB_VAR_ARGS, "?option? arg ?arg ...?"};

OrbSubCmdInfo styleSubCmds[] = {
    {-1, "cget", 1, 1, styleCget, "option", NULL},
    {-1, "configure", 0, ORB_VAR_ARGS, styleConfigure, "?option? ?value? ?option value ... ?",
     NULL},
    {-1, "delete", 0, 0, styleDelete, "", NULL},
};

/* The style is held while its subcommand runs: delete frees it only
 * afterwards. */
int
styleObjectCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Mox_Preserve(clientData);
    int code = Orb_HandleSubCmds(&styleCmdInfo, styleSubCmds, clientData, interp, argc, args);
    Mox_Release(clientData);
    return code;
}

/* The reference window of a named style is going. */
void
refWindowDestroyed(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type == DestroyNotify) {
        OrbDeleteStyle(styleOf(clientData));
    }
}

/* Counts the names given to styles made without one. */
int nextStyleNumber;

} // namespace

Mox_Command
OrbCreateStyleObject(Mox_Interp *interp, const char *name, OrbDItemStyle *stylePtr,
                     Mox_CmdDeleteProc *deletedProc)
{
    dTHX;
    Mox_Command token = Lang_CreateObject(interp, name, styleObjectCmd, stylePtr, deletedProc);
    SV *object = LangFindWidgetValue(interp, name);
    if (SvROK(object)) {
        sv_bless(object, gv_stashpvs("Zel::DItemStyle", GV_ADD));
    }
    return token;
}

void
OrbForgetRefWindow(OrbDItemStyle *stylePtr)
{
    OrbBaseStyle *base = &stylePtr->base;
    if (base->flags & ORB_STYLE_REFWINDOW) {
        base->flags &= ~ORB_STYLE_REFWINDOW;
        Zel_DeleteEventHandler(base->zelwin, StructureNotifyMask, refWindowDestroyed, stylePtr);
    }
}

/*
 * OrbDItemStyleCmd --
 *
 *	args: the command word, an item type name, then pairs: -refwindow
 *	and -stylename are the command's, the others the style's options.
 *	The result is the new style's name.
 */
extern "C" int
OrbDItemStyleCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWindow = (Zel_Window *)clientData;
    if (argc < 2) {
        return Orb_ArgcError(interp, argc, args, 1, "itemtype ?option value ...");
    }
    OrbDItemType *typePtr = Orb_GetDItemType(interp, LangString(args[1]));
    if (typePtr == NULL) {
        return MOX_ERROR;
    }
    if (argc % 2 != 0) {
        Mox_AppendResult(interp, "value for \"", LangString(args[argc - 1]), "\" missing", NULL);
        return MOX_ERROR;
    }

    Zel_Window *refWindow = mainWindow;
    const char *name = NULL;
    Arg *options = (Arg *)OrbDItemAlloc((size_t)argc * sizeof(Arg));
    int numOptions = 0;
    for (int i = 2; i < argc; i += 2) {
        const char *word = LangString(args[i]);
        size_t len = strlen(word);
        if (strncmp(word, "-refwindow", len) == 0) {
            refWindow = Zel_NameToWindow(interp, LangString(args[i + 1]), mainWindow);
            if (refWindow == NULL) {
                free(options);
                return MOX_ERROR;
            }
        } else if (strncmp(word, "-stylename", len) == 0) {
            name = LangString(args[i + 1]);
            if (OrbFindStyle(interp, name) != NULL) {
                Mox_AppendResult(interp, "style \"", name, "\" already exist", NULL);
                free(options);
                return MOX_ERROR;
            }
        } else {
            options[numOptions++] = args[i];
            options[numOptions++] = args[i + 1];
        }
    }

    /* A generated name passes over the names programs gave. */
    char generated[32];
    while (name == NULL) {
        snprintf(generated, sizeof(generated), "orbStyle%d", nextStyleNumber++);
        if (OrbFindStyle(interp, generated) == NULL) {
            name = generated;
        }
    }

    bool isNew;
    OrbDItemStyle *stylePtr = OrbFindOrCreateStyle(interp, refWindow, typePtr, name, &isNew);
    int code = typePtr->styleConfigureProc(stylePtr, numOptions, options, 0);
    free(options);
    if (code != MOX_OK) {
        OrbDeleteStyle(stylePtr);
        return MOX_ERROR;
    }
    Zel_CreateEventHandler(refWindow, StructureNotifyMask, refWindowDestroyed, stylePtr);
    stylePtr->base.flags |= ORB_STYLE_REFWINDOW;
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, stylePtr->base.name, NULL);
    return MOX_OK;
}
