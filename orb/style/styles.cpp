/*
 * styles.cpp --
 *
 *	Display styles: the table of an application's styles by name, the
 *	default styles and template of each widget window, attaching items
 *	to styles and detaching them, deleting and releasing styles, and the
 *	"-style" option of items.
 *
 *	A widget is expected to free its items before its window's
 *	destruction reaches this code: the widget's own structure handler is
 *	registered at its creation, before the first default style registers
 *	the window's handler here, and handlers run in registration order.
 */
#include "orb/style/style_int.h"
#include "orb/orb_int.h"
#include "zel/dstring.h"
#include "zel/lang.h"
#include "zel/window.h"

#include <stdlib.h>
#include <string.h>

namespace {

/* One default style of a window. */
struct OrbStyleLink {
    OrbDItemType *diTypePtr;
    OrbDItemStyle *stylePtr;
    OrbStyleLink *next;
};

/* The default styles of a window, newest first, and its template. */
struct OrbWindowStyleInfo {
    OrbStyleTemplate *tmplPtr;  /* NULL, or &tmpl once a template is set */
    OrbStyleTemplate tmpl;
    OrbStyleLink *linkHead;
};

/* Window -> OrbWindowStyleInfo, for every widget window with default
 * styles or a template. */
Mox_HashTable windowTable;
bool windowTableReady;

Mox_HashTable *
windowStyleTable()
{
    if (!windowTableReady) {
        Mox_InitHashTable(&windowTable, MOX_ONE_WORD_KEYS);
        windowTableReady = true;
    }
    return &windowTable;
}

/* The styles of an application by name. */
Mox_HashTable *
styleTable(Mox_Interp *interp)
{
    return OrbGetHashTable(interp, "orbDItemStyles", NULL);
}

void deleteWindowStyles(ClientData clientData, XEvent *eventPtr);

/* The window's record, made (with the handler that deletes its default
 * styles with it) when it has none. */
OrbWindowStyleInfo *
windowInfo(Zel_Window *winPtr, bool *isNewPtr)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(windowStyleTable(), (char *)winPtr, &isNew);
    if (isNew) {
        Mox_SetHashValue(entry, OrbDItemAlloc(sizeof(OrbWindowStyleInfo)));
        Zel_CreateEventHandler(winPtr, StructureNotifyMask, deleteWindowStyles, winPtr);
    }
    *isNewPtr = isNew;
    return (OrbWindowStyleInfo *)Mox_GetHashValue(entry);
}

void
deleteWindowStyles(ClientData clientData, XEvent *eventPtr)
{
    if (eventPtr->type != DestroyNotify) {
        return;
    }
    Mox_HashEntry *entry = Mox_FindHashEntry(windowStyleTable(), (char *)clientData);
    if (entry == NULL) {
        return;
    }
    /* Out of the table first: no item finds these styles again. */
    OrbWindowStyleInfo *info = (OrbWindowStyleInfo *)Mox_GetHashValue(entry);
    Mox_DeleteHashEntry(entry);
    while (info->linkHead != NULL) {
        OrbStyleLink *link = info->linkHead;
        info->linkHead = link->next;
        OrbDeleteStyle(link->stylePtr);
        free(link);
    }
    free(info);
}

void
releaseStyle(char *clientData)
{
    OrbDItemStyle *stylePtr = (OrbDItemStyle *)clientData;
    OrbBaseStyle *base = &stylePtr->base;
    if (!(base->flags & ORB_STYLE_DEFAULT)) {
        base->refCount = 0;
    }
    if (base->refCount != 0) {
        return;
    }
    Mox_DeleteHashTable(&base->items);
    free(base->name);
    base->diType->styleFreeProc(stylePtr);
}

/* The interpreter deleted the style's object. */
void
styleObjectDeleted(ClientData clientData)
{
    OrbDItemStyle *stylePtr = (OrbDItemStyle *)clientData;
    stylePtr->base.styleCmd = NULL;
    if (!(stylePtr->base.flags & ORB_STYLE_DEFAULT)) {
        OrbDeleteStyle(stylePtr);
    }
}

} // namespace

OrbDItemStyle *
OrbFindStyle(Mox_Interp *interp, const char *name)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(styleTable(interp), name);
    OrbDItemStyle *stylePtr = entry != NULL ? (OrbDItemStyle *)Mox_GetHashValue(entry) : NULL;
    return stylePtr != NULL && !(stylePtr->base.flags & ORB_STYLE_DELETED) ? stylePtr : NULL;
}

