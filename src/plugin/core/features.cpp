// Reading features from Unidrv, and the print path from the spooler.
#include "plugin/core/features.h"

#include "plugin/core/spooler.h"

namespace oem {
// Asks Unidrv's helper for the keyword of a feature's selected option and turns it into a flag or
// an enumeration value. Every feature read goes through GetFeatureSetting, so the device's state
// and its helper must be in place first; without them each feature looks absent. Printer facts and
// the print path go into the private devmode, per-device settings into the device state. The print
// path comes from the queue's spooler record instead: the processor first, since the spool kind
// depends on it.
inline namespace OemHelper {
namespace {

// Leaves `field` as it was unless the feature selects one of the rows.
template <class Enumeration>
void ReadOption(DEVOBJ& device, const WCHAR* feature, std::span<const WideView> group,
                Enumeration& field) {
    // The row number becomes the value, so "CVK1250", row 3 of kPrinterCode, gives
    // PrinterCode::CVK1250.
    if (const auto row = GetFeatureOptionIndex(device, feature, group)) field = Enumeration{*row};
}

// A printer fact is read once in the life of a devmode.
template <class Enumeration>
void ReadFact(DEVOBJ& device, const WCHAR* feature, std::span<const WideView> group,
              Enumeration& field) {
    // Zero stands for not yet read. Row 0 also gives zero, so such a fact is asked for again at
    // the next call.
    if (field == Enumeration{}) ReadOption(device, feature, group, field);
}

bool HasManualDuplex(DEVOBJ& device) {
    const FeatureSetting setting = GetFeatureSetting(device, TEXT("ManualDuplex"));
    // An absent feature counts as no; a keyword other than these two counts as yes.
    return setting && !setting.Is(TEXT("NOTINSTALLED")) && !setting.Is(TEXT("FALSE"));
}

// The queue names its print processor without the ".DLL" of the module.
PrintProcessorKind GetPrintProcessorKind(WideView name) {
    if (EqualsNoCase(name, TEXT("CVJMW555"))) return PrintProcessorKind::Maker;
    if (EqualsNoCase(name, TEXT("WINPRINT"))) return PrintProcessorKind::Standard;
    return PrintProcessorKind::Other;
}

// A server whose print processor lists a single datatype takes nothing but RAW.
bool IsRawOnlyServer(const PRINTER_INFO_2W& queue) {
    // A local queue has no server name. A failed query below likewise answers false.
    if (ViewOf(queue.pServerName).empty()) return false;
    DWORD count = 0;
    const auto datatypes =
        QuerySizeFirst<DATATYPES_INFO_1W>([&](BYTE* buffer, DWORD size, DWORD& needed) {
            return EnumPrintProcessorDatatypesW(queue.pServerName, queue.pPrintProcessor, 1, buffer,
                                                size, &needed, &count);
        });
    return datatypes && count == 1;
}

SpoolKind GetSpoolKind(const PRINTER_INFO_2W& queue, PrintProcessorKind processor) {
    // One reason for Raw is enough, whatever the processor: the maker's processor on port FILE:
    // still gives Raw. The server is asked last, so the cheaper tests can spare that call.
    const bool raw =
        ContainsNoCase(ViewOf(queue.pPortName), TEXT("FILE:")) ||
        (queue.Attributes & (PRINTER_ATTRIBUTE_DIRECT | PRINTER_ATTRIBUTE_RAW_ONLY)) != 0 ||
        processor == PrintProcessorKind::Other || IsRawOnlyServer(queue);
    if (raw) return SpoolKind::Raw;
    return processor == PrintProcessorKind::Maker ? SpoolKind::MakerProcessor
                                                  : SpoolKind::StandardProcessor;
}

void DetectPrintPath(HANDLE printer, PrivateDevMode& devMode) {
    if (printer == nullptr) return;
    const auto record = GetPrinterInfo2Ex(printer);
    // A failed query leaves an empty record: no processor name gives Other, and Other gives Raw.
    // The copy's strings still point into `record`, which has to outlive it.
    const PRINTER_INFO_2W queue = record ? *record : PRINTER_INFO_2W{};
    devMode.printProcessorKind = GetPrintProcessorKind(ViewOf(queue.pPrintProcessor));
    devMode.spoolKind = GetSpoolKind(queue, devMode.printProcessorKind);
}

}  // namespace

FeatureSetting GetFeatureSetting(DEVOBJ& device, const WCHAR* feature) {
    constexpr int kSize = 256;
    const DeviceState* state = StateOf(device);
    if (state == nullptr || state->helper == nullptr) return {};

    char name[kSize];
    if (WideCharToMultiByte(CP_ACP, 0, feature, -1, name, kSize, nullptr, nullptr) == 0) return {};

    char keyword[kSize] = {};  // a call that fails leaves it empty
    DWORD needed = 0;
    DWORD optionCount = 0;
    state->helper->DrvGetDriverSetting(&device, name, keyword, kSize, &needed, &optionCount);
    // Without a terminator in its 256 bytes the keyword is rejected, because the conversion below
    // reads up to the terminator.
    if (keyword[0] == 0 || FieldView(keyword).size() == kSize) return {};

    FeatureSetting setting;
    if (MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, keyword, -1, setting.keyword_, kSize) == 0) {
        return {};
    }
    return setting;
}

std::optional<DWORD> GetFeatureOptionIndex(DEVOBJ& device, const WCHAR* feature,
                                           std::span<const WideView> group) {
    const FeatureSetting setting = GetFeatureSetting(device, feature);
    // An empty keyword is in none of the OptionNameTable groups, so an absent feature also ends in
    // nullopt.
    const auto row = std::find(group.begin(), group.end(), setting.keyword());
    if (row == group.end()) return std::nullopt;
    return static_cast<DWORD>(row - group.begin());
}

void ReadDevModeFeatureSettings(DEVOBJ& device, PrivateDevMode& devMode) {
    using namespace OptionNameTable;
    ReadFact(device, TEXT("CVPrinterCode"), kPrinterCode, devMode.printerCode);
    ReadFact(device, TEXT("CVColorMode"), kColorModeKind, devMode.colorModeKind);
    ReadFact(device, TEXT("CVPDLType"), kPdlType, devMode.pdlType);
    ReadFact(device, TEXT("CVMaxResolution"), kMaxResolution, devMode.maxResolution);

    devMode.jobRetentionInstalled = GetFeatureSetting(device, TEXT("JobRetention")).IsInstalled();
    // A missing feature leaves trueTypeMode alone; a keyword other than TTModeBitmap means
    // Outline.
    if (const auto mode = GetFeatureSetting(device, TEXT("TTAsBitmapsSetting"))) {
        devMode.trueTypeMode =
            mode.Is(TEXT("TTModeBitmap")) ? TrueTypeMode::Bitmap : TrueTypeMode::Outline;
    }
    DetectPrintPath(device.hPrinter, devMode);
    // Clears flags that a stored devmode may bring along to a printer without the feature.
    if (!HasManualDuplex(device)) devMode.manualDuplexOn = devMode.autoManualDuplex = 0;
}

void ReadPdevFeatureSettings(DEVOBJ& device, DeviceState& state) {
    using namespace OptionNameTable;
    state.textAsBlack = GetFeatureSetting(device, TEXT("TextAsBlack")).IsTrue();
    ReadOption(device, TEXT("CVJobAccounting"), kJobAccounting, state.jobAccounting);
    ReadOption(device, TEXT("CVPJLEncoding"), kPjlEncoding, state.pjlEncoding);

    state.posterPrinting = GetFeatureSetting(device, TEXT("CVPosterPrinting")).IsTrue();
    if (state.posterPrinting) {
        ReadOption(device, TEXT("CVPosterPrintingOption"), kPosterOption, state.posterOption);
    }
}

}  // namespace OemHelper
}  // namespace oem
