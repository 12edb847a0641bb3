// The plug-in's private part of the devmode.
//
// A stored format, shared with the driver's user-interface plug-in: every offset is binding. Fields
// named after their offset belong to that plug-in; we only default, copy and hand them on. The
// bytes come from applications and remote clients, so an enumeration may hold any value and a
// string may lack its terminator (read it through FieldView).
#pragma once

#include "platform/unidrv.h"
#include "plugin/core/options.h"

namespace oem {

// Fixes the layout of the plug-in's stored settings and checks it at compile time.
// ReadDevModeFeatureSettings fills in the printer facts and the print path, and the sheet
// functions later derive page counts and sheet mode from the same block. Zero in a printer fact
// means that it has not been read yet. The block holds no pointers, so its layout is the same in
// 32-bit and 64-bit processes.
constexpr DWORD kDevModeSignature = 0x43565549;  // 'CVUI'
constexpr DWORD kDevModeVersion = 0x00110002;

// This and the next two enumerations start at 1, so a zeroed devmode holds none of their values.
enum class PrintProcessorKind : DWORD { Maker = 1, Standard = 2, Other = 3 };
enum class SpoolKind : DWORD { Raw = 1, StandardProcessor = 2, MakerProcessor = 3 };
enum class TrueTypeMode : DWORD { Bitmap = 1, Outline = 2 };
// Bit 0 is bold and bit 1 italic, so BoldItalic is 1 | 2 = 3.
enum class WatermarkStyle : DWORD { Regular, Bold, Italic, BoldItalic };
enum class RetentionMode : DWORD { Off, Proof, Private, QuickCopy, Store };
enum class UserNameRule : DWORD { Always, WithoutRetention };

// Inserting, removing or resizing a field shifts everything behind it, and devmodes that are
// already saved would then be read wrongly. Renaming a field is harmless to the format.
struct PrivateDevMode {
    // Has to stay first, where Unidrv expects the size, signature and version. Its three DWORDs
    // put printerCode at 0x00C.
    OEM_DMEXTRAHEADER header;

    // Base fields
    PrinterCode printerCode;
    // ReadFact fills this field only while it is Invalid, and pdlType likewise.
    ColorModeKind colorModeKind;
    PdlType pdlType;
    PrintProcessorKind printProcessorKind;
    DWORD base1C, base20;
    // Rewritten by DetectPrintPath whenever there is a printer handle; a stored value stays only
    // without one.
    SpoolKind spoolKind;
    DWORD base28, base2C;

    // Page section
    SHORT pageOrientation;
    SHORT pageDuplex;
    WORD scalePercent;
    SHORT publicCopies, publicCollate, publicTTOption, publicColor;
    // The last of eight 16-bit fields. They take 16 bytes from 0x030, so the DWORD behind them
    // starts at 0x040 without padding.
    WORD reserved3E;
    DWORD publicICMMethod, publicICMIntent;
    // Half the length of the public dmFormName, so a longer form name does not fit whole.
    WCHAR publicFormName[16];
    DWORD page68;

    // Options section
    DWORD option6C, option70, option74, option78, option7C, option80, option84;
    DWORD option88, option8C, option90, option94, option98, option9C, optionA0;
    DWORD monochrome;
    DWORD optionA8;

    // Watermark section, with the scaling fields
    WCHAR watermarkName[256];
    WCHAR watermarkText[256];
    WCHAR watermarkFaceName[256];
    LONG watermarkAngle;  // degrees
    LONG watermarkSize;   // points
    DWORD watermarkUseAngle;
    DWORD watermarkPattern;
    WatermarkStyle watermarkStyle;
    DWORD watermarkColor;
    DWORD watermarkInk;
    DWORD watermarkColor2;
    DWORD reserved6CC;
    DWORD watermark6D0;
    DWORD watermarkOn;
    DWORD fitToPaper;
    LONG fitToPaperSize;
    DWORD fitScale;
    DWORD zoomPercent;
    DWORD watermarkFirstPageOnly;
    FLOAT scaleFactor;
    DWORD watermark6F0;

    // Layout section
    DWORD layout6F4, layout6F8;
    DWORD rotate180;
    DWORD booklet;
    // An index into the table of GetPagesPerSheet, not a count: 4 means six pages, and 8 or more
    // falls back to one.
    DWORD pagesPerSheetIndex;
    DWORD layout708;
    DWORD bindingFlag;
    // ReadDevModeFeatureSettings clears this and autoManualDuplex when the printer has no manual
    // duplex.
    DWORD manualDuplexOn;
    DWORD layout714, layout718, layout71C, layout720;
    DWORD autoManualDuplex;

