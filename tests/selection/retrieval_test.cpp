// Retrieving a selection owned inside the process: the chunks a handler
// is asked for, how a transfer ends (short chunk, refusal, deletion, the
// receiver's status), the answers of an owner without a handler, the
// text-level adapters and the conversions between text and items.
#include "selection_fixture.h"

#include <string.h>

namespace {

// A handler serving a text chunk by chunk, recording what it was asked.
struct Source {
    std::string data;
    std::vector<int> offsets;
    int maxBytes = 0;
    int format = 0;
    int deleteAtCall = -1;      // the call during which it deletes itself
    int clearAtCall = -1;       // the call during which it clears the selection
    std::vector<Zel_Window *> windows;  // the window each call was for
    int answer = 0;             // when not 0, the count it answers instead
    Zel_Window *owner = nullptr;
};

int
sourceHandler(ClientData clientData, int offset, long *portion, int maxBytes,
              int format, Atom type, Zel_Window *winPtr)
{
    Source *src = (Source *)clientData;
    // The offset is recorded before anything else, so the list's size less one is the number of
    // the current call, counted from 0. The tests below rely on that, and so does clearing the
    // list to start the count again.
    src->offsets.push_back(offset);
    src->maxBytes = maxBytes;
    src->format = format;
    src->windows.push_back(winPtr);
    // The default of -1 matches no call, since at least one offset is already recorded here.
    if ((int)src->offsets.size() - 1 == src->deleteAtCall) {
        Zel_DeleteSelHandler(src->owner, XA_PRIMARY, XA_STRING);
    }
    if ((int)src->offsets.size() - 1 == src->clearAtCall) {
        Zel_ClearSelection(src->owner, XA_PRIMARY);
    }
    // The fixed answer is returned without touching the buffer. It comes after the two actions
    // above, so it does not prevent them.
    if (src->answer != 0) {
        return src->answer;
    }
    // At the very end of the data this gives 0: offset 8000 of 8000 bytes yields the empty chunk
    // that closes a transfer of exact size.
    int count = std::min((int)src->data.size() - offset, maxBytes);
    memcpy(portion, src->data.data() + offset, (size_t)count);
    return count;
}

// A receiver recording each chunk.
struct Sink {
    std::vector<int> sizes;
    std::string data;
    int terminated = 1;         // every chunk had a zero byte after it
    int format = 0;
    Atom type = None;
    int failAtChunk = -1;
    Zel_Window *deleteFrom = nullptr;   // deletes the handler after chunk 0
};

// The chunk is stored as numItems bytes, so "data" and "terminated" mean something only for format
// 8. Tests that fetch 32-bit items look at sizes, type and format alone.
int
sinkProc(ClientData clientData, Mox_Interp *interp, long *portion, int numItems,
         int format, Atom type, Zel_Window *winPtr)
{
    Sink *sink = (Sink *)clientData;
    const char *bytes = (const char *)portion;
    sink->sizes.push_back(numItems);
    sink->data.append(bytes, (size_t)numItems);
    // This reads one byte past the chunk, so the buffer must have room for the items and a zero
    // byte. The &= keeps a single miss visible to the end.
    sink->terminated &= bytes[numItems] == '\0';
    sink->format = format;
    sink->type = type;
    if (sink->deleteFrom != nullptr) {
        Zel_DeleteSelHandler(sink->deleteFrom, XA_PRIMARY, XA_STRING);
    }
    // A status of 1 tells the retrieval to stop. The index counts from 0, and the default of -1
    // matches no chunk.
    return (int)sink->sizes.size() - 1 == sink->failAtChunk ? 1 : 0;
}

// The text-level receiver gets no length and relies on the zero byte that ends the chunk.
// Returning 0 asks for the next one.
int
textSink(ClientData clientData, Mox_Interp *interp, char *portion)
{
    ((std::string *)clientData)->append(portion);
    return 0;
}

// The alphabet repeats every 26 bytes, which does not divide 4000. The second chunk therefore
// starts with "w" and the third with "s", so a repeated or swapped chunk can't pass for the right
// one.
std::string
pattern(int length)
{
    std::string text;
    for (int i = 0; i < length; i++) {
        text += (char)('a' + i % 26);
    }
    return text;
}

// The child owns PRIMARY and answers STRING from "src", while the main window does the asking. A
// test shapes the transfer by setting fields in the Source and the Sink before calling Get. "src"
// is a member because the handler keeps its address for as long as it is installed.
class RetrievalTest : public SelectionTest {
  protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        owner = Child(app, "a");
        src.owner = owner;
        Zel_OwnSelection(owner, XA_PRIMARY, NULL, NULL);
        Zel_CreateXSelHandler(owner, XA_PRIMARY, XA_STRING, sourceHandler, &src,
                              XA_STRING);
    }

