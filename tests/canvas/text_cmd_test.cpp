// The text-editing subcommands reach an item through its type's editing
// procedures: a probe type whose text is a string, with integer indices.
// Items of types without them are passed over or not found.
#include "canvas_fixture.h"

#include <stdlib.h>

#include <string>

namespace {

// What the editing procedures were asked, in order.
std::string editLog;

// Accepts text that is a decimal integer through to its last character: strtol stops at the first
// character it can't use, so anything left at end is an error. Empty text needs its own check,
// because there end already points at the terminator. On failure the error goes to the
// interpreter's result and *indexPtr is left alone.
int
index(Mox_Interp *interp, ZelCanvas *canvas, Zel_CanvasItem *itemPtr, Arg value, int *indexPtr)
{
    const char *text = LangString(value);
    char *end;
    long number = strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0') {
        Mox_AppendResult(interp, "bad index \"", text, "\"", NULL);
        return MOX_ERROR;
    }
    *indexPtr = (int)number;
    return MOX_OK;
}

// Each entry in the log ends with a semicolon, so that one string comparison checks the calls,
// their arguments and their order together.
void
icursor(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int index)
{
    editLog += "icursor " + std::to_string(itemPtr->id) + " " + std::to_string(index) + ";";
}

// Reports no bytes. The tests need the type to have a selection procedure, since that is part of
// what makes an item selectable, but they don't read the selected text.
int
selection(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int offset, char *buffer, int maxBytes)
{
    return 0;
}

void
insert(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int beforeThis, const char *string)
{
    editLog += "insert " + std::to_string(itemPtr->id) + " " + std::to_string(beforeThis) + " "
               + string + ";";
}

void
dchars(ZelCanvas *canvas, Zel_CanvasItem *itemPtr, int first, int last)
{
    editLog += "dchars " + std::to_string(itemPtr->id) + " " + std::to_string(first) + " "
               + std::to_string(last) + ";";
}

class TextCmdTest : public CanvasTest {
  protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // Static because the type list keeps the address after the test ends. The copy is made
        // once, but the fields are assigned and the record registered again for each test, which
        // works because a record replaces its namesake.
        static Zel_CanvasItemType textType = probeItemType;
        textType.name = "probetext";
        textType.indexProc = index;
        textType.icursorProc = icursor;
        textType.selectionProc = selection;
        textType.insertProc = insert;
        textType.dcharsProc = dchars;
        Zel_CanvasRegisterItemType(&textType);
        editLog.clear();
        canvas = NewCanvas("c");
        // A failed ASSERT here leaves SetUp, and the test framework then skips the test body, so
        // the bodies can use the canvas without checking it.
        ASSERT_NE(canvas, nullptr) << Result();
        // 1 a rectangle, 2 and 3 text, all tagged t.
        ASSERT_EQ(Command(canvas, {"create", "rectangle", "0", "0", "5", "5", "-tags", "t"}),
                  MOX_OK);
        for (int i = 0; i < 2; i++) {
            ASSERT_EQ(Command(canvas, {"create", "probetext", "0", "0", "5", "5", "-tags", "t"}),
                      MOX_OK)
                << Result();
        }
        Result();
    }

    ZelCanvas *canvas = nullptr;
};

TEST_F(TextCmdTest, EditsReachEveryEditableItem)
{
    // Items are visited in order of creation, so item 2 is logged before item 3. Item 1 has no
    // insert procedure, and that is not an error.
    ASSERT_EQ(Command(canvas, {"insert", "t", "4", "abc"}), MOX_OK) << Result();
    ASSERT_EQ(Command(canvas, {"dchars", "t", "1", "3"}), MOX_OK) << Result();
    ASSERT_EQ(Command(canvas, {"dchars", "3", "7"}), MOX_OK) << Result();
    EXPECT_EQ(editLog, "insert 2 4 abc;insert 3 4 abc;dchars 2 1 3;dchars 3 1 3;dchars 3 7 7;")
        << "the rectangle passed over; one index means one character";
    // The index is parsed by the item type's own procedure, so its message comes through as the
    // command's result.
    EXPECT_EQ(Command(canvas, {"insert", "t", "x", "abc"}), MOX_ERROR);
    EXPECT_EQ(Result(), "bad index \"x\"");
}

