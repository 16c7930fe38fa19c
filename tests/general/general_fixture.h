// What the tests of the general commands share: an application of
// made-up windows (no platform window behind them, so nothing here may
// reach a platform call), the commands run with its main window as
// client data, and Perl callbacks that note that they ran.
#ifndef ZEL_TESTS_GENERAL_FIXTURE_H
#define ZEL_TESTS_GENERAL_FIXTURE_H

#include "bind/bind_fixture.h"

#include <string>
#include <vector>

class GeneralTest : public BindTest {
  protected:
    void SetUp() override;

    // Runs a command on the words (the command name first); the status.
    int RunArgs(Mox_CmdProc *proc, std::vector<Arg> args);
    int Run(Mox_CmdProc *proc, std::vector<const char *> words);

    // A child with a class and a widget object of its own.
    Zel_Window *Widget(Zel_Window *parent, const char *name, const char *className);
    // The widget object of a window.
    void MakeObject(Zel_Window *winPtr);
    // A child widget, made a top-level window.
    Zel_Window *Toplevel(Zel_Window *parent, const char *name, const char *className);

    // A callback that appends its tag to @main::ran; what ran since SetUp.
    Arg Recorder(const char *tag);
    std::vector<std::string> Ran();

    // The result list, each element as the toolkit reads it (a widget
    // object as its path).
    std::vector<std::string> ResultTexts();
};

using Strings = std::vector<std::string>;

#endif