OrbDItemStyle *
OrbFindOrCreateStyle(Mox_Interp *interp, Zel_Window *winPtr, OrbDItemType *typePtr,
                     const char *name, bool *isNewPtr)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(styleTable(interp), name, &isNew);
    *isNewPtr = isNew;
    if (!isNew) {
        return (OrbDItemStyle *)Mox_GetHashValue(entry);
    }
    OrbDItemStyle *stylePtr = typePtr->styleCreateProc(interp, winPtr, typePtr, name);
    OrbBaseStyle *base = &stylePtr->base;
    base->styleCmd = OrbCreateStyleObject(interp, name, stylePtr, styleObjectDeleted);
    base->interp = interp;
    base->zelwin = winPtr;
    base->diType = typePtr;
    base->name = strdup(name);
    base->pad[0] = base->pad[1] = 0;
    base->anchor = ZEL_ANCHOR_CENTER;
    base->refCount = 0;
    base->flags = 0;
    Mox_InitHashTable(&base->items, MOX_ONE_WORD_KEYS);
    Mox_SetHashValue(entry, stylePtr);
    return stylePtr;
}

/*
 * OrbDeleteStyle --
 *
 *	The style leaves its object and its name; each item it still serves
 *	takes its window's default style; the record goes once nothing holds
 *	it.
 */
void
OrbDeleteStyle(OrbDItemStyle *stylePtr)
{
    OrbBaseStyle *base = &stylePtr->base;
    if (base->flags & ORB_STYLE_DELETED) {
        return;
    }
    base->flags |= ORB_STYLE_DELETED;
    if (base->styleCmd != NULL) {
        Lang_DeleteObject(base->interp, base->styleCmd);
        base->styleCmd = NULL;
    }
    Mox_HashEntry *named = Mox_FindHashEntry(styleTable(base->interp), base->name);
    if (named != NULL && Mox_GetHashValue(named) == stylePtr) {
        Mox_DeleteHashEntry(named);
    }
    OrbForgetRefWindow(stylePtr);

    /* Each item is taken off before it is told, so that whatever its
     * widget does meanwhile meets a table without it. */
    Mox_HashSearch search;
    for (Mox_HashEntry *entry; (entry = Mox_FirstHashEntry(&base->items, &search)) != NULL;) {
        OrbDItem *itemPtr = (OrbDItem *)Mox_GetHashValue(entry);
        Mox_DeleteHashEntry(entry);
        base->refCount--;
        itemPtr->base.style = NULL;
        base->diType->lostStyleProc(itemPtr);
    }
    Mox_EventuallyFree(stylePtr, releaseStyle);
}

void
OrbDItemStyleAttach(OrbDItemStyle *stylePtr, OrbDItem *itemPtr)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(&stylePtr->base.items, (char *)itemPtr, &isNew);
    if (!isNew) {
        Mox_Panic("DItem is already associated with style");
    }
    Mox_SetHashValue(entry, itemPtr);
    stylePtr->base.refCount++;
}

extern "C" void
OrbDItemStyleRemoveItem(OrbDItem *itemPtr, OrbDItemStyle *stylePtr)
{
    OrbBaseStyle *base = &stylePtr->base;
    Mox_HashEntry *entry = Mox_FindHashEntry(&base->items, (char *)itemPtr);
    if (entry == NULL) {
        Mox_Panic("DItem is not associated with style");
    }
    Mox_DeleteHashEntry(entry);
    base->refCount--;
    int deletedDefault = ORB_STYLE_DELETED | ORB_STYLE_DEFAULT;
    if (base->refCount == 0 && (base->flags & deletedDefault) == deletedDefault) {
        releaseStyle((char *)stylePtr);
    }
}

extern "C" void
OrbDItemStyleChanged(OrbDItemType *typePtr, OrbDItemStyle *stylePtr)
{
    Mox_HashSearch search;
    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&stylePtr->base.items, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        typePtr->styleChangedProc((OrbDItem *)Mox_GetHashValue(entry));
    }
}

/*
 * OrbGetDefaultDItemStyle --
 *
 *	The default style of the type for the widget's window, made and
 *	configured from the option database the first time, then given the
 *	window's template if it has one.  The item moves from oldStylePtr
 *	(when given) to it.
 */
