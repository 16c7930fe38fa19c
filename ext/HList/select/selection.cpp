/*
 * selection.cpp --
 *
 *	The selection of a hierarchical list and its three one-entry marks:
 *	the anchor, the drag site and the drop site.  Programs set them;
 *	the widget only draws them.  With -exportselection the widget owns
 *	PRIMARY while its selection is not empty, and loses its selection
 *	with it.
 */
#include "ext/HList/hlist.h"

#include <string.h>

namespace {

int
wordIs(const char *word, const char *name)
{
    return strncmp(word, name, strlen(word)) == 0;
}

int
depthOf(const OrbHListElement *entry)
{
    int depth = 0;
    for (; entry->parent != NULL; entry = entry->parent) {
        depth++;
    }
    return depth;
}

/*
 * comesFirst --
 *
 *	Whether a stands before b in display order: an ancestor stands
 *	before its descendants, and below the nearest common ancestor the
 *	order of the two children that lead to them decides.
 */
int
comesFirst(const OrbHListElement *a, const OrbHListElement *b)
{
    int depthA = depthOf(a), depthB = depthOf(b);
    int aIsShallower = depthA <= depthB;
    for (; depthA > depthB; depthA--) {
        a = a->parent;
    }
    for (; depthB > depthA; depthB--) {
        b = b->parent;
    }
    if (a == b) {
        return aIsShallower;
    }
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    for (const OrbHListElement *s = a; s != NULL; s = s->next) {
        if (s == b) {
            return 1;
        }
    }
    return 0;
}

/* The entries named by the path words; NULL with the lookup's message. */
int
findEntries(Mox_Interp *interp, OrbHListWidget *wPtr, int count, Arg *argv,
            OrbHListElement **entries)
{
    for (int i = 0; i < count; i++) {
        entries[i] = OrbHListFindElement(interp, wPtr, LangString(argv[i]));
        if (entries[i] == NULL) {
            return MOX_ERROR;
        }
    }
    return MOX_OK;
}

int
selectionClear(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv, int *changedPtr)
{
    OrbHListElement *entries[2] = {NULL, NULL};

    if (argc == 1) {
        OrbHListDeselectAll(wPtr, wPtr->root, changedPtr);
        return MOX_OK;
    }
    if (findEntries(interp, wPtr, argc - 1, argv + 1, entries) != MOX_OK) {
        return MOX_ERROR;
    }
    if (argc == 2) {
        *changedPtr = (entries[0]->flags & ORB_HLIST_SELECTED) != 0;
        OrbHListDeselectElement(wPtr, entries[0]);
    } else {
        *changedPtr = OrbHListSelectRange(wPtr, entries[0], entries[1], 0);
    }
    return MOX_OK;
}

int
selectionIncludes(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv,
                  int *changedPtr)
{
    OrbHListElement *entry;

    if (argc != 2) {
        return OrbHListSubArgcError(interp, argc, argv, "entryPath");
    }
    if (findEntries(interp, wPtr, 1, argv + 1, &entry) != MOX_OK) {
        return MOX_ERROR;
    }
    Mox_IntResults(interp, 1, 0, (entry->flags & ORB_HLIST_SELECTED) != 0);
    return MOX_OK;
}

int
selectionGet(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv, int *changedPtr)
{
    if (argc != 1) {
        return OrbHListSubArgcError(interp, argc, argv, "");
    }
    OrbHListAppendSelection(interp, wPtr->root);
    return MOX_OK;
}

/* A hidden entry given alone is not selected; in a range it is
 * skipped. */
int
selectionSet(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv, int *changedPtr)
{
    OrbHListElement *entries[2] = {NULL, NULL};

    if (argc < 2 || argc > 3) {
        return OrbHListSubArgcError(interp, argc, argv, "from ?to?");
    }
    if (findEntries(interp, wPtr, argc - 1, argv + 1, entries) != MOX_OK) {
        return MOX_ERROR;
    }
    if (argc == 3) {
        *changedPtr = OrbHListSelectRange(wPtr, entries[0], entries[1], 1);
    } else if (!(entries[0]->flags & (ORB_HLIST_HIDDEN | ORB_HLIST_SELECTED))) {
        OrbHListSelectElement(wPtr, entries[0]);
        *changedPtr = 1;
    }
    return MOX_OK;
}

typedef int SelectionProc(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv,
                          int *changedPtr);

struct SelectionOption {
    const char *name;
    SelectionProc *proc;
};

const SelectionOption selectionOptions[] = {
    {"clear", selectionClear},
    {"includes", selectionIncludes},
    {"get", selectionGet},
    {"set", selectionSet},
};

} // namespace

