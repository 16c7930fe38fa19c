/*
 * zelfuzz.h --
 *
 *	What a fuzz target of a file reader defines.  The same target is
 *	built two ways (cmake/ZelFuzz.cmake): with libFuzzer, which feeds it
 *	generated inputs, and as a replay program, which runs every file of
 *	a corpus directory through it, checks each outcome against the
 *	corpus's manifest and, when asked, runs every shorter prefix of each
 *	file too.
 *
 *	The outcome of an input is a short text that the manifest can name:
 *	"no match" when the reader did not recognise the input, "ok WxH"
 *	for a picture read, "error: " and the message of a refused one.  A
 *	target that finds a fault no sanitizer sees (a picture larger than
 *	the input said) aborts.
 */
#ifndef ZEL_TESTS_FUZZ_ZELFUZZ_H
#define ZEL_TESTS_FUZZ_ZELFUZZ_H

#include <stddef.h>
#include <stdint.h>

#include <string>

/* Once, before the first input: 0, or nonzero when the target cannot run. */
int ZelFuzzSetUp(void);

/* One input through the reader: its outcome. */
std::string ZelFuzzRun(const uint8_t *data, size_t size);

#endif
