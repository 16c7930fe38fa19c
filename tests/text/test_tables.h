// What the text tests share with their binding of the module's tables
// (test_tables.cpp), which is compiled as zelmain code: the module's
// own sources and the tests are compiled as module code, and the two
// kinds of source never include each other's headers.
#ifndef ZEL_TESTS_TEXT_TEST_TABLES_H
#define ZEL_TESTS_TEXT_TEST_TABLES_H

#include <string>

// Thrown by the tests' Mox_Panic, so that a test can expect a panic and
// go on; its message is formatted as the real panic prints it.
struct TextPanic {
    std::string message;
};

#endif
