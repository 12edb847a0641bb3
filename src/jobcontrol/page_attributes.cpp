// The Orientation and MediaType attributes.
#include "jobcontrol/page_attributes.h"

#include "pclxl/encoders.h"
#include "plugin/core/features.h"
#include "plugin/core/sheets.h"
#include "plugin/core/spooler.h"
#include "plugin/core/system.h"

namespace oem {
namespace {

// Turned landscape pages would otherwise get the staple in the wrong corner.
bool NeedsStaplingRotation(DEVOBJ& device, const DeviceState& state,
                           const PrivateDevMode& devMode) {
    const FeatureSetting stapling = GetFeatureSetting(device, TEXT("Stapling"));
    return stapling && !stapling.Is(TEXT("NONE")) &&
           devMode.pageOrientation == DMORIENT_LANDSCAPE &&
           TurnsPages(GetEffectivePagesPerSheet(device, state, devMode));
}

bool IsReversed(DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode) {
    const bool reverse =
        IsManualDuplex(state, devMode)
            ? state.manualDuplexDialogPending && NeedsBackSideRotation(state, devMode)
            : NeedsStaplingRotation(device, state, devMode);
    return reverse != (devMode.rotate180 != 0);
}

void WriteOrientation(DEVOBJ& device, Orientation orientation) {
    const UniqueStream stream = OpenSpoolStream(device);
    if (!stream) return;
    PutUByte(*stream, static_cast<BYTE>(orientation));
    PutAttributeId(*stream, Attribute::Orientation);
}

void WriteMediaType(DEVOBJ& device, WideView name) {
    if (name == TEXT(" ")) return;  // how the description lists "unspecified"
    const auto utf8 = WideToMultiByteAlloc(name, CP_UTF8);
    if (!utf8) return;
    const UniqueStream stream = OpenSpoolStream(device);
    if (!stream) return;
    PutUByteArray(*stream, BytesOf(utf8.view()));
    PutAttributeId(*stream, Attribute::MediaType);
}

}  // namespace

bool NeedsBackSideRotation(const DeviceState& state, const PrivateDevMode& devMode) {
    const DWORD pagesPerSheet = GetPagesPerSheet(devMode);
    if (pagesPerSheet == 2 && devMode.booklet != 0) return false;

    // The other binding and turned pages each invert the answer, as landscape does.
    const bool inverted = (devMode.bindingFlag != 0) != TurnsPages(pagesPerSheet);
    switch (state.manualDuplexOrientation) {
        case DMORIENT_PORTRAIT: return !inverted;
        case DMORIENT_LANDSCAPE: return inverted;
        default: return false;
    }
}

void WritePageOrientation(DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode) {
    const bool reversed = IsReversed(device, state, devMode);
    const SHORT paper = device.pPublicDM->dmOrientation;
    if (paper == DMORIENT_PORTRAIT) {
        WriteOrientation(device, reversed ? Orientation::ReversePortrait : Orientation::Portrait);
    } else if (paper == DMORIENT_LANDSCAPE) {
        WriteOrientation(device, reversed ? Orientation::ReverseLandscape : Orientation::Landscape);
    }
}

void WriteMediaTypeName(DEVOBJ& device) {
    const auto queue = GetPrinterInfo2Ex(device.hPrinter);
    if (!queue) return;
    const auto ids = GetMediaTypeIds(queue->pPrinterName, nullptr);
    const auto names = GetMediaTypeNames(queue->pPrinterName, nullptr);
    if (ids.items().size() != names.items().size()) return;

    for (std::size_t i = 0; i < ids.items().size(); ++i) {
        if (ids.items()[i] == device.pPublicDM->dmMediaType) {
            WriteMediaType(device, FieldView(names.items()[i]));
        }
    }
}

}  // namespace oem
