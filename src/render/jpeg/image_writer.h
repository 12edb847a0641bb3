// Compresses a rectangle of a 24-bit bitmap into a baseline JFIF stream in memory.
#pragma once

#include <csetjmp>

#include "platform/ddi.h"
#include "render/jpeg/destination.h"

namespace oem {

// One for each image.
class JpegImageWriter {
public:
    // The buffer stays the caller's.
    void SetOutput(std::span<BYTE> buffer) { output_ = buffer; }

    // `rect` lies within `source`. False when libjpeg fails or the stream outgrows the buffer.
    bool Compress(const RECTL& rect, const SURFOBJ& source);

    DWORD GetOutputSize() const { return outputLength_; }

private:
    [[noreturn]] static void ErrorExit(j_common_ptr compressor);
    static void JpegSinkWrite(void* context, std::span<const BYTE> bytes);

    bool TryEncode(const RECTL& rect, const SURFOBJ& source);
    void Configure(const RECTL& rect);
    void WriteRows(const RECTL& rect, const SURFOBJ& source);

    jpeg_compress_struct compressor_ = {};
    jpeg_error_mgr errorManager_ = {};
    std::jmp_buf jumpBuffer_ = {};
    std::span<BYTE> output_;  // the part that is still free
    DWORD outputLength_ = 0;
};

}  // namespace oem