    int Get(Sink *sink, Atom target = XA_STRING)
    {
        return Zel_GetXSelection(interp, app, XA_PRIMARY, target, sinkProc, sink);
    }

    // The status is handed back separately, so the text and an error message can both be the
    // return value without being confused.
    std::string GetText(Atom target, int *status)
    {
        std::string text;
        *status = Zel_GetSelection(interp, app, XA_PRIMARY, target, textSink, &text);
        return *status == 0 ? text : Result();
    }

    Zel_Window *owner = nullptr;
    Source src;
};

const char kNoString[] = "PRIMARY selection doesn't exist or form \"STRING\" not defined";

TEST_F(RetrievalTest, ArrivesInChunksOf4000Bytes)
{
    // A transfer ends with the first chunk shorter than 4000. Lengths that are a multiple of it
    // therefore need one more, empty chunk: 8000 gives 4000, 4000, 0, while 3999 is done after
    // one. Empty data still delivers a single chunk of 0.
    struct {
        int length;
        std::vector<int> chunks;
    } cases[] = {
        {9000, {4000, 4000, 1000}},
        {8000, {4000, 4000, 0}},
        {4000, {4000, 0}},
        {3999, {3999}},
        {0, {0}},
    };
    for (const auto &c : cases) {
        src.data = pattern(c.length);
        // The source is shared by all rows, so the calls of the previous row have to be forgotten.
        // The sink is new on each pass.
        src.offsets.clear();
        Sink sink;
        EXPECT_EQ(Get(&sink), 0) << c.length;
        EXPECT_EQ(sink.sizes, c.chunks) << c.length;
        EXPECT_EQ(sink.data, src.data) << c.length;
        EXPECT_TRUE(sink.terminated) << c.length;
        EXPECT_EQ(sink.format, 8);
        EXPECT_EQ(sink.type, XA_STRING);
        EXPECT_EQ(src.maxBytes, 4000);
        EXPECT_EQ(src.format, 8);
        std::vector<int> offsets;
        // One call is expected for each chunk, the closing empty one included: 9000 bytes are
        // asked for at 0, 4000 and 8000.
        for (size_t i = 0; i < c.chunks.size(); i++) offsets.push_back(4000 * (int)i);
        EXPECT_EQ(src.offsets, offsets) << c.length;
    }
}

TEST_F(RetrievalTest, HandlerDeletedDuringItsCallEndsTheTransfer)
{
    src.data = pattern(9000);
    // The handler deletes itself during its first call but still returns 4000 bytes. They must not
    // be delivered, so the sink stays empty.
    src.deleteAtCall = 0;
    Sink first;
    EXPECT_EQ(Get(&first), 1);
    EXPECT_EQ(Result(), kNoString);
    EXPECT_TRUE(first.sizes.empty());

    // Gone now: the owner has no handler and STRING is no built-in.
    Sink again;
    EXPECT_EQ(Get(&again), 1);
    EXPECT_EQ(Result(), kNoString);

    Zel_CreateXSelHandler(owner, XA_PRIMARY, XA_STRING, sourceHandler, &src,
                          XA_STRING);
    // This time the deletion happens in the second call. The offsets are cleared because the call
    // number is taken from their count.
    src.deleteAtCall = 1;
    src.offsets.clear();
    Sink second;
    EXPECT_EQ(Get(&second), 1);
    EXPECT_EQ(Result(), kNoString);
    // The first chunk had already been handed over, so the receiver may hold part of the data
    // although the retrieval as a whole fails.
    EXPECT_EQ(second.sizes, std::vector<int>{4000});
}

TEST_F(RetrievalTest, SelectionClearedDuringTheTransferKeepsItsWindow)
{
    src.data = pattern(9000);
    // Only the claim goes away here and the handler stays installed, which is why the transfer
    // runs to its end, unlike after a deletion.
    src.clearAtCall = 0;
    Sink sink;
    EXPECT_EQ(Get(&sink), 0);
    EXPECT_EQ(sink.sizes, (std::vector<int>{4000, 4000, 1000}));
    EXPECT_EQ(src.windows, (std::vector<Zel_Window *>{owner, owner, owner}))
        << "the handler still serves the window it belongs to";
    EXPECT_EQ(ZelSelFindOwner(app->displayRec, XA_PRIMARY), nullptr);
}

