// The slot lists are the interface every module is compiled against.
// The compiler pins each slot to its number (zel/vtabs.h); these tests pin
// what the compiler cannot see: each list is numbered without gaps and
// follows the ASCII order of its names, so a function put in the wrong
// place is caught even when the numbers were edited to match.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "zel/api.h"

namespace {

struct Slot {
    int number;
    std::string name;
    bool data;
};

std::vector<Slot>
readSlots(const std::string &table)
{
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/include/zel/vtab/" + table + ".def");
    EXPECT_TRUE(in) << table;
    std::regex fn(R"(^ZEL_FN\w*\((\d+), .*?, (\w+), \()");
    std::regex data(R"(^ZEL_DATA\((\d+), .*, (\w+)\)\s*$)");
    std::vector<Slot> slots;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, fn)) {
            slots.push_back({std::stoi(m[1]), m[2], false});
        } else if (std::regex_search(line, m, data)) {
            slots.push_back({std::stoi(m[1]), m[2], true});
        }
    }
    return slots;
}

const std::map<std::string, int> kTables = {
    {"ZelVtab", 150}, {"ZelintVtab", 71}, {"LangVtab", 142},
    {"ZelglueVtab", 12}, {"XlibVtab", 106}, {"ZeloptionVtab", 5},
    {"OrbVtab", 29}, {"OrbintVtab", 42}, {"OrbimgxpmVtab", 7},
};

TEST(SlotLists, NumberedWithoutGapsAndDataFirst)
{
    for (const auto &[table, count] : kTables) {
        std::vector<Slot> slots = readSlots(table);
        ASSERT_EQ((int)slots.size(), count) << table;
        bool functions = false;
        for (int i = 0; i < count; i++) {
            EXPECT_EQ(slots[i].number, i) << table << " " << slots[i].name;
            if (!slots[i].data) functions = true;
            EXPECT_FALSE(functions && slots[i].data)
                << table << ": data slot " << i << " after a function";
        }
    }
}

TEST(SlotLists, FunctionsFollowAsciiOrder)
{
    // ZelVtab's "Zel_ZelCmd" keeps the slot that its earlier name held,
    // between Zel_StrictMotif and Zel_ToplevelCmd.
    const std::map<std::string, std::string> kept = {{"ZelVtab", "Zel_ZelCmd"}};
    for (const auto &[table, count] : kTables) {
        std::string previous;
        for (const Slot &slot : readSlots(table)) {
            if (slot.data) continue;
            auto k = kept.find(table);
            if (k != kept.end() && k->second == slot.name) continue;
            EXPECT_LT(previous, slot.name) << table;
            previous = slot.name;
        }
    }
}

TEST(SlotLists, TablesAreSlotsOfPointerSize)
{
    EXPECT_EQ(sizeof(ZelVtab), 150 * sizeof(void *));
    EXPECT_EQ(sizeof(XlibVtab), 106 * sizeof(void *));
    EXPECT_EQ(offsetof(LangVtab, Mox_Panic), 112 * sizeof(void *));
    EXPECT_EQ(offsetof(ZelglueVtab, MakeCommandXSUB), 4 * sizeof(void *));
    EXPECT_EQ(offsetof(XlibVtab, XGetWMColormapWindows), 44 * sizeof(void *));
    EXPECT_EQ(offsetof(XlibVtab, XGetWindowAttributes), 45 * sizeof(void *));
    EXPECT_EQ(offsetof(XlibVtab, _XInitImageFuncPtrs), 105 * sizeof(void *));
    EXPECT_EQ(offsetof(OrbintVtab, orbNormalUid), 3 * sizeof(void *));
}

TEST(SlotLists, EveryPublishedSlotIsFilled)
{
#define ZEL_CHECK_FILLED(table, slots)                         \
    {                                                          \
        void **words = (void **)table##Get();                  \
        for (int i = 0; i < (slots); i++)                      \
            EXPECT_NE(words[i], nullptr) << #table " slot " << i; \
    }
    ZEL_FOR_EACH_VTAB(ZEL_CHECK_FILLED)
#undef ZEL_CHECK_FILLED
}

} // namespace
