/*
 * Text.cpp --
 *
 *	The module Zel::Text: its boot checks the version and binds the
 *	tables.
 */
#include "text.h"

ZEL_MODULE_BOOT(Zel__Text, ZEL_BIND_TOOLKIT)
{
}
