/*
 * pictures_test.cpp --
 *
 *	The built-in pictures as data: every bitmap has its size in rows of
 *	'#' and '.', every XPM array is sound (its header, one character per
 *	pixel, a colour for every key of its rows) and, but for minusarm and
 *	plusarm, has a key whose colour is "None" under "s" and "c".
 */
#include <gtest/gtest.h>

#include "ext/Pixmap/xpm_int.h"

#include <set>
#include <stdio.h>
#include <string.h>

namespace {

// Gives the entry whose name is exactly the one asked for, or null when there is none, so callers
// check the pointer before they use it.
const XpmBuiltinImage *
find(const char *name)
{
    for (int i = 0; i < xpmBuiltinImageCount; i++) {
        if (strcmp(xpmBuiltinImages[i].name, name) == 0) {
            return &xpmBuiltinImages[i];
        }
    }
    return nullptr;
}

TEST(BuiltinPictures, ThirtyBitmapsAndThirteenPixmaps)
{
    int bitmaps = 0, pixmaps = 0;
    for (int i = 0; i < xpmBuiltinImageCount; i++) {
        // A comparison adds 0 or 1. The two kinds are counted apart because one entry may hold
        // both: "plus" has a bitmap as well as a pixmap.
        bitmaps += xpmBuiltinImages[i].bitmapRows != NULL;
        pixmaps += xpmBuiltinImages[i].pixmap != NULL;
    }
    EXPECT_EQ(bitmaps, 30);
    EXPECT_EQ(pixmaps, 13);
}

TEST(BuiltinPictures, BitmapsAreRowsOfTheirSize)
{
    for (int i = 0; i < xpmBuiltinImageCount; i++) {
        const XpmBuiltinImage &image = xpmBuiltinImages[i];
        if (image.bitmapRows == NULL) {
            continue;
        }
        for (int y = 0; y < image.bitmapHeight; y++) {
            const char *row = image.bitmapRows[y];
            ASSERT_EQ(strlen(row), (size_t)image.bitmapWidth) << image.name << " row " << y;
            // strspn gives the length of the leading run of '#' and '.', which equals the row's
            // length only when no other character occurs in it.
            EXPECT_EQ(strspn(row, "#."), strlen(row)) << image.name << " row " << y;
        }
        EXPECT_NE(image.bitmapRows[0], nullptr);
    }
}

TEST(BuiltinPictures, PixmapsHaveTheirSizesAndColours)
{
    struct Want {
        const char *name;
        int width, height, colours;
    } wants[] = {
        {"act_fold", 16, 12, 4}, {"file", 12, 12, 3},     {"folder", 16, 12, 3},
        {"info", 32, 32, 3},     {"minus", 9, 9, 2},      {"minusarm", 9, 9, 3},
        {"no_entry", 32, 32, 4}, {"openfold", 16, 12, 3}, {"plus", 9, 9, 2},
        {"plusarm", 9, 9, 3},    {"srcfile", 12, 12, 3},  {"textfile", 12, 12, 3},
        {"warning", 32, 32, 3},
    };
    for (const Want &want : wants) {
        const XpmBuiltinImage *image = find(want.name);
        // The later steps read through this pointer, so a missing picture ends the test here.
        ASSERT_TRUE(image != nullptr && image->pixmap != NULL) << want.name;
        const char **lines = image->pixmap;
        int width, height, colours, cpp;
        // The counts read here bound the loops and indexes below, so the test cannot go on without
        // all four.
        ASSERT_EQ(sscanf(lines[0], "%d %d %d %d", &width, &height, &colours, &cpp), 4);
        EXPECT_EQ(width, want.width) << want.name;
        EXPECT_EQ(height, want.height) << want.name;
        EXPECT_EQ(colours, want.colours) << want.name;
        // The checks below take the first character of a colour line as the whole key, which holds
        // only for one character per pixel.
        EXPECT_EQ(cpp, 1) << want.name;

        std::set<char> keys;
        bool transparent = false;
        for (int i = 1; i <= colours; i++) {
            // A set drops duplicates, so its size falls short of the number of colours when two
            // lines share a key.
            keys.insert(lines[i][0]);
            // Past the key the text must match exactly, spaces included, for the colour to count
            // as the transparent one.
            transparent |= strcmp(lines[i] + 1, " s None c None") == 0;
        }
        EXPECT_EQ(keys.size(), (size_t)colours) << want.name << ": keys of their own";
        // Among the names wanted here, "arm" occurs in minusarm and plusarm alone; "warning" has
        // "arn".
        bool arm = strstr(want.name, "arm") != NULL;
        EXPECT_EQ(transparent, !arm) << want.name;
        for (int y = 0; y < height; y++) {
            const char *row = lines[1 + colours + y];
            ASSERT_EQ(strlen(row), (size_t)width) << want.name << " row " << y;
            for (const char *p = row; *p != '\0'; p++) {
                EXPECT_TRUE(keys.count(*p)) << want.name << " row " << y << " key '" << *p << "'";
            }
        }
    }
}

TEST(BuiltinPictures, ThePlusBitmapIsAPlusInABox)
{
    const XpmBuiltinImage *plus = find("plus");
    ASSERT_NE(plus, nullptr);
    EXPECT_STREQ(plus->bitmapRows[0], "#########");
    // Row 4, the middle of nine, holds the bar across, and row 2 shows the upright in column 4.
    // Both stay clear of the frame by one pixel.
    EXPECT_STREQ(plus->bitmapRows[4], "#.#####.#");
    EXPECT_STREQ(plus->bitmapRows[2], "#...#...#");
}

} // namespace
