// The modes of the DevMode method, and the public settings that the private ones overrule.
#include "plugin/core/devmode.h"

#include <cstring>
#include <optional>

#include "plugin/core/devmode_sections.h"
#include "plugin/core/system.h"

namespace oem {
inline namespace OemHelper {
namespace {

constexpr OEM_DMEXTRAHEADER kCurrentHeader = {sizeof(PrivateDevMode), kDevModeSignature,
                                              kDevModeVersion};

// A field of an input devmode, which may be missing or end before that field.
std::optional<DWORD> ReadInputField(const void* input, std::size_t offset) {
    if (input == nullptr) return std::nullopt;
    DWORD size = 0;
    std::memcpy(&size, input, sizeof size);
    if (size < offset + sizeof(DWORD)) return std::nullopt;

    DWORD value = 0;
    std::memcpy(&value, static_cast<const BYTE*>(input) + offset, sizeof value);
    return value;
}

std::optional<DWORD> GetOemDevModeVersion(const void* input) {
    return ReadInputField(input, offsetof(OEM_DMEXTRAHEADER, dwVersion));
}

// The input as a record, or null when it is short or of another version.
const PrivateDevMode* CurrentDevMode(const void* input) {
    const bool whole = ReadInputField(input, offsetof(OEM_DMEXTRAHEADER, dwSize)).value_or(0) >=
                       sizeof(PrivateDevMode);
    if (!whole || GetOemDevModeVersion(input) != kDevModeVersion) return nullptr;
    return static_cast<const PrivateDevMode*>(input);
}

bool IsValidDevModeParam(DWORD mode, const OEMDMPARAM& param) {
    if (param.cbSize < sizeof(OEMDMPARAM)) return false;
    if (param.hPrinter == nullptr || param.hModule == nullptr) return false;
    if (param.cbBufSize != 0 && param.pOEMDMOut == nullptr) return false;
    return mode != OEMDM_MERGE || param.pOEMDMIn != nullptr;
}

void ApplyTrueTypeRule(const OEMDMPARAM& param, const PrivateDevMode& out) {
    if (param.pPublicDMOut == nullptr || out.trueTypeMode != TrueTypeMode::Outline) return;
    const PdlType pdlType{
        ReadInputField(param.pOEMDMIn, offsetof(PrivateDevMode, pdlType)).value_or(0)};
    if (pdlType == PdlType::Pcl5 || pdlType == PdlType::Pcl6) {
        param.pPublicDMOut->dmTTOption = DMTT_DOWNLOAD;
    }
}

std::optional<SHORT> ResolutionNamed(WideView name) {
    static constexpr std::pair<WideView, SHORT> kResolutions[] = {{TEXT("1200dpi"), 1200},
                                                                  {TEXT("600dpi"), 600},
                                                                  {TEXT("300dpi"), 300},
                                                                  {TEXT("150dpi"), 150}};
    for (const auto& [keyword, dpi] : kResolutions) {
        if (EqualsNoCase(name, keyword)) return dpi;
    }
    return std::nullopt;
}

void ApplyResolutionOverride(const OEMDMPARAM& param, const PrivateDevMode& out) {
    const ModulePath process = GetModulePath(nullptr);
    if (EqualsNoCase(AfterLast(process.view(), TEXT("\\,")), TEXT("QPW.EXE"))) return;

    const auto dpi = ResolutionNamed(FieldView(out.resolutionName));
    if (!dpi) return;
    if (param.pPublicDMIn != nullptr && param.pPublicDMIn->dmPrintQuality == *dpi) return;
    for (DEVMODEW* publicDM : {param.pPublicDMIn, param.pPublicDMOut}) {
        if (publicDM != nullptr) publicDM->dmPrintQuality = publicDM->dmYResolution = *dpi;
    }
}

void OEMDevModeDefault(const OEMDMPARAM& param, PrivateDevMode& out) {
    out.header = kCurrentHeader;
    DefaultSections(out, param.pPublicDMIn);
}

// The one error code that the plug-in ever sets. Always answers false.
bool FailWithInvalidData() {
    SetLastError(ERROR_INVALID_DATA);
    return false;
}

void OEMDevModeMerge(const OEMDMPARAM& param, PrivateDevMode& out) {
    ApplyTrueTypeRule(param, out);
    MergeSections(out, param.pPublicDMIn, CurrentDevMode(param.pOEMDMIn));
    if (out.resolutionOverride != 0) ApplyResolutionOverride(param, out);
}

void OEMDevModeConvert(const OEMDMPARAM& param, PrivateDevMode& out) {
    OEMDevModeMerge(param, out);
    out.header = kCurrentHeader;  // last, in case input and output are one buffer
}

}  // namespace

bool OEMGetInfo(DWORD kind, void* buffer, DWORD size, DWORD* needed) {
    if (buffer == nullptr || needed == nullptr) return FailWithInvalidData();

    DWORD value = 0;
    switch (kind) {
        case OEMGI_GETSIGNATURE: value = kDevModeSignature; break;
        case OEMGI_GETINTERFACEVERSION: value = PRINTER_OEMINTF_VERSION; break;
        case OEMGI_GETVERSION: value = kDevModeVersion; break;
        default: return false;
    }
    *needed = sizeof value;
    if (size != sizeof value) return false;
    std::memcpy(buffer, &value, sizeof value);
    return true;
}

bool OEMDevMode(DWORD mode, OEMDMPARAM* param) {
    if (param == nullptr) return FailWithInvalidData();
    if (!IsValidDevModeParam(mode, *param)) return false;
    if (mode == OEMDM_SIZE) {
        param->cbBufSize = sizeof(PrivateDevMode);
        return true;
    }
    if (param->cbBufSize < sizeof(PrivateDevMode)) return false;

    auto& out = *static_cast<PrivateDevMode*>(param->pOEMDMOut);
    switch (mode) {
        case OEMDM_DEFAULT: OEMDevModeDefault(*param, out); return true;
        case OEMDM_CONVERT: OEMDevModeConvert(*param, out); return true;
        case OEMDM_MERGE: OEMDevModeMerge(*param, out); return true;
        default: return false;
    }
}

}  // namespace OemHelper
}  // namespace oem
