/*
 * event_pattern.cpp --
 *
 *	The text form of event sequences: one event description to a
 *	pattern, and a stored sequence back to text.
 */
#include "core/bind/bind_int.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

/* The longest word of a description, with room for its NUL. */
#define FIELD_SIZE 48

/* One word: up to white space, "-", ">" or the end. */
static const char *
nextField(const char *p, char *field, int size)
{
    while (*p != '\0' && !isspace((unsigned char)*p) && *p != '>' && *p != '-'
           && size > 1) {
        *field++ = *p++;
        size--;
    }
    *field = '\0';
    return p;
}

static const char *
skipSeparators(const char *p)
{
    while (*p == '-' || isspace((unsigned char)*p)) {
        p++;
    }
    return p;
}

/* A message that a word of the description is wrong: prefix, word, suffix. */
static int
parseError(Mox_Interp *interp, const char *prefix, const char *word,
           const char *suffix)
{
    Mox_AppendResult(interp, prefix, word, suffix, NULL);
    return 0;
}

/* A description without "<": one character typed. */
static int
parseCharacter(Mox_Interp *interp, const char **pp, ZelPattern *patPtr,
               unsigned long *eventMaskPtr)
{
    unsigned char c = (unsigned char)**pp;
    char one[2] = {(char)c, '\0'};

    patPtr->eventType = KeyPress;
    patPtr->detail = ZelStringToKeysym(one);
    if (patPtr->detail == 0) {
        if (!isprint(c)) {
            char code[8];
            snprintf(code, sizeof(code), "0x%x", c);
            return parseError(interp, "bad ASCII character ", code, "");
        }
        patPtr->detail = c;
    }
    *eventMaskPtr |= KeyPressMask;
    *pp += 1;
    return 1;
}

/* "<<" + name + ">>". */
static int
parseVirtual(Mox_Interp *interp, const char **pp, ZelPattern *patPtr,
             unsigned long *eventMaskPtr)
{
    const char *name = *pp + 2;
    const char *end = strchr(name, '>');

    if (end == name) {
        return parseError(interp, "virtual event \"<<>>\" is badly formed", "", "");
    }
    if (end == NULL || end[1] != '>') {
        return parseError(interp, "missing \">\" in virtual binding", "", "");
    }
    char *copy = (char *)ZelAlloc(end - name + 1);
    memcpy(copy, name, end - name);
    copy[end - name] = '\0';
    patPtr->eventType = ZEL_VIRTUAL_EVENT;
    patPtr->detail = (ZelDetail)Zel_GetUid(copy);
    ZelFree(copy);
    *eventMaskPtr |= ZEL_VIRTUAL_EVENT_MASK;
    *pp = end + 2;
    return 1;
}

/*
 * parseDetail --
 *
 *	The word after the modifiers and the event name: a button number or
 *	a keysym, either of which also implies the event type when none was
 *	named.
 */
static int
parseDetail(Mox_Interp *interp, const char *field, ZelPattern *patPtr,
            unsigned long *maskPtr)
{
    int flags = ZelEventFlags(patPtr->eventType);

    if (field[0] >= '1' && field[0] <= '5' && field[1] == '\0'
        && !(flags & ZEL_EV_KEY)) {
        if (patPtr->eventType == -1) {
            patPtr->eventType = ButtonPress;
            *maskPtr |= ButtonPressMask;
        } else if (!(flags & ZEL_EV_BUTTON)) {
            return parseError(interp, "specified button \"", field,
                              "\" for non-button event");
        }
        patPtr->detail = (ZelDetail)(field[0] - '0');
        return 1;
    }
    KeySym keysym = ZelStringToKeysym(field);
    if (keysym == NoSymbol) {
        return parseError(interp, "bad event type or keysym \"", field, "\"");
    }
    if (patPtr->eventType == -1) {
        patPtr->eventType = KeyPress;
        *maskPtr |= KeyPressMask;
    } else if (!(flags & ZEL_EV_KEY)) {
        return parseError(interp, "specified keysym \"", field, "\" for non-key event");
    }
    patPtr->detail = (ZelDetail)keysym;
    return 1;
}

/*
 * ZelParseEventDescription --
 *
 *	One event description at *eventStringPtr into *patPtr; the cursor
 *	moves past it and its event mask is ORed into *eventMaskPtr.  The
 *	result is the repeat count (1, or 2 and 3 for Double and Triple), or
 *	0 with a message.
 */
