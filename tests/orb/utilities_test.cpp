// The widget utilities of the Orb support: the reserved sub-window name,
// the render buffer and its fallback to the window, the procedure that
// does nothing, the per-interpreter hash table and the relief option.
#include "orb_fixture.h"

#include "core/error_handler/error_handler_int.h"
#include "orb/orb_int.h"
#include "pm/pmtest_gfx.h"
#include "zel/config.h"
#include "zel/hash.h"

namespace {

using Utilities = OrbTest;

// Exercises the helpers on live windows and interpreters, comparing what they return with what
// they leave behind. The Utilities tests use the shared fixture as it is, while RenderBuffer adds
// a window that really exists, which a buffer needs as its fallback. Counts of platform objects
// taken before and after a call show whether something leaked. The relief tests go from text to
// bits, from bits to text, and then through a widget option that joins both.
TEST_F(Utilities, ASubWindowIsNamedWithTheReservedInfix)
{
    Zel_Window *h = Zel_CreateWindowFromPath(interp, app, ".h", nullptr);
    ASSERT_NE(h, nullptr) << Result();

    Zel_Window *sub = Orb_CreateSubWindow(interp, h, "n");
    ASSERT_NE(sub, nullptr) << Result();
    // The path is the parent's path, a dot, the reserved infix and the name: .h, then orbsw:, then
    // n.
    EXPECT_STREQ(sub->path, ".h.orbsw:n");
    EXPECT_EQ(sub->parent, h);
    EXPECT_FALSE(sub->flags & ZEL_TOP_LEVEL);
    EXPECT_EQ(Zel_NameToWindow(interp, ".h.orbsw:n", app), sub);

    Zel_Window *top = Orb_CreateSubWindow(interp, app, "n");
    ASSERT_NE(top, nullptr) << Result();
    // The main window's path is itself a dot, so a second one must not be added.
    EXPECT_STREQ(top->path, ".orbsw:n") << "below the main window";
    EXPECT_EQ(top->parent, app);

    EXPECT_EQ(Orb_CreateSubWindow(interp, h, "n"), nullptr);
    EXPECT_EQ(Result(), "window name \"orbsw:n\" already exists in parent");
}

class RenderBuffer : public OrbTest {
  protected:
    // The base set-up has to run first because it makes app. The window is then made to exist so
    // that windowId names a real drawable.
    void SetUp() override
    {
        OrbTest::SetUp();
        Zel_ResizeWindow(app, 40, 30);
        Zel_MakeWindowExist(app);
    }

    // Handlers whose range is still open; the render buffer leaves none.
    int OpenHandlers()
    {
        int n = 0;
        for (Zel_ErrorHandler h = app->displayRec->errorHandlers; h != nullptr; h = h->nextPtr) {
            n += h->lastRequest == ~0UL;
        }
        return n;
    }
};

TEST_F(RenderBuffer, IsAPixmapOfTheSizeAndDepthAsked)
{
    // A baseline is taken because the application may hold bitmaps of its own; just the difference
    // counts.
    ULONG bitmaps = PmTestCountBitmaps();
    Pixmap buffer = Orb_GetRenderBuffer(display, app->windowId, 20, 10, app->depth);
    // An assertion that stops the test, because the fallback value is the window and must not
    // reach the free call below.
    ASSERT_NE(buffer, app->windowId);
    ZelOS2Drawable *d = ZelOS2DrawableOf(buffer);
    EXPECT_EQ(d->kind, ZEL_OS2_PIXMAP);
    EXPECT_EQ(d->depth, app->depth);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps + 1);
    EXPECT_EQ(OpenHandlers(), 0);
    Zel_FreePixmap(display, buffer);
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps);
}

TEST_F(RenderBuffer, IsTheWindowWhenNoPixmapCanBeMade)
{
    ULONG bitmaps = PmTestCountBitmaps();
    ULONG spaces = PmTestCountPresentationSpaces();
    PmTestGfxFailCreatePS(1);
    EXPECT_EQ(Orb_GetRenderBuffer(display, app->windowId, 20, 10, app->depth), app->windowId);
    EXPECT_EQ(OpenHandlers(), 0);
    // The failed attempt must give back whatever it had made before it fell back to the window.
    EXPECT_EQ(PmTestCountBitmaps(), bitmaps);
    EXPECT_EQ(PmTestCountPresentationSpaces(), spaces);

    // Only that one failed.
    Pixmap buffer = Orb_GetRenderBuffer(display, app->windowId, 20, 10, app->depth);
    EXPECT_NE(buffer, app->windowId);
    Zel_FreePixmap(display, buffer);
}

TEST_F(Utilities, TheNoOpProcedureDoesNothing)
{
    EXPECT_EQ(OrbpNoOp(nullptr, interp, 2, Words({"a", "b"})), 0);
    EXPECT_EQ(Result(), "");
}

// What the deletion procedure of a table was called with.
Mox_HashTable *deletedTable;
// Kept at file level because the deletion procedure is a plain function and cannot reach the
// fixture.
int deletions;

void
countDeletion(ClientData clientData, Mox_Interp *)
{
    // The address is kept for comparison alone; the table is gone once this procedure returns.
    deletedTable = (Mox_HashTable *)clientData;
    deletions++;
    // The procedure owns the table: its entries are released first, then the block that holds it.
    Mox_DeleteHashTable(deletedTable);
    free(deletedTable);
}

