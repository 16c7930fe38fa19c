// A generic handler in Perl: its callback runs for every event with a
// stand-in for the missing widget, and its integer result decides
// whether the event was handled.
#include "bind_fixture.h"

#include "binding/event/event.h"

namespace {

// Filled by recordType, so its content tells whether dispatch got past the generic handler to the
// window's own handlers.
std::vector<int> handlerSaw;

void
recordType(ClientData, XEvent *eventPtr)
{
    handlerSaw.push_back(eventPtr->type);
}

TEST_F(BindTest, GenericHandlerInPerl)
{
    dTHX;
    App();
    handlerSaw.clear();
    Zel_CreateEventHandler(app, ButtonPressMask | KeyPressMask, recordType, NULL);
    // The ternary gives 0 if $Zel::event is unset during the callback, so a missing event would
    // show up as an unhandled one in the first dispatch.
    Arg code = eval_pv("sub { $main::first = ref($_[0]) . ' ' . ${$_[0]};"
                       "      $main::event = ref($Zel::event);"
                       "      return $Zel::event ? $main::answer : 0 }", TRUE);
    // The handler gets a pointer to this stack record, so it has to be deleted before the function
    // returns, and the callback is freed after that.
    LangGenericRecord record = {interp, LangMakeCallback(code)};
    Zel_CreateGenericHandler(LangGenericEventProc, &record);

    sv_setiv(get_sv("main::answer", GV_ADD), 1);
    XEvent event = eventFor(app, ButtonPress);
    Zel_HandleEvent(&event);
    EXPECT_TRUE(handlerSaw.empty()) << "a true result means handled";
    EXPECT_EQ(std::string(SvPV_nolen(get_sv("main::first", 0))),
              "Window " + std::to_string(app->windowId)) << "a window without widget";
    EXPECT_STREQ(SvPV_nolen(get_sv("main::event", 0)), "XEvent");

    // Same event, same callback: the changed answer alone lets ButtonPress through to recordType.
    sv_setiv(get_sv("main::answer", 0), 0);
    Zel_HandleEvent(&event);
    EXPECT_EQ(handlerSaw, std::vector<int>({ButtonPress})) << "a false one lets it go on";

    Zel_DeleteGenericHandler(LangGenericEventProc, &record);
    Zel_DeleteEventHandler(app, ButtonPressMask | KeyPressMask, recordType, NULL);
    LangFreeCallback(record.callback);
}

} // namespace
