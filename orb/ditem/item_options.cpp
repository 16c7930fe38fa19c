/*
 * item_options.cpp --
 *
 *	Options over several tables: a widget's entries and cells take one
 *	list of option words for the widget's record and the item's, split
 *	between the option tables by name, and report their options from
 *	both tables.  Also the "-itemtype" option.
 */
#include "orb/ditem/ditem_int.h"
#include "core/config/config_types.h"
#include "zel/lang.h"
#include "zel/orb_options.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* The first row of a table whose name begins with the len characters of
 * word, or NULL. */
const Zel_ConfigSpec *
rowBeginningWith(const Zel_ConfigSpec *specs, const char *word, size_t len)
{
    for (const Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if (specPtr->optionName != NULL && strncmp(specPtr->optionName, word, len) == 0) {
            return specPtr;
        }
    }
    return NULL;
}

void
appendPair(OrbArgument *list, Arg *pair)
{
    list->args[list->argc++] = pair[0];
    list->args[list->argc++] = pair[1];
}

/* The item record's marker: its "-itemtype" names the item's own type. */
int itemRecordMarker;

} // namespace

/*
 * Orb_SplitConfig --
 *
 *	One list per table of the option-value pairs whose option word
 *	begins a row name of that table; a pair goes to every table that
 *	knows it.  The caller frees the lists with Orb_FreeArgumentList,
 *	except after an error, which frees them itself.
 */