TEST_F(Utilities, AHashTableIsMadeOncePerNameAndGoesWithTheInterpreter)
{
    dTHX;
    // The record's own calls hold it until their scope ends.
    ENTER;
    SAVETMPS;
    Mox_Interp *other = Mox_CreateInterp();
    Mox_HashTable *a = OrbGetHashTable(other, "orbTest", countDeletion);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->keyType, MOX_STRING_KEYS);
    int isNew;
    Mox_SetHashValue(Mox_CreateHashEntry(a, "key", &isNew), (ClientData)a);
    EXPECT_EQ(OrbGetHashTable(other, "orbTest", countDeletion), a);
    // A later call with another procedure, here none, finds the existing table and does not
    // replace what was registered.
    EXPECT_EQ(OrbGetHashTable(other, "orbTest", nullptr), a) << "the first procedure stays";
    Mox_HashTable *b = OrbGetHashTable(other, "orbOther", nullptr);
    EXPECT_NE(b, a);
    Mox_CreateHashEntry(b, "key", &isNew);
    EXPECT_NE(OrbGetHashTable(interp, "orbTest", nullptr), a) << "one per interpreter";

    // Drops the temporary references to the interpreter, so that the deletion below is the one
    // that ends it and runs the procedure.
    FREETMPS;
    LEAVE;

    deletions = 0;
    Mox_DeleteInterp(other);
    // One call, although the table was asked for three times under this name.
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(deletedTable, a);
}

// Stands in for a widget record: a single field at a known offset for the option procedures to
// read and write.
struct Rec {
    int relief;
};

TEST_F(Utilities, ReliefValuesAreBitsMatchedAsPrefixesInOrder)
{
    // The first name that fits wins. So "r" gives raised although ridge fits too, "s" gives sunken
    // before solid, and the empty string fits the first name of all.
    const struct {
        const char *text;
        int relief;
    } cases[] = {
        {"", ORB_RELIEF_RAISED},     {"r", ORB_RELIEF_RAISED},   {"raised", ORB_RELIEF_RAISED},
        {"fl", ORB_RELIEF_FLAT},     {"s", ORB_RELIEF_SUNKEN},   {"so", ORB_RELIEF_SOLID},
        {"g", ORB_RELIEF_GROOVE},    {"ri", ORB_RELIEF_RIDGE},   {"solid", ORB_RELIEF_SOLID},
    };
    for (const auto &c : cases) {
        Rec rec = {-1};
        EXPECT_EQ(OrbReliefParseProc(nullptr, interp, app, Words({c.text})[0], (char *)&rec,
                                     offsetof(Rec, relief)),
                  MOX_OK)
            << c.text;
        EXPECT_EQ(rec.relief, c.relief) << c.text;
    }

    // A text longer than the name is no prefix of it, and case matters.
    for (const char *bad : {"x", "raisedx", "Raised"}) {
        // The -1 is no relief value, so it shows whether a failed parse wrote to the field.
        Rec rec = {-1};
        EXPECT_EQ(OrbReliefParseProc(nullptr, interp, app, Words({bad})[0], (char *)&rec, 0),
                  MOX_ERROR);
        EXPECT_EQ(rec.relief, -1);
        EXPECT_EQ(Result(), std::string("bad relief type \"") + bad +
                                "\":  must be flat, groove, raised, ridge, solid or sunken");
    }
}

TEST_F(Utilities, ReliefValuesPrintTheirNames)
{
    // A value must be exactly one known bit. 3 is raised and flat together and so has no name,
    // like 0 and 64.
    const struct {
        int relief;
        const char *name;
    } cases[] = {{1, "raised"}, {2, "flat"},     {4, "sunken"},  {8, "groove"}, {16, "ridge"},
                 {32, "solid"}, {0, "unknown"},  {3, "unknown"}, {64, "unknown"}};
    for (const auto &c : cases) {
        Rec rec = {c.relief};
        Mox_FreeProc *freeProc = nullptr;
        Arg value = OrbReliefPrintProc(nullptr, app, (char *)&rec, 0, &freeProc);
        EXPECT_STREQ(LangString(value), c.name);
        // The caller has to release the printed value through this procedure, after its text has
        // been read.
        ASSERT_NE(freeProc, nullptr);
        freeProc((char *)value);
    }
}

TEST_F(Utilities, TheReliefOptionConfiguresAField)
{
    Zel_ConfigSpec specs[] = {
        {ZEL_CONFIG_CUSTOM, "-relief", "relief", "Relief", "ridge", offsetof(Rec, relief), 0,
         &orbReliefOption},
        {ZEL_CONFIG_END, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr},
    };
    Rec rec = {0};
    // No options are given, so the default in the spec, ridge, is parsed into the field.
    ASSERT_EQ(Zel_ConfigureWidget(interp, app, specs, 0, Words({}), (char *)&rec, 0), MOX_OK)
        << Result();
    EXPECT_EQ(rec.relief, ORB_RELIEF_RIDGE);
    // With this flag the defaults are left alone and just the options given are applied.
    ASSERT_EQ(Zel_ConfigureWidget(interp, app, specs, 2, Words({"-relief", "so"}), (char *)&rec,
                                  ZEL_CONFIG_ARGV_ONLY),
              MOX_OK)
        << Result();
    EXPECT_EQ(rec.relief, ORB_RELIEF_SOLID);
    ASSERT_EQ(Zel_ConfigureValue(interp, app, specs, (char *)&rec, "-relief", 0), MOX_OK);
    EXPECT_EQ(Result(), "solid");
}

} // namespace
