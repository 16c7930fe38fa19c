// Tag records: creation with the next priority, lookup with and without
// a message, sorting by priority and changing a priority.
#include <algorithm>
#include <random>

#include "text_fixture.h"

TEST_F(TextTest, NewTagsTakeTheNextPriority)
{
    ZelTextTag *selPtr = ZelTextCreateTag(text, "sel");
    ZelTextTag *tagPtr = ZelTextCreateTag(text, "t");
    EXPECT_EQ(selPtr->priority, 0);
    EXPECT_EQ(tagPtr->priority, 1);
    // A name already in use returns the existing record, which is why numTags is 2 after three
    // calls.
    EXPECT_EQ(ZelTextCreateTag(text, "sel"), selPtr);
    EXPECT_EQ(text->numTags, 2);
    EXPECT_STREQ(tagPtr->name, "t");
    EXPECT_EQ(tagPtr->relief, ZEL_RELIEF_FLAT);
    EXPECT_EQ(tagPtr->tagRootPtr, nullptr);
    EXPECT_EQ(tagPtr->toggleCount, 0);
    EXPECT_EQ(tagPtr->border, nullptr);
    EXPECT_EQ(tagPtr->affectsDisplay, 0);
}

TEST_F(TextTest, FindingATagThatDoesNotExist)
{
    ZelTextTag *tagPtr = ZelTextCreateTag(text, "t");
    EXPECT_EQ(ZelTextFindTag(NULL, text, "t"), tagPtr);
    EXPECT_EQ(ZelTextFindTag(NULL, text, "nosuch"), nullptr);

    // Opens a Perl scope, so that temporary values made by the interpreter calls are released at
    // FREETMPS.
    dTHX;
    ENTER;
    SAVETMPS;
    Mox_Interp *interp = Mox_CreateInterp();
    // The successful lookup comes before the failing one: it has to leave the result empty, and
    // nothing clears the result between the two.
    EXPECT_EQ(ZelTextFindTag(interp, text, "t"), tagPtr);
    EXPECT_STREQ(Mox_GetResult(interp), "");
    EXPECT_EQ(ZelTextFindTag(interp, text, "nosuch"), nullptr);
    EXPECT_STREQ(Mox_GetResult(interp), "tag \"nosuch\" isn't defined in text widget");
    Mox_DeleteInterp(interp);
    FREETMPS;
    LEAVE;
}

// Short arrays take the selection sort, 20 and more the library's.
TEST_F(TextTest, SortingTagsByPriority)
{
    // A fixed seed gives the same random numbers in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int count : {0, 1, 2, 5, 19, 20, 40}) {
        // Sized once before any address is taken; growing the vector later would leave the
        // pointers in array dangling.
        std::vector<ZelTextTag> tags(count);
        std::vector<ZelTextTag *> array;
        for (int i = 0; i < count; i++) {
            // The priorities are 0 to count - 1 without gaps, so after sorting each tag must stand
            // at the position equal to its priority.
            tags[i].priority = i;
            array.push_back(&tags[i]);
        }
        std::shuffle(array.begin(), array.end(), rng);
        SortTags(count, array.data());
        for (int i = 0; i < count; i++) {
            EXPECT_EQ(array[i]->priority, i) << count << " tags";
        }
    }
}

TEST_F(TextTest, ChangingAPriorityKeepsThemDense)
{
    ZelTextTag *tags[4];
    for (int i = 0; i < 4; i++) {
        tags[i] = ZelTextCreateTag(text, ("t" + std::to_string(i)).c_str());
    }
    auto priorities = [&] {
        std::vector<int> p;
        for (ZelTextTag *tagPtr : tags) {
            p.push_back(tagPtr->priority);
        }
        return p;
    };
    // t2 goes from 2 to 0, and the tags it passes, t0 and t1, each move up by one.
    ChangeTagPriority(text, tags[2], 0);
    EXPECT_EQ(priorities(), (std::vector<int>{1, 2, 0, 3}));
    // 99 is cut to the highest priority, 3, and the three other tags close the gap below it.
    ChangeTagPriority(text, tags[2], 99);
    EXPECT_EQ(priorities(), (std::vector<int>{0, 1, 3, 2}));
    // -5 is cut to 0, which t0 already has, so nothing moves.
    ChangeTagPriority(text, tags[0], -5);
    EXPECT_EQ(priorities(), (std::vector<int>{0, 1, 3, 2}));
    // t3 goes down from 2 to 1 and only t1, which held 1, makes room; t2 above them keeps 3.
    ChangeTagPriority(text, tags[3], 1);
    EXPECT_EQ(priorities(), (std::vector<int>{0, 2, 3, 1}));
}
