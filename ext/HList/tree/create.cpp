/*
 * create.cpp --
 *
 *	"add" and "addchild": where a new entry goes (its parent, its name,
 *	its place among its siblings), every check made before anything is
 *	allocated, and the first configuration of the entry with its
 *	column-0 item, which takes the entry away again when it fails.
 */
#include "ext/HList/hlist.h"
#include "zel/dstring.h"

#include <stdio.h>
#include <string.h>

namespace {

/* Where the words of "add" and "addchild" put the new entry. */
struct Placement {
    const char *itemType;       /* -itemtype, or NULL: the widget's */
    OrbHListElement *after;     /* -after */
    OrbHListElement *before;    /* -before */
    int at;                     /* -at; -1: not given */
    int count;                  /* of -after, -before and -at */
};

/* The option words the creation itself reads, compared over the length
 * of the word given, in this order: the empty word is -itemtype and
 * "-a" is -after. */
enum PlaceOption { PLACE_ITEMTYPE, PLACE_AFTER, PLACE_BEFORE, PLACE_AT, PLACE_OTHER };

PlaceOption
placeOption(const char *word)
{
    static const char *const names[] = {"-itemtype", "-after", "-before", "-at"};
    size_t length = strlen(word);
    for (int i = 0; i < PLACE_OTHER; i++) {
        if (strncmp(word, names[i], length) == 0) {
            return (PlaceOption)i;
        }
    }
    return PLACE_OTHER;
}

/*
 * scanPlacement --
 *
 *	Reads the pairs the creation needs and moves the others (and the
 *	-itemtype pair, which the item's configuration takes too) to the
 *	front of argv; *keptPtr is their number of words.
 */
int
scanPlacement(Mox_Interp *interp, OrbHListWidget *wPtr, int argc, Arg *argv,
              Placement *placePtr, int *keptPtr)
{
    int kept = 0;

    if (argc % 2 != 0) {
        Mox_AppendResult(interp, "value for \"", LangString(argv[argc - 1]), "\" missing", NULL);
        return MOX_ERROR;
    }
    for (int i = 0; i < argc; i += 2) {
        PlaceOption option = placeOption(LangString(argv[i]));
        const char *value = LangString(argv[i + 1]);
        switch (option) {
        case PLACE_ITEMTYPE:
            placePtr->itemType = value;
            break;
        case PLACE_AFTER:
        case PLACE_BEFORE: {
            OrbHListElement *entry = OrbHListFindElement(interp, wPtr, value);
            if (entry == NULL) {
                return MOX_ERROR;
            }
            (option == PLACE_AFTER ? placePtr->after : placePtr->before) = entry;
            placePtr->count++;
            break;
        }
        case PLACE_AT:
            if (Mox_GetInt(interp, argv[i + 1], &placePtr->at) != MOX_OK) {
                return MOX_ERROR;
            }
            placePtr->count++;
            break;
        case PLACE_OTHER:
            break;
        }
        if (option == PLACE_ITEMTYPE || option == PLACE_OTHER) {
            argv[kept++] = argv[i];
            argv[kept++] = argv[i + 1];
        }
    }
    if (placePtr->count > 1) {
        Mox_AppendResult(interp, "No more than one of the -after, -before and -at options can be used",
                         NULL);
        return MOX_ERROR;
    }
    *keptPtr = kept;
    return MOX_OK;
}

OrbHListElement *
findParent(Mox_Interp *interp, OrbHListWidget *wPtr, const char *parentPath)
{
    OrbHListElement *parent = OrbHListFindElement(interp, wPtr, parentPath);
    if (parent == NULL) {
        Mox_ResetResult(interp);
        Mox_AppendResult(interp, "parent element \"", parentPath, "\" does not exist", NULL);
    }
    return parent;
}

/*
 * splitPath --
 *
 *	The parent and the leaf name of "add": the parent's path is what
 *	comes before the last separator.  A path that begins with its only
 *	separator names a child of the entry called by the separator alone,
 *	except the separator by itself, a top-level entry with an empty
 *	name.  *namePtr points into path.
 */
OrbHListElement *
splitPath(Mox_Interp *interp, OrbHListWidget *wPtr, const char *path, const char **namePtr)
{
    char separator = wPtr->separator[0];
    const char *last = strrchr(path, separator);

    if (last == NULL) {
        *namePtr = path;
        return wPtr->root;
    }
    *namePtr = last + 1;
    if (last == path && path[1] == '\0') {
        return wPtr->root;
    }
    size_t length = last == path ? 1 : (size_t)(last - path);
    Mox_DString parentPath;
    Mox_DStringInit(&parentPath);
    Mox_DStringAppend(&parentPath, path, (int)length);
    OrbHListElement *parent = findParent(interp, wPtr, Mox_DStringValue(&parentPath));
    Mox_DStringFree(&parentPath);
    return parent;
}

/* With -at n the entry goes before the parent's n-th child, if there
 * is one. */
OrbHListElement *
childAt(OrbHListElement *parent, int at)
{
    OrbHListElement *child = parent->childHead;
    for (; child != NULL && at > 0; at--) {
        child = child->next;
    }
    return child;
}

/*
 * newElement --
 *
 *	The common part of "add" (path given) and "addchild" (parentPath
 *	given, NULL for the top level).  Every check runs before the entry
 *	is made, in this order: the words, the item type, the parent, a
 *	path already in use, the sibling named by -after or -before.
 */
OrbHListElement *
newElement(Mox_Interp *interp, OrbHListWidget *wPtr, int argc, Arg *argv, const char *path,
           const char *parentPath, int *keptPtr)
{
    Placement place = {NULL, NULL, NULL, -1, 0};

    if (scanPlacement(interp, wPtr, argc, argv, &place, keptPtr) != MOX_OK) {
        return NULL;
    }
    const char *typeName = place.itemType != NULL ? place.itemType : wPtr->itemType->name;
    if (Orb_GetDItemType(interp, typeName) == NULL) {
        return NULL;
    }

    OrbHListElement *parent;
    const char *name;
    Mox_DString made;
    char number[24];
    Mox_DStringInit(&made);
    if (path != NULL) {
        parent = splitPath(interp, wPtr, path, &name);
    } else {
        parent = parentPath != NULL ? findParent(interp, wPtr, parentPath) : wPtr->root;
        if (parent != NULL) {
            snprintf(number, sizeof(number), "%d", parent->numCreatedChild);
            if (parentPath != NULL) {
                Mox_DStringAppend(&made, parentPath, -1);
                Mox_DStringAppend(&made, wPtr->separator, 1);
            }
            Mox_DStringAppend(&made, number, -1);
            path = Mox_DStringValue(&made);
            name = number;
        }
    }

    OrbHListElement *entry = NULL;
    if (parent == NULL) {
        /* The message is the parent's. */
    } else if (Mox_FindHashEntry(&wPtr->pathTable, path) != NULL) {
        Mox_AppendResult(interp, "element \"", path, "\" already exists", NULL);
    } else if (place.after != NULL && place.after->parent != parent) {
        Mox_AppendResult(interp, "cannot add entry after \"", place.after->pathName, "\"", NULL);
    } else if (place.before != NULL && place.before->parent != parent) {
        Mox_AppendResult(interp, "cannot add entry before \"", place.before->pathName, "\"",
                         NULL);
    } else {
        Mox_ResetResult(interp);
        entry = OrbHListAllocElement(wPtr, parent, path, name, typeName);
        OrbHListElement *before = place.at >= 0 ? childAt(parent, place.at) : place.before;
        OrbHListInsertChild(parent, entry, place.after, before);
        OrbHListMarkDirty(wPtr, entry);
        OrbHListResizeWhenIdle(wPtr);
    }
    Mox_DStringFree(&made);
    return entry;
}

/* The new entry's first configuration; a failure takes it away again. */
int
finishElement(Mox_Interp *interp, OrbHListWidget *wPtr, OrbHListElement *entry, int kept,
              Arg *argv)
{
    int status = kept > 0
        ? OrbHListConfigElement(wPtr, entry, kept, argv, 0, 1)
        : Orb_DItemConfigure(entry->col[0].item, 0, NULL, 0);
    if (status != MOX_OK) {
        OrbHListDeleteNode(wPtr, entry);
        return MOX_ERROR;
    }
    Mox_SetResult(interp, entry->pathName, MOX_VOLATILE);
    return MOX_OK;
}

} // namespace

