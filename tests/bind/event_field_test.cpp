// The "%" fields of events: texts, numbers, windows and names, by
// letter and event type.
#include "bind_fixture.h"

namespace {

// One answer of Zel_EventField, held by value so that a test can keep several answers and compare
// them after further calls.
struct Field {
    std::string text;   // "<null>" for none
    long number;
    int isNum;
    int kind;
};

class EventFields : public BindTest {
  protected:
    // App must come before Window, which hangs the child below app. The child's id, 0x2000, is
    // what the window tests expect back as a number or resolve to ".child".
    void SetUp() override
    {
        BindTest::SetUp();
        App();
        child = Window("child", 0x2000);
    }

    // The keysym is an argument of its own and is not worked out from the event here, so a test of
    // a key letter must pass the one it wants; without it the field function sees 0.
    Field Get(int letter, XEvent *eventPtr, KeySym keySym = 0)
    {
        char buffer[80];
        Field f;
        const char *text = Zel_EventField(letter, NULL, eventPtr, keySym, &f.number,
                                          &f.isNum, &f.kind, sizeof(buffer), buffer);
        // The text may lie in the local buffer, which ends with this call, so it is copied. A
        // std::string cannot be built from a null pointer, hence the marker "<null>", which also
        // keeps "no text" apart from an empty text.
        f.text = text != NULL ? text : "<null>";
        return f;
    }

    // The root offsets differ, 100 for x and 200 for y, so that a mixed-up coordinate shows:
    // Button(10, 20) gives root position 110, 220. The remaining values are distinct too, which
    // ties each expected text to one member.
    XEvent Button(int x, int y)
    {
        XEvent event = eventFor(child, ButtonPress);
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.x_root = x + 100;
        event.xbutton.y_root = y + 200;
        event.xbutton.button = 3;
        event.xbutton.state = ShiftMask;
        event.xbutton.time = 12345;
        event.xany.serial = 77;
        return event;
    }