    // Retention section
    DWORD jobRetentionInstalled;
    DWORD retention72C;
    DWORD pinRequired;
    LONG pin;
    // Each of the two names takes 514 bytes, so customJobName starts at 0x93A, off a 4-byte
    // boundary. Together they take 1028, which brings retentionMode back onto one without padding.
    WCHAR jobUserName[257];
    WCHAR customJobName[257];
    RetentionMode retentionMode;
    DWORD retentionB40, retentionB44[5], retentionB58[5], retentionB6C, retentionB70, retentionB74;
    UserNameRule userNameRule;
    DWORD retentionB7C, retentionB80, retentionB84;
    DWORD customJobNameOn;
    DWORD retentionB8C;

    // Paper section
    LONG paperSource0;
    DWORD mediaType0;
    DWORD paperB98;
    LONG paperSource1;
    DWORD mediaType1;
    LONG paperBA4, paperBA8, paperBAC, paperBB0;
    LONG paperSource2;
    DWORD mediaType2;
    LONG paperSource3;
    DWORD mediaType3;
    // A printer fact like those among the base fields, filled by ReadFact only while it is
    // Invalid.
    MaxResolution maxResolution;
    DWORD paperBC8;
    DWORD resolutionOverride;
    WCHAR resolutionName[256];
    WCHAR paperNames[3][50];
    DWORD a4Locale;

    // Runs from 0xF00 to 0x10FF. A new field can take its bytes from here as long as this array
    // shrinks by the same amount and base1100 stays at 0x1100.
    BYTE unassigned[512];

    WCHAR base1100[82];           // a base field
    // 3 * 4 * 2 DWORDs are 96 bytes, from 0x11A4 up to trueTypeMode at 0x1204.
    DWORD duplexImages[3][4][2];  // the duplex picture section: three records of four pairs

    // More base fields
    TrueTypeMode trueTypeMode;
    LONG base1208;
    char appName[16];

