// The job-retention block for each mode.
#include "jobcontrol/retention.h"

#include "jobcontrol/pjl.h"
#include "jobcontrol/sanitizer.h"

namespace oem {
namespace {

// The PIN goes out in the clear, since that is what the printer reads.
void AppendPrivateHold(PjlText& block, LONG pin) {
    constexpr std::size_t kLongestPin = 9;
    block.Append("@PJL SET HOLDTYPE=PRIVATE\n");
    AppendQuotedLine(
        block, "@PJL SET HOLDKEY=", TextBuffer<char, kLongestPin + 1>::Of(Decimal(pin, 4)).view());
}

// Answers whether the job is held.
bool AppendHold(PjlText& block, const PrivateDevMode& devMode) {
    switch (devMode.retentionMode) {
        case RetentionMode::Off: block.Append("@PJL SET HOLD=OFF\n"); return false;
        case RetentionMode::Proof:
            block.Append(devMode.printerCode == PrinterCode::CVK3200 ? "@PJL SET HOLDJOB=ON\n"
                                                                     : "@PJL SET HOLD=PROOF\n");
            return true;
        case RetentionMode::Private:
            block.Append("@PJL SET HOLD=ON\n");
            AppendPrivateHold(block, devMode.pin);
            return true;
        case RetentionMode::QuickCopy:
            block.Append("@PJL SET HOLD=ON\n", "@PJL SET HOLDTYPE=PUBLIC\n");
            return true;
        case RetentionMode::Store:
            block.Append("@PJL SET HOLD=STORE\n");
            if (devMode.pinRequired != 0) AppendPrivateHold(block, devMode.pin);
            return true;
    }
    return false;
}

// A name that cannot be converted goes out empty: the job must be held all the same.
void AppendNameLine(PjlText& block, std::string_view head, WideView name) {
    constexpr std::size_t kLongestName = 50;
    MultiByteText utf8 = WideToMultiByteAlloc(name, CP_UTF8);
    ReplaceQuotesAndControls(utf8.chars());
    AppendQuotedLine(block, head, CutUtf8(utf8.view(), kLongestName));
}

}  // namespace

void SendJobRetention(DEVOBJ& device, DeviceState& state, const PrivateDevMode& devMode) {
    if (devMode.jobRetentionInstalled != 1 || state.retentionSent) return;
    state.retentionSent = true;

    PjlText block;
    if (AppendHold(block, devMode)) {
        const WideView jobName = devMode.customJobNameOn != 0 ? FieldView(devMode.customJobName)
                                                              : FieldView(state.retentionJobName);
        AppendNameLine(block, "@PJL SET USERNAME=", FieldView(state.userName));
        AppendNameLine(block, "@PJL SET JOBNAME=", jobName);
    }
    WriteSpoolString(device, block);
}

}  // namespace oem
