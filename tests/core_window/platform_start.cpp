#include "platform_start.h"

#include "hash/embedded_perl.h"
#include "os2/zelos2.h"
#include "pm/pmtest.h"

namespace {

void
nothing(void *)
{
}

} // namespace

bool
startPlatform()
{
    static bool perlMade = runInPerlEval(nothing, NULL).error.empty();
    static bool loaded;

    if (!perlMade) {
        return false;
    }
    PmTestReset();
    if (!loaded) {
        loaded = ZelOS2DllInitTerm(NULLHANDLE, 0) == 1u;
        return loaded;
    }
    ZelOS2Restart();
    return true;
}
