/*
 * io.h --
 *
 *	What the sources of the module Zel::IO share: the descriptors of a
 *	Perl handle's streams and the non-blocking mode of a descriptor.
 */
#ifndef ZEL_EXT_IO_IO_H
#define ZEL_EXT_IO_IO_H

#define ZEL_MODULE
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>
#include "zel/module.h"
#include "zel/notifier.h"

/*
 * The descriptor of a handle's input or output stream, -1 when the
 * handle has no such stream (closed, or opened for the other direction
 * only).  A value that is no file handle croaks.
 */
int IoInputFd(pTHX_ SV *handle);
int IoOutputFd(pTHX_ SV *handle);

/* The notifier's record of a descriptor. */
Mox_File IoFile(int fd);

/*
 * IoMakeNonblocking puts the descriptor's status flags before and after
 * into *mode and *newMode and returns the status of setting them; when
 * the flags cannot be read it returns that negative status and sets
 * nothing.  IoRestoreMode sets the flags and returns the status.
 */
int IoMakeNonblocking(int fd, int *mode, int *newMode);
int IoRestoreMode(int fd, int mode);

/* The module's Perl functions. */
XSPROTO(XS_Zel__IO_CreateReadHandler);
XSPROTO(XS_Zel__IO_CreateWriteHandler);
XSPROTO(XS_Zel__IO_DeleteReadHandler);
XSPROTO(XS_Zel__IO_DeleteWriteHandler);
XSPROTO(XS_Zel__IO_make_nonblock);
XSPROTO(XS_Zel__IO_restore_mode);
XSPROTO(XS_Zel__IO_read);
XSPROTO(XS_Zel__IO_readline);

#endif /* ZEL_EXT_IO_IO_H */
