// Filling the job-storage record.
#include "jobcontrol/job_storage.h"

#include "jobcontrol/job_names.h"
#include "jobcontrol/registry.h"
#include "jobcontrol/sanitizer.h"

namespace oem {
namespace {

void CopyZeroPadded(WCHAR (&field)[kPjlNameSize], WideView name) {
    std::fill(std::begin(field), std::end(field), WCHAR{});
    CopyToField(field, name);
}

}  // namespace

void GetJobStorageInfo(DeviceState& state, PrivateDevMode& devMode, HANDLE printer,
                       JobStorageInfo& info) {
    BackUpDevMode(state, devMode);
    SanitizePjlString(devMode.jobUserName, state.pjlEncoding);
    if (devMode.jobUserName[0] == 0) CopyToField(devMode.jobUserName, kUntitled);

    const auto wanted = ReadUserPresetValue(printer, TEXT("ShowJobStorageDlg"));
    const bool show = devMode.jobRetentionInstalled != 0 && !state.jobStorageShown &&
                      devMode.retentionMode != RetentionMode::Off && wanted && *wanted != 0;
    info.showJobStorage = show;
    if (show) {
        state.jobStorageShown = true;
        CopyZeroPadded(info.jobUserName, FieldView(devMode.jobUserName));
        CopyZeroPadded(info.customJobName, FieldView(devMode.customJobName));
        info.pjlEncoding = state.pjlEncoding;
        info.customJobNameOn = devMode.customJobNameOn;
        info.retentionB84 = devMode.retentionB84;
    }
    if (!state.manualDuplexModal) FillManualDuplexParams(info.manualDuplexParams, state, devMode);
}

}  // namespace oem
