/*
 * master.cpp --
 *
 *	The master of a photo image: its making and destruction, its seven
 *	options, the resizing of its pixel buffer, and the module's table
 *	that finds a master by its image name.
 */
#include "ext/Photo/photo_int.h"
#include "zel/image_module.h"

#include <stdlib.h>
#include <string.h>

Zel_ConfigSpec photoConfigSpecs[] = {
    {ZEL_CONFIG_STRING, "-data", NULL, NULL, NULL,
     offsetof(PhotoMasterRecord, dataString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-format", NULL, NULL, NULL,
     offsetof(PhotoMasterRecord, format), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-file", NULL, NULL, NULL,
     offsetof(PhotoMasterRecord, fileString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_DOUBLE, "-gamma", NULL, NULL, "1",
     offsetof(PhotoMasterRecord, gamma), 0, NULL},
    {ZEL_CONFIG_INT, "-height", NULL, NULL, "0",
     offsetof(PhotoMasterRecord, userHeight), 0, NULL},
    {ZEL_CONFIG_UID, "-palette", NULL, NULL, "",
     offsetof(PhotoMasterRecord, palette), 0, NULL},
    {ZEL_CONFIG_INT, "-width", NULL, NULL, "0",
     offsetof(PhotoMasterRecord, userWidth), 0, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

/* The rows whose words a configuration call may have to act on. */
#define PHOTO_DATA_ROW (&photoConfigSpecs[0])
#define PHOTO_FILE_ROW (&photoConfigSpecs[2])

namespace {

/* Image name -> master, for every photo of the process. */
Mox_HashTable nameTable;
bool nameTableMade;

/*
 * OptionValues --
 *
 *	The option fields as they were before a configuration call, kept so
 *	that a call asking for a size beyond the limit leaves them as they
 *	were.  The strings are copies of the master's.
 */
struct OptionValues {
    int userWidth, userHeight;
    Zel_Uid palette;
    double gamma;
    char *strings[3];
};

char **
stringFields(PhotoMasterRecord *master, int i)
{
    char **fields[3] = {&master->fileString, &master->dataString, &master->format};
    return fields[i];
}

void
saveOptions(PhotoMasterRecord *master, OptionValues *saved)
{
    saved->userWidth = master->userWidth;
    saved->userHeight = master->userHeight;
    saved->palette = master->palette;
    saved->gamma = master->gamma;
    for (int i = 0; i < 3; i++) {
        char *value = *stringFields(master, i);
        saved->strings[i] = value != NULL ? strdup(value) : NULL;
    }
}

/* Puts the saved values back (restore) or lets go of them. */
void
endSavedOptions(PhotoMasterRecord *master, OptionValues *saved, bool restore)
{
    for (int i = 0; i < 3; i++) {
        char **field = stringFields(master, i);
        if (restore) {
            free(*field);
            *field = saved->strings[i];
        } else {
            free(saved->strings[i]);
        }
    }
    if (restore) {
        master->userWidth = saved->userWidth;
        master->userHeight = saved->userHeight;
        master->palette = saved->palette;
        master->gamma = saved->gamma;
    }
}

/* An empty "-file", "-data" or "-format" means none. */
void
dropEmptyString(char **field)
{
    if (*field != NULL && (*field)[0] == '\0') {
        free(*field);
        *field = NULL;
    }
}

/* The master made as large as a picture it is to read. */
int
resizeForRead(Mox_Interp *interp, PhotoMasterRecord *master, int width, int height)
{
    if (ImgPhotoResize(master, width, height) != 0) {
        return PhotoSizeError(interp, width, height);
    }
    return 0;
}

/*
 * readFile --
 *
 *	Reads the master's "-file" with the format it names or the first
 *	that recognises the file.
 */
int
readFile(Mox_Interp *interp, PhotoMasterRecord *master)
{
    Zel_PhotoFormat *formatPtr;
    int width, height, status;
    FILE *file = PhotoOpenFile(interp, master->fileString);

    if (file == NULL) {
        return 1;
    }
    status = FindFileFormat(interp, file, master->fileString, master->format,
                            &formatPtr, &width, &height);
    if (status == 0) {
        status = resizeForRead(interp, master, width, height);
    }
    if (status == 0) {
        status = formatPtr->fileReadProc(interp, file, master->fileString,
                                         master->format, master, 0, 0, width,
                                         height, 0, 0);
    }
    fclose(file);
    return status;
}

/* Reads the master's "-data" with the format that recognises it. */
int
readData(Mox_Interp *interp, PhotoMasterRecord *master)
{
    Zel_PhotoFormat *formatPtr;
    int width, height;

    if (FindDataFormat(interp, master->dataString, master->format, &formatPtr,
                       &width, &height) != 0
            || resizeForRead(interp, master, width, height) != 0) {
        return 1;
    }
    return formatPtr->stringReadProc(interp, master->dataString, master->format,
                                     master, 0, 0, width, height, 0, 0);
}

/* Removes the name table's entry that holds the master, if there is one. */
void
forgetName(PhotoMasterRecord *master)
{
    Mox_HashSearch search;

    if (!nameTableMade) {
        return;
    }
    for (Mox_HashEntry *entry = Mox_FirstHashEntry(&nameTable, &search);
         entry != NULL; entry = Mox_NextHashEntry(&search)) {
        if (Mox_GetHashValue(entry) == (ClientData)master) {
            Mox_DeleteHashEntry(entry);
            return;
        }
    }
}

} // namespace

/*
 * PhotoSizeError --
 *
 *	The message of a size that an image may not take, or of one whose
 *	buffer could not be had; returns 1.
 */
int
PhotoSizeError(Mox_Interp *interp, long long width, long long height)
{
    char size[64];

    snprintf(size, sizeof(size), "%lldx%lld", width, height);
    Mox_ResetResult(interp);
    if (ZelImageSizeFits(width, height)) {
        Mox_AppendResult(interp, "not enough memory for an image of ", size,
                         " pixels", NULL);
    } else {
        Mox_AppendResult(interp, "image size ", size, " is too large", NULL);
    }
    return 1;
}

/* The master stored under an image name, or NULL. */
PhotoMasterRecord *
PhotoLookupMaster(const char *name)
{
    Mox_HashEntry *entry;

    if (!nameTableMade) {
        return NULL;
    }
    entry = Mox_FindHashEntry(&nameTable, name);
    return entry != NULL ? (PhotoMasterRecord *)Mox_GetHashValue(entry) : NULL;
}

/*
 * ImgPhotoMake --
 *
 *	The create procedure of the type: a master configured from the
 *	option words, its image object and its entry in the name table.
 */
int
ImgPhotoMake(Mox_Interp *interp, const char *name, int argc, Arg *args,
             Zel_ImageType *typePtr, Zel_ImageMaster *token,
             ClientData *clientDataPtr)
{
    PhotoMasterRecord *master =
        (PhotoMasterRecord *)safecalloc(1, sizeof(PhotoMasterRecord));
    Mox_HashEntry *entry;
    int isNew;

    master->token = token;
    master->interp = interp;
    master->imageCmd = Lang_CreateImage(interp, name, ImgPhotoCommand, master,
                                        ImgPhotoCommandGone, typePtr);
    ZelBlessImageObject(interp, name, "Zel::Photo");
    if (ImgPhotoApplyOptions(interp, master, argc, args, 0) != 0) {
        ImgPhotoDestroy(master);
        return 1;
    }
    if (!nameTableMade) {
        Mox_InitHashTable(&nameTable, MOX_STRING_KEYS);
        nameTableMade = true;
    }
    entry = Mox_CreateHashEntry(&nameTable, name, &isNew);
    Mox_SetHashValue(entry, master);
    *clientDataPtr = master;
    return 0;
}

/*
 * ImgPhotoApplyOptions --
 *
 *	Configures the master from option words (flags 0 at creation,
 *	ZEL_CONFIG_ARGV_ONLY afterwards), reads a "-file" or "-data" the call
 *	gave, and redithers the instances when pixels, gamma or palette
 *	changed.  A size beyond the limit leaves image and options as they
 *	were; any other failure leaves what was configured so far.
 */
int
ImgPhotoApplyOptions(Mox_Interp *interp, PhotoMasterRecord *master, int argc,
                     Arg *args, int flags)
{
    const char *oldFile = master->fileString;
    Zel_Uid oldPalette = master->palette;
    double oldGamma = master->gamma;
    OptionValues saved;

    saveOptions(master, &saved);
    if (Zel_ConfigureWidget(interp, Zel_MainWindow(interp), photoConfigSpecs,
                            argc, args, (char *)master, flags) != 0) {
        endSavedOptions(master, &saved, false);
        return 1;
    }
    dropEmptyString(&master->fileString);
    dropEmptyString(&master->dataString);
    dropEmptyString(&master->format);

    if (ImgPhotoResize(master, master->width, master->height) != 0) {
        long long width = master->userWidth > 0 ? master->userWidth : master->width;
        long long height = master->userHeight > 0 ? master->userHeight : master->height;
        endSavedOptions(master, &saved, true);
        return PhotoSizeError(interp, width, height);
    }
    endSavedOptions(master, &saved, false);

    /* A "-file" given in this call is read again even with the same text;
     * a "-data" counts as new when given now or when a file stood before it. */
    if (master->fileString != NULL
            && (PHOTO_FILE_ROW->specFlags & ZEL_CONFIG_OPTION_SPECIFIED)) {
        if (readFile(interp, master) != 0) {
            return 1;
        }
        master->flags |= PHOTO_SETTINGS_CHANGED;
    } else if (master->fileString == NULL && master->dataString != NULL
               && ((PHOTO_DATA_ROW->specFlags & ZEL_CONFIG_OPTION_SPECIFIED)
                   || oldFile != NULL)) {
        if (readData(interp, master) != 0) {
            return 1;
        }
        master->flags |= PHOTO_SETTINGS_CHANGED;
    }

    if (master->gamma <= 0) {
        master->gamma = 1.0;
    }
    if (master->gamma != oldGamma || master->palette != oldPalette) {
        master->flags |= PHOTO_SETTINGS_CHANGED;
    }
    for (PhotoInstanceRecord *instance = master->instances; instance != NULL;
         instance = instance->next) {
        ImgPhotoRefreshInstance(instance);
    }
    Zel_ImageChanged(master->token, 0, 0, master->width, master->height,
                     master->width, master->height);
    master->flags &= ~PHOTO_SETTINGS_CHANGED;
    return 0;
}

/*
 * ImgPhotoDestroy --
 *
 *	The delete procedure of the type: the image is being deleted, and
 *	no widget may still use it.
 */
void
ImgPhotoDestroy(ClientData clientData)
{
    PhotoMasterRecord *master = (PhotoMasterRecord *)clientData;
    PhotoInstanceRecord *next;

    for (PhotoInstanceRecord *instance = master->instances; instance != NULL;
         instance = next) {
        next = instance->next;
        if (instance->refCount > 0) {
            Mox_Panic("tried to delete photo image when instances still exist");
        }
        Mox_CancelIdleCall(DestroyPhotoInstance, instance);
        DestroyPhotoInstance(instance);
    }
    master->token = NULL;
    if (master->imageCmd != NULL) {
        Lang_DeleteObject(master->interp, master->imageCmd);
    }
    forgetName(master);
    free(master->pix24);
    PhotoRegionClear(&master->validRegion);
    Zel_FreeOptions(photoConfigSpecs, (char *)master, NULL, 0);
    safefree(master);
}

/*
 * ImgPhotoCommandGone --
 *
 *	The delete procedure of the image command: without its command the
 *	image goes too, unless its destruction is what took the command.
 */
void
ImgPhotoCommandGone(ClientData clientData)
{
    PhotoMasterRecord *master = (PhotoMasterRecord *)clientData;

    master->imageCmd = NULL;
    if (master->token != NULL) {
        Zel_DeleteImage(master->interp, Zel_NameOfImage(master->token));
    }
}

/*
 * ImgPhotoResize --
 *
 *	Gives the master a new size, a fixed "-width" or "-height" taking
 *	precedence: the written pixels that still fit are carried over, the
 *	rest of the buffer is 0.  Returns 1, with nothing changed, when the
 *	size is beyond the limit or its buffer cannot be had.
 */
int
ImgPhotoResize(PhotoMasterRecord *master, long long width, long long height)
{
    PhotoRect box;

    if (master->userWidth > 0) {
        width = master->userWidth;
    }
    if (master->userHeight > 0) {
        height = master->userHeight;
    }
    if (!ZelImageSizeFits(width, height)) {
        return 1;
    }
    if (width != master->width || height != master->height || master->pix24 == NULL) {
        size_t bytes = (size_t)width * (size_t)height * 3;
        unsigned char *buffer = NULL;

        if (bytes > 0 && (buffer = (unsigned char *)calloc(bytes, 1)) == NULL) {
            return 1;
        }
        PhotoRegionClip(&master->validRegion, (int)width, (int)height);
        PhotoRegionBox(&master->validRegion, &box);
        if (master->pix24 != NULL && box.width > 0 && box.height > 0) {
            size_t oldPitch = (size_t)master->width * 3, newPitch = (size_t)width * 3;
            if (width == master->width) {
                memcpy(buffer + box.y * newPitch, master->pix24 + box.y * oldPitch,
                       (size_t)box.height * newPitch);
            } else {
                for (int row = box.y; row < box.y + box.height; row++) {
                    memcpy(buffer + row * newPitch + (size_t)box.x * 3,
                           master->pix24 + row * oldPitch + (size_t)box.x * 3,
                           (size_t)box.width * 3);
                }
            }
        }
        free(master->pix24);
        master->pix24 = buffer;
        master->width = (int)width;
        master->height = (int)height;

        if (box.x > 0 || box.y > 0) {
            master->ditherX = 0;
            master->ditherY = 0;
        } else if (box.width == width) {
            if (box.height < master->ditherY) {
                master->ditherX = 0;
                master->ditherY = box.height;
            }
        } else if (master->ditherY > 0 || box.width < master->ditherX) {
            master->ditherX = box.width;
            master->ditherY = 0;
        }
    } else {
        PhotoRegionClip(&master->validRegion, (int)width, (int)height);
    }
    for (PhotoInstanceRecord *instance = master->instances; instance != NULL;
         instance = instance->next) {
        ImgPhotoResizeInstance(instance);
    }
    return 0;
}
