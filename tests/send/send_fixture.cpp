/*
 * Joins a communication window with the id kOwnComm to a made-up display, and builds the texts
 * sent over it, where commEntry puts its head before what fields returns and PlatformText adds the
 * closing zero byte.
 */
#include "send_fixture.h"

#include "core_window/window_fixture.h"

ZelDisplay *
newSendDisplay(const char *name)
{
    FakeApp *app = newFakeApp(name);
    Zel_Window *comm = ZelAllocWindow(app->dispPtr, 0, NULL);
    comm->flags |= ZEL_TOP_LEVEL;
    giveId(comm, kOwnComm);
    app->dispPtr->commWindow = comm;
    app->dispPtr->commProperty = 70;
    app->dispPtr->registryProperty = 71;
    return app->dispPtr;
}

std::string
fields(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &part : parts) {
        text += part;
        text += '\0';
    }
    return text;
}

std::string
commEntry(char kind, const std::vector<std::string> &parts)
{
    // The zero byte is given with a count, since the literal "\0" would be taken as an empty
    // string.
    return std::string(1, '\0') + kind + '\0' + fields(parts);
}

PlatformText::PlatformText(const std::string &bytes) : buffer(bytes.begin(), bytes.end())
{
    buffer.push_back('\0');
}
