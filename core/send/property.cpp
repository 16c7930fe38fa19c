/*
 * property.cpp --
 *
 *	Reading the texts that the registry, the application lists and the
 *	"Comm" channel keep in window properties.  Whatever the platform
 *	hands back is copied into a buffer of its length + 1 bytes ending in
 *	a zero byte, and what it owned is freed here, so that callers walk
 *	only memory of a known size.
 */
#include "core/send/send_int.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

/* The most bytes a read of ZEL_SEND_MAX_WORDS words can return. */
#define ZEL_SEND_MAX_BYTES ((unsigned long)ZEL_SEND_MAX_WORDS * 4)

/*
 * ZelSendReadProperty --
 *
 *	Reads a STRING property of the window, at most the usual number of
 *	words.  Success leaves its actual type and format in propPtr and,
 *	for a STRING of format 8, its copy; a property that is missing, of
 *	another type or format, or longer than was asked for gives no copy.
 *	Any other return is the platform's failure, with propPtr empty.
 */
extern "C" int
ZelSendReadProperty(Display *display, Window window, Atom property,
                    int deleteIt, ZelPropertyText *propPtr)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, bytesAfter = 0;
    unsigned char *data = NULL;
    int result;

    memset(propPtr, 0, sizeof(*propPtr));
    result = XGetWindowProperty(display, window, property, 0, ZEL_SEND_MAX_WORDS,
                                deleteIt ? True : False, XA_STRING,
                                &actualType, &actualFormat, &count, &bytesAfter,
                                &data);
    if (result != Success) {
        free(data);
        return result;
    }
    propPtr->type = actualType;
    propPtr->format = actualFormat;
    if (actualType == XA_STRING && actualFormat == 8 && data != NULL
            && count <= ZEL_SEND_MAX_BYTES) {
        propPtr->text = (char *)malloc(count + 1);
        if (propPtr->text == NULL) {
            Mox_Panic("out of memory reading a property of %lu bytes", count);
        }
        memcpy(propPtr->text, data, count);
        propPtr->text[count] = '\0';
        propPtr->length = count;
    }
    free(data);
    return Success;
}

extern "C" void
ZelSendFreeProperty(ZelPropertyText *propPtr)
{
    free(propPtr->text);
    propPtr->text = NULL;
    propPtr->length = 0;
}

/*
 * ZelSendFieldEnd --
 *
 *	The zero byte that ends the field at p, or end when the field runs
 *	up to it (the buffers end in a zero byte there).
 */
extern "C" const char *
ZelSendFieldEnd(const char *p, const char *end)
{
    const char *zero;

    if (p >= end) {
        return end;
    }
    zero = (const char *)memchr(p, '\0', (size_t)(end - p));
    return zero != NULL ? zero : end;
}

/*
 * ZelSendParseWindowId --
 *
 *	Whether [p, end) is a window id in hexadecimal digits alone that
 *	fits a Window.
 */
extern "C" int
ZelSendParseWindowId(const char *p, const char *end, Window *idPtr)
{
    Window id = 0;

    if (p == end || end - p > (long)(2 * sizeof(Window))) {
        return 0;
    }
    for (; p < end; p++) {
        int digit;

        if (*p >= '0' && *p <= '9') {
            digit = *p - '0';
        } else if (*p >= 'a' && *p <= 'f') {
            digit = *p - 'a' + 10;
        } else if (*p >= 'A' && *p <= 'F') {
            digit = *p - 'A' + 10;
        } else {
            return 0;
        }
        id = (id << 4) | (Window)digit;
    }
    *idPtr = id;
    return 1;
}

/*
 * ZelSendParseInt --
 *
 *	Reads a decimal int after optional blanks; what follows the digits
 *	is ignored.  0 when there is no number or it does not fit.
 */
extern "C" int
ZelSendParseInt(const char *text, int *valuePtr)
{
    char *after;
    long value;

    while (*text == ' ' || *text == '\t') {
        text++;
    }
    errno = 0;
    value = strtol(text, &after, 10);
    if (after == text || errno != 0 || value < INT_MIN || value > INT_MAX) {
        return 0;
    }
    *valuePtr = (int)value;
    return 1;
}

/* A copy that the caller frees with free(). */
extern "C" char *
ZelSendCopyText(const char *text)
{
    char *copy = strdup(text);

    if (copy == NULL) {
        Mox_Panic("out of memory in send");
    }
    return copy;
}
