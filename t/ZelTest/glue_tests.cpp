/*
 * glue_tests.cpp --
 *
 *	Entries for the tests of the remaining glue: assoc data, regular
 *	expressions, streams, paths, callback comparison, commands and hooks.
 */
#include "test_args.h"
#include "zel/dstring.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

void
logText(const char *what, const char *tag)
{
    dTHX;
    zelTestLog(aTHX_ newSVpvf("%s %s", what, tag));
}

void
assocDeleted(ClientData clientData, Mox_Interp *interp)
{
    logText("assoc", (const char *)clientData);
}

void
commandDeleted(ClientData clientData)
{
    logText("command", (const char *)clientData);
}

int
quietCommand(ClientData clientData, Mox_Interp *interp, int argc, Arg *argv)
{
    return 0;
}

ClientData
streamArg(pTHX_ SV *sv)
{
    return INT2PTR(ClientData, SvIV(sv));
}

} // namespace

/* ZelTest::set_assoc(interp, name, tag): assoc data whose delete
 * procedure logs "assoc <tag>"; the tag text is kept for the process. */
ZELTEST_XS(set_assoc)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::set_assoc(interp, name, tag)");
    Mox_SetAssocData(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1)), assocDeleted,
                     strdup(SvPV_nolen(ST(2))));
    XSRETURN_EMPTY;
}

/* ZelTest::get_assoc(interp, name): (tag or undef, whether the procedure
 * out-parameter was written). */
ZELTEST_XS(get_assoc)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::get_assoc(interp, name)");
    Mox_InterpDeleteProc *proc = (Mox_InterpDeleteProc *)&proc;
    ClientData data = Mox_GetAssocData(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1)), &proc);
    SP -= items;
    XPUSHs(data ? sv_2mortal(newSVpv((const char *)data, 0)) : &PL_sv_undef);
    mXPUSHi(proc == assocDeleted ? 1 : proc == (Mox_InterpDeleteProc *)&proc ? 0 : -1);
    PUTBACK;
}

/* ZelTest::join_path(text...): Mox_JoinPath of the texts. */
ZELTEST_XS(join_path)
{
    dXSARGS;
    char *parts[8];
    if (items > 8) croak("Usage: ZelTest::join_path(up to 8 texts)");
    for (int i = 0; i < items; i++) parts[i] = SvPV_nolen(ST(i));
    Mox_DString ds;
    SV *joined = newSVpv(Mox_JoinPath(items, parts, &ds), 0);
    Mox_DStringFree(&ds);
    ST(0) = sv_2mortal(joined);
    XSRETURN(1);
}

/* ZelTest::translate_file_name(interp, name) */
ZELTEST_XS(translate_file_name)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::translate_file_name(interp, name)");
    Mox_DString ds;
    SV *name = newSVpv(Mox_TranslateFileName(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1)), &ds), 0);
    Mox_DStringFree(&ds);
    ST(0) = sv_2mortal(name);
    XSRETURN(1);
}

/* ZelTest::regexp(interp, pattern, fold, subject, from): compiles, then
 * matches from the offset `from` of the subject.  ("null", result) when
 * the pattern does not compile; else (exec status, start and end offset
 * of group 0, of group 1, result). */
ZELTEST_XS(regexp)
{
    dXSARGS;
    if (items != 5) croak("Usage: ZelTest::regexp(interp, pattern, fold, subject, from)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Mox_ResetResult(interp);
    Lang_RegExp re = Lang_RegExpCompile(interp, SvPV_nolen(ST(1)), (int)SvIV(ST(2)));
    const char *subject = SvPV_nolen(ST(3));
    IV from = SvIV(ST(4));
    SP -= items;
    if (re == NULL) {
        mXPUSHs(newSVpvs("null"));
        mXPUSHs(newSVpv(Mox_GetResult(interp), 0));
        PUTBACK;
        return;
    }
    mXPUSHi(Lang_RegExpExec(interp, re, subject + from, subject));
    for (int group = 0; group < 2; group++) {
        char *start, *end;
        Mox_RegExpRange(re, group, &start, &end);
        if (start == NULL) {
            XPUSHs(&PL_sv_undef);
            XPUSHs(&PL_sv_undef);
        } else {
            mXPUSHi(start - subject);
            mXPUSHi(end - subject);
        }
    }
    mXPUSHs(newSVpv(Mox_GetResult(interp), 0));
    Lang_FreeRegExp(re);
    PUTBACK;
}

/* ZelTest::open_file(interp, name, mode): (stream or 0, result). */
ZELTEST_XS(open_file)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::open_file(interp, name, mode)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Mox_ResetResult(interp);
    ClientData stream = Mox_OpenFile(interp, SvPV_nolen(ST(1)), SvPV_nolen(ST(2)));
    SP -= items;
    mXPUSHi(PTR2IV(stream));
    mXPUSHs(newSVpv(Mox_GetResult(interp), 0));
    PUTBACK;
}