TEST_F(RetrievalTest, HandlerDeletedByTheReceiverStopsQuietly)
{
    src.data = pattern(9000);
    Sink sink;
    sink.deleteFrom = owner;
    // A deletion from the receiver's side counts as a normal end with status 0. A handler that
    // deletes itself during its own call makes the retrieval fail instead.
    EXPECT_EQ(Get(&sink), 0);
    EXPECT_EQ(sink.sizes, std::vector<int>{4000});
    // The source was asked once, so the deleted handler is not called for the second chunk.
    EXPECT_EQ(src.offsets, std::vector<int>{0});
}

TEST_F(RetrievalTest, ReceiverStatusStopsTheTransfer)
{
    src.data = pattern(9000);
    Sink sink;
    sink.failAtChunk = 0;
    // The receiver's own status becomes the result of the whole retrieval, and no further chunk is
    // requested.
    EXPECT_EQ(Get(&sink), 1);
    EXPECT_EQ(sink.sizes, std::vector<int>{4000});
    EXPECT_EQ(src.offsets, std::vector<int>{0});
}

TEST_F(RetrievalTest, RefusalFailsWithTheSelectionMessage)
{
    // A negative count is a refusal. It gives the same message as a missing handler, and the
    // receiver is not called at all.
    src.answer = -1;
    Sink sink;
    EXPECT_EQ(Get(&sink), 1);
    EXPECT_EQ(Result(), kNoString);
    EXPECT_TRUE(sink.sizes.empty());
}

// RunInEval passes a single pointer to its function, so the arguments and the returned status
// travel in one record.
struct PanicRun {
    Mox_Interp *interp;
    Zel_Window *requestor;
    int status;
};

void
retrieveOverflowing(void *data)
{
    PanicRun *run = (PanicRun *)data;
    Sink sink;
    run->status = Zel_GetXSelection(run->interp, run->requestor, XA_PRIMARY,
                                    XA_STRING, sinkProc, &sink);
}

TEST_F(RetrievalTest, AnswerBeyondTheChunkIsAPanic)
{
    // One byte more than the 4000 the handler was offered is enough.
    src.answer = 4001;
    PanicRun run = {interp, app, -5};
    Outcome outcome = RunInEval(retrieveOverflowing, &run);
    EXPECT_TRUE(outcome.died);
    // The value -5 is a marker. It would have been overwritten had Zel_GetXSelection returned, so
    // finding it unchanged shows that the panic left the call for good.
    EXPECT_EQ(run.status, -5);
    EXPECT_NE(outcome.stderrText.find("selection handler returned too many bytes"),
              std::string::npos) << outcome.stderrText;

    // The aborted call left no trace: a later self-deletion is noticed.
    src.answer = 0;
    src.offsets.clear();
    src.data = "after";
    // The five bytes of "after" fit in one chunk, so the retrieval would succeed if the deletion
    // went unnoticed. The failure expected below proves that it was noticed.
    src.deleteAtCall = 0;
    Sink sink;
    EXPECT_EQ(Get(&sink), 1);
    EXPECT_EQ(Result(), kNoString);
}

TEST_F(RetrievalTest, UnownedSelectionIsThePlatformsToFind)
{
    Sink sink;
    EXPECT_EQ(Zel_GetXSelection(interp, app, A("CLIPBOARD"), XA_STRING, sinkProc,
                                &sink), 1);
    EXPECT_EQ(Result(), "CLIPBOARD selection doesn't exist or form \"STRING\" not defined");
}

