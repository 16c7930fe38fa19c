/*
 * selection_get.cpp --
 *
 *	Zel::Widget::SelectionGet: the contents of a selection as Perl
 *	values, a text for string data, atom names or integers otherwise.
 *	Text asked for without a type comes as UTF8_STRING, decoded, when
 *	the owner has it, else as STRING.
 */
#include "binding/dispatch/dispatch.h"
#include "binding/interp/interp.h"
#include "zel/cmdinfo.h"
#include "zel/internal/zelmain.h"
#include "zel/window.h"
#include "zel/internal/selection.h"

#include <string.h>

namespace {

int
isTextual(const char *bytes, int count)
{
    for (int i = 0; i < count; i++) {
        unsigned char c = (unsigned char)bytes[i];
        if (!isPRINT_A(c) && c != '\t' && c != '\n') {
            return 0;
        }
    }
    return 1;
}

/* Item i of selection data of format 8, 16 or 32 (32-bit items arrive
 * as longs). */
long
selectionItem(const long *portion, int format, int i)
{
    switch (format) {
    case 8:
        return ((const unsigned char *)portion)[i];
    case 16:
        return ((const unsigned short *)portion)[i];
    default:
        return portion[i];
    }
}

/* "-t" and up are "-type", "-s" and up "-selection". */
int
isOptionPrefix(const char *word, STRLEN length, const char *option)
{
    return length >= 2 && length <= strlen(option) && strncmp(word, option, length) == 0;
}

/* The text of a UTF8_STRING answer, decoded in place. */
void
decodeText(pTHX_ AV *values)
{
    SV **text = av_fetch(values, 0, 0);
    if (text != NULL && SvPOK(*text)) {
        av_store(values, 0, ZelUtf8TextSv(SvPVX(*text), SvCUR(*text)));
    }
}

} // namespace

/*
 * SelectionGetProc --
 *
 *	Called for each piece of the selection; fills the Perl array that is
 *	its client data.
 */
extern "C" int
SelectionGetProc(ClientData clientData, Mox_Interp *interp, long *portion,
                 int numItems, int format, Atom type, Zel_Window *winPtr)
{
    dTHX;
    AV *values = (AV *)clientData;
    const char *bytes = (const char *)portion;

    if (type == XA_STRING || (format == 8 && isTextual(bytes, numItems))) {
        if (format != 8) {
            Mox_SprintfResult(interp,
                              "bad format for string selection: wanted \"8\", got \"%d\"",
                              format);
            return 1;
        }
        SV **text = av_fetch(values, 0, 0);
        if (text == NULL) {
            text = av_store(values, 0, newSVpvs(""));
        }
        sv_catpvn(*text, bytes, numItems);
        return 0;
    }

    if (format != 8 && format != 16 && format != 32) {
        Mox_SprintfResult(interp, "No type for format %d", format);
        return 1;
    }
    int atoms = type == XA_ATOM || type == Zel_InternAtom(winPtr, "TARGETS");
    for (int i = 0; i < numItems; i++) {
        long item = selectionItem(portion, format, i);
        if (!atoms) {
            av_push(values, newSViv(item));
        } else if (item != 0) {
            /* The atom's name, also holding the atom's number. */
            SV *atom = newSVpv(Zel_GetAtomName(winPtr, (Atom)item), 0);
            SvUPGRADE(atom, SVt_PVIV);
            SvIV_set(atom, item);
            SvIOK_on(atom);
            av_push(values, atom);
        }
    }
    return 0;
}

/*
 * ZelParseSelectionWords --
 *
 *	The words after the widget: an empty word or one that begins with
 *	"-" is an option, anything else a target name.  "-t" and longer
 *	prefixes of "-type" set the target, "-s" and longer prefixes of
 *	"-selection" the selection, each from the next word (a missing one
 *	leaves the setting alone).  Names stay null for the defaults.
 *	Returns the index of an unknown option, or -1.
 */
int
ZelParseSelectionWords(pTHX_ int count, SV **words, const char **selection,
                       const char **target)
{
    for (int i = 0; i < count;) {
        STRLEN length;
        const char *word = ZelSvBytes(words[i], &length);
        if (length > 0 && word[0] != '-') {
            *target = word;
            i++;
            continue;
        }
        const char **setting;
        if (isOptionPrefix(word, length, "-type")) {
            setting = target;
        } else if (isOptionPrefix(word, length, "-selection")) {
            setting = selection;
        } else {
            return i;
        }
        if (i + 1 < count) {
            *setting = ZelSvBytes(words[i + 1], NULL);
        }
        i += 2;
    }
    return -1;
}

extern "C" XSPROTO(XS_Zel__Widget_SelectionGet)
{
    dXSARGS;
    Lang_CmdInfo *info = WindowCommand(items > 0 ? ST(0) : &PL_sv_undef, NULL, 3);
    Zel_Window *window = info->window;
    Mox_Interp *interp = info->interp;
    const char *selectionName = NULL;
    const char *targetName = NULL;

    int bad = ZelParseSelectionWords(aTHX_ items - 1, &ST(1), &selectionName,
                                     &targetName);
    if (bad >= 0) {
        croak("Bad option '%s'", SvPV_nolen(ST(bad + 1)));
    }
    Atom selection = selectionName ? Zel_InternAtom(window, selectionName) : XA_PRIMARY;
    Atom target = targetName ? Zel_InternAtom(window, targetName)
                             : ZelSelTextTarget(window, selection);
    int isUtf8 = target == Zel_InternAtom(window, "UTF8_STRING");

    AV *values = (AV *)sv_2mortal((SV *)newAV());
    if (Zel_GetXSelection(interp, window, selection, target, SelectionGetProc,
                          values) != 0) {
        croak_sv(sv_2mortal(newSVpv(Mox_GetResult(interp), 0)));
    }
    if (isUtf8) {
        decodeText(aTHX_ values);
    }
    SSize_t count = av_top_index(values) + 1;
    if (count == 0) {
        if (GIMME_V == G_LIST) {
            XSRETURN_EMPTY;
        }
        XSRETURN_UNDEF;
    }
    SP = PL_stack_base + ax - 1;
    EXTEND(SP, count);
    for (SSize_t i = 0; i < count; i++) {
        SV **value = av_fetch(values, i, 0);
        ST(i) = value != NULL ? sv_mortalcopy(*value) : &PL_sv_undef;
    }
    XSRETURN(count);
}
