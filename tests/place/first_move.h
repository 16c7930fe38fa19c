// What the placer and grid tests share: an action run from a slave's
// first move, in the middle of a layout or of a command that lays out.
#ifndef ZEL_TESTS_PLACE_FIRST_MOVE_H
#define ZEL_TESTS_PLACE_FIRST_MOVE_H

#include <gtest/gtest.h>

#include <functional>

#include "core/window/window_int.h"

// Runs act once, from the first configure event of the window at path,
// while run goes on; the window may be gone afterwards.
inline void
ActOnFirstMove(Mox_Interp *interp, Zel_Window *app, const char *path,
               std::function<void()> act, std::function<void()> run)
{
    struct Once {
        std::function<void()> act;
        bool done;
        static void Proc(ClientData clientData, XEvent *eventPtr)
        {
            Once *self = (Once *)clientData;
            if (eventPtr->type == ConfigureNotify && !self->done) {
                self->done = true;
                self->act();
            }
        }
    } once = {act, false};
    Zel_Window *winPtr = Zel_NameToWindow(interp, path, app);

    ASSERT_NE(winPtr, nullptr);
    Zel_CreateEventHandler(winPtr, StructureNotifyMask, Once::Proc, &once);
    run();
    EXPECT_TRUE(once.done);
    if (Zel_NameToWindow(interp, path, app) == winPtr) {
        Zel_DeleteEventHandler(winPtr, StructureNotifyMask, Once::Proc, &once);
    }
    Mox_ResetResult(interp);
}

#endif
