/*
 * server_info.cpp --
 *
 *	The "server" of the winfo command: the operating system's version.
 */
#include "os2/zelos2.h"

#include "pm/bsedos.h"

#include <stdio.h>

namespace {

// Queries the system's table of values, maps the minor version to a product name and appends that
// name with the revision to the interpreter's result.
const char *
versionName(ULONG minor)
{
    switch (minor) {
    case 20:
    case 30: return "OS/2 Warp 3";
    case 40: return "OS/2 Warp 4";
    }
    return "OS/2, non-2.x";
}

} // namespace

extern "C" int
ZelGetServerInfo(Mox_Interp *interp, Zel_Window *winPtr)
{
    ULONG values[QSV_MAX] = {0};
    // The query starts at index 1, so value n lands in values[n - 1].
    DosQuerySysInfo(1, QSV_MAX, values, sizeof(values));
    char text[64];
    snprintf(text, sizeof(text), "%s (revision %d)",
             versionName(values[QSV_VERSION_MINOR - 1]),
             (int)values[QSV_VERSION_REVISION - 1]);
    Mox_AppendResult(interp, text, (char *)NULL);
    return 0;
}
