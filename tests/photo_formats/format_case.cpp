/*
 * format_case.cpp --
 *
 *	The fixture of format_case.h.
 */
#include "format_case.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

// Registers the two formats once per program, after the base class has started the application;
// the static flag keeps a second suite from adding them again. Read writes the bytes to a new
// temporary file, makes a photo and runs its read command on that file. The paths are remembered
// so that TearDown can remove the files.
void
FormatCase::SetUpTestSuite()
{
    static bool registered;

    PhotoTest::SetUpTestSuite();
    if (!registered) {
        zelimgphotoVtab.Zel_AddPhotoFormat(zelimgphotoVtab.zelPhotoPpmFormat);
        zelimgphotoVtab.Zel_AddPhotoFormat(zelimgphotoVtab.zelPhotoGifFormat);
        registered = true;
    }
}

void
FormatCase::TearDown()
{
    for (const std::string &path : paths_) {
        unlink(path.c_str());
    }
    PhotoCase::TearDown();
}

std::string
FormatCase::File(const std::string &bytes)
{
    // A writable array, since mkstemp puts the final name in place of the X's.
    char path[] = "/tmp/photo_format_XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    close(fd);
    paths_.push_back(path);
    return path;
}

PhotoMasterRecord *
FormatCase::Read(const std::string &bytes, std::vector<Arg> options)
{
    std::string path = File(bytes);
    // File has just added a path, so the count gives a fresh name for every read in a test,
    // starting with read1.
    PhotoMasterRecord *p = Make(("read" + std::to_string(paths_.size())).c_str());
    std::vector<Arg> words = {Word("read"), Word(path.c_str())};
    words.insert(words.end(), options.begin(), options.end());
    return Photo(p, words) == 0 ? p : nullptr;
}

std::string
FormatCase::Contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
