/*
 * tabs.cpp --
 *
 *	Parsing a -tabs value, of the widget or of a tag: a list of stops,
 *	each a screen distance, optionally followed by its alignment.  A
 *	value given as one string is one stop; several come as a list.
 */
#include <ctype.h>
#include <string.h>

#include "text.h"

namespace {

struct Alignment {
    const char *name;
    ZelTextTabAlign value;
};

const Alignment alignments[] = {
    {"left", ZEL_TEXT_TAB_LEFT},
    {"right", ZEL_TEXT_TAB_RIGHT},
    {"center", ZEL_TEXT_TAB_CENTER},
    {"numeric", ZEL_TEXT_TAB_NUMERIC},
};

/* An alignment word's first letter selects it; the word must begin it. */
int
GetAlignment(Mox_Interp *interp, const char *word, ZelTextTabAlign *alignPtr)
{
    size_t length = strlen(word);
    for (const Alignment &alignment : alignments) {
        if (word[0] == alignment.name[0] && strncmp(word, alignment.name, length) == 0) {
            *alignPtr = alignment.value;
            return MOX_OK;
        }
    }
    Mox_AppendResult(interp, "bad tab alignment \"", word,
                     "\": must be left, right, center, or numeric", (char *)NULL);
    return MOX_ERROR;
}

int
ParseStops(Mox_Interp *interp, Zel_Window *winPtr, int argc, Arg *argv,
           ZelTextTabArray *arrayPtr)
{
    for (int i = 0; i < argc; i++) {
        ZelTextTab *tabPtr = &arrayPtr->tabs[arrayPtr->numTabs++];
        tabPtr->alignment = ZEL_TEXT_TAB_LEFT;
        if (Zel_GetPixels(interp, winPtr, LangString(argv[i]), &tabPtr->location) != MOX_OK) {
            return MOX_ERROR;
        }
        if (i + 1 < argc && isalpha((unsigned char)LangString(argv[i + 1])[0])) {
            i++;
            if (GetAlignment(interp, LangString(argv[i]), &tabPtr->alignment) != MOX_OK) {
                return MOX_ERROR;
            }
        }
    }
    return MOX_OK;
}

} // namespace

/*
 * ZelTextGetTabs --
 *
 *	The stops of a -tabs value, or NULL with the message in the
 *	interpreter's result.  The list's own release runs either way.
 */
ZelTextTabArray *
ZelTextGetTabs(Mox_Interp *interp, Zel_Window *winPtr, Arg value)
{
    int argc;
    Arg *argv;
    LangFreeProc *freeProc = NULL;

    if (Lang_SplitList(interp, value, &argc, &argv, &freeProc) != MOX_OK) {
        return NULL;
    }
    /* Room for a stop per element, whatever the elements turn out to be. */
    ZelTextTabArray *arrayPtr = (ZelTextTabArray *)ZelTextAlloc(
        sizeof(ZelTextTabArray) + (size_t)argc * sizeof(ZelTextTab));
    arrayPtr->numTabs = 0;
    arrayPtr->tabs = (ZelTextTab *)(arrayPtr + 1);
    if (ParseStops(interp, winPtr, argc, argv, arrayPtr) != MOX_OK) {
        ZelTextFree(arrayPtr);
        arrayPtr = NULL;
    }
    if (freeProc != NULL) {
        freeProc(argc, argv);
    }
    return arrayPtr;
}
