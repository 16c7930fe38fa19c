/*
 * header_cmd.cpp --
 *
 *	"header": a table of its own for the Orb dispatcher.  Each
 *	subcommand names a column; most need the column to show a header
 *	item, whose options are read and set together with the header's.
 */
#include "ext/HList/hlist.h"

#include <stdio.h>
#include <string.h>

namespace {

/* The header of the column word, which must be 0 .. -columns - 1. */
OrbHListColumnHeader *
getHeader(Mox_Interp *interp, OrbHListWidget *wPtr, Arg word, int mustHaveItem)
{
    int column;
    if (Mox_GetInt(interp, word, &column) != MOX_OK) {
        return NULL;
    }
    if (column < 0 || column >= wPtr->numColumns) {
        Mox_AppendResult(interp, "Column \"", LangString(word), "\" does not exist", NULL);
        return NULL;
    }
    OrbHListColumnHeader *hPtr = wPtr->headers[column];
    if (mustHaveItem && hPtr->item == NULL) {
        Mox_AppendResult(interp, "Column \"", LangString(word), "\" does not have a header",
                         NULL);
        return NULL;
    }
    return hPtr;
}

/* A change of a header item's size changes the layout; anything else
 * is drawn. */
void
headerChanged(OrbHListWidget *wPtr, int sizeChanged)
{
    if (sizeChanged) {
        wPtr->kit.flags |= ORB_HLIST_HEADERS_DIRTY;
        OrbHListResizeWhenIdle(wPtr);
    } else {
        OrbHListRedrawWhenIdle(wPtr);
    }
}

int
headerCget(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    OrbHListColumnHeader *hPtr = getHeader(interp, wPtr, argv[0], 1);
    if (hPtr == NULL) {
        return MOX_ERROR;
    }
    return Orb_ConfigureValue2(interp, wPtr->kit.window, (char *)hPtr, orbHListHeaderSpecs,
                               hPtr->item, LangString(argv[1]), 0);
}

int
headerConfigure(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    OrbHListColumnHeader *hPtr = getHeader(interp, wPtr, argv[0], 1);
    if (hPtr == NULL) {
        return MOX_ERROR;
    }
    if (argc <= 2) {
        return Orb_ConfigureInfo2(interp, wPtr->kit.window, (char *)hPtr, orbHListHeaderSpecs,
                                  hPtr->item, argc == 2 ? LangString(argv[1]) : NULL, 0);
    }
    int sizeChanged = 0;
    if (Orb_WidgetConfigure2(interp, wPtr->kit.window, (char *)hPtr, orbHListHeaderSpecs,
                             hPtr->item, argc - 1, argv + 1, ZEL_CONFIG_ARGV_ONLY, 0,
                             &sizeChanged)
        != MOX_OK) {
        return MOX_ERROR;
    }
    headerChanged(wPtr, sizeChanged);
    return MOX_OK;
}

/* The type of a new header item: the value of the last option word
 * that begins "-itemtype", else the widget's. */
const char *
headerItemType(OrbHListWidget *wPtr, int argc, Arg *argv)
{
    const char *type = wPtr->itemType->name;
    for (int i = 0; i + 1 < argc; i += 2) {
        const char *word = LangString(argv[i]);
        if (strncmp(word, "-itemtype", strlen(word)) == 0) {
            type = LangString(argv[i + 1]);
        }
    }
    return type;
}

/*
 * headerCreate --
 *
 *	A new item replaces the column's header item.  A configuration that
 *	fails leaves the new item in place.
 */
int
headerCreate(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    OrbHListColumnHeader *hPtr = getHeader(interp, wPtr, argv[0], 0);
    if (hPtr == NULL) {
        return MOX_ERROR;
    }
    if ((argc - 1) % 2 != 0) {
        Mox_AppendResult(interp, "value for \"", LangString(argv[argc - 1]), "\" missing", NULL);
        return MOX_ERROR;
    }
    OrbDItem *itemPtr = Orb_DItemCreate(&wPtr->dispData,
                                        headerItemType(wPtr, argc - 1, argv + 1));
    if (itemPtr == NULL) {
        return MOX_ERROR;
    }
    if (itemPtr->base.itemType->type == ORB_DITEM_WINDOW) {
        wPtr->kit.flags |= ORB_HLIST_RAISE_WINDOWS;
    }
    itemPtr->base.clientData = &hPtr->client;
    if (hPtr->item != NULL) {
        OrbHListFreeItem(wPtr, hPtr->item);
    }
    hPtr->item = itemPtr;
    if (Orb_WidgetConfigure2(interp, wPtr->kit.window, (char *)hPtr, orbHListHeaderSpecs,
                             itemPtr, argc - 1, argv + 1, 0, 1, NULL)
        != MOX_OK) {
        return MOX_ERROR;
    }
    headerChanged(wPtr, 1);
    return MOX_OK;
}

int
headerDelete(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    OrbHListColumnHeader *hPtr = getHeader(interp, wPtr, argv[0], 1);
    if (hPtr == NULL) {
        return MOX_ERROR;
    }
    OrbHListFreeItem(wPtr, hPtr->item);
    hPtr->item = NULL;
    headerChanged(wPtr, 1);
    return MOX_OK;
}

int
headerExist(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListColumnHeader *hPtr = getHeader(interp, (OrbHListWidget *)clientData, argv[0], 0);
    if (hPtr == NULL) {
        return MOX_ERROR;
    }
    Mox_IntResults(interp, 1, 0, hPtr->item != NULL);
    return MOX_OK;
}

/* "width height" as one word. */
int
headerSize(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListColumnHeader *hPtr = getHeader(interp, (OrbHListWidget *)clientData, argv[0], 1);
    if (hPtr == NULL) {
        return MOX_ERROR;
    }
    char size[48];
    snprintf(size, sizeof(size), "%d %d", hPtr->item->base.size[0], hPtr->item->base.size[1]);
    Mox_SetResult(interp, size, MOX_VOLATILE);
    return MOX_OK;
}

OrbSubCmdInfo headerCmds[] = {
    {-1, "cget", 2, 2, headerCget, "column option", NULL},
    {-1, "configure", 1, ORB_VAR_ARGS, headerConfigure, "column ?option? ?value ...?", NULL},
    {-1, "create", 1, ORB_VAR_ARGS, headerCreate, "column ?option value ...?", NULL},
    {-1, "delete", 1, 1, headerDelete, "column", NULL},
    {-1, "exist", 1, 1, headerExist, "column", NULL},
    {-1, "size", 1, 1, headerSize, "column", NULL},
};

OrbCmdInfo headerInfo = {sizeof(headerCmds) / sizeof(headerCmds[0]), 1, ORB_VAR_ARGS,
                         "?option? ?arg ...?"};

} // namespace

/* The dispatcher reads "header" as its command word. */
int
OrbHListHeaderCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return Orb_HandleSubCmds(&headerInfo, headerCmds, clientData, interp, argc + 1, argv - 1);
}
