/*
 * Mwm.cpp --
 *
 *	The module Zel::Mwm: its boot checks the version and binds the tables;
 *	it registers nothing.
 */
#define ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"

ZEL_MODULE_BOOT(Zel__Mwm, ZEL_BIND_TOOLKIT)
{
}
