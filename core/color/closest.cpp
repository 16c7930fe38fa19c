/*
 * closest.cpp --
 *
 *	The nearest colour when a colormap is full.  The first failed
 *	allocation in a colormap reads all its cells once; each later one
 *	takes the nearest cell by a weighted distance, dropping cells that
 *	cannot be allocated, until an allocation in the colormap succeeds
 *	again and the cells are forgotten.
 */
#include "core/color/color_int.h"

#include <stdlib.h>

namespace {

/* How much each channel counts in the distance of two colours. */
const float kRedWeight = 0.30f;
const float kGreenWeight = 0.61f;
const float kBlueWeight = 0.11f;

ZelStressedCmap *
findStressed(ZelDisplay *dispPtr, Colormap colormap)
{
    for (ZelStressedCmap *p = dispPtr->stressedCmaps; p != NULL; p = p->nextPtr) {
        if (p->colormap == colormap) {
            return p;
        }
    }
    return NULL;
}

/* Reads every cell of the window's colormap into a new stressed record. */
ZelStressedCmap *
readCells(Zel_Window *winPtr, Colormap colormap)
{
    XVisualInfo templ;
    templ.visualid = winPtr->visual->visualid;
    int numFound = 0;
    XVisualInfo *infoPtr = XGetVisualInfo(winPtr->display, VisualIDMask, &templ, &numFound);
    if (infoPtr == NULL || numFound < 1) {
        Mox_Panic("FindClosestColor couldn't lookup visual");
    }
    int numColors = infoPtr->colormap_size;
    free(infoPtr);

    ZelStressedCmap *stressPtr = ZelNew(ZelStressedCmap);
    stressPtr->colormap = colormap;
    stressPtr->numColors = numColors;
    stressPtr->colorPtr =
        (XColor *)ZelAlloc((size_t)(numColors > 0 ? numColors : 1) * sizeof(XColor));
    for (int i = 0; i < numColors; i++) {
        stressPtr->colorPtr[i].pixel = (unsigned long)i;
        stressPtr->colorPtr[i].red = stressPtr->colorPtr[i].green =
            stressPtr->colorPtr[i].blue = 0;
        stressPtr->colorPtr[i].flags = DoRed | DoGreen | DoBlue;
        stressPtr->colorPtr[i].pad = 0;
    }
    XQueryColors(winPtr->display, colormap, stressPtr->colorPtr, numColors);
    stressPtr->nextPtr = winPtr->displayRec->stressedCmaps;
    winPtr->displayRec->stressedCmaps = stressPtr;
    return stressPtr;
}

float
weighted(float weight, unsigned short want, unsigned short have)
{
    float d = weight * (float)((int)want - (int)have);
    return d * d;
}

/* The index of the nearest cell; the lowest index among equals. */
int
closestCell(const ZelStressedCmap *stressPtr, const XColor *desiredPtr)
{
    float closestDistance = 1e30f;
    int closest = 0;
    for (int i = 0; i < stressPtr->numColors; i++) {
        const XColor *cell = &stressPtr->colorPtr[i];
        float distance = weighted(kRedWeight, desiredPtr->red, cell->red) +
                         weighted(kGreenWeight, desiredPtr->green, cell->green) +
                         weighted(kBlueWeight, desiredPtr->blue, cell->blue);
        if (distance < closestDistance) {
            closest = i;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace

extern "C" void
ZelFindClosestColor(Zel_Window *winPtr, XColor *desiredPtr, XColor *actualPtr)
{
    Colormap colormap = winPtr->attributes.colormap;
    ZelStressedCmap *stressPtr = findStressed(winPtr->displayRec, colormap);
    if (stressPtr == NULL) {
        stressPtr = readCells(winPtr, colormap);
    }
    for (;;) {
        if (stressPtr->numColors == 0) {
            Mox_Panic("FindClosestColor ran out of colors");
        }
        int closest = closestCell(stressPtr, desiredPtr);
        XColor attempt = stressPtr->colorPtr[closest];
        if (XAllocColor(winPtr->display, colormap, &attempt)) {
            /* The pixel the allocation counted, which may be another cell
             * of the same colour: freeing it must release this one. */
            *actualPtr = attempt;
            return;
        }
        /* The cell cannot be had: never try it again. */
        stressPtr->colorPtr[closest] = stressPtr->colorPtr[stressPtr->numColors - 1];
        stressPtr->numColors--;
    }
}

extern "C" void
ZelDeleteStressedCmap(Display *display, Colormap colormap)
{
    ZelDisplay *dispPtr = ZelGetDisplay(display);
    if (dispPtr == NULL) {
        return;
    }
    for (ZelStressedCmap **linkPtr = &dispPtr->stressedCmaps; *linkPtr != NULL;
         linkPtr = &(*linkPtr)->nextPtr) {
        ZelStressedCmap *stressPtr = *linkPtr;
        if (stressPtr->colormap == colormap) {
            *linkPtr = stressPtr->nextPtr;
            ZelFree(stressPtr->colorPtr);
            ZelFree(stressPtr);
            return;
        }
    }
}

extern "C" int
ZelColormapExhausted(Zel_Window *winPtr, Colormap colormap)
{
    return findStressed(winPtr->displayRec, colormap) != NULL;
}
