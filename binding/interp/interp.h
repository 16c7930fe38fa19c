/*
 * interp.h --
 *
 *	The interpreter record on Perl, as the rest of zelmain sees it: the
 *	helpers that keep native records in Perl values, the entries of the
 *	record, the Perl error bridge and the diagnostic dumps.  The record is
 *	a Perl hash blessed "Zel::Interp"; a Mox_Interp pointer is that hash.
 */
#ifndef ZEL_BINDING_INTERP_INTERP_H
#define ZEL_BINDING_INTERP_INTERP_H

#include "zel/api.h"
#include "zel/lang.h"

#include <stddef.h>

/* The entries of the record that the binding layer owns. */
#define ZEL_RESULT_KEY "_ZEL_RESULT_"
#define ZEL_RESULT_TEXT_KEY "_ZEL_RESULT_TEXT_" /* Mox_GetResult's merged text */
#define ZEL_ERROR_INFO_KEY "_ErrorInfo_"
#define ZEL_PENDING_ERRORS_KEY "_PendingErrors_"
#define ZEL_WHEN_DELETED_KEY "_When_Deleted_"
#define ZEL_ASSOC_DATA_KEY "_AssocData_"
#define ZEL_CMD_INFO_KEY "_CmdInfo_"

/* The text that a break travels as through Perl. */
#define ZEL_BREAK_TEXT "_ZEL_BREAK_\n"

/*
 * Entries that hold a reference to an array or a hash.  Mode > 0 creates
 * a missing one, mode 0 gives NULL for it, mode < 0 takes an existing one
 * out of the record and hands the caller its reference.  An entry of the
 * wrong kind is a panic.
 */
extern "C" AV *FetchArrayEntry(Mox_Interp *interp, const char *caller,
                               int mode, const char *key);
extern "C" HV *FetchHashEntry(Mox_Interp *interp, const char *caller,
                              int mode, const char *key);

/*
 * Native records inside Perl values.  StructValue copies the bytes into a
 * read-only string of exactly that length, or, with no bytes, gives a
 * zero-filled writable one for the caller to fill in.  AttachStructMagic
 * hangs a value on a hash as its '~' magic and takes over the caller's
 * reference to it.
 */
extern "C" Arg StructValue(const void *bytes, size_t length);
extern "C" void AttachStructMagic(HV *hash, SV *value);
extern "C" SV *BlessReference(const char *className, SV *ref);

/* The main window that a record serves, held in its '~' magic. */
extern "C" void SetInterpMainWindow(Mox_Interp *interp, Zel_Window *winPtr);
extern "C" void UnsetInterpMainWindow(Mox_Interp *interp, Zel_Window *winPtr);

/* Error information and the Perl error bridge. */
extern "C" void Lang_ClearErrorInfo(Mox_Interp *interp);
extern "C" void ClearWidgetErrorInfo(SV *widget);
extern "C" int LangCheckEval(Mox_Interp *interp);
extern "C" void LangReportError(Mox_Interp *interp, int status,
                                const char *context);
extern "C" void LangSetWidgetVar(SV *widget);
extern "C" void LangSetEventVar(SV *event);
extern "C" void HandleBgErrors(ClientData clientData);

/*
 * Values.  ListElement is what a value becomes as an element of a list
 * made here: the value with one more reference, a new reference for an
 * array, a new undefined value for none.  PerlText is Perl's own text of
 * a value (no get-magic, "" for undefined).
 */
extern "C" SV *ListElement(SV *value);
extern "C" const char *PerlText(SV *value);

/*
 * Text between Perl and the toolkit (text_bytes.cpp).  ZelTextBytes gives
 * the bytes the toolkit sees for text read from value (Latin-1 when every
 * character fits a byte, else the UTF-8 bytes), valid as long as the
 * value and its text are; *lengthPtr is updated.  ZelSvBytes reads the
 * value first (get-magic included).  ZelSvUtf8 is the text of a value
 * already read as UTF-8, valid until the statement ends; ZelResultUtf8
 * that of the interpreter's result.  ZelUtf8TextSv makes a new string of
 * UTF-8 bytes: decoded when they are valid UTF-8, a byte string when
 * every character fits a byte.
 */
extern "C" const char *ZelTextBytes(SV *value, const char *text, size_t *lengthPtr);
extern "C" const char *ZelSvBytes(SV *value, size_t *lengthPtr);
extern "C" const char *ZelSvUtf8(SV *value, size_t *lengthPtr);
extern "C" SV *ZelUtf8TextSv(const char *bytes, size_t length);
extern "C" const char *ZelResultUtf8(Mox_Interp *interp, size_t *lengthPtr);

/*
 * Renderings of values.  LangDumpValue and LangDumpList append to a Perl
 * string; brackets is the opening and closing character, as in "[]".
 * LangDumpArg and LangDumpVec write to the standard error.
 */
extern "C" void LangDumpValue(SV *out, SV *value, int details);
extern "C" void LangDumpList(SV *out, AV *list, int details,
                             const char *brackets);
extern "C" void LangDumpArg(SV *value);
/* LangDumpArg's line for a value described by the caller. */
extern "C" void DumpArgLine(const void *address, const char *type,
                            unsigned long flags, const char *rendering);
extern "C" void LangDumpVec(const char *label, int count, Arg *args);

/*
 * The callback machinery that background errors run through: pushing a
 * callback's arguments and calling it with Perl's call flags.
 */
typedef struct EventAndKeySym EventAndKeySym;
extern "C" int LangCallbackPushArgs(Mox_Interp *interp, LangCallback **cbPtr,
                                    EventAndKeySym *event);
extern "C" int LangInvokeCallback(Arg callable, int flags);

/* The window fields the record needs: a window's path and display. */
const char *InterpWindowPath(Zel_Window *winPtr);
Display *InterpWindowDisplay(Zel_Window *winPtr);

#endif /* ZEL_BINDING_INTERP_INTERP_H */
