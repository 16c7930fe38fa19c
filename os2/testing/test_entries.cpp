/*
 * test_entries.cpp --
 *
 *	Hands the stand-in's test calls to the test module (test_entries.h).
 */
#include "os2/testing/test_entries.h"

#include "os2/zelos2.h"

#include <string.h>

// Looks test calls up by name in a table expanded from test_entries.def, beside two wrappers that
// take plain integers.
extern "C" LHANDLE
ZelOS2TestHandle(unsigned long id)
{
    // None is answered first, since the lookup's result is dereferenced unchecked.
    return id != None ? ZelOS2DrawableOf(id)->handle : NULLHANDLE;
}

extern "C" int
ZelOS2TestWait(long sec, long usec)
{
    Mox_Time blockTime = {sec, usec};
    return ZelOS2WaitForEvent(NULL, 0, &blockTime);
}

namespace {

struct TestEntry {
    const char *name;
    void *address;
};

// Each key is the function's spelling in the .def, matched exactly and with case.
const TestEntry kEntries[] = {
#define ZEL_OS2_TEST_ENTRY(fn) {#fn, (void *)&fn},
#include "os2/testing/test_entries.def"
#undef ZEL_OS2_TEST_ENTRY
};

} // namespace

extern "C" __attribute__((visibility("default"))) void *
ZelOS2TestEntry(const char *name)
{
    for (const TestEntry &entry : kEntries) {
        if (strcmp(entry.name, name) == 0) return entry.address;
    }
    // An unlisted name gives null, so test before calling.
    return NULL;
}
