/*
 * Text.cpp --
 *
 *	The module Zel::Text: its boot checks the version, binds the
 *	tables and registers the command "text".
 */
#include "text.h"

ZEL_MODULE_BOOT(Zel__Text, ZEL_BIND_TOOLKIT)
{
    MakeCommandXSUB("text", Zel_TextCmd);
}
