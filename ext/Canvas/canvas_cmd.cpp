/*
 * canvas_cmd.cpp --
 *
 *	The canvas's widget command: its table of subcommands (prefixes in
 *	table order, with their least lengths and word counts), and the
 *	subcommands that make, change, move, restack, tag, bind and delete
 *	items.  A change that alters what is shown damages the item's box
 *	before and after; one that alters what lies under the pointer asks
 *	for a new pick at the next redraw.  The text-editing subcommands are
 *	in text_cmd.cpp, the view's in view.cpp.
 */
#include "canvas.h"

#include <string.h>

namespace {

/* The events an item binding may use: keys, buttons, crossings, motion. */
const unsigned long kItemEvents = KeyPressMask | KeyReleaseMask | ButtonPressMask
                                  | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask
                                  | PointerMotionMask | Button1MotionMask | Button2MotionMask
                                  | Button3MotionMask | Button4MotionMask | Button5MotionMask
                                  | ButtonMotionMask;

// The cast holds because kit is the first member of ZelCanvas, so a pointer to the kit's head is
// also a pointer to the canvas. Moving kit within the struct would break each handler here that
// starts from widgetPtr.
ZelCanvas *
canvasOf(ZelKitWidget *widgetPtr)
{
    return (ZelCanvas *)widgetPtr;
}

/* The first item a tagOrId selects, or NULL. */
Zel_CanvasItem *
firstMatch(ZelCanvas *canvasPtr, Arg tagOrId)
{
    // The walk's state is dropped on return, so this suits lookups that need one item and no
    // successor. When a tag is on several items, the lowest in the display list is the one found.
    ZelTagSearch search;
    return CanvasTagSearchFirst(canvasPtr, tagOrId, &search);
}

/* An item changed by `change`: its old and new boxes are redrawn, and
 * the pointer's item is picked again. */
template <typename Change>
int
changeItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr, Change change)
{
    // The pick itself waits for the display pass, which clears this bit and picks before it draws.
    // The bit is raised even if the change then fails. If both the old and new boxes are empty, no
    // pass is scheduled from here and the bit stays up until the next one.
    canvasPtr->kit.flags |= ZEL_CANVAS_REPICK_NEEDED;
    return CanvasChangeItem(canvasPtr, itemPtr, change);
}

// Turns one word into a canvas coordinate or distance through the item types' own parser, which
// also gets the canvas; on failure the caller just returns the error.
int
parseCoordArg(Mox_Interp *interp, ZelCanvas *canvasPtr, Arg value, double *valuePtr)
{
    return Zel_CanvasParseCoord(interp, canvasPtr, LangString(value), valuePtr);
}

// Shares its search with "find": the word after "addtag" is the tag to give, and the search
// command starts at argv[3]. The last two arguments name the command for the shared code's
// messages.
int
addtagCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return CanvasFindItems(interp, canvasOf(widgetPtr), argc - 3, argv + 3, argv[2],
                           LangString(argv[0]), " addtag tag");
}

/* The union of the non-empty boxes of every item selected. */
int
bboxCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    int box[4] = {0, 0, 0, 0};
    bool found = false;

    for (int i = 2; i < argc; i++) {
        ZelTagSearch search;
        for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[i], &search);
             itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
            // A box with no width or no height counts as empty, so an item that shows nothing
            // cannot stretch the union towards its position.
            if (itemPtr->x1 >= itemPtr->x2 || itemPtr->y1 >= itemPtr->y2) {
                continue;
            }
            // Until found is set, the zeros in box are placeholders and must not take part in the
            // comparison. Boxes 10 10 20 20 and 5 15 12 40 give 5 10 20 40: the first fills box,
            // the second lowers the left edge and raises the bottom one.
            if (!found || itemPtr->x1 < box[0]) {
                box[0] = itemPtr->x1;
            }
            if (!found || itemPtr->y1 < box[1]) {
                box[1] = itemPtr->y1;
            }
            if (!found || itemPtr->x2 > box[2]) {
                box[2] = itemPtr->x2;
            }
            if (!found || itemPtr->y2 > box[3]) {
                box[3] = itemPtr->y2;
            }
            found = true;
        }
    }
    // With no item selected, or only empty boxes, the result stays empty and the command still
    // succeeds, so a script can tell this from a real box at 0 0.
    if (found) {
        Mox_IntResults(interp, 4, 0, box[0], box[1], box[2], box[3]);
    }
    return MOX_OK;
}

