/*
 * Builds a text record by hand, with its hash tables and its tree but no window, and works on the
 * tree directly. Positions given as line and character become indexes through At(), which the
 * editing helpers use; the readers walk the segments of a line and turn them into strings a test
 * can compare. SetUp turns the tree's checking on and TearDown turns it off again, since the flag
 * is global.
 */
#include "text_fixture.h"

void
TextTest::SetUp()
{
    text = ZelTextNew(ZelText);
    Mox_InitHashTable(&text->tagTable, MOX_STRING_KEYS);
    Mox_InitHashTable(&text->markTable, MOX_STRING_KEYS);
    Mox_InitHashTable(&text->windowTable, MOX_STRING_KEYS);
    text->tree = ZelBTreeCreate(text);
    zelBTreeDebug = 1;
}

// What the widget's destruction does with the tree and its tables.
void
TextTest::TearDown()
{
    // The tree goes first: its toggles point at tag records and its marks at entries of the mark
    // table, both of which are released below.
    ZelBTreeDestroy(text->tree);
    Mox_HashSearch search;
    for (Mox_HashTable *tablePtr : {&text->markTable, &text->tagTable}) {
        for (Mox_HashEntry *hPtr = Mox_FirstHashEntry(tablePtr, &search); hPtr != NULL;
             hPtr = Mox_NextHashEntry(&search)) {
            // The values of both tables are owned here, so they are freed before the table that
            // leads to them is deleted.
            ZelTextFree(Mox_GetHashValue(hPtr));
        }
        Mox_DeleteHashTable(tablePtr);
    }
    Mox_DeleteHashTable(&text->windowTable);
    ZelTextFree(text);
    zelBTreeDebug = 0;
}

// The index holds a pointer to its line, so it is made afresh for each operation instead of being
// kept across changes to the text.
ZelTextIndex
TextTest::At(int line, int charIndex)
{
    ZelTextIndex index;
    ZelTextMakeIndex(text->tree, line, charIndex, &index);
    return index;
}

void
TextTest::Insert(int line, int charIndex, const char *chars)
{
    ZelTextIndex index = At(line, charIndex);
    ZelBTreeInsertChars(&index, chars);
}

void
TextTest::Delete(int line1, int char1, int line2, int char2)
{
    ZelTextIndex index1 = At(line1, char1), index2 = At(line2, char2);
    ZelBTreeDeleteChars(&index1, &index2);
}

// A tag that does not exist yet is created with the next priority, so the order of first use in a
// test decides the priorities.
void
TextTest::Tag(const char *name, int line1, int char1, int line2, int char2, bool add)
{
    ZelTextIndex index1 = At(line1, char1), index2 = At(line2, char2);
    ZelBTreeTag(&index1, &index2, ZelTextCreateTag(text, name), add);
}

ZelTextSegment *
TextTest::SetMark(const char *name, int line, int charIndex)
{
    ZelTextIndex index = At(line, charIndex);
    return ZelTextSetMark(text, name, &index);
}

// The gravity change of "mark gravity": out of the line and back in.
void
TextTest::SetGravity(ZelTextSegment *markPtr, bool left)
{
    ZelTextIndex index;
    // The position is read while the mark is still in its line; once unlinked it could not be
    // found from its neighbours. The type changes while the mark is out, so that linking places it
    // by its new gravity.
    ZelTextMarkSegToIndex(text, markPtr, &index);
    ZelBTreeUnlinkSegment(text->tree, markPtr, markPtr->body.mark.linePtr);
    markPtr->typePtr = left ? &zelTextLeftMarkType : &zelTextRightMarkType;
    ZelBTreeLinkSegment(markPtr, &index);
}

std::pair<int, int>
TextTest::MarkAt(const char *name)
{
    ZelTextIndex index;
    if (ZelTextMarkNameToIndex(text, name, &index) != 0) {
        // No real position is negative, so this pair can only mean that the mark does not exist.
        return {-1, -1};
    }
    return {ZelBTreeLineIndex(index.linePtr), index.charIndex};
}

// Joins the character segments by their sizes and passes over marks and toggles; the line's
// newline is part of the result.
std::string
LineChars(ZelTextLine *linePtr)
{
    std::string chars;
    for (ZelTextSegment *segPtr = linePtr->segPtr; segPtr != NULL;
         segPtr = segPtr->nextPtr) {
        if (segPtr->typePtr == &zelTextCharType) {
            chars.append(ZelTextSegChars(segPtr), segPtr->size);
        }
    }
    return chars;
}

std::vector<std::string>
TextTest::Lines()
{
    std::vector<std::string> lines;
    for (ZelTextLine *linePtr = ZelBTreeFindLine(text->tree, 0); linePtr != NULL;
         linePtr = ZelBTreeNextLine(linePtr)) {
        lines.push_back(LineChars(linePtr));
    }
    return lines;
}

// The line must exist, as the result of the lookup is used without a test. For "bc" tagged t in
// "abcd" the list is "a", "+t", "bc", "-t", "d\n".
std::vector<std::string>
TextTest::Segments(int line)
{
    std::vector<std::string> segments;
    for (ZelTextSegment *segPtr = ZelBTreeFindLine(text->tree, line)->segPtr;
         segPtr != NULL; segPtr = segPtr->nextPtr) {
        if (segPtr->typePtr == &zelTextCharType) {
            segments.emplace_back(ZelTextSegChars(segPtr), segPtr->size);
        } else if (ZelTextIsToggle(segPtr)) {
            segments.push_back((segPtr->typePtr == &zelTextToggleOnType ? "+" : "-")
                               + std::string(segPtr->body.toggle.tagPtr->name));
        } else if (ZelTextIsMark(segPtr)) {
            // A mark does not store its name; it is the key of the mark's entry in the table.
            const char *name =
                Mox_GetHashKey(&text->markTable, segPtr->body.mark.hPtr);
            segments.push_back("@" + std::string(name)
                               + (segPtr->typePtr->leftGravity ? "<" : ""));
        } else {
            segments.push_back(segPtr->typePtr->name);
        }
    }
    return segments;
}

// Catches TextPanic only, so any other exception still reaches the test framework.
std::string
TextTest::PanicOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const TextPanic &panic) {
        return panic.message;
    }
    return "";
}
