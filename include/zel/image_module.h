/*
 * image_module.h --
 *
 *	What the image type modules share beyond the tables: the Perl object
 *	of a new image given the class of its type, and the cget and
 *	configure subcommands of an image whose options are one table.
 *
 *	Include after zel/module.h and zel/config.h.
 */
#ifndef ZEL_IMAGE_MODULE_H
#define ZEL_IMAGE_MODULE_H

#include <string.h>

/*
 * ZelBlessImageObject --
 *
 *	Gives the image's object the class of its type, as the Perl side's
 *	constructor would, so that an image made by "image create" is the
 *	same kind of object.
 */
static inline void
ZelBlessImageObject(Mox_Interp *interp, const char *name, const char *package)
{
    dTHX;
    Arg object = LangFindWidgetValue(interp, name);

    if (object != NULL && SvROK(object)) {
        sv_bless(object, gv_stashpv(package, GV_ADD));
    }
}

/* Whether word selects the subcommand: at least `shortest` characters
 * of it, and a prefix of it. */
static inline int
ZelImageSubcommandIs(const char *word, const char *subcommand, size_t shortest)
{
    size_t length = strlen(word);
    return length >= shortest && strncmp(subcommand, word, length) == 0;
}

/* Applies option words to an image (flags as Zel_ConfigureWidget's). */
typedef int ZelImageApplyProc(void *master, int argc, Arg *args, int flags);

/*
 * ZelImageOptionCommand --
 *
 *	The command of an image that knows cget and configure, and other
 *	subcommands that the caller tried first: args[0] is the image, args[1]
 *	the subcommand.  `others` ends the list of the subcommands in the
 *	message of a word that is none of them (" or configure", ", configure
 *	or refcount").
 */
static inline int
ZelImageOptionCommand(Mox_Interp *interp, const char *name, Zel_ConfigSpec *specs,
                      void *master, ZelImageApplyProc *apply, const char *others,
                      int argc, Arg *args)
{
    if (argc < 2) {
        char message[128];
        snprintf(message, sizeof(message),
                 "wrong # args: should be \"%.50s option ?arg arg ...?\"", name);
        Mox_AppendResult(interp, message, (char *)NULL);
        return 1;
    }
    const char *word = LangString(args[1]);
    if (word[0] == 'c' && ZelImageSubcommandIs(word, "cget", 2)) {
        if (argc != 3) {
            Mox_AppendResult(interp, "wrong # args: should be \"", name, " cget option\"",
                             (char *)NULL);
            return 1;
        }
        return Zel_ConfigureValue(interp, Zel_MainWindow(interp), specs, (char *)master,
                                  LangString(args[2]), 0);
    }
    if (word[0] == 'c' && ZelImageSubcommandIs(word, "configure", 2)) {
        if (argc <= 3) {
            return Zel_ConfigureInfo(interp, Zel_MainWindow(interp), specs, (char *)master,
                                     argc == 3 ? LangString(args[2]) : NULL, 0);
        }
        return apply(master, argc - 2, args + 2, ZEL_CONFIG_ARGV_ONLY);
    }
    Mox_AppendResult(interp, "bad option \"", word, "\": must be cget", others,
                     (char *)NULL);
    return 1;
}

#endif /* ZEL_IMAGE_MODULE_H */