/*
 * bindCreate --
 *
 *	A command text that begins with "+" is appended (the table refuses
 *	to append to a bound sequence); a sequence whose events the canvas
 *	never delivers to items is bound and unbound again.
 */
int
bindCreate(ZelCanvas *canvasPtr, Mox_Interp *interp, ClientData object, Arg sequence,
           Arg command)
{
    const char *text = LangString(command);
    const char *pattern = LangString(sequence);
    Zel_BindingTable *table = canvasPtr->bindingTable;

    // An empty command removes the binding instead of storing an empty script; the status is that
    // of the removal.
    if (text[0] == '\0') {
        return Zel_DeleteBinding(interp, table, object, pattern);
    }
    // For "+foo" the table gets "foo" with the append flag set; for "foo" it gets the caller's own
    // value with the flag clear. Only the value made here is freed below, never the caller's
    // command.
    Arg appended = text[0] == '+' ? LangStringArg(text + 1) : NULL;
    unsigned long mask = Zel_CreateBinding(interp, table, object, pattern,
                                           appended != NULL ? appended : command,
                                           appended != NULL);
    if (appended != NULL) {
        LangFreeArg(appended);
    }
    // A zero mask is how the table reports failure, so it has to be tested before the event check,
    // which zero would pass.
    if (mask == 0) {
        return MOX_ERROR;
    }
    // The mask is known only once the binding exists, so the check comes after the fact and must
    // undo it. A Configure sequence, for example, asks for structure events, which are outside
    // kItemEvents.
    if (mask & ~kItemEvents) {
        Zel_DeleteBinding(interp, table, object, pattern);
        // Clears whatever the two table calls left in the result, so that the message below stands
        // alone.
        Mox_ResetResult(interp);
        Mox_AppendResult(interp, "requested illegal events; ",
                         "only key, button, motion, and enter/leave ", "events may be used",
                         NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/* A sequence that is well formed but unbound reads back as nothing. */
int
bindGet(ZelCanvas *canvasPtr, Mox_Interp *interp, ClientData object, Arg sequence)
{
    Arg callback = Zel_GetBinding(interp, canvasPtr->bindingTable, object, LangString(sequence));
    // NULL covers two cases, told apart by the result: a message there means the sequence could
    // not be parsed, an empty result means it is merely unbound. This relies on the result being
    // empty when the handler is entered.
    if (callback == NULL) {
        return Mox_GetResult(interp)[0] == '\0' ? MOX_OK : MOX_ERROR;
    }
    Arg value = LangCallbackArg((LangCallback *)callback);
    Mox_ArgResult(interp, value);
    LangFreeArg(value);
    return MOX_OK;
}

/* The object bound is the item itself for an id, else the tag's uid. */
int
bindCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    const char *text = LangString(argv[2]);
    ClientData object;
    int id;

    // An id must name an existing item, because the item's address is the key. A tag need not be
    // on an item yet: equal texts share one uid, so the binding also serves items that get the tag
    // later.
    if (CanvasParseId(text, &id)) {
        object = firstMatch(canvasPtr, argv[2]);
        if (object == NULL) {
            Mox_AppendResult(interp, "item \"", text, "\" doesn't exist", NULL);
            return MOX_ERROR;
        }
    } else {
        object = (ClientData)Zel_GetUid(text);
    }
    // Made even when the call only reads, since the calls below need a table. A canvas that never
    // saw "bind" has none, which is why deleteCmd tests for NULL.
    if (canvasPtr->bindingTable == NULL) {
        canvasPtr->bindingTable = Zel_CreateBindingTable(interp);
    }
    if (argc == 5) {
        return bindCreate(canvasPtr, interp, object, argv[3], argv[4]);
    }
    if (argc == 4) {
        return bindGet(canvasPtr, interp, object, argv[3]);
    }
    Zel_GetAllBindings(interp, canvasPtr->bindingTable, object);
    return MOX_OK;
}

int
coordsCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasItem *itemPtr = firstMatch(canvasPtr, argv[2]);

    if (itemPtr == NULL) {
        return MOX_OK;
    }
    Zel_CanvasCoordProc *coordProc = itemPtr->typePtr->coordProc;
    // Serves both reading and setting: with no words after the tagOrId the type's procedure gets a
    // count of 0. A type without such a procedure succeeds and does nothing.
    auto coords = [&] {
        return coordProc != NULL ? coordProc(interp, canvasPtr, itemPtr, argc - 3, argv + 3)
                                 : MOX_OK;
    };
    // Only a call that gives coordinates is wrapped in damage; a plain query must not cause a
    // redraw.
    return argc > 3 ? CanvasChangeItem(canvasPtr, itemPtr, coords) : coords();
}

/*
 * createCmd --
 *
 *	The new item takes the next id whether or not its type's procedure
 *	succeeds, goes on top of the display list and becomes the id
 *	cache's item, so that configuring it next costs nothing.
 */
int
createCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasItemType *typePtr = CanvasFindType(interp, LangString(argv[2]));

    if (typePtr == NULL) {
        return MOX_ERROR;
    }
    // The size is the type's own, as its record begins with the common header and goes on with
    // private fields. The zeroed memory gives the item a NULL next, no tags and an empty box
    // before createProc runs.
    Zel_CanvasItem *itemPtr = (Zel_CanvasItem *)safecalloc(1, typePtr->itemSize);
    itemPtr->id = canvasPtr->nextId++;
    // The tag array starts inside the record itself, so a record must not be copied or moved byte
    // by byte: tags would still point into the old one.
    itemPtr->tags = itemPtr->staticTags;
    itemPtr->tagSpace = ZEL_CANVAS_STATIC_TAGS;
    itemPtr->typePtr = typePtr;
    // The item is linked only after this succeeds, so a failure leaves the display list and the id
    // cache as they were. The failure path frees just the header's part and does not call the
    // type's delete procedure. If item 3 fails here, the next one made is 4.
    if (typePtr->createProc(interp, canvasPtr, itemPtr, argc - 3, argv + 3) != MOX_OK) {
        CanvasFreeRecord(itemPtr);
        return MOX_ERROR;
    }
    if (canvasPtr->lastItem == NULL) {
        canvasPtr->firstItem = itemPtr;
    } else {
        canvasPtr->lastItem->next = itemPtr;
    }
    // Must be read before lastItem is changed below: the old top item is the new item's
    // predecessor, or NULL when the list was empty.
    canvasPtr->hotPrevItem = canvasPtr->lastItem;
    canvasPtr->hotItem = itemPtr;
    canvasPtr->lastItem = itemPtr;
    CanvasDamageItem(canvasPtr, itemPtr);
    canvasPtr->kit.flags |= ZEL_CANVAS_REPICK_NEEDED;
    Mox_IntResults(interp, 1, 0, itemPtr->id);
    return MOX_OK;
}

