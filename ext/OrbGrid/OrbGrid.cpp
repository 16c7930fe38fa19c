/*
 * OrbGrid.cpp --
 *
 *	The module Zel::OrbGrid: its boot checks the version, binds the
 *	toolkit tables and the two Orb tables, and registers the command
 *	"orbGrid".
 */
#include "orbgrid.h"

ZEL_MODULE_BOOT(Zel__OrbGrid, ZEL_BIND_TOOLKIT | ZEL_BIND_ORB | ZEL_BIND_ORBINT)
{
    MakeCommandXSUB("orbGrid", OrbGridCmd);
}
