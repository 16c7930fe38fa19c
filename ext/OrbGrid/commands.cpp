/*
 * commands.cpp --
 *
 *	The grid's widget command: its 23 subcommands through the Orb
 *	dispatcher, and those that read or change options, lines, indices
 *	and the three sites (anchor, drag site, drop site).  The procedures
 *	get the words after the subcommand; the widget's path and the
 *	subcommand as typed are the two words before them.
 */
#include "orbgrid.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

namespace {

// The answer of index and of a site's get: both numbers in one string, so 4 and 7 come back as "4
// 7".
void
pairResult(Mox_Interp *interp, int x, int y)
{
    // Two ints of at most 11 characters each, a space and the ending zero take 24 bytes, so 32
    // always hold the pair. The buffer is gone on return, which is why the result is set as
    // volatile.
    char text[32];
    snprintf(text, sizeof(text), "%d %d", x, y);
    Mox_SetResult(interp, text, MOX_VOLATILE);
}

// The kit gets the full command again: stepping back two words puts the widget's path and the
// subcommand in front, so an argc of 1 becomes 3. This holds only while argv points into the
// dispatcher's longer array.
int
cgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitCgetCmd(&OrbGridOf(clientData)->kit, interp, argc + 2, argv - 2);
}

int
configureCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return ZelKitConfigureCmd(&OrbGridOf(clientData)->kit, interp, argc + 2, argv - 2);
}

/* delete row|column from ?to? */
int
deleteCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    int dim, from, to;

    // The dimension comes first because both line indices are read against it, and the first word
    // that fails ends the chain. Without a third word the from word is read twice: "delete row 3"
    // gives the range 3 to 3.
    if (OrbGridParseDimension(interp, argv[0], "row", "column", &dim) != MOX_OK
        || OrbGridParseLineIndex(interp, gridPtr, dim, argv[1], &from) != MOX_OK
        || OrbGridParseLineIndex(interp, gridPtr, dim, argv[argc == 3 ? 2 : 1], &to) != MOX_OK) {
        return MOX_ERROR;
    }
    OrbGridDataDeleteRange(gridPtr, gridPtr->data, dim, from, to);
    return MOX_OK;
}

/* move row|column from to by */
int
moveCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    int dim, from, to, by;

    // All four words are read before anything moves, so a bad word leaves the grid as it was.
    if (OrbGridParseDimension(interp, argv[0], "row", "column", &dim) != MOX_OK
        || OrbGridParseLineIndex(interp, gridPtr, dim, argv[1], &from) != MOX_OK
        || OrbGridParseLineIndex(interp, gridPtr, dim, argv[2], &to) != MOX_OK
        || Mox_GetInt(interp, argv[3], &by) != MOX_OK) {
        return MOX_ERROR;
    }
    // A refused move has changed no line, so the error path schedules nothing. An example is
    // moving a line at 2147483647 by 1.
    if (!OrbGridDataMoveRange(gridPtr, gridPtr->data, dim, from, to, by)) {
        Mox_AppendResult(interp, "can't move ", dim == 0 ? "columns" : "rows",
                         " beyond index 2147483647", NULL);
        return MOX_ERROR;
    }
    OrbGridSchedule(gridPtr, ORBGRID_RESIZE);
    return MOX_OK;
}

int
indexCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    int x, y;

    if (OrbGridParseIndex(interp, OrbGridOf(clientData), argv[0], argv[1], &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    pairResult(interp, x, y);
    return MOX_OK;
}

/* info bbox|exists x y */
int
infoCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    const char *option = LangString(argv[0]);
    // The two options share no first letter, so even "b" or "e" is enough to tell them apart.
    bool bbox = OrbGridIsPrefix(option, "bbox");
    int x, y;

    if (!bbox && !OrbGridIsPrefix(option, "exists")) {
        Mox_AppendResult(interp, "unknown option \"", option, "\": must be bbox or exists", NULL);
        return MOX_ERROR;
    }
    // The table allows any number of words from one up, so the exact count is checked here, after
    // the option: an unknown option gets its own message whatever follows it.
    if (argc != 3) {
        return Orb_ArgcError(interp, argc + 2, argv - 2, 3, "x y");
    }
    if (OrbGridParseIndex(interp, gridPtr, argv[1], argv[2], &x, &y) != MOX_OK) {
        return MOX_ERROR;
    }
    if (bbox) {
        return OrbGridInfoBbox(gridPtr, interp, x, y);
    }
    OrbGridSetResult(interp, OrbGridFindCell(gridPtr, x, y) != NULL ? "1" : "0");
    return MOX_OK;
}