/* Every reference the canvas keeps to an item that goes. */
void
forgetItem(ZelCanvas *canvasPtr, Zel_CanvasItem *itemPtr)
{
    Zel_CanvasTextInfo *textPtr = &canvasPtr->textInfo;

    // Called by deleteCmd between unlinking and freeing, so that no pointer handled here outlives
    // the record. Losing the current item, or the one about to become current, also asks for a new
    // pick, since another item may now lie under the pointer.
    if (itemPtr == canvasPtr->currentItem) {
        canvasPtr->currentItem = NULL;
        canvasPtr->kit.flags |= ZEL_CANVAS_REPICK_NEEDED;
    }
    if (itemPtr == canvasPtr->newCurrentItem) {
        canvasPtr->newCurrentItem = NULL;
        canvasPtr->kit.flags |= ZEL_CANVAS_REPICK_NEEDED;
    }
    if (itemPtr == textPtr->focusItem) {
        textPtr->focusItem = NULL;
    }
    if (itemPtr == textPtr->selItem) {
        textPtr->selItem = NULL;
    }
    // The cache is a pair, an item and the one before it, so losing either half makes the other
    // useless and both are cleared.
    if (itemPtr == canvasPtr->hotItem || itemPtr == canvasPtr->hotPrevItem) {
        canvasPtr->hotItem = NULL;
        canvasPtr->hotPrevItem = NULL;
    }
}

