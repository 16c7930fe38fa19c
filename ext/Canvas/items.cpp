/*
 * items.cpp --
 *
 *	The item type list and the lookup of a type by name, the "-tags"
 *	option every type has, and the services the canvas offers item
 *	types: point conversion, screen distances, the stipple origin, the
 *	text-editing state and the int conversions.
 */
#include "canvas.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#define ZEL_CANVAS_TYPE(record) extern Zel_CanvasItemType record;
#include "items/types.def"
#undef ZEL_CANVAS_TYPE

Zel_Uid zelCanvasAllUid, zelCanvasCurrentUid;

namespace {

#define ZEL_CANVAS_TYPE(record) &record,
Zel_CanvasItemType *const builtinTypes[] = {
#include "items/types.def"
};
#undef ZEL_CANVAS_TYPE

Zel_CanvasItemType *typeList;
bool typesMade;

/* A canvas point less an origin, as a 16-bit drawing coordinate. */
short
toPoint(double value)
{
    value = value > 0 ? value + 0.5 : value - 0.5;
    if (value >= SHRT_MAX) {
        return SHRT_MAX;
    }
    if (value <= SHRT_MIN) {
        return SHRT_MIN;
    }
    return isnan(value) ? 0 : (short)value;
}

void
releaseValue(char *value)
{
    LangFreeArg((Arg)value);
}

} // namespace

void
CanvasInitTypes(void)
{
    if (typesMade) {
        return;
    }
    typesMade = true;
    size_t count = sizeof(builtinTypes) / sizeof(builtinTypes[0]);
    for (size_t i = count; i-- > 0;) {
        builtinTypes[i]->next = typeList;
        typeList = builtinTypes[i];
    }
    zelCanvasAllUid = Zel_GetUid("all");
    zelCanvasCurrentUid = Zel_GetUid("current");
}

void
Zel_CanvasRegisterItemType(Zel_CanvasItemType *typePtr)
{
    CanvasInitTypes();
    for (Zel_CanvasItemType **linkPtr = &typeList; *linkPtr != NULL;
         linkPtr = &(*linkPtr)->next) {
        if (strcmp((*linkPtr)->name, typePtr->name) == 0) {
            *linkPtr = (*linkPtr)->next;
            break;
        }
    }
    typePtr->next = typeList;
    typeList = typePtr;
}

Zel_CanvasItemType *
Zel_CanvasItemTypes(void)
{
    CanvasInitTypes();
    return typeList;
}

/* A type whose name the word begins; a second one makes it ambiguous. */
Zel_CanvasItemType *
CanvasFindType(Mox_Interp *interp, const char *name)
{
    size_t length = strlen(name);
    Zel_CanvasItemType *found = NULL;

    for (Zel_CanvasItemType *typePtr = Zel_CanvasItemTypes(); typePtr != NULL && length > 0;
         typePtr = typePtr->next) {
        if (strncmp(typePtr->name, name, length) != 0) {
            continue;
        }
        if (found != NULL) {
            found = NULL;
            break;
        }
        found = typePtr;
    }
    if (found == NULL) {
        Mox_AppendResult(interp, "unknown or ambiguous item type \"", name, "\"", NULL);
    }
    return found;
}

/*
 * Zel_CanvasTagsParse --
 *
 *	The tags of the list, duplicates kept, in order.  The array grows to
 *	exactly the list's length when it is too small.
 */
int
Zel_CanvasTagsParse(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr, Arg value,
                    char *widgRec, int offset)
{
    Zel_CanvasItem *itemPtr = (Zel_CanvasItem *)(widgRec + offset);
    int argc = 0;
    Arg *argv = NULL;
    LangFreeProc *freeProc = NULL;

    if (!LangNull(value) && Lang_SplitList(interp, value, &argc, &argv, &freeProc) != MOX_OK) {
        return MOX_ERROR;
    }
    if (argc > itemPtr->tagSpace) {
        Zel_Uid *tags = (Zel_Uid *)safemalloc((size_t)argc * sizeof(Zel_Uid));
        memcpy(tags, itemPtr->tags, (size_t)itemPtr->numTags * sizeof(Zel_Uid));
        if (itemPtr->tags != itemPtr->staticTags) {
            safefree(itemPtr->tags);
        }
        itemPtr->tags = tags;
        itemPtr->tagSpace = argc;
    }
    itemPtr->numTags = argc;
    for (int i = 0; i < argc; i++) {
        itemPtr->tags[i] = Zel_GetUid(LangString(argv[i]));
    }
    if (freeProc != NULL) {
        freeProc(argc, argv);
    }
    return MOX_OK;
}

