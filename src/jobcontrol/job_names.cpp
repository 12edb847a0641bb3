// Making sixteen characters of a document's title, or else of the time it was submitted.
#include "jobcontrol/job_names.h"

#include "jobcontrol/sanitizer.h"
#include "plugin/core/spooler.h"

namespace oem {
namespace {

using PjlName = WCHAR[kPjlNameSize];
using NameText = TextBuffer<WCHAR, kPjlNameSize>;

// Applications that put their own name in front of every title.
constexpr WideView kApplicationPrefixes[] = {
    TEXT("Microsoft Word - "),    TEXT("Microsoft PowerPoint - "),
    TEXT("Microsoft Outlook - "), TEXT("Harvard Graphics - "),
    TEXT("Word Pro - "),          TEXT("1-2-3 - "),
    TEXT("Lotus Organizer - "),   TEXT("Freelance Graphics - "),
    TEXT("iGrafx Designer 1 - "), TEXT("iGrafx Image ")};

WideView ShortenTitle(WideView title) {
    constexpr std::size_t kLongestLeftAlone = 17;
    if (title.size() <= kLongestLeftAlone) return title;
    for (const WideView prefix : kApplicationPrefixes) {
        if (title.starts_with(prefix)) {
            title.remove_prefix(prefix.size());
            break;
        }
    }
    return title.size() <= kLongestLeftAlone ? title : AfterLast(title, TEXT("/\\"));
}

// The locale's short date with fields of at least two digits, joined by slashes; empty on failure.
NameText FormatShortDate(const SYSTEMTIME& date) {
    const auto localized = QueryTextSizeFirst([&](WCHAR* buffer, int capacity) {
        return GetDateFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE | DATE_SHORTDATE, &date,
                              nullptr, buffer, capacity);
    });

    NameText text;
    WideView rest = FieldView(localized.items());
    for (int index = 0;; ++index) {
        const WideView field = NextToken(rest, TEXT("/-."));
        if (field.empty()) return text;
        if (field.size() < 2) text.Append(TEXT("0"));
        text.Append(field);
        if (index < 2) text.Append(TEXT("/"));
    }
}

// As in "12/09/2026 14:05", in local time; empty on failure.
NameText FormatSubmissionTime(HANDLE printer, DWORD jobId) {
    const auto job = GetJobInfo2(printer, jobId);
    FILETIME utc;
    FILETIME shifted;
    SYSTEMTIME local;
    if (!job || !SystemTimeToFileTime(&job->Submitted, &utc) ||
        !FileTimeToLocalFileTime(&utc, &shifted) || !FileTimeToSystemTime(&shifted, &local)) {
        return {};
    }
    return NameText::Of(FormatShortDate(local).view(), TEXT(" "), Decimal(local.wHour, 2),
                        TEXT(":"), Decimal(local.wMinute, 2));
}

// Answers whether anything is left of the name.
bool SetSanitized(PjlName& name, WideView text, PjlEncoding encoding) {
    CopyToField(name, text);
    SanitizePjlString(name, encoding);
    return name[0] != 0;
}

void MakeRetentionJobName(HANDLE printer, DWORD jobId, WideView documentName, PjlName& name,
                          PjlEncoding encoding) {
    if (SetSanitized(name, ShortenTitle(documentName), encoding)) return;
    if (SetSanitized(name, FormatSubmissionTime(printer, jobId).view(), encoding)) return;
    CopyToField(name, kUntitled);
}

}  // namespace

void SetupJobNames(const DEVOBJ& device, DeviceState& state, const PrivateDevMode& devMode,
                   WideView documentName) {
    if (device.hPrinter == nullptr || state.jobId == 0) return;

    const bool custom = devMode.customJobNameOn != 0;
    CopyToField(state.userName, FieldView(devMode.jobUserName));
    if (custom) {
        ReplaceQuotesAndControls<WCHAR>(state.userName);
    } else {
        SanitizePjlString(state.userName, state.pjlEncoding);
    }
    if (state.userName[0] == 0) CopyToField(state.userName, kUntitled);

    if (devMode.retentionMode != RetentionMode::Off && !custom) {
        MakeRetentionJobName(device.hPrinter, state.jobId, documentName, state.retentionJobName,
                             state.pjlEncoding);
    }
}

}  // namespace oem
