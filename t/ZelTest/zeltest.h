/*
 * zeltest.h --
 *
 *	What every source of the test module includes.  A test function is
 *	written as
 *
 *	    ZELTEST_XS(name) { dXSARGS; ... }
 *
 *	and becomes the Perl function ZelTest::name when the module boots.
 */
#ifndef ZELTEST_H
#define ZELTEST_H

#define ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"

struct ZelTestFunction {
    const char *name;
    XSUBProc *body;
    ZelTestFunction *next;
    static ZelTestFunction *first;

    ZelTestFunction(const char *n, XSUBProc *b) : name(n), body(b), next(first)
    {
        first = this;
    }
};

#define ZELTEST_XS(fn)                                                  \
    static XSPROTO(zeltest_##fn);                                       \
    static ZelTestFunction zeltestReg_##fn("ZelTest::" #fn, zeltest_##fn); \
    static XSPROTO(zeltest_##fn)

#endif /* ZELTEST_H */
