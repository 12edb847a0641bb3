// What each callback id writes, and when.
#include "jobcontrol/command_callback.h"

#include "jobcontrol/comment_lines.h"
#include "jobcontrol/job_header.h"
#include "jobcontrol/page_attributes.h"
#include "jobcontrol/retention.h"
#include "jobcontrol/usage_line.h"
#include "plugin/core/driver_services.h"
#include "plugin/core/features.h"

namespace oem {
namespace {

bool IsJobByJobOverride(DEVOBJ& device) {
    return GetFeatureSetting(device, TEXT("CVJobByJobOverride")).Is(TEXT("JBJO"));
}

bool IsBornOnDateEnabled(DEVOBJ& device) {
    return GetFeatureSetting(device, TEXT("CVBornOnDate")).Is(TEXT("CVBOD"));
}

void SendJobHeader(DEVOBJ& device, DeviceState& state) {
    const bool accounting = state.jobAccounting != JobAccounting::None;
    const bool utf8 =
        state.pjlEncoding == PjlEncoding::Utf8 || state.pjlEncoding == PjlEncoding::Utf8Subset;

    if (PjlText line; accounting && utf8) {
        AppendPjlStringCodeSet(line);
        WriteSpoolString(device, line);
    }
    if (PjlText line; accounting && AppendPjlJobName(state, line)) WriteSpoolString(device, line);
    SendJobCommentPJL(device, state);
    if (PjlText lines; accounting && AppendPjlAccounting(state, device, lines)) {
        WriteSpoolString(device, lines);
    }
}

void SendBornOnDate(DEVOBJ& device, const DeviceState& state) {
    if (PjlText line; AppendPjlBornOnDate(state, device, line)) WriteSpoolString(device, line);
}

void SendUsage(DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode) {
    const FeatureSetting option = GetFeatureSetting(device, TEXT("CVSendPJLUsageCmd"));
    if (!option) return;
    const auto line =
        BuildPjlUsage(state, devMode, *device.pPublicDM, device.hPrinter, option.keyword());
    if (line) WriteSpoolBuf(device, BytesOf(line->view()));
}

void Dispatch(DEVOBJ& device, DeviceState& state, const PrivateDevMode& devMode, CallbackId id) {
    switch (id) {
        case CallbackId::JobHeader: SendJobHeader(device, state); break;
        case CallbackId::Orientation: WritePageOrientation(device, state, devMode); break;
        case CallbackId::BornOnDate:
            if (IsBornOnDateEnabled(device)) SendBornOnDate(device, state);
            break;
        case CallbackId::JobRetention: SendJobRetention(device, state, devMode); break;
        case CallbackId::UserName:
            if (IsJobByJobOverride(device)) SendPjlUserName(device, state, devMode);
            break;
        case CallbackId::ManualDuplex:
            if (IsManualDuplex(state, devMode)) SendPjlManualDuplex(device);
            break;
        case CallbackId::Usage: SendUsage(device, state, devMode); break;
        case CallbackId::MediaType: WriteMediaTypeName(device); break;
        case CallbackId::PlanesInUse: SendPjlPlanesInUse(device); break;
    }
}

}  // namespace

void OEMCommandCallback(DEVOBJ* device, CallbackId id) {
    if (device == nullptr || StateOf(*device) == nullptr || DevModeOf(*device) == nullptr ||
        device->pPublicDM == nullptr) {
        return SetLastError(ERROR_INVALID_DATA);
    }
    Dispatch(*device, *StateOf(*device), *DevModeOf(*device), id);
}

}  // namespace oem
