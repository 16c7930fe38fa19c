/*
 * scroll.cpp --
 *
 *	The scroll requests that scrollable widgets share: "moveto fraction"
 *	and "scroll number units|pages", after the widget and its command
 *	word.
 */
#include "zel/api.h"
#include "zel/config.h"

// Sorts a widget's scroll command into a moveto, pages, units or error code, and stores the
// fraction or the count through the caller's pointers. The request word chooses the branch, and
// each branch checks its own argument count before it converts anything. Words may be shortened,
// so "scroll 2 p" gives a count of 2 and ZEL_SCROLL_PAGES.
static int
wrongArgs(Mox_Interp *interp, Arg *args, const char *form)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", LangString(args[0]), " ",
                     LangString(args[1]), form, NULL);
    return ZEL_SCROLL_ERROR;
}

extern "C" int
Zel_GetScrollInfo(Mox_Interp *interp, int argc, Arg *args, double *dblPtr, int *intPtr)
{
    // A missing request becomes an empty word, which ZelIsAbbreviation matches to nothing, so it
    // ends in the unknown option message.
    const char *request = argc > 2 ? LangString(args[2]) : "";

    if (ZelIsAbbreviation(request, "moveto")) {
        if (argc != 4) {
            return wrongArgs(interp, args, " moveto fraction\"");
        }
        if (Mox_GetDouble(interp, args[3], dblPtr) != 0) {
            return ZEL_SCROLL_ERROR;
        }
        return ZEL_SCROLL_MOVETO;
    }
    if (ZelIsAbbreviation(request, "scroll")) {
        if (argc != 5) {
            return wrongArgs(interp, args, " scroll number units|pages\"");
        }
        if (Mox_GetInt(interp, args[3], intPtr) != 0) {
            return ZEL_SCROLL_ERROR;
        }
        // The count is converted before this word is checked.
        const char *what = LangString(args[4]);
        if (ZelIsAbbreviation(what, "pages")) {
            return ZEL_SCROLL_PAGES;
        }
        if (ZelIsAbbreviation(what, "units")) {
            return ZEL_SCROLL_UNITS;
        }
        Mox_AppendResult(interp, "bad argument \"", what, "\": must be units or pages",
                         NULL);
        return ZEL_SCROLL_ERROR;
    }
    Mox_AppendResult(interp, "unknown option \"", request,
                     "\": must be moveto or scroll", NULL);
    return ZEL_SCROLL_ERROR;
}
