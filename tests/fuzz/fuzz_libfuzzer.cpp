/*
 * fuzz_libfuzzer.cpp --
 *
 *	libFuzzer's entry points over a target of zelfuzz.h.
 */
#include "zelfuzz.h"

#include <stdio.h>
#include <stdlib.h>

extern "C" int
LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (ZelFuzzSetUp() != 0) {
        fprintf(stderr, "the fuzz target could not start\n");
        exit(1);
    }
    return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ZelFuzzRun(data, size);
    return 0;
}