/* Each item selected by any of the words goes, bindings and all; the
 * selection stays owned. */
int
deleteCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);

    for (int i = 2; i < argc; i++) {
        ZelTagSearch search;
        for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[i], &search);
             itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
            // The steps depend on their order. The box is damaged while the record still holds it,
            // and the bindings go while the item's address still identifies it; left behind, they
            // could attach to a later item allocated at the same address. Unlinking goes through
            // the walk, which can then move on after the item is freed. An item selected by two of
            // the words is gone before the second walk starts.
            CanvasDamageItem(canvasPtr, itemPtr);
            if (canvasPtr->bindingTable != NULL) {
                Zel_DeleteAllBindings(canvasPtr->bindingTable, itemPtr);
            }
            CanvasUnlinkItem(&search, itemPtr);
            forgetItem(canvasPtr, itemPtr);
            CanvasFreeItem(canvasPtr, itemPtr);
        }
    }
    return MOX_OK;
}

/* Every occurrence goes: the last tag moves into its place. */
int
dtagCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    // With three words the same word both selects the items and names the tag to remove; with
    // four, argv[3] is the tag. Tags are uids, so the loop below can compare pointers instead of
    // text.
    Zel_Uid tag = Zel_GetUid(LangString(argv[argc == 4 ? 3 : 2]));
    ZelTagSearch search;

    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        // Running downwards means the tag moved into the gap has already been checked. Removing a
        // from a b a: at 2 the count drops to 2, at 1 b stays, at 0 b moves down and the count is
        // 1. The order of the remaining tags is not kept: a b c without a becomes c b.
        for (int i = itemPtr->numTags - 1; i >= 0; i--) {
            if (itemPtr->tags[i] == tag) {
                itemPtr->tags[i] = itemPtr->tags[--itemPtr->numTags];
            }
        }
    }
    return MOX_OK;
}

// The NULL where addtagCmd passes a tag makes the shared search list the ids of the items found
// instead of tagging them.
int
findCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return CanvasFindItems(interp, canvasOf(widgetPtr), argc - 2, argv + 2, NULL,
                           LangString(argv[0]), " find");
}

int
gettagsCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Zel_CanvasItem *itemPtr = firstMatch(canvasOf(widgetPtr), argv[2]);
    // The NULL test sits in the loop condition, so a tagOrId that matches nothing gives an empty
    // list and no error.
    for (int i = 0; itemPtr != NULL && i < itemPtr->numTags; i++) {
        Mox_AppendElement(interp, itemPtr->tags[i]);
    }
    return MOX_OK;
}

int
itemcgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Zel_CanvasItem *itemPtr = firstMatch(canvasOf(widgetPtr), argv[2]);
    if (itemPtr == NULL) {
        return MOX_OK;
    }
    // The option table comes from the item's type and describes offsets into that type's record,
    // so the two must be taken from the same item.
    return Zel_ConfigureValue(interp, widgetPtr->window, itemPtr->typePtr->configSpecs,
                              (char *)itemPtr, LangString(argv[3]), 0);
}

/* Descriptions of the first item's options only; changes to every item
 * selected, up to the first failure. */
int
itemconfigureCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    ZelTagSearch search;
    int status = MOX_OK;

    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        Zel_CanvasItemType *typePtr = itemPtr->typePtr;
        // Fewer than five words means no option has a value: three ask for all descriptions, four
        // for the one option named. Returning inside the loop is what limits the answer to the
        // first item; with no match the loop never runs and the result is empty.
        if (argc < 5) {
            return Zel_ConfigureInfo(interp, widgetPtr->window, typePtr->configSpecs,
                                     (char *)itemPtr, argc == 4 ? LangString(argv[3]) : NULL, 0);
        }
        // The lambda captures by reference, which works because the change is run before
        // changeItem returns. The flag tells the type to apply only the options given here, not to
        // reset the others to their defaults.
        status = changeItem(canvasPtr, itemPtr, [&] {
            return typePtr->configProc(interp, canvasPtr, itemPtr, argc - 3, argv + 3,
                                       ZEL_CONFIG_ARGV_ONLY);
        });
        // Items configured before the failure keep their new values; nothing is rolled back.
        if (status != MOX_OK) {
            break;
        }
    }
    return status;
}