extern "C" int
Orb_SplitConfig(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec **specsList, int numLists,
                int argc, Arg *args, OrbArgumentList *argListPtr)
{
    if (argc % 2 != 0) {
        Mox_AppendResult(interp, "value for \"", LangString(args[argc - 1]), "\" missing",
                         NULL);
        return MOX_ERROR;
    }
    argListPtr->numLists = numLists;
    argListPtr->arg = numLists <= ORB_FIXED_ARGLISTS
                          ? argListPtr->preAlloc
                          : (OrbArgument *)OrbDItemAlloc(numLists * sizeof(OrbArgument));
    for (int i = 0; i < numLists; i++) {
        argListPtr->arg[i].argc = 0;
        argListPtr->arg[i].args = (Arg *)OrbDItemAlloc((argc + 1) * sizeof(Arg));
    }

    for (int n = 0; n < argc; n += 2) {
        const char *word = LangString(args[n]);
        size_t len = strlen(word);
        bool known = false;
        for (int i = 0; i < numLists; i++) {
            if (rowBeginningWith(specsList[i], word, len) != NULL) {
                appendPair(&argListPtr->arg[i], args + n);
                known = true;
            }
        }
        if (!known) {
            Mox_AppendResult(interp, "unknown option \"", word, "\"", NULL);
            Orb_FreeArgumentList(argListPtr);
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

extern "C" void
Orb_FreeArgumentList(OrbArgumentList *argListPtr)
{
    for (int i = 0; i < argListPtr->numLists; i++) {
        free(argListPtr->arg[i].args);
    }
    if (argListPtr->arg != argListPtr->preAlloc) {
        free(argListPtr->arg);
    }
}

/*
 * Orb_MultiConfigureInfo --
 *
 *	Without a name, the information of every table whose record is
 *	given; with one, what request asks (1 the information, 2 the value)
 *	about it from the first table that has a row beginning with it.
 */
extern "C" int
Orb_MultiConfigureInfo(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec **specsList,
                       int numLists, char **widgRecList, const char *argvName, int flags,
                       int request)
{
    if (argvName == NULL) {
        Mox_ResetResult(interp);
        for (int i = 0; i < numLists; i++) {
            if (widgRecList[i] == NULL) {
                continue;
            }
            ZelAppendConfigInfo(interp, winPtr, specsList[i], widgRecList[i], flags);
        }
        return MOX_OK;
    }

    size_t len = strlen(argvName);
    for (int i = 0; i < numLists; i++) {
        if (rowBeginningWith(specsList[i], argvName, len) == NULL) {
            continue;
        }
        if (widgRecList[i] == NULL) {
            return MOX_OK;
        }
        return request == 1
                   ? Zel_ConfigureInfo(interp, winPtr, specsList[i], widgRecList[i], argvName,
                                       flags)
                   : Zel_ConfigureValue(interp, winPtr, specsList[i], widgRecList[i],
                                        argvName, flags);
    }
    Mox_AppendResult(interp, "unknown option \"", argvName, "\"", NULL);
    return MOX_ERROR;
}

namespace {

int
configureInfoOverTwo(Mox_Interp *interp, Zel_Window *winPtr, char *entRec,
                     Zel_ConfigSpec *entConfigSpecs, OrbDItem *itemPtr, const char *argvName,
                     int flags, int request)
{
    Zel_ConfigSpec *specsList[2] = {entConfigSpecs, itemPtr->base.itemType->itemConfigSpecs};
    char *widgRecList[2] = {entRec, (char *)itemPtr};
    return Orb_MultiConfigureInfo(interp, winPtr, specsList, 2, widgRecList, argvName, flags,
                                  request);
}

} // namespace

extern "C" int
Orb_ConfigureInfo2(Mox_Interp *interp, Zel_Window *winPtr, char *entRec,
                   Zel_ConfigSpec *entConfigSpecs, OrbDItem *itemPtr, const char *argvName,
                   int flags)
{
    return configureInfoOverTwo(interp, winPtr, entRec, entConfigSpecs, itemPtr, argvName,
                                flags, 1);
}

extern "C" int
Orb_ConfigureValue2(Mox_Interp *interp, Zel_Window *winPtr, char *entRec,
                    Zel_ConfigSpec *entConfigSpecs, OrbDItem *itemPtr, const char *argvName,
                    int flags)
{
    return configureInfoOverTwo(interp, winPtr, entRec, entConfigSpecs, itemPtr, argvName,
                                flags, 2);
}

/*
 * Orb_WidgetConfigure2 --
 *
 *	The widget's words first; the item is configured when it has words
 *	or forced says so, and *sizeChangedPtr then tells whether its size
 *	changed (left alone otherwise).
 */
extern "C" int
Orb_WidgetConfigure2(Mox_Interp *interp, Zel_Window *winPtr, char *entRec,
                     Zel_ConfigSpec *entConfigSpecs, OrbDItem *itemPtr, int argc, Arg *args,
                     int flags, int forced, int *sizeChangedPtr)
{
    Zel_ConfigSpec *specsList[2] = {entConfigSpecs, itemPtr->base.itemType->itemConfigSpecs};
    OrbArgumentList argList;
    if (Orb_SplitConfig(interp, winPtr, specsList, 2, argc, args, &argList) != MOX_OK) {
        return MOX_ERROR;
    }
    OrbArgument *widgetWords = &argList.arg[0];
    OrbArgument *itemWords = &argList.arg[1];
    int code = MOX_OK;
    if (widgetWords->argc > 0) {
        code = Zel_ConfigureWidget(interp, winPtr, entConfigSpecs, widgetWords->argc,
                                   widgetWords->args, entRec, flags);
    }
    if (code == MOX_OK && (itemWords->argc > 0 || forced)) {
        int oldWidth = itemPtr->base.size[0];
        int oldHeight = itemPtr->base.size[1];
        code = Orb_DItemConfigure(itemPtr, itemWords->argc, itemWords->args, flags);
        if (code == MOX_OK) {
            int changed = oldWidth != itemPtr->base.size[0] || oldHeight != itemPtr->base.size[1];
            if (sizeChangedPtr != NULL) {
                *sizeChangedPtr = changed;
            }
        }
    }
    Orb_FreeArgumentList(&argList);
    return code;
}

/*
 * The "-itemtype" option: the field holds an OrbDItemType *.  In an
 * item record it names the item's own type, which a configure cannot
 * change: the record is of that type.
 */
extern "C" int
OrbDItemParseProc(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr, Arg value,
                  char *widRec, int offset)
{
    OrbDItemType **fieldPtr = (OrbDItemType **)(widRec + offset);
    if (value == NULL) {
        *fieldPtr = NULL;
        return MOX_OK;
    }
    OrbDItemType *typePtr = Orb_GetDItemType(interp, LangString(value));
    if (typePtr == NULL) {
        return MOX_ERROR;
    }
    if (clientData == &itemRecordMarker && *fieldPtr != NULL && *fieldPtr != typePtr) {
        Mox_AppendResult(interp, "can't change the display type of an item from \"",
                         (*fieldPtr)->name, "\" to \"", typePtr->name, "\"", NULL);
        return MOX_ERROR;
    }
    *fieldPtr = typePtr;
    return MOX_OK;
}

extern "C" Arg
OrbDItemPrintProc(ClientData clientData, Zel_Window *winPtr, char *widRec, int offset,
                  Mox_FreeProc **freeProcPtr)
{
    OrbDItemType *typePtr = *(OrbDItemType **)(widRec + offset);
    if (typePtr == NULL) {
        return NULL;
    }
    Arg result = NULL;
    LangSetString(&result, typePtr->name);
    *freeProcPtr = ZelConfigReleaseValue;
    return result;
}

Zel_CustomOption orbItemTypeFieldOption = {OrbDItemTypeOptionParse, OrbDItemTypeOptionPrint,
                                           &itemRecordMarker};
