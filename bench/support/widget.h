/*
 * widget.h --
 *
 *	A kit widget for a benchmark: made by its creation command in the
 *	main window of bench/support/platform.h, placed at 0, 0 with the
 *	size given and mapped; a failure ends the program.  Include after
 *	bench/support/platform.h and zel/kit.h.
 */
#ifndef ZEL_BENCH_SUPPORT_WIDGET_H
#define ZEL_BENCH_SUPPORT_WIDGET_H

/* The record of the widget `create` makes as `path`. */
static inline ZelKitWidget *
ZelBenchWidget(Mox_CmdProc *create, const char *command, Mox_Interp *interp,
               Zel_Window *mainWindow, const char *path, int width, int height)
{
    Arg words[] = {LangStringArg(command), LangStringArg(path)};
    if (create(mainWindow, interp, 2, words) != MOX_OK) {
        fprintf(stderr, "%s: %s\n", command, Mox_GetResult(interp));
        exit(1);
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, path, mainWindow);
    Zel_MoveResizeWindow(winPtr, 0, 0, width, height);
    Zel_MapWindow(winPtr);
    ZelBenchDrain();
    for (ZelEventHandler *h = winPtr->handlers; h != NULL; h = h->next) {
        if (h->proc == ZelKitHandleEvent) {
            return (ZelKitWidget *)h->clientData;
        }
    }
    exit(1);
}

#endif /* ZEL_BENCH_SUPPORT_WIDGET_H */
