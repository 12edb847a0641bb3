// The record in which the job-information and printable-area escapes report a job's settings.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Shared with callers outside the plug-in. Each field is a copy of the one of the same name in
// PrivateDevMode or DeviceState.
struct JobInfoBlock {
    DWORD fitToPaper;
    LONG fitToPaperSize;
    DWORD fitScale;
    DWORD zoomPercent;
    DWORD watermarkOn;
    DWORD watermarkFirstPageOnly;
    DWORD reserved018;
    LONG customRangeFirst;
    LONG customRangeSecond;
    WCHAR watermarkName[256];
    WCHAR watermarkText[256];
    WCHAR watermarkFaceName[256];
    LONG watermarkAngle;
    LONG watermarkSize;
    DWORD watermarkUseAngle;
    DWORD watermarkPattern;
    WatermarkStyle watermarkStyle;
    DWORD watermarkColor;
    DWORD watermarkInk;
    DWORD watermarkColor2;
    PdlType pdlType;
    DWORD layout6F4;
    DWORD layout6F8;
    DWORD rotate180;
    DWORD booklet;
    AutoDuplexScaling autoDuplexScaling;
    DWORD emulateMargins;
    DWORD symmetricMargins;
    LONG printableWidth;
    LONG printableHeight;
    LONG printableOffsetX;
    LONG printableOffsetY;
    DWORD layout708;
    DWORD bindingFlag;
    DWORD manualDuplexOn;
    DWORD layout714;
    DWORD layout718;
    DWORD layout71C;
    DWORD layout720;
    PageOrder manualDuplexPageOrder;
    DWORD manualDuplexModal;
    DWORD mapManualFeedToTray1;
    DWORD manualDuplexUserRotate;
    DWORD smartDuplexSinglePage;
    DWORD smartDuplexOddPage;
    DWORD reserved6A8;
    DWORD shiftMarginsForRotate180;
    DWORD posterPrinting;
    PosterOption posterOption;
    DWORD uiFlags[25];
    DWORD paperB98;
    LONG paperSource1;
    DWORD mediaType1;
    LONG paperBA4;
    LONG paperSource2;
    DWORD mediaType2;
    LONG paperSource3;
    DWORD mediaType3;
    DWORD outputOrderReverse;
    DWORD mopier;
    DWORD reserved744;
};

