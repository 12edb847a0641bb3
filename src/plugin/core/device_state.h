// Everything the plug-in remembers about one device context.
#pragma once

#include <array>

#include "platform/unidrv.h"
#include "plugin/core/private_devmode.h"

namespace oem {

// The hooked entry points, in the order of HookTable.
enum class Hook {
    CopyBits,
    BitBlt,
    StretchBlt,
    StretchBltROP,
    TextOut,
    StartPage,
    SendPage,
    Escape,
    StartDoc,
    EndDoc,
    NextBand,
    StartBanding,
};
constexpr std::size_t kHookCount = 12;

enum class AutoDuplexScaling : DWORD { Absent, On, Off };
enum class PageOrder : DWORD { OddPagesFirst, EvenPagesFirst };
enum class JobDatatype { Unknown, NotRaw, Raw };
enum class JpegMode { Off, Auto, Best, Maximum };
enum class PageColorSpace { Unknown, Gray, Rgb };

// Where the print processor has placed the current logical page.
struct PageInfo {
    DWORD pageNumber;
    RECTL imageRect;
    RECTL pageRect;
    SHORT orientation;  // 0: nothing was delivered for this page
    DWORD lastPage;
    DWORD rotate90;
};

constexpr std::size_t kMaxWatermarkLength = 255;
constexpr std::size_t kBitmapFontSlotCount = 4;

// Room for a face name of 31 characters in any ANSI code page, a suffix and a slot number.
using SoftFontName = TextBuffer<char, 128>;

enum class GlyphState : BYTE { NotSent, Sent, Blank };

// One bitmap font in the printer: the watermark's text, rendered at one angle.
struct BitmapFontSlot {
    FLOAT angle;
    SHORT orientation;
    LONG fontHeight;
    std::array<GlyphState, kMaxWatermarkLength> glyphs;  // by position in the text

    bool empty() const { return orientation == 0; }
};

// The watermark that the fonts in the printer were made for.
struct SoftFontSource {
    SoftFontName fontName;
    WCHAR text[kMaxWatermarkLength + 1];
    WatermarkStyle style;
};

// A PJL user or job name: 16 characters and a terminator.
constexpr std::size_t kPjlNameSize = 17;

// What a job takes along when a reset replaces its device.
struct CarriedJob {
    DWORD jobId;  // 0 before StartDoc
    JobDatatype jobDatatype;
    DWORD pageCount;  // logical pages started
    WCHAR documentName[256];
    WCHAR userName[kPjlNameSize];
    WCHAR retentionJobName[kPjlNameSize];
    bool jobStorageShown;

    // Manual duplex
    bool manualDuplexActive;                // the job has switched because of its paper
    bool manualDuplexDialogPending = true;  // until the dialog is requested
    bool manualDuplexOrientationGiven;      // by an escape
    SHORT manualDuplexOrientation;

    // The watermark, and its fonts in the printer
    PageInfo pageInfo;
    SoftFontSource softFontSource;
    bool ttFontSent;
    std::array<BYTE, 256> codeTable;  // a character's code in the TrueType font
    std::array<BitmapFontSlot, kBitmapFontSlotCount> bitmapFontSlots;
    std::size_t bitmapFontSlot;  // the one used last
    bool bitmapFontHit;          // it was in the printer already
};

// The fields of the private devmode that a job's escapes overwrite, as the user chose them.
struct DevModeBackup {
    bool taken;
    DWORD manualDuplexOn;
    decltype(PrivateDevMode::jobUserName) jobUserName;
};

// All that lasts for one job: from the escapes before its StartDoc to its EndDoc. The members
// declared here stay behind at a reset, which brings its own devmode.
struct JobState : CarriedJob {
    bool retentionSent;
    PageColorSpace pageColorSpace;  // of the current sheet, in sheet mode
    DevModeBackup devModeBackup;
};

// The features that a device hands to the one that replaces it.
struct CarriedFeatures {
    JobAccounting jobAccounting;
    AutoDuplexScaling autoDuplexScaling;
    bool textAsBlack;
    bool emulateMargins;
    bool symmetricMargins;
    bool outputOrderReverse;
    bool mopier;
    bool smartDuplexSinglePage;
    bool smartDuplexOddPage;
    bool shiftMarginsForRotate180;

    bool manualDuplexModal;
    bool manualDuplexUserRotate;
    bool mapManualFeedToTray1;
    PageOrder manualDuplexPageOrder;
};

// Zero-filled at device enable. The members declared here do not outlive their device.
struct DeviceState : JobState, CarriedFeatures {
    std::array<PFN, kHookCount> unidrvFunctions;
    IPrintOemDriverUni* helper;  // borrowed from the plug-in object

    LONG printableWidth;
    LONG printableHeight;
    LONG printableOffsetX;
    LONG printableOffsetY;
    LONG customRangeFirst;
    LONG customRangeSecond;

    PjlEncoding pjlEncoding;
    JpegMode jpegMode;
    PosterOption posterOption;
    bool posterPrinting;
    bool passThroughAllowed;
};

inline DeviceState* StateOf(const DEVOBJ& device) {
    return static_cast<DeviceState*>(device.pdevOEM);
}

inline PrivateDevMode* DevModeOf(const DEVOBJ& device) {
    return static_cast<PrivateDevMode*>(device.pOEMDM);
}

// The user asked for manual duplex, or the paper did.
inline bool IsManualDuplex(const DeviceState& state, const PrivateDevMode& devMode) {
    return devMode.manualDuplexOn == 1 || state.manualDuplexActive;
}

// Call before overwriting one of the fields in DevModeBackup.
void BackUpDevMode(JobState& job, const PrivateDevMode& devMode);

// Forgets the last job, and undoes what it did to the devmode.
void StartJobAfresh(const DEVOBJ& device, JobState& job, PrivateDevMode& devMode);

// Manual duplex goes by the device's orientation, unless an escape has given the job one.
void FollowPaperOrientation(const DEVOBJ& device, JobState& job);

inline void SetManualDuplexOrientation(JobState& job, SHORT orientation) {
    job.manualDuplexOrientation = orientation;
    job.manualDuplexOrientationGiven = true;
}

}  // namespace oem
