/*
 * relief_option.cpp --
 *
 *	The relief custom option of the Orb support.  Names are tried as
 *	prefixes in a fixed order, so the empty text is raised and "s" is
 *	sunken.
 */
#include "orb/orb_int.h"
#include "core/config/config_types.h"
#include "zel/lang.h"

#include <string.h>

namespace {

struct OrbReliefName {
    const char *name;
    int relief;
};

/* In the order names are tried. */
const OrbReliefName reliefNames[] = {
    {"raised", ORB_RELIEF_RAISED}, {"flat", ORB_RELIEF_FLAT},
    {"sunken", ORB_RELIEF_SUNKEN}, {"groove", ORB_RELIEF_GROOVE},
    {"ridge", ORB_RELIEF_RIDGE},   {"solid", ORB_RELIEF_SOLID},
};

} // namespace

extern "C" int
OrbReliefParseProc(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr, Arg value,
                   char *widRec, int offset)
{
    const char *text = LangString(value);
    size_t length = strlen(text);
    for (const OrbReliefName &r : reliefNames) {
        if (strncmp(r.name, text, length) == 0) {
            *(int *)(widRec + offset) = r.relief;
            return MOX_OK;
        }
    }
    Mox_AppendResult(interp, "bad relief type \"", text,
                     "\":  must be flat, groove, raised, ridge, solid or sunken", NULL);
    return MOX_ERROR;
}

extern "C" Arg
OrbReliefPrintProc(ClientData clientData, Zel_Window *winPtr, char *widRec, int offset,
                   Mox_FreeProc **freeProcPtr)
{
    int relief = *(int *)(widRec + offset);
    const char *name = "unknown";
    for (const OrbReliefName &r : reliefNames) {
        if (r.relief == relief) {
            name = r.name;
            break;
        }
    }
    Arg result = NULL;
    LangSetString(&result, name);
    *freeProcPtr = ZelConfigReleaseValue;
    return result;
}

Zel_CustomOption orbReliefOption = {OrbReliefParseProc, OrbReliefPrintProc, NULL};
