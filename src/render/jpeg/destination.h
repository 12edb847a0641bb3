// A libjpeg destination that hands the compressed bytes to a callback.
#pragma once

#include <cstdio>  // jpeglib.h needs FILE and size_t
#include <span>

#include "platform/win32.h"

#include <jpeglib.h>

namespace oem {

// Receives the stream in order: pieces of 4096 bytes, and the rest at the end.
using JpegSink = void (*)(void* context, std::span<const BYTE> bytes);

// The destination lives in the compressor's own memory, and goes with it.
void jpeg_callback_dest(j_compress_ptr compressor, void* context, JpegSink sink);

}  // namespace oem
