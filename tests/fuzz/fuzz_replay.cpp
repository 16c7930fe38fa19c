/*
 * fuzz_replay.cpp --
 *
 *	The replay program of a fuzz target:
 *
 *	    NAME_replay [--prefixes] CORPUS-DIR [MANIFEST]
 *
 *	runs every file of the corpus directory through the target (and,
 *	with --prefixes, every shorter prefix of each file, whose outcomes
 *	are not checked).  The manifest has a line for each file,
 *
 *	    file | expected outcome | what the file exercises
 *
 *	with blank lines and lines starting with "#" ignored; a file whose
 *	outcome differs, a file the manifest does not name and a name
 *	without a file are failures.  The exit status is 0 when there are
 *	none.
 */
#include "zelfuzz.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string
trim(const std::string &text)
{
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

/* The manifest as file name -> expected outcome; false when unreadable
 * or a line lacks its three fields. */
bool
readManifest(const char *path, std::map<std::string, std::string> *expected)
{
    std::ifstream in(path);
    std::string line;
    int number = 0;

    if (!in) {
        fprintf(stderr, "%s: cannot be read\n", path);
        return false;
    }
    while (std::getline(in, line)) {
        number++;
        if (trim(line).empty() || trim(line)[0] == '#') {
            continue;
        }
        size_t bar1 = line.find(" | ");
        size_t bar2 = bar1 == std::string::npos ? bar1 : line.find(" | ", bar1 + 3);
        if (bar2 == std::string::npos || trim(line.substr(bar2 + 3)).empty()) {
            fprintf(stderr, "%s:%d: not \"file | outcome | what it exercises\"\n", path, number);
            return false;
        }
        (*expected)[trim(line.substr(0, bar1))] = trim(line.substr(bar1 + 3, bar2 - bar1 - 3));
    }
    return true;
}

std::vector<fs::path>
corpusFiles(const char *dir)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t>
contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int
main(int argc, char **argv)
{
    bool prefixes = argc > 1 && strcmp(argv[1], "--prefixes") == 0;
    int first = prefixes ? 2 : 1;
    std::map<std::string, std::string> expected;
    int failures = 0;
    long prefixRuns = 0;

    if (argc - first < 1 || argc - first > 2) {
        fprintf(stderr, "usage: %s [--prefixes] corpus-dir [manifest]\n", argv[0]);
        return 2;
    }
    bool checked = argc - first == 2;
    if ((checked && !readManifest(argv[first + 1], &expected)) || ZelFuzzSetUp() != 0) {
        return 2;
    }
    std::vector<fs::path> files = corpusFiles(argv[first]);
    for (const fs::path &path : files) {
        std::vector<uint8_t> data = contents(path);
        std::string name = path.filename().string();
        std::string outcome = ZelFuzzRun(data.data(), data.size());

        if (prefixes) {
            for (size_t length = 0; length < data.size(); length++, prefixRuns++) {
                ZelFuzzRun(data.data(), length);
            }
        }
        if (!checked) {
            continue;
        }
        auto it = expected.find(name);
        if (it == expected.end()) {
            fprintf(stderr, "%s: not in the manifest (outcome: %s)\n", name.c_str(),
                    outcome.c_str());
            failures++;
        } else if (it->second != outcome) {
            fprintf(stderr, "%s: outcome \"%s\", expected \"%s\"\n", name.c_str(),
                    outcome.c_str(), it->second.c_str());
            failures++;
        }
        if (it != expected.end()) {
            expected.erase(it);
        }
    }
    for (const auto &[name, outcome] : expected) {
        fprintf(stderr, "%s: named by the manifest, not in the corpus\n", name.c_str());
        failures++;
    }
    printf("%zu files replayed, %ld prefixes; %d failed\n", files.size(), prefixRuns, failures);
    return failures == 0 ? 0 : 1;
}
