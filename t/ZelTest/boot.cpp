/*
 * boot.cpp --
 *
 *	The test module's boot: the same version check and table binding as
 *	every module (all nine tables), then one Perl function per test entry.
 */
#include "zeltest.h"

ZelTestFunction *ZelTestFunction::first;

ZEL_MODULE_BOOT(ZelTest, ZEL_BIND_ALL)
{
    for (ZelTestFunction *f = ZelTestFunction::first; f; f = f->next) {
        newXS(f->name, f->body, "ZelTest");
    }
}
