// A buffered stream of PCL XL bytes on their way to the spool.
//
// A stream lives within one hook call or callback. Its first failure is final: it appends nothing
// more, and tells nobody but those who look at `status`.
#pragma once

#include <memory>
#include <span>

#include "platform/unidrv.h"

namespace oem {

enum class StreamStatus : SHORT {
    Healthy = 0,
    InvalidOperator = -2,
    InvalidAttribute = -3,
    ArrayTooLong = -6,
    WriteFailed = -7,
};

struct PclXlStream;

// Hands `bytes` on, and clears `pendingLength` when that worked.
using FlushCallback = void (*)(PclXlStream& stream, void* data, std::span<const BYTE> bytes);

struct PclXlStream {
    BYTE* buffer;
    std::size_t capacity;
    std::size_t pendingLength;
    std::size_t totalLength;  // appended since creation, written or lost
    StreamStatus status;
    SHORT errorCount;
    DEVOBJ* device;
    FlushCallback flushCallback;
    void* callbackData;
};

// Offers what is pending once more, frees the stream and answers its `totalLength`.
std::size_t StreamDestroy(PclXlStream* stream);

struct StreamDestroyer {
    void operator()(PclXlStream* stream) const { StreamDestroy(stream); }
};
using UniqueStream = std::unique_ptr<PclXlStream, StreamDestroyer>;

// Null without memory, a callback or a positive capacity. The creator sets `device`.
UniqueStream StreamCreate(LONG capacity, FlushCallback flushCallback, void* callbackData);

constexpr LONG GetStreamBufferSize() {
    return 4096;
}

void FlushStreamToSpool(PclXlStream& stream, void* data, std::span<const BYTE> bytes);

// The stream that every hook and callback uses: into the spool of `device`.
UniqueStream OpenSpoolStream(DEVOBJ& device);

inline bool IsHealthy(const PclXlStream& stream) {
    return stream.status == StreamStatus::Healthy;
}

void StreamFail(PclXlStream& stream, StreamStatus status);

// Hands on what is pending, even of a dead stream.
void StreamFlush(PclXlStream& stream);

// Appends bytes that must reach the spool in one write, such as the four of a number.
void StreamAppendPiece(PclXlStream& stream, std::span<const BYTE> piece);

// Appends bytes that may be split anywhere.
void StreamAppend(PclXlStream& stream, std::span<const BYTE> bytes);

}  // namespace oem
