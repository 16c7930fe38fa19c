/*
 * font_names.cpp --
 *
 *	From an X11 font name to the attributes of a platform logical font.
 *	Programs name fonts in several ways, tried in this order:
 *
 *	  -adobe-helvetica-bold-o-normal--12-120-75-75-p-67-iso8859-1 (XLFD)
 *	  {Courier 100 {bold underline}}  (family, size in tenths of a pixel,
 *	                                   styles)
 *	  system, device, ansi, ...       (aliases of the system faces)
 *	  12.Helv.bold.italic             (points, face and suffixes)
 *	  Tms Rmn                         (a face name)
 *
 *	A form that does not accept the name leaves the request untouched,
 *	so the next form starts from a fresh entry.
 */
#include "os2/font/font.h"

#include "zel/api.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

namespace {

#define XLFD_FIELDS 13

/* Fields of an XLFD name, counted from 0 (the foundry). */
enum {
    kFamily = 1,
    kWeight = 2,
    kSlant = 3,
    kPixelSize = 6,
    kPointSize = 7,
    kAverageWidth = 11
};

const char *const kSymbolFaces[] = {
    "Symbol", "Symbol Set", "WingDings", "ZapfDingbats", "StarBats",
};

struct Slant {
    const char *name;
    int italic;       /* 1 set, 0 clear, -1 leave */
    POINTL shear;     /* (0, 0): no shear */
};

const Slant kSlants[] = {
    {"r", 0, {0, 0}},
    {"i", 1, {0, 0}},
    {"o", 1, {2588, 9659}},
    {"ri", 1, {-5000, 8660}},
    {"ro", 1, {-2588, 9659}},
    {"ot", -1, {0, 0}},
};

struct Style {
    const char *word;
    USHORT selection;
};

/* Style words of the list form; others are ignored. */
const Style kListStyles[] = {
    {"bold", FATTR_SEL_BOLD},       {"heavy", FATTR_SEL_BOLD},
    {"semibold", FATTR_SEL_BOLD},   {"extrabold", FATTR_SEL_BOLD},
    {"italic", FATTR_SEL_ITALIC},   {"oblique", FATTR_SEL_ITALIC},
    {"underline", FATTR_SEL_UNDERSCORE}, {"strikeout", FATTR_SEL_STRIKEOUT},
};

/* Suffixes of the points-and-face form. */
const Style kSuffixes[] = {
    {".bold", FATTR_SEL_BOLD},           {".italic", FATTR_SEL_ITALIC},
    {".underline", FATTR_SEL_UNDERSCORE}, {".strikeout", FATTR_SEL_STRIKEOUT},
    {".outline", FATTR_SEL_OUTLINE},
};

struct Alias {
    const char *prefix;
    bool whole; /* the whole name, not a prefix */
    const char *face;
};

const Alias kAliases[] = {
    {"system", true, "System VIO"},
    {"device", false, "System VIO"},
    {"systemmonospaced", false, "System Monospaced"},
    {"ansifixed", false, "System Monospaced"},
    {"systemfixed", false, "System Monospaced"},
    {"oemfixed", false, "System Monospaced"},
    {"systemproportional", false, "System Proportional"},
    {"ansi", false, "System Proportional"},
};

bool
startsWithNoCase(const char *text, const char *prefix)
{
    return strncasecmp(text, prefix, strlen(prefix)) == 0;
}

/* Copies at most `limit` characters of a face name; the name stays
 * terminated, so the record can be handed on as a string. */
void
setFace(ZelOS2FontEntry *entry, const char *face, size_t length)
{
    size_t limit = FACESIZE - 1;
    if (length > limit) {
        length = limit;
    }
    memset(entry->fattrs.szFacename, 0, FACESIZE);
    memcpy(entry->fattrs.szFacename, face, length);
}

void
setFaceWithCodePage(ZelOS2FontEntry *entry, const char *face, size_t length)
{
    setFace(entry, face, length);
    entry->fattrs.usCodePage = 0;
    for (const char *symbol : kSymbolFaces) {
        if (strcasecmp(entry->fattrs.szFacename, symbol) == 0) {
            entry->fattrs.usCodePage = ZEL_OS2_SYMBOL_CODEPAGE;
        }
    }
}

void
setSelection(ZelOS2FontEntry *entry, USHORT bit, bool on)
{
    if (on) {
        entry->fattrs.fsSelection |= bit;
    } else {
        entry->fattrs.fsSelection &= (USHORT)~bit;
    }
}

/* A field that leaves its value as it is: empty, "*" or "?". */
bool
isWildField(const char *field)
{
    return field[0] == '\0' || strcmp(field, "*") == 0 || strcmp(field, "?") == 0;
}

/*
 * Splits an XLFD name into at most 12 fields and the rest of the name as
 * the 13th.  A "*" is a field of its own.  Answers the number of fields;
 * the texts are copied into `store`, which is as long as the name.
 */
int
splitXlfd(const char *name, char *store, const char *fields[XLFD_FIELDS])
{
    const char *p = name;
    int count = 0;
    if (*p == '-') {
        p++;
    }
    while (count < XLFD_FIELDS - 1) {
        fields[count++] = store;
        if (*p == '*') {
            *store++ = '*';
            *store++ = '\0';
            p++;
            if (*p == '-') {
                p++;
            }
            if (*p == '\0') {
                return count;
            }
            continue;
        }
        while (*p != '\0' && *p != '-' && *p != '*') {
            *store++ = *p++;
        }
        *store++ = '\0';
        if (*p == '\0') {
            return count;
        }
        if (*p == '-') {
            p++;
        }
    }
    fields[count++] = store;
    strcpy(store, p);
    return count;
}

bool
applySlant(ZelOS2FontEntry *entry, const char *field)
{
    size_t length = strlen(field);
    for (const Slant &s : kSlants) {
        if (strncasecmp(field, s.name, length) != 0 || strlen(s.name) < length) {
            continue;
        }
        if (s.italic >= 0) {
            setSelection(entry, FATTR_SEL_ITALIC, s.italic != 0);
        }
        if (s.shear.x != 0) {
            entry->shear = s.shear;
            entry->shearFlag = 1;
            entry->fattrs.fsFontUse |= FATTR_FONTUSE_TRANSFORMABLE;
        }
        return true;
    }
    return false;
}

/* Vertical font resolution as the point size conversion counts it. */
LONG
pointResolution(LONG vertFontRes)
{
    return vertFontRes == 120 ? 80 : vertFontRes;
}

bool
parseXlfd(const char *name, LONG vertFontRes, ZelOS2FontEntry *entry)
{
    char *store = (char *)malloc(2 * strlen(name) + 2 * XLFD_FIELDS);
    if (store == NULL) {
        return false;
    }
    const char *fields[XLFD_FIELDS];
    int count = splitXlfd(name, store, fields);
    bool ok = count > kPointSize + 1;
    for (int i = 0; ok && i < count; i++) {
        const char *field = fields[i];
        if (i == kWeight) {
            size_t length = strlen(field);
            setSelection(entry, FATTR_SEL_BOLD,
                         length > 0 && length <= 4 && strncasecmp(field, "bold", length) == 0);
            continue;
        }
        if (isWildField(field)) {
            continue;
        }
        switch (i) {
        case kFamily:
            setFaceWithCodePage(entry, field, strlen(field));
            break;
        case kSlant:
            ok = applySlant(entry, field);
            break;
        case kPixelSize:
            entry->size = 10 * atol(field);
            entry->fattrs.lMaxBaselineExt = (entry->size + 5) / 10;
            break;
        case kPointSize:
            entry->size = atol(field) * pointResolution(vertFontRes) / 72;
            entry->fattrs.lMaxBaselineExt = (entry->size + 5) / 10;
            break;
        case kAverageWidth:
            entry->fattrs.lAveCharWidth = atol(field) / 10;
            break;
        }
    }
    free(store);
    return ok;
}

/* A whole decimal integer. */
bool
wholeInteger(const char *text, long *valuePtr)
{
    char *end;
    long value = strtol(text, &end, 10);
    if (end == text || *end != '\0') {
        return false;
    }
    *valuePtr = value;
    return true;
}

/* The words of a list, split like a Perl list; freed in the reverse
 * order of splitting. */
struct WordList {
    int count;
    Arg *words;
    LangFreeProc *freeProc;
};

void
splitWords(const char *text, WordList *list)
{
    list->freeProc = NULL;
    Lang_SplitString(NULL, text, &list->count, &list->words, &list->freeProc);
}

void
freeWords(WordList *list)
{
    if (list->freeProc != NULL) {
        list->freeProc(list->count, list->words);
    }
}

void
applyListStyles(const char *styles, ZelOS2FontEntry *entry)
{
    WordList list;
    splitWords(styles, &list);
    for (int i = 0; i < list.count; i++) {
        const char *word = LangString(list.words[i]);
        for (const Style &s : kListStyles) {
            if (strcasecmp(word, s.word) == 0) {
                entry->fattrs.fsSelection |= s.selection;
            }
        }
    }
    freeWords(&list);
}

/* Family, size and styles.  The styles are split only after the outer
 * list is given back, since a split may move the Perl stack that holds
 * the outer words. */
bool
parseList(const char *name, ZelOS2FontEntry *entry)
{
    WordList list;
    splitWords(name, &list);
    long size = 0;
    char *styles = NULL;
    bool ok = list.count == 3 && wholeInteger(LangString(list.words[1]), &size) &&
              (styles = strdup(LangString(list.words[2]))) != NULL;
    if (ok) {
        const char *face = LangString(list.words[0]);
        setFaceWithCodePage(entry, face, strlen(face));
        entry->size = size;
        entry->fattrs.lMaxBaselineExt = size / 10;
    }
    freeWords(&list);
    if (ok) {
        applyListStyles(styles, entry);
        free(styles);
    }
    return ok;
}

bool
parseAlias(const char *name, ZelOS2FontEntry *entry)
{
    for (const Alias &a : kAliases) {
        bool hit = a.whole ? strcasecmp(name, a.prefix) == 0 : startsWithNoCase(name, a.prefix);
        if (hit) {
            setFace(entry, a.face, strlen(a.face));
            return true;
        }
    }
    return false;
}

/* Reads ".bold", ".italic", ... from `suffixes` until one is not known. */
void
applySuffixes(const char *suffixes, ZelOS2FontEntry *entry)
{
    const char *p = suffixes;
    for (;;) {
        const Style *hit = NULL;
        for (const Style &s : kSuffixes) {
            size_t length = strlen(s.word);
            if (strncasecmp(p, s.word, length) == 0 && (p[length] == '\0' || p[length] == '.')) {
                hit = &s;
                break;
            }
        }
        if (hit == NULL) {
            return;
        }
        entry->fattrs.fsSelection |= hit->selection;
        p += strlen(hit->word);
    }
}

bool
parsePointsAndFace(const char *name, ZelOS2FontRequest *request)
{
    const char *p = name;
    while (isdigit((unsigned char)*p)) {
        p++;
    }
    if (p == name || *p != '.') {
        return false;
    }
    ZelOS2FontEntry *entry = &request->entry;
    long points = atol(name);
    entry->fattrs.lMaxBaselineExt = points;
    entry->size = points * 10;
    request->pointSizeGiven = true;
    const char *face = p + 1;
    const char *dot = strchr(face, '.');
    if (dot == NULL) {
        setFace(entry, face, strlen(face));
    } else {
        setFace(entry, face, (size_t)(dot - face));
        applySuffixes(dot, entry);
    }
    return true;
}

} // namespace

void
ZelOS2InitFontEntry(ZelOS2FontEntry *entry)
{
    memset(entry, 0, sizeof *entry);
    entry->fattrs.usRecordLength = 56;
    entry->shear.x = 0;
    entry->shear.y = 1;
    entry->size = 120;
}

void
ZelOS2ParseFontName(const char *name, LONG vertFontRes, ZelOS2FontRequest *request)
{
    ZelOS2InitFontEntry(&request->entry);
    request->pointSizeGiven = false;
    if (name[0] == '-' || name[0] == '*') {
        ZelOS2FontEntry xlfd = request->entry;
        if (parseXlfd(name, vertFontRes, &xlfd)) {
            request->entry = xlfd;
            return;
        }
    }
    if (parseList(name, &request->entry) || parseAlias(name, &request->entry) ||
        parsePointsAndFace(name, request)) {
        return;
    }
    setFace(&request->entry, name, strlen(name));
}
