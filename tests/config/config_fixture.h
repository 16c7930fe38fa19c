// What the tests of option tables and the option database share: an
// interpreter and a scope for temporary values per test, applications
// of made-up windows with a known screen, and readers of the result and
// the error information.
#ifndef ZEL_TESTS_CONFIG_FIXTURE_H
#define ZEL_TESTS_CONFIG_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_window/window_fixture.h"
#include "interp/embedded_perl.h"
#include "zel/config.h"

// The screen of every made-up application: 4 pixels per millimetre.
constexpr int kScreenWidth = 1000;
constexpr int kScreenWidthMM = 250;

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new application "demo" (class "Demo") with its main window.
    Zel_Window *NewApp(const char *name = "demo", const char *className = "Demo");
    // A child window with a name and a class.
    Zel_Window *Child(Zel_Window *parent, const char *name, const char *className);

    // Temporary values, released when the test ends.
    Arg Text(const char *text);
    Arg Undef();
    std::vector<Arg> Texts(std::vector<const char *> texts);

    std::string Result();
    // The result list, each element as its text ("<undef>" when undefined,
    // "[a b]" for a list).
    std::vector<std::string> ResultList();
    // The error-information lines, oldest first, then cleared.
    std::vector<std::string> TakeErrorInfo();

    Mox_Interp *interp = nullptr;
};

// The text of a value as the tests compare it.
std::string ValueText(SV *value);

#endif