TEST_F(RetrievalTest, BuiltInAnswersOfAnOwner)
{
    // A handler counts only for its own selection. FILE_NAME is registered for PRIMARY and shows
    // up in its TARGETS, while OTHER is registered for SECONDARY and is neither listed nor
    // answered here.
    Zel_CreateXSelHandler(owner, XA_PRIMARY, A("FILE_NAME"), sourceHandler, &src,
                          XA_STRING);
    Zel_CreateXSelHandler(owner, A("SECONDARY"), A("OTHER"), sourceHandler, &src,
                          XA_STRING);
    struct {
        const char *target;
        int status;
        const char *text;
    } cases[] = {
        {"TARGETS", 0, "MULTIPLE TARGETS TIMESTAMP ZEL_APPLICATION ZEL_WINDOW FILE_NAME STRING"},
        {"TIMESTAMP", 0, "0"},
        {"ZEL_APPLICATION", 0, "demo"},
        {"ZEL_WINDOW", 0, ".a"},
        {"MULTIPLE", 1, "PRIMARY selection doesn't exist or form \"MULTIPLE\" not defined"},
        {"OTHER", 1, "PRIMARY selection doesn't exist or form \"OTHER\" not defined"},
    };
    for (const auto &c : cases) {
        int status;
        EXPECT_EQ(GetText(A(c.target), &status), c.text) << c.target;
        EXPECT_EQ(status, c.status) << c.target;
    }

    // The count is in items, not bytes. TARGETS has the five built-in names and two handlers,
    // which makes 7 atoms, while ".a" as 8-bit text counts 2.
    struct {
        const char *target;
        Atom type;
        int format;
        int count;
    } raw[] = {
        {"TARGETS", XA_ATOM, 32, 7},
        {"TIMESTAMP", XA_INTEGER, 32, 1},
        {"ZEL_WINDOW", XA_STRING, 8, 2},
    };
    for (const auto &r : raw) {
        Sink sink;
        EXPECT_EQ(Get(&sink, A(r.target)), 0) << r.target;
        EXPECT_EQ(sink.type, r.type) << r.target;
        EXPECT_EQ(sink.format, r.format) << r.target;
        EXPECT_EQ(sink.sizes, std::vector<int>{r.count}) << r.target;
    }
}

// A text-level handler: its text, or the items of another type.
struct TextSource {
    const char *text;
    // Starting at -1 lets a test tell "never called" from "called for offset 0".
    int offset = -1;
    int maxBytes = 0;
};

// The whole text is given in the first call, and a later offset gets 0. The count leaves out the
// zero byte that strcpy writes, so the buffer needs room for one byte more than is returned.
int
textHandler(ClientData clientData, int offset, char *buffer, int maxBytes)
{
    TextSource *src = (TextSource *)clientData;
    src->offset = offset;
    src->maxBytes = maxBytes;
    if (offset > 0) {
        return 0;
    }
    strcpy(buffer, src->text);
    return (int)strlen(src->text);
}

TEST_F(RetrievalTest, TextLevelHandlersAndRetrievals)
{
    // Text of a type other than STRING is turned into items and back on its way, so " 12\t-3\n0 "
    // returns as "12 -3 0". PRIMARY and STRING are predefined atoms with the values 1 and 31. One
    // bad word such as "seven" fails the whole answer, and the 7 before it is not delivered.
    struct {
        const char *format;
        const char *text;
        int status;
        const char *got;
        std::vector<long> items;    // what the items are, when not STRING
    } cases[] = {
        {"STRING", "plain text", 0, "plain text", {}},
        {"INTEGER", " 12\t-3\n0 ", 0, "12 -3 0", {12, -3, 0}},
        {"ATOM", "PRIMARY STRING", 0, "PRIMARY STRING", {1, 31}},
        {"INTEGER", "", 0, "", {}},
        {"INTEGER", "7 seven", 1, "PRIMARY selection doesn't exist or form \"NUMBERS\" not defined", {}},
    };
    Atom target = A("NUMBERS");
    for (const auto &c : cases) {
        TextSource tsrc = {c.text};
        // The handler points at a local of this pass. The next pass installs its own for the same
        // target, replacing it before anything is retrieved again.
        Zel_CreateSelHandler(owner, XA_PRIMARY, target, textHandler, &tsrc, A(c.format));
        int status;
        EXPECT_EQ(GetText(target, &status), c.got) << c.text;
        EXPECT_EQ(status, c.status) << c.text;
        EXPECT_EQ(tsrc.offset, 0) << c.text;
        EXPECT_EQ(tsrc.maxBytes, 4000) << c.text;
        // Plain text has no items to look at, and a failed conversion delivers none.
        if (strcmp(c.format, "STRING") == 0 || c.status != 0) {
            continue;
        }
        struct Items {
            std::vector<long> items;
            Atom type;
        } got;
        // The lambda captures nothing, so it can be passed as a plain function pointer. It refuses
        // any format but 32, which turns the status checked below into a check of the format as
        // well.
        auto collect = [](ClientData cd, Mox_Interp *, long *portion, int n, int format,
                          Atom type, Zel_Window *) {
            Items *items = (Items *)cd;
            // The items lie in the buffer as one long each, whatever the width of a long, so they
            // can be copied by plain pointer steps.
            items->items.assign(portion, portion + n);
            items->type = type;
            return format == 32 ? 0 : 1;
        };
        EXPECT_EQ(Zel_GetXSelection(interp, app, XA_PRIMARY, target, collect, &got), 0);
        EXPECT_EQ(got.items, c.items) << c.text;
        EXPECT_EQ(got.type, A(c.format)) << c.text;
    }
}

