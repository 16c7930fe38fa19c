// The temporary line takes a shared GC of the core for each line and
// gives it back: however often it is drawn, the cache holds no more GCs.
#include "resources/resources_fixture.h"

#include "core/gc/gc_int.h"
#include "ext/Xlib/xlib_module.h"

namespace {

class TmpLineTest : public ResourcesTest {};

TEST_F(TmpLineTest, GivesBackTheSharedGCOfEveryLine)
{
    const int modes[] = {0x0, 0x1, 0x2, 0x4, 0x6};
    int before = ZelGCCacheCount();
    for (int i = 0; i < 1000; i++) {
        ASSERT_TRUE(XlibDrawTmpLine(win, 0, i % 7, 10, 10, modes[i % 5]));
    }
    EXPECT_EQ(ZelGCCacheCount(), before) << "the last user of each GC freed it";
}

TEST_F(TmpLineTest, SharesTheGCOfEqualValuesWithOtherUsers)
{
    XGCValues values = {};
    values.function = GXxor;
    values.foreground = 5;
    values.background = 10;
    values.subwindow_mode = ClipByChildren;
    const unsigned long mask = GCFunction | GCForeground | GCBackground | GCSubwindowMode;
    GC held = Zel_GetGC(win, mask, &values);
    ASSERT_NE(held, nullptr);
    int before = ZelGCCacheCount();
    ASSERT_TRUE(XlibDrawTmpLine(win, 0, 0, 10, 10, 0x2));
    EXPECT_EQ(ZelGCCacheCount(), before) << "the exclusive-or line used the held GC";
    /* Still held here: this free is the last, and a second would panic. */
    Zel_FreeGC(display, held);
    EXPECT_EQ(ZelGCCacheCount(), before - 1);
}

} // namespace
