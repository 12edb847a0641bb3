// Driving libjpeg, through its version 6b interface.
//
// libjpeg reports a failure by a long jump back into TryEncode, so nothing that runs below that
// function may hold an object with a destructor.
#include "render/jpeg/image_writer.h"

#include <cstring>

#include "render/jpeg/photographic.h"
#include "render/rectangles.h"

namespace oem {
namespace {

constexpr int kQuality = 95;

using Lanes = BYTE __attribute__((vector_size(16)));

Lanes LoadLanes(const BYTE* bytes) {
    Lanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

void SwapPixel(const BYTE* from, BYTE* to) {
    to[0] = from[2];
    to[1] = from[1];
    to[2] = from[0];
}

// Exchanges the first and third byte of each pixel. Every pixel of a photograph passes through
// here, so the bulk of a row is done five pixels at a time, from three shifted loads.
void SwapRedAndBlue(const BYTE* from, BYTE* to, std::size_t size) {
    constexpr Lanes kFirst = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    constexpr Lanes kSecond = {0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
    constexpr Lanes kThird = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0};
    constexpr std::size_t kStep = std::size_t{5} * kPixelSize;

    SwapPixel(from, to);  // alone, because the loads reach two bytes back
    std::size_t i = kPixelSize;
    for (; i + 2 + sizeof(Lanes) <= size; i += kStep) {
        const Lanes swapped = (LoadLanes(from + i + 2) & kFirst) | (LoadLanes(from + i) & kSecond) |
                              (LoadLanes(from + i - 2) & kThird);
        std::memcpy(to + i, &swapped, sizeof swapped);
    }
    for (; i < size; i += kPixelSize) SwapPixel(from + i, to + i);
}

}  // namespace

bool JpegImageWriter::Compress(const RECTL& rect, const SURFOBJ& source) {
    if (output_.empty() || source.pvScan0 == nullptr) return false;
    compressor_.err = jpeg_std_error(&errorManager_);
    compressor_.client_data = this;
    errorManager_.error_exit = ErrorExit;

    const bool done = TryEncode(rect, source);
    jpeg_destroy_compress(&compressor_);
    return done;
}

bool JpegImageWriter::TryEncode(const RECTL& rect, const SURFOBJ& source) {
    if (setjmp(jumpBuffer_) != 0) return false;
    jpeg_create_compress(&compressor_);
    Configure(rect);
    jpeg_callback_dest(&compressor_, this, JpegSinkWrite);
    jpeg_start_compress(&compressor_, TRUE);
    WriteRows(rect, source);
    jpeg_finish_compress(&compressor_);
    return true;
}

void JpegImageWriter::Configure(const RECTL& rect) {
    compressor_.in_color_space = JCS_RGB;
    compressor_.input_components = kPixelSize;
    jpeg_set_defaults(&compressor_);
    compressor_.image_width = static_cast<JDIMENSION>(Width(rect));
    compressor_.image_height = static_cast<JDIMENSION>(Height(rect));
    compressor_.data_precision = 8;
    jpeg_default_colorspace(&compressor_);
    jpeg_set_quality(&compressor_, kQuality, TRUE);

    // Luminance as fine as chroma means no subsampling.
    compressor_.comp_info[0].h_samp_factor = 1;
    compressor_.comp_info[0].v_samp_factor = 1;
}

void JpegImageWriter::WriteRows(const RECTL& rect, const SURFOBJ& source) {
    const bool blueFirst = (source.fjBitmap & BMF_TOPDOWN) == 0;
    const std::size_t rowSize = std::size_t{compressor_.image_width} * kPixelSize;
    auto* swapped = static_cast<BYTE*>(compressor_.mem->alloc_large(
        reinterpret_cast<j_common_ptr>(&compressor_), JPOOL_IMAGE, rowSize));

    for (std::ptrdiff_t y = rect.top; y < rect.bottom; ++y) {
        BYTE* row = static_cast<BYTE*>(source.pvScan0) + y * source.lDelta +
                    std::ptrdiff_t{rect.left} * kPixelSize;
        if (blueFirst) {
            SwapRedAndBlue(row, swapped, rowSize);
            row = swapped;
        }
        jpeg_write_scanlines(&compressor_, &row, 1);
    }
}

void JpegImageWriter::ErrorExit(j_common_ptr compressor) {
    std::longjmp(static_cast<JpegImageWriter*>(compressor->client_data)->jumpBuffer_, 1);
}

void JpegImageWriter::JpegSinkWrite(void* context, std::span<const BYTE> bytes) {
    auto& writer = *static_cast<JpegImageWriter*>(context);
    if (bytes.size() > writer.output_.size()) {
        ErrorExit(reinterpret_cast<j_common_ptr>(&writer.compressor_));
    }
    std::memcpy(writer.output_.data(), bytes.data(), bytes.size());
    writer.output_ = writer.output_.subspan(bytes.size());
    writer.outputLength_ += static_cast<DWORD>(bytes.size());
}

}  // namespace oem
