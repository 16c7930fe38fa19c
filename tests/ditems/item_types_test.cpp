// The registry of item types and the generic item operations; what the
// types share for drawing: the GCs of the state flags, the place of an
// item in a box by its anchor and the background fill.
#include "ditems_fixture.h"

#include "zel/orb_options.h"

namespace {

using ItemTypes = DItemTest;

// Looking up "window" gives the head of the list, and following next from there reaches the
// others; starting from an older type would show only the part behind it. The type numbers are
// independent of this order: the chain reads 3, 2, 4, 1, so code must not take a position in the
// chain for a number.
TEST_F(ItemTypes, TheRegistryHoldsTheFourTypesNewestFirst)
{
    std::vector<std::string> chain;
    for (OrbDItemType *t = Orb_GetDItemType(nullptr, "window"); t != nullptr; t = t->next) {
        chain.push_back(t->name);
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"window", "imagetext", "image", "text"}));
    const struct {
        const char *name;
        int type;
    } numbers[] = {{"text", 1}, {"imagetext", 2}, {"window", 3}, {"image", 4}};
    for (const auto &n : numbers) {
        // An ASSERT, because the next line dereferences the result of the same lookup.
        ASSERT_NE(Orb_GetDItemType(nullptr, n.name), nullptr) << n.name;
        EXPECT_EQ(Orb_GetDItemType(nullptr, n.name)->type, n.type) << n.name;
    }
}

TEST_F(ItemTypes, ALookupTakesWholeNamesOnly)
{
    // A prefix, another case, a longer word and the empty string. Each is looked up without an
    // interpreter first, and on the second pass that result is empty only because reading the
    // message of the pass before also cleared it.
    for (const char *name : {"tex", "Text", "texts", ""}) {
        EXPECT_EQ(Orb_GetDItemType(nullptr, name), nullptr) << name;
        EXPECT_EQ(Result(), "") << "no interpreter, no message";
        EXPECT_EQ(Orb_GetDItemType(interp, name), nullptr) << name;
        EXPECT_EQ(Result(), std::string("unknown display type \"") + name + "\"");
    }
}

TEST_F(ItemTypes, AnUnknownTypeCreatesNothing)
{
    EXPECT_EQ(Create("nosuch"), nullptr);
    EXPECT_EQ(Result(), "unknown display type \"nosuch\"");
    // The default style of a window is named "style", the window's path, a colon and the type.
    // Finding none for .t shows that the type is looked up before a style is made.
    EXPECT_EQ(Style("style.t:text"), nullptr) << "not even a default style";
}

TEST_F(ItemTypes, TheGenericOperationsReachTheType)
{
    OrbDItem *item = Create("text");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->base.itemType, Orb_GetDItemType(nullptr, "text"));
    // The item points at the holder's own record, so the holder has to stay in place as long as
    // the item is used.
    EXPECT_EQ(item->base.dispData, &holder->dispData);
    EXPECT_EQ(item->base.clientData, nullptr);
    EXPECT_EQ(Configure(item, {"-text", "hello"}), 0) << Result();
    int width = item->base.size[0];
    EXPECT_GT(width, 4);
    // The width is wiped first, so that only a real recalculation through the type can bring it
    // back.
    item->base.size[0] = 0;
    Orb_DItemCalculateSize(item);
    EXPECT_EQ(item->base.size[0], width);
    EXPECT_STREQ(Orb_DItemComponent(item, 1, 1), "body");
}

// A widget record's -itemtype: the type of its new items.
struct ListRecord {
    OrbDispData dispData;
    OrbDItemType *itemType;
};

