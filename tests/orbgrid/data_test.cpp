// The grid's data set on its own: lines made on demand, the extent and
// the maximum index, the lookup that searches the smaller of a cell's
// two lines, the spare record of creation, the deletion's consistency
// panic, the lines of a range and the reorder's maximum index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding/zelperl.h"
#include "interp/embedded_perl.h"
#include "ext/OrbGrid/orbgrid.h"

namespace {

// Drives the grid's storage without a widget. The data set keeps one table of lines for each
// dimension, columns as 0 and rows as 1, and each line keeps a table of its cells. A cell is
// therefore entered twice, and its two links point at those entries. The fixture owns the cells it
// makes and takes them out of their lines before the data set is freed. Some tests replace a
// table's find procedure to see which of the two lines a lookup searches.
class DataSetTest : public ::testing::Test {
  protected:
    void SetUp() override { data = OrbGridDataSetInit(); }
    void TearDown() override
    {
        // The entries go before the cell, so no table is left pointing at freed memory. A null
        // link marks an entry that a test has already removed.
        for (OrbGridCell *cell : made) {
            if (cell->links[0] != nullptr) {
                Mox_DeleteHashEntry(cell->links[0]);
            }
            if (cell->links[1] != nullptr) {
                Mox_DeleteHashEntry(cell->links[1]);
            }
            safefree(cell);
        }
        OrbGridDataFree(data);
    }

    // A new cell at (x, y), made from a fresh spare.
    OrbGridCell *Cell(int x, int y)
    {
        OrbGridCell *spare = (OrbGridCell *)safecalloc(1, sizeof(OrbGridCell));
        OrbGridCell *cell = OrbGridDataCreateCell(data, x, y, spare);
        // If the spare came back it is now the cell and the fixture must free it later. Otherwise
        // the cell was already known and the spare is released at once, so made holds no cell
        // twice.
        if (cell == spare) {
            made.push_back(cell);
        } else {
            safefree(spare);
        }
        return cell;
    }

    std::vector<int> Extent()
    {
        int columns, rows;
        OrbGridDataExtent(data, &columns, &rows);
        return {columns, rows};
    }

