// What the selection and clipboard tests share: applications of made-up
// windows (with platform ids, so that nothing asks the platform for a
// window) each with an interpreter and widget objects, the main module
// booted in the embedded Perl so that Perl code can call the commands,
// and readers of results.
#ifndef ZEL_TESTS_SELECTION_FIXTURE_H
#define ZEL_TESTS_SELECTION_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/selection/selection_int.h"
#include "core_window/window_fixture.h"
#include "interp/embedded_perl.h"

// A command's words, and the status and result they should give.
struct CommandCase {
    std::vector<const char *> words;
    int status;
    const char *result;
};

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A main window "." of a new application on a new display, or on the
    // display of another application.  Its widget object is $W{'<name>'}
    // in Perl; child widgets are $W{'<name><path>'}.
    Zel_Window *NewApp(const char *name, Zel_Window *sameDisplayAs = nullptr);
    Zel_Window *Child(Zel_Window *parent, const char *name);

    // The display's clip window, made without the platform.
    Zel_Window *AdoptClip(Zel_Window *anyWindow);

    Atom A(const char *name) { return Zel_InternAtom(app, name); }

    // Runs a command procedure of app's application with these words.
    int Run(Mox_CmdProc *proc, std::vector<const char *> words);
    int Selection(std::vector<const char *> words) { return Run(Zel_SelectionCmd, words); }
    int Clipboard(std::vector<const char *> words) { return Run(Zel_ClipboardCmd, words); }
    void ExpectCases(Mox_CmdProc *proc, const std::vector<CommandCase> &cases);

    // The text of the result of app's interpreter (then reset).
    std::string Result();

    // Evaluates Perl code; "" or the error it raised, without the place
    // Perl adds.  The value of the last statement is left in $main::got.
    std::string Perl(const std::string &code);
    std::string PerlText(const char *variable);

    // Serves everything queued and idle.
    void Drain() { drainEvents(); }

    Zel_Window *app = nullptr;      // the first application's main window
    Mox_Interp *interp = nullptr;   // its interpreter
};

#endif