/* Just below the first item of the second word, or to the bottom. */
int
lowerCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasItem *prevItem = NULL;

    if (argc == 4) {
        ZelTagSearch search;
        if (CanvasTagSearchFirst(canvasPtr, argv[3], &search) == NULL) {
            Mox_AppendResult(interp, "tag \"", LangString(argv[3]),
                             "\" doesn't match any items", NULL);
            return MOX_ERROR;
        }
        // The walk already knows the item below its first match, and NULL there means the match is
        // at the bottom. With items 1 2 3, lowering 3 below 2 gives item 1 as the predecessor and
        // the order 1 3 2.
        prevItem = search.prevItem;
    }
    CanvasRelinkItems(canvasPtr, argv[2], prevItem);
    return MOX_OK;
}

/* Just above the last item of the second word, or to the top. */
int
raiseCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    Zel_CanvasItem *prevItem = canvasPtr->lastItem;

    if (argc == 4) {
        ZelTagSearch search;
        // Drops the default of the top item, so that NULL after the loop can only mean that
        // nothing matched. The loop then runs to the end because the last match is the topmost
        // one.
        prevItem = NULL;
        for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[3], &search);
             itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
            prevItem = itemPtr;
        }
        if (prevItem == NULL) {
            Mox_AppendResult(interp, "tagOrId \"", LangString(argv[3]),
                             "\" doesn't match any items", NULL);
            return MOX_ERROR;
        }
    }
    CanvasRelinkItems(canvasPtr, argv[2], prevItem);
    return MOX_OK;
}

int
moveCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    double dx, dy;
    ZelTagSearch search;

    // Both distances are parsed before the first item is touched, so a bad second one leaves the
    // items where they were.
    if (parseCoordArg(interp, canvasPtr, argv[3], &dx) != MOX_OK
        || parseCoordArg(interp, canvasPtr, argv[4], &dy) != MOX_OK) {
        return MOX_ERROR;
    }
    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        // A type's move procedure returns nothing, so the lambda supplies a constant status and
        // the result of changeItem can be ignored.
        changeItem(canvasPtr, itemPtr, [&] {
            itemPtr->typePtr->moveProc(canvasPtr, itemPtr, dx, dy);
            return MOX_OK;
        });
    }
    return MOX_OK;
}

int
scaleCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelCanvas *canvasPtr = canvasOf(widgetPtr);
    double values[4];
    ZelTagSearch search;

    // The origin is parsed as canvas coordinates, the two factors as plain numbers. As in moveCmd,
    // a bad word is reported before an item has changed.
    if (parseCoordArg(interp, canvasPtr, argv[3], &values[0]) != MOX_OK
        || parseCoordArg(interp, canvasPtr, argv[4], &values[1]) != MOX_OK
        || Mox_GetDouble(interp, argv[5], &values[2]) != MOX_OK
        || Mox_GetDouble(interp, argv[6], &values[3]) != MOX_OK) {
        return MOX_ERROR;
    }
    // A zero factor would collapse the items onto a line or point, and no later scaling could
    // restore them. Negative factors pass this test.
    if (values[2] == 0.0 || values[3] == 0.0) {
        Mox_SetResult(interp, (char *)"scale factor cannot be zero", MOX_STATIC);
        return MOX_ERROR;
    }
    for (Zel_CanvasItem *itemPtr = CanvasTagSearchFirst(canvasPtr, argv[2], &search);
         itemPtr != NULL; itemPtr = CanvasTagSearchNext(&search)) {
        changeItem(canvasPtr, itemPtr, [&] {
            itemPtr->typePtr->scaleProc(canvasPtr, itemPtr, values[0], values[1], values[2],
                                        values[3]);
            return MOX_OK;
        });
    }
    return MOX_OK;
}

int
typeCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    Zel_CanvasItem *itemPtr = firstMatch(canvasOf(widgetPtr), argv[2]);
    if (itemPtr != NULL) {
        // MOX_STATIC hands over the name without a copy, so a type's name must stay valid and
        // unchanged for as long as the result may be read.
        Mox_SetResult(interp, (char *)itemPtr->typePtr->name, MOX_STATIC);
    }
    return MOX_OK;
}

