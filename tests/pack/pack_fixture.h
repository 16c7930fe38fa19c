// What the packer tests share: an application on the platform stand-in
// with a master ".m" of 100 x 50 pixels, mapped, whose children serve as
// slaves; the pack command run on words; geometry read back.
#ifndef ZEL_TESTS_PACK_FIXTURE_H
#define ZEL_TESTS_PACK_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pack/pack_int.h"

struct Geometry {
    int x, y, width, height;
    bool mapped;
    bool operator==(const Geometry &o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height
            && mapped == o.mapped;
    }
};

std::ostream &operator<<(std::ostream &os, const Geometry &g);

class PackTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A window of the application by path, with a widget object so that
    // results can name it; a screen name makes a top-level window.
    Zel_Window *Window(const char *path, const char *screen = nullptr);
    void MakeWidget(Zel_Window *winPtr);
    // A child of .m asking for width x height.
    Zel_Window *Slave(const char *path, int width, int height);

    // Runs the pack command on the words; a word holding spaces is an
    // option list of the old syntax (an array of its words).
    int Pack(std::vector<const char *> words);
    // The result's text, the elements joined by spaces (then reset).
    std::string Result();
    // Packs and fails the test on an error.
    void MustPack(std::vector<const char *> words);

    // Serves everything queued and idle; how many steps it took.
    int Drain();

    static Geometry Of(Zel_Window *winPtr);

    Zel_Window *app = nullptr;
    Mox_Interp *interp = nullptr;
    Zel_Window *master = nullptr;   // .m
};

#endif