/*
 * OrbHListConfigElement --
 *
 *	The entry's own options and its column-0 item's in one pass; a
 *	new size of the item re-lays out the entry, anything else only
 *	needs a redraw.
 */
int
OrbHListConfigElement(OrbHListWidget *wPtr, OrbHListElement *entry, int argc, Arg *argv,
                      int flags, int forced)
{
    int sizeChanged = 0;
    if (Orb_WidgetConfigure2(wPtr->kit.interp, wPtr->kit.window, (char *)entry,
                             orbHListEntrySpecs, entry->col[0].item, argc, argv, flags, forced,
                             &sizeChanged)
        != MOX_OK) {
        return MOX_ERROR;
    }
    if (sizeChanged) {
        OrbHListMarkDirty(wPtr, entry);
        OrbHListResizeWhenIdle(wPtr);
    } else {
        OrbHListRedrawWhenIdle(wPtr);
    }
    return MOX_OK;
}

/* "add entryPath ?option value ...?" */
int
OrbHListAddCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    int kept;
    OrbHListElement *entry = newElement(interp, wPtr, argc - 1, argv + 1, LangString(argv[0]),
                                        NULL, &kept);
    return entry != NULL ? finishElement(interp, wPtr, entry, kept, argv + 1) : MOX_ERROR;
}

/* "addchild parentEntryPath ?option value ...?": an empty parent path
 * means the top level. */
int
OrbHListAddChildCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbHListWidget *wPtr = (OrbHListWidget *)clientData;
    const char *parentPath = LangString(argv[0]);
    int kept;
    OrbHListElement *entry = newElement(interp, wPtr, argc - 1, argv + 1, NULL,
                                        parentPath[0] != '\0' ? parentPath : NULL, &kept);
    return entry != NULL ? finishElement(interp, wPtr, entry, kept, argv + 1) : MOX_ERROR;
}
