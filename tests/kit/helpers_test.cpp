// The kit's small helpers on their own: where anchored contents sit,
// a text field given a new text, and checks run one after another with
// the first failure standing.
#include "kit_fixture.h"

namespace {

struct AnchorCase {
    int anchor;
    int x, y;
};

TEST(KitAnchor, ContentsSitAtTheirEdgeOrInTheMiddle)
{
    /* A block of 20 x 10 in a window of 100 x 50, 3 and 4 from the edges,
     * with 8 pixels of lead. */
    const AnchorCase cases[] = {
        {ZEL_ANCHOR_NW, 11, 4},     {ZEL_ANCHOR_N, 44, 4},      {ZEL_ANCHOR_NE, 77, 4},
        {ZEL_ANCHOR_W, 11, 20},     {ZEL_ANCHOR_CENTER, 44, 20}, {ZEL_ANCHOR_E, 77, 20},
        {ZEL_ANCHOR_SW, 11, 36},    {ZEL_ANCHOR_S, 44, 36},     {ZEL_ANCHOR_SE, 77, 36},
    };
    for (const AnchorCase &c : cases) {
        int x, y;
        ZelKitAnchor(c.anchor, 100, 50, 3, 4, 8, 20, 10, &x, &y);
        EXPECT_EQ(x, c.x) << "anchor " << c.anchor;
        EXPECT_EQ(y, c.y) << "anchor " << c.anchor;
    }
    int x, y;
    ZelKitAnchor(99, 100, 50, 3, 4, 0, 20, 10, &x, &y);
    EXPECT_EQ(x, 40) << "an anchor out of range counts as the centre";
    EXPECT_EQ(y, 20);
}

TEST(KitText, ANewTextReplacesTheFieldsOwnCopy)
{
    char *field = NULL;
    char given[] = "first";
    ZelKitReplaceText(&field, given);
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field, given) << "a copy";
    EXPECT_STREQ(field, "first");
    ZelKitReplaceText(&field, "");
    EXPECT_STREQ(field, "");
    free(field);
}

int
failFirst(ZelKitWidget *, Mox_Interp *interp)
{
    Mox_AppendResult(interp, "first", NULL);
    return MOX_ERROR;
}

int checkRuns;

int
failSecond(ZelKitWidget *, Mox_Interp *interp)
{
    checkRuns++;
    Mox_AppendResult(interp, "second", NULL);
    return MOX_ERROR;
}

TEST_F(KitTest, ChecksAfterAFailureRunButTheFirstMessageStands)
{
    Probe *probe = NewProbe("p");
    ASSERT_NE(probe, nullptr) << Result();
    Result();
    checkRuns = 0;
    int status = ZelKitCheckMore(&probe->kit, interp, failFirst, MOX_OK);
    status = ZelKitCheckMore(&probe->kit, interp, failSecond, status);
    EXPECT_EQ(status, MOX_ERROR);
    EXPECT_EQ(checkRuns, 1) << "the later check ran";
    EXPECT_EQ(Result(), "first");
    EXPECT_EQ(ZelKitCheckMore(&probe->kit, interp, failSecond, MOX_OK), MOX_ERROR);
    EXPECT_EQ(Result(), "second") << "a check that fails first speaks";
}

} // namespace
