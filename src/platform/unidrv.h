// The contract between Unidrv and a rendering plug-in.
//
// Slot order and argument counts are binding: the callee pops the arguments, so even a method that
// reads none of them must declare them all. No interface has a virtual destructor.
#pragma once

#include "platform/ddi.h"

// Gives the plug-in and Unidrv one binary view of the records and interfaces that pass between
// them. Unidrv calls the plug-in through IPrintOemUni, and the plug-in calls back through
// IPrintOemDriverUni or through the function table that a DEVOBJ points to. The DEVOBJ travels
// with the per-device calls, and its pdevOEM leads back to the plug-in's own state. Records with
// pointers are pinned by PIN_ABI in the 32-bit build, and records of plain integers are pinned in
// every build.
constexpr DWORD PRINTER_OEMINTF_VERSION = 0x00010000;

constexpr DWORD OEMGI_GETSIGNATURE = 1;
constexpr DWORD OEMGI_GETINTERFACEVERSION = 2;
constexpr DWORD OEMGI_GETVERSION = 3;

constexpr DWORD OEMDM_SIZE = 1;
constexpr DWORD OEMDM_DEFAULT = 2;
constexpr DWORD OEMDM_CONVERT = 3;
constexpr DWORD OEMDM_MERGE = 4;

constexpr DWORD SVI_COPIES = 3;

struct DEVOBJ;

// The unused arrays keep the two named functions at their binding offsets. With 4-byte pointers
// the first takes bytes 0 to 3 and the three fillers 4 to 15, so DrvGetStandardVariable lands at
// 16, and two more fillers bring the table to 28.
struct DRVPROCS {
    DWORD(WINAPI* DrvWriteSpoolBuf)(DEVOBJ* device, const void* bytes, DWORD count);
    PFN unusedBefore[3];
    BOOL(WINAPI* DrvGetStandardVariable)(DEVOBJ*, DWORD index, void* buffer, DWORD size, DWORD*);
    PFN unusedAfter[2];
};
PIN_ABI(sizeof(DRVPROCS) == 28);
PIN_ABI(offsetof(DRVPROCS, DrvWriteSpoolBuf) == 0);
PIN_ABI(offsetof(DRVPROCS, DrvGetStandardVariable) == 16);

struct DEVOBJ {
    DWORD dwSize;
    // EnableDevice stores the plug-in's DeviceState here and OEMDisablePDEV frees it. Null means
    // that the device has no state.
    void* pdevOEM;
    HANDLE hEngine;
    HANDLE hPrinter;
    HANDLE hOEM;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    const DRVPROCS* pDrvProcs;
};
PIN_ABI(sizeof(DEVOBJ) == 32);
PIN_ABI(offsetof(DEVOBJ, pdevOEM) == 4);
PIN_ABI(offsetof(DEVOBJ, hEngine) == 8);
PIN_ABI(offsetof(DEVOBJ, hPrinter) == 12);
PIN_ABI(offsetof(DEVOBJ, hOEM) == 16);
PIN_ABI(offsetof(DEVOBJ, pPublicDM) == 20);
PIN_ABI(offsetof(DEVOBJ, pOEMDM) == 24);
PIN_ABI(offsetof(DEVOBJ, pDrvProcs) == 28);

// Starts the plug-in's private devmode. It holds no pointers, so its 12 bytes are the same in
// 32-bit and 64-bit builds.
struct OEM_DMEXTRAHEADER {
    DWORD dwSize;
    DWORD dwSignature;
    DWORD dwVersion;
};
static_assert(sizeof(OEM_DMEXTRAHEADER) == 12);
static_assert(offsetof(OEM_DMEXTRAHEADER, dwSignature) == 4);
static_assert(offsetof(OEM_DMEXTRAHEADER, dwVersion) == 8);

