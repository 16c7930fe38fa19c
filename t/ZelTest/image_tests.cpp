/*
 * image_tests.cpp --
 *
 *	Entries for the image manager and the property command, seen from a
 *	module's side:
 *
 *	- widget objects of windows, blessed into ZelTest::Widget, so that
 *	  Zel::image and Zel::property can be called on them;
 *	- the image type "probe" (registered under any name asked for),
 *	  whose procedures log what they are asked to @ZelTest::log;
 *	- the widget's side of an image: instances got, sized, drawn and
 *	  freed, each logging the changes it is told of.
 *
 *	Windows and instances travel to Perl as the integer address of their
 *	record.
 */
#include "test_args.h"

#include <stdio.h>
#include <string.h>

#include "zel/image.h"
#include "zel/lang.h"
#include "zel/window.h"

namespace {

/* As a widget does: its object is deleted with its window. */
void
deleteWidgetObject(ClientData clientData, XEvent *eventPtr)
{
    Lang_CmdInfo *info = (Lang_CmdInfo *)clientData;

    if (eventPtr->type == DestroyNotify) {
        Lang_DeleteWidget(info->interp, info);
    }
}

/* Widget objects answer nothing; they stand for their window. */
int
widgetObjectCmd(ClientData, Mox_Interp *, int, Arg *)
{
    return 0;
}

/*
 * The probe image type.  Its master data is a ProbeImage; its objects
 * answer configure (-width, -height: the image changes size, all of it
 * to be drawn again) and cget -name.
 */
struct ProbeImage {
    Mox_Interp *interp;
    Zel_ImageMaster *master;
    Lang_CmdInfo *object;
    char name[64];              /* the master may be detached when deleted */
    int width, height;
};

struct ProbeInstance {
    ProbeImage *image;
    int number;
};

int probeInstanceCount;

/* Applies -width and -height; any other option fails with its name. */
int
probeOptions(Mox_Interp *interp, ProbeImage *image, int argc, Arg *args,
             const char **failPtr)
{
    for (int i = 0; i + 1 < argc; i += 2) {
        const char *option = LangString(args[i]);
        int *field = strcmp(option, "-width") == 0    ? &image->width
                     : strcmp(option, "-height") == 0 ? &image->height
                                                      : NULL;

        if (failPtr != NULL && strcmp(option, "-fail") == 0) {
            *failPtr = LangString(args[i + 1]);
        } else if (field == NULL) {
            Mox_AppendResult(interp, "unknown option \"", option, "\"", NULL);
            return 1;
        } else if (Mox_GetInt(interp, args[i + 1], field) != 0) {
            return 1;
        }
    }
    return 0;
}

int
probeObjectCmd(ClientData clientData, Mox_Interp *interp, int argc, Arg *args)
{
    ProbeImage *image = (ProbeImage *)clientData;
    const char *method = argc > 1 ? LangString(args[1]) : "";

    if (strcmp(method, "configure") == 0) {
        if (probeOptions(interp, image, argc - 2, args + 2, NULL) != 0) {
            return 1;
        }
        Zel_ImageChanged(image->master, 0, 0, image->width, image->height,
                         image->width, image->height);
        return 0;
    }
    if (strcmp(method, "cget") == 0 && argc == 3
            && strcmp(LangString(args[2]), "-name") == 0) {
        Mox_SetResult(interp, (char *)Zel_NameOfImage(image->master),
                      MOX_VOLATILE);
        return 0;
    }
    Mox_AppendResult(interp, "probe images know configure and cget -name", NULL);
    return 1;
}

int
probeCreate(Mox_Interp *interp, const char *name, int argc, Arg *args,
            Zel_ImageType *typePtr, Zel_ImageMaster *master,
            ClientData *masterDataPtr)
{
    dTHX;
    ProbeImage *image = (ProbeImage *)safecalloc(1, sizeof(ProbeImage));
    const char *fail = NULL;
    SV *line = sv_2mortal(newSVpvf("create %s %s", typePtr->name, name));

    for (int i = 0; i < argc; i++) {
        sv_catpvf(line, " %s", LangString(args[i]));
    }
    zelTestLogf("%s", SvPV_nolen(line));

    image->interp = interp;
    image->master = master;
    image->width = image->height = 10;
    snprintf(image->name, sizeof(image->name), "%s", name);
    if (probeOptions(interp, image, argc, args, &fail) != 0 || fail != NULL) {
        if (fail != NULL) {
            Mox_AppendResult(interp, fail, NULL);
        }
        safefree(image);
        return 1;
    }
    image->object = Lang_CreateImage(interp, name, probeObjectCmd, image, NULL,
                                     typePtr);
    *masterDataPtr = image;
    Zel_ImageChanged(master, 0, 0, image->width, image->height, image->width,
                     image->height);
    return 0;
}

ClientData
probeGet(Zel_Window *winPtr, ClientData masterData)
{
    ProbeInstance *instance =
        (ProbeInstance *)safecalloc(1, sizeof(ProbeInstance));

    instance->image = (ProbeImage *)masterData;
    instance->number = ++probeInstanceCount;
    zelTestLogf("get %s %d", instance->image->name, instance->number);
    return instance;
}

void
probeDisplay(ClientData instanceData, Display *display, Drawable drawable,
             int imageX, int imageY, int width, int height, int drawableX,
             int drawableY)
{
    ProbeInstance *instance = (ProbeInstance *)instanceData;

    zelTestLogf("display %d %d %d %d %d at %d %d", instance->number, imageX, imageY,
            width, height, drawableX, drawableY);
}

void
probeFree(ClientData instanceData, Display *display)
{
    ProbeInstance *instance = (ProbeInstance *)instanceData;

    zelTestLogf("free %d", instance->number);
    safefree(instance);
}

/* The object is told too: its methods find no procedure from now on. */
void
probeDelete(ClientData masterData)
{
    ProbeImage *image = (ProbeImage *)masterData;

    zelTestLogf("delete %s", image->name);
    Lang_DeleteObject(image->interp, image->object);
    safefree(image);
}

/* One widget's use of an image, logging the changes it is told of; it
 * draws into the widget's window. */
struct ImageUse {
    Zel_Image *image;
    Zel_Window *window;
    char tag[32];
};

void
useChanged(ClientData clientData, int x, int y, int width, int height,
           int imageWidth, int imageHeight)
{
    ImageUse *use = (ImageUse *)clientData;

    zelTestLogf("changed %s %d %d %d %d %d %d", use->tag, x, y, width, height,
            imageWidth, imageHeight);
}

ImageUse *
useArg(pTHX_ SV *value)
{
    ImageUse *use = INT2PTR(ImageUse *, SvIV(value));
    if (use == NULL) {
        croak("no image use");
    }
    return use;
}

} // namespace