extern "C" int
ZelParseEventDescription(Mox_Interp *interp, const char **eventStringPtr,
                         ZelPattern *patPtr, unsigned long *eventMaskPtr)
{
    const char *p = *eventStringPtr;
    char field[FIELD_SIZE];
    unsigned long mask = 0;
    int count = 1;

    patPtr->eventType = -1;
    patPtr->needMods = 0;
    patPtr->detail = 0;

    if (*p != '<') {
        return parseCharacter(interp, eventStringPtr, patPtr, eventMaskPtr);
    }
    if (p[1] == '<') {
        return parseVirtual(interp, eventStringPtr, patPtr, eventMaskPtr);
    }

    p = nextField(p + 1, field, FIELD_SIZE);
    for (const ZelModifierName *mod; (mod = ZelFindModifier(field)) != NULL;) {
        patPtr->needMods |= mod->mask;
        if (mod->flags & ZEL_MOD_DOUBLE) {
            count = 2;
        } else if (mod->flags & ZEL_MOD_TRIPLE) {
            count = 3;
        }
        p = nextField(skipSeparators(p), field, FIELD_SIZE);
    }

    const ZelEventName *event = ZelFindEventName(field);
    if (event != NULL) {
        patPtr->eventType = event->type;
        mask = event->eventMask;
        p = nextField(skipSeparators(p), field, FIELD_SIZE);
    }
    if (field[0] != '\0') {
        if (!parseDetail(interp, field, patPtr, &mask)) {
            return 0;
        }
    } else if (patPtr->eventType == -1) {
        return parseError(interp, "no event type or button # or keysym", "", "");
    }

    p = skipSeparators(p);
    if (*p != '>') {
        if (strchr(p, '>') != NULL) {
            return parseError(interp, "extra characters after detail in binding", "", "");
        }
        return parseError(interp, "missing \">\" in binding", "", "");
    }
    *eventStringPtr = p + 1;
    *eventMaskPtr |= mask;
    return count;
}

static int
samePattern(const ZelPattern *a, const ZelPattern *b)
{
    return a->eventType == b->eventType && a->needMods == b->needMods
        && a->detail == b->detail;
}

/* A key typed without modifiers that a sequence writes as itself. */
static int
isPlainCharacter(const ZelPattern *patPtr)
{
    return patPtr->eventType == KeyPress && patPtr->needMods == 0
        && patPtr->detail < 128 && isprint((int)patPtr->detail)
        && patPtr->detail != '<' && patPtr->detail != ' ';
}

static void
appendModifiers(Mox_DString *dsPtr, int needMods)
{
    int printed = 0;
    for (int i = 0; i < zelNumModifierNames; i++) {
        const ZelModifierName *mod = &zelModifierNames[i];
        if (mod->mask != 0 && (needMods & mod->mask) && !(printed & mod->mask)) {
            printed |= mod->mask;
            Mox_DStringAppend(dsPtr, mod->name, -1);
            Mox_DStringAppend(dsPtr, "-", 1);
        }
    }
}

static void
appendDetail(Mox_DString *dsPtr, const ZelPattern *patPtr)
{
    int flags = ZelEventFlags(patPtr->eventType);
    if (patPtr->detail == 0) {
        return;
    }
    if (flags & ZEL_EV_BUTTON) {
        char number[24];
        snprintf(number, sizeof(number), "-%d", (int)patPtr->detail);
        Mox_DStringAppend(dsPtr, number, -1);
    } else if (flags & ZEL_EV_KEY) {
        const char *name = ZelKeysymToString((KeySym)patPtr->detail);
        if (name != NULL) {
            Mox_DStringAppend(dsPtr, "-", 1);
            Mox_DStringAppend(dsPtr, name, -1);
        }
    }
}

/*
 * ZelPatternText --
 *
 *	Appends the text of a sequence, first typed event first.  Events
 *	that Double or Triple stored more than once are written once.
 */
extern "C" void
ZelPatternText(ZelPatSeq *psPtr, Mox_DString *dsPtr)
{
    for (int i = psPtr->numPats - 1; i >= 0; i--) {
        const ZelPattern *patPtr = &psPtr->pats[i];
        int repeats = 1;

        if (psPtr->flags & ZEL_PAT_NEARBY) {
            while (repeats < 3 && i - repeats >= 0
                   && samePattern(patPtr, &psPtr->pats[i - repeats])) {
                repeats++;
            }
        }
        if (repeats == 1 && isPlainCharacter(patPtr)) {
            char c = (char)patPtr->detail;
            Mox_DStringAppend(dsPtr, &c, 1);
            continue;
        }
        if (patPtr->eventType == ZEL_VIRTUAL_EVENT) {
            Mox_DStringAppend(dsPtr, "<<", 2);
            Mox_DStringAppend(dsPtr, (const char *)patPtr->detail, -1);
            Mox_DStringAppend(dsPtr, ">>", 2);
            continue;
        }
        Mox_DStringAppend(dsPtr, "<", 1);
        if (repeats == 2) {
            Mox_DStringAppend(dsPtr, "Double-", 7);
        } else if (repeats == 3) {
            Mox_DStringAppend(dsPtr, "Triple-", 7);
        }
        i -= repeats - 1;
        appendModifiers(dsPtr, patPtr->needMods);
        const char *eventName = ZelEventTypeName(patPtr->eventType);
        Mox_DStringAppend(dsPtr, eventName != NULL ? eventName : "", -1);
        appendDetail(dsPtr, patPtr);
        Mox_DStringAppend(dsPtr, ">", 1);
    }
}