// The path and subcommand are taken from in front of argv, and usage brings its own leading space,
// as in ".g anchor set x y". The error status is returned so that callers can pass it straight on.
int
siteArgsError(Mox_Interp *interp, Arg *argv, const char *usage)
{
    Mox_AppendResult(interp, "wrong # of arguments, must be: ", LangString(argv[-2]), " ",
                     LangString(argv[-1]), usage, NULL);
    return MOX_ERROR;
}

/*
 * siteCmd --
 *
 *	anchor|dragsite|dropsite get|set|clear ?x y?: the site is the one
 *	the subcommand word as typed begins.  A changed site has its old
 *	and its new cell drawn again.
 */
int
siteCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    OrbGridWidget *gridPtr = OrbGridOf(clientData);
    const char *command = LangString(argv[-1]);
    const char *option = LangString(argv[0]);
    // The word may be shortened, so the tests follow the order of the table: "dr" begins both drag
    // and drop site, and is dragsite in both places. Only three table entries lead here, so the
    // last case needs no test.
    int *site = OrbGridIsPrefix(command, "anchor")     ? gridPtr->anchor
                : OrbGridIsPrefix(command, "dragsite") ? gridPtr->dragSite
                                                       : gridPtr->dropSite;

    // A cleared site reads as "-1 -1".
    if (OrbGridIsPrefix(option, "get")) {
        pairResult(interp, site[0], site[1]);
    } else if (OrbGridIsPrefix(option, "set")) {
        int x, y;
        // The table lets one to three words through for all options together, so "set 4" gets this
        // far and is refused here.
        if (argc != 3) {
            return siteArgsError(interp, argv, " set x y");
        }
        if (OrbGridParseIndex(interp, gridPtr, argv[1], argv[2], &x, &y) != MOX_OK) {
            return MOX_ERROR;
        }
        if (x != site[0] || y != site[1]) {
            // The columns come first, then the rows, old before new: a site moved from 2,3 to 5,7
            // gives {2, 5, 3, 7}. The array must be filled before the site is overwritten, or the
            // old cell would not be drawn again.
            int cells[4] = {site[0], x, site[1], y};
            site[0] = x;
            site[1] = y;
            OrbGridExposeSites(gridPtr, cells, 1);
        }
    } else if (OrbGridIsPrefix(option, "clear")) {
        if (argc != 1) {
            return siteArgsError(interp, argv, " clear");
        }
        // A site that is already clear causes no drawing.
        if (site[0] != -1 || site[1] != -1) {
            // There is no new cell, so the old one fills both places: 2,3 gives {2, 2, 3, 3}.
            int cells[4] = {site[0], site[0], site[1], site[1]};
            site[0] = site[1] = -1;
            OrbGridExposeSites(gridPtr, cells, 1);
        }
    } else {
        Mox_AppendResult(interp, "wrong option \"", option, "\", must be clear, get or set",
                         NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

/* In-place editing is not there: its two callbacks are only kept. */
int
editCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    // The table asks for at least one word, so argv[0] is there to be named.
    Mox_AppendResult(interp, LangString(argv[0]), " not implemented", NULL);
    return MOX_ERROR;
}

/* In table order: the first entry a word begins is taken ("e" is
 * entrycget, "i" info, "s" selection). */
OrbSubCmdInfo gridSubCmds[] = {
    {-1, "anchor", 1, 3, siteCmd, "option ?x y?", NULL},
    {-1, "bdtype", 2, 4, OrbGridBdtypeCmd, "x y ?xbdWidth ybdWidth?", NULL},
    {-1, "cget", 1, 1, cgetCmd, "option", NULL},
    {-1, "configure", 0, ORB_VAR_ARGS, configureCmd, "?option? ?value? ?option value ... ?",
     NULL},
    {-1, "delete", 2, 3, deleteCmd, "option from ?to?", NULL},
    {-1, "dragsite", 1, 3, siteCmd, "option ?x y?", NULL},
    {-1, "dropsite", 1, 3, siteCmd, "option ?x y?", NULL},
    {-1, "entrycget", 3, 3, OrbGridEntrycgetCmd, "x y option", NULL},
    {-1, "edit", 1, 3, editCmd, "option ?args ...?", NULL},
    {-1, "entryconfigure", 2, ORB_VAR_ARGS, OrbGridEntryconfigureCmd,
     "x y ?option? ?value? ?option value ... ?", NULL},
    {-1, "format", 1, ORB_VAR_ARGS, OrbGridFormatCmd, "option ?args ...?", NULL},
    {-1, "geometryinfo", 0, 2, OrbGridGeometryInfoCmd, "?width height?", NULL},
    {-1, "info", 1, ORB_VAR_ARGS, infoCmd, "option ?args ...?", NULL},
    {-1, "index", 2, 2, indexCmd, "x y", NULL},
    {-1, "move", 4, 4, moveCmd, "option from to by", NULL},
    {-1, "nearest", 2, 2, OrbGridNearestCmd, "x y", NULL},
    {-1, "selection", 3, 5, OrbGridSelectionCmd, "option x1 y1 ?x2 y2?", NULL},
    {-1, "set", 2, ORB_VAR_ARGS, OrbGridSetCmd, "x y ?option value ...?", NULL},
    {-1, "size", 1, ORB_VAR_ARGS, OrbGridSizeCmd, "option ?args ...?", NULL},
    {-1, "sort", 3, ORB_VAR_ARGS, OrbGridSortCmd, "dimension start end ?args ...?", NULL},
    {-1, "unset", 2, 2, OrbGridUnsetCmd, "x y", NULL},
    {-1, "xview", 0, 3, OrbGridViewCmd, "args", NULL},
    {-1, "yview", 0, 3, OrbGridViewCmd, "args", NULL},
};

OrbCmdInfo gridCmdInfo = {
    (int)(sizeof(gridSubCmds) / sizeof(gridSubCmds[0])), 1, ORB_VAR_ARGS,
    "?option? arg ?arg ...?",
};

// Adding or removing a table row stops the build until this number is changed too; the count in
// gridCmdInfo follows the table by itself.
static_assert(sizeof(gridSubCmds) / sizeof(gridSubCmds[0]) == 23, "the grid has 23 subcommands");

} // namespace

