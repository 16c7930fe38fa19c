/*
 * files.cpp --
 *
 *	Thin wrappers over the runtime library's streams, for the readers of
 *	resource, bitmap and prolog files and the PostScript writer, and the
 *	lookup of a Perl file handle's stream.
 */
#include "binding/zelperl.h"
#include "binding/interp/interp.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>

/*
 * Mox_OpenFile --
 *
 *	A plain stream open with the mode unchanged: the name is a file name
 *	and nothing else ("|cmd" is a file of that name, never a command).
 */
extern "C" ClientData
Mox_OpenFile(Mox_Interp *interp, const char *fileName, const char *mode)
{
    FILE *stream = fopen(fileName, mode);
    if (stream == NULL) {
        Mox_SprintfResult(interp, "Cannot open '%s' in mode '%s'", fileName, mode);
    }
    return stream;
}

extern "C" int
Mox_Read(ClientData stream, char *buf, int count)
{
    return count <= 0 ? 0 : (int)fread(buf, 1, (size_t)count, (FILE *)stream);
}

extern "C" int
Mox_Write(ClientData stream, const char *buf, int count)
{
    if (count < 0) {
        count = (int)strlen(buf);
    }
    return (int)fwrite(buf, 1, (size_t)count, (FILE *)stream);
}

extern "C" int
Mox_Close(Mox_Interp *interp, ClientData stream)
{
    return fclose((FILE *)stream);
}

/* A position beyond an int cannot be told: -1 with EOVERFLOW, never the
 * position cut down to an int (file sizes are taken from it). */
extern "C" int
Mox_Seek(ClientData stream, int offset, int whence)
{
    if (fseek((FILE *)stream, offset, whence) != 0) {
        return -1;
    }
    long position = ftell((FILE *)stream);
    if (position > INT_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    return (int)position;
}

namespace {

/* The IO of a Perl file handle given as a glob, a reference to one, an
 * IO object or the handle's name (STDIN), as Zel::GetFILE takes it; null
 * for anything else (no croak from here). */
IO *
handleIO(pTHX_ SV *handle)
{
    SV *sv = handle;
    if (SvROK(sv)) {
        sv = SvRV(sv);
    }
    if (SvTYPE(sv) == SVt_PVIO) {
        return (IO *)sv;
    }
    if (isGV_with_GP(sv)) {
        return GvIO((GV *)sv);
    }
    if (!SvROK(handle) && SvPOK(sv)) {
        GV *gv = gv_fetchsv_nomg(sv, 0, SVt_PVIO);
        return gv != NULL ? GvIO(gv) : NULL;
    }
    return NULL;
}

} // namespace

/*
 * Mox_GetOpenFile --
 *
 *	The stream of a Perl file handle, as Zel::GetFILE validates it.  The
 *	stream is a runtime-library stream like those of Mox_OpenFile, so
 *	Mox_Read and Mox_Write serve both.
 */
extern "C" int
Mox_GetOpenFile(Mox_Interp *interp, Arg handle, int forWriting, int checkUsage,
                ClientData *streamPtr)
{
    dTHX;
    /* The glob is looked up once; its function is read at every call, so
     * that a redefinition is seen and a freed one never called. */
    static GV *getFileGlob;
    *streamPtr = NULL;
    if (getFileGlob == NULL) {
        getFileGlob = (GV *)SvREFCNT_inc(gv_fetchpvs("Zel::GetFILE", GV_ADD, SVt_PVCV));
    }
    CV *getFile = GvCV(getFileGlob);
    if (getFile != NULL && !CvROOT(getFile) && !CvISXSUB(getFile)) {
        getFile = NULL;
    }

    int status = 0;
    int found = 0;
    if (getFile != NULL) {
        dSP;
        ENTER;
        SAVETMPS;
        PUSHMARK(SP);
        XPUSHs(sv_mortalcopy(handle));
        mXPUSHi(forWriting);
        PUTBACK;
        int count = call_sv((SV *)getFile, G_SCALAR | G_EVAL);
        SPAGAIN;
        SV *answer = count == 1 ? POPs : &PL_sv_undef;
        PUTBACK;
        status = LangCheckEval(interp);
        if (status == 0 && SvOK(answer) && looks_like_number(answer)
            && SvNV(answer) >= 0) {
            IO *io = handleIO(aTHX_ handle);
            PerlIO *pio = io == NULL ? NULL : forWriting ? IoOFP(io) : IoIFP(io);
            if (pio != NULL) {
                *streamPtr = PerlIO_findFILE(pio);
                found = *streamPtr != NULL;
            }
        }
        FREETMPS;
        LEAVE;
    }
    if (status == 0 && !found) {
        Mox_SprintfResult(interp, "Cannot get file from %s", LangString(handle));
        return 1;
    }
    return status;
}

extern "C" char *
Mox_TranslateFileName(Mox_Interp *interp, const char *name, Mox_DString *bufferPtr)
{
    Mox_DStringInit(bufferPtr);
    return Mox_DStringAppend(bufferPtr, name, -1);
}

extern "C" char *
Mox_JoinPath(int argc, char **argv, Mox_DString *dsPtr)
{
    Mox_DStringInit(dsPtr);
    char *text = Mox_DStringAppend(dsPtr, "", 0);
    for (int i = 0; i < argc; i++) {
        if (i > 0) {
            Mox_DStringAppend(dsPtr, "/", 1);
        }
        text = Mox_DStringAppend(dsPtr, argv[i], -1);
    }
    return text;
}

extern "C" const char *
Mox_PosixError(Mox_Interp *interp)
{
    return strerror(errno);
}

extern "C" void
LangBadFile(int fd)
{
    dTHX;
    warn("File (%d) closed without deleting handler", fd);
}