TEST_F(TextCmdTest, IndexAndIcursor)
{
    // The tag also names the rectangle, which has no index procedure; the search goes on to item
    // 2. With id 1 there is nothing further to try, and the command fails.
    ASSERT_EQ(Command(canvas, {"index", "t", "12"}), MOX_OK);
    EXPECT_EQ(Result(), "12");
    EXPECT_EQ(Command(canvas, {"index", "1", "12"}), MOX_ERROR);
    EXPECT_EQ(Result(), "can't find an indexable item \"1\"");
    ASSERT_EQ(Command(canvas, {"icursor", "3", "2"}), MOX_OK);
    // Unlike index and insert, this command does not go on past the rectangle. It succeeds and
    // logs nothing, so the 5 is missing from the log.
    ASSERT_EQ(Command(canvas, {"icursor", "t", "5"}), MOX_OK);
    EXPECT_EQ(editLog, "icursor 3 2;") << "the rectangle first in the walk ends it";
}

TEST_F(TextCmdTest, TheFocusItem)
{
    ASSERT_EQ(Command(canvas, {"focus", "t"}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"focus"}), MOX_OK);
    EXPECT_EQ(Result(), "2") << "the first item that can show a cursor";
    ASSERT_EQ(Command(canvas, {"focus", "1"}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"focus"}), MOX_OK);
    EXPECT_EQ(Result(), "2") << "an item that cannot leaves it";
    // The canvas must forget the item when it is deleted, or the focus would still refer to a
    // record that is gone.
    ASSERT_EQ(Command(canvas, {"delete", "2"}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"focus"}), MOX_OK);
    EXPECT_EQ(Result(), "") << "deleting the focus item clears it";
    ASSERT_EQ(Command(canvas, {"focus", "3"}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"focus", ""}), MOX_OK);
    ASSERT_EQ(Command(canvas, {"focus"}), MOX_OK);
    EXPECT_EQ(Result(), "") << "an empty word clears it";
}

TEST_F(TextCmdTest, TheSelection)
{
    // This points at the canvas's own text state, so the test can both watch what the commands
    // change and set a selection by hand.
    Zel_CanvasTextInfo *textPtr = Zel_CanvasGetTextInfo(canvas);
    ASSERT_EQ(Command(canvas, {"select", "from", "t", "4"}), MOX_OK) << Result();
    EXPECT_EQ(textPtr->anchorItem, Item(canvas, 2));
    EXPECT_EQ(textPtr->selectAnchor, 4);
    ASSERT_EQ(Command(canvas, {"select", "item"}), MOX_OK);
    EXPECT_EQ(Result(), "") << "nothing selected yet";
    textPtr->selItem = Item(canvas, 3);
    textPtr->selectFirst = 2;
    textPtr->selectLast = 8;
    // A subcommand may be shortened: "i" is enough for "item".
    ASSERT_EQ(Command(canvas, {"select", "i"}), MOX_OK);
    EXPECT_EQ(Result(), "3");
    // The selection runs from 2 to 8, so its middle is (2 + 8) / 2 = 5. Index 3 lies below that,
    // and the anchor goes one past the last character, 8 + 1 = 9. Index 6 lies above it, and the
    // anchor goes to 2.
    ASSERT_EQ(Command(canvas, {"select", "adjust", "3", "3"}), MOX_OK) << Result();
    EXPECT_EQ(textPtr->selectAnchor, 9) << "below the middle: anchored after the end";
    ASSERT_EQ(Command(canvas, {"select", "adjust", "3", "6"}), MOX_OK) << Result();
    EXPECT_EQ(textPtr->selectAnchor, 2) << "from the middle on: anchored at the start";
    EXPECT_EQ(Command(canvas, {"select", "to", "3"}), MOX_ERROR);
    EXPECT_EQ(Result(), "wrong # args: should be \".c select to tagOrId index\"");
    ASSERT_EQ(Command(canvas, {"select", "clear"}), MOX_OK);
    EXPECT_EQ(textPtr->selItem, nullptr);
    // The rectangle type has neither an index nor a selection procedure, so the search ends
    // without an item.
    EXPECT_EQ(Command(canvas, {"select", "from", "1", "0"}), MOX_ERROR);
    EXPECT_EQ(Result(), "can't find an indexable and selectable item \"1\"");
}

} // namespace
