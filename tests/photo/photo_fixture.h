/*
 * photo_fixture.h --
 *
 *	What the tests of the photo module share: the platform started once
 *	per program (a palette device when built with
 *	ZEL_TEST_PALETTE_DEVICE), an application whose main window the
 *	photos belong to, the image type registered, and the few calls of
 *	zelmain and the stand-in that no table publishes.  The tests
 *	themselves are compiled as the module is, calling zelmain through
 *	the tables; this header speaks only of the shared types.
 */
#ifndef TESTS_PHOTO_FIXTURE_H
#define TESTS_PHOTO_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/types.h"

class PhotoTest : public ::testing::Test {
  protected:
    static Mox_Interp *interp;
    static Zel_Window *mainWin;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /* Runs a command on the words (words[0] is the command's own name):
     * the image command when proc is null, else proc with the client data. */
    int Run(std::vector<Arg> words, Mox_CmdProc *proc = nullptr, ClientData data = nullptr);
    /* The interpreter's result. */
    std::string Result();
    /* Serves idle callbacks and queued work until none is left. */
    void Drain();
};

/* The stand-in and zelmain beyond the tables. */
long PhotoTestPel(Pixmap pixmap, int x, int y);
unsigned long PhotoTestEntryRGB(Colormap colormap, unsigned long pixel);
void PhotoTestPaletteFull(bool full);

#endif
