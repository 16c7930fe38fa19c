/*
 * error_info.cpp --
 *
 *	The lines that tell where an error passed, oldest first, under
 *	"_ErrorInfo_" of the record.  They stay until a background error
 *	takes them or someone clears them: resetting the result leaves them.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <ctype.h>

extern "C" void
Mox_AddErrorInfo(Mox_Interp *interp, const char *message)
{
    dTHX;
    if (InterpHash((SV *)interp, 0) == NULL) {
        return;
    }
    while (isspace((unsigned char)*message)) {
        message++;
    }
    if (*message == '\0') {
        return;
    }
    AV *lines = FetchArrayEntry(interp, "Mox_AddErrorInfo", 1,
                                ZEL_ERROR_INFO_KEY);
    av_push(lines, newSVpv(message, 0));
}

extern "C" void
Lang_ClearErrorInfo(Mox_Interp *interp)
{
    dTHX;
    SvREFCNT_dec((SV *)FetchArrayEntry(interp, "Lang_ClearErrorInfo", -1,
                                       ZEL_ERROR_INFO_KEY));
}

extern "C" void
ClearWidgetErrorInfo(SV *widget)
{
    Lang_CmdInfo *info = WindowCommand(widget, NULL, 1);
    Lang_ClearErrorInfo(info->interp);
}
