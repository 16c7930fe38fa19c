/*
 * HList.cpp --
 *
 *	The module Zel::HList: its boot checks the version, binds the
 *	tables (the Orb ones too) and registers the command "hlist".
 */
#include "ext/HList/hlist.h"

ZEL_MODULE_BOOT(Zel__HList, ZEL_BIND_TOOLKIT | ZEL_BIND_ORB | ZEL_BIND_ORBINT)
{
    MakeCommandXSUB("hlist", OrbHListCreate);
}
