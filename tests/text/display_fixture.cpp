#include "display_fixture.h"

#include "support/embedded_app.h"
#include "zel/notifier.h"

const char *const kSmallFont = "-*-Courier-Medium-R-Normal--*-90-*-*-*-*-*-*";

Mox_Interp *DisplayTest::interp = nullptr;
Zel_Window *DisplayTest::mainWin = nullptr;

namespace {

// The record behind a kit widget's window: its event handler's data.
ZelText *
RecordOf(Zel_Window *winPtr)
{
    for (ZelEventHandler *h = winPtr->handlers; h != nullptr; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (ZelText *)h->clientData;
        }
    }
    return nullptr;
}

} // namespace

void
DisplayTest::SetUpTestSuite()
{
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
    for (Zel_Window *child = mainWin->firstChild; child != nullptr; child = mainWin->firstChild) {
        Zel_DestroyWindow(child);
    }
    Drain();
}

ZelText *
DisplayTest::NewText(std::vector<const char *> options, int width, int height)
{
    std::vector<Arg> argv = {LangStringArg("text"), LangStringArg(".t")};
    for (const char *option : options) {
        argv.push_back(LangStringArg(option));
    }
    Mox_ResetResult(interp);
    int status = Zel_TextCmd(mainWin, interp, (int)argv.size(), argv.data());
    for (Arg arg : argv) {
        LangFreeArg(arg);
    }
    if (status != MOX_OK) {
        ADD_FAILURE() << Mox_GetResult(interp);
        return nullptr;
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, ".t", mainWin);
    ZelText *textPtr = RecordOf(winPtr);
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
    std::vector<Arg> argv = {LangStringArg(textPtr->kit.window->path)};
    for (const char *word : words) {
        argv.push_back(LangStringArg(word));
    }
    Mox_ResetResult(interp);
    int status = ZelKitWidgetCmd(textPtr, interp, (int)argv.size(), argv.data());
    for (Arg arg : argv) {
        LangFreeArg(arg);
    }
    return status == MOX_OK ? "" : Result();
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
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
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
