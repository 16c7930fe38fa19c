// What the tests of the Orb support share: an application on the
// platform stand-in, its interpreter, words made into argument vectors
// and the result read back as text.
#ifndef ZEL_TESTS_ORB_FIXTURE_H
#define ZEL_TESTS_ORB_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

/* The platform's headers first: Perl's define TRUE only where they
 * have not. */
#include "os2/zelos2.h"
#include "core/window/window_int.h"
#include "zel/orb.h"

class OrbTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The words as an argument vector of mortal values, valid for the
    // test; the vector is rebuilt by each call.
    Arg *Words(const std::vector<const char *> &words);
    // The interpreter's result as text, then emptied.
    std::string Result();

    Mox_Interp *interp = nullptr;
    Zel_Window *app = nullptr;      // "."
    Display *display = nullptr;

  private:
    std::vector<Arg> words_;
};

#endif