/*
 * Zel_CanvasTagsPrint --
 *
 *	No tags read back as the undefined value, one as that tag, several
 *	as a list of them.  The value made is the caller's to release.
 */
Arg
Zel_CanvasTagsPrint(ClientData clientData, Zel_Window *winPtr, char *widgRec, int offset,
                    Mox_FreeProc **freeProcPtr)
{
    Zel_CanvasItem *itemPtr = (Zel_CanvasItem *)(widgRec + offset);
    Arg value = NULL;

    *freeProcPtr = NULL;
    if (itemPtr->numTags == 0) {
        return NULL;
    }
    *freeProcPtr = releaseValue;
    if (itemPtr->numTags == 1) {
        LangSetString(&value, itemPtr->tags[0]);
        return value;
    }
    Arg *vector = LangAllocVec(itemPtr->numTags);
    for (int i = 0; i < itemPtr->numTags; i++) {
        LangSetDefault(&vector[i], itemPtr->tags[i]);
    }
    value = Mox_Merge(itemPtr->numTags, vector);
    LangFreeVec(itemPtr->numTags, vector);
    return value;
}

Zel_CustomOption Zel_CanvasTagsOption = {Zel_CanvasTagsParse, Zel_CanvasTagsPrint, NULL};

Zel_Window *
Zel_CanvasOwnWindow(ZelCanvas *canvas)
{
    return canvas->kit.window;
}

void
Zel_CanvasToDrawablePoint(ZelCanvas *canvas, double x, double y, short *xPtr, short *yPtr)
{
    *xPtr = toPoint(x - canvas->drawableXOrigin);
    *yPtr = toPoint(y - canvas->drawableYOrigin);
}

void
Zel_CanvasToWindowPoint(ZelCanvas *canvas, double x, double y, short *xPtr, short *yPtr)
{
    *xPtr = toPoint(x - canvas->xOrigin);
    *yPtr = toPoint(y - canvas->yOrigin);
}

/* Millimetres on the canvas's screen, then canvas pixels. */
int
Zel_CanvasParseCoord(Mox_Interp *interp, ZelCanvas *canvas, const char *string,
                     double *valuePtr)
{
    double mm;
    if (Zel_GetScreenMM(interp, canvas->kit.window, string, &mm) != MOX_OK) {
        return MOX_ERROR;
    }
    *valuePtr = mm * canvas->pixelsPerMM;
    return MOX_OK;
}

void
Zel_CanvasStippleOrigin(ZelCanvas *canvas, GC gc)
{
    XSetTSOrigin(canvas->kit.display, gc, -canvas->drawableXOrigin, -canvas->drawableYOrigin);
}

Zel_CanvasTextInfo *
Zel_CanvasGetTextInfo(ZelCanvas *canvas)
{
    return &canvas->textInfo;
}

void
ZelCanvasSetGC(ZelCanvas *canvas, GC *gcPtr, unsigned long mask, XGCValues *values)
{
    if (values != NULL) {
        ZelKitReplaceGC(&canvas->kit, gcPtr, mask, values);
    } else if (*gcPtr != NULL) {
        Zel_FreeGC(canvas->kit.display, *gcPtr);
        *gcPtr = NULL;
    }
}

int
ZelCanvasClampInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
}

int
ZelCanvasTruncate(double value)
{
    if (value >= (double)INT_MAX) {
        return INT_MAX;
    }
    if (value <= (double)INT_MIN) {
        return INT_MIN;
    }
    return isnan(value) ? 0 : (int)value;
}

int
ZelCanvasRound(double value)
{
    return ZelCanvasTruncate(value >= 0 ? value + 0.5 : value - 0.5);
}
