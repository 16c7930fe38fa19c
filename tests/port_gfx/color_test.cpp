/*
 * color_test.cpp --
 *
 *	Colour specifications, the name table and pixel allocation on the
 *	default device, which has no palette manager: pixels there come from
 *	the shared colour table, which in its RGB form is the colour itself.
 */
#include "port_fixture.h"

#include "os2/color/color.h"

namespace {

class ColorTest : public PortTest {};

struct Expect {
    unsigned long pixel;
    unsigned short red, green, blue;
};

TEST_F(ColorTest, HexSpecifications)
{
    struct Case {
        const char *spec;
        Expect want;
    };
    const Case cases[] = {
        {"#FFF", {0xF0F0F0, 0xF000, 0xF000, 0xF000}},
        {"#fff", {0xF0F0F0, 0xF000, 0xF000, 0xF000}},
        {"#FFFFFF", {0xFFFFFF, 0xFF00, 0xFF00, 0xFF00}},
        {"#102030", {0x102030, 0x1000, 0x2000, 0x3000}},
        {"#123456789", {0x124578, 0x1200, 0x4500, 0x7800}},
        {"#123456789ABC", {0x12569A, 0x1200, 0x5600, 0x9A00}},
    };
    for (const Case &c : cases) {
        XColor color = {};
        ASSERT_EQ(XParseColor(display, None, c.spec, &color), 1) << c.spec;
        EXPECT_EQ(color.pixel, c.want.pixel) << c.spec;
        EXPECT_EQ(color.red, c.want.red) << c.spec;
        EXPECT_EQ(color.green, c.want.green) << c.spec;
        EXPECT_EQ(color.blue, c.want.blue) << c.spec;
    }
}

TEST_F(ColorTest, MalformedHexSpecificationsFail)
{
    const char *bad[] = {
        "#", "#FFFF", "#FF", "#12345", "#12G", "#12 345", "#0x1234",
        "#1234567890ABC",      /* 13 digits */
        "#123456789ABCDEF",    /* 5 digits a component */
        "#123456789012345678", /* 6 digits a component */
    };
    for (const char *spec : bad) {
        XColor color = {0x77, 1, 2, 3, 0, 0};
        EXPECT_EQ(XParseColor(display, None, spec, &color), 0) << spec;
        EXPECT_EQ(color.pixel, 0x77UL) << spec << " leaves the colour alone";
    }
}

TEST_F(ColorTest, NamesOfTheX11Database)
{
    struct Case {
        const char *name;
        unsigned long rgb;
    };
    const Case cases[] = {
        {"gray", 0xBEBEBE},       {"grey", 0xBEBEBE},         {"green", 0x00FF00},
        {"navy", 0x000080},       {"snow4", 0x8B8989},        {"light grey", 0xD3D3D3},
        {"LightGoldenrod", 0xEEDD82}, {"GhostWhite", 0xF8F8FF}, {"ghost white", 0xF8F8FF},
        {"GHOSTWHITE", 0xF8F8FF}, {"ghostwhite", 0xF8F8FF},   {"gray50", 0x7F7F7F},
        {"grey90", 0xE5E5E5},     {"gray100", 0xFFFFFF},      {"DarkOliveGreen4", 0x6E8B3D},
    };
    for (const Case &c : cases) {
        XColor color = {};
        color.pad = 9;
        ASSERT_EQ(XParseColor(display, None, c.name, &color), 1) << c.name;
        EXPECT_EQ(color.pixel, c.rgb) << c.name;
        EXPECT_EQ(color.red, (c.rgb >> 16) << 8) << c.name;
        EXPECT_EQ(color.blue, (c.rgb & 0xFF) << 8) << c.name;
        EXPECT_EQ(color.pad, 0) << c.name;
    }
}

/* Blanks count, a name as long as the key buffer or longer is simply
 * unknown, and so are the names that later databases added to the
 * classic X11 set. */
TEST_F(ColorTest, UnknownNamesFail)
{
    std::string tooLong = "LightGoldenrodYellowLightGoldenrodYellow";
    std::string keySized(ZEL_OS2_COLOR_KEY_SIZE, 'a');
    const std::string names[] = {"ghostwhite ", "ghost  white", "nocolour", "", tooLong,
                                 keySized, "light" + std::string(200, ' ') + "grey",
                                 "DarkRed", "dark grey", "LightGreen", "DebianRed"};
    for (const std::string &name : names) {
        XColor color = {};
        EXPECT_EQ(XParseColor(display, None, name.c_str(), &color), 0) << "'" << name << "'";
        EXPECT_EQ(XAllocNamedColor(display, display->screens[0].cmap, name.c_str(), &color,
                                   &color),
                  0)
            << name;
    }
}

/* The system colours come from the platform when the table is built. */
TEST_F(ColorTest, SystemColoursOfThePlatform)
{
    XColor face = {};
    ASSERT_EQ(XParseColor(display, None, "SystemButtonFace", &face), 1);
    EXPECT_EQ(face.pixel, kButtonFace);
    ASSERT_EQ(XParseColor(display, None, "systembuttonface", &face), 1);
    EXPECT_EQ(face.pixel, kButtonFace);

    XColor text = {};
    ASSERT_EQ(XParseColor(display, None, "SystemMenuText", &text), 1);
    XColor button = {};
    ASSERT_EQ(XParseColor(display, None, "SystemButtonText", &button), 1);
    EXPECT_EQ(text.pixel, button.pixel) << "one system colour under two names";
    EXPECT_EQ(text.pixel, (unsigned long)WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONTEXT, 0));
}

TEST_F(ColorTest, NamedColourKeepsTheDatabaseColourInTheFirstOutput)
{
    XColor screen = {}, exact = {};
    Colormap cmap = display->screens[0].cmap;
    ASSERT_EQ(XAllocNamedColor(display, cmap, "SteelBlue", &screen, &exact), 1);
    EXPECT_EQ(screen.pixel, 0x4682B4UL);
    EXPECT_EQ(screen.red, 0x4600);
    EXPECT_EQ(exact.pixel, 0x4682B4UL) << "the allocated pixel, the colour itself here";
    EXPECT_EQ(XAllocNamedColor(display, cmap, "#4682B4", &screen, &exact), 0)
        << "no hexadecimal forms among names";
}

/* Without a palette manager a colour the table has already (in RGB form,
 * every colour) is answered by its index and the table does not grow. */
TEST_F(ColorTest, SharedTableAnswersWithoutGrowing)
{
    LONG entries = zelOS2.lctEntries;
    XColor color = {};
    color.red = 0x1200;
    color.green = 0x3400;
    color.blue = 0x5600;
    ASSERT_EQ(XAllocColor(display, display->screens[0].cmap, &color), 1);
    EXPECT_EQ(color.pixel, 0x123456UL);
    EXPECT_EQ(zelOS2.lctEntries, entries);
    XFreeColors(display, display->screens[0].cmap, &color.pixel, 1, 0);
    ASSERT_EQ(XAllocColor(display, display->screens[0].cmap, &color), 1)
        << "freeing does nothing in this mode";
}

} // namespace
