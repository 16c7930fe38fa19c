/*
 * format_case.h --
 *
 *	The fixture of the format tests: the photo fixture with the
 *	module's two formats registered as its boot registers them, and
 *	files written for one test and removed after it.
 */
#ifndef TESTS_PHOTO_FORMATS_FORMAT_CASE_H
#define TESTS_PHOTO_FORMATS_FORMAT_CASE_H

#include "photo_helpers.h"

#include <string>
#include <vector>

class FormatCase : public PhotoCase {
  protected:
    static void SetUpTestSuite();
    void TearDown() override;

    /* A new file holding the bytes; its path. */
    std::string File(const std::string &bytes);
    /* A new photo read from a file of the bytes with the options; nullptr
     * when the read failed (Result() holds the message). */
    PhotoMasterRecord *Read(const std::string &bytes, std::vector<Arg> options = {});
    /* The file's bytes. */
    static std::string Contents(const std::string &path);

  private:
    std::vector<std::string> paths_;
};

#endif
