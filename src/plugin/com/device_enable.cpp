// Filling a new device's state from the printer's features and from what Unidrv reports to GDI.
#include "plugin/com/device_enable.h"

#include <utility>

#include "plugin/com/hook_table.h"
#include "plugin/core/features.h"
#include "plugin/core/system.h"

namespace oem {
namespace {

// Creates, carries over and frees the plug-in's state for one device. EnableDevice hangs a
// zero-filled DeviceState on the device before anything else, since the feature lookups go through
// it, and then reads the printer's features into it. GDIINFO is input as well as output: its
// margins are recorded first and may then be rewritten for GDI, along with its colour figures. On
// success the device owns the state until OEMDisablePDEV; on failure the state is freed and
// pdevOEM is null. OEMResetPDEV copies only the job and feature parts between two enabled devices.
bool IsTrue(DEVOBJ& device, const WCHAR* feature) {
    return GetFeatureSetting(device, feature).IsTrue();
}

// Along one axis, GDI gets margins of a sixth of an inch, while our own record of the printable
// area gets the wider of the printer's two margins on both sides.
void EmulateMargins(LONG paper, ULONG dpi, LONG& gdiOffset, ULONG& gdiExtent, LONG& offset,
                    LONG& extent) {
    const auto size = static_cast<ULONG>(paper);
    const auto leading = static_cast<ULONG>(gdiOffset);
    // Must come before gdiOffset and gdiExtent are overwritten. With paper 5100, leading margin
    // 100 and extent 4850, the trailing margin is 150 and is the wider one, so our record becomes
    // offset 150 and extent 4800.
    const ULONG wider = std::max<ULONG>(leading, size - gdiExtent - leading);
    offset = static_cast<LONG>(wider);
    extent = static_cast<LONG>(size - 2 * wider);

    // Multiplies before dividing, as 200 / 1200 alone would be 0 in integers. At 600 dpi the
    // offset is 100, and paper of 5100 leaves GDI an extent of 4900.
    gdiOffset = static_cast<LONG>(dpi * 200) / 1200;
    gdiExtent = size - 2 * static_cast<ULONG>(gdiOffset);
}

void ReadPrintableArea(DEVOBJ& device, DeviceState& state, GDIINFO& gdi) {
    // These copies stand unless the margins are emulated, in which case EmulateMargins replaces
    // all four, one axis per call.
    state.printableOffsetX = gdi.ptlPhysOffset.x;
    state.printableOffsetY = gdi.ptlPhysOffset.y;
    state.printableWidth = static_cast<LONG>(gdi.ulHorzRes);
    state.printableHeight = static_cast<LONG>(gdi.ulVertRes);

    // The margin features are read for simplex only and the scaling feature for duplex only. When
    // the printer has no scaling feature, autoDuplexScaling keeps its earlier value, which is
    // neither of the two set here by a read.
    if (device.pPublicDM->dmDuplex == DMDUP_SIMPLEX) {
        state.emulateMargins = IsTrue(device, TEXT("CVEmulateOrbitonMargins"));
        state.symmetricMargins = IsTrue(device, TEXT("CVSymmetricMargins"));
    } else if (const auto scaling = GetFeatureSetting(device, TEXT("CVAutoDuplexScaling"))) {
        state.autoDuplexScaling = scaling.IsTrue() ? AutoDuplexScaling::On : AutoDuplexScaling::Off;
    }
    if (state.emulateMargins) {
        EmulateMargins(gdi.szlPhysSize.cx, gdi.ulLogPixelsX, gdi.ptlPhysOffset.x, gdi.ulHorzRes,
                       state.printableOffsetX, state.printableWidth);
        EmulateMargins(gdi.szlPhysSize.cy, gdi.ulLogPixelsY, gdi.ptlPhysOffset.y, gdi.ulVertRes,
                       state.printableOffsetY, state.printableHeight);
    }
}

// The keyword reads as in "8_14".
void ReadCustomRange(DEVOBJ& device, DeviceState& state) {
    const FeatureSetting range = GetFeatureSetting(device, TEXT("ActualCustomRange"));
    WideView rest = range.keyword();
    // Both calls consume the same `rest`, so their order decides which number is which: "8_14"
    // gives 8 and then 14.
    state.customRangeFirst = ParseInteger(NextToken(rest, TEXT("_")));
    state.customRangeSecond = ParseInteger(NextToken(rest, TEXT("_")));
}

void ReadManualDuplexSettings(DEVOBJ& device, DeviceState& state) {
    state.mapManualFeedToTray1 = IsTrue(device, TEXT("CVMapManualFeedToTray1"));
    state.manualDuplexModal =
        GetFeatureSetting(device, TEXT("CVManualDuplexDialogModel")).Is(TEXT("Modal"));

    const FeatureSetting order = GetFeatureSetting(device, TEXT("CVManualDuplexPageOrder"));
    // Any keyword but OddPagesFirst means even pages first.
    state.manualDuplexPageOrder =
        order.Is(TEXT("OddPagesFirst")) ? PageOrder::OddPagesFirst : PageOrder::EvenPagesFirst;

    // Unless the description says, the user turns the stack when the printer cannot turn the page.
    const FeatureSetting rotate = GetFeatureSetting(device, TEXT("CVManualDuplexPageRotate"));
    // The rotation feature decides alone when it is present, so a keyword other than UserRotate
    // gives false even if the printer cannot rotate.
    state.manualDuplexUserRotate = rotate ? rotate.Is(TEXT("UserRotate"))
                                          : !GetFeatureSetting(device, TEXT("CVOrientRotate180"));
}

JpegMode ReadJpegMode(DEVOBJ& device) {
    const FeatureSetting setting = GetFeatureSetting(device, TEXT("JPEGEnable"));
    if (setting.Is(TEXT("Auto"))) return JpegMode::Auto;
    if (setting.Is(TEXT("Best"))) return JpegMode::Best;
    // A keyword that is none of the three turns JPEG off.
    return setting.Is(TEXT("Maximum")) ? JpegMode::Maximum : JpegMode::Off;
}

// Two applications misprint with the colour depth that Unidrv reports.
void ApplyApplicationWorkarounds(const PrivateDevMode& devMode, GDIINFO& gdi) {
    const std::string_view application = FieldView(devMode.appName);
    if (ContainsNoCase(application, "PHOTOSHP") && IsMonochrome(devMode)) gdi.cBitsPixel = 8;
    if (ContainsNoCase(application, "POWERPNT")) {
        gdi.ulNumColors = std::max<ULONG>(gdi.ulNumColors, 256);
        // A count whose low 16 bits are all zero looks like 0 to code that reads only those bits.
        // One less avoids that: 16777216 becomes 16777215, whose low word is 65535.
        if (LOWORD(gdi.ulNumColors) == 0) --gdi.ulNumColors;
    }
}

void OEMEnablePDEV(DEVOBJ& device, DeviceState& state, GDIINFO& gdiInfo,
                   const DRVENABLEDATA& unidrvTable) {
    // Runs before the reads below, so that a value they set is not reset again.
    StartJobAfresh(device, state, *DevModeOf(device));
    state.unidrvFunctions = FindUnidrvFunctions(unidrvTable);
    state.outputOrderReverse = IsTrue(device, TEXT("CVOutputOrderReverse"));
    // The presence of the feature is what counts here, not its keyword as with IsTrue.
    state.passThroughAllowed =
        static_cast<bool>(GetFeatureSetting(device, TEXT("CVPCL6PassThrough")));
    ReadPrintableArea(device, state, gdiInfo);
    ReadCustomRange(device, state);
    ReadManualDuplexSettings(device, state);
    state.mopier = GetFeatureSetting(device, TEXT("DeviceIsMopier")).IsInstalled();
    state.jpegMode = ReadJpegMode(device);
    ApplyApplicationWorkarounds(*DevModeOf(device), gdiInfo);
    state.smartDuplexSinglePage = IsTrue(device, TEXT("CVSmartDuplexSinglePageJob"));
    state.smartDuplexOddPage = IsTrue(device, TEXT("CVSmartDuplexOddPageJob"));
    state.shiftMarginsForRotate180 = IsTrue(device, TEXT("CVShiftMarginsForOrientRotate180"));
}

}  // namespace

DeviceState* EnableDevice(DEVOBJ& device, IPrintOemDriverUni* helper, GDIINFO* gdiInfo,
                          const DRVENABLEDATA* unidrvTable) {
    // Cleared first, so that the early returns below leave no stale pointer for OEMDisablePDEV to
    // free.
    device.pdevOEM = nullptr;
    auto state = LocalBlock<DeviceState>::Allocate();
    if (!state) return nullptr;
    // Both are needed by the feature reads that follow: the private devmode receives settings, and
    // the helper is stored in the state for them.
    if (device.pOEMDM == nullptr || helper == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }

    device.pdevOEM = state.get();  // features are read through the device object
    state->helper = helper;
    // These two reads run before the GDI records are checked, so what the first stores in the
    // private devmode stays there even if this call then fails.
    ReadDevModeFeatureSettings(device, *DevModeOf(device));
    ReadPdevFeatureSettings(device, *state);
    if (device.pPublicDM == nullptr || gdiInfo == nullptr || unidrvTable == nullptr ||
        unidrvTable->pdrvfn == nullptr) {
        // `state` frees the block on return, so the device must let go of it first or
        // OEMDisablePDEV would free it a second time.
        device.pdevOEM = nullptr;
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    OEMEnablePDEV(device, *state, *gdiInfo, *unidrvTable);
    // Gives up ownership without freeing. The device already holds the same pointer, and
    // OEMDisablePDEV later frees it with LocalFree, the counterpart of LocalBlock's LocalAlloc.
    return state.release();
}

void OEMResetPDEV(const DEVOBJ& oldDevice, DEVOBJ& newDevice) {
    const DeviceState* from = StateOf(oldDevice);
    DeviceState* to = StateOf(newDevice);
    if (from == nullptr || to == nullptr) return;
    // The casts limit each assignment to one base part. Assigning the whole DeviceState would also
    // replace the new device's helper, margins and other settings that EnableDevice has just read.
    static_cast<CarriedJob&>(*to) = *from;
    static_cast<CarriedFeatures&>(*to) = *from;
}

void OEMDisablePDEV(DEVOBJ& device) {
    // Takes the pointer out before freeing it, so a second call frees null, which does nothing.
    LocalFree(std::exchange(device.pdevOEM, nullptr));
}

}  // namespace oem
