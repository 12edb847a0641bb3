// Keeping one job on a device apart from the next.
#include "plugin/core/device_state.h"

namespace oem {

void BackUpDevMode(JobState& job, const PrivateDevMode& devMode) {
    DevModeBackup& backup = job.devModeBackup;
    if (backup.taken) return;
    backup.taken = true;
    backup.manualDuplexOn = devMode.manualDuplexOn;
    std::copy_n(devMode.jobUserName, std::size(backup.jobUserName), backup.jobUserName);
}

void StartJobAfresh(const DEVOBJ& device, JobState& job, PrivateDevMode& devMode) {
    if (const DevModeBackup& backup = job.devModeBackup; backup.taken) {
        devMode.manualDuplexOn = backup.manualDuplexOn;
        std::copy_n(backup.jobUserName, std::size(backup.jobUserName), devMode.jobUserName);
    }
    job = {};
    FollowPaperOrientation(device, job);
}

void FollowPaperOrientation(const DEVOBJ& device, JobState& job) {
    if (job.manualDuplexOrientationGiven || device.pPublicDM == nullptr) return;
    job.manualDuplexOrientation = device.pPublicDM->dmOrientation;
}

}  // namespace oem
