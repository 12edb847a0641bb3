// The graphics device-driver interface: the entry points we hook, their records, and the engine
// services we call. Members that the plug-in never touches are padding here.
#pragma once

#include "platform/win32.h"

// Only ever handed on.
struct STROBJ;
struct FONTOBJ;
struct XLATEOBJ;
struct PATHOBJ;
struct DEVINFO;

constexpr ULONG BMF_8BPP = 3;
constexpr ULONG BMF_24BPP = 5;
constexpr ULONG BMF_32BPP = 6;
constexpr WORD BMF_TOPDOWN = 1;

struct SURFOBJ {
    HANDLE unusedHandles[2];
    void* dhpdev;
    HANDLE unusedDevice;
    SIZEL sizlBitmap;
    ULONG cjBits;
    void* pvBits;
    void* pvScan0;
    LONG lDelta;
    ULONG unusedStamp;
    ULONG iBitmapFormat;
    WORD unusedType;
    WORD fjBitmap;
};
PIN_ABI(sizeof(SURFOBJ) == 52);
PIN_ABI(offsetof(SURFOBJ, dhpdev) == 8);
PIN_ABI(offsetof(SURFOBJ, sizlBitmap) == 16);
PIN_ABI(offsetof(SURFOBJ, cjBits) == 24);
PIN_ABI(offsetof(SURFOBJ, pvBits) == 28);
PIN_ABI(offsetof(SURFOBJ, pvScan0) == 32);
PIN_ABI(offsetof(SURFOBJ, lDelta) == 36);
PIN_ABI(offsetof(SURFOBJ, iBitmapFormat) == 44);
PIN_ABI(offsetof(SURFOBJ, fjBitmap) == 50);

constexpr BYTE DC_TRIVIAL = 0;
constexpr BYTE DC_RECT = 1;
constexpr BYTE DC_COMPLEX = 3;
constexpr BYTE TC_RECTANGLES = 0;
constexpr BYTE TC_PATHOBJ = 2;
constexpr ULONG CT_RECTANGLES = 0;
constexpr ULONG CD_ANY = 4;

struct CLIPOBJ {
    ULONG unusedStamp;
    RECTL rclBounds;
    BYTE iDComplexity;
    BYTE unusedComplexity;
    BYTE iMode;
    BYTE unusedOptions;
};
static_assert(sizeof(CLIPOBJ) == 24);
static_assert(offsetof(CLIPOBJ, rclBounds) == 4);
static_assert(offsetof(CLIPOBJ, iDComplexity) == 20);
static_assert(offsetof(CLIPOBJ, iMode) == 22);

// What CLIPOBJ_bEnum fills when it is given room for one rectangle.
struct ENUMRECTS {
    ULONG c;
    RECTL arcl[1];
};
static_assert(sizeof(ENUMRECTS) == 20);

struct BRUSHOBJ {
    ULONG iSolidColor;
    void* unusedRealization;
    ULONG unusedFlags;
};
PIN_ABI(sizeof(BRUSHOBJ) == 12);
static_assert(offsetof(BRUSHOBJ, iSolidColor) == 0);

constexpr ULONG PD_BEGINSUBPATH = 1;
constexpr ULONG PD_ENDSUBPATH = 2;
constexpr ULONG PD_CLOSEFIGURE = 8;
constexpr ULONG PD_BEZIERS = 16;

// 28.4 fixed point.
struct POINTFIX {
    LONG x, y;
};

struct PATHDATA {
    ULONG flags;
    ULONG count;
    POINTFIX* pptfx;
};
PIN_ABI(sizeof(PATHDATA) == 12);
PIN_ABI(offsetof(PATHDATA, count) == 4);
PIN_ABI(offsetof(PATHDATA, pptfx) == 8);

struct GDIINFO {
    ULONG unusedHead[4];
    ULONG ulHorzRes;
    ULONG ulVertRes;
    ULONG cBitsPixel;
    ULONG unusedPlanes;
    ULONG ulNumColors;
    ULONG unusedRaster;
    ULONG ulLogPixelsX;
    ULONG ulLogPixelsY;
    ULONG unusedMiddle[10];
    POINTL ptlPhysOffset;
    SIZEL szlPhysSize;
    ULONG unusedTail[50];
};
static_assert(sizeof(GDIINFO) == 304);
static_assert(offsetof(GDIINFO, ulHorzRes) == 16);
static_assert(offsetof(GDIINFO, ulVertRes) == 20);
static_assert(offsetof(GDIINFO, cBitsPixel) == 24);
static_assert(offsetof(GDIINFO, ulNumColors) == 32);
static_assert(offsetof(GDIINFO, ulLogPixelsX) == 40);
static_assert(offsetof(GDIINFO, ulLogPixelsY) == 44);
static_assert(offsetof(GDIINFO, ptlPhysOffset) == 88);
static_assert(offsetof(GDIINFO, szlPhysSize) == 96);

