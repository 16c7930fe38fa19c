// The Orb lists: every operation through an iterator, on a list whose
// link lies inside the records at a described offset and on a simple
// list (link in the first word).  Each case runs on both kinds over the
// same records, which carry one link field for each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/api.h"
#include "zel/orb.h"

namespace {

// Runs one set of list edits against two implementations and compares the ids left on the list. A
// ListKind table gives both the same signatures, and the LinkList fixture takes its table from the
// test parameter. Fill() puts items from a fixed array on the list, and Ids() reads them back
// through the links while checking the list header. The iterator li keeps its position and flags
// between calls, so the order of calls within a test is part of what is tested.
struct Item {
    Item *simpleLink;   // the simple lists' link: the first word
    int id;
    Item *link;         // the described lists' link
};

// The offset is taken from the compiler because padding counts: with 8-byte pointers and a 4-byte
// int, link lies at 16, not at 12.
OrbListInfo itemList = {(int)offsetof(Item, link), -1};

// One kind of list: its operations and the link they follow.
struct ListKind {
    const char *name;
    // Reads the link straight from the record, so a test can check the chain without relying on
    // the list functions.
    Item *(*next)(Item *);
    void (*iteratorInit)(OrbListIterator *);
    void (*start)(OrbLinkList *, OrbListIterator *);
    void (*advance)(OrbLinkList *, OrbListIterator *);
    void (*append)(OrbLinkList *, char *);
    void (*insert)(OrbLinkList *, char *, OrbListIterator *);
    void (*remove)(OrbLinkList *, OrbListIterator *);
    int (*find)(OrbLinkList *, char *, OrbListIterator *);
    // The iterator may be null. When one is given, it is left on the item after the deleted one
    // with its deleted flag set.
    int (*findAndDelete)(OrbLinkList *, char *, OrbListIterator *);
    // Answers the number of items removed, with both ends of the range included.
    int (*deleteRange)(OrbLinkList *, char *, char *, OrbListIterator *);
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers. They
// bind itemList so that the signatures match those of the simple list.
const ListKind kDescribed = {
    "described",
    [](Item *i) { return i->link; },
    Orb_LinkListIteratorInit,
    [](OrbLinkList *l, OrbListIterator *li) { Orb_LinkListStart(&itemList, l, li); },
    [](OrbLinkList *l, OrbListIterator *li) { Orb_LinkListNext(&itemList, l, li); },
    [](OrbLinkList *l, char *p) { Orb_LinkListAppend(&itemList, l, p, 0); },
    [](OrbLinkList *l, char *p, OrbListIterator *li) { Orb_LinkListInsert(&itemList, l, p, li); },
    [](OrbLinkList *l, OrbListIterator *li) { Orb_LinkListDelete(&itemList, l, li); },
    [](OrbLinkList *l, char *p, OrbListIterator *li) {
        return Orb_LinkListFind(&itemList, l, p, li);
    },
    [](OrbLinkList *l, char *p, OrbListIterator *li) {
        return Orb_LinkListFindAndDelete(&itemList, l, p, li);
    },
    [](OrbLinkList *l, char *from, char *to, OrbListIterator *li) {
        return Orb_LinkListDeleteRange(&itemList, l, from, to, li);
    },
};

const ListKind kSimple = {
    "simple",
    [](Item *i) { return i->simpleLink; },
    Orb_SimpleListIteratorInit,
    Orb_SimpleListStart,
    Orb_SimpleListNext,
    [](OrbLinkList *l, char *p) { Orb_SimpleListAppend(l, p, 0); },
    Orb_SimpleListInsert,
    Orb_SimpleListDelete,
    Orb_SimpleListFind,
    Orb_SimpleListFindAndDelete,
    Orb_SimpleListDeleteRange,
};

// Each TEST_P below runs once per kind, on a new fixture object, so the items, list and iterator
// do not carry over between tests.
class LinkList : public ::testing::TestWithParam<const ListKind *> {
  protected:
    void SetUp() override
    {
        k = GetParam();
        // Item 3, for example, starts out pointing at item 6. An append that failed to clear the
        // link of the new tail would make the walk in Ids() run on past it.
        for (int i = 0; i < 8; i++) {
            items[i].id = i;
            // Stale links, as a record that was on a list before has.
            items[i].link = items[i].simpleLink = &items[(i + 3) % 8];
        }
        Orb_LinkListInit(&list);
        k->iteratorInit(&li);
    }

