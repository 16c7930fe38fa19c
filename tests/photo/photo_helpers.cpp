/*
 * photo_helpers.cpp --
 *
 *	The helpers of photo_helpers.h.  Calls are caught by pointing the
 *	module's table pointer at a copy of the table with one slot
 *	replaced, as no module could tell apart from zelmain's own.
 */
#include <gtest/gtest.h>

#include "photo_helpers.h"

#include <stdio.h>

// Turns C++ values into the mortal Perl values that commands take as words, and runs photo
// commands with them. Make creates an image through the image command and remembers its name, so
// that TearDown can delete it before the base class drains the queue. Photo runs commands on the
// record Make returned, and Pixel and Row read the record's memory directly. The two recorders
// replace one slot of a table copy and pass the call on to the real table.
Arg
Word(const char *text)
{
    dTHX;
    return sv_2mortal(newSVpv(text, 0));
}

Arg
Number(long value)
{
    dTHX;
    return sv_2mortal(newSViv(value));
}

Arg
Rows(const std::vector<std::vector<const char *>> &rows)
{
    dTHX;
    AV *all = newAV();
    for (const auto &row : rows) {
        AV *colours = newAV();
        for (const char *colour : row) {
            // The array takes over the new value's only reference, so the value must not be mortal
            // as well.
            av_push(colours, newSVpv(colour, 0));
        }
        av_push(all, newRV_noinc((SV *)colours));
    }
    // Each reference owns its array, so freeing this one mortal frees the rows and colours too.
    return sv_2mortal(newRV_noinc((SV *)all));
}

void
PhotoCase::TearDown()
{
    for (const std::string &name : images_) {
        Run({Word("image"), Word("delete"), Word(name.c_str())});
    }
    PhotoTest::TearDown();
}

PhotoMasterRecord *
PhotoCase::Make(const char *name, std::vector<Arg> options)
{
    std::vector<Arg> words = {Word("image"), Word("create"), Word("photo"), Word(name)};
    words.insert(words.end(), options.begin(), options.end());
    EXPECT_EQ(Run(words), 0) << Result();
    images_.push_back(name);
    return PhotoLookupMaster(name);
}

int
PhotoCase::Photo(PhotoMasterRecord *master, std::vector<Arg> words)
{
    words.insert(words.begin(), Word(Zel_NameOfImage(master->token)));
    return Run(words, ImgPhotoCommand, master);
}

std::string
PhotoCase::Pixel(PhotoMasterRecord *master, int x, int y)
{
    // Rows are packed with no padding, three bytes a pixel: at width 5, pixel (1, 2) starts at (2
    // * 5 + 1) * 3 = 33. Nothing checks the range, so x and y must lie inside the image.
    const unsigned char *p = master->pix24 + ((size_t)y * master->width + x) * 3;
    char text[8];
    snprintf(text, sizeof(text), "%02x%02x%02x", p[0], p[1], p[2]);
    return text;
}

std::vector<std::string>
PhotoCase::Row(PhotoMasterRecord *master, int y, int x0, int x1)
{
    std::vector<std::string> row;
    for (int x = x0; x <= x1; x++) {
        row.push_back(Pixel(master, x, y));
    }
    return row;
}

Zel_Window *
PhotoCase::Window(const char *name, Colormap colormap)
{
    Zel_Window *winPtr = Zel_CreateWindow(interp, mainWin, name, NULL);
    EXPECT_NE(winPtr, nullptr) << Result();
    if (winPtr != nullptr && colormap != None) {
        Zel_SetWindowColormap(winPtr, colormap);
    }
    return winPtr;
}

/* The slot names are macros here, as in the module: reach them by the
 * member names themselves. */
#pragma push_macro("ZelPutImage")
#pragma push_macro("XAllocColor")
#undef ZelPutImage
#undef XAllocColor

namespace {

// The slot functions have no argument for an object, so they find it here; one recorder of a kind
// can live at a time.
PutImageCounter *counting;
AllocColorRecorder *recording;

void
countingPut(unsigned long *colors, int ncolors, Display *display, Drawable d, GC gc,
            XImage *image, int srcX, int srcY, int dstX, int dstY, unsigned int width,
            unsigned int height)
{
    counting->strips.push_back({dstX, dstY, (int)width, (int)height});
    // Goes through the saved table, since the module's pointer leads back to this function.
    counting->table.real->ZelPutImage(colors, ncolors, display, d, gc, image, srcX, srcY, dstX,
                                      dstY, width, height);
}

int
recordingAlloc(Display *display, Colormap colormap, XColor *color)
{
    // Copied before the call, because XAllocColor overwrites the colour with what it allocated.
    recording->asked.push_back(*color);
    return recording->table.real->XAllocColor(display, colormap, color);
}

} // namespace

PutImageCounter::PutImageCounter()
{
    counting = this;
    table.copy.ZelPutImage = countingPut;
}

PutImageCounter::~PutImageCounter()
{
    counting = nullptr;
}

AllocColorRecorder::AllocColorRecorder()
{
    recording = this;
    table.copy.XAllocColor = recordingAlloc;
}

AllocColorRecorder::~AllocColorRecorder()
{
    recording = nullptr;
}

#pragma pop_macro("XAllocColor")
#pragma pop_macro("ZelPutImage")
