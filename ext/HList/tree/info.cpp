/*
 * info.cpp --
 *
 *	"info": what the tree, the selection and the marks hold, one table
 *	row per option word.  The geometric queries (bbox, item) belong to
 *	the view.
 */
#include "ext/HList/hlist.h"

#include <string.h>

namespace {

// Answers queries about the tree by matching the first word against a table of options and calling
// that row's handler. The row's word limits are checked before the call, and argv still begins
// with the option word, so a handler that needs an entry reads its path from argv[1] without
// checking argc. Such handlers return MOX_ERROR when the lookup finds no entry, leaving its
// message as the result; "exists" turns that outcome into an answer instead.
typedef int InfoProc(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv);

/* The entry's path, or an empty text for none (or the root). */
void
pathResult(Mox_Interp *interp, const OrbHListElement *entry)
{
    const char *path = entry != NULL && entry->pathName != NULL ? entry->pathName : "";
    Mox_SetResult(interp, (char *)path, MOX_VOLATILE);
}

/* The entry named by the word after the option. */
OrbHListElement *
entryArg(OrbHListWidget *wPtr, Mox_Interp *interp, Arg *argv)
{
    return OrbHListFindElement(interp, wPtr, LangString(argv[1]));
}

int
infoAnchor(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    // The mark may be NULL; OrbHListFreeElement clears it when the marked entry is freed, so the
    // pointer does not outlive its entry.
    pathResult(interp, wPtr->anchor);
    return MOX_OK;
}

int
infoDragSite(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    pathResult(interp, wPtr->dragSite);
    return MOX_OK;
}

int
infoDropSite(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    pathResult(interp, wPtr->dropSite);
    return MOX_OK;
}

int
infoBbox(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    // The option word is dropped here, so the callee sees the entry path as argv[0].
    return OrbHListInfoBbox(wPtr, interp, argc - 1, argv + 1);
}

int
infoItem(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return OrbHListInfoItem(wPtr, interp, argc - 1, argv + 1);
}

/* No path, or an empty one: the top level. */
int
infoChildren(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    const char *path = argc == 2 ? LangString(argv[1]) : "";
    // A NULL path makes the lookup return the root, which has no entry in the path table; only a
    // path that was really given can fail.
    OrbHListElement *entry = OrbHListFindElement(interp, wPtr, path[0] != '\0' ? path : NULL);
    if (entry == NULL) {
        return MOX_ERROR;
    }
    // Direct children only, in sibling order and with hidden ones included; a leaf appends nothing
    // and still succeeds.
    for (OrbHListElement *child = entry->childHead; child != NULL; child = child->next) {
        Mox_AppendElement(interp, child->pathName);
    }
    return MOX_OK;
}

/* The value stored, itself. */
int
infoData(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListElement *entry = entryArg(wPtr, interp, argv);
    if (entry == NULL) {
        return MOX_ERROR;
    }
    if (entry->data != NULL) {
        Mox_ArgResult(interp, entry->data);
    } else {
        Mox_SetResult(interp, (char *)"", MOX_STATIC);
    }
    return MOX_OK;
}

int
infoExists(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListElement *entry = entryArg(wPtr, interp, argv);
    // A failed lookup has already written its "not found" message, which must go before the 0 is
    // stored.
    Mox_ResetResult(interp);
    Mox_IntResults(interp, 1, 0, entry != NULL);
    return MOX_OK;
}

int
infoHidden(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListElement *entry = entryArg(wPtr, interp, argv);
    if (entry == NULL) {
        return MOX_ERROR;
    }
    // Only the entry's own flag counts: an entry that was not hidden itself gives 0 even below a
    // hidden parent.
    Mox_IntResults(interp, 1, 0, (entry->flags & ORB_HLIST_HIDDEN) != 0);
    return MOX_OK;
}

/* The neighbour of the entry that the walk picks, or an empty result. */
int
neighbour(OrbHListWidget *wPtr, Mox_Interp *interp, Arg *argv,
          OrbHListElement *(*walk)(OrbHListWidget *, OrbHListElement *))
{
    OrbHListElement *entry = entryArg(wPtr, interp, argv);
    if (entry == NULL) {
        return MOX_ERROR;
    }
    // If a has the one child b and is followed by its sibling c, next gives b for a, c for b and
    // nothing for c, while prev gives b for c. A NULL from the walk becomes the empty result.
    pathResult(interp, walk(wPtr, entry));
    return MOX_OK;
}

int
infoNext(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return neighbour(wPtr, interp, argv, OrbHListNextElement);
}

int
infoPrev(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return neighbour(wPtr, interp, argv, OrbHListPrevElement);
}

// Has the signature of a walk so that neighbour can call it; a top-level entry yields the root,
// which has no path and so reads as empty.
OrbHListElement *
parentOf(OrbHListWidget *wPtr, OrbHListElement *entry)
{
    return entry->parent;
}

int
infoParent(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return neighbour(wPtr, interp, argv, parentOf);
}

int
infoSelection(OrbHListWidget *wPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListAppendSelection(interp, wPtr->root);
    return MOX_OK;
}

/* Word counts include the option word; a count outside them gives the
 * usage. */
struct InfoOption {
    const char *name;
    int minWords, maxWords;
    const char *usage;
    InfoProc *proc;
};

// The first matching row wins, so the order settles abbreviations: "d" is data, "dr" is dragsite,
// and dropsite needs at least "dro". A new row placed earlier can take over a short form already
// in use.
const InfoOption infoOptions[] = {
    {"anchor", 1, ZEL_KIT_ANY, "", infoAnchor},
    {"bbox", 2, 2, "entryPath", infoBbox},
    {"children", 1, 2, "?entryPath?", infoChildren},
    {"data", 2, 2, "entryPath", infoData},
    {"dragsite", 1, ZEL_KIT_ANY, "", infoDragSite},
    {"dropsite", 1, ZEL_KIT_ANY, "", infoDropSite},
    {"exists", 2, 2, "entryPath", infoExists},
    {"hidden", 2, 2, "entryPath", infoHidden},
    {"item", 3, 3, "x y", infoItem},
    {"next", 2, 2, "entryPath", infoNext},
    {"parent", 2, 2, "entryPath", infoParent},
    {"prev", 2, 2, "entryPath", infoPrev},
    {"selection", 1, 1, "", infoSelection},
};

} // namespace

/* "info option ?arg ...?", the option compared over its own length. */
int
OrbHListInfoCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    const char *word = LangString(argv[0]);
    size_t length = strlen(word);

    for (const InfoOption &option : infoOptions) {
        // A word longer than the name fails too, since the name's terminating zero is compared:
        // "nextx" does not match "next".
        if (strncmp(word, option.name, length) != 0) {
            continue;
        }
        // A wrong count ends the search instead of trying later rows: "children" with two paths
        // makes argc 3 against a maximum of 2.
        if (argc < option.minWords || argc > option.maxWords) {
            return OrbHListSubArgcError(interp, argc, argv, option.usage);
        }
        return option.proc(wPtr, interp, argc, argv);
    }
    // This list is written out by hand and has to follow the table when a row changes.
    Mox_AppendResult(interp, "unknown option \"", word,
                     "\": must be anchor, bbox, children, data, dragsite, dropsite, exists, "
                     "hidden, item, next, parent, prev or selection",
                     NULL);
    return MOX_ERROR;
}