// Carries both the input and the output of IPrintOemUni::DevMode, whose mode decides which members
// count. The public and the private devmode each have an In and an Out pointer, which must not be
// mixed up.
struct OEMDMPARAM {
    DWORD cbSize;
    void* pdriverobj;
    HANDLE hPrinter;
    HANDLE hModule;
    DEVMODEW* pPublicDMIn;
    DEVMODEW* pPublicDMOut;
    void* pOEMDMIn;
    void* pOEMDMOut;
    DWORD cbBufSize;
};
PIN_ABI(sizeof(OEMDMPARAM) == 36);
PIN_ABI(offsetof(OEMDMPARAM, pdriverobj) == 4);
PIN_ABI(offsetof(OEMDMPARAM, hPrinter) == 8);
PIN_ABI(offsetof(OEMDMPARAM, hModule) == 12);
PIN_ABI(offsetof(OEMDMPARAM, pPublicDMIn) == 16);
PIN_ABI(offsetof(OEMDMPARAM, pPublicDMOut) == 20);
PIN_ABI(offsetof(OEMDMPARAM, pOEMDMIn) == 24);
PIN_ABI(offsetof(OEMDMPARAM, pOEMDMOut) == 28);
PIN_ABI(offsetof(OEMDMPARAM, cbBufSize) == 32);

constexpr DWORD UFO_GETINFO_STDVARIABLE = 6;
constexpr DWORD FNT_INFO_FONTHEIGHT = 4;

struct UNIFONTOBJ {
    ULONG unusedId;
    DWORD unusedFlags;
    void* unusedMetrics;
    // The function takes the font itself as its first argument, because this is a plain C callback
    // and not a method.
    BOOL(WINAPI* pfnGetInfo)(UNIFONTOBJ* font, DWORD index, void* data, DWORD size, DWORD* needed);
};
PIN_ABI(sizeof(UNIFONTOBJ) == 16 && offsetof(UNIFONTOBJ, pfnGetInfo) == 12);

// A request for one standard variable of a font.
struct GETINFO_STDVAR {
    DWORD size;
    // The layout has room for one id and value pair: 8 bytes of header and 8 of pair make the 16
    // pinned below. A larger count would make the callee read and write past the end.
    DWORD variableCount;
    DWORD variableId;
    LONG value;
};
static_assert(sizeof(GETINFO_STDVAR) == 16);
static_assert(offsetof(GETINFO_STDVAR, variableCount) == 4);
static_assert(offsetof(GETINFO_STDVAR, variableId) == 8);
static_assert(offsetof(GETINFO_STDVAR, value) == 12);

// The length travels beside the bytes, so a command may contain zeros and needs no terminator.
struct FINVOCATION {
    DWORD dwCount;
    const char* pubCommand;
};
PIN_ABI(sizeof(FINVOCATION) == 8 && offsetof(FINVOCATION, pubCommand) == 4);

