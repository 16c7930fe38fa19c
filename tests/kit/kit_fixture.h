// A probe widget built on the kit, and an application on the platform
// stand-in to make kit widgets in (probes, or any other kind).  The probe
// has the decoration options, a variable, a callback, a state and a
// colour with a GC, and counts what the kit asks of it in a log that
// outlives its records.
#ifndef ZEL_TESTS_KIT_KIT_FIXTURE_H
#define ZEL_TESTS_KIT_KIT_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

/* The platform's headers first: Perl's define TRUE only where they
 * have not. */
#include "os2/zelos2.h"
#include "binding/zelperl.h"
#include "zel/kit.h"

struct Probe {
    ZelKitWidget kit;
    ZelKitVarLink value;        // -variable
    LangCallback *command;      // -command
    Zel_Uid state;              // -state
    XColor *foreground;         // -foreground
    GC gc;
    int width;                  // -width
};

// What the kit asked of probes, in order where it matters.
struct ProbeLog {
    int derived, laidOut, released, gone, focusCalls;
    std::vector<unsigned> displays;     // the bits each display pass got
    int draws;                          // drawings into a pixmap
    std::vector<std::string> reads;     // the variable's text at each configure
    std::vector<std::string> changes;   // ... at each write from elsewhere
    void (*duringDisplay)(Probe *);     // run inside each display pass
};

extern ProbeLog probeLog;
extern const ZelKitClass probeClass;

class KitTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs the creation command of a class with these words.
    int Create(const ZelKitClass *classPtr, std::vector<const char *> words);
    // A widget ".name" of the class with the options, or nullptr (the
    // message in the result).
    ZelKitWidget *NewWidget(const ZelKitClass *classPtr, const char *name,
                            std::vector<const char *> options = {});
    // The widget placed at 0, 0 with this size and mapped, all events
    // served (and the probe log cleared).
    ZelKitWidget *MappedWidget(const ZelKitClass *classPtr, const char *name, int width,
                               int height, std::vector<const char *> options = {});
    Probe *NewProbe(const char *name, std::vector<const char *> options = {},
                    const ZelKitClass *classPtr = &probeClass)
    {
        return (Probe *)NewWidget(classPtr, name, options);
    }
    Probe *MappedProbe(const char *name, int width = 40, int height = 30,
                       std::vector<const char *> options = {})
    {
        return (Probe *)MappedWidget(&probeClass, name, width, height, options);
    }
    // The widget command with these words after the widget's path.
    int Command(void *widgetPtr, std::vector<const char *> words);
    // An event of the type for the widget's window, handed to its handlers.
    void SendEvent(void *widgetPtr, int type, int detail = 0);

    std::string Result();
    // Perl code; "" or what it died with.
    std::string Perl(const std::string &code);
    // Serves messages, queued events and idle callbacks until none is left.
    void Drain();

    static Mox_Interp *interp;
    static Zel_Window *mainWindow;
};

#endif
