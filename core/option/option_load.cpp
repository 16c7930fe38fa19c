/*
 * option_load.cpp --
 *
 *	Filling the option database from resource text: priority words, the
 *	text parser, resource files, and the user's defaults.
 */
#include "core/option/option.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "zel/config.h"
#include "zel/dstring.h"
#include "zel/window.h"

/*
 * ZelParsePriority --
 *
 *	A level word (abbreviated down to its first letter) or an unsigned
 *	number up to 100, hexadecimal after "0x", octal after a leading 0.
 *	-1 with a message for anything else.
 */
int
ZelParsePriority(Mox_Interp *interp, const char *text)
{
    static const struct {
        const char *word;
        int priority;
    } levels[] = {
        {"widgetDefault", ZEL_WIDGET_DEFAULT_PRIO},
        {"startupFile", ZEL_STARTUP_FILE_PRIO},
        {"userDefault", ZEL_USER_DEFAULT_PRIO},
        {"interactive", ZEL_INTERACTIVE_PRIO},
    };
    for (const auto &level : levels) {
        if (ZelIsAbbreviation(text, level.word)) {
            return level.priority;
        }
    }
    if (isdigit((unsigned char)text[0])) {
        char *end;
        errno = 0;
        unsigned long number = strtoul(text, &end, 0);
        if (*end == '\0' && errno == 0 && number <= ZEL_MAX_PRIO) {
            return (int)number;
        }
    }
    Mox_AppendResult(interp, "bad priority level \"", text,
                     "\": must be widgetDefault, startupFile, userDefault, ",
                     "interactive, or a number between 0 and 100", NULL);
    return -1;
}

/*
 * The resource-text parser.
 */

struct TextCursor {
    const char *p;
    int line;   /* every newline counts, continuations included */
};

static int
isBlank(char c)
{
    return c == ' ' || c == '\t';
}

/* A backslash directly before a newline joins the lines. */
static int
skipContinuation(TextCursor *cur)
{
    if (cur->p[0] == '\\' && cur->p[1] == '\n') {
        cur->p += 2;
        cur->line++;
        return 1;
    }
    return 0;
}

static void
skipComment(TextCursor *cur)
{
    while (*cur->p != '\0' && *cur->p != '\n') {
        if (!skipContinuation(cur)) {
            cur->p++;
        }
    }
}

static int
failOnLine(Mox_Interp *interp, const char *what, int line)
{
    char message[60];
    snprintf(message, sizeof(message), "missing %s on line %d", what, line);
    Mox_ResetResult(interp);
    Mox_AppendResult(interp, message, NULL);
    return 1;
}

/* Copies up to the stop character, joining continued lines.  0 at the
 * stop character, 1 at one of the early characters; the end of the text
 * is always one of them (strchr finds the NUL of "early" too). */
static int
copyUntil(TextCursor *cur, char stop, const char *early, Mox_DString *dsPtr)
{
    Mox_DStringSetLength(dsPtr, 0);
    for (;;) {
        if (skipContinuation(cur)) {
            continue;
        }
        char c = *cur->p;
        if (c == stop) {
            return 0;
        }
        if (strchr(early, c) != NULL) {
            return 1;
        }
        const char *run = cur->p;
        while (*cur->p != stop && *cur->p != '\\' && strchr(early, *cur->p) == NULL) {
            cur->p++;
        }
        if (cur->p == run) {
            cur->p++;   /* a backslash not before a newline is kept */
        }
        Mox_DStringAppend(dsPtr, run, (int)(cur->p - run));
    }
}

static void
trimTrailingBlanks(Mox_DString *dsPtr)
{
    int length = Mox_DStringLength(dsPtr);
    while (length > 0 && isBlank(Mox_DStringValue(dsPtr)[length - 1])) {
        length--;
    }
    Mox_DStringSetLength(dsPtr, length);
}

/* One entry at the cursor: 0 added, 1 failed. */
static int
parseEntry(Mox_Interp *interp, Zel_Window *winPtr, TextCursor *cur, int priority,
           Mox_DString *name, Mox_DString *value)
{
    if (copyUntil(cur, ':', "\n", name) != 0) {
        return failOnLine(interp, "colon", cur->line);
    }
    trimTrailingBlanks(name);
    cur->p++;
    while (isBlank(*cur->p)) {
        cur->p++;
    }
    if (*cur->p == '\0') {
        return failOnLine(interp, "value", cur->line);
    }
    if (copyUntil(cur, '\n', "", value) != 0) {
        return failOnLine(interp, "newline", cur->line);
    }
    Zel_AddOption(winPtr, Mox_DStringValue(name), Mox_DStringValue(value), priority);
    cur->p++;
    cur->line++;
    return 0;
}

/*
 * ZelAddOptionsFromString --
 *
 *	Adds every "name: value" line of the text.  Entries before a line
 *	that fails stay added.
 */