/* The kit holds the record for the call. */
int
OrbGridWidgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    // The widget record is handed on as the client data that the procedures turn back into the
    // grid with OrbGridOf.
    return Orb_HandleSubCmds(&gridCmdInfo, gridSubCmds, widgetPtr, interp, argc, argv);
}

/* A prefix of either word names the dimension; the message is the same
 * for every spelling the callers accept. */
int
OrbGridParseDimension(Mox_Interp *interp, Arg word, const char *rows, const char *columns,
                      int *dimPtr)
{
    // An empty word is a prefix of neither name and ends in the message.
    const char *text = LangString(word);

    if (OrbGridIsPrefix(text, rows)) {
        *dimPtr = 1;
    } else if (OrbGridIsPrefix(text, columns)) {
        *dimPtr = 0;
    } else {
        Mox_AppendResult(interp, "wrong dimension \"", text, "\", should be row or column", NULL);
        return MOX_ERROR;
    }
    return MOX_OK;
}

// Comparing only the word's own length accepts "col" for "column", while "rows" fails against
// "row" at the name's ending zero. The length test is needed because a comparison of 0 characters
// would match every name.
int
OrbGridIsPrefix(const char *word, const char *name)
{
    size_t length = strlen(word);
    return length > 0 && strncmp(word, name, length) == 0;
}

// The text is passed as static, so callers must give a string that outlives the result, such as
// the literals "1" and "0"; a local buffer has to go the way of pairResult.
void
OrbGridSetResult(Mox_Interp *interp, const char *text)
{
    Mox_SetResult(interp, (char *)text, MOX_STATIC);
}