// Any entry point; cast back to its own type before the call.
using PFN = void (*)();

struct DRVFN {
    ULONG iFunc;
    PFN pfn;
};
PIN_ABI(sizeof(DRVFN) == 8 && offsetof(DRVFN, pfn) == 4);

struct DRVENABLEDATA {
    ULONG iDriverVersion;
    ULONG c;
    const DRVFN* pdrvfn;
};
PIN_ABI(sizeof(DRVENABLEDATA) == 12);
PIN_ABI(offsetof(DRVENABLEDATA, c) == 4);
PIN_ABI(offsetof(DRVENABLEDATA, pdrvfn) == 8);

constexpr ULONG INDEX_DrvBitBlt = 0x12;
constexpr ULONG INDEX_DrvCopyBits = 0x13;
constexpr ULONG INDEX_DrvStretchBlt = 0x14;
constexpr ULONG INDEX_DrvTextOut = 0x17;
constexpr ULONG INDEX_DrvEscape = 0x18;
constexpr ULONG INDEX_DrvSendPage = 0x20;
constexpr ULONG INDEX_DrvStartPage = 0x21;
constexpr ULONG INDEX_DrvEndDoc = 0x22;
constexpr ULONG INDEX_DrvStartDoc = 0x23;
constexpr ULONG INDEX_DrvStartBanding = 0x39;
constexpr ULONG INDEX_DrvNextBand = 0x3A;
constexpr ULONG INDEX_DrvStretchBltROP = 0x45;

using DrvCopyBitsFn = BOOL WINAPI(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* colors,
                                  RECTL* targetRect, POINTL* sourcePoint);
using DrvBitBltFn = BOOL WINAPI(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                                XLATEOBJ* colors, RECTL* targetRect, POINTL* sourcePoint,
                                POINTL* maskPoint, BRUSHOBJ* brush, POINTL* brushOrigin,
                                ULONG rop4);
using DrvStretchBltFn = BOOL WINAPI(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                                    XLATEOBJ* colors, void* adjustment, POINTL* halftoneOrigin,
                                    RECTL* targetRect, RECTL* sourceRect, POINTL* maskPoint,
                                    ULONG mode);
using DrvStretchBltROPFn = BOOL WINAPI(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask,
                                       CLIPOBJ* clip, XLATEOBJ* colors, void* adjustment,
                                       POINTL* brushOrigin, RECTL* targetRect, RECTL* sourceRect,
                                       POINTL* maskPoint, ULONG mode, BRUSHOBJ* brush, ULONG rop4);
using DrvTextOutFn = BOOL WINAPI(SURFOBJ* surface, STROBJ* text, FONTOBJ* font, CLIPOBJ* clip,
                                 RECTL* extraRect, RECTL* opaqueRect, BRUSHOBJ* foreground,
                                 BRUSHOBJ* background, POINTL* brushOrigin, ULONG mix);
using DrvPageFn = BOOL WINAPI(SURFOBJ* surface);
using DrvBandFn = BOOL WINAPI(SURFOBJ* surface, POINTL* position);
using DrvEscapeFn = ULONG WINAPI(SURFOBJ* surface, ULONG code, ULONG inputSize, void* input,
                                 ULONG outputSize, void* output);
using DrvStartDocFn = BOOL WINAPI(SURFOBJ* surface, WCHAR* documentName, DWORD jobId);
using DrvEndDocFn = BOOL WINAPI(SURFOBJ* surface, ULONG flags);

// CLIPOBJ_cEnumStart's answer when the region has more rectangles than the limit.
constexpr ULONG kTooManyRectangles = 0xFFFFFFFF;

// Imported from gdi32. Both bEnum calls answer TRUE while more follows, and deliver data either
// way.
extern "C" {
ULONG WINAPI CLIPOBJ_cEnumStart(CLIPOBJ* clip, BOOL all, ULONG type, ULONG direction, ULONG limit);
BOOL WINAPI CLIPOBJ_bEnum(CLIPOBJ* clip, ULONG size, ENUMRECTS* rectangles);
PATHOBJ* WINAPI CLIPOBJ_ppoGetPath(CLIPOBJ* clip);
void WINAPI PATHOBJ_vEnumStart(PATHOBJ* path);
BOOL WINAPI PATHOBJ_bEnum(PATHOBJ* path, PATHDATA* record);
void WINAPI EngDeletePath(PATHOBJ* path);
}
