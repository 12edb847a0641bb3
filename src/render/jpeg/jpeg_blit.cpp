// What a transfer draws, by its raster operation: a JPEG image, a solid fill or nothing.
#include "render/jpeg/jpeg_blit.h"

#include <new>
#include <utility>

#include "render/jpeg/clip.h"
#include "render/jpeg/image_writer.h"
#include "render/rectangles.h"

namespace oem {
namespace {

constexpr BYTE kBlackness = 0x00;
constexpr BYTE kWhiteness = 0xFF;

// A ROP3 is a truth table; it uses an operand when the halves that the operand selects differ.
bool UsesPattern(BYTE rop3) {
    return (rop3 >> 4) != (rop3 & 0x0F);
}

bool UsesSource(BYTE rop3) {
    return (((rop3 >> 2) ^ rop3) & 0x33) != 0;
}

// The background operation leaves the page alone, as 0xAA does.
bool IsTransparent(ULONG rop4) {
    return (rop4 & 0xF000) == 0xA000;
}

// Neither empty nor mirrored, and small enough for a uint16.
bool HasPrintableSize(const RECTL& rect) {
    const auto fits = [](std::int64_t size) { return size > 0 && size <= UINT16_MAX; };
    return fits(Width(rect)) && fits(Height(rect));
}

bool HasPrintableCorners(const RECTL& rect) {
    return std::in_range<SHORT>(rect.left) && std::in_range<SHORT>(rect.top) &&
           std::in_range<SHORT>(rect.right) && std::in_range<SHORT>(rect.bottom);
}

void WriteSolidFill(PclXlStream& stream, const RECTL& area, bool white) {
    OpSetColorSpace(stream, ColorSpace::Gray);  // printers refuse a gray level in RGB
    OpSetBrushGray(stream, white ? 1.0F : 0.0F);
    OpSetNullPen(stream);
    OpNewPath(stream);
    OpRectanglePath(stream, ToBox(area));
    OpPaintPath(stream);
}

bool WriteImage(PclXlStream& stream, const SURFOBJ& source, const RECTL& sourceRect,
                const RECTL& destination) {
    OpSetColorSpace(stream, ColorSpace::Rgb);

    // The length precedes the data, so the JPEG is made whole first. The buffer is not cleared:
    // only the pages that the JPEG reaches are ever touched.
    const std::unique_ptr<BYTE[]> jpeg(new (std::nothrow) BYTE[source.cjBits]);
    if (!jpeg) return false;
    JpegImageWriter writer;
    writer.SetOutput({jpeg.get(), source.cjBits});
    if (!writer.Compress(sourceRect, source)) return false;

    const RasterFormat raster = {.mapping = ColorMapping::DirectPixel,
                                 .depth = ColorDepth::Bits8,
                                 .sourceWidth = static_cast<WORD>(Width(sourceRect)),
                                 .sourceHeight = static_cast<WORD>(Height(sourceRect)),
                                 .destinationWidth = static_cast<WORD>(Width(destination)),
                                 .destinationHeight = static_cast<WORD>(Height(destination))};
    OpBeginImage(stream, raster);
    OpReadImage(stream, 0, raster.sourceHeight, CompressMode::Jpeg);
    PutDataLength(stream, writer.GetOutputSize());
    PutRawBytes(stream, {jpeg.get(), writer.GetOutputSize()});
    StreamFlush(stream);
    OpEndImage(stream);
    return true;
}

bool WriteTransfer(PclXlStream& stream, const SURFOBJ& source, const RECTL& sourceRect,
                   const RECTL& destination, ULONG rop4) {
    const Box corners = ToBox(destination);
    const TxMode mode = IsTransparent(rop4) ? TxMode::Transparent : TxMode::Opaque;
    const auto rop3 = static_cast<BYTE>(rop4);
    OpSetCursor(stream, corners.x1, corners.y1);
    OpSetPaintTxMode(stream, mode);
    OpSetSourceTxMode(stream, mode);
    OpSetROP(stream, rop3);

    if (rop3 == kBlackness || rop3 == kWhiteness) {
        WriteSolidFill(stream, destination, rop3 == kWhiteness);
        return true;
    }
    if (UsesPattern(rop3)) return false;  // only Unidrv can realize the brush
    return !UsesSource(rop3) || WriteImage(stream, source, sourceRect, destination);
}

}  // namespace

bool WriteJpegBlit(DEVOBJ& device, const SURFOBJ& source, CLIPOBJ* clip, const RECTL& sourceRect,
                   const RECTL& destination, ULONG rop4) {
    if (!HasPrintableSize(sourceRect) || !HasPrintableSize(destination)) return false;
    if (!HasPrintableCorners(destination)) return false;
    const UniqueStream stream = OpenSpoolStream(device);
    if (!stream) return false;

    OpPushGS(*stream);
    const bool done = WriteClip(*stream, clip, ToBox(destination)) &&
                      WriteTransfer(*stream, source, sourceRect, destination, rop4);
    OpPopGS(*stream);
    StreamFlush(*stream);
    return done;
}

}  // namespace oem
