/*
 * start.cpp --
 *
 *	Loading and unloading zelmain: the module's initialisation and
 *	termination, the platform start-up of the process (anchor block,
 *	message queue, a memory presentation space on the display) and the
 *	registration of the port's two window classes.  The loader runs the
 *	initialisation as the shared object's constructor, on the thread
 *	that loads the module, which thereby owns the message queue.
 */
#include "os2/zelos2.h"

#include "pm/bsedos.h"

#include <link.h>
#include <stdint.h>
#include <stdio.h>

extern "C" {
ZelOS2Platform zelOS2;
}

namespace {

const ULONG kLoad = 0, kUnload = 1;
const LONG kQueueSize = 64;

bool classesRegistered;

/* The classes, once per process.  Window words hold one pointer: the
 * drawable.  The name of a class that failed, or null. */
const char *
registerClasses(void)
{
    if (classesRegistered) return NULL;
    if (!WinRegisterClass(zelOS2.hab, "ZelTopLevel", ZelOS2TopLevelProc, CS_SIZEREDRAW,
                          sizeof(void *))) {
        return "ZelTopLevel";
    }
    if (!WinRegisterClass(zelOS2.hab, "ZelChild", ZelOS2ChildProc, 0, sizeof(void *))) {
        return "ZelChild";
    }
    classesRegistered = true;
    return NULL;
}

void
readSystemValues(void)
{
    struct {
        LONG *field;
        LONG id;
    } values[] = {
        {&zelOS2.screenWidth, SV_CXSCREEN},
        {&zelOS2.screenHeight, SV_CYSCREEN},
        {&zelOS2.titleBarHeight, SV_CYTITLEBAR},
        {&zelOS2.borderWidth, SV_CXBORDER},
        {&zelOS2.borderHeight, SV_CYBORDER},
        {&zelOS2.sizeBorderWidth, SV_CXSIZEBORDER},
        {&zelOS2.sizeBorderHeight, SV_CYSIZEBORDER},
        {&zelOS2.dlgFrameWidth, SV_CXDLGFRAME},
        {&zelOS2.dlgFrameHeight, SV_CYDLGFRAME},
    };
    for (auto &v : values) {
        *v.field = WinQuerySysValue(HWND_DESKTOP, v.id);
    }
}

bool
hasPaletteManager(void)
{
    return (zelOS2.caps[CAPS_ADDITIONAL_GRAPHICS] & CAPS_PALETTE_MANAGER) != 0;
}

/* A memory presentation space in pixels with a screen-sized bitmap, for
 * the measuring and colour calls that need a presentation space but no
 * window.  Without one the process simply has none. */
void
openMemoryPS(void)
{
    zelOS2.memDC = DevOpenDC(zelOS2.hab, OD_MEMORY, "*", 0, NULL, NULLHANDLE);
    DevQueryCaps(zelOS2.memDC, 0, CAPS_COUNT, zelOS2.caps);
    SIZEL size = {0, 0};
    zelOS2.memPS = GpiCreatePS(zelOS2.hab, zelOS2.memDC, &size,
                               PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    if (zelOS2.memPS == NULLHANDLE) return;

    GpiSetCharMode(zelOS2.memPS, CM_MODE2);
    BITMAPINFOHEADER2 header = {};
    header.cbFix = 16;
    header.cx = zelOS2.screenWidth;
    header.cy = zelOS2.screenHeight;
    header.cPlanes = 1;
    header.cBitCount = (USHORT)zelOS2.caps[CAPS_COLOR_BITCOUNT];
    zelOS2.screenBitmap = GpiCreateBitmap(zelOS2.memPS, &header, 0, NULL, NULL);
    GpiSetBitmap(zelOS2.memPS, zelOS2.screenBitmap);

    zelOS2.lctEntries = 0;
    if (!hasPaletteManager() &&
        (zelOS2.caps[CAPS_COLOR_TABLE_SUPPORT] & CAPS_COLTABL_RGB_8)) {
        LONG data[3];
        if (GpiQueryColorData(zelOS2.memPS, 3, data)) {
            zelOS2.lctEntries = data[QCD_LCT_HIINDEX] + 1;
        }
    }
}

} // namespace

/*
 * ZelOS2StartPM --
 *
 *	Sets the platform up for the thread.  Also run again by tests after
 *	they have changed the stand-in's display device.
 */
extern "C" void
ZelOS2StartPM(void)
{
    zelOS2.hab = WinInitialize(0);
    zelOS2.hmq = WinCreateMsgQueue(zelOS2.hab, kQueueSize);
    zelOS2.desktop = WinQueryDesktopWindow(zelOS2.hab, NULLHANDLE);
    readSystemValues();
    openMemoryPS();
}

/* Nothing calls it: the platform resources live until the process ends. */
extern "C" void
ZelOS2StopPM(void)
{
    if (zelOS2.memPS != NULLHANDLE) {
        GpiSetBitmap(zelOS2.memPS, NULLHANDLE);
        GpiDeleteBitmap(zelOS2.screenBitmap);
        GpiDestroyPS(zelOS2.memPS);
    }
    if (zelOS2.memDC != NULLHANDLE) DevCloseDC(zelOS2.memDC);
    WinDestroyMsgQueue(zelOS2.hmq);
    WinTerminate(zelOS2.hab);
    zelOS2.memPS = zelOS2.memDC = zelOS2.screenBitmap = NULLHANDLE;
    zelOS2.hmq = zelOS2.hab = NULLHANDLE;
}

/*
 * ZelOS2RegisterClasses --
 *
 *	A class the platform refuses is a panic.  The module's load only
 *	tries: a panic cannot unwind the loader, so a refusal there is
 *	reported when the display is opened.
 */
extern "C" void
ZelOS2RegisterClasses(void)
{
    const char *failed = registerClasses();
    if (failed != NULL) Mox_Panic("Unable to register %s class", failed);
}

/*
 * ZelOS2Restart --
 *
 *	For a platform that was reset under the port (the stand-in's test
 *	interface forgets every window, queue and class): forgets the
 *	handles the port kept and starts the platform part again.  The
 *	display record stays, on the new desktop.
 */
extern "C" void
ZelOS2Restart(void)
{
    ZelOS2ClearWindowTable();
    classesRegistered = false;
    zelOS2.memPS = zelOS2.memDC = zelOS2.screenBitmap = NULLHANDLE;
    ZelOS2StartPM();
    registerClasses();
    ZelOS2PointerReset();
    if (zelOS2Display != NULL) {
        ZelOS2DrawableOf(zelOS2Display->screens[0].root)->handle = zelOS2.desktop;
    }
}

extern "C" HMODULE
ZelOS2GetModuleHandle(void)
{
    return zelOS2.module;
}

extern "C" HAB
ZelOS2GetAnchorBlock(void)
{
    return zelOS2.hab;
}

/*
 * ZelOS2DllInitTerm --
 *
 *	The module's initialisation (flag 0) and termination (flag 1); 1 for
 *	success.  The runtime library and the static constructors and
 *	destructors are the loader's business here, so initialisation cannot
 *	fail before the module is marked initialised.
 */
extern "C" unsigned long
ZelOS2DllInitTerm(HMODULE module, unsigned long flag)
{
    if (flag == kLoad) {
        zelOS2.module = module;
        moxWaitForEventHook = ZelOS2WaitForEvent;
        zelOS2.initialised = 1;
        ZelOS2StartPM();
        registerClasses();
        return 1;
    }
    if (flag == kUnload && !zelOS2.initialised) {
        fputs("error: Open32 DLL Term called before Init.\n"
              "       Is it called from PM program?\n",
              stderr);
        fflush(stderr);
    }
    return 1;
}

/*
 * The loader's calls.  Only a loaded module starts the platform by
 * itself: a program linked with zelmain's objects (the unit tests) runs
 * the initialisation when it wants it, after setting the platform up.
 */
namespace {

struct ObjectSearch {
    uintptr_t address;
    bool inMainProgram;
};

int
findObject(struct dl_phdr_info *info, size_t size, void *data)
{
    ObjectSearch *search = (ObjectSearch *)data;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) *ph = &info->dlpi_phdr[i];
        uintptr_t start = info->dlpi_addr + ph->p_vaddr;
        if (ph->p_type == PT_LOAD && search->address >= start &&
            search->address < start + ph->p_memsz) {
            search->inMainProgram = info->dlpi_name == NULL || info->dlpi_name[0] == '\0';
            return 1;
        }
    }
    return 0;
}

bool
loadedAsModule(void)
{
    ObjectSearch search = {(uintptr_t)&zelOS2, false};
    return dl_iterate_phdr(findObject, &search) == 1 && !search.inMainProgram;
}

} // namespace

__attribute__((constructor)) static void
ZelOS2Load(void)
{
    if (!loadedAsModule()) return;
    HMODULE module = NULLHANDLE;
    DosQueryModuleHandle("zelmain", &module);
    ZelOS2DllInitTerm(module, kLoad);
}

__attribute__((destructor)) static void
ZelOS2Unload(void)
{
    if (loadedAsModule()) ZelOS2DllInitTerm(zelOS2.module, kUnload);
}
