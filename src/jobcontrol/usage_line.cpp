// The checksums and codes of the USAGE line.
#include "jobcontrol/usage_line.h"

#include "plugin/core/spooler.h"
#include "plugin/core/system.h"

namespace oem {
namespace {

DWORD Crc16Update(DWORD crc, BYTE byte, DWORD polynomial) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ polynomial : crc >> 1;
    return crc;
}

// CRC-16/ARC, with 0 sent as all ones.
DWORD Crc16String(std::string_view text) {
    DWORD crc = 0;
    for (const BYTE byte : BytesOf(text)) crc = Crc16Update(crc, byte, 0xA001);
    return crc != 0 ? crc : 0xFFFFFFFF;
}

// Appends nothing without the job's record; false when the name cannot be converted.
bool AppendMachineChecksum(UsageLine& line, HANDLE printer, DWORD jobId) {
    const auto job = GetJobInfo2(printer, jobId);
    if (!job) return true;
    WideView machine = ViewOf(job->pMachineName);
    const auto name = WideToMultiByteAlloc(NextToken(machine, TEXT("\\")), CP_UTF8);
    if (!name) return false;
    line.Append(Hex(Crc16String(name.view())));
    return true;
}

DWORD GetApplicationChecksum(const PrivateDevMode& devMode) {
    auto name = TextBuffer<char, sizeof devMode.appName + 1>::Of(FieldView(devMode.appName));
    name.MakeUpper();
    return Crc16String(name.view());
}

DWORD GetLayoutFlags(const DeviceState& state, const PrivateDevMode& devMode,
                     const DEVMODEW& publicDM) {
    enum : DWORD { kScaled = 0x01, kNUp = 0x02, kPoster = 0x04, kDuplex = 0x08, kBooklet = 0x10 };
    const bool maker = devMode.printProcessorKind == PrintProcessorKind::Maker;
    const bool known = devMode.printProcessorKind != PrintProcessorKind::Other;
    const bool booklet = devMode.booklet != 0;
    const bool scaled = devMode.zoomPercent != 100 || (!booklet && devMode.fitToPaper != 0);
    const bool duplex = publicDM.dmDuplex != DMDUP_SIMPLEX || devMode.pageDuplex != DMDUP_SIMPLEX;

    DWORD flags = 0;
    if (maker && scaled) flags |= kScaled;
    if (known && !booklet && devMode.pagesPerSheetIndex != 1) flags |= kNUp;
    if (maker && state.posterPrinting) flags |= kPoster;
    if (!booklet && duplex) flags |= kDuplex;
    if (known && booklet) flags |= kBooklet;
    return flags;
}

// Only Windows 5.0 to 5.2 have a code.
std::string_view GetOsVersionCode() {
    static constexpr std::string_view kByMinorVersion[] = {"08", "20", "40"};
    OSVERSIONINFOW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    const bool known = GetVersionExW(&version) && version.dwMajorVersion == 5 &&
                       version.dwMinorVersion < std::size(kByMinorVersion);
    return known ? kByMinorVersion[version.dwMinorVersion] : "";
}

std::string_view GetPortCode(PortKind kind) {
    if (IsCabled(kind)) return "01";
    return kind == PortKind::File ? "04" : "02";
}

}  // namespace

std::optional<UsageLine> BuildPjlUsage(const DeviceState& state, const PrivateDevMode& devMode,
                                       const DEVMODEW& publicDM, HANDLE printer, WideView option) {
    if (printer == nullptr) return std::nullopt;
    const auto keyword = WideToMultiByteAlloc(option, CP_UTF8);
    if (!keyword) return std::nullopt;

    auto line = UsageLine::Of("@PJL USAGE = ", keyword.view(), ',');
    if (!AppendMachineChecksum(line, printer, state.jobId)) return std::nullopt;
    line.Append(',', Hex(GetApplicationChecksum(devMode)));
    line.Append(',', Hex(GetLayoutFlags(state, devMode, publicDM)));
    line.Append(',', GetOsVersionCode());
    line.Append(',', GetPortCode(GetPortKind(printer)), "\r\n");
    if (line.overflowed()) return std::nullopt;
    return line;
}

}  // namespace oem
