/*
 * types.h --
 *
 *	The basic types shared by every deliverable: the value type of the
 *	interpreter interface, the opaque records that cross module
 *	boundaries, and the procedure types that tables and records carry.
 *	Records that modules read field by field are declared in their own
 *	headers (lang.h, zel.h, xlib.h, orb.h); here they are only named,
 *	so that the function tables can be typed before every record exists.
 */
#ifndef ZEL_TYPES_H
#define ZEL_TYPES_H

#include <stddef.h>

/*
 * Perl's own record tags.  Declaring them here lets headers that do not
 * include perl.h still speak of Perl values; perl.h declares the same
 * typedefs, which C++ accepts as redeclarations.
 */
struct sv;
struct av;
struct hv;
struct cv;
struct interpreter;
typedef struct sv SV;
typedef struct av AV;
typedef struct hv HV;
typedef struct cv CV;
typedef struct interpreter PerlInterpreter;

typedef void *ClientData;

/* A value of the interpreter interface is a Perl scalar. */
typedef SV *Arg;
typedef SV *Var;

/* Interpreter interface records (lang.h). */
typedef struct Mox_Interp Mox_Interp;
typedef struct Lang_CmdInfo Lang_CmdInfo;
typedef struct Lang_CmdInfo *Mox_Command;
typedef struct Mox_CmdInfo Mox_CmdInfo;
typedef struct LangCallback LangCallback;
typedef struct Mox_HashTable Mox_HashTable;
typedef struct Mox_HashEntry Mox_HashEntry;
typedef struct Mox_HashSearch Mox_HashSearch;
typedef struct Mox_DString Mox_DString;
typedef struct Mox_Time Mox_Time;
typedef struct Mox_Event Mox_Event;
typedef struct Mox_TimerHandler *Mox_TimerToken;
typedef struct Mox_AsyncHandler_ *Mox_AsyncHandler;
typedef struct Mox_FileRec *Mox_File;
typedef struct Lang_RegExp_ *Lang_RegExp;

/* Toolkit core records (zel.h). */
typedef struct Zel_Window Zel_Window;
typedef struct ZelMainInfo ZelMainInfo;
typedef struct ZelDisplay ZelDisplay;
typedef const char *Zel_Uid;
typedef struct Zel_ConfigSpec Zel_ConfigSpec;
typedef struct Zel_CustomOption Zel_CustomOption;
typedef struct Zel_GeomMgr Zel_GeomMgr;
typedef struct Zel_ImageType Zel_ImageType;
typedef struct Zel_ImageMaster Zel_ImageMaster;
typedef struct Zel_Image Zel_Image;
typedef struct Zel_3DBorder Zel_3DBorder;
typedef struct Zel_BindingTable Zel_BindingTable;
typedef struct Zel_ErrorHandler_ *Zel_ErrorHandler;
typedef struct ZelCursor ZelCursor;
typedef struct ZelStateMap ZelStateMap;

/* X11-style records (xlib.h). */
typedef unsigned long XID;
typedef XID Window;
typedef XID Drawable;
typedef XID Pixmap;
typedef XID Colormap;
typedef XID Cursor;
typedef XID Font;
typedef XID GContext;
typedef XID KeySym;
typedef unsigned long Atom;
typedef unsigned long VisualID;
typedef unsigned long Time;
typedef unsigned short KeyCode; /* 16 bits: virtual keys and characters never share a code */
typedef struct _XDisplay Display;
typedef struct _XGC *GC;
typedef struct _XRegion *Region;
typedef union _XEvent XEvent;
typedef struct Screen Screen;
typedef struct Visual Visual;
typedef struct XVisualInfo XVisualInfo;
typedef struct XGCValues XGCValues;
typedef struct XSetWindowAttributes XSetWindowAttributes;
typedef struct XWindowAttributes XWindowAttributes;
typedef struct XWindowChanges XWindowChanges;
typedef struct XColor XColor;
typedef struct XPoint XPoint;
typedef struct XRectangle XRectangle;
typedef struct XImage XImage;
typedef struct XFontStruct XFontStruct;
typedef struct XModifierKeymap XModifierKeymap;
typedef struct XTextProperty XTextProperty;
typedef struct XHostAddress XHostAddress;
typedef struct XCharStruct XCharStruct;
typedef struct XErrorEvent XErrorEvent;
typedef struct XComposeStatus XComposeStatus;
typedef struct XKeyEvent XKeyEvent;
typedef struct XMappingEvent XMappingEvent;
typedef int (*XErrorHandler)(Display *display, XErrorEvent *event);

