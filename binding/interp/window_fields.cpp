/*
 * window_fields.cpp --
 *
 *	The two fields of the core's window record that the interpreter
 *	record reads.  The record is declared with the core; where it is not
 *	part of the build, a window has neither a path nor a display here.
 */
#include "binding/interp/interp.h"

#if __has_include("zel/zel.h")
#include "zel/zel.h"

const char *
InterpWindowPath(Zel_Window *winPtr)
{
    return winPtr->path;
}

Display *
InterpWindowDisplay(Zel_Window *winPtr)
{
    return winPtr->display;
}

#else

const char *
InterpWindowPath(Zel_Window *winPtr)
{
    return NULL;
}

Display *
InterpWindowDisplay(Zel_Window *winPtr)
{
    return NULL;
}

#endif
