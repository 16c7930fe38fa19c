// The platform stand-in for a test of the window core: the programs
// whose tests make real platform windows start it afresh for each test.
#ifndef ZEL_TESTS_CORE_WINDOW_PLATFORM_START_H
#define ZEL_TESTS_CORE_WINDOW_PLATFORM_START_H

// Resets the stand-in and starts the port on it: the first call loads
// the port as the loader would, later ones restart it.  The embedded
// Perl is made on the first call.  False when either fails.
bool startPlatform();

#endif
