/*
 * Canvas.cpp --
 *
 *	The module Zel::Canvas: its boot checks the version, binds the
 *	tables and registers the command "canvas".
 */
#include "canvas.h"

ZEL_MODULE_BOOT(Zel__Canvas, ZEL_BIND_TOOLKIT)
{
    MakeCommandXSUB("canvas", CanvasCmd);
}
