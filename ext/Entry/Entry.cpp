/*
 * Entry.cpp --
 *
 *	The module Zel::Entry: its boot checks the version, binds the
 *	tables and registers the command "entry".
 */
#include "entry.h"

ZEL_MODULE_BOOT(Zel__Entry, ZEL_BIND_TOOLKIT)
{
    MakeCommandXSUB("entry", Zel_EntryCmd);
}
