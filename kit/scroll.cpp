/*
 * scroll.cpp --
 *
 *	What the scrolling widgets share: reading a view request, turning a
 *	fraction into an index, scanning, and exporting their selection as
 *	PRIMARY.
 */
#include "kit_int.h"

#include <math.h>
#include <string.h>

namespace {

void
lostSelection(ClientData clientData)
{
    ZelKitWidget *widgetPtr = (ZelKitWidget *)clientData;
    ZelKitProc *lost = widgetPtr->classPtr->selectionLost;

    if (lost != NULL && widgetPtr->window != NULL) {
        lost(widgetPtr);
    }
}

/* An int view held within 0..maxView, the upper limit tried first. */
long long
limitView(ZelKitScan *scanPtr, long long view, int position, int maxView)
{
    if (view > maxView) {
        view = maxView;
    } else if (view < 0) {
        view = 0;
    } else {
        return view;
    }
    scanPtr->view = (int)view;
    scanPtr->mark = position;
    return view;
}

} // namespace

/*
 * ZelKitViewRequest --
 *
 *	argv holds the widget, "xview" or "yview", then the request.
 */
int
ZelKitViewRequest(Mox_Interp *interp, int argc, Arg *argv, ZelKitView *viewPtr)
{
    static const ZelKitViewKind kinds[] = {
        /* 0 */ ZEL_KIT_VIEW_GET,
        /* ZEL_SCROLL_MOVETO */ ZEL_KIT_VIEW_MOVETO,
        /* ZEL_SCROLL_PAGES */ ZEL_KIT_VIEW_PAGES,
        /* ZEL_SCROLL_UNITS */ ZEL_KIT_VIEW_UNITS,
    };

    viewPtr->word = NULL;
    viewPtr->fraction = 0;
    viewPtr->count = 0;
    if (argc <= 3) {
        viewPtr->kind = argc == 3 ? ZEL_KIT_VIEW_WORD : ZEL_KIT_VIEW_GET;
        viewPtr->word = argc == 3 ? argv[2] : NULL;
        return MOX_OK;
    }
    int type = Zel_GetScrollInfo(interp, argc, argv, &viewPtr->fraction, &viewPtr->count);
    if (type < ZEL_SCROLL_MOVETO || type > ZEL_SCROLL_UNITS) {
        return MOX_ERROR;
    }
    viewPtr->kind = kinds[type];
    return MOX_OK;
}

/* Clamped in double before the conversion, which is undefined for a
 * value outside the int range or NaN. */
int
ZelKitFractionToIndex(double fraction, int count)
{
    double index = fraction * count + 0.5;

    if (isnan(index) || index <= 0) {
        return 0;
    }
    if (index >= count) {
        return count;
    }
    return (int)index;
}

void
ZelKitScanMark(ZelKitScan *scanPtr, int position, int view)
{
    scanPtr->mark = position;
    scanPtr->view = view;
}

int
ZelKitScanDrag(ZelKitScan *scanPtr, int position, int unit, int maxView)
{
    long long gain = 10LL * ((long long)position - scanPtr->mark) / (unit > 0 ? unit : 1);
    return (int)limitView(scanPtr, scanPtr->view - gain, position, maxView);
}

int
ZelKitSelection(const char *text, int length, int offset, char *buffer, int maxBytes)
{
    int count = length - offset;

    if (offset < 0 || count <= 0 || maxBytes <= 0) {
        buffer[0] = '\0';
        return 0;
    }
    if (count > maxBytes) {
        count = maxBytes;
    }
    memcpy(buffer, text + offset, (size_t)count);
    buffer[count] = '\0';
    return count;
}

void
ZelKitOwnSelection(ZelKitWidget *widgetPtr)
{
    if (widgetPtr->window != NULL) {
        Zel_OwnSelection(widgetPtr->window, XA_PRIMARY, lostSelection, widgetPtr);
    }
}
