/*
 * master.cpp --
 *
 *	The master of a bitmap image: its making and destruction, its six
 *	options, the reading of its bits and mask, and its command.  The
 *	file or data is read again at every configuration, so that a file
 *	changed on disk shows after the next one.
 */
#include "ext/Bitmap/bitmap_int.h"
#include "zel/image_module.h"
#include "zel/xbm.h"

#include <stdlib.h>

namespace {

Zel_ConfigSpec bitmapConfigSpecs[] = {
    {ZEL_CONFIG_UID, "-background", NULL, NULL, "",
     offsetof(BitmapMasterRecord, bgUid), 0, NULL},
    {ZEL_CONFIG_STRING, "-data", NULL, NULL, NULL,
     offsetof(BitmapMasterRecord, dataString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-file", NULL, NULL, NULL,
     offsetof(BitmapMasterRecord, fileString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-foreground", NULL, NULL, "#000000",
     offsetof(BitmapMasterRecord, fgUid), 0, NULL},
    {ZEL_CONFIG_STRING, "-maskdata", NULL, NULL, NULL,
     offsetof(BitmapMasterRecord, maskDataString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-maskfile", NULL, NULL, NULL,
     offsetof(BitmapMasterRecord, maskFileString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

/* An option string that names something: an empty one counts as none. */
const char *
given(const char *value)
{
    return value != NULL && value[0] != '\0' ? value : NULL;
}

/* The bits of a data text or, without one, of a file; NULL when neither
 * is given or they do not read (the message is in the result then). */
char *
readBits(Mox_Interp *interp, const char *data, const char *file, int *widthPtr,
         int *heightPtr)
{
    int hotX, hotY;

    return XbmReadData(interp, given(data), given(file), widthPtr, heightPtr, &hotX, &hotY);
}

void
dropBits(BitmapMasterRecord *master)
{
    free(master->bits);
    free(master->maskBits);
    master->bits = master->maskBits = NULL;
    master->width = master->height = 0;
}

int
fail(Mox_Interp *interp, const char *message)
{
    Mox_SetResult(interp, (char *)message, MOX_STATIC);
    return 1;
}

/*
 * readImage --
 *
 *	Reads the bits and the mask that the options name; 1 with the
 *	message when they do not read or do not fit together, the master
 *	then left without a mask, and without bits when those failed.
 */
int
readImage(BitmapMasterRecord *master)
{
    Mox_Interp *interp = master->interp;
    int width = 0, height = 0;

    if (given(master->fileString) != NULL || given(master->dataString) != NULL) {
        master->bits = readBits(interp, master->dataString, master->fileString, &width,
                                &height);
        if (master->bits == NULL) {
            return 1;
        }
        master->width = width;
        master->height = height;
    }
    if (given(master->maskFileString) == NULL && given(master->maskDataString) == NULL) {
        return 0;
    }
    if (master->bits == NULL) {
        return fail(interp, "can't have mask without bitmap");
    }
    master->maskBits = readBits(interp, master->maskDataString, master->maskFileString,
                                &width, &height);
    if (master->maskBits == NULL) {
        return 1;
    }
    if (width != master->width || height != master->height) {
        free(master->maskBits);
        master->maskBits = NULL;
        return fail(interp, "bitmap and mask have different sizes");
    }
    return 0;
}

int
applyWords(void *master, int argc, Arg *args, int flags)
{
    return ImgBitmapApplyOptions((BitmapMasterRecord *)master, argc, args, flags);
}

} // namespace

Zel_ImageType imgBitmapType = {"bitmap", ImgBitmapMake, ImgBitmapGet, ImgBitmapDraw,
                               ImgBitmapRelease, ImgBitmapDestroy, NULL};

/*
 * ImgBitmapMake --
 *
 *	The create procedure of the type: a master configured from the
 *	option words, and its image object.
 */
int
ImgBitmapMake(Mox_Interp *interp, const char *name, int argc, Arg *args,
              Zel_ImageType *typePtr, Zel_ImageMaster *token, ClientData *clientDataPtr)
{
    BitmapMasterRecord *master =
        (BitmapMasterRecord *)safecalloc(1, sizeof(BitmapMasterRecord));

    master->token = token;
    master->interp = interp;
    master->imageCmd = Lang_CreateImage(interp, name, ImgBitmapCommand, master,
                                        ImgBitmapCommandGone, typePtr);
    ZelBlessImageObject(interp, name, "Zel::Bitmap");
    if (ImgBitmapApplyOptions(master, argc, args, 0) != 0) {
        ImgBitmapDestroy(master);
        return 1;
    }
    *clientDataPtr = master;
    return 0;
}

/*
 * ImgBitmapApplyOptions --
 *
 *	Configures the master from option words (flags 0 at creation,
 *	ZEL_CONFIG_ARGV_ONLY afterwards), reads its bits and mask again and
 *	brings every instance up to date.  A read that fails leaves the
 *	master without data; its instances keep what they showed.
 */
int
ImgBitmapApplyOptions(BitmapMasterRecord *master, int argc, Arg *args, int flags)
{
    Mox_Interp *interp = master->interp;

    if (Zel_ConfigureWidget(interp, Zel_MainWindow(interp), bitmapConfigSpecs, argc, args,
                            (char *)master, flags) != 0) {
        return 1;
    }
    dropBits(master);
    if (readImage(master) != 0) {
        return 1;
    }
    for (BitmapInstanceRecord *instance = master->instances; instance != NULL;
         instance = instance->next) {
        ImgBitmapRefreshInstance(instance);
    }
    Zel_ImageChanged(master->token, 0, 0, master->width, master->height, master->width,
                     master->height);
    return 0;
}

/*
 * ImgBitmapDestroy --
 *
 *	The delete procedure of the type: the image is being deleted, and
 *	no widget may still use it.
 */
void
ImgBitmapDestroy(ClientData masterData)
{
    BitmapMasterRecord *master = (BitmapMasterRecord *)masterData;

    if (master->instances != NULL) {
        Mox_Panic("tried to delete bitmap image when instances still exist");
    }
    master->token = NULL;
    if (master->imageCmd != NULL) {
        Lang_DeleteObject(master->interp, master->imageCmd);
    }
    dropBits(master);
    Zel_FreeOptions(bitmapConfigSpecs, (char *)master, NULL, 0);
    safefree(master);
}

/*
 * ImgBitmapCommandGone --
 *
 *	The delete procedure of the image command: without its command the
 *	image goes too, unless its destruction is what took the command.
 */
void
ImgBitmapCommandGone(ClientData clientData)
{
    BitmapMasterRecord *master = (BitmapMasterRecord *)clientData;

    master->imageCmd = NULL;
    if (master->token != NULL) {
        Zel_DeleteImage(master->interp, Zel_NameOfImage(master->token));
    }
}

/* The image command: cget and configure. */
int
ImgBitmapCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    return ZelImageOptionCommand(interp, LangString(args[0]), bitmapConfigSpecs, clientData,
                                 applyWords, " or configure", argc, args);
}