static_assert(sizeof(JobInfoBlock) == 1864);
static_assert(offsetof(JobInfoBlock, fitToPaper) == 0x000);
static_assert(offsetof(JobInfoBlock, fitToPaperSize) == 0x004);
static_assert(offsetof(JobInfoBlock, fitScale) == 0x008);
static_assert(offsetof(JobInfoBlock, zoomPercent) == 0x00C);
static_assert(offsetof(JobInfoBlock, watermarkOn) == 0x010);
static_assert(offsetof(JobInfoBlock, watermarkFirstPageOnly) == 0x014);
static_assert(offsetof(JobInfoBlock, customRangeFirst) == 0x01C);
static_assert(offsetof(JobInfoBlock, customRangeSecond) == 0x020);
static_assert(offsetof(JobInfoBlock, watermarkName) == 0x024);
static_assert(offsetof(JobInfoBlock, watermarkText) == 0x224);
static_assert(offsetof(JobInfoBlock, watermarkFaceName) == 0x424);
static_assert(offsetof(JobInfoBlock, watermarkAngle) == 0x624);
static_assert(offsetof(JobInfoBlock, watermarkSize) == 0x628);
static_assert(offsetof(JobInfoBlock, watermarkUseAngle) == 0x62C);
static_assert(offsetof(JobInfoBlock, watermarkPattern) == 0x630);
static_assert(offsetof(JobInfoBlock, watermarkStyle) == 0x634);
static_assert(offsetof(JobInfoBlock, watermarkColor) == 0x638);
static_assert(offsetof(JobInfoBlock, watermarkInk) == 0x63C);
static_assert(offsetof(JobInfoBlock, watermarkColor2) == 0x640);
static_assert(offsetof(JobInfoBlock, pdlType) == 0x644);
static_assert(offsetof(JobInfoBlock, layout6F4) == 0x648);
static_assert(offsetof(JobInfoBlock, layout6F8) == 0x64C);
static_assert(offsetof(JobInfoBlock, rotate180) == 0x650);
static_assert(offsetof(JobInfoBlock, booklet) == 0x654);
static_assert(offsetof(JobInfoBlock, autoDuplexScaling) == 0x658);
static_assert(offsetof(JobInfoBlock, emulateMargins) == 0x65C);
static_assert(offsetof(JobInfoBlock, symmetricMargins) == 0x660);
static_assert(offsetof(JobInfoBlock, printableWidth) == 0x664);
static_assert(offsetof(JobInfoBlock, printableHeight) == 0x668);
static_assert(offsetof(JobInfoBlock, printableOffsetX) == 0x66C);
static_assert(offsetof(JobInfoBlock, printableOffsetY) == 0x670);
static_assert(offsetof(JobInfoBlock, layout708) == 0x674);
static_assert(offsetof(JobInfoBlock, bindingFlag) == 0x678);
static_assert(offsetof(JobInfoBlock, manualDuplexOn) == 0x67C);
static_assert(offsetof(JobInfoBlock, layout714) == 0x680);
static_assert(offsetof(JobInfoBlock, layout718) == 0x684);
static_assert(offsetof(JobInfoBlock, layout71C) == 0x688);
static_assert(offsetof(JobInfoBlock, layout720) == 0x68C);
static_assert(offsetof(JobInfoBlock, manualDuplexPageOrder) == 0x690);
static_assert(offsetof(JobInfoBlock, manualDuplexModal) == 0x694);
static_assert(offsetof(JobInfoBlock, mapManualFeedToTray1) == 0x698);
static_assert(offsetof(JobInfoBlock, manualDuplexUserRotate) == 0x69C);
static_assert(offsetof(JobInfoBlock, smartDuplexSinglePage) == 0x6A0);
static_assert(offsetof(JobInfoBlock, smartDuplexOddPage) == 0x6A4);
static_assert(offsetof(JobInfoBlock, shiftMarginsForRotate180) == 0x6AC);
static_assert(offsetof(JobInfoBlock, posterPrinting) == 0x6B0);
static_assert(offsetof(JobInfoBlock, posterOption) == 0x6B4);
static_assert(offsetof(JobInfoBlock, uiFlags) == 0x6B8);
static_assert(offsetof(JobInfoBlock, paperB98) == 0x71C);
static_assert(offsetof(JobInfoBlock, paperSource1) == 0x720);
static_assert(offsetof(JobInfoBlock, mediaType1) == 0x724);
static_assert(offsetof(JobInfoBlock, paperBA4) == 0x728);
static_assert(offsetof(JobInfoBlock, paperSource2) == 0x72C);
static_assert(offsetof(JobInfoBlock, mediaType2) == 0x730);
static_assert(offsetof(JobInfoBlock, paperSource3) == 0x734);
static_assert(offsetof(JobInfoBlock, mediaType3) == 0x738);
static_assert(offsetof(JobInfoBlock, outputOrderReverse) == 0x73C);
static_assert(offsetof(JobInfoBlock, mopier) == 0x740);

// Each writes its own fields and no other byte.
void FillJobInfoFromDevMode(JobInfoBlock& block, const DeviceState& state,
                            const PrivateDevMode& devMode);
void FillJobInfoFromPdev(JobInfoBlock& block, const DeviceState& state);
void FillCustomRange(JobInfoBlock& block, const DeviceState& state);
void FillPrintableArea(JobInfoBlock& block, const DeviceState& state);

}  // namespace oem