extern "C" OrbDItemStyle *
OrbGetDefaultDItemStyle(OrbDispData *ddPtr, OrbDItemType *typePtr, OrbDItem *itemPtr,
                        OrbDItemStyle *oldStylePtr)
{
    Zel_Window *winPtr = ddPtr->zelwin;
    Mox_HashEntry *entry = Mox_FindHashEntry(windowStyleTable(), (char *)winPtr);
    OrbWindowStyleInfo *info = entry != NULL ? (OrbWindowStyleInfo *)Mox_GetHashValue(entry)
                                             : NULL;
    OrbDItemStyle *stylePtr = NULL;
    for (OrbStyleLink *link = info != NULL ? info->linkHead : NULL; link != NULL;
         link = link->next) {
        if (link->diTypePtr == typePtr) {
            stylePtr = link->stylePtr;
            break;
        }
    }

    if (stylePtr == NULL) {
        Mox_DString name;
        Mox_DStringInit(&name);
        Mox_DStringAppend(&name, "style", -1);
        Mox_DStringAppend(&name, winPtr->path, -1);
        Mox_DStringAppend(&name, ":", -1);
        Mox_DStringAppend(&name, typePtr->name, -1);
        bool isNew;
        stylePtr = OrbFindOrCreateStyle(ddPtr->interp, winPtr, typePtr,
                                        Mox_DStringValue(&name), &isNew);
        Mox_DStringFree(&name);
        if (isNew) {
            typePtr->styleConfigureProc(stylePtr, 0, NULL, 0);
            stylePtr->base.flags |= ORB_STYLE_DEFAULT;
        }
        bool newInfo;
        info = windowInfo(winPtr, &newInfo);
        OrbStyleLink *link = (OrbStyleLink *)OrbDItemAlloc(sizeof(OrbStyleLink));
        link->diTypePtr = typePtr;
        link->stylePtr = stylePtr;
        link->next = info->linkHead;
        info->linkHead = link;
        if (info->tmplPtr != NULL && typePtr->styleSetTemplateProc != NULL) {
            typePtr->styleSetTemplateProc(stylePtr, info->tmplPtr);
        }
    }

    if (oldStylePtr != NULL) {
        OrbDItemStyleRemoveItem(itemPtr, oldStylePtr);
    }
    OrbDItemStyleAttach(stylePtr, itemPtr);
    return stylePtr;
}

/*
 * Orb_SetDefaultStyleTemplate --
 *
 *	The window keeps a copy of the template for the default styles made
 *	later and gives it to those it has now.
 */
extern "C" void
Orb_SetDefaultStyleTemplate(Zel_Window *winPtr, OrbStyleTemplate *tmplPtr)
{
    bool isNew;
    OrbWindowStyleInfo *info = windowInfo(winPtr, &isNew);
    info->tmpl = *tmplPtr;
    info->tmplPtr = &info->tmpl;
    if (isNew) {
        return;
    }
    for (OrbStyleLink *link = info->linkHead; link != NULL; link = link->next) {
        if (link->diTypePtr->styleSetTemplateProc != NULL) {
            link->diTypePtr->styleSetTemplateProc(link->stylePtr, tmplPtr);
        }
    }
}

/*
 * The "-style" option of items.  A name finds a live style of the
 * item's type; no name keeps a default style and drops any other, which
 * the item's configure then replaces by the default one.
 */
extern "C" int
OrbDItemStyleParseProc(ClientData clientData, Mox_Interp *interp, Zel_Window *winPtr,
                       Arg value, char *widRec, int offset)
{
    OrbDItem *itemPtr = (OrbDItem *)widRec;
    OrbDItemStyle **fieldPtr = (OrbDItemStyle **)(widRec + offset);
    OrbDItemStyle *oldStyle = *fieldPtr;
    const char *name = LangString(value);

    if (name[0] == '\0') {
        if (oldStyle != NULL && !(oldStyle->base.flags & ORB_STYLE_DEFAULT)) {
            OrbDItemStyleRemoveItem(itemPtr, oldStyle);
            *fieldPtr = NULL;
        }
        return MOX_OK;
    }
    OrbDItemStyle *stylePtr = OrbFindStyle(interp, name);
    if (stylePtr == NULL) {
        Mox_AppendResult(interp, "Display style \"", name, "\" not found", NULL);
        return MOX_ERROR;
    }
    if (stylePtr->base.diType != itemPtr->base.itemType) {
        Mox_AppendResult(interp, "Style type mismatch ", "Needed ", itemPtr->base.itemType->name,
                         " style but got ", stylePtr->base.diType->name, " style", NULL);
        return MOX_ERROR;
    }
    if (stylePtr != oldStyle) {
        if (oldStyle != NULL) {
            OrbDItemStyleRemoveItem(itemPtr, oldStyle);
        }
        OrbDItemStyleAttach(stylePtr, itemPtr);
        *fieldPtr = stylePtr;
    }
    return MOX_OK;
}

/* The style's object, which the interpreter keeps under its name. */
extern "C" Arg
OrbDItemStylePrintProc(ClientData clientData, Zel_Window *winPtr, char *widRec, int offset,
                       Mox_FreeProc **freeProcPtr)
{
    OrbDItemStyle *stylePtr = *(OrbDItemStyle **)(widRec + offset);
    if (stylePtr == NULL) {
        return NULL;
    }
    return LangFindWidgetValue(stylePtr->base.interp, stylePtr->base.name);
}