/*
 * OrbHListSetSite --
 *
 *	"anchor", "dragsite" and "dropsite": the subcommand word picks the
 *	mark (anything but a prefix of the first two is the drop site).
 */
int
OrbHListSetSite(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    const char *command = LangString(argv[-1]);
    const char *option = LangString(argv[0]);
    OrbHListElement **markPtr = wordIs(command, "anchor")     ? &wPtr->anchor
                                : wordIs(command, "dragsite") ? &wPtr->dragSite
                                                              : &wPtr->dropSite;

    if (wordIs(option, "set")) {
        if (argc != 2) {
            Mox_AppendResult(interp, "wrong # of arguments, must be: ", wPtr->kit.window->path,
                             " ", command, " set entryPath", NULL);
            return MOX_ERROR;
        }
        OrbHListElement *entry = OrbHListFindElement(interp, wPtr, LangString(argv[1]));
        if (entry == NULL) {
            return MOX_ERROR;
        }
        if (*markPtr != entry) {
            *markPtr = entry;
            OrbHListRedrawWhenIdle(wPtr);
        }
    } else if (wordIs(option, "clear")) {
        if (*markPtr != NULL) {
            *markPtr = NULL;
            OrbHListRedrawWhenIdle(wPtr);
        }
    } else {
        Mox_AppendResult(interp, "wrong option \"", option, "\", must be clear or set", NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/*
 * OrbHListSelectionCmd --
 *
 *	A selection that was empty and is not any more claims PRIMARY
 *	when the widget exports it.
 */
int
OrbHListSelectionCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    const char *word = LangString(argv[0]);
    int hadSelection = wPtr->root->numSelectedChild > 0;

    for (const SelectionOption &option : selectionOptions) {
        if (!wordIs(word, option.name)) {
            continue;
        }
        int changed = 0;
        int status = option.proc(wPtr, interp, argc, argv, &changed);
        if (changed) {
            if (wPtr->exportSelection && !hadSelection && wPtr->root->numSelectedChild > 0) {
                ZelKitOwnSelection(&wPtr->kit);
            }
            OrbHListRedrawWhenIdle(wPtr);
        }
        return status;
    }
    Mox_AppendResult(interp, "unknown option \"", word,
                     "\": must be anchor, clear, get, includes or set", NULL);
    return MOX_ERROR;
}

/*
 * OrbHListSelectRange --
 *
 *	Every entry from the one that comes first in display order to the
 *	other, both included, that is not itself hidden takes the state
 *	asked for.  Display order is what the rows' places follow, and it
 *	is known before the first layout and for hidden entries too.
 */
int
OrbHListSelectRange(OrbHListWidget *wPtr, OrbHListElement *from, OrbHListElement *to,
                    int select)
{
    int changed = 0;

    if (!comesFirst(from, to)) {
        OrbHListElement *swap = from;
        from = to;
        to = swap;
    }
    for (OrbHListElement *entry = from; entry != NULL;
         entry = OrbHListNextElement(wPtr, entry)) {
        int selected = (entry->flags & ORB_HLIST_SELECTED) != 0;
        if (!(entry->flags & ORB_HLIST_HIDDEN) && selected != select) {
            (select ? OrbHListSelectElement : OrbHListDeselectElement)(wPtr, entry);
            changed = 1;
        }
        if (entry == to) {
            break;
        }
    }
    return changed;
}

/* Another owner took PRIMARY. */
void
OrbHListLostSelection(ZelKitWidget *widgetPtr)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)widgetPtr;
    int changed = 0;

    if (wPtr->exportSelection && wPtr->root != NULL) {
        OrbHListDeselectAll(wPtr, wPtr->root, &changed);
        if (changed) {
            OrbHListRedrawWhenIdle(wPtr);
        }
    }
}
