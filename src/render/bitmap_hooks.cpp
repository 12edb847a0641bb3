// The four bit-block-transfer hooks: photographs are printed as JPEG, all else is Unidrv's.
#include <utility>

#include "plugin/core/spooler.h"
#include "render/hook_call.h"
#include "render/hooks.h"
#include "render/jpeg/jpeg_blit.h"
#include "render/jpeg/photographic.h"
#include "render/rectangles.h"

namespace oem {
namespace {

// SRCCOPY, as the hooks that have no raster operation of their own pass it on.
constexpr ULONG kStretchRop = 0xCCCC;
constexpr ULONG kCopyRop = 0x00CC;

// The source of a transfer that does not stretch: as large as the target, from `origin`.
std::optional<RECTL> SourceRectAt(const POINTL* origin, const RECTL* target) {
    if (origin == nullptr || target == nullptr) return std::nullopt;
    const std::int64_t right = origin->x + Width(*target);
    const std::int64_t bottom = origin->y + Height(*target);
    if (!std::in_range<LONG>(right) || !std::in_range<LONG>(bottom)) return std::nullopt;
    return RECTL{origin->x, origin->y, static_cast<LONG>(right), static_cast<LONG>(bottom)};
}

bool IsDirectPort(HANDLE printer) {
    return IsCabled(GetPortKind(printer));
}

bool WantsJpeg(const DEVOBJ& device) {
    const PrivateDevMode* devMode = DevModeOf(device);
    if (devMode == nullptr || devMode->monochrome != 0) return false;
    const JpegMode mode = StateOf(device)->jpegMode;
    return mode == JpegMode::Maximum || (mode == JpegMode::Auto && IsDirectPort(device.hPrinter));
}

// False when the transfer is left to Unidrv.
bool PrintAsJpeg(DEVOBJ& device, const SURFOBJ* source, const RECTL* sourceRect,
                 const RECTL* targetRect, CLIPOBJ* clip, ULONG rop4) {
    return source != nullptr && sourceRect != nullptr && targetRect != nullptr &&
           WantsJpeg(device) && IsPhotographic(*source, *sourceRect) &&
           WriteJpegBlit(device, *source, clip, *sourceRect, *targetRect, rop4);
}

}  // namespace

BOOL WINAPI OEMCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* colors,
                        RECTL* targetRect, POINTL* sourcePoint) {
    const auto call = EnterHook<DrvCopyBitsFn>(target, Hook::CopyBits, DevMode::Optional);
    if (!call) return FALSE;
    const auto from = SourceRectAt(sourcePoint, targetRect);
    if (from && PrintAsJpeg(call->device, source, &*from, targetRect, clip, kCopyRop)) return TRUE;
    return call->unidrv(target, source, clip, colors, targetRect, sourcePoint);
}

BOOL WINAPI OEMBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                      XLATEOBJ* colors, RECTL* targetRect, POINTL* sourcePoint, POINTL* maskPoint,
                      BRUSHOBJ* brush, POINTL* brushOrigin, ULONG rop4) {
    const auto call = EnterHook<DrvBitBltFn>(target, Hook::BitBlt, DevMode::Optional);
    if (!call) return FALSE;
    const POINTL corner = {0, 0};
    const auto from = SourceRectAt(sourcePoint != nullptr ? sourcePoint : &corner, targetRect);
    if (from && PrintAsJpeg(call->device, source, &*from, targetRect, clip, rop4)) return TRUE;
    return call->unidrv(target, source, mask, clip, colors, targetRect, sourcePoint, maskPoint,
                        brush, brushOrigin, rop4);
}

BOOL WINAPI OEMStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                          XLATEOBJ* colors, void* adjustment, POINTL* halftoneOrigin,
                          RECTL* targetRect, RECTL* sourceRect, POINTL* maskPoint, ULONG mode) {
    const auto call = EnterHook<DrvStretchBltFn>(target, Hook::StretchBlt, DevMode::Optional);
    if (!call) return FALSE;
    if (PrintAsJpeg(call->device, source, sourceRect, targetRect, clip, kStretchRop)) return TRUE;
    return call->unidrv(target, source, mask, clip, colors, adjustment, halftoneOrigin, targetRect,
                        sourceRect, maskPoint, mode);
}

BOOL WINAPI OEMStretchBltROP(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                             XLATEOBJ* colors, void* adjustment, POINTL* brushOrigin,
                             RECTL* targetRect, RECTL* sourceRect, POINTL* maskPoint, ULONG mode,
                             BRUSHOBJ* brush, ULONG rop4) {
    const auto call = EnterHook<DrvStretchBltROPFn>(target, Hook::StretchBltROP, DevMode::Optional);
    if (!call) return FALSE;
    if (PrintAsJpeg(call->device, source, sourceRect, targetRect, clip, rop4)) return TRUE;
    return call->unidrv(target, source, mask, clip, colors, adjustment, brushOrigin, targetRect,
                        sourceRect, maskPoint, mode, brush, rop4);
}

}  // namespace oem