    // These 100 bytes from 0x121C end the block at 0x1280, which is 4736.
    DWORD uiFlags[25];  // of the layout section
};

// When one of these checks fails, the field list has to give way, not the number: the figures are
// the stored format.
static_assert(sizeof(PrivateDevMode) == 4736);
static_assert(offsetof(PrivateDevMode, printerCode) == 0x00C);
static_assert(offsetof(PrivateDevMode, colorModeKind) == 0x010);
static_assert(offsetof(PrivateDevMode, pdlType) == 0x014);
static_assert(offsetof(PrivateDevMode, printProcessorKind) == 0x018);
static_assert(offsetof(PrivateDevMode, spoolKind) == 0x024);
static_assert(offsetof(PrivateDevMode, pageOrientation) == 0x030);
static_assert(offsetof(PrivateDevMode, pageDuplex) == 0x032);
static_assert(offsetof(PrivateDevMode, scalePercent) == 0x034);
static_assert(offsetof(PrivateDevMode, publicCopies) == 0x036);
static_assert(offsetof(PrivateDevMode, publicCollate) == 0x038);
static_assert(offsetof(PrivateDevMode, publicTTOption) == 0x03A);
static_assert(offsetof(PrivateDevMode, publicColor) == 0x03C);
static_assert(offsetof(PrivateDevMode, publicICMMethod) == 0x040);
static_assert(offsetof(PrivateDevMode, publicICMIntent) == 0x044);
static_assert(offsetof(PrivateDevMode, publicFormName) == 0x048);
static_assert(offsetof(PrivateDevMode, page68) == 0x068);
static_assert(offsetof(PrivateDevMode, option6C) == 0x06C);
// Fields without a check of their own are held by their neighbours: the 14 DWORDs from 0x06C have
// to end at 0x0A4.
static_assert(offsetof(PrivateDevMode, monochrome) == 0x0A4);
static_assert(offsetof(PrivateDevMode, watermarkName) == 0x0AC);
static_assert(offsetof(PrivateDevMode, watermarkText) == 0x2AC);
static_assert(offsetof(PrivateDevMode, watermarkFaceName) == 0x4AC);
static_assert(offsetof(PrivateDevMode, watermarkAngle) == 0x6AC);
static_assert(offsetof(PrivateDevMode, watermarkSize) == 0x6B0);
static_assert(offsetof(PrivateDevMode, watermarkUseAngle) == 0x6B4);
static_assert(offsetof(PrivateDevMode, watermarkPattern) == 0x6B8);
static_assert(offsetof(PrivateDevMode, watermarkStyle) == 0x6BC);
static_assert(offsetof(PrivateDevMode, watermarkColor) == 0x6C0);
static_assert(offsetof(PrivateDevMode, watermarkInk) == 0x6C4);
static_assert(offsetof(PrivateDevMode, watermarkColor2) == 0x6C8);
static_assert(offsetof(PrivateDevMode, watermarkOn) == 0x6D4);
static_assert(offsetof(PrivateDevMode, fitToPaper) == 0x6D8);
static_assert(offsetof(PrivateDevMode, fitToPaperSize) == 0x6DC);
static_assert(offsetof(PrivateDevMode, fitScale) == 0x6E0);
static_assert(offsetof(PrivateDevMode, zoomPercent) == 0x6E4);
static_assert(offsetof(PrivateDevMode, watermarkFirstPageOnly) == 0x6E8);
static_assert(offsetof(PrivateDevMode, scaleFactor) == 0x6EC);
static_assert(offsetof(PrivateDevMode, layout6F4) == 0x6F4);
static_assert(offsetof(PrivateDevMode, rotate180) == 0x6FC);
static_assert(offsetof(PrivateDevMode, booklet) == 0x700);
static_assert(offsetof(PrivateDevMode, pagesPerSheetIndex) == 0x704);
static_assert(offsetof(PrivateDevMode, bindingFlag) == 0x70C);
static_assert(offsetof(PrivateDevMode, manualDuplexOn) == 0x710);
static_assert(offsetof(PrivateDevMode, autoManualDuplex) == 0x724);
static_assert(offsetof(PrivateDevMode, jobRetentionInstalled) == 0x728);
static_assert(offsetof(PrivateDevMode, pinRequired) == 0x730);
static_assert(offsetof(PrivateDevMode, pin) == 0x734);
static_assert(offsetof(PrivateDevMode, jobUserName) == 0x738);
static_assert(offsetof(PrivateDevMode, customJobName) == 0x93A);
static_assert(offsetof(PrivateDevMode, retentionMode) == 0xB3C);
static_assert(offsetof(PrivateDevMode, userNameRule) == 0xB78);
static_assert(offsetof(PrivateDevMode, customJobNameOn) == 0xB88);
static_assert(offsetof(PrivateDevMode, paperSource0) == 0xB90);
static_assert(offsetof(PrivateDevMode, mediaType0) == 0xB94);
static_assert(offsetof(PrivateDevMode, paperSource1) == 0xB9C);
static_assert(offsetof(PrivateDevMode, mediaType1) == 0xBA0);
static_assert(offsetof(PrivateDevMode, paperSource2) == 0xBB4);
static_assert(offsetof(PrivateDevMode, mediaType2) == 0xBB8);
static_assert(offsetof(PrivateDevMode, paperSource3) == 0xBBC);
static_assert(offsetof(PrivateDevMode, mediaType3) == 0xBC0);
static_assert(offsetof(PrivateDevMode, maxResolution) == 0xBC4);
static_assert(offsetof(PrivateDevMode, resolutionOverride) == 0xBCC);
static_assert(offsetof(PrivateDevMode, resolutionName) == 0xBD0);
static_assert(offsetof(PrivateDevMode, paperNames) == 0xDD0);
static_assert(offsetof(PrivateDevMode, a4Locale) == 0xEFC);
static_assert(offsetof(PrivateDevMode, base1100) == 0x1100);
static_assert(offsetof(PrivateDevMode, duplexImages) == 0x11A4);
static_assert(offsetof(PrivateDevMode, trueTypeMode) == 0x1204);
static_assert(offsetof(PrivateDevMode, base1208) == 0x1208);
static_assert(offsetof(PrivateDevMode, appName) == 0x120C);
static_assert(offsetof(PrivateDevMode, uiFlags) == 0x121C);

// The printer or the job has no colour.
inline bool IsMonochrome(const PrivateDevMode& devMode) {
    // A colour mode that is still Invalid does not count as monochrome, and neither does a stored
    // `monochrome` of 2.
    return devMode.colorModeKind == ColorModeKind::Monochrome || devMode.monochrome == 1;
}

}  // namespace oem