// The class that Unidrv asks every rendering plug-in for.
inline constexpr GUID CLSID_OEMRENDER = {
    0x6D6ABF26, 0x9F38, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// Differs from the next id only in the last digit of its first number. The plug-in answers to this
// one and asks Unidrv for the other.
inline constexpr GUID IID_IPrintOemUni = {
    0xD67EBBF0, 0x78BF, 0x11D1, {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
inline constexpr GUID IID_IPrintOemDriverUni = {
    0xD67EBBF1, 0x78BF, 0x11D1, {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};

// Unidrv's services. Slots 8 to 10 follow; the plug-in calls none of them.
struct IPrintOemDriverUni : IUnknown {
    // IUnknown fills slots 0 to 2, so this is slot 3 and DrvGetStandardVariable below is slot 7.
    virtual HRESULT WINAPI DrvGetDriverSetting(DEVOBJ* device, const char* feature, void* buffer,
                                               DWORD size, DWORD* needed, DWORD* optionCount) = 0;
    // Reports the count through `written` and returns a status, while the function of the same
    // name in DRVPROCS returns the count itself.
    virtual HRESULT WINAPI DrvWriteSpoolBuf(DEVOBJ* device, const void* bytes, DWORD count,
                                            DWORD* written) = 0;
    virtual HRESULT WINAPI DrvXMoveTo(DEVOBJ*, INT, DWORD, INT*) = 0;
    virtual HRESULT WINAPI DrvYMoveTo(DEVOBJ*, INT, DWORD, INT*) = 0;
    // Success is S_OK, which is 0, but the DRVPROCS function of this name returns a BOOL, where 0
    // is failure. The two results need opposite tests.
    virtual HRESULT WINAPI DrvGetStandardVariable(DEVOBJ* device, DWORD index, void* buffer,
                                                  DWORD size, DWORD* needed) = 0;
};

// The plug-in, from slot 3 to slot 25.
struct IPrintOemUni : IUnknown {
    virtual HRESULT WINAPI GetInfo(DWORD kind, void* buffer, DWORD size, DWORD* needed) = 0;
    virtual HRESULT WINAPI DevMode(DWORD mode, OEMDMPARAM* param) = 0;
    virtual HRESULT WINAPI EnableDriver(DWORD version, DWORD size, DRVENABLEDATA* hooks) = 0;
    virtual HRESULT WINAPI DisableDriver() = 0;
    // Hands the plug-in's state back through `state`. With the object pointer the call has eleven
    // 4-byte arguments, so the callee pops 44 bytes, and a parameter more or less would leave the
    // caller's stack misplaced.
    virtual HRESULT WINAPI EnablePDEV(DEVOBJ* device, WCHAR* printerName, ULONG patternCount,
                                      HANDLE* patterns, ULONG gdiInfoSize, GDIINFO* gdiInfo,
                                      ULONG devInfoSize, DEVINFO* devInfo,
                                      DRVENABLEDATA* unidrvTable, void** state) = 0;
    virtual HRESULT WINAPI DisablePDEV(DEVOBJ* device) = 0;
    // Both devices exist during this call, so the new one can copy job state from the old one
    // before that is disabled.
    virtual HRESULT WINAPI ResetPDEV(DEVOBJ* oldDevice, DEVOBJ* newDevice) = 0;
    // Gives a plain IUnknown, which has to be queried for IID_IPrintOemDriverUni before any
    // service can be called.
    virtual HRESULT WINAPI PublishDriverInterface(IUnknown* unidrv) = 0;
    // Tells Unidrv by name which of the optional methods to call. S_OK means implemented and
    // S_FALSE means not, and since both count as success the difference lies in the exact value.
    virtual HRESULT WINAPI GetImplementedMethod(const char* name) = 0;
    virtual HRESULT WINAPI DriverDMS(void*, void*, DWORD, DWORD*) = 0;
    virtual HRESULT WINAPI CommandCallback(DEVOBJ* device, DWORD id, DWORD paramCount,
                                           DWORD* params, INT* result) = 0;
    virtual HRESULT WINAPI ImageProcessing(DEVOBJ*, BYTE*, void*, BYTE*, DWORD, void*, BYTE**) = 0;
    virtual HRESULT WINAPI FilterGraphics(DEVOBJ*, BYTE*, DWORD) = 0;
    virtual HRESULT WINAPI Compression(DEVOBJ*, BYTE*, BYTE*, DWORD, DWORD, INT*) = 0;
    virtual HRESULT WINAPI HalftonePattern(DEVOBJ*, BYTE*, DWORD, DWORD, DWORD, DWORD, BYTE*,
                                           DWORD) = 0;
    virtual HRESULT WINAPI MemoryUsage(DEVOBJ*, void*) = 0;
    virtual HRESULT WINAPI TTYGetInfo(DEVOBJ*, DWORD, void*, DWORD, DWORD*) = 0;
    virtual HRESULT WINAPI DownloadFontHeader(DEVOBJ*, UNIFONTOBJ*, DWORD*) = 0;
    virtual HRESULT WINAPI DownloadCharGlyph(DEVOBJ*, UNIFONTOBJ*, ULONG, DWORD*, DWORD*) = 0;
    virtual HRESULT WINAPI TTDownloadMethod(DEVOBJ*, UNIFONTOBJ*, DWORD*) = 0;
    virtual HRESULT WINAPI OutputCharStr(DEVOBJ*, UNIFONTOBJ*, DWORD, DWORD, void*) = 0;
    virtual HRESULT WINAPI SendFontCmd(DEVOBJ* device, UNIFONTOBJ* font, FINVOCATION* command) = 0;
    virtual HRESULT WINAPI TextOutAsBitmap(SURFOBJ*, STROBJ*, FONTOBJ*, CLIPOBJ*, RECTL*, RECTL*,
                                           BRUSHOBJ*, BRUSHOBJ*, POINTL*, ULONG) = 0;
};
