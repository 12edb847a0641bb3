// The document, page and text hooks.
//
// Unidrv begins a page, but EndPage is ours alone. In sheet mode it sees only the first start and
// the last end of the logical pages on a sheet, and so takes them for one.
#include "jobcontrol/job_names.h"
#include "pclxl/operators.h"
#include "plugin/core/driver_services.h"
#include "plugin/core/features.h"
#include "plugin/core/sheets.h"
#include "plugin/core/spooler.h"
#include "render/hook_call.h"
#include "render/hooks.h"
#include "render/watermark/watermark.h"

namespace oem {
namespace {

// What escapes have brought since the last job ended is this job's, and stays.
void BeginJob(const DEVOBJ& device, DeviceState& state, PrivateDevMode& devMode, DWORD jobId) {
    if (state.jobId != 0) StartJobAfresh(device, state, devMode);  // the last one had no EndDoc
    state.jobId = jobId;

    // A stray page or a reset between the jobs leaves no trace.
    state.pageCount = 0;
    state.jobDatatype = JobDatatype::Unknown;
    FollowPaperOrientation(device, state);
}

JobDatatype LearnDatatype(HANDLE printer, DWORD jobId) {
    const auto job = GetJobInfo2(printer, jobId);
    if (!job) return JobDatatype::Unknown;
    return EqualsNoCase(ViewOf(job->pDatatype), TEXT("RAW")) ? JobDatatype::Raw
                                                             : JobDatatype::NotRaw;
}

bool StartsSheet(const DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode) {
    return (state.pageCount - 1) % GetEffectivePagesPerSheet(device, state, devMode) == 0;
}

bool EndsSheet(const DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode) {
    return state.pageCount % GetEffectivePagesPerSheet(device, state, devMode) == 0;
}

// Unidrv selects the colour space when it starts a sheet; within the sheet that falls to us.
void FollowColorMode(DEVOBJ& device, DeviceState& state, bool startsSheet) {
    const FeatureSetting mode = GetFeatureSetting(device, TEXT("ColorMode"));
    if (!mode) return;
    const bool gray = mode.Is(TEXT("Mono"));
    const PageColorSpace wanted = gray ? PageColorSpace::Gray : PageColorSpace::Rgb;

    if (state.pageCount == 1) {
        state.pageColorSpace = wanted;
    } else if (!startsSheet && wanted != state.pageColorSpace) {
        state.pageColorSpace = wanted;
        if (const UniqueStream stream = OpenSpoolStream(device)) {
            OpSetColorSpace(*stream, gray ? ColorSpace::Gray : ColorSpace::Rgb);
        }
    }
}

// Collated copies are made of the whole job, so each page is then printed once.
WORD GetPageCopies(DEVOBJ& device) {
    const FeatureSetting mopier = GetFeatureSetting(device, TEXT("DeviceIsMopier"));
    const bool uncollated =
        device.pPublicDM != nullptr && device.pPublicDM->dmCollate == DMCOLLATE_FALSE;
    const bool byPage =
        !mopier || mopier.Is(TEXT("INSTALLED")) ? uncollated : mopier.Is(TEXT("NOTINSTALLED"));

    DWORD copies = 1;
    if (byPage) GetStandardVariable(device, SVI_COPIES, copies);
    return static_cast<WORD>(copies);
}

// The end of a logical page in sheet mode, after everything that Unidrv wrote for it.
void EndLogicalPage(PclXlStream& stream, DeviceState& state, const PrivateDevMode& devMode,
                    WORD copies) {
    const bool marked = devMode.watermarkFirstPageOnly == 0 || state.pageInfo.pageNumber == 1;
    if (marked && IsWatermarkDue(state, devMode)) DrawWatermark(stream, state, devMode);
    if (devMode.watermarkOn == 1) state.pageInfo = {};
    if (EndsSheet(*stream.device, state, devMode)) OpEndPageCopies(stream, copies);
}

}  // namespace

BOOL WINAPI OEMStartDoc(SURFOBJ* surface, WCHAR* documentName, DWORD jobId) {
    const auto call = EnterHook<DrvStartDocFn>(surface, Hook::StartDoc, DevMode::Required);
    if (!call) return FALSE;
    const auto& [device, state, devMode, unidrv] = *call;

    // All this comes first: Unidrv's StartDoc runs the callbacks that write the job header.
    const bool newJob = jobId != 0 && jobId != state.jobId;
    if (newJob) BeginJob(device, state, *devMode, jobId);
    if (documentName != nullptr) {
        if (jobId != 0) CopyToField(state.documentName, documentName);
        SetupJobNames(device, state, *devMode, documentName);
    }
    if (state.jobDatatype == JobDatatype::Unknown) {
        state.jobDatatype = LearnDatatype(device.hPrinter, jobId);
    }

    const BOOL started = unidrv(surface, documentName, jobId);
    if (newJob && !started) StartJobAfresh(device, state, *devMode);  // no EndDoc will come
    return started;
}

BOOL WINAPI OEMEndDoc(SURFOBJ* surface, ULONG flags) {
    const auto call = EnterHook<DrvEndDocFn>(surface, Hook::EndDoc, DevMode::Required);
    if (!call) return FALSE;
    const auto& [device, state, devMode, unidrv] = *call;

    const BOOL result = unidrv(surface, flags);  // first, because its callbacks still need the job
    StartJobAfresh(device, state, *devMode);
    return result;
}

BOOL WINAPI OEMStartPage(SURFOBJ* surface) {
    const auto call = EnterHook<DrvPageFn>(surface, Hook::StartPage, DevMode::Required);
    if (!call) return FALSE;
    const auto& [device, state, devMode, unidrv] = *call;

    ++state.pageCount;
    if (!IsSheetMode(state, *devMode)) return unidrv(surface);

    const bool startsSheet = StartsSheet(device, state, *devMode);
    FollowColorMode(device, state, startsSheet);
    return startsSheet ? unidrv(surface) : TRUE;
}

BOOL WINAPI OEMSendPage(SURFOBJ* surface) {
    const auto call = EnterHook<DrvPageFn>(surface, Hook::SendPage, DevMode::Optional);
    if (!call) return FALSE;
    const auto& [device, state, devMode, unidrv] = *call;

    if (devMode == nullptr) return unidrv(surface);
    const UniqueStream stream = OpenSpoolStream(device);
    if (!stream) return unidrv(surface);

    if (!IsSheetMode(state, *devMode)) {
        const BOOL result = unidrv(surface);
        OpEndPage(*stream);
        return result;
    }
    const WORD copies = GetPageCopies(device);
    const BOOL result = EndsSheet(device, state, *devMode) ? unidrv(surface) : TRUE;
    EndLogicalPage(*stream, state, *devMode, copies);
    return result;
}

BOOL WINAPI OEMStartBanding(SURFOBJ* surface, POINTL* position) {
    const auto call = EnterHook<DrvBandFn>(surface, Hook::StartBanding, DevMode::Optional);
    return call ? call->unidrv(surface, position) : FALSE;
}

BOOL WINAPI OEMNextBand(SURFOBJ* surface, POINTL* position) {
    const auto call = EnterHook<DrvBandFn>(surface, Hook::NextBand, DevMode::Required);
    if (!call) return FALSE;
    const auto& [device, state, devMode, unidrv] = *call;

    if (position == nullptr) return unidrv(surface, position);
    const WORD copies = GetPageCopies(device);
    const BOOL result = unidrv(surface, position);
    const bool pageComplete = position->x == -1 && position->y == -1;
    if (!pageComplete) return result;

    const UniqueStream stream = OpenSpoolStream(device);
    if (!stream) return result;
    if (IsSheetMode(state, *devMode)) {
        EndLogicalPage(*stream, state, *devMode, copies);
    } else {
        OpEndPageCopies(*stream, copies);
    }
    return result;
}

BOOL WINAPI OEMTextOut(SURFOBJ* surface, STROBJ* text, FONTOBJ* font, CLIPOBJ* clip,
                       RECTL* extraRect, RECTL* opaqueRect, BRUSHOBJ* foreground,
                       BRUSHOBJ* background, POINTL* brushOrigin, ULONG mix) {
    constexpr ULONG kBlack = 0x000000;
    constexpr ULONG kWhite = 0xFFFFFF;
    const auto call = EnterHook<DrvTextOutFn>(surface, Hook::TextOut, DevMode::Optional);
    if (!call) return FALSE;

    // White text, and text on a background of its own, could vanish if it turned black.
    const bool plain = extraRect == nullptr && opaqueRect == nullptr && foreground != nullptr;
    if (call->devMode != nullptr && call->state.textAsBlack && plain &&
        foreground->iSolidColor != kWhite) {
        foreground->iSolidColor = kBlack;
    }
    return call->unidrv(surface, text, font, clip, extraRect, opaqueRect, foreground, background,
                        brushOrigin, mix);
}

}  // namespace oem
