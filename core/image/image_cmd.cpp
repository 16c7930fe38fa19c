/*
 * image_cmd.cpp --
 *
 *	The "image" command: creating, deleting and asking about the images
 *	of an application, and listing the image types.
 */
#include "core/image/image_int.h"

#include <stdio.h>
#include <string.h>

namespace {

/* Generated image names count up across every application of the process. */
int imageCount;

typedef int ImageSubcommandProc(Mox_Interp *interp, Mox_HashTable *table,
                                const char *command, int argc, Arg *args);

/* The master of a name, or NULL with the message that the image is missing. */
Zel_ImageMaster *
FindMaster(Mox_Interp *interp, Mox_HashTable *table, const char *name)
{
    Mox_HashEntry *entry = Mox_FindHashEntry(table, name);

    if (entry == NULL) {
        Mox_AppendResult(interp, "image \"", name, "\" doesn't exist", NULL);
        return NULL;
    }
    return (Zel_ImageMaster *)Mox_GetHashValue(entry);
}

int
WrongArgs(Mox_Interp *interp, const char *command, const char *form)
{
    Mox_AppendResult(interp, "wrong # args: should be \"", command, form, "\"",
                     NULL);
    return 1;
}

/*
 * GenerateName --
 *
 *	The next "image%d" that no image of the application has: a nameless
 *	create must not replace an image its user happened to name so.
 */
void
GenerateName(Mox_HashTable *table, char *buffer, size_t size)
{
    do {
        snprintf(buffer, size, "image%d", ++imageCount);
    } while (Mox_FindHashEntry(table, buffer) != NULL);
}

/*
 * MasterOf --
 *
 *	The master of a name: a new one, or the existing one emptied of its
 *	type, its instances kept waiting for the new type.
 */
Zel_ImageMaster *
MasterOf(Mox_HashTable *table, const char *name, Mox_HashEntry **entryPtr)
{
    int isNew;
    Mox_HashEntry *entry = Mox_CreateHashEntry(table, name, &isNew);
    Zel_ImageMaster *master;

    *entryPtr = entry;
    if (isNew) {
        return ZelNewImageMaster(table, entry);
    }
    master = (Zel_ImageMaster *)Mox_GetHashValue(entry);
    ZelEmptyImageMaster(master);
    return master;
}

/*
 * CreateImage --
 *
 *	image create type ?name? ?option value ...?: makes the image, or
 *	makes it again with its new type when the name is taken, handing the
 *	waiting instances their new data.
 */
int
CreateImage(Mox_Interp *interp, Mox_HashTable *table, const char *command,
            int argc, Arg *args)
{
    Zel_ImageType *typePtr;
    Zel_ImageMaster *master;
    Mox_HashEntry *entry;
    char generated[32];
    const char *name;
    int first;

    if (argc < 3) {
        return WrongArgs(interp, command, " create type ?name? ?options?");
    }
    typePtr = ZelFindImageType(LangString(args[2]));
    if (typePtr == NULL) {
        Mox_AppendResult(interp, "image type \"", LangString(args[2]),
                         "\" doesn't exist", NULL);
        return 1;
    }
    if (argc == 3 || LangString(args[3])[0] == '-') {
        GenerateName(table, generated, sizeof(generated));
        name = generated;
        first = 3;
    } else {
        name = LangString(args[3]);
        first = 4;
    }
    master = MasterOf(table, name, &entry);
    name = Mox_GetHashKey(table, entry);    /* lasts as long as the image */

    if (typePtr->createProc(interp, name, argc - first, args + first, typePtr,
                            master, &master->masterData) != 0) {
        ZelDeleteImageMaster(master);
        return 1;
    }
    master->type = typePtr;
    for (Zel_Image *image = master->instances; image != NULL;
         image = image->next) {
        image->instanceData = typePtr->getProc(image->window,
                                               master->masterData);
    }
    Mox_ArgResult(interp, LangFindWidgetValue(interp, name));
    return 0;
}

/* image delete ?name ...?: stops at the first name that is no image. */
int
DeleteImages(Mox_Interp *interp, Mox_HashTable *table, const char *command,
             int argc, Arg *args)
{
    for (int i = 2; i < argc; i++) {
        Zel_ImageMaster *master = FindMaster(interp, table, LangString(args[i]));

        if (master == NULL) {
            return 1;
        }
        ZelDeleteImageMaster(master);
    }
    return 0;
}

/* image height name, image width name: the size the type last told. */
int
ImageSize(Mox_Interp *interp, Mox_HashTable *table, const char *command,
          int argc, Arg *args, const char *form, int wantHeight)
{
    Zel_ImageMaster *master;

    if (argc != 3) {
        return WrongArgs(interp, command, form);
    }
    master = FindMaster(interp, table, LangString(args[2]));
    if (master == NULL) {
        return 1;
    }
    Mox_IntResults(interp, 1, 0, wantHeight ? master->height : master->width);
    return 0;
}

int
ImageHeight(Mox_Interp *interp, Mox_HashTable *table, const char *command,
            int argc, Arg *args)
{
    return ImageSize(interp, table, command, argc, args, " height name", 1);
}

int
ImageWidth(Mox_Interp *interp, Mox_HashTable *table, const char *command,
           int argc, Arg *args)
{
    return ImageSize(interp, table, command, argc, args, " width name", 0);
}

/* image names: the objects of every image, deleted ones still in use too. */
int
ImageNames(Mox_Interp *interp, Mox_HashTable *table, const char *command,
           int argc, Arg *args)
{
    Mox_HashSearch search;

    if (argc != 2) {
        return WrongArgs(interp, command, " names");
    }
    for (Mox_HashEntry *entry = Mox_FirstHashEntry(table, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        Mox_AppendArg(interp, LangFindWidgetValue(interp,
                                                  Mox_GetHashKey(table, entry)));
    }
    return 0;
}

/* image type name: empty for a deleted image that is still in use. */
int
ImageType(Mox_Interp *interp, Mox_HashTable *table, const char *command,
          int argc, Arg *args)
{
    Zel_ImageMaster *master;

    if (argc != 3) {
        return WrongArgs(interp, command, " type name");
    }
    master = FindMaster(interp, table, LangString(args[2]));
    if (master == NULL) {
        return 1;
    }
    if (master->type != NULL) {
        Mox_SetResult(interp, (char *)master->type->name, MOX_STATIC);
    }
    return 0;
}

/* image types: newest registered first. */
int
ImageTypes(Mox_Interp *interp, Mox_HashTable *table, const char *command,
           int argc, Arg *args)
{
    if (argc != 2) {
        return WrongArgs(interp, command, " types");
    }
    for (Zel_ImageType *typePtr = ZelFirstImageType(); typePtr != NULL;
         typePtr = typePtr->next) {
        Mox_AppendElement(interp, typePtr->name);
    }
    return 0;
}

/*
 * The subcommands.  Their first letters tell them apart, except for type
 * and types, which are taken only as whole words.
 */
const struct {
    const char *name;
    int wholeWord;
    ImageSubcommandProc *proc;
} subcommands[] = {
    {"create", 0, CreateImage},
    {"delete", 0, DeleteImages},
    {"height", 0, ImageHeight},
    {"names", 0, ImageNames},
    {"type", 1, ImageType},
    {"types", 1, ImageTypes},
    {"width", 0, ImageWidth},
};

ImageSubcommandProc *
FindSubcommand(const char *word)
{
    size_t length = strlen(word);

    for (const auto &sub : subcommands) {
        if (sub.name[0] != word[0]) {
            continue;
        }
        if (sub.wholeWord ? strcmp(sub.name, word) == 0
                          : strncmp(sub.name, word, length) == 0) {
            return sub.proc;
        }
    }
    return NULL;
}

} // namespace

/*
 * Zel_ImageCmd --
 *
 *	The "image" command.  clientData is a window of the application whose
 *	images the command works on.
 */
extern "C" int
Zel_ImageCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    Zel_Window *winPtr = (Zel_Window *)clientData;
    const char *command = LangString(args[0]);
    ImageSubcommandProc *proc;

    if (argc < 2) {
        return WrongArgs(interp, command, " option ?args?");
    }
    proc = FindSubcommand(LangString(args[1]));
    if (proc == NULL) {
        Mox_AppendResult(interp, "bad option \"", LangString(args[1]),
                         "\": must be create, delete, height, names, type, types,",
                         " or width", NULL);
        return 1;
    }
    /* An image object may outlive its application's main window. */
    if (winPtr == NULL || winPtr->mainRec == NULL) {
        Mox_AppendResult(interp, "application has been destroyed", NULL);
        return 1;
    }
    return proc(interp, &winPtr->mainRec->images, command, argc, args);
}
