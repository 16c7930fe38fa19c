/*
 * assoc_data.cpp --
 *
 *	Per-interpreter data under a name, with a procedure that runs when
 *	the interpreter is destroyed, and the records of named commands.
 *	Both are native records kept as Perl strings in hashes of the
 *	interpreter record.
 */
#include "binding/interp/interp.h"
#include "binding/zelperl.h"

#include <string.h>

namespace {

void
storeRecord(pTHX_ Mox_Interp *interp, const char *caller, const char *key,
            const char *name, const void *bytes, size_t length)
{
    HV *records = FetchHashEntry(interp, caller, 1, key);
    (void)hv_store(records, name, (I32)strlen(name), StructValue(bytes, length), 0);
}

} // namespace

extern "C" void
Mox_SetAssocData(Mox_Interp *interp, const char *name, Mox_InterpDeleteProc *proc,
                 ClientData clientData)
{
    dTHX;
    Mox_AssocData record = {proc, clientData};
    storeRecord(aTHX_ interp, "Mox_SetAssocData", ZEL_ASSOC_DATA_KEY, name, &record,
                sizeof(record));
}

extern "C" ClientData
Mox_GetAssocData(Mox_Interp *interp, const char *name, Mox_InterpDeleteProc **procPtr)
{
    dTHX;
    HV *records = FetchHashEntry(interp, "Mox_GetAssocData", 0, ZEL_ASSOC_DATA_KEY);
    SV **entry = records ? hv_fetch(records, name, (I32)strlen(name), 0) : NULL;
    if (entry == NULL) {
        return NULL;
    }
    if (!SvPOK(*entry) || SvCUR(*entry) != sizeof(Mox_AssocData)) {
        croak("%s corrupted", ZEL_ASSOC_DATA_KEY);
    }
    const Mox_AssocData *record = (const Mox_AssocData *)SvPVX(*entry);
    if (procPtr != NULL) {
        *procPtr = record->proc;
    }
    return record->clientData;
}

extern "C" int
Mox_SetCommandInfo(Mox_Interp *interp, const char *cmdName, const Mox_CmdInfo *infoPtr)
{
    dTHX;
    storeRecord(aTHX_ interp, "Mox_SetCommandInfo", ZEL_CMD_INFO_KEY, cmdName, infoPtr,
                sizeof(*infoPtr));
    return 0;
}