TEST_F(RetrievalTest, ReplacedAndDeletedHandlers)
{
    TextSource first = {"first"}, second = {"second"};
    Atom target = A("WORD");
    Zel_CreateSelHandler(owner, XA_PRIMARY, target, textHandler, &first, XA_STRING);
    Zel_CreateSelHandler(owner, XA_PRIMARY, target, textHandler, &second, XA_STRING);
    int status;
    EXPECT_EQ(GetText(target, &status), "second");
    // Only entries for this target are counted, since the STRING handler from SetUp is on the same
    // list.
    int handlers = 0;
    for (ZelSelHandler *h = owner->selectionHandlers; h != NULL; h = h->next) {
        handlers += h->target == target;
    }
    EXPECT_EQ(handlers, 1) << "a handler for the same pair is replaced";

    Zel_DeleteSelHandler(owner, XA_PRIMARY, target);
    EXPECT_EQ(ZelSelFindHandler(owner, XA_PRIMARY, target), nullptr);
    Zel_DeleteSelHandler(owner, XA_PRIMARY, target);    // absent: nothing happens
    EXPECT_EQ(GetText(target, &status),
              "PRIMARY selection doesn't exist or form \"WORD\" not defined");
}

TEST(SelectionConversions, TextToItems)
{
    // The limit is in bytes of output: room for two longs takes 1 and 2 from "1 2 3" and drops the
    // 3 without an error. A word that is no number, or one too large for a long, gives -1. The
    // type TARGETS is converted like ATOM, so INTEGER becomes its predefined value 19.
    struct {
        const char *text;
        const char *type;
        int maxBytes;
        int count;
        std::vector<long> items;
    } cases[] = {
        {"1 2 3", "INTEGER", 4000, 3, {1, 2, 3}},
        {"  -5\t+7\n", "INTEGER", 4000, 2, {-5, 7}},
        {"", "INTEGER", 4000, 0, {}},
        {"1 2 3", "INTEGER", 2 * (int)sizeof(long), 2, {1, 2}},
        {"12x", "INTEGER", 4000, -1, {}},
        {"99999999999999999999", "INTEGER", 4000, -1, {}},
        {"PRIMARY STRING", "ATOM", 4000, 2, {1, 31}},
        {"INTEGER", "TARGETS", 4000, 1, {19}},
    };
    FakeApp *fake = newFakeApp(":cvt");
    Zel_Window *winPtr = fake->mainWindow;
    for (const auto &c : cases) {
        // The conversion gets a writable copy because it changes the text while it works and
        // restores it afterwards. A new row must fit 64 bytes with its zero byte and give at most
        // 8 items, because the limit of 4000 passed for most rows is larger than this array.
        char text[64];
        long items[8];
        strcpy(text, c.text);
        int count = ZelSelCvtToX(text, items, Zel_InternAtom(winPtr, c.type), winPtr,
                                 c.maxBytes);
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_STREQ(text, c.text) << "the text is put back";
        // After -1 there are no items to compare, and a negative count would make no valid range.
        if (count >= 0) {
            EXPECT_EQ(std::vector<long>(items, items + count), c.items) << c.text;
        }
    }
}

TEST(SelectionConversions, ItemsToText)
{
    // TARGETS is again treated as a list of atoms, so the value 4 comes out as the name ATOM. An
    // empty list gives an empty string and not a null pointer.
    struct {
        std::vector<long> items;
        const char *type;
        const char *text;
    } cases[] = {
        {{1, 31}, "ATOM", "PRIMARY STRING"},
        {{4}, "TARGETS", "ATOM"},
        {{-1, 0, 42}, "INTEGER", "-1 0 42"},
        {{}, "INTEGER", ""},
    };
    FakeApp *fake = newFakeApp(":cvt");
    Zel_Window *winPtr = fake->mainWindow;
    for (const auto &c : cases) {
        // The rows are const, so the items are copied to get a pointer that the conversion
        // accepts.
        std::vector<long> items = c.items;
        char *text = ZelSelCvtFromX(items.data(), (int)items.size(),
                                    Zel_InternAtom(winPtr, c.type), winPtr);
        EXPECT_STREQ(text, c.text);
        // The returned text belongs to the caller, who frees it with ZelFree once it has been
        // compared.
        ZelFree(text);
    }
}

} // namespace
