/*
 * os2def.h --
 *
 *	The base types of the platform stand-in: scalar types, handles,
 *	points and rectangles.  Coordinates are the platform's: x to the
 *	right, y up from the bottom edge; a rectangle's right and top edges
 *	are exclusive.  Handles are opaque pointer-sized numbers that the
 *	stand-in checks on every call, so a stale handle is refused instead of
 *	followed.  Message parameters, window words and clipboard data are
 *	pointer-sized.
 */
#ifndef PM_OS2DEF_H
#define PM_OS2DEF_H

#include <stdint.h>

typedef unsigned long ULONG;
typedef long LONG;
typedef unsigned short USHORT;
typedef short SHORT;
typedef unsigned char UCHAR;
typedef unsigned char BYTE;
typedef char CHAR;
typedef int INT;
typedef unsigned int UINT;
typedef ULONG BOOL;
typedef ULONG APIRET;
typedef ULONG ERRORID;
typedef LONG FIXED; /* 16.16 fixed point */
typedef void *PVOID;
typedef PVOID *PPVOID;
typedef const char *PCSZ;
typedef char *PSZ;
typedef ULONG *PULONG;
typedef LONG *PLONG;
typedef USHORT *PUSHORT;
typedef BYTE *PBYTE;
typedef CHAR *PCHAR;

#define TRUE 1
#define FALSE 0
#define NULLHANDLE ((LHANDLE)0)

#define MAKEFIXED(intpart, fractpart) ((FIXED)(((LONG)(intpart) << 16) + (fractpart)))
#define FIXEDINT(fx) ((SHORT)((fx) >> 16))

typedef uintptr_t LHANDLE;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HWND;
typedef LHANDLE HPS;
typedef LHANDLE HDC;
typedef LHANDLE HBITMAP;
typedef LHANDLE HPAL;
typedef LHANDLE HRGN;
typedef LHANDLE HPTR;
typedef LHANDLE HMODULE;
typedef HMODULE *PHMODULE;

typedef void *MPARAM;
typedef void *MRESULT;
typedef MRESULT (*PFNWP)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

#define MPFROMLONG(l) ((MPARAM)(intptr_t)(LONG)(l))
#define MPFROMP(p) ((MPARAM)(p))
#define MPFROMHWND(h) ((MPARAM)(h))
#define MPVOID ((MPARAM)0)
#define MPFROMSHORT(s) ((MPARAM)(uintptr_t)(USHORT)(s))
#define MPFROMSH2CH(s, uch1, uch2)                                                   \
    ((MPARAM)(uintptr_t)(((ULONG)(USHORT)(s)) | ((ULONG)(UCHAR)(uch1) << 16) |      \
                         ((ULONG)(UCHAR)(uch2) << 24)))
#define MPFROM2SHORT(lo, hi) \
    ((MPARAM)(uintptr_t)(((ULONG)(USHORT)(lo)) | ((ULONG)(USHORT)(hi) << 16)))
#define LONGFROMMP(mp) ((LONG)(intptr_t)(mp))
#define PVOIDFROMMP(mp) ((PVOID)(mp))
#define HWNDFROMMP(mp) ((HWND)(mp))
#define SHORT1FROMMP(mp) ((USHORT)(uintptr_t)(mp))
#define SHORT2FROMMP(mp) ((USHORT)((uintptr_t)(mp) >> 16))
#define CHAR1FROMMP(mp) ((UCHAR)(uintptr_t)(mp))
#define CHAR2FROMMP(mp) ((UCHAR)((uintptr_t)(mp) >> 8))
#define CHAR3FROMMP(mp) ((UCHAR)((uintptr_t)(mp) >> 16))
#define CHAR4FROMMP(mp) ((UCHAR)((uintptr_t)(mp) >> 24))
#define MRFROMLONG(l) ((MRESULT)(intptr_t)(LONG)(l))
#define MRFROMSHORT(s) ((MRESULT)(uintptr_t)(USHORT)(s))
#define MRFROMP(p) ((MRESULT)(p))
#define LONGFROMMR(mr) ((LONG)(intptr_t)(mr))
#define SHORT1FROMMR(mr) ((USHORT)(uintptr_t)(mr))
#define MRVOID ((MRESULT)0)

#define MAKEULONG(lo, hi) ((ULONG)(((ULONG)(USHORT)(lo)) | ((ULONG)(USHORT)(hi) << 16)))
#define LOUSHORT(l) ((USHORT)((ULONG)(l) & 0xFFFF))
#define HIUSHORT(l) ((USHORT)(((ULONG)(l) >> 16) & 0xFFFF))

typedef struct {
    LONG x;
    LONG y;
} POINTL, *PPOINTL;

typedef struct {
    LONG xLeft;
    LONG yBottom;
    LONG xRight; /* exclusive */
    LONG yTop;   /* exclusive */
} RECTL, *PRECTL;

typedef struct {
    LONG cx;
    LONG cy;
} SIZEL, *PSIZEL;

#endif /* PM_OS2DEF_H */
