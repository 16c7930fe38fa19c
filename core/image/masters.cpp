/*
 * masters.cpp --
 *
 *	Image masters: one per image name of an application, kept in the
 *	image table of its main record.  A master that loses its type (the
 *	image is deleted, or being remade) stays while widgets still use it,
 *	its name taken, and goes with its last instance.
 */
#include "core/image/image_int.h"

/*
 * The masters being emptied, innermost first.  A user told that its image
 * is gone may let go of its instance at once; its master must not go
 * with it while the emptying still reads it, nor before a create that is
 * remaking it has given it its new type.
 */
struct EmptyingMaster {
    Zel_ImageMaster *master;
    EmptyingMaster *outer;
};

static EmptyingMaster *emptyingMasters;

static int
IsBeingEmptied(Zel_ImageMaster *master)
{
    for (EmptyingMaster *frame = emptyingMasters; frame != NULL;
         frame = frame->outer) {
        if (frame->master == master) {
            return 1;
        }
    }
    return 0;
}

/* A master without a type or data, 1 by 1, entered as the entry's value. */
extern "C" Zel_ImageMaster *
ZelNewImageMaster(Mox_HashTable *table, Mox_HashEntry *entry)
{
    Zel_ImageMaster *master = ZelNew(Zel_ImageMaster);

    master->width = 1;
    master->height = 1;
    master->table = table;
    master->entry = entry;
    Mox_SetHashValue(entry, master);
    return master;
}

/*
 * ZelEmptyImageMaster --
 *
 *	Takes the type's data away from the master and from every instance,
 *	telling each user that the whole image changed; the instances stay
 *	attached, waiting for a new type.  Returns 0 when the master had no
 *	type to lose.
 */
extern "C" int
ZelEmptyImageMaster(Zel_ImageMaster *master)
{
    Zel_ImageType *typePtr = master->type;
    EmptyingMaster frame = {master, emptyingMasters};
    Zel_Image *next;

    if (typePtr == NULL) {
        return 0;
    }
    master->type = NULL;
    emptyingMasters = &frame;
    for (Zel_Image *image = master->instances; image != NULL; image = next) {
        next = image->next;     /* a user may let go of its instance when told */
        typePtr->freeProc(image->instanceData, image->display);
        image->changeProc(image->changeData, 0, 0, master->width,
                          master->height, master->width, master->height);
    }
    typePtr->deleteProc(master->masterData);
    emptyingMasters = frame.outer;
    return 1;
}

/*
 * ZelFreeUnusedImageMaster --
 *
 *	Frees a master that has neither a type nor users, with its table
 *	entry when it still has one.  One being emptied is left to whoever
 *	empties it.
 */
extern "C" void
ZelFreeUnusedImageMaster(Zel_ImageMaster *master)
{
    if (master->type != NULL || master->instances != NULL
            || IsBeingEmptied(master)) {
        return;
    }
    if (master->entry != NULL) {
        Mox_DeleteHashEntry(master->entry);
    }
    ZelFree(master);
}

extern "C" void
ZelDeleteImageMaster(Zel_ImageMaster *master)
{
    ZelEmptyImageMaster(master);
    ZelFreeUnusedImageMaster(master);
}

/*
 * Zel_DeleteImage --
 *
 *	Deletes an image of the interpreter's application by name; nothing
 *	when there is no such image or no application.
 */
extern "C" void
Zel_DeleteImage(Mox_Interp *interp, const char *name)
{
    Zel_Window *winPtr = Zel_MainWindow(interp);
    Mox_HashEntry *entry;

    if (winPtr == NULL || winPtr->mainRec == NULL) {
        return;
    }
    entry = Mox_FindHashEntry(&winPtr->mainRec->images, name);
    if (entry != NULL) {
        ZelDeleteImageMaster((Zel_ImageMaster *)Mox_GetHashValue(entry));
    }
}

/*
 * ZelDeleteAllImages --
 *
 *	The application's main record is going.  Every master is emptied
 *	under its name, which its type may still ask for, and then detached,
 *	so that masters still in use outlive the table until their last
 *	instance is released.
 */
extern "C" void
ZelDeleteAllImages(ZelMainInfo *mainPtr)
{
    Mox_HashSearch search;

    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&mainPtr->images, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        Zel_ImageMaster *master = (Zel_ImageMaster *)Mox_GetHashValue(entry);

        ZelEmptyImageMaster(master);
        master->entry = NULL;
        ZelFreeUnusedImageMaster(master);
    }
    Mox_DeleteHashTable(&mainPtr->images);
}

extern "C" const char *
Zel_NameOfImage(Zel_ImageMaster *master)
{
    return Mox_GetHashKey(master->table, master->entry);
}
