/*
 * tree_cmd.cpp --
 *
 *	The subcommands that change or read entries by path: "delete",
 *	"hide", "show", "entrycget" and "entryconfigure".
 */
#include "ext/HList/hlist.h"

#include <string.h>

namespace {

/* What "delete" does to the entry it names (the entry's own parent for
 * "entry"), compared over the word's length: the empty word is
 * "entry". */
struct DeleteForm {
    const char *name;
    void (*remove)(OrbHListWidget *wPtr, OrbHListElement *entry);
    int dirtyParent;            /* the parent is marked dirty, not the entry */
};

const DeleteForm deleteForms[] = {
    {"entry", OrbHListDeleteNode, 1},
    {"offsprings", OrbHListDeleteOffsprings, 0},
    {"siblings", OrbHListDeleteSiblings, 0},
};

const DeleteForm *
findDeleteForm(const char *word)
{
    size_t length = strlen(word);
    for (const DeleteForm &form : deleteForms) {
        if (strncmp(word, form.name, length) == 0) {
            return &form;
        }
    }
    return NULL;
}

int
unknownDeleteForm(Mox_Interp *interp, const char *word)
{
    Mox_AppendResult(interp, "unknown option \"", word,
                     "\" must be all, entry, offsprings or siblings", NULL);
    return MOX_ERROR;
}

/* The entry of "hide" and "show", whose first word is not examined;
 * the layout above it changes. */
int
setHidden(Mox_Interp *interp, OrbHListWidget *wPtr, Arg *argv, int hidden)
{
    OrbHListElement *entry = OrbHListFindElement(interp, wPtr, LangString(argv[1]));
    if (entry == NULL) {
        return MOX_ERROR;
    }
    if (hidden) {
        entry->flags |= ORB_HLIST_HIDDEN;
    } else {
        entry->flags &= ~ORB_HLIST_HIDDEN;
    }
    OrbHListMarkDirty(wPtr, entry->parent);
    OrbHListResizeWhenIdle(wPtr);
    return MOX_OK;
}

/* An entry by path that has a column-0 item, whose options the entry
 * options are read together with. */
OrbHListElement *
entryWithItem(Mox_Interp *interp, OrbHListWidget *wPtr, const char *path)
{
    OrbHListElement *entry = OrbHListFindElement(interp, wPtr, path);
    if (entry != NULL && entry->col[0].item == NULL) {
        Mox_AppendResult(interp, "Item \"", path, "\" does not exist", NULL);
        return NULL;
    }
    return entry;
}

} // namespace

/* "delete all", "delete entry|offsprings|siblings entryPath" */
int
OrbHListDeleteCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    const char *word = LangString(argv[0]);

    if (strcmp(word, "all") == 0) {
        OrbHListMarkDirty(wPtr, wPtr->root);
        OrbHListDeleteOffsprings(wPtr, wPtr->root);
    } else {
        const DeleteForm *form = findDeleteForm(word);
        if (argc == 1) {
            if (form == NULL) {
                return unknownDeleteForm(interp, word);
            }
            Mox_AppendResult(interp, "wrong # of arguments, should be pathName delete ", word,
                             " entryPath", NULL);
            return MOX_ERROR;
        }
        OrbHListElement *entry = OrbHListFindElement(interp, wPtr, LangString(argv[1]));
        if (entry == NULL) {
            return MOX_ERROR;
        }
        if (form == NULL) {
            return unknownDeleteForm(interp, word);
        }
        OrbHListMarkDirty(wPtr, form->dirtyParent ? entry->parent : entry);
        form->remove(wPtr, entry);
    }
    OrbHListResizeWhenIdle(wPtr);
    return MOX_OK;
}

int
OrbHListHideCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return setHidden(interp, (OrbHListWidget *)clientData, argv, 1);
}

int
OrbHListShowCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return setHidden(interp, (OrbHListWidget *)clientData, argv, 0);
}

/* "entrycget entryPath option": over the entry's options and its
 * column-0 item's. */
int
OrbHListEntryCgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    OrbHListElement *entry = entryWithItem(interp, wPtr, LangString(argv[0]));
    if (entry == NULL) {
        return MOX_ERROR;
    }
    return Orb_ConfigureValue2(interp, wPtr->kit.window, (char *)entry, orbHListEntrySpecs,
                               entry->col[0].item, LangString(argv[1]), 0);
}

/* "entryconfigure entryPath ?option? ?value option value ...?" */
int
OrbHListEntryConfigCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    OrbHListElement *entry = entryWithItem(interp, wPtr, LangString(argv[0]));
    if (entry == NULL) {
        return MOX_ERROR;
    }
    if (argc <= 2) {
        return Orb_ConfigureInfo2(interp, wPtr->kit.window, (char *)entry, orbHListEntrySpecs,
                                  entry->col[0].item, argc == 2 ? LangString(argv[1]) : NULL,
                                  0);
    }
    return OrbHListConfigElement(wPtr, entry, argc - 1, argv + 1, ZEL_CONFIG_ARGV_ONLY, 0);
}
