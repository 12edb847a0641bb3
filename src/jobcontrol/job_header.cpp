// The wording of the job, accounting, born-on and user lines.
#include "jobcontrol/job_header.h"

#include "jobcontrol/registry.h"
#include "jobcontrol/sanitizer.h"
#include "plugin/core/spooler.h"

namespace oem {
namespace {

// "YYYYMMDDhhmmss"
PjlText FormatPjlDateTime(const SYSTEMTIME& time) {
    return PjlText::Of(Decimal(time.wYear), Decimal(time.wMonth, 2), Decimal(time.wDay, 2),
                       Decimal(time.wHour, 2), Decimal(time.wMinute, 2), Decimal(time.wSecond, 2));
}

// A name that begins with a backslash loses two characters, whatever the second is.
WideView WithoutUncPrefix(WideView machine) {
    if (machine.find_first_not_of('\\') == WideView::npos) return {};
    if (machine.front() != '\\') return machine;
    return Tail(machine, StartsSurrogatePair(machine[1]) ? 3 : 2);
}

void AppendPjlJobAttributes(std::string_view user, std::string_view machine,
                            std::string_view domain, std::string_view time, PjlText& text) {
    constexpr std::string_view kHead = "@PJL SET JOBATTR=";
    AppendQuotedLine(text, kHead, "JobAcct1=", user);
    AppendQuotedLine(text, kHead, "JobAcct2=", machine);
    AppendQuotedLine(text, kHead, "JobAcct3=", domain);
    AppendQuotedLine(text, kHead, "JobAcct4=", time);
}

void AppendPjlTimestamp(std::string_view time, PjlText& text) {
    AppendQuotedLine(text, "@PJL SET TIMESTAMP=", time);
}

}  // namespace

void AppendPjlStringCodeSet(PjlText& text) {
    text.Append("@PJL SET STRINGCODESET=UTF8\n");
}

bool AppendPjlJobName(DeviceState& state, PjlText& text) {
    SanitizePjlString(state.documentName, state.pjlEncoding);
    const auto name = WideToMultiByteAlloc(FieldView(state.documentName), CP_UTF8);
    if (!name) return false;
    AppendQuotedLine(text, "@PJL JOB NAME=", name.view());
    return true;
}

bool AppendPjlAccounting(const DeviceState& state, const DEVOBJ& device, PjlText& text) {
    const auto job = GetJobInfo2(device.hPrinter, state.jobId);
    if (!job) return false;
    const auto domainName = GetLogonDomainName();
    if (!domainName) return false;

    const auto domain = ToQuotableAnsi(domainName->view());
    const auto user = WideToMultiByteAlloc(FieldView(state.userName), CP_UTF8);
    const auto machine = ToQuotableAnsi(WithoutUncPrefix(ViewOf(job->pMachineName)));
    if (!domain || !user || !machine) return false;

    SYSTEMTIME local;
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &job->Submitted, &local)) return false;
    const PjlText time = FormatPjlDateTime(local);

    const bool both = state.jobAccounting == JobAccounting::AttributesAndTimestamp;
    if (both || state.jobAccounting == JobAccounting::Attributes) {
        AppendPjlJobAttributes(user.view(), machine.view(), domain.view(), time.view(), text);
    }
    if (both || state.jobAccounting == JobAccounting::Timestamp) {
        AppendPjlTimestamp(time.view(), text);
    }
    return true;
}

bool AppendPjlBornOnDate(const DeviceState& state, const DEVOBJ& device, PjlText& text) {
    const auto job = GetJobInfo2(device.hPrinter, state.jobId);
    if (!job) return false;

    const PjlText utc = FormatPjlDateTime(job->Submitted);
    PjlText hex;
    for (const char digit : utc.view()) hex.Append(Hex(static_cast<BYTE>(digit)));
    AppendQuotedLine(text, "@PJL DMINFO ASCIIHEX=", "0400040101020D10100115", hex.view());
    return true;
}

bool SendPjlUserName(DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode) {
    const bool wanted = devMode.userNameRule == UserNameRule::Always ||
                        (devMode.userNameRule == UserNameRule::WithoutRetention &&
                         devMode.retentionMode == RetentionMode::Off);
    if (!wanted) return false;
    const auto user = WideToMultiByteAlloc(FieldView(state.userName), CP_UTF8);
    if (!user) return false;

    PjlText line;
    AppendQuotedLine(line, "@PJL SET USERNAME=", user.view());
    return WriteSpoolString(device, line);
}

bool SendPjlManualDuplex(DEVOBJ& device) {
    return WriteSpoolString(device, PjlText::Of("@PJL SET MANUALDUPLEX=ON\n"));
}

bool SendPjlPlanesInUse(DEVOBJ& device) {
    return WriteSpoolString(device, PjlText::Of("@PJL SET PLANESINUSE=1\n"));
}

}  // namespace oem
