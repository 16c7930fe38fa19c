// Uids are compared by address everywhere, so equal texts must give one
// pointer for the life of the process, however much the registry grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/api.h"

TEST(Uid, EqualTextsShareOnePointer)
{
    std::string a = "normal", b = "normal";
    EXPECT_EQ(Zel_GetUid(a.c_str()), Zel_GetUid(b.c_str()));
    EXPECT_NE(Zel_GetUid("normal"), Zel_GetUid("Normal"));
    EXPECT_NE((const void *)Zel_GetUid(a.c_str()), (const void *)a.c_str());
    EXPECT_STREQ(Zel_GetUid("disabled"), "disabled");
}

TEST(Uid, PointersSurviveGrowth)
{
    Zel_Uid first = Zel_GetUid("first-of-many");
    std::vector<Zel_Uid> uids;
    for (int i = 0; i < 100000; i++) {
        uids.push_back(Zel_GetUid(("uid" + std::to_string(i)).c_str()));
    }
    EXPECT_EQ(Zel_GetUid("first-of-many"), first);
    EXPECT_STREQ(first, "first-of-many");
    EXPECT_EQ(Zel_GetUid("uid4711"), uids[4711]);
}

TEST(Uid, EmptyTextIsAUid)
{
    EXPECT_EQ(Zel_GetUid(""), Zel_GetUid(""));
    EXPECT_STREQ(Zel_GetUid(""), "");
}
