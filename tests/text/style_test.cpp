// Styles are shared by value: a window of text with a few tags holds one
// style, with its GCs, for each combination of values it shows, and
// gives them up with the lines that used them.
#include "display_fixture.h"

namespace {

class StyleTest : public DisplayTest {
  protected:
    // Counts distinct styles, not chunks: chunks with equal values share one entry of the table.
    int Styles(ZelText *textPtr) { return textPtr->dInfoPtr->styleTable.entryCount; }
};

TEST_F(StyleTest, OneStylePerCombinationShown)
{
    ZelText *textPtr = NewText({"-font", kSmallFont, "-width", "30", "-height", "10"});
    Command(textPtr, {"tag", "configure", "red", "-foreground", "red"});
    Command(textPtr, {"tag", "configure", "under", "-underline", "1"});
    Command(textPtr, {"tag", "configure", "data", "-data", "kept"});
    // Each line: "plain red both under same", the words tagged by column.
    for (int i = 0; i < 8; i++) {
        Command(textPtr, {"insert", "end", "plain red both under same\n"});
    }
    Command(textPtr, {"tag", "add", "red", "1.6", "1.15", "1.21", "1.25"});
    Command(textPtr, {"tag", "add", "under", "1.10", "1.21"});
    Command(textPtr, {"tag", "add", "data", "1.21", "1.25"});
    for (int line = 2; line <= 8; line++) {
        std::string l = std::to_string(line);
        Command(textPtr, {"tag", "add", "red", (l + ".6").c_str(), (l + ".15").c_str()});
        Command(textPtr, {"tag", "add", "under", (l + ".10").c_str(), (l + ".21").c_str()});
    }
    Drain();
    EXPECT_EQ(Styles(textPtr), 4) << "plain, red, red and underlined, underlined";
    for (DLine *dlPtr = textPtr->dInfoPtr->dLinePtr; dlPtr != nullptr; dlPtr = dlPtr->nextPtr) {
        for (ZelTextDispChunk *chunkPtr = dlPtr->chunkPtr; chunkPtr != nullptr;
             chunkPtr = chunkPtr->nextPtr) {
            EXPECT_NE(chunkPtr->stylePtr->fgGC, nullptr);
            EXPECT_EQ(chunkPtr->stylePtr->bgGC, nullptr) << "no background, no GC for it";
        }
    }
    // Columns 10 to 14 fall back to red and 15 to 20 to plain, so two of the four combinations are
    // no longer shown.
    Command(textPtr, {"tag", "remove", "under", "1.0", "end"});
    Drain();
    EXPECT_EQ(Styles(textPtr), 2) << "the underlined ones went with their lines";
    Command(textPtr, {"delete", "1.0", "end"});
    Drain();
    // An empty text still shows one display line, which holds the plain style.
    EXPECT_EQ(Styles(textPtr), 1);
}

TEST_F(StyleTest, TheHigherPriorityGivesEachValue)
{
    ZelText *textPtr = NewText({"-font", kSmallFont});
    // Tags get their priority in the order they are created here: low, then high, then frame. Both
    // low and high give a foreground, and high wins; the order of "tag add" below does not matter.
    Command(textPtr, {"tag", "configure", "low", "-foreground", "red", "-offset", "2"});
    Command(textPtr, {"tag", "configure", "high", "-foreground", "blue"});
    Command(textPtr, {"tag", "configure", "frame", "-relief", "raised"});
    Command(textPtr, {"insert", "end", "x"});
    for (const char *tag : {"low", "high", "frame"}) {
        Command(textPtr, {"tag", "add", tag, "1.0"});
    }
    Drain();
    const StyleValues *valuesPtr = textPtr->dInfoPtr->dLinePtr->chunkPtr->stylePtr->sValuePtr;
    EXPECT_EQ(valuesPtr->offset, 2) << "only low gives -offset";
    EXPECT_EQ(valuesPtr->border, textPtr->kit.border)
        << "a relief without a background takes the widget's";
    // Kept only to compare pointers after the raise; the colour itself is not read.
    XColor *blue = valuesPtr->fgColor;
    Command(textPtr, {"tag", "raise", "low"});
    Drain();
    // The style is fetched again because the redisplay builds new chunks, and the earlier
    // valuesPtr may belong to a style already given up.
    valuesPtr = textPtr->dInfoPtr->dLinePtr->chunkPtr->stylePtr->sValuePtr;
    EXPECT_NE(valuesPtr->fgColor, blue) << "raised, low gives the colour";
}

} // namespace
