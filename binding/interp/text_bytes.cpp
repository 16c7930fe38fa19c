/*
 * text_bytes.cpp --
 *
 *	The one rule by which text crosses between Perl and the toolkit,
 *	whose text is 8-bit (ISO 8859-1), as its fonts are.  A string whose
 *	characters all fit a byte enters as those bytes, whatever its UTF-8
 *	flag, so "\x{e9}" is one byte either way; a string holding a wider
 *	character enters as its UTF-8 bytes.  Results go back as byte
 *	strings; only text known to be UTF-8 (a UTF8_STRING selection) comes
 *	back decoded.
 *
 *	The byte form of a flagged string is kept in magic on the string
 *	itself, so it lives exactly as long as the string, as the string's
 *	own buffer would, and is made again from the current text at every
 *	read.  The caller's string is never changed: switching its flag off
 *	would change how Perl's own operators treat it.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

namespace {

/* Marks the magic that holds a string's byte form. */
MGVTBL byteFormVtbl;

/*
 * Decodes UTF-8 into Latin-1 bytes at out (room for length + 1 bytes);
 * false, with out unfinished, at the first character above U+00FF.
 */
bool
decodeLatin1(const U8 *text, size_t length, char *out, size_t *outLength)
{
    size_t n = 0;
    for (size_t i = 0; i < length; i++) {
        U8 c = text[i];
        if (c < 0x80) {
            out[n++] = (char)c;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < length && (text[i + 1] & 0xC0) == 0x80) {
            out[n++] = (char)(((c & 0x03) << 6) | (text[++i] & 0x3F));
        } else {
            return false;
        }
    }
    out[n] = '\0';
    *outLength = n;
    return true;
}

} // namespace

extern "C" const char *
ZelTextBytes(SV *value, const char *text, size_t *lengthPtr)
{
    dTHX;
    if (!SvUTF8(value)) {
        return text;
    }
    MAGIC *mg = SvTYPE(value) >= SVt_PVMG ? mg_findext(value, PERL_MAGIC_ext, &byteFormVtbl) : NULL;
    SV *form = mg != NULL ? mg->mg_obj : newSV(*lengthPtr + 1);
    char *out = SvGROW(form, *lengthPtr + 1);
    size_t length;
    if (!decodeLatin1((const U8 *)text, *lengthPtr, out, &length)) {
        if (mg == NULL) {
            SvREFCNT_dec(form);
        }
        return text;
    }
    SvCUR_set(form, length);
    SvPOK_only(form);
    if (mg == NULL) {
        sv_magicext(value, form, PERL_MAGIC_ext, &byteFormVtbl, NULL, 0);
        SvREFCNT_dec(form); /* the magic holds it */
    }
    *lengthPtr = length;
    return SvPVX(form);
}

extern "C" const char *
ZelSvBytes(SV *value, size_t *lengthPtr)
{
    dTHX;
    STRLEN length;
    const char *text = SvPV(value, length);
    text = ZelTextBytes(value, text, &length);
    if (lengthPtr != NULL) {
        *lengthPtr = length;
    }
    return text;
}

extern "C" const char *
ZelSvUtf8(SV *value, size_t *lengthPtr)
{
    dTHX;
    STRLEN length;
    if (!SvUTF8(value)) {
        value = sv_2mortal(newSVsv_nomg(value));
        sv_utf8_upgrade_nomg(value);
    }
    const char *text = SvPV_nomg(value, length);
    *lengthPtr = length;
    return text;
}

extern "C" SV *
ZelUtf8TextSv(const char *bytes, size_t length)
{
    dTHX;
    SV *text = newSVpvn(bytes, length);
    if (sv_utf8_decode(text)) {
        sv_utf8_downgrade(text, TRUE);
    }
    return text;
}