    Zel_Window *child = nullptr;
};

// Letters that a button event has no member for, such as 'c', 'h' and 'w', still come back as the
// number 0 and not as a missing text. The state reads "1" because ShiftMask is bit 0.
TEST_F(EventFields, NumbersOfAButtonEvent)
{
    XEvent event = Button(10, 20);
    const struct {
        int letter;
        const char *text;
    } cases[] = {
        {'x', "10"}, {'y', "20"}, {'X', "110"}, {'Y', "220"}, {'b', "3"},
        {'s', "1"}, {'t', "12345"}, {'#', "77"}, {'E', "0"}, {'c', "0"},
        {'h', "0"}, {'w', "0"}, {'o', "0"},
    };
    for (const auto &c : cases) {
        Field f = Get(c.letter, &event);
        EXPECT_EQ(f.text, c.text) << (char)c.letter;
        EXPECT_EQ(f.kind, ZEL_FIELD_NUMBER) << (char)c.letter;
        EXPECT_EQ(f.isNum, 1) << (char)c.letter;
        // The number must agree with the text, so the expected value is parsed from the same
        // string: "110" for 'X' demands 110.
        EXPECT_EQ(f.number, atol(c.text)) << (char)c.letter;
    }
}

// 'K' and 'N' work from the keysym passed in, 'k' from the event's keycode and 'A' from its
// translated characters, which is why the last two need no keysym. For example 0xFF0D is 65293 as
// a decimal text and "Return" as a name.
TEST_F(EventFields, KeysymNameNumberAndCharacters)
{
    XEvent event = eventFor(child, KeyPress);
    event.xkey.keycode = 'a';
    event.xkey.trans_chars[0] = 'a';
    event.xkey.nchars = 1;

    Field k = Get('K', &event, 'a');
    EXPECT_EQ(k.text, "a");
    EXPECT_EQ(k.kind, ZEL_FIELD_TEXT);
    EXPECT_EQ(k.isNum, 1);
    EXPECT_EQ(k.number, 0) << "the name's number stays 0";

    Field n = Get('N', &event, 0xFF0D);
    EXPECT_EQ(n.text, "65293");
    EXPECT_EQ(n.number, 0xFF0D);

    EXPECT_EQ(Get('K', &event, 0xFF0D).text, "Return");
    EXPECT_EQ(Get('A', &event).text, "a");
    EXPECT_EQ(Get('k', &event).text, "97");

    // The keysym is passed here as well, so the null text comes from the event's type and not from
    // a missing argument.
    XEvent button = Button(1, 2);
    EXPECT_EQ(Get('K', &button, 'a').text, "<null>") << "K is for key events";
}

TEST_F(EventFields, TypeNameAndNumber)
{
    XEvent event = Button(0, 0);
    Field t = Get('T', &event);
    EXPECT_EQ(t.text, "ButtonPress");
    EXPECT_EQ(t.isNum, 1);
    EXPECT_EQ(t.number, ButtonPress);
    EXPECT_EQ(t.kind, ZEL_FIELD_TEXT);

    event.type = MappingNotify;
    EXPECT_EQ(Get('T', &event).text, "MappingNotify");
    // A virtual event has no type name, yet its number is still delivered, so a caller cannot take
    // a null text to mean that the number is unset.
    event.type = ZEL_VIRTUAL_EVENT;
    Field v = Get('T', &event);
    EXPECT_EQ(v.text, "<null>");
    EXPECT_EQ(v.number, ZEL_VIRTUAL_EVENT);
}

// A window field gives the path when the id belongs to a known window and the id in lower-case hex
// otherwise: 0x2000 becomes ".child", 0xABC becomes "0xabc". The number stays the platform id even
// when the text is a path.
TEST_F(EventFields, WindowsByPathOrId)
{
    XEvent event = Button(0, 0);
    event.xbutton.subwindow = 0xABC;
    Field w = Get('W', &event);
    EXPECT_EQ(w.text, ".child");
    EXPECT_EQ(w.kind, ZEL_FIELD_WINDOW);
    EXPECT_EQ(w.number, 0x2000);

    Field s = Get('S', &event);
    EXPECT_EQ(s.text, "0xabc") << "an id the toolkit does not know";
    EXPECT_EQ(s.isNum, 1);

    Field r = Get('R', &event);
    EXPECT_EQ(r.text, "0x100") << "the made-up screen's root";
}

TEST_F(EventFields, NamesOfCrossingAndFocusDetails)
{
    XEvent enter = eventFor(child, EnterNotify);
    enter.xcrossing.detail = NotifyNonlinear;
    enter.xcrossing.mode = NotifyGrab;
    enter.xcrossing.focus = 1;
    EXPECT_EQ(Get('d', &enter).text, "NotifyNonlinear");
    Field m = Get('m', &enter);
    EXPECT_EQ(m.text, "NotifyGrab");
    EXPECT_EQ(m.isNum, 1);
    EXPECT_EQ(m.number, NotifyGrab);
    EXPECT_EQ(Get('f', &enter).text, "1");

    XEvent focus = eventFor(child, FocusIn);
    focus.xfocus.detail = NotifyPointer;
    EXPECT_EQ(Get('d', &focus).text, "NotifyPointer");

    XEvent button = Button(0, 0);
    // The letters differ on a type that has neither member: the mode falls back to the name
    // NotifyNormal, while the detail has no text.
    EXPECT_EQ(Get('m', &button).text, "NotifyNormal");
    EXPECT_EQ(Get('d', &button).text, "<null>");
}

// One letter reads a different member for each event type, so 'h' is 80 from the configure record
// and 9 from the expose record. 's', a number for buttons, is a name for visibility events.
TEST_F(EventFields, GeometryOfStructureEvents)
{
    XEvent configure = eventFor(child, ConfigureNotify);
    configure.xconfigure.x = 5;
    configure.xconfigure.y = 6;
    configure.xconfigure.width = 70;
    configure.xconfigure.height = 80;
    configure.xconfigure.border_width = 2;
    configure.xconfigure.above = 0x2000;
    EXPECT_EQ(Get('x', &configure).text, "5");
    EXPECT_EQ(Get('h', &configure).text, "80");
    EXPECT_EQ(Get('w', &configure).text, "70");
    EXPECT_EQ(Get('B', &configure).text, "2");
    // The sibling is stored as an id and goes through the same path lookup as 'W'.
    EXPECT_EQ(Get('a', &configure).text, ".child");

    XEvent expose = eventFor(child, Expose);
    expose.xexpose.count = 3;
    expose.xexpose.height = 9;
    EXPECT_EQ(Get('c', &expose).text, "3");
    EXPECT_EQ(Get('h', &expose).text, "9");

    XEvent visibility = eventFor(child, VisibilityNotify);
    visibility.xvisibility.state = VisibilityFullyObscured;
    EXPECT_EQ(Get('s', &visibility).text, "VisibilityFullyObscured");

    XEvent circulate = eventFor(child, CirculateNotify);
    circulate.xcirculate.place = PlaceOnBottom;
    EXPECT_EQ(Get('p', &circulate).text, "PlaceOnBottom");
}

// With format 8 the data is 20 single bytes, so the number is a length here, and the kind tells
// the caller to treat the text as raw bytes. 'f' means the format for this type but the focus flag
// for a crossing event.
TEST_F(EventFields, ClientMessageDataAndUnknownLetters)
{
    XEvent message = eventFor(child, ClientMessage);
    message.xclient.format = 8;
    Field a = Get('A', &message);
    EXPECT_EQ(a.kind, ZEL_FIELD_BYTES);
    EXPECT_EQ(a.number, 20);
    EXPECT_EQ(Get('f', &message).text, "8");

    // An unknown letter is no error: it yields no text, the plain text kind and a cleared isNum.
    Field unknown = Get('Q', &message);
    EXPECT_EQ(unknown.text, "<null>");
    EXPECT_EQ(unknown.kind, ZEL_FIELD_TEXT);
    EXPECT_EQ(unknown.isNum, 0);
}

TEST_F(EventFields, DisplayField)
{
    XEvent event = Button(0, 0);
    Field d = Get('D', &event);
    EXPECT_EQ(d.text, ":0");
    EXPECT_EQ(d.kind, ZEL_FIELD_DISPLAY);
    // The number carries the address of the display record itself, which lets a caller get back to
    // the display without looking up its name.
    EXPECT_EQ(d.number, (long)child->display);
}

} // namespace
