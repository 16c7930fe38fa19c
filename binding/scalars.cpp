/*
 * scalars.cpp --
 *
 *	The Perl scalars of package Zel that the toolkit reads and writes by
 *	name: the published table addresses, the settings the core names
 *	zel_library, zel_strictMotif and the like.
 */
#include "binding/zelperl.h"
#include "zel/internal/zelmain.h"

#include <string.h>

/*
 * FindZelScalar --
 *
 *	$Zel::<name>, with a leading "zel_" dropped so that the core's names
 *	and the Perl names meet.  NULL when absent and create is 0.
 */
extern "C" SV *
FindZelScalar(const char *name, int create)
{
    dTHX;
    if (strncmp(name, "zel_", 4) == 0) {
        name += 4;
    }
    SV *qualified = sv_2mortal(newSVpvf("Zel::%s", name));
    return get_sv(SvPV_nolen(qualified), create ? GV_ADD : 0);
}