/* ZelTest::write_file(stream, text, count): bytes written. */
ZELTEST_XS(write_file)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::write_file(stream, text, count)");
    XSRETURN_IV(Mox_Write(streamArg(aTHX_ ST(0)), SvPV_nolen(ST(1)), (int)SvIV(ST(2))));
}

/* ZelTest::read_file(stream, count): the bytes read. */
ZELTEST_XS(read_file)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::read_file(stream, count)");
    char buf[256];
    int count = (int)SvIV(ST(1));
    if (count < 0 || count > (int)sizeof(buf)) croak("count out of range");
    int got = Mox_Read(streamArg(aTHX_ ST(0)), buf, count);
    ST(0) = sv_2mortal(newSVpvn(buf, got > 0 ? got : 0));
    XSRETURN(1);
}

/* ZelTest::seek_file(stream, offset, whence): the new position. */
ZELTEST_XS(seek_file)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::seek_file(stream, offset, whence)");
    XSRETURN_IV(Mox_Seek(streamArg(aTHX_ ST(0)), (int)SvIV(ST(1)), (int)SvIV(ST(2))));
}

/* ZelTest::close_file(interp, stream) */
ZELTEST_XS(close_file)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::close_file(interp, stream)");
    XSRETURN_IV(Mox_Close(zelTestInterp(aTHX_ ST(0)), streamArg(aTHX_ ST(1))));
}

/* ZelTest::posix_error(interp) */
ZELTEST_XS(posix_error)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::posix_error(interp)");
    ST(0) = sv_2mortal(newSVpv(Mox_PosixError(zelTestInterp(aTHX_ ST(0))), 0));
    XSRETURN(1);
}

/* ZelTest::get_open_file(interp, handle, for writing): (status, result,
 * stream or 0). */
ZELTEST_XS(get_open_file)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::get_open_file(interp, handle, writing)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Mox_ResetResult(interp);
    ClientData stream = (ClientData)1;
    int status = Mox_GetOpenFile(interp, ST(1), (int)SvIV(ST(2)), 0, &stream);
    SP -= items;
    mXPUSHi(status);
    mXPUSHs(newSVpv(Mox_GetResult(interp), 0));
    mXPUSHi(PTR2IV(stream));
    PUTBACK;
}

/* ZelTest::flush_stream(stream) */
ZELTEST_XS(flush_stream)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::flush_stream(stream)");
    XSRETURN_IV(fflush((FILE *)streamArg(aTHX_ ST(0))));
}

/* ZelTest::cmp_callback(a, b) */
ZELTEST_XS(cmp_callback)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::cmp_callback(a, b)");
    XSRETURN_IV(LangCmpCallback(ST(0), ST(1)));
}

/* ZelTest::create_command(interp, name, tag or undef): Mox_CreateCommand
 * with a procedure and, given a tag, a delete procedure that logs
 * "command <tag>". */
ZELTEST_XS(create_command)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::create_command(interp, name, tag)");
    Mox_CmdDeleteProc *deleted = SvOK(ST(2)) ? commandDeleted : NULL;
    ClientData data = SvOK(ST(2)) ? strdup(SvPV_nolen(ST(2))) : NULL;
    Mox_Command token = Mox_CreateCommand(zelTestInterp(aTHX_ ST(0)), SvPV_nolen(ST(1)),
                                          quietCommand, data, deleted);
    XSRETURN_IV(PTR2IV(token));
}

/* ZelTest::hooks(interp): runs the hooks that do nothing and the two
 * that warn; returns what the two return. */
ZELTEST_XS(hooks)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::hooks(interp)");
    Mox_Interp *interp = zelTestInterp(aTHX_ ST(0));
    Zel_ChangeScreen(interp, ":0", 0);
    LangWindowInit();
    Lang_SetErrorCode(interp, "POSIX ENOENT");
    SP -= items;
    mXPUSHi(LangEvalStub());
    mXPUSHs(newSVpv(Lang_GetErrorCode(interp), 0));
    mXPUSHs(newSVpv(Lang_GetErrorInfo(interp), 0));
    PUTBACK;
}

/* ZelTest::bad_file(fd) */
ZELTEST_XS(bad_file)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::bad_file(fd)");
    LangBadFile((int)SvIV(ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::lang_exit(status): does not return. */
ZELTEST_XS(lang_exit)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::lang_exit(status)");
    LangExit((int)SvIV(ST(0)));
}