    OrbGridData *data = nullptr;
    std::vector<OrbGridCell *> made;
};

TEST_F(DataSetTest, ANewDataSetIsOneByOneWithNoMaximum)
{
    // The extent does not fall below one by one, although a maximum of -1 says that there are no
    // lines.
    EXPECT_EQ(Extent(), (std::vector<int>{1, 1}));
    EXPECT_EQ(data->maxIndex[0], -1);
    EXPECT_EQ(data->maxIndex[1], -1);
}

TEST_F(DataSetTest, TheExtentCountsLinesOnceBothDimensionsHaveThem)
{
    Cell(5, 0);
    // The extent is the highest index plus one: column 5 gives 6 columns, row 0 gives 1 row.
    EXPECT_EQ(Extent(), (std::vector<int>{6, 1}));
    EXPECT_EQ(data->maxIndex[0], 5);

    int isNew;
    OrbGridLine *line = OrbGridDataMakeLine(data, 1, 7, &isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(line->cells.entryCount, 0);
    EXPECT_EQ(Extent(), (std::vector<int>{6, 8})) << "a line without cells counts";
    EXPECT_EQ(OrbGridDataMakeLine(data, 1, 7, &isNew), line);
    EXPECT_FALSE(isNew);
}

TEST_F(DataSetTest, ALineWithoutACrossingLineLeavesTheExtentButRaisesTheMaximum)
{
    // The last argument may be null when the caller does not care whether the line is new.
    OrbGridLine *column = OrbGridDataMakeLine(data, 0, 9, nullptr);
    EXPECT_EQ(Extent(), (std::vector<int>{1, 1})) << "no row: either table empty";
    EXPECT_EQ(data->maxIndex[0], 9);
    EXPECT_EQ(column->index, 9);
    EXPECT_EQ(column->sizeSpec.mode, ORBGRID_SIZE_DEFAULT);
    EXPECT_EQ(column->sizeSpec.pad0, 2);
    EXPECT_EQ(column->sizeSpec.pad1, 2);
    EXPECT_EQ(column->sizeSpec.chars, 0.0);
}

TEST_F(DataSetTest, CreatingAnExistingCellReturnsItAndLeavesTheSpare)
{
    OrbGridCell *first = Cell(2, 3);
    // This spare lies on the stack and is unknown to the fixture, so it must not end up in a
    // table.
    OrbGridCell spare = {};
    EXPECT_EQ(OrbGridDataCreateCell(data, 2, 3, &spare), first);
    EXPECT_EQ(spare.links[0], nullptr) << "the spare is not touched";
    EXPECT_EQ(spare.links[1], nullptr);
    EXPECT_EQ(OrbGridDataFindCell(data, 2, 3), first);
    // Both entries lead to the same cell, so it can be found from its column or from its row.
    EXPECT_EQ(Mox_GetHashValue(first->links[0]), first);
    EXPECT_EQ(Mox_GetHashValue(first->links[1]), first);
}

// Counts the lookups in a line's table.
int lookups;
// There is one saved procedure for all tables, so a table must get its own back before another is
// counted.
Mox_HashEntry *(*realFind)(Mox_HashTable *, const char *);

Mox_HashEntry *
countingFind(Mox_HashTable *table, const char *key)
{
    lookups++;
    return realFind(table, key);
}

void
countLookups(OrbGridLine *line)
{
    // The original is saved before the counting one takes its place, and the count starts again
    // from zero.
    realFind = line->cells.findProc;
    line->cells.findProc = countingFind;
    lookups = 0;
}

TEST_F(DataSetTest, AMissingRowMeansNoCellWithoutLookingInTheColumn)
{
    Cell(1, 1);
    // Column 1 and row 1 hold one cell each, while row 2 does not exist.
    OrbGridLine *column = OrbGridDataLine(data, 0, 1);
    countLookups(column);
    EXPECT_EQ(OrbGridDataFindCell(data, 1, 2), nullptr);
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(OrbGridDataFindCell(data, 1, 1), made[0]);
    EXPECT_EQ(lookups, 1) << "a tie searches the column";
    column->cells.findProc = realFind;
}

TEST_F(DataSetTest, TheLookupSearchesTheSmallerLine)
{
    // Row 0 is long, column 0 short; column 1 is long, row 1 short.
    for (int x = 0; x < 10; x++) {
        Cell(x, 0);
    }
    // Cell (1, 0) exists from the loop above, so column 1 ends with 10 cells, as many as row 0.
    // The tie at the end of this test depends on that.
    for (int y = 1; y < 10; y++) {
        Cell(1, y);
    }
    OrbGridLine *row0 = OrbGridDataLine(data, 1, 0), *column1 = OrbGridDataLine(data, 0, 1);
    countLookups(row0);
    // Column 0 holds one cell against ten in row 0, so the column is searched.
    EXPECT_NE(OrbGridDataFindCell(data, 0, 0), nullptr);
    EXPECT_EQ(lookups, 0) << "the long row is never searched";
    row0->cells.findProc = realFind;

    countLookups(column1);
    EXPECT_NE(OrbGridDataFindCell(data, 1, 5), nullptr);
    EXPECT_EQ(lookups, 0) << "nor the long column";
    EXPECT_NE(OrbGridDataFindCell(data, 1, 0), nullptr);
    EXPECT_EQ(lookups, 1) << "10 cells in each: the column's table";
    column1->cells.findProc = realFind;
}

// Carries the argument through the untyped pointer that the guarded call hands on.
struct BrokenCell {
    OrbGridData *data;
};

void
deleteBrokenCell(void *arg)
{
    OrbGridDataDeleteCell(((BrokenCell *)arg)->data, 4, 6);
}

TEST_F(DataSetTest, DeletingACellEnteredInOneLineOnlyPanics)
{
    OrbGridCell *cell = Cell(4, 6);
    // Removes one of the two entries by hand. The link is then cleared so that TearDown does not
    // delete the entry again.
    Mox_DeleteHashEntry(cell->links[1]);
    cell->links[1] = nullptr;
    BrokenCell broken = {data};
    // The panic ends in a Perl exception, so the call runs inside an eval and the test goes on
    // with what was caught.
    Outcome outcome = RunInEval(deleteBrokenCell, &broken);
    EXPECT_TRUE(outcome.died);
    // A reverse search limited to position 0 is a test for a prefix.
    EXPECT_EQ(outcome.error.rfind("Mox_Panic", 0), 0u) << outcome.error;
    EXPECT_EQ(outcome.stderrText.rfind("Inconsistent grid dataset: (4,6) : 0x", 0), 0u)
        << outcome.stderrText;
    // This is how the GNU C library prints a null pointer.
    EXPECT_NE(outcome.stderrText.find("(nil)"), std::string::npos) << "the missing entry";
}

TEST_F(DataSetTest, DeletingRemovesBothEntriesAndOnlyThem)
{
    OrbGridCell *cell = Cell(4, 6);
    EXPECT_EQ(OrbGridDataDeleteCell(data, 4, 7), 0) << "no row 7";
    EXPECT_EQ(OrbGridDataDeleteCell(data, 4, 6), 1);
    EXPECT_EQ(OrbGridDataFindCell(data, 4, 6), nullptr);
    EXPECT_EQ(OrbGridDataDeleteCell(data, 4, 6), 0) << "nothing left";
    EXPECT_NE(OrbGridDataLine(data, 0, 4), nullptr) << "the lines stay";
    // The entries are gone but the cell still belongs to the fixture; stale links here would make
    // TearDown delete them a second time.
    cell->links[0] = cell->links[1] = nullptr;
}

TEST_F(DataSetTest, TheLinesOfARangeComeInIndexOrderWhicheverWayTheyAreFound)
{
    for (int y : {40, 3, 17, 8, 1000}) {
        OrbGridDataMakeLine(data, 1, y, nullptr);
    }
    struct Case {
        int from, to;
        std::vector<int> indices;
    };
    // There are five lines. The range 0..20 spans 21 indices, so walking the lines is shorter,
    // while 8..10 spans three and is looked up. The range up to 2000000000 shows why the choice
    // matters.
    const Case cases[] = {
        {0, 20, {3, 8, 17}},              // longer than the dimension: walked
        {8, 10, {8}},                     // short: looked up
        {0, 2000000000, {3, 8, 17, 40, 1000}},
        {41, 999, {}},
        {5, 4, {}},
    };
    for (const Case &c : cases) {
        OrbGridLine **lines;
        int count = OrbGridDataLinesIn(data, 1, c.from, c.to, &lines);
        std::vector<int> indices;
        for (int i = 0; i < count; i++) {
            indices.push_back(lines[i]->index);
        }
        // The array belongs to the caller, also when no line was found.
        safefree(lines);
        EXPECT_EQ(indices, c.indices) << c.from << ".." << c.to;
    }
}

TEST_F(DataSetTest, AReorderReachingTheEndSetsTheMaximumPastTheLastLineMoved)
{
    OrbGridLine *a = OrbGridDataMakeLine(data, 1, 1, nullptr);
    OrbGridLine *b = OrbGridDataMakeLine(data, 1, 2, nullptr);
    // An entry gives a line's present index, the line, and the index it goes to: a goes from 1 to
    // 2 and b from 2 to 1.
    OrbGridSortEntry swap[] = {{nullptr, 1, a, 2, 0, 0}, {nullptr, 2, b, 1, 0, 0}};
    EXPECT_EQ(OrbGridDataReorder(data, 1, 1, 2, swap, 2), 1);
    EXPECT_EQ(data->maxIndex[1], 3) << "one past the last index that got a line";
    EXPECT_EQ(OrbGridDataLine(data, 1, 1), b);
    EXPECT_EQ(OrbGridDataLine(data, 1, 2), a);
    EXPECT_EQ(a->index, 2);

    OrbGridSortEntry back[] = {{nullptr, 2, a, 1, 0, 0}, {nullptr, 1, b, 2, 0, 0}};
    // The lines still change places; the 0 says just that the maximum did not change.
    EXPECT_EQ(OrbGridDataReorder(data, 1, 1, 2, back, 2), 0) << "3 already";
    OrbGridDataMakeLine(data, 1, 9, nullptr);
    EXPECT_EQ(OrbGridDataReorder(data, 1, 1, 2, swap, 2), 0) << "not at the end";
    EXPECT_EQ(data->maxIndex[1], 9);
    EXPECT_EQ(OrbGridDataReorder(data, 1, 5, 4, nullptr, 0), 0) << "an empty range";

    // Line a is back at 2 after the last swap. One past its new index would overflow an int, so
    // the maximum stops at 2147483647.
    OrbGridSortEntry top[] = {{nullptr, 2, a, 2147483647, 0, 0}};
    EXPECT_EQ(OrbGridDataReorder(data, 1, 2, 2147483647, top, 1), 1);
    EXPECT_EQ(data->maxIndex[1], 2147483647) << "held to the int range";
}

} // namespace
