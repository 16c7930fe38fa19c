/*
 * command.cpp --
 *
 *	The widget command of the hierarchical list: its table of
 *	subcommands, read by the Orb dispatcher, and the two that read and
 *	change the widget's own options.
 */
#include "ext/HList/hlist.h"

namespace {

// A call of the widget command enters through OrbHListWidgetCmd, which gives the words to the
// dispatcher along with the table subCmds. The dispatcher checks the argument count against the
// matching row and calls the procedure named there with the record as client data. The two
// procedures defined here go through the option table of orbHListClass to read and change the
// record. A procedure's argv starts after the subcommand's name, which OrbHListSubArgcError
// depends on.
int
cgetCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    // The specs hold offsets from the start of OrbHListWidget, so this address serves as their
    // base only while the kit is the first member there.
    return Zel_ConfigureValue(interp, widgetPtr->window, orbHListClass.specs, (char *)widgetPtr,
                              LangString(argv[0]), 0);
}

int
configureCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;

    if (argc <= 1) {
        // With no words the name is NULL and all options are described; with "-width" alone, just
        // that one.
        return Zel_ConfigureInfo(interp, widgetPtr->window, orbHListClass.specs,
                                 (char *)widgetPtr, argc == 1 ? LangString(argv[0]) : NULL, 0);
    }
    // ARGV_ONLY leaves options that are not named at their present values instead of setting them
    // to defaults again.
    return ZelKitConfigure(widgetPtr, interp, argc, argv, ZEL_CONFIG_ARGV_ONLY);
}

// The two numbers bound the arguments after the subcommand's name: "cget" takes exactly one,
// "anchor" one or two.
OrbSubCmdInfo subCmds[] = {
    {-1, "add", 1, ORB_VAR_ARGS, OrbHListAddCmd, "entryPath", NULL},
    {-1, "addchild", 1, ORB_VAR_ARGS, OrbHListAddChildCmd, "parentEntryPath", NULL},
    {-1, "anchor", 1, 2, OrbHListSetSite, "option ?entryPath?", NULL},
    {-1, "cget", 1, 1, cgetCmd, "option", NULL},
    {-1, "column", 0, ORB_VAR_ARGS, OrbHListColumnCmd, "?option? ?args ...?", NULL},
    {-1, "configure", 0, ORB_VAR_ARGS, configureCmd, "?option? ?value? ?option value ... ?",
     NULL},
    {-1, "delete", 1, 2, OrbHListDeleteCmd, "option ?entryPath?", NULL},
    {-1, "dragsite", 1, 2, OrbHListSetSite, "option ?entryPath?", NULL},
    {-1, "dropsite", 1, 2, OrbHListSetSite, "option ?entryPath?", NULL},
    {-1, "entrycget", 2, 2, OrbHListEntryCgetCmd, "entryPath option", NULL},
    {-1, "entryconfigure", 1, ORB_VAR_ARGS, OrbHListEntryConfigCmd,
     "entryPath ?option? ?value? ?option value ... ?", NULL},
    {-1, "geometryinfo", 0, 2, OrbHListGeoInfoCmd, "?width height?", NULL},
    {-1, "header", 1, ORB_VAR_ARGS, OrbHListHeaderCmd, "option ?args ...?", NULL},
    {-1, "hide", 2, 2, OrbHListHideCmd, "option entryPath", NULL},
    {-1, "item", 0, ORB_VAR_ARGS, OrbHListItemCmd, "?option? ?args ...?", NULL},
    {-1, "indicator", 1, ORB_VAR_ARGS, OrbHListIndicatorCmd, "option ?args ...?", NULL},
    {-1, "info", 1, ORB_VAR_ARGS, OrbHListInfoCmd, "option ?args ...?", NULL},
    {-1, "nearest", 1, 1, OrbHListNearestCmd, "y", NULL},
    {-1, "see", 1, 1, OrbHListSeeCmd, "entryPath", NULL},
    {-1, "selection", 1, 3, OrbHListSelectionCmd, "option arg ?arg ...?", NULL},
    {-1, "show", 2, 2, OrbHListShowCmd, "option entryPath", NULL},
    {-1, "xview", 0, 3, OrbHListXviewCmd, "args", NULL},
    {-1, "yview", 0, 3, OrbHListYviewCmd, "args", NULL},
};

OrbCmdInfo cmdInfo = {sizeof(subCmds) / sizeof(subCmds[0]), 1, ORB_VAR_ARGS,
                      "?option? arg ?arg ...?"};

} // namespace

/* The words before argv are the widget's and the subcommand's, in the
 * dispatcher's vector. */
int
OrbHListSubArgcError(Mox_Interp *interp, int argc, Arg *argv, const char *usage)
{
    // For ".h header create", argv points at "create" and argc is 1, so the call passes 3 words
    // starting at ".h". A copied argv would have no such words before it.
    return Orb_ArgcError(interp, argc + 2, argv - 2, 3, usage);
}

/* The kit holds the record around it. */
int
OrbHListWidgetCmd(ZelKitWidget *widgetPtr, Mox_Interp *interp, int argc, Arg *argv)
{
    return Orb_HandleSubCmds(&cmdInfo, subCmds, widgetPtr, interp, argc, argv);
}