/* Orb records (orb.h). */
typedef struct OrbDItemType OrbDItemType;
typedef union OrbDItem OrbDItem;
typedef union OrbDItemStyle OrbDItemStyle;
typedef struct OrbDispData OrbDispData;
typedef struct OrbStyleTemplate OrbStyleTemplate;
typedef struct OrbLinkList OrbLinkList;
typedef struct OrbListInfo OrbListInfo;
typedef struct OrbListIterator OrbListIterator;
typedef struct OrbScrollInfo OrbScrollInfo;
typedef struct OrbCmdInfo OrbCmdInfo;
typedef struct OrbSubCmdInfo OrbSubCmdInfo;
typedef struct OrbArgumentList OrbArgumentList;
typedef struct OrbpSubRegion OrbpSubRegion;
typedef struct OrbXpmMaster OrbXpmMaster;
typedef struct OrbXpmInstance OrbXpmInstance;
typedef struct OrbXpmColor OrbXpmColor;

/*
 * Procedure types of the interpreter interface.
 */
typedef int Mox_CmdProc(ClientData clientData, Mox_Interp *interp, int argc,
                        Arg *args);
typedef void Mox_CmdDeleteProc(ClientData clientData);
typedef void Mox_FreeProc(char *blockPtr);
typedef void LangFreeProc(int count, Arg *args);
typedef void Mox_InterpDeleteProc(ClientData clientData, Mox_Interp *interp);
typedef void Mox_IdleProc(ClientData clientData);
typedef void Mox_TimerProc(ClientData clientData);
typedef void Mox_ExitProc(ClientData clientData);
typedef void Mox_FileProc(ClientData clientData, int mask);
typedef void Mox_FileFreeProc(ClientData clientData);
typedef int Mox_EventProc(Mox_Event *evPtr, int flags);
typedef int Mox_EventDeleteProc(Mox_Event *evPtr, ClientData clientData);
typedef void Mox_EventSetupProc(ClientData clientData, int flags);
typedef void Mox_EventCheckProc(ClientData clientData, int flags);
typedef int Mox_AsyncProc(ClientData clientData, Mox_Interp *interp, int code);
typedef char *Mox_VarTraceProc(ClientData clientData, Mox_Interp *interp,
                               Var var, const char *part2, int flags);
typedef void XSUBProc(PerlInterpreter *perl, CV *cv);

/*
 * Procedure types of the toolkit core.
 */
typedef void Zel_EventProc(ClientData clientData, XEvent *eventPtr);
typedef int Zel_GenericProc(ClientData clientData, XEvent *eventPtr);
typedef int Zel_ErrorProc(ClientData clientData, XErrorEvent *errEventPtr);
typedef int Zel_RestrictAction;
typedef Zel_RestrictAction Zel_RestrictProc(ClientData arg, XEvent *eventPtr);
typedef int Zel_SelectionProc(ClientData clientData, int offset, char *buffer,
                              int maxBytes);
typedef int Zel_XSelectionProc(ClientData clientData, int offset,
                               long *portion, int maxItems, int format,
                               Atom type, Zel_Window *winPtr);
typedef void Zel_LostSelProc(ClientData clientData);
typedef int Zel_GetSelProc(ClientData clientData, Mox_Interp *interp,
                           char *portion);
typedef int Zel_GetXSelProc(ClientData clientData, Mox_Interp *interp,
                            long *portion, int numItems, int format,
                            Atom type, Zel_Window *winPtr);
typedef void Zel_ImageChangedProc(ClientData clientData, int x, int y,
                                  int width, int height, int imageWidth,
                                  int imageHeight);
typedef int Zel_OptionParseProc(ClientData clientData, Mox_Interp *interp,
                                Zel_Window *winPtr, Arg value, char *widgRec,
                                int offset);
typedef Arg Zel_OptionPrintProc(ClientData clientData, Zel_Window *winPtr,
                                char *widgRec, int offset,
                                Mox_FreeProc **freeProcPtr);

#endif /* ZEL_TYPES_H */
