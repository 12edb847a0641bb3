// Gathering the versions and names of the COMMENT lines.
#include "jobcontrol/comment_lines.h"

#include "jobcontrol/pjl.h"
#include "jobcontrol/registry.h"
#include "jobcontrol/sanitizer.h"
#include "plugin/core/driver_services.h"
#include "plugin/core/spooler.h"

namespace oem {
namespace {

constexpr std::string_view kComment = "@PJL COMMENT ";

std::optional<FileVersion> GetPluginVersion(const DRIVER_INFO_3W& driver) {
    const WCHAR* path = FindDependentFile(driver, [](const WCHAR* file) {
        return SplitPathFileName(file).upperName.view() == TEXT("CVJ4T417.DLL");
    });
    return path != nullptr ? GetFileVersionString(path) : std::nullopt;
}

std::optional<FileVersion> GetUnidrvVersion(const DRIVER_INFO_3W& driver) {
    const auto [path, name] = SplitPathFileName(driver.pDriverPath);
    const bool unidrv =
        ContainsNoCase(name.view(), TEXT("UNIDRV")) && ContainsNoCase(name.view(), TEXT(".DLL"));
    return unidrv ? GetFileVersionString(path) : std::nullopt;
}

// As in "Windows XP 5.1.2600.1".
std::optional<PjlText> DescribeWindows() {
    const auto productName = GetWindowsProductName();
    if (!productName) return std::nullopt;
    const auto product = ToQuotableAnsi(productName->view());

    OSVERSIONINFOEXW os = {};
    os.dwOSVersionInfoSize = sizeof os;
    if (!product || !GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&os))) return std::nullopt;
    return PjlText::Of(product.view(), ' ', Decimal(os.dwMajorVersion), '.',
                       Decimal(os.dwMinorVersion), '.', Decimal(os.dwBuildNumber), '.',
                       Decimal(os.wProductType));
}

bool AppendSoftwareComment(PjlText& lines, HANDLE printer, const JOB_INFO_2W& job) {
    const auto driver = GetDriverInfo3(printer);
    if (!driver) return false;
    const auto plugin = GetPluginVersion(*driver);
    const auto unidrv = GetUnidrvVersion(*driver);
    const auto windows = DescribeWindows();
    const auto printerName = ToQuotableAnsi(ViewOf(job.pPrinterName));
    if (!plugin || !unidrv || !windows || !printerName) return false;

    AppendQuotedLine(lines, kComment, printerName.view(), " (", plugin->view(), "); ",
                     windows->view(), "; Unidrv ", unidrv->view());
    return true;
}

// Sanitizes the document name within `job`, which is our own copy.
bool AppendOwnerComment(PjlText& lines, const DeviceState& state, JOB_INFO_2W& job) {
    constexpr std::size_t kLongestDocumentName = 75;
    SanitizePjlString({job.pDocument, ViewOf(job.pDocument).size()}, state.pjlEncoding);
    const auto document = WideToMultiByteAlloc(ViewOf(job.pDocument), CP_UTF8);
    const auto user = WideToMultiByteAlloc(FieldView(state.userName), CP_UTF8);
    SYSTEMTIME date;
    if (!document || !user || !SystemTimeToTzSpecificLocalTime(nullptr, &job.Submitted, &date)) {
        return false;
    }

    AppendQuotedLine(lines, kComment, "Username: ", user.view(),
                     "; App Filename: ", CutUtf8(document.view(), kLongestDocumentName), "; ",
                     Decimal(date.wMonth), '-', Decimal(date.wDay), '-', Decimal(date.wYear));
    return true;
}

}  // namespace

void SendJobCommentPJL(DEVOBJ& device, const DeviceState& state) {
    const auto job = GetJobInfo2(device.hPrinter, state.jobId);
    PjlText lines;
    if (job && AppendSoftwareComment(lines, device.hPrinter, *job) &&
        AppendOwnerComment(lines, state, *job) && !lines.overflowed()) {
        WriteSpoolBuf(device, BytesOf(lines.view()));
    }
}

}  // namespace oem
