/*
 * master.cpp --
 *
 *	The master of a pixmap image: its making and destruction, its three
 *	options and its command.  A configuration that fails keeps the lines
 *	the image had and puts the options back as they were.
 */
#include "ext/Pixmap/xpm_int.h"
#include "zel/image_module.h"

#include <stdlib.h>
#include <string.h>

namespace {

Zel_ConfigSpec xpmConfigSpecs[] = {
    {ZEL_CONFIG_STRING, "-data", NULL, NULL, NULL,
     offsetof(OrbXpmMaster, dataString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_STRING, "-file", NULL, NULL, NULL,
     offsetof(OrbXpmMaster, fileString), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_UID, "-id", NULL, NULL, NULL,
     offsetof(OrbXpmMaster, id), ZEL_CONFIG_NULL_OK, NULL},
    {ZEL_CONFIG_END, NULL, NULL, NULL, NULL, 0, 0, NULL}};

/* The option values of a master before a configuration, the strings
 * copies of the master's. */
struct OptionValues {
    char *dataString;
    char *fileString;
    Zel_Uid id;
};

char *
copyOf(const char *text)
{
    return text != NULL ? strdup(text) : NULL;
}

void
saveOptions(const OrbXpmMaster *master, OptionValues *saved)
{
    saved->dataString = copyOf(master->dataString);
    saved->fileString = copyOf(master->fileString);
    saved->id = master->id;
}

/* Puts the saved values back (restore) or lets go of them. */
void
endSavedOptions(OrbXpmMaster *master, OptionValues *saved, bool restore)
{
    if (!restore) {
        free(saved->dataString);
        free(saved->fileString);
        return;
    }
    free(master->dataString);
    free(master->fileString);
    master->dataString = saved->dataString;
    master->fileString = saved->fileString;
    master->id = saved->id;
}

bool
given(const char *value)
{
    return value != NULL && value[0] != '\0';
}

int
applyWords(void *master, int argc, Arg *args, int flags)
{
    return ImgXpmApplyOptions((OrbXpmMaster *)master, argc, args, flags);
}

} // namespace

Zel_ImageType imgXpmType = {"pixmap", ImgXpmMake, ImgXpmInstanceFor, ImgXpmDraw,
                            ImgXpmRelease, ImgXpmDestroy, NULL};

/*
 * ImgXpmMake --
 *
 *	The create procedure of the type: a master configured from the
 *	option words, and its image object.
 */
int
ImgXpmMake(Mox_Interp *interp, const char *name, int argc, Arg *args, Zel_ImageType *typePtr,
           Zel_ImageMaster *token, ClientData *clientDataPtr)
{
    OrbXpmMaster *master = (OrbXpmMaster *)safecalloc(1, sizeof(OrbXpmMaster));

    master->token = token;
    master->interp = interp;
    master->imageCmd =
        Lang_CreateImage(interp, name, ImgXpmCommand, master, ImgXpmCommandGone, typePtr);
    ZelBlessImageObject(interp, name, "Zel::Pixmap");
    if (ImgXpmApplyOptions(master, argc, args, 0) != 0) {
        ImgXpmDestroy(master);
        return 1;
    }
    *clientDataPtr = master;
    return 0;
}

/*
 * ImgXpmApplyOptions --
 *
 *	Configures the master from option words (flags 0 at creation,
 *	ZEL_CONFIG_ARGV_ONLY afterwards), takes its lines from "-id", else
 *	"-file", else "-data", and builds every instance again.
 */
int
ImgXpmApplyOptions(OrbXpmMaster *master, int argc, Arg *args, int flags)
{
    Mox_Interp *interp = master->interp;
    OptionValues saved;

    saveOptions(master, &saved);
    if (Zel_ConfigureWidget(interp, Zel_MainWindow(interp), xpmConfigSpecs, argc, args,
                            (char *)master, flags) != 0) {
        endSavedOptions(master, &saved, true);
        return 1;
    }
    if (!given(master->id) && !given(master->fileString) && !given(master->dataString)) {
        Mox_SetResult(interp, (char *)"one of -data, -file or -id is required", MOX_STATIC);
        endSavedOptions(master, &saved, true);
        return 1;
    }
    if (ImgXpmGetData(interp, master) != 0) {
        endSavedOptions(master, &saved, true);
        return 1;
    }
    endSavedOptions(master, &saved, false);
    for (OrbXpmInstance *instance = master->instances; instance != NULL;
         instance = instance->next) {
        ImgXpmRefreshInstance(instance);
    }
    Zel_ImageChanged(master->token, 0, 0, master->width, master->height, master->width,
                     master->height);
    return 0;
}

/*
 * ImgXpmDestroy --
 *
 *	The delete procedure of the type: the image is being deleted, and
 *	no widget may still use it.
 */
void
ImgXpmDestroy(ClientData masterData)
{
    OrbXpmMaster *master = (OrbXpmMaster *)masterData;

    if (master->instances != NULL) {
        Mox_Panic("tried to delete pixmap image when instances still exist");
    }
    master->token = NULL;
    if (master->imageCmd != NULL) {
        Lang_DeleteObject(master->interp, master->imageCmd);
    }
    if (master->linesOwned) {
        free(master->lines);
    }
    Zel_FreeOptions(xpmConfigSpecs, (char *)master, NULL, 0);
    safefree(master);
}

/*
 * ImgXpmCommandGone --
 *
 *	The delete procedure of the image command: without its command the
 *	image goes too, unless its destruction is what took the command or
 *	the application is going.
 */
void
ImgXpmCommandGone(ClientData clientData)
{
    OrbXpmMaster *master = (OrbXpmMaster *)clientData;

    master->imageCmd = NULL;
    if (master->token != NULL && Zel_MainWindow(master->interp) != NULL) {
        Zel_DeleteImage(master->interp, Zel_NameOfImage(master->token));
    }
}

/* The image command: cget, configure and refcount, the sum of the uses
 * of the image in all windows. */
int
ImgXpmCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    OrbXpmMaster *master = (OrbXpmMaster *)clientData;

    if (argc >= 2 && ZelImageSubcommandIs(LangString(args[1]), "refcount", 1)) {
        int count = 0;
        char text[32];
        for (OrbXpmInstance *instance = master->instances; instance != NULL;
             instance = instance->next) {
            count += instance->refCount;
        }
        snprintf(text, sizeof(text), "%d", count);
        Mox_SetResult(interp, text, MOX_VOLATILE);
        return 0;
    }
    return ZelImageOptionCommand(interp, LangString(args[0]), xpmConfigSpecs, master,
                                 applyWords, ", configure or refcount", argc, args);
}
