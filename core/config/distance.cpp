/*
 * distance.cpp --
 *
 *	Screen distances: a number with an optional unit letter (c, i, m or
 *	p for centimetres, inches, millimetres and printer's points; none
 *	for pixels), converted with the size of the window's screen.  A
 *	distance whose pixel count does not fit an int is refused, so no
 *	caller ever sees a conversion out of range.
 */
#include "zel/api.h"
#include "zel/window.h"

#include <ctype.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>

/* Millimetres per unit; pixels have none. */
struct DistanceUnit {
    char letter;
    double mm;
};

static const DistanceUnit distanceUnits[] = {
    {'c', 10.0},
    {'i', 25.4},
    {'m', 1.0},
    {'p', 0.35277777777777775},
};

struct Distance {
    double value;
    double mmPerUnit;   /* 0: the value is in pixels */
};

static const char *
skipDigits(const char *p)
{
    while (isdigit((unsigned char)*p)) {
        p++;
    }
    return p;
}

/* The end of a decimal number at text, or NULL when there is none. */
static const char *
scanNumber(const char *text)
{
    const char *p = text;
    if (*p == '+' || *p == '-') {
        p++;
    }
    const char *digits = p;
    p = skipDigits(p);
    int count = (int)(p - digits);
    if (*p == '.') {
        const char *fraction = p + 1;
        p = skipDigits(fraction);
        count += (int)(p - fraction);
    }
    if (count == 0) {
        return NULL;
    }
    if (*p == 'e' || *p == 'E') {
        const char *exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') {
            exponent++;
        }
        if (isdigit((unsigned char)*exponent)) {
            p = skipDigits(exponent);
        }
    }
    return p;
}

static const char *
skipSpace(const char *p)
{
    while (isspace((unsigned char)*p)) {
        p++;
    }
    return p;
}

static int
parseDistance(const char *text, Distance *distPtr)
{
    const char *end = scanNumber(text);
    if (end == NULL) {
        return 1;
    }
    char *numberEnd;
    distPtr->value = strtod(text, &numberEnd);
    if (numberEnd != end || !isfinite(distPtr->value)) {
        return 1;
    }
    const char *p = skipSpace(end);
    distPtr->mmPerUnit = 0.0;
    if (*p != '\0') {
        for (const DistanceUnit &unit : distanceUnits) {
            if (*p == unit.letter) {
                distPtr->mmPerUnit = unit.mm;
            }
        }
        if (distPtr->mmPerUnit == 0.0) {
            return 1;
        }
        p = skipSpace(p + 1);
    }
    return *p != '\0';
}

static const Screen *
screenOf(Zel_Window *winPtr)
{
    return &winPtr->display->screens[winPtr->screen];
}

/* The distance in pixels, unrounded. */
static double
pixelsOf(const Distance &dist, const Screen *screen)
{
    if (dist.mmPerUnit == 0.0) {
        return dist.value;
    }
    return dist.value * dist.mmPerUnit * screen->width / screen->mwidth;
}

/* Rounds half away from zero; 1 when the result does not fit an int. */
static int
roundPixels(double pixels, int *intPtr)
{
    double rounded = trunc(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
    if (!(rounded >= (double)INT_MIN && rounded <= (double)INT_MAX)) {
        return 1;
    }
    *intPtr = (int)rounded;
    return 0;
}

static int
badDistance(Mox_Interp *interp, const char *string)
{
    Mox_AppendResult(interp, "bad screen distance \"", string, "\"", NULL);
    return 1;
}

extern "C" int
Zel_GetPixels(Mox_Interp *interp, Zel_Window *winPtr, const char *string, int *intPtr)
{
    Distance dist;
    int pixels;
    if (parseDistance(string, &dist) != 0
        || roundPixels(pixelsOf(dist, screenOf(winPtr)), &pixels) != 0) {
        return badDistance(interp, string);
    }
    *intPtr = pixels;
    return 0;
}

extern "C" int
Zel_GetScreenMM(Mox_Interp *interp, Zel_Window *winPtr, const char *string,
                double *doublePtr)
{
    Distance dist;
    int pixels;
    const Screen *screen = screenOf(winPtr);
    if (parseDistance(string, &dist) != 0
        || roundPixels(pixelsOf(dist, screen), &pixels) != 0) {
        return badDistance(interp, string);
    }
    if (dist.mmPerUnit == 0.0) {
        *doublePtr = dist.value / screen->width * screen->mwidth;
    } else {
        *doublePtr = dist.value * dist.mmPerUnit;
    }
    return 0;
}
