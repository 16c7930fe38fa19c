/*
 * bind_commands.cpp --
 *
 *	The "bind" and "bindtags" commands, and the delivery of each window
 *	event to the bindings of the window's tags.
 *
 *	A window's tags are words: one that begins with "." is a window path,
 *	held in a copy of its own because the window may go and come back;
 *	any other is a uid.  With no tags of its own a window has the default
 *	ones: its path, its class, the path of its nearest top-level (when it
 *	is not one itself) and "all".
 */
#include "core/general/general_int.h"

#include <string.h>

/* The objects of one delivery kept on the stack; more are allocated. */
#define ZEL_LOCAL_TAGS 20

/* The largest number of default tags. */
#define ZEL_DEFAULT_TAGS 4

namespace {

/* The nearest top-level above a window that is not one itself. */
Zel_Window *
enclosingTopLevel(Zel_Window *winPtr)
{
    if (winPtr->flags & ZEL_TOP_LEVEL) {
        return NULL;
    }
    return ZelTopLevelOf(winPtr->parent);
}

/* The default tags of a window into objects; their count. */
int
defaultTags(Zel_Window *winPtr, ClientData *objects)
{
    static Zel_Uid allUid;
    if (allUid == NULL) {
        allUid = Zel_GetUid("all");
    }
    int count = 0;
    objects[count++] = (ClientData)winPtr->path;
    objects[count++] = (ClientData)winPtr->className;
    Zel_Window *topPtr = enclosingTopLevel(winPtr);
    if (topPtr != NULL) {
        objects[count++] = (ClientData)topPtr->path;
    }
    objects[count++] = (ClientData)allUid;
    return count;
}

/* The tag a word of a tag list stands for. */
ClientData
tagOfWord(const char *word)
{
    if (word[0] == '.') {
        char *copy = (char *)ZelAlloc(strlen(word) + 1);
        strcpy(copy, word);
        return (ClientData)copy;
    }
    return (ClientData)Zel_GetUid(word);
}

/* The object of a "bind" command: a window's path or a tag's uid. */
int
bindObject(Mox_Interp *interp, Zel_Window *mainWin, const char *word,
           ClientData *objectPtr)
{
    if (word[0] == '.') {
        Zel_Window *winPtr = Zel_NameToWindow(interp, word, mainWin);
        if (winPtr == NULL) {
            return 1;
        }
        *objectPtr = (ClientData)winPtr->path;
    } else {
        *objectPtr = (ClientData)Zel_GetUid(word);
    }
    return 0;
}

/* bind with a command: "" deletes, "+..." appends, anything else replaces. */
int
setBinding(Mox_Interp *interp, Zel_BindingTable *table, ClientData object,
           const char *sequence, Arg command)
{
    const char *text = LangString(command);
    if (text[0] == '\0') {
        return Zel_DeleteBinding(interp, table, object, sequence);
    }
    int append = 0;
    Arg value = command;
    if (text[0] == '+') {
        value = LangStringArg(text + 1);
        append = 1;
    }
    unsigned long mask = Zel_CreateBinding(interp, table, object, sequence, value, append);
    if (value != command) {
        LangFreeArg(value);
    }
    return mask == 0 ? 1 : 0;
}

} // namespace

/*
 * Zel_BindCmd --
 *
 *	bind window|tag ?pattern? ?command?
 */
extern "C" int
Zel_BindCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    if (argc < 2 || argc > 4) {
        return ZelUsageError(interp, args[0], " window ?pattern? ?command?\"");
    }
    ClientData object;
    if (bindObject(interp, mainWin, LangString(args[1]), &object) != 0) {
        return 1;
    }
    Zel_BindingTable *table = mainWin->mainRec->bindings;
    if (argc == 4) {
        return setBinding(interp, table, object, LangString(args[2]), args[3]);
    }
    if (argc == 3) {
        Arg callback = Zel_GetBinding(interp, table, object, LangString(args[2]));
        if (callback == NULL) {
            Mox_ResetResult(interp);
            return 0;
        }
        Arg value = LangCallbackArg((LangCallback *)callback);
        Mox_ArgResult(interp, value);
        LangFreeArg(value);
        return 0;
    }
    Zel_GetAllBindings(interp, table, object);
    return 0;
}