    // The list functions take the address of the record itself, not of the link inside it.
    char *P(int i) { return (char *)&items[i]; }

    // Fills the list with items 1..n in order.
    void Fill(int n)
    {
        // Starts at 1, so item 0 stays off the list and can serve as a record that is not found.
        // The list is not cleared first, and n can be at most 7.
        for (int i = 1; i <= n; i++) {
            k->append(&list, P(i));
        }
    }

    // The ids along the links, after checking the head, tail and count
    // agree with them.
    std::string Ids()
    {
        std::string ids;
        int count = 0;
        Item *last = nullptr;
        // The bound on count ends the walk after nine steps if the links form a ring, so a broken
        // chain shows as a wrong count instead of a hang.
        for (Item *i = (Item *)list.head; i != nullptr && count <= 8; i = k->next(i)) {
            ids += std::to_string(i->id);
            last = i;
            count++;
        }
        EXPECT_EQ(count, list.numItems) << ids;
        // For an empty list last is still null, so the tail must be null too.
        EXPECT_EQ((char *)last, list.tail) << ids;
        return ids;
    }

    // Null reads as -1, which cannot be mistaken for an item because the ids run from 0 to 7.
    int Curr() const { return li.curr == nullptr ? -1 : ((Item *)li.curr)->id; }
    int Last() const { return li.last == nullptr ? -1 : ((Item *)li.last)->id; }