// Each row gives the name, the least number of letters accepted, the least and greatest word
// counts, the usage text and the handler. The counts include the widget's name and the subcommand,
// so "move" with three arguments has 5 and 5; handlers index argv without checking because of
// them. Order matters where least lengths tie: "sca" fits both scale and scan, and scale comes
// first. The lengths of 6 for itemcget and itemconfigure are where the two names part. The NULL
// row ends the table and must stay last.
const ZelKitSubcommand canvasRows[] = {
    {"addtag", 1, 4, ZEL_KIT_ANY, " addtags tag searchCommand ?arg arg ...?\"", addtagCmd},
    {"bbox", 2, 3, ZEL_KIT_ANY, " bbox tagOrId ?tagOrId ...?\"", bboxCmd},
    {"bind", 2, 3, 5, " bind tagOrId ?sequence? ?command?\"", bindCmd},
    {"canvasx", 7, 3, 4, " canvasx screenx ?gridspacing?\"", CanvasCanvasxCmd},
    {"canvasy", 7, 3, 4, " canvasy screeny ?gridspacing?\"", CanvasCanvasyCmd},
    {"cget", 2, 3, 3, " cget option\"", ZelKitCgetCmd},
    {"configure", 3, 2, ZEL_KIT_ANY, NULL, ZelKitConfigureCmd},
    {"coords", 3, 3, ZEL_KIT_ANY, " coords tagOrId ?x y x y ...?\"", coordsCmd},
    {"create", 2, 3, ZEL_KIT_ANY, " create type ?arg arg ...?\"", createCmd},
    {"dchars", 2, 4, 5, " dchars tagOrId first ?last?\"", CanvasDcharsCmd},
    {"delete", 2, 2, ZEL_KIT_ANY, NULL, deleteCmd},
    {"dtag", 2, 3, 4, " dtag tagOrId ?tagToDelete?\"", dtagCmd},
    {"find", 2, 3, ZEL_KIT_ANY, " find searchCommand ?arg arg ...?\"", findCmd},
    {"focus", 2, 2, 3, " focus ?tagOrId?\"", CanvasFocusCmd},
    {"gettags", 1, 3, 3, " gettags tagOrId\"", gettagsCmd},
    {"icursor", 2, 4, 4, " icursor tagOrId index\"", CanvasIcursorCmd},
    {"index", 3, 4, 4, " index tagOrId string\"", CanvasIndexCmd},
    {"insert", 3, 5, 5, " insert tagOrId beforeThis string\"", CanvasInsertCmd},
    {"itemcget", 6, 4, 4, " itemcget tagOrId option\"", itemcgetCmd},
    {"itemconfigure", 6, 3, ZEL_KIT_ANY, " itemconfigure tagOrId ?option value ...?\"",
     itemconfigureCmd},
    {"lower", 1, 3, 4, " lower tagOrId ?belowThis?\"", lowerCmd},
    {"move", 1, 5, 5, " move tagOrId xAmount yAmount\"", moveCmd},
    {"postscript", 1, 2, ZEL_KIT_ANY, NULL, CanvasPostscriptCmd},
    {"raise", 1, 3, 4, " raise tagOrId ?aboveThis?\"", raiseCmd},
    {"scale", 3, 7, 7, " scale tagOrId xOrigin yOrigin xScale yScale\"", scaleCmd},
    {"scan", 3, 5, 5, " scan mark|dragto x y\"", CanvasScanCmd},
    {"select", 2, 3, ZEL_KIT_ANY, " select option ?tagOrId? ?arg?\"", CanvasSelectCmd},
    {"type", 1, 3, 3, " type tag\"", typeCmd},
    {"xview", 1, 2, ZEL_KIT_ANY, NULL, CanvasXviewCmd},
    {"yview", 1, 2, ZEL_KIT_ANY, NULL, CanvasYviewCmd},
    {NULL, 0, 0, 0, NULL, NULL},
};

} // namespace

// The one name this source exports; the handlers are reached only through it. A const object at
// namespace scope is local to its source by default, so the extern declaration in canvas.h must be
// seen before this definition.
const ZelKitSubcommandTable zelCanvasCommands = {
    canvasRows, 1, "option", " option ?arg arg ...?\"", 0,
};
