// The record of the job-storage escape, from which its caller shows dialogs of its own.
#pragma once

#include "jobcontrol/duplex_dialog.h"

namespace oem {

struct JobStorageInfo {
    WCHAR jobUserName[kPjlNameSize];
    WCHAR customJobName[kPjlNameSize];
    PjlEncoding pjlEncoding;
    DWORD showJobStorage;  // 0: no other field before `manualDuplexParams` was written
    DWORD customJobNameOn;
    DWORD retentionB84;
    ManualDuplexParams manualDuplexParams;  // only for a dialog that is not modal
};
static_assert(sizeof(JobStorageInfo) == 1144);
static_assert(offsetof(JobStorageInfo, customJobName) == 0x22);
static_assert(offsetof(JobStorageInfo, pjlEncoding) == 0x44);
static_assert(offsetof(JobStorageInfo, showJobStorage) == 0x48);
static_assert(offsetof(JobStorageInfo, customJobNameOn) == 0x4C);
static_assert(offsetof(JobStorageInfo, retentionB84) == 0x50);
static_assert(offsetof(JobStorageInfo, manualDuplexParams) == 0x54);

// Hands the names out once a job. Sanitizes the devmode's user name in place, until the job ends.
void GetJobStorageInfo(DeviceState& state, PrivateDevMode& devMode, HANDLE printer,
                       JobStorageInfo& info);

}  // namespace oem