/* ZelTest::widget_object(win): the widget object of a window (given as the
 * address of its record), blessed into ZelTest::Widget. */
ZELTEST_XS(widget_object)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::widget_object(win)");
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(ST(0)));
    if (winPtr == NULL || winPtr->mainRec == NULL) croak("no window");
    Mox_Interp *interp = winPtr->mainRec->interp;
    Lang_CmdInfo *info = Lang_CreateWidget(interp, winPtr, widgetObjectCmd, NULL, NULL);
    SV *widget = sv_2mortal(newSVsv(WidgetRefByName(interp, winPtr->path)));

    Zel_CreateEventHandler(winPtr, StructureNotifyMask, deleteWidgetObject, info);
    sv_bless(widget, gv_stashpvs("ZelTest::Widget", GV_ADD));
    ST(0) = widget;
    XSRETURN(1);
}

/* ZelTest::image_type_register(name): registers the probe type under the
 * name, from a record and name that are scribbled over afterwards. */
ZELTEST_XS(image_type_register)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::image_type_register(name)");
    char name[64];
    Zel_ImageType type = {name, probeCreate, probeGet, probeDisplay, probeFree,
                          probeDelete, NULL};

    snprintf(name, sizeof(name), "%s", SvPV_nolen(ST(0)));
    Zel_CreateImageType(&type);
    memset(name, 'x', sizeof(name) - 1);
    memset(&type, 0, sizeof(type));
    XSRETURN_EMPTY;
}

