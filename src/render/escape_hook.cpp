// The escape hook: a code is either answered here or handed to Unidrv whole.
//
// Callers' buffers may have any alignment, so records are copied in and out, never cast.
#include <cstring>

#include "jobcontrol/duplex_paper.h"
#include "jobcontrol/job_info.h"
#include "jobcontrol/job_storage.h"
#include "pclxl/operators.h"
#include "plugin/core/system.h"
#include "render/escapes.h"
#include "render/hook_call.h"
#include "render/hooks.h"

namespace oem {
namespace {

using EscapeCall = HookCall<DrvEscapeFn>;
using Input = std::span<const BYTE>;
using Output = std::span<BYTE>;

// Nothing: the escape is Unidrv's.
using Answer = std::optional<ULONG>;
constexpr ULONG kRefused = 0;
constexpr ULONG kDone = 1;

template <class Record>
std::optional<Record> ReadRecord(Input input) {
    if (input.size() != sizeof(Record)) return std::nullopt;
    Record record;
    std::memcpy(&record, input.data(), sizeof record);
    return record;
}

// Runs `fill` when the buffer has room for the record. What it leaves alone keeps its value.
template <class Record, class Fill>
Answer UpdateRecord(Output output, Fill fill) {
    if (output.size() < sizeof(Record)) return kDone;
    Record record;
    std::memcpy(&record, output.data(), sizeof record);
    fill(record);
    std::memcpy(output.data(), &record, sizeof record);
    return kDone;
}

Answer QuerySupport(const DeviceState& state, Input input) {
    if (input.size() < sizeof(DWORD)) return kDone;
    const BYTE* cursor = input.data();
    const DWORD code = ReadLeDword(cursor);
    if (code == PASSTHROUGH) return state.passThroughAllowed ? kDone : kRefused;
    if (code == GETTECHNOLOGY && state.passThroughAllowed) return kDone;
    return std::nullopt;
}

// The input starts with a 16-bit count, which we ignore in favour of the buffer's size.
// Without data nothing is written: an empty PassThrough ends the job.
Answer PassThrough(const EscapeCall& call, Input input) {
    if (!call.state.passThroughAllowed || input.size() <= sizeof(WORD)) return kDone;
    const UniqueStream stream = OpenSpoolStream(call.device);
    if (!stream) return kRefused;

    OpPassThrough(*stream, input.subspan(sizeof(WORD)));
    if (!IsHealthy(*stream)) {
        stream->pendingLength = 0;  // or the operator would be offered again, without its data
        return kRefused;
    }
    StreamFlush(*stream);
    return IsHealthy(*stream) ? kDone : kRefused;
}

Answer GetTechnology(Output output) {
    const auto name = WideToMultiByteAlloc(TEXT("PCL XL"), CP_ACP);
    if (!name) return std::nullopt;
    const auto bytes = BytesOf(name.view());
    if (output.size() <= bytes.size()) return kRefused;
    *std::copy(bytes.begin(), bytes.end(), output.begin()) = 0;
    return kDone;
}

Answer SetPageInfo(DeviceState& state, Input input) {
    if (const auto info = ReadRecord<WatermarkPageInfo>(input)) {
        state.pageInfo = {info->pageNumber,  info->imageRect, info->pageRect,
                          info->orientation, info->lastPage,  info->rotate90};
    }
    return kDone;
}

Answer RequestManualDuplex(const EscapeCall& call, Input input) {
    if (const auto request = ReadRecord<ManualDuplexRequest>(input)) {
        HandleManualDuplexEscape(call.state, *call.devMode, call.device.hPrinter, *request);
    }
    return kDone;
}

Answer GetPrintableArea(const DeviceState& state, Output output) {
    return UpdateRecord<JobInfoBlock>(
        output, [&](JobInfoBlock& block) { FillPrintableArea(block, state); });
}

void DecideManualDuplex(const EscapeCall& call) {
    if (const DEVMODEW* publicDM = call.device.pPublicDM) {
        CheckManualDuplexPaper(call.state, *call.devMode, *publicDM, call.device.hPrinter);
    }
}

Answer GetJobInfo(const EscapeCall& call, Output output) {
    return UpdateRecord<JobInfoBlock>(output, [&](JobInfoBlock& block) {
        DecideManualDuplex(call);
        FillJobInfoFromDevMode(block, call.state, *call.devMode);
        FillJobInfoFromPdev(block, call.state);
        FillCustomRange(block, call.state);
    });
}

Answer GetJobStorage(const EscapeCall& call, Output output) {
    return UpdateRecord<JobStorageInfo>(output, [&](JobStorageInfo& info) {
        DecideManualDuplex(call);
        if (const DEVMODEW* publicDM = call.device.pPublicDM) {
            SetManualDuplexOrientation(call.state, publicDM->dmOrientation);
        }
        GetJobStorageInfo(call.state, *call.devMode, call.device.hPrinter, info);
    });
}

Answer AnswerEscape(const EscapeCall& call, ULONG code, Input input, Output output) {
    switch (code) {
        case QUERYESCSUPPORT: return QuerySupport(call.state, input);
        case PASSTHROUGH: return PassThrough(call, input);
        case GETTECHNOLOGY: return GetTechnology(output);
        case ESC_MANUAL_DUPLEX_DIALOG: return RequestManualDuplex(call, input);
        case ESC_GET_PRINTABLE_AREA: return GetPrintableArea(call.state, output);
        case ESC_GET_JOB_INFO: return GetJobInfo(call, output);
        case ESC_SET_PAGE_INFO: return SetPageInfo(call.state, input);
        case ESC_GET_JOB_STORAGE_INFO: return GetJobStorage(call, output);
        default: return std::nullopt;
    }
}

// A missing buffer is an empty one, whatever size came with it.
Output BufferOf(void* bytes, ULONG size) {
    return {static_cast<BYTE*>(bytes), bytes != nullptr ? size : 0};
}

}  // namespace

ULONG WINAPI OEMEscape(SURFOBJ* surface, ULONG code, ULONG inputSize, void* input, ULONG outputSize,
                       void* output) {
    const auto call = EnterHook<DrvEscapeFn>(surface, Hook::Escape, DevMode::Required);
    if (!call) return kRefused;
    const Answer answer =
        AnswerEscape(*call, code, BufferOf(input, inputSize), BufferOf(output, outputSize));
    return answer ? *answer : call->unidrv(surface, code, inputSize, input, outputSize, output);
}

}  // namespace oem
