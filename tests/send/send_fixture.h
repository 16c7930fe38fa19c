// A display for the texts of the send channel: a made-up display record
// with a communication window of a made-up id, and texts that end, like
// every text read from the platform, in one zero byte past their length
// and nothing more, so that a walk past the end is a fault the memory
// checkers see.
#ifndef ZEL_TESTS_SEND_FIXTURE_H
#define ZEL_TESTS_SEND_FIXTURE_H

#include <string>
#include <vector>

#include "core/send/send_int.h"

// The communication window id of the display of newSendDisplay.
constexpr Window kOwnComm = 0xc0;

// A display record with its communication window and atoms.
ZelDisplay *newSendDisplay(const char *name);

// Fields, each followed by a zero byte.
std::string fields(const std::vector<std::string> &parts);

// A "Comm" entry: a zero byte, the kind, a zero byte, then the fields.
std::string commEntry(char kind, const std::vector<std::string> &parts);

// A text of exactly the bytes given and a zero byte after them.
struct PlatformText {
    explicit PlatformText(const std::string &bytes);
    const char *data() const { return buffer.data(); }
    unsigned long length() const { return buffer.size() - 1; }
    std::vector<char> buffer;
};

#endif
