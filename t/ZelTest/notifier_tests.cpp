/*
 * notifier_tests.cpp --
 *
 *	Entries that drive the notifier through LangVtab, as a module does.
 *	The procedures they register log what ran to @ZelTest::notifier_log:
 *	the integer tag they were given, or "tag:mask" for file handlers.
 */
#include "zeltest.h"

#include "zel/notifier.h"

#include <fcntl.h>
#include <stdlib.h>

namespace {

void
LogTag(ClientData clientData)
{
    dTHX;
    av_push(get_av("ZelTest::notifier_log", GV_ADD), newSViv(PTR2IV(clientData)));
}

/* An exit handler that creates another, tagged one higher, as it runs. */
void
LogTagAndSpawn(ClientData clientData)
{
    LogTag(clientData);
    Mox_CreateExitHandler(LogTag, INT2PTR(ClientData, PTR2IV(clientData) + 1));
}

void
LogFile(ClientData clientData, int mask)
{
    dTHX;
    av_push(get_av("ZelTest::notifier_log", GV_ADD),
            newSVpvf("%" IVdf ":%d", PTR2IV(clientData), mask));
}

ClientData
Tag(pTHX_ SV *sv)
{
    return INT2PTR(ClientData, SvIV(sv));
}

Mox_File
FileOf(pTHX_ SV *fd, SV *type)
{
    return Mox_GetFile(INT2PTR(ClientData, SvIV(fd)), type ? (int)SvIV(type) : MOX_UNIX_FD);
}

} // namespace

/* ZelTest::do_one_event(flags): Mox_DoOneEvent. */
ZELTEST_XS(do_one_event)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::do_one_event(flags)");
    XSRETURN_IV(Mox_DoOneEvent((int)SvIV(ST(0))));
}

/* ZelTest::create_timer(ms, tag): the id of a timer that logs tag. */
ZELTEST_XS(create_timer)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::create_timer(ms, tag)");
    XSRETURN_IV(Mox_CreateTimerHandler((int)SvIV(ST(0)), LogTag, Tag(aTHX_ ST(1))));
}

/* ZelTest::delete_timer(id). */
ZELTEST_XS(delete_timer)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::delete_timer(id)");
    Mox_DeleteTimerHandler((int)SvIV(ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::when_idle(tag). */
ZELTEST_XS(when_idle)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::when_idle(tag)");
    Mox_DoWhenIdle(LogTag, Tag(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::modal_timeout(ms, tag) and ZelTest::delete_modal_timeout(tag). */
ZELTEST_XS(modal_timeout)
{
    dXSARGS;
    if (items != 2) croak("Usage: ZelTest::modal_timeout(ms, tag)");
    Mox_CreateModalTimeout((int)SvIV(ST(0)), LogTag, Tag(aTHX_ ST(1)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(delete_modal_timeout)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::delete_modal_timeout(tag)");
    Mox_DeleteModalTimeout(LogTag, Tag(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::exit_handler(tag, [spawn]): with spawn true the handler
 * creates one tagged tag + 1 while it runs.  delete_exit_handler(tag). */
ZELTEST_XS(exit_handler)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::exit_handler(tag, [spawn])");
    int spawn = items == 2 && SvTRUE(ST(1));
    Mox_CreateExitHandler(spawn ? LogTagAndSpawn : LogTag, Tag(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(delete_exit_handler)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::delete_exit_handler(tag)");
    Mox_DeleteExitHandler(LogTag, Tag(aTHX_ ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::mox_exit(status): does not return. */
ZELTEST_XS(mox_exit)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::mox_exit(status)");
    Mox_Exit((int)SvIV(ST(0)));
}

/* ZelTest::add_reference(\%hash): one more reference on the referent,
 * never dropped: the one an interpreter record is made with. */
ZELTEST_XS(add_reference)
{
    dXSARGS;
    if (items != 1 || !SvROK(ST(0))) croak("Usage: ZelTest::add_reference(ref)");
    SvREFCNT_inc_simple_void_NN(SvRV(ST(0)));
    XSRETURN_EMPTY;
}

/* ZelTest::watch_file(fd, [type]) and ZelTest::file_ready(fd, mask, [type]). */
ZELTEST_XS(watch_file)
{
    dXSARGS;
    if (items < 1 || items > 2) croak("Usage: ZelTest::watch_file(fd, [type])");
    Mox_WatchFile(FileOf(aTHX_ ST(0), items == 2 ? ST(1) : NULL),
                  MOX_READABLE | MOX_WRITABLE | MOX_EXCEPTION);
    XSRETURN_EMPTY;
}

ZELTEST_XS(file_ready)
{
    dXSARGS;
    if (items < 2 || items > 3) croak("Usage: ZelTest::file_ready(fd, mask, [type])");
    XSRETURN_IV(Mox_FileReady(FileOf(aTHX_ ST(0), items == 3 ? ST(2) : NULL),
                              (int)SvIV(ST(1))));
}

/* ZelTest::file_handler(fd, mask, tag) and ZelTest::delete_file_handler(fd). */
ZELTEST_XS(file_handler)
{
    dXSARGS;
    if (items != 3) croak("Usage: ZelTest::file_handler(fd, mask, tag)");
    Mox_CreateFileHandler(FileOf(aTHX_ ST(0), NULL), (int)SvIV(ST(1)), LogFile,
                          Tag(aTHX_ ST(2)));
    XSRETURN_EMPTY;
}

ZELTEST_XS(delete_file_handler)
{
    dXSARGS;
    if (items != 1) croak("Usage: ZelTest::delete_file_handler(fd)");
    Mox_DeleteFileHandler(FileOf(aTHX_ ST(0), NULL));
    XSRETURN_EMPTY;
}

/* ZelTest::open_pty(): (master descriptor, slave path), or nothing when
 * the system has no pseudo-terminals to give. */
ZELTEST_XS(open_pty)
{
    dXSARGS;
    if (items != 0) croak("Usage: ZelTest::open_pty()");
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        XSRETURN_EMPTY;
    }
    SP -= items;
    mXPUSHi(master);
    mXPUSHs(newSVpv(ptsname(master), 0));
    PUTBACK;
}
