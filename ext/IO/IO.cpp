/*
 * IO.cpp --
 *
 *	The module Zel::IO: Perl callbacks on the readiness of file handles,
 *	and reads that keep the event loop running while they wait.  Its
 *	functions are defined before the tables are bound.
 */
#include "io.h"

namespace {

const struct {
    const char *name;
    XSUBADDR_t proc;
    const char *prototype;
} kFunctions[] = {
    {"Zel::IO::CreateReadHandler", XS_Zel__IO_CreateReadHandler, NULL},
    {"Zel::IO::CreateWriteHandler", XS_Zel__IO_CreateWriteHandler, NULL},
    {"Zel::IO::DeleteReadHandler", XS_Zel__IO_DeleteReadHandler, NULL},
    {"Zel::IO::DeleteWriteHandler", XS_Zel__IO_DeleteWriteHandler, NULL},
    {"Zel::IO::make_nonblock", XS_Zel__IO_make_nonblock, "$$$"},
    {"Zel::IO::restore_mode", XS_Zel__IO_restore_mode, "$$"},
    {"Zel::IO::read", XS_Zel__IO_read, "$$$;$"},
    {"Zel::IO::readline", XS_Zel__IO_readline, "$"},
};

void
defineFunctions(pTHX)
{
    for (const auto &f : kFunctions) {
        newXS_flags(f.name, f.proc, "IO.xs", f.prototype, 0);
    }
}

} // namespace

ZEL_MODULE_BOOT_XS(Zel__IO, ZEL_BIND_TOOLKIT, defineFunctions)
{
}
