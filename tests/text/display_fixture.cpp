/*
 * Runs text widgets in one application shared by the whole test program. The suite's setup fills
 * the static interpreter and main window once; each test then begins with the pending work drained
 * and the redisplay counts zeroed, and ends with the main window's children destroyed. NewText
 * creates, sizes, maps and drains in that order before it zeroes the counts again, so what a test
 * reads there comes from its own later actions.
 */
#include "display_fixture.h"

#include "support/embedded_app.h"
#include "text_app.h"

const char *const kSmallFont = "-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*";

Mox_Interp *DisplayTest::interp = nullptr;
Zel_Window *DisplayTest::mainWin = nullptr;


void
DisplayTest::SetUpTestSuite()
{
    // The test framework runs this for each suite built on the fixture, so later suites keep the
    // window the first one made.
    if (mainWin != nullptr) {
        return;
    }
    mainWin = ZelAppStart("texttest", false, &interp);
    ASSERT_NE(mainWin, nullptr) << (interp != nullptr ? Mox_GetResult(interp) : "no platform");
    Zel_GeometryRequest(mainWin, 700, 500);
}

void
DisplayTest::SetUp()
{
    ASSERT_NE(mainWin, nullptr);
    Drain();
    zelTextDisplayCounts = ZelTextDisplayCounts();
}

void
DisplayTest::TearDown()
{
    // The first child is read afresh each time, since the one just destroyed can't be followed to
    // its sibling; the loop relies on destruction unlinking it.
    for (Zel_Window *child = mainWin->firstChild; child != nullptr; child = mainWin->firstChild) {
        Zel_DestroyWindow(child);
    }
    Drain();
}

ZelText *
DisplayTest::NewText(std::vector<const char *> options, int width, int height)
{
    ZelText *textPtr = TextAppCreate(interp, mainWin, ".t", options);
    if (textPtr == nullptr) {
        ADD_FAILURE() << Mox_GetResult(interp);
        return nullptr;
    }
    Zel_Window *winPtr = textPtr->kit.window;
    Resize(textPtr, width > 0 ? width : winPtr->requestedWidth,
           height > 0 ? height : winPtr->requestedHeight);
    Zel_MapWindow(winPtr);
    Drain();
    zelTextDisplayCounts = ZelTextDisplayCounts();
    return textPtr;
}

std::string
DisplayTest::Command(ZelText *textPtr, std::vector<const char *> words)
{
    return TextAppCommand(interp, textPtr, words) == MOX_OK ? "" : Result();
}

std::string
DisplayTest::Result()
{
    return Mox_GetResult(interp);
}

void
DisplayTest::Resize(ZelText *textPtr, int width, int height)
{
    Zel_MoveResizeWindow(textPtr->kit.window, 0, 0, width, height);
}

void
DisplayTest::Drain()
{
    TextAppDrain();
}

std::string
IndexString(const ZelTextIndex &index)
{
    char string[ZEL_TEXT_INDEX_SPACE];
    ZelTextPrintIndex(&index, string);
    return string;
}

std::vector<std::string>
DisplayTest::Starts(ZelText *textPtr)
{
    std::vector<std::string> starts;
    // Follows the display's own chain of lines, so the list is only as current as the last layout.
    for (DLine *dlPtr = textPtr->dInfoPtr->dLinePtr; dlPtr != nullptr; dlPtr = dlPtr->nextPtr) {
        starts.push_back(IndexString(dlPtr->index));
    }
    return starts;
}

std::string
DisplayTest::Top(ZelText *textPtr)
{
    return IndexString(textPtr->topIndex);
}

std::string
DisplayTest::NumberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; i++) {
        text += "line " + std::to_string(i) + (i < count ? "\n" : "");
    }
    return text;
}
