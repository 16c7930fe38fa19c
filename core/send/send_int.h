/*
 * send_int.h --
 *
 *	Application names and the send command, shared by the sources of
 *	core/send: the process's registered applications, the copy of a
 *	display's name registry, the sends waiting for their results, and
 *	the steps that read and walk the texts kept in window properties.
 *
 *	Every text read from the platform is copied into a buffer one byte
 *	longer than what was returned, ending in a zero byte, and every walk
 *	over it stops at the length returned: nothing another program wrote
 *	can make a walk run past the end.
 */
#ifndef ZEL_CORE_SEND_INT_H
#define ZEL_CORE_SEND_INT_H

#include "core/window/window_int.h"
#include "zel/dstring.h"

/* The most a property read asks for, in 32-bit words. */
#define ZEL_SEND_MAX_WORDS 100000L

/* Waiting for a result: the first check of the target, then the others. */
#define ZEL_SEND_FIRST_CHECK_MS 1000
#define ZEL_SEND_CHECK_MS 2000

/*
 * ZelRegisteredInterp --
 *
 *	One per application of the process that has a name, newest first.
 *	It gives up its name, leaves the list and is released (through
 *	Mox_EventuallyFree, for those holding it) when its main window is
 *	destroyed or its interpreter's send command goes, whichever is first.
 */
typedef struct ZelRegisteredInterp {
    char *name;                 /* NULL while being renamed */
    Mox_Interp *interp;         /* NULL once unregistered */
    ZelDisplay *dispPtr;
    Zel_Window *mainWindow;     /* watched for its destruction */
    struct ZelRegisteredInterp *nextPtr;
} ZelRegisteredInterp;

extern ZelRegisteredInterp *zelRegistry;

/*
 * ZelNameRegistry --
 *
 *	An open copy of the "InterpRegistry" property of a display: entries
 *	of the communication window id in hexadecimal, a blank, the name and
 *	a zero byte, newest first.  property holds length + 1 bytes, the
 *	last always zero.
 */
typedef struct ZelNameRegistry {
    ZelDisplay *dispPtr;
    int locked;                 /* opened for changes */
    int modified;
    unsigned long length;       /* including the zero byte of the last entry */
    char *property;
    int fromPlatform;           /* the text read (1) or a rebuilt copy (0) */
} ZelNameRegistry;

/*
 * ZelPendingCommand --
 *
 *	A send waiting for its result, on the sender's stack, newest first.
 *	The texts are malloc'd, NULL until received.
 */
typedef struct ZelPendingCommand {
    int serial;
    ZelDisplay *dispPtr;
    const char *target;
    Window commWindow;          /* the target's; only it may answer */
    Mox_Interp *interp;
    int code;
    char *result;
    char *errorInfo;
    char *errorCode;
    int gotResponse;
    struct ZelPendingCommand *nextPtr;
} ZelPendingCommand;

extern ZelPendingCommand *zelPendingCommands;

/*
 * ZelPropertyText --
 *
 *	A property as read: its type and format, and a copy of its bytes
 *	(length + 1 of them, the last zero), NULL when there is none.
 */
typedef struct ZelPropertyText {
    Atom type;
    int format;
    unsigned long length;
    char *text;
} ZelPropertyText;

/* Property texts (property.cpp). */
extern "C" int ZelSendReadProperty(Display *display, Window window, Atom property,
                                   int deleteIt, ZelPropertyText *propPtr);
extern "C" void ZelSendFreeProperty(ZelPropertyText *propPtr);
extern "C" const char *ZelSendFieldEnd(const char *p, const char *end);
extern "C" int ZelSendParseWindowId(const char *p, const char *end, Window *idPtr);
extern "C" int ZelSendParseInt(const char *text, int *valuePtr);
extern "C" char *ZelSendCopyText(const char *text);

/* Set-up and names (appname.cpp). */
extern "C" void ZelSendInit(Mox_Interp *interp, ZelDisplay *dispPtr);
extern "C" Atom ZelSendAppNameAtom(ZelDisplay *dispPtr);
extern "C" int ZelSendNameInList(const char *text, unsigned long length,
                                 const char *name);
extern "C" int ZelSendValidateName(ZelDisplay *dispPtr, const char *name,
                                   Window commWindow, int oldOK);
extern "C" ZelRegisteredInterp *ZelSendLocalApp(ZelDisplay *dispPtr,
                                                const char *name);
extern "C" void ZelSendChooseName(ZelNameRegistry *regPtr, const char *name,
                                  Mox_DString *namePtr);
extern "C" Mox_Interp *ZelSendHold(ZelRegisteredInterp *riPtr);
extern "C" void ZelSendLetGo(ZelRegisteredInterp *riPtr, Mox_Interp *interp);

/* The registry (registry.cpp). */
extern "C" ZelNameRegistry *ZelRegOpen(ZelDisplay *dispPtr, int lock);
extern "C" ZelNameRegistry *ZelRegFromText(ZelDisplay *dispPtr, const char *text,
                                           unsigned long length, int lock);
extern "C" Window ZelRegFindName(ZelNameRegistry *regPtr, const char *name);
extern "C" void ZelRegDeleteName(ZelNameRegistry *regPtr, const char *name);
extern "C" void ZelRegAddName(ZelNameRegistry *regPtr, const char *name,
                              Window commWindow);
extern "C" void ZelRegClose(ZelNameRegistry *regPtr);
extern "C" const char *ZelRegEntryName(const char *entry, const char *end,
                                       Window *idPtr);

/*
 * ZelCommFields --
 *
 *	The fields of one "Comm" entry by their letter (the text of "-n "
 *	is value['n' - 'a']), each pointing past its prefix into a text that
 *	ends in a zero byte; NULL when the entry has none.
 */
typedef struct ZelCommFields {
    const char *value[26];
} ZelCommFields;

#define ZEL_COMM_FIELD(fieldsPtr, letter) ((fieldsPtr)->value[(letter) - 'a'])

/* The receiver (receive.cpp). */
extern "C" void ZelSendReceiveProc(ClientData clientData, XEvent *eventPtr);
extern "C" void ZelSendServeComm(ZelDisplay *dispPtr, const char *text,
                                 unsigned long length);
extern "C" const char *ZelSendReadFields(const char *p, const char *end,
                                         ZelCommFields *fieldsPtr);
extern "C" Window ZelSendServeCommand(ZelDisplay *dispPtr,
                                      const ZelCommFields *fieldsPtr,
                                      Mox_DString *replyPtr);
extern "C" ZelPendingCommand *ZelSendServeResult(ZelDisplay *dispPtr,
                                                 const ZelCommFields *fieldsPtr);
extern "C" int ZelSendDisplayIsSecure(ZelDisplay *dispPtr);

/* Appends prefix, text and a zero byte: one field of a "Comm" entry. */
static inline void
ZelSendAppendField(Mox_DString *dsPtr, const char *prefix, const char *text)
{
    Mox_DStringAppend(dsPtr, prefix, -1);
    Mox_DStringAppend(dsPtr, text, -1);
    Mox_DStringAppend(dsPtr, "", 1);
}

#endif /* ZEL_CORE_SEND_INT_H */
