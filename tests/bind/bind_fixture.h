// What the tests of bindings share: an application of made-up windows
// whose records know the test's interpreter, a binding table of the
// test's own, and the text of sequences.
#ifndef ZEL_TESTS_BIND_FIXTURE_H
#define ZEL_TESTS_BIND_FIXTURE_H

#include "config/config_fixture.h"
#include "core/bind/bind_int.h"

#include <string>

class BindTest : public ConfigTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The main window "." of a new application with the platform id 0x1000;
    // its binding and virtual-event tables serve the test's interpreter.
    Zel_Window *App();
    // A child of the application's main window with a made-up id.
    Zel_Window *Window(const char *name, ::Window id);

    // The sequence of a text in the test's own table.
    ZelPatSeq *Sequence(const char *text, bool create = true);
    // The text of a sequence, or "error: " and the message.
    std::string Printed(const char *text);

    ZelVirtualEventTable *Virtuals() { return (ZelVirtualEventTable *)app->mainRec->virtualEvents; }

    Zel_BindingTable *table = nullptr;
    Zel_Window *app = nullptr;
};

#endif