// The custom entry hands the value to orbDItemTypeOption, which reads and writes the field at the
// given offset. "text" is the default, and the END entry closes the table.
Zel_ConfigSpec listSpecs[] = {
    {ZEL_CONFIG_CUSTOM, "-itemtype", "itemType", "ItemType", "text",
     offsetof(ListRecord, itemType), 0, &orbDItemTypeOption},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

TEST_F(ItemTypes, TheItemTypeOptionOfAWidget)
{
    // The record starts zeroed and the first call gives no words, so the type found afterwards can
    // only come from the table's default.
    ListRecord list = {};
    ASSERT_EQ(Zel_ConfigureWidget(interp, widget, listSpecs, 0, nullptr, (char *)&list, 0), 0);
    EXPECT_EQ(list.itemType, Orb_GetDItemType(nullptr, "text")) << "the default";
    ASSERT_EQ(Zel_ConfigureWidget(interp, widget, listSpecs, 2, Words({"-itemtype", "window"}),
                                  (char *)&list, 0),
              0);
    EXPECT_EQ(list.itemType, Orb_GetDItemType(nullptr, "window"));
    ASSERT_EQ(Zel_ConfigureValue(interp, widget, listSpecs, (char *)&list, "-itemtype", 0), 0);
    EXPECT_EQ(Result(), "window");

    // An empty value does not mean "no type" here. It is looked up like a name, fails, and leaves
    // the field as it was.
    EXPECT_EQ(Zel_ConfigureWidget(interp, widget, listSpecs, 2, Words({"-itemtype", ""}),
                                  (char *)&list, 0),
              1);
    EXPECT_EQ(Result(), "unknown display type \"\"");
    EXPECT_EQ(list.itemType, Orb_GetDItemType(nullptr, "window")) << "kept";

    // Called directly with a null value, the parse procedure does what the empty string cannot: it
    // succeeds and clears the field. The print procedure then has to cope with a null type.
    EXPECT_EQ(OrbDItemParseProc(nullptr, interp, widget, nullptr, (char *)&list,
                                offsetof(ListRecord, itemType)),
              0);
    EXPECT_EQ(list.itemType, nullptr) << "no value stores no type";
    Mox_FreeProc *freeProc = nullptr;
    EXPECT_EQ(OrbDItemPrintProc(nullptr, widget, (char *)&list, offsetof(ListRecord, itemType),
                                &freeProc),
              nullptr);
}

TEST_F(ItemTypes, AnItemKeepsItsOwnType)
{
    OrbDItem *item = Create("text");
    // Naming the type the item already has is accepted and changes nothing; the options after it
    // are still applied.
    EXPECT_EQ(Configure(item, {"-itemtype", "text", "-text", "a"}), 0) << Result();
    EXPECT_EQ(Configure(item, {"-itemtype", "image"}), 1);
    EXPECT_EQ(Result(), "can't change the display type of an item from \"text\" to \"image\"");
    EXPECT_EQ(item->base.itemType, Orb_GetDItemType(nullptr, "text"));
    EXPECT_EQ(Configure(item, {"-itemtype", ""}), 1);
    EXPECT_EQ(Result(), "unknown display type \"\"");
}

// Anchors as the core numbers them, in a box at (10, 20) of 30 x 40 for
// an item of 19 x 29: 11 pixels to spare each way.
TEST_F(ItemTypes, AnAnchorPlacesAnItemInItsBox)
{
    // The near edges give 10 and 20, the far ones 10 + 11 = 21 and 20 + 11 = 31. Centring 11 spare
    // pixels rounds down across and up downwards: 10 + 5 = 15, but 20 + 6 = 26. The last row, 42,
    // is no anchor and lands where SE does.
    const struct {
        int anchor;
        int x, y;
    } cases[] = {
        {ZEL_ANCHOR_N, 15, 20},  {ZEL_ANCHOR_NE, 21, 20}, {ZEL_ANCHOR_E, 21, 26},
        {ZEL_ANCHOR_SE, 21, 31}, {ZEL_ANCHOR_S, 15, 31},  {ZEL_ANCHOR_SW, 10, 31},
        {ZEL_ANCHOR_W, 10, 26},  {ZEL_ANCHOR_NW, 10, 20}, {ZEL_ANCHOR_CENTER, 15, 26},
        {42, 21, 31},
    };
    for (const auto &c : cases) {
        // No expected place is -1, so a coordinate left unset would show.
        int x = -1, y = -1;
        OrbDItemGetAnchor(c.anchor, 10, 20, 30, 40, 19, 29, &x, &y);
        EXPECT_EQ(x, c.x) << "anchor " << c.anchor;
        EXPECT_EQ(y, c.y) << "anchor " << c.anchor;
    }
}

TEST_F(ItemTypes, CentringSplitsTheSpareRoom)
{
    const struct {
        int boxWidth, boxHeight, x, y;
    } cases[] = {
        {10, 20, 0, 5},  // 10 taller: 5 down
        {10, 21, 0, 6},  // 11 taller: the odd pixel above
        {21, 10, 5, 0},  // 11 wider: 5 right
        {5, 5, 0, 0},    // larger than the box: at its edge
    };
    for (const auto &c : cases) {
        int x, y;
        OrbDItemGetAnchor(ZEL_ANCHOR_CENTER, 0, 0, c.boxWidth, c.boxHeight, 10, 10, &x, &y);
        EXPECT_EQ(x, c.x) << c.boxWidth << " x " << c.boxHeight;
        EXPECT_EQ(y, c.y) << c.boxWidth << " x " << c.boxHeight;
    }
    int x, y;
    // Each direction is held to the edge on its own: the spare width is 5 - 10 = -5, taken as 0,
    // giving x = 3, while the spare height 5 - 2 = 3 still moves the item to 4 + 3 = 7.
    OrbDItemGetAnchor(ZEL_ANCHOR_SE, 3, 4, 5, 5, 10, 2, &x, &y);
    EXPECT_EQ(x, 3) << "too wide: at the left edge whatever the anchor";
    EXPECT_EQ(y, 7);
}

TEST_F(ItemTypes, TheStateFlagsChooseTheGCs)
{
    OrbDItem *item = Create("text");
    ASSERT_EQ(Configure(item, {}), 0);
    OrbStateLook *look = ((OrbColorStyle *)item->base.style)->colors;
    // The low four bits ask for a background and the high four for a foreground, in the order
    // normal, active, selected, disabled from the lowest bit. With several bits set, selected wins
    // over disabled, disabled over active and active over normal: 0xbb lacks the selected bits and
    // gives disabled. A half without bits gives no GC.
    const struct {
        int flags;
        int back, fore;  // states, -1 none
    } cases[] = {
        {0x11, ORB_DITEM_NORMAL, ORB_DITEM_NORMAL},
        {0x44, ORB_DITEM_SELECTED, ORB_DITEM_SELECTED},
        {0x22, ORB_DITEM_ACTIVE, ORB_DITEM_ACTIVE},
        {0x88, ORB_DITEM_DISABLED, ORB_DITEM_DISABLED},
        {0xff, ORB_DITEM_SELECTED, ORB_DITEM_SELECTED},
        {0xbb, ORB_DITEM_DISABLED, ORB_DITEM_DISABLED},
        {0x33, ORB_DITEM_ACTIVE, ORB_DITEM_ACTIVE},
        {0x10, -1, ORB_DITEM_NORMAL},
        {0x04, ORB_DITEM_SELECTED, -1},
        {0x00, -1, -1},
    };
    for (const auto &c : cases) {
        // A value that is neither null nor a real GC, so a null read afterwards was written by the
        // call.
        GC back = (GC)1, fore = (GC)1;
        OrbGetDItemStateGCs(item, &back, &fore, c.flags);
        EXPECT_EQ(back, c.back < 0 ? nullptr : look[c.back].backGC) << std::hex << c.flags;
        EXPECT_EQ(fore, c.fore < 0 ? nullptr : look[c.fore].foreGC) << std::hex << c.flags;
    }
    // If the states shared one GC, the comparisons above could not tell a wrong choice from a
    // right one.
    EXPECT_NE(look[ORB_DITEM_NORMAL].backGC, look[ORB_DITEM_SELECTED].backGC);
}

TEST_F(ItemTypes, TheBackgroundFillsTheBoxInTheStateColour)
{
    OrbDItem *item = Create("text");
    ASSERT_EQ(Configure(item, {}), 0);
    OrbDItemStyle *style = item->base.style;
    Mox_ResetResult(interp);
    ASSERT_EQ(style->base.diType->styleConfigureProc(
                  style, 4, Words({"-background", "#ff0000", "-selectbackground", "#0000ff"}),
                  ZEL_CONFIG_ARGV_ONLY),
              0)
        << Result();
    unsigned long paper = Pixel("#ffffff");
    Pixmap p = Paper(20, 10, paper);
    // The box covers x 2 to 6 and y 3 to 6, so the points below are its first and last pixels and
    // then the first ones outside it on the right and at the bottom.
    Orb_DItemDrawBackground(p, nullptr, item, 2, 3, 5, 4, 0x01);
    EXPECT_EQ(Pel(p, 2, 3), (LONG)Pixel("#ff0000"));
    EXPECT_EQ(Pel(p, 6, 6), (LONG)Pixel("#ff0000"));
    EXPECT_EQ(Pel(p, 7, 3), (LONG)paper);
    EXPECT_EQ(Pel(p, 2, 7), (LONG)paper);
    Orb_DItemDrawBackground(p, nullptr, item, 2, 3, 5, 4, 0x04);
    EXPECT_EQ(Pel(p, 4, 4), (LONG)Pixel("#0000ff"));
    // 0x10 carries only a foreground bit. The box is moved to untouched paper, where a fill would
    // be seen.
    Orb_DItemDrawBackground(p, nullptr, item, 10, 0, 5, 4, 0x10);
    EXPECT_EQ(Pel(p, 12, 2), (LONG)paper) << "no background asked for";

    OrbDItem *window = Create("window");
    ASSERT_EQ(Configure(window, {}), 0);
    Orb_DItemDrawBackground(p, nullptr, window, 10, 0, 5, 4, 0x01);
    EXPECT_EQ(Pel(p, 12, 2), (LONG)paper) << "window items have no background";
}

} // namespace
