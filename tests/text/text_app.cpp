/*
 * Runs the text's creation command and its widget commands from plain C strings, and serves the
 * event loop. Both kinds of command go through RunWords, which builds the argument values, clears
 * the old result, calls the procedure and frees the values whatever the status. Creation then
 * finds the widget record through the new window's event handlers.
 */
#include "text_app.h"

#include "zel/notifier.h"

namespace {

// Runs a command procedure on the words, made Perl values for the call.
template <typename Proc>
int
RunWords(Mox_Interp *interp, const std::vector<const char *> &words, Proc proc)
{
    std::vector<Arg> argv;
    for (const char *word : words) {
        argv.push_back(LangStringArg(word));
    }
    Mox_ResetResult(interp);
    int status = proc((int)argv.size(), argv.data());
    for (Arg arg : argv) {
        LangFreeArg(arg);
    }
    return status;
}

} // namespace

ZelText *
TextAppCreate(Mox_Interp *interp, Zel_Window *mainWin, const char *path,
              const std::vector<const char *> &options)
{
    std::vector<const char *> words = {"text", path};
    words.insert(words.end(), options.begin(), options.end());
    int status = RunWords(interp, words, [&](int argc, Arg *argv) {
        return Zel_TextCmd(mainWin, interp, argc, argv);
    });
    if (status != MOX_OK) {
        return NULL;
    }
    // The command gives back only a status, so the record is taken from the client data of the
    // window's ZelKitHandleEvent handler.
    Zel_Window *winPtr = Zel_NameToWindow(interp, path, mainWin);
    for (ZelEventHandler *h = winPtr->handlers; h != NULL; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (ZelText *)h->clientData;
        }
    }
    return NULL;
}

int
TextAppCommand(Mox_Interp *interp, ZelText *textPtr, const std::vector<const char *> &words)
{
    std::vector<const char *> all = {textPtr->kit.window->path};
    all.insert(all.end(), words.begin(), words.end());
    return RunWords(interp, all, [&](int argc, Arg *argv) {
        return ZelKitWidgetCmd(textPtr, interp, argc, argv);
    });
}

void
TextAppDrain()
{
    // Ends only when a pass finds nothing to do; a callback that always schedules another would
    // keep it running.
    while (Mox_DoOneEvent(DONT_WAIT) != 0) {
    }
}