int
ZelAddOptionsFromString(Mox_Interp *interp, Zel_Window *winPtr, const char *string,
                        int priority)
{
    TextCursor cur = {string, 1};
    Mox_DString name, value;
    Mox_DStringInit(&name);
    Mox_DStringInit(&value);
    int code = 0;
    for (;;) {
        while (isBlank(*cur.p)) {
            cur.p++;
        }
        if (*cur.p == '#' || *cur.p == '!') {
            skipComment(&cur);
        }
        if (*cur.p == '\n') {
            cur.p++;
            cur.line++;
            continue;
        }
        if (*cur.p == '\0') {
            break;
        }
        code = parseEntry(interp, winPtr, &cur, priority, &name, &value);
        if (code != 0) {
            break;
        }
    }
    Mox_DStringFree(&name);
    Mox_DStringFree(&value);
    return code;
}

/*
 * Resource files.
 */

/* The message of the system error in errno; resetting the result must
 * not lose it. */
static int
fileError(Mox_Interp *interp, const char *what, const char *fileName,
          const char *separator)
{
    int savedErrno = errno;
    Mox_ResetResult(interp);
    errno = savedErrno;
    Mox_AppendResult(interp, what, fileName, separator, Mox_PosixError(interp), NULL);
    return 1;
}

/* The whole stream in one buffer, NUL-terminated after the bytes read. */
static char *
readStream(ClientData stream, int size)
{
    char *buffer = (char *)malloc((size_t)size + 1);
    if (buffer == NULL) {
        return NULL;
    }
    int total = 0;
    while (total < size) {
        int count = Mox_Read(stream, buffer + total, size - total);
        if (count < 0) {
            free(buffer);
            return NULL;
        }
        if (count == 0) {
            break;
        }
        total += count;
    }
    buffer[total] = '\0';
    return buffer;
}

int
ZelReadOptionFile(Mox_Interp *interp, Zel_Window *winPtr, const char *fileName,
                  int priority)
{
    Mox_DString nameBuffer;
    const char *realName = Mox_TranslateFileName(interp, fileName, &nameBuffer);
    if (realName == NULL) {
        return 1;
    }
    ClientData stream = Mox_OpenFile(interp, realName, "r");
    if (stream == NULL) {
        fileError(interp, "couldn't open \"", fileName, "\": ");
        Mox_DStringFree(&nameBuffer);
        return 1;
    }
    Mox_DStringFree(&nameBuffer);
    int size = Mox_Seek(stream, 0, SEEK_END);
    if (size < 0) {
        fileError(interp, "error seeking to end of file \"", fileName, "\":");
        Mox_Close(interp, stream);
        return 1;
    }
    Mox_Seek(stream, 0, SEEK_SET);
    char *text = readStream(stream, size);
    if (text == NULL) {
        fileError(interp, "error reading file \"", fileName, "\":");
        Mox_Close(interp, stream);
        return 1;
    }
    Mox_Close(interp, stream);
    int code = ZelAddOptionsFromString(interp, winPtr, text, priority);
    free(text);
    return code;
}

/*
 * userHome --
 *
 *	The user's home directory: HOME, or the password entry when HOME
 *	gives none.  Only an absolute directory counts, so the defaults
 *	file can never be taken from the working directory.
 */
static const char *
userHome(void)
{
    const char *home = getenv("HOME");
    if (home != NULL && home[0] == '/') {
        return home;
    }
    struct passwd *entry = getpwuid(getuid());
    if (entry != NULL && entry->pw_dir != NULL && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return NULL;
}

/*
 * ZelLoadDefaultOptions --
 *
 *	The display's RESOURCE_MANAGER text when it has one, else the user's
 *	"~/.Xdefaults" (skipped when there is no home directory).
 */
int
ZelLoadDefaultOptions(Mox_Interp *interp, Zel_Window *winPtr)
{
    Display *display = winPtr->display;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, bytesAfter = 0;
    unsigned char *data = NULL;
    int result = XGetWindowProperty(display, XRootWindow(display, 0), XA_RESOURCE_MANAGER,
                                    0, 100000, False, XA_STRING, &actualType,
                                    &actualFormat, &count, &bytesAfter, &data);
    int code = 0;
    if (result == Success && actualType == XA_STRING && actualFormat == 8 && data != NULL) {
        code = ZelAddOptionsFromString(interp, winPtr, (char *)data,
                                       ZEL_USER_DEFAULT_PRIO);
    } else {
        const char *home = userHome();
        if (home != NULL) {
            Mox_DString path;
            Mox_DStringInit(&path);
            Mox_DStringAppend(&path, home, -1);
            Mox_DStringAppend(&path, "/.Xdefaults", -1);
            code = ZelReadOptionFile(interp, winPtr, Mox_DStringValue(&path),
                                     ZEL_USER_DEFAULT_PRIO);
            Mox_DStringFree(&path);
        }
    }
    free(data);
    return code;
}
