// The X11 calls the platform has no part for: what each answers and what
// it leaves of its outputs, since callers read them afterwards.
#include "port_fixture.h"

#include <string.h>

#include <string>

#include "../hash/embedded_perl.h"

namespace {

using XlibTest = PortTest;

// All four outputs start nonzero and data starts at a real address, so the zeros and null pointers
// checked below can only have been stored by the call. Success together with type None is how Xlib
// reports a property that does not exist.
TEST_F(XlibTest, EveryPropertyReadFindsNoProperty)
{
    Atom type = 7;
    int format = 8;
    unsigned long items = 3, after = 4;
    unsigned char byte = 0, *data = &byte;
    EXPECT_EQ(XGetWindowProperty(display, display->screens[0].root, XA_RESOURCE_MANAGER, 0,
                                 100000, False, XA_STRING, &type, &format, &items, &after,
                                 &data),
              Success);
    EXPECT_EQ(type, None);
    EXPECT_EQ(format, 0);
    EXPECT_EQ(items, 0u);
    EXPECT_EQ(after, 0u);
    EXPECT_EQ(data, nullptr);

    int count = 5;
    EXPECT_EQ(XListProperties(display, display->screens[0].root, &count), nullptr);
    // The null list comes with a count of 0, so a caller looping up to count never touches the
    // list.
    EXPECT_EQ(count, 0);
}

TEST_F(XlibTest, QueriesWithoutAnAnswerLeaveTheirOutputs)
{
    Window root = 9;
    int x = 9, y = 9;
    unsigned int width = 9, height = 9, border = 9, depth = 9;
    EXPECT_EQ(XGetGeometry(display, display->screens[0].root, &root, &x, &y, &width, &height,
                           &border, &depth),
              0);
    // Seven outputs still holding 9 add up to 63.
    EXPECT_EQ(root + x + y + width + height + border + depth, 9u * 7);

    Window child = 9;
    // x and y still hold 9 from the geometry check, so with child the sum is 27.
    EXPECT_EQ(XTranslateCoordinates(display, 1, 2, 3, 4, &x, &y, &child), 0);
    EXPECT_EQ(x + y + child, 9u * 3);

    XWindowAttributes attributes;
    // The pattern fills the whole structure, so memcmp notices a write to any field.
    memset(&attributes, 0x5A, sizeof(attributes));
    XWindowAttributes untouched = attributes;
    EXPECT_EQ(XGetWindowAttributes(display, display->screens[0].root, &attributes), 0);
    EXPECT_EQ(memcmp(&attributes, &untouched, sizeof(attributes)), 0);

    XColor exact = {1, 2, 3, 4, 0, 0}, screen = exact;
    EXPECT_EQ(XLookupColor(display, None, "red", &exact, &screen), 0);
    // The second member of XColor is red, hence 2.
    EXPECT_EQ(exact.red, 2);
}

TEST_F(XlibTest, NoOtherProgramAnswers)
{
    XEvent event = {};
    EXPECT_EQ(XSendEvent(display, 1, False, 0, &event), 0);
    EXPECT_EQ(XGetSelectionOwner(display, XA_PRIMARY), None);
    EXPECT_EQ(XRootWindow(display, 0), None);
    EXPECT_EQ(XGetAtomName(display, XA_STRING), nullptr);
    EXPECT_EQ(XSetErrorHandler(NULL), nullptr);
    int hosts = 5, enabled = 6;
    EXPECT_EQ(XListHosts(display, &hosts, &enabled), nullptr);
    EXPECT_EQ(hosts, 0) << "the caller reads both";
    EXPECT_EQ(enabled, True);
    EXPECT_EQ(XGContextFromGC(display->screens[0].default_gc), 0u);
}

TEST_F(XlibTest, SyncOnlyCountsARequest)
{
    unsigned long request = display->request;
    XSync(display, False);
    // The count is compared with its value just before the call, as the fixture may already have
    // made requests.
    EXPECT_EQ(display->request, request + 1);
}

TEST_F(XlibTest, ChangeGCCopiesTheMaskedValues)
{
    XGCValues gc = {};
    // The fields of gc are set and read directly. foreground and line_width also differ in values
    // but are left out of the mask, so they show that the mask, not the contents of values,
    // decides what is copied.
    gc.foreground = 1;
    gc.line_width = 2;
    XGCValues values = {};
    values.foreground = 0xFF0000;
    values.line_width = 7;
    values.fill_style = FillOpaqueStippled;
    values.stipple = 0x1234;
    values.dashes = 9;
    XChangeGC(display, (GC)&gc, GCFillStyle | GCStipple | GCDashList, &values);
    EXPECT_EQ(gc.foreground, 1u) << "unmasked";
    EXPECT_EQ(gc.line_width, 2);
    EXPECT_EQ(gc.fill_style, FillOpaqueStippled);
    EXPECT_EQ(gc.stipple, 0x1234u);
    EXPECT_EQ(gc.dashes, 9);
}

} // namespace