/*
 * Zel_BindtagsCmd --
 *
 *	bindtags window ?tags?
 */
extern "C" int
Zel_BindtagsCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *mainWin = (Zel_Window *)clientData;

    if (argc < 2 || argc > 3) {
        return ZelUsageError(interp, args[0], " window ?tags?\"");
    }
    Zel_Window *winPtr = Zel_NameToWindow(interp, LangString(args[1]), mainWin);
    if (winPtr == NULL) {
        return 1;
    }
    if (argc == 2) {
        ClientData defaults[ZEL_DEFAULT_TAGS];
        ClientData *tags = winPtr->bindTags;
        int count = winPtr->bindTagCount;
        if (count == 0) {
            tags = defaults;
            count = defaultTags(winPtr, defaults);
        }
        for (int i = 0; i < count; i++) {
            if (tags[i] != NULL) {
                Mox_AppendElement(interp, (const char *)tags[i]);
            }
        }
        return 0;
    }

    ZelFreeBindingTags(winPtr);
    if (LangString(args[2])[0] == '\0') {
        return 0;
    }
    int count;
    Arg *words;
    LangFreeProc *freeProc;
    if (Lang_SplitList(interp, args[2], &count, &words, &freeProc) != 0) {
        return 1;
    }
    if (count > 0) {
        winPtr->bindTags = (ClientData *)ZelAlloc((size_t)count * sizeof(ClientData));
        for (int i = 0; i < count; i++) {
            winPtr->bindTags[i] = tagOfWord(LangString(words[i]));
        }
        winPtr->bindTagCount = count;
    }
    if (freeProc != NULL) {
        freeProc(count, words);
    }
    return 0;
}

/*
 * ZelFreeBindingTags --
 *
 *	Back to the default tags.
 */
extern "C" void
ZelFreeBindingTags(Zel_Window *winPtr)
{
    for (int i = 0; i < winPtr->bindTagCount; i++) {
        const char *tag = (const char *)winPtr->bindTags[i];
        if (tag[0] == '.') {
            ZelFree((void *)tag);
        }
    }
    if (winPtr->bindTags != NULL) {
        ZelFree(winPtr->bindTags);
    }
    winPtr->bindTags = NULL;
    winPtr->bindTagCount = 0;
}

/*
 * ZelBindEventProc --
 *
 *	Hands an event of a window to the bindings of its tags, in tag
 *	order.  A path tag names whatever window has that path now, and none
 *	when there is no such window.
 */
extern "C" void
ZelBindEventProc(Zel_Window *winPtr, XEvent *eventPtr)
{
    ZelMainInfo *mainPtr = winPtr->mainRec;
    if (mainPtr == NULL || mainPtr->bindings == NULL) {
        return;
    }
    ClientData local[ZEL_LOCAL_TAGS];
    ClientData *objects = local;
    int count;

    if (winPtr->bindTagCount == 0) {
        count = defaultTags(winPtr, local);
    } else {
        count = winPtr->bindTagCount;
        if (count > ZEL_LOCAL_TAGS) {
            objects = (ClientData *)ZelAlloc((size_t)count * sizeof(ClientData));
        }
        for (int i = 0; i < count; i++) {
            const char *tag = (const char *)winPtr->bindTags[i];
            objects[i] = (ClientData)tag;
            if (tag[0] == '.') {
                Mox_HashEntry *entry = Mox_FindHashEntry(&mainPtr->pathTable, tag);
                objects[i] = entry != NULL
                    ? (ClientData)((Zel_Window *)Mox_GetHashValue(entry))->path
                    : NULL;
            }
        }
    }
    Zel_BindEvent(mainPtr->bindings, eventPtr, winPtr, count, objects);
    if (objects != local) {
        ZelFree(objects);
    }
}
