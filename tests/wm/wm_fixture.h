// Top-level windows of one application on a freshly reset stand-in, the
// platform started with zelmain's module handle (so that its pointer
// resources load), and every event the core dispatches recorded.  The
// "wm" command runs as the application's own, from words.
#ifndef ZEL_TESTS_WM_FIXTURE_H
#define ZEL_TESTS_WM_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os2/wm/wm.h"
#include "pm/pmtest.h"

// A command's words, and the status and result they should give.
struct WmCase {
    std::vector<const char *> words;
    int status;
    std::string result;
};

class WmTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Stand-in set-up that must come before the platform starts.
    virtual void Configure() {}

    // A top-level ".name" of the application asking for width x height.
    Zel_Window *Toplevel(const char *name, int width = 200, int height = 100);
    // A mapped child at x, y in the parent's X coordinates.
    Zel_Window *Child(Zel_Window *parent, const char *name, int x, int y, int width,
                      int height);
    void Map(Zel_Window *winPtr);

    int Wm(std::vector<const char *> words);
    // The words, then one value that is a Perl list of the items.
    int Wm(std::vector<const char *> words, const std::vector<const char *> &items);
    std::string Result();
    void ExpectCases(const std::vector<WmCase> &cases);

    // Serves messages, queued events and idle callbacks until none is left.
    void Drain();

    static ZelWmInfo *Record(Zel_Window *winPtr) { return ZelWmOf(winPtr); }
    static HWND Client(Zel_Window *winPtr);
    static HWND Frame(Zel_Window *winPtr);
    static PMTESTWINDOW Query(HWND hwnd);

    std::vector<XEvent> Events(int type) const;
    void Forget() { events.clear(); }

    Zel_Window *app = nullptr;      // the main window "."
    Mox_Interp *interp = nullptr;
    std::vector<XEvent> events;

  private:
    int Wm(std::vector<const char *> words, Arg last);
    static int Recorder(ClientData clientData, XEvent *eventPtr);
};

#endif