    const ListKind *k = nullptr;
    Item items[8] = {};
    OrbLinkList list = {};
    OrbListIterator li = {};
};

TEST_P(LinkList, InitEmptiesWithoutTouchingRecords)
{
    Fill(3);
    Orb_LinkListInit(&list);
    EXPECT_EQ(list.numItems, 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    // Item 1 still points at item 2: init resets the list header and leaves the links in the
    // records stale.
    EXPECT_EQ(k->next(&items[1]), &items[2]);
}

TEST_P(LinkList, AppendAddsOnceAndEndsTheChain)
{
    Fill(3);
    EXPECT_EQ(Ids(), "123");
    EXPECT_EQ(k->next(&items[3]), nullptr);
    // Item 2 has a link and item 3, the tail, has none. A test for membership that looked just for
    // a non-null link would miss item 3 and add it twice.
    k->append(&list, P(2));
    k->append(&list, P(3));
    EXPECT_EQ(Ids(), "123");
}

TEST_P(LinkList, StartAndNextWalkTheItems)
{
    k->start(&list, &li);
    EXPECT_EQ(li.curr, nullptr);
    // An iterator counts as started even when the list is empty and there is no current item.
    EXPECT_TRUE(li.started);
    k->advance(&list, &li);
    EXPECT_EQ(li.curr, nullptr);

    Fill(3);
    k->start(&list, &li);
    std::string seen;
    // The last item trails the current one by a step, except at the head, where both are the same:
    // 1/1, then 2/1, then 3/2.
    for (; li.curr != nullptr; k->advance(&list, &li)) {
        seen += std::to_string(Curr()) + "/" + std::to_string(Last()) + " ";
    }
    EXPECT_EQ(seen, "1/1 2/1 3/2 ");
    EXPECT_EQ(Last(), 3);

    k->iteratorInit(&li);
    EXPECT_FALSE(li.started);
}

TEST_P(LinkList, DeletingWhileWalkingEmptiesTheList)
{
    Fill(4);
    k->start(&list, &li);
    // A delete already moves the iterator to the following item, so the next advance must not move
    // it again. In the first round item 1 goes, item 2 becomes current, and the advance leaves it
    // there. In the final round nothing follows item 4, so the flag stays set.
    for (int expected = 2; expected <= 5; expected++) {
        k->remove(&list, &li);
        EXPECT_TRUE(li.deleted);
        EXPECT_EQ(Curr(), expected == 5 ? -1 : expected);
        k->advance(&list, &li);
        EXPECT_EQ(Curr(), expected == 5 ? -1 : expected) << "the advance only clears the flag";
        EXPECT_EQ(li.deleted, expected == 5) << "past the end an advance does nothing";
    }
    EXPECT_EQ(Ids(), "");
    EXPECT_EQ(list.head, nullptr);
}

TEST_P(LinkList, DeleteInTheMiddleAndAtTheEnd)
{
    Fill(4);
    ASSERT_EQ(k->find(&list, P(2), &li), 1);
    k->remove(&list, &li);
    EXPECT_EQ(Ids(), "134");
    EXPECT_EQ(Curr(), 3);
    EXPECT_EQ(Last(), 1);
    EXPECT_EQ(k->next(&items[2]), &items[3]) << "the removed record keeps its link";

    // The first advance just uses up the deleted flag and stays on 3; the second moves on to 4.
    k->advance(&list, &li);
    k->advance(&list, &li);
    ASSERT_EQ(Curr(), 4);
    k->remove(&list, &li);
    EXPECT_EQ(Ids(), "13");
    EXPECT_EQ(Curr(), -1);
    // Item 3 has become the tail, so its link to the deleted item 4 must be cleared.
    EXPECT_EQ(k->next(&items[3]), nullptr);
}

TEST_P(LinkList, TwoDeletesWithoutNextDeleteOnce)
{
    Fill(3);
    k->start(&list, &li);
    k->remove(&list, &li);
    // The deleted flag is still set, so this call does nothing; otherwise item 2 would go as well.
    k->remove(&list, &li);
    EXPECT_EQ(Ids(), "23");

    // Nor does a delete past the end change anything.
    EXPECT_EQ(k->find(&list, P(1), &li), 0);
    k->remove(&list, &li);
    EXPECT_EQ(Ids(), "23");
}

TEST_P(LinkList, InsertIntoAnEmptyListMakesTheItemCurrent)
{
    // The iterator has been initialised but not started, and that is enough for an empty list.
    k->insert(&list, P(5), &li);
    EXPECT_EQ(Ids(), "5");
    EXPECT_EQ(Curr(), 5);
    EXPECT_EQ(Last(), 5);
}

TEST_P(LinkList, InsertPastTheEndChangesNothing)
{
    Fill(2);
    EXPECT_EQ(k->find(&list, P(7), &li), 0);
    ASSERT_EQ(li.curr, nullptr);
    // With no current item on a list that holds items there is no place to insert before, and the
    // item is not appended instead.
    k->insert(&list, P(5), &li);
    EXPECT_EQ(Ids(), "12");
}

TEST_P(LinkList, InsertBeforeTheFirstItemMakesTheNewItemCurrent)
{
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        // Drops the items of the round before; their links stay behind and the appends have to
        // rewrite them.
        Orb_LinkListInit(&list);
        Fill(n);
        k->start(&list, &li);
        k->insert(&list, P(5), &li);
        EXPECT_EQ(Ids(), n == 1 ? "51" : "5123");
        EXPECT_EQ(Curr(), 5);
        EXPECT_EQ(Last(), 5);
    }
}

TEST_P(LinkList, InsertInTheMiddleKeepsTheCurrentItem)
{
    Fill(3);
    ASSERT_EQ(k->find(&list, P(3), &li), 1);
    k->insert(&list, P(5), &li);
    EXPECT_EQ(Ids(), "1253");
    EXPECT_EQ(Curr(), 3);
    // The new item now precedes the current one, so last has to follow, or a delete of item 3
    // would relink from item 2 and lose item 5.
    EXPECT_EQ(Last(), 5);
    k->advance(&list, &li);
    EXPECT_EQ(Curr(), -1);
}

TEST_P(LinkList, FindSearchesFromTheHeadWhateverTheIterator)
{
    Fill(4);
    ASSERT_EQ(k->find(&list, P(4), &li), 1);
    // Item 2 lies behind the iterator, so it is found because the search begins again at the head.
    EXPECT_EQ(k->find(&list, P(2), &li), 1);
    EXPECT_EQ(Curr(), 2);
    EXPECT_EQ(Last(), 1);
    EXPECT_EQ(k->find(&list, P(6), &li), 0);
    EXPECT_EQ(li.curr, nullptr);
}

TEST_P(LinkList, FindAndDeleteWithAndWithoutAnIterator)
{
    Fill(4);
    EXPECT_EQ(k->findAndDelete(&list, P(3), nullptr), 1);
    EXPECT_EQ(Ids(), "124");
    EXPECT_EQ(k->findAndDelete(&list, P(3), nullptr), 0);
    EXPECT_EQ(k->findAndDelete(&list, P(1), &li), 1);
    EXPECT_EQ(Ids(), "24");
    EXPECT_EQ(Curr(), 2);
    // The flag lets a walk carry on with its usual advance without skipping item 2.
    EXPECT_TRUE(li.deleted);
}

struct RangeCase {
    int from, to;       // item ids; 0 is not on the list
    int removed;
    const char *left;
};

TEST_P(LinkList, DeleteRangeWithAFreshIterator)
{
    // Deletion begins when the first item is met and stops after the last one. In the case 4..2
    // item 2 has been passed already, so deletion runs to the end and takes 4 and 5.
    const RangeCase cases[] = {
        {2, 3, 2, "145"},
        {1, 5, 5, ""},
        {4, 4, 1, "1235"},
        {0, 3, 0, "12345"},     // the first item is not on the list
        {4, 2, 2, "123"},       // the last item comes before the first
        {3, 0, 3, "12"},        // the last item is not on the list
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        Orb_LinkListInit(&list);
        Fill(5);
        EXPECT_EQ(k->deleteRange(&list, P(c.from), P(c.to), nullptr), c.removed);
        EXPECT_EQ(Ids(), c.left);
    }
}

TEST_P(LinkList, DeleteRangeGoesOnFromAStartedIterator)
{
    Fill(5);
    ASSERT_EQ(k->find(&list, P(3), &li), 1);
    // Item 2 stands behind the iterator, so the range begins at 2 only
    // in name: nothing is met that starts it.
    EXPECT_EQ(k->deleteRange(&list, P(2), P(4), &li), 0);
    EXPECT_EQ(Ids(), "12345");

    ASSERT_EQ(k->find(&list, P(3), &li), 1);
    EXPECT_EQ(k->deleteRange(&list, P(3), P(4), &li), 2);
    EXPECT_EQ(Ids(), "125");
    EXPECT_EQ(Curr(), 5);

    // An iterator that was never started starts at the head.
    k->iteratorInit(&li);
    // A started iterator standing on 5 would not meet item 1; clearing the started flag is what
    // makes the range begin at the head.
    EXPECT_EQ(k->deleteRange(&list, P(1), P(2), &li), 2);
    EXPECT_EQ(Ids(), "5");
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinkList, ::testing::Values(&kDescribed, &kSimple),
                         [](const ::testing::TestParamInfo<const ListKind *> &info) {
                             // This becomes the suffix of the test names, so it must be unique and
                             // made of characters the framework accepts.
                             return std::string(info.param->name);
                         });

TEST(LinkListLayout, TheSimpleListLinksThroughTheFirstWord)
{
    Item a = {}, b = {};
    a.id = 1;
    b.id = 2;
    OrbLinkList list;
    Orb_SimpleListInit(&list);
    Orb_SimpleListAppend(&list, (char *)&a, 0);
    Orb_SimpleListAppend(&list, (char *)&b, 0);
    // Reads the first word of the record as a pointer, which checks the layout without naming the
    // field.
    EXPECT_EQ(*(Item **)&a, &b);
    EXPECT_EQ(a.link, nullptr) << "the other link is not touched";
}

} // namespace