/* ZelTest::image_get(widget, name, tag): a new use of the image, or the
 * exception of the message. */
ZELTEST_XS(image_get)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::image_get(widget, name, tag)");
    Zel_Window *winPtr = SvToWindow(ST(0));
    Mox_Interp *interp = winPtr->mainRec->interp;
    ImageUse *use = (ImageUse *)safecalloc(1, sizeof(ImageUse));

    snprintf(use->tag, sizeof(use->tag), "%s", SvPV_nolen(ST(2)));
    use->window = winPtr;
    Mox_ResetResult(interp);
    use->image = Zel_GetImage(interp, winPtr, SvPV_nolen(ST(1)), useChanged, use);
    if (use->image == NULL) {
        safefree(use);
        croak_sv(sv_2mortal(newSVpv(Mox_GetResult(interp), 0)));
    }
    ST(0) = sv_2mortal(newSViv(PTR2IV(use)));
    XSRETURN(1);
}

/* ZelTest::image_size(use): (width, height). */
ZELTEST_XS(image_size)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::image_size(use)");
    int width, height;

    Zel_SizeOfImage(useArg(aTHX_ ST(0))->image, &width, &height);
    SP -= items;
    EXTEND(SP, 2);
    mPUSHi(width);
    mPUSHi(height);
    PUTBACK;
}

/* ZelTest::image_redraw(use, x, y, width, height, drawableX, drawableY):
 * draws into the window of the widget the use was got for, made to exist
 * first. */
ZELTEST_XS(image_redraw)
{
    dXSARGS;
    if (items != 7) croak("Usage: ZelTest::image_redraw(use, x, y, w, h, dx, dy)");
    ImageUse *use = useArg(aTHX_ ST(0));

    Zel_MakeWindowExist(use->window);
    Zel_RedrawImage(use->image, (int)SvIV(ST(1)), (int)SvIV(ST(2)), (int)SvIV(ST(3)),
                    (int)SvIV(ST(4)), use->window->windowId, (int)SvIV(ST(5)),
                    (int)SvIV(ST(6)));
    XSRETURN_EMPTY;
}

/* ZelTest::image_free(use). */
ZELTEST_XS(image_free)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::image_free(use)");
    ImageUse *use = useArg(aTHX_ ST(0));

    Zel_FreeImage(use->image);
    safefree(use);
    XSRETURN_EMPTY;
}

/* ZelTest::image_delete(widget, name): Zel_DeleteImage in the widget's
 * interpreter. */
ZELTEST_XS(image_delete)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::image_delete(widget, name)");
    Zel_DeleteImage(SvToWindow(ST(0))->mainRec->interp, SvPV_nolen(ST(1)));
    XSRETURN_EMPTY;
}

/* ZelTest::image_object_name(value): the text the toolkit reads from a
 * value; for a blessed image object, its name. */
ZELTEST_XS(image_object_name)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::image_object_name(value)");
    ST(0) = sv_2mortal(newSVpv(LangString(ST(0)), 0));
    XSRETURN(1);
}

/* ZelTest::interp_ref(widget): a reference to the widget's interpreter,
 * such as a Perl program may keep. */
ZELTEST_XS(interp_ref)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::interp_ref(widget)");
    ST(0) = sv_2mortal(newRV_inc((SV *)SvToWindow(ST(0))->mainRec->interp));
    XSRETURN(1);
}

/* ZelTest::root_id(win): the root window of the window's screen. */
ZELTEST_XS(root_id)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::root_id(win)");
    Zel_Window *winPtr = INT2PTR(Zel_Window *, SvIV(ST(0)));

    ST(0) = sv_2mortal(newSVuv((UV)winPtr->display->screens[winPtr->screen].root));
    XSRETURN(1);
}
