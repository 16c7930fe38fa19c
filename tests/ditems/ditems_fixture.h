// What the tests of the display items share: the application of the Orb
// tests with the item types registered, a widget window ".t" made on the
// platform, and a small widget that holds items as the Orb widgets do
// (its display data first, the items it made, the window items it showed
// and the calls of its size-changed procedure).  Pixmaps to draw into are
// read back pel by pel.
#ifndef ZEL_TESTS_DITEMS_FIXTURE_H
#define ZEL_TESTS_DITEMS_FIXTURE_H

#include "orb/orb_fixture.h"

#include <string>
#include <vector>

#include "orb/ditem/ditem_int.h"

struct ItemHolder {
    OrbDispData dispData;       // first, as the Orb widgets keep it
    std::vector<OrbDItem *> items;
    std::vector<OrbDItem *> sizeChanged;
    OrbLinkList mappedWindows;
};

// How many bitmaps the platform had while a swatch image drew itself.
extern ULONG swatchDrawnWithBitmaps;

class DItemTest : public OrbTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A holder for the window; its structure handler, registered now,
    // frees its items when the window goes.
    ItemHolder *MakeHolder(Zel_Window *winPtr);

    // An item of the holder (the widget's by default), or null.
    OrbDItem *Create(const char *type, ItemHolder *holder = nullptr);
    // Orb_DItemConfigure with the words; the status.
    int Configure(OrbDItem *itemPtr, const std::vector<const char *> &words, int flags = 0);
    // A window item's cell freed as the widgets free it.
    void Free(OrbDItem *itemPtr, ItemHolder *holder = nullptr);

    // The result as a list of words, a nested list in braces, an empty
    // or undefined value as {}; then emptied.
    std::string ResultList();

    // The name of the item's style ("" for none).
    static std::string StyleOf(OrbDItem *itemPtr);
    // The style of that name in the application, or null.
    OrbDItemStyle *Style(const char *name);

    // A child window made and sized, or a top-level one.
    Zel_Window *Child(const char *path, int width = 20, int height = 10);
    Zel_Window *Toplevel(const char *path);

    // The pixel of a colour name; a pixmap filled with one; its pels.
    unsigned long Pixel(const char *name);
    Pixmap Paper(int width, int height, unsigned long pixel);
    static LONG Pel(Pixmap pixmap, int x, int y);

    // An image of the test type "swatch": width x height of one pixel.
    void MakeSwatch(const char *name, int width, int height, unsigned long pixel);
    // Its size changed as the image type tells the core.
    void ResizeSwatch(const char *name, int width, int height);

    Zel_Window *widget = nullptr;   // ".t", 200 x 100
    ItemHolder *holder = nullptr;   // the widget's

  private:
    std::vector<Pixmap> pixmaps_;
    std::vector<XColor *> colors_;
};

#endif
