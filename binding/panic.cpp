/*
 * panic.cpp --
 *
 *	The one way to stop on an internal inconsistency, and the process
 *	exit that everything else falls back on.
 */
#include "binding/zelperl.h"
#include "zel/api.h"

#include <stdarg.h>
#include <stdio.h>

/*
 * Mox_Panic --
 *
 *	The message reaches the standard error first, even when a Perl eval
 *	then catches the exception "Mox_Panic".
 */
extern "C" void
Mox_Panic(const char *format, ...)
{
    dTHX;
    va_list ap;

    fflush(stderr);
    va_start(ap, format);
    vfprintf(stderr, format, ap);
    va_end(ap);
    fputc('\n', stderr);
    fflush(stderr);
    croak("Mox_Panic");
}

/*
 * zelExitProcess --
 *
 *	Ends the Perl program with a status, running Perl's own clean-up.
 */
extern "C" void
zelExitProcess(int status)
{
    dTHX;
    my_exit(status);
}
