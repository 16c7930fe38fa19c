/*
 * image_fixture.h --
 *
 *	What the tests of the bitmap and pixmap modules share: the platform
 *	started once per program, an application whose main window the
 *	images belong to, every table bound as the modules' boots bind them,
 *	both image types registered, and the few calls of zelmain and the
 *	stand-in that no table publishes.  This header speaks only of the
 *	shared types, so that sources compiled as a module may include it.
 */
#ifndef TESTS_PIXMAP_IMAGE_FIXTURE_H
#define TESTS_PIXMAP_IMAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/types.h"

class ImageModuleTest : public ::testing::Test {
  protected:
    static Mox_Interp *interp;
    static Zel_Window *mainWin;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /* Runs "image" with the words; 0 or 1 as the command answers. */
    int Image(const std::vector<std::string> &words);
    std::string Result();
    /* A mapped child window of the main window. */
    Zel_Window *Window(const char *name);
    /* Serves idle callbacks and queued work until none is left. */
    void Drain();
};

/* A pixmap of the window's depth filled with one colour, its pels,
 * and the stand-in's counts of open presentation spaces and bitmaps. */
Pixmap ImageTestFilledPixmap(Zel_Window *winPtr, int width, int height, unsigned long pixel);
long ImageTestPel(Pixmap pixmap, int x, int y);
unsigned long ImageTestCountSpaces();
unsigned long ImageTestCountBitmaps();
/* The next count calls of the platform's presentation space maker fail. */
void ImageTestFailSpaces(int count);

#endif
