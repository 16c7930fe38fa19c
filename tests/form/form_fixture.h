// What the form tests share: the application of the Orb tests with a
// master ".m" of 300 x 100 pixels, mapped, whose children serve as
// clients; the form command run on words; geometry read back.
#ifndef ZEL_TESTS_FORM_FIXTURE_H
#define ZEL_TESTS_FORM_FIXTURE_H

#include "../orb/orb_fixture.h"

#include "orb/form/form_int.h"

#include <ostream>

struct Placement {
    int x, y, width, height;
    bool mapped;
    bool operator==(const Placement &o) const = default;
};

std::ostream &operator<<(std::ostream &os, const Placement &p);

class FormTest : public OrbTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A window of the application by path, asking for width x height
    // when they are given; a screen name makes a top-level window.
    Zel_Window *Window(const char *path, int width = 0, int height = 0,
                       const char *screen = nullptr);

    // Runs "form" and the words; a word holding a space is a list (an
    // array of its words), as Perl code passes one.
    int Form(const std::vector<const char *> &words);
    // Runs the words and fails the test on an error.
    void MustForm(const std::vector<const char *> &words);
    // Runs the words and gives the result, or "error: " and the message.
    std::string Answer(const std::vector<const char *> &words);

    // Serves everything queued and idle; how many steps it took.
    int Drain();

    static Placement Of(const Zel_Window *winPtr);
    Placement Of(const char *path);

    Zel_Window *master = nullptr;   // .m
};

#endif
