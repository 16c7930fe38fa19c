/*
 * Scrollbar.cpp --
 *
 *	The module Zel::Scrollbar: its boot checks the version, binds the
 *	tables and registers the command "scrollbar".
 */
#include "scrollbar.h"

ZEL_MODULE_BOOT(Zel__Scrollbar, ZEL_BIND_TOOLKIT)
{
    MakeCommandXSUB("scrollbar", Zel_ScrollbarCmd);
}
