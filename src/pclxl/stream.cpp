// The stream's buffer, and when it is handed on.
#include "pclxl/stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "plugin/core/driver_services.h"

namespace oem {
namespace {

struct CHeapFree {
    void operator()(void* block) const { std::free(block); }
};

template <class T>
std::unique_ptr<T, CHeapFree> AllocateFromCHeap(std::size_t size) {
    return std::unique_ptr<T, CHeapFree>(static_cast<T*>(std::malloc(size)));
}

std::size_t FreeSpace(const PclXlStream& stream) {
    return stream.capacity - stream.pendingLength;
}

// The buffer is handed on only when the next piece does not fit, never because it became full.
bool MakeRoom(PclXlStream& stream, std::size_t size) {
    if (IsHealthy(stream) && FreeSpace(stream) < size) {
        StreamFlush(stream);
        stream.pendingLength = 0;
    }
    return IsHealthy(stream);
}

}  // namespace

UniqueStream StreamCreate(LONG capacity, FlushCallback flushCallback, void* callbackData) {
    if (flushCallback == nullptr || capacity <= 0) return nullptr;
    const auto size = static_cast<std::size_t>(capacity);
    auto stream = AllocateFromCHeap<PclXlStream>(sizeof(PclXlStream));
    auto buffer = AllocateFromCHeap<BYTE>(size);
    if (!stream || !buffer) return nullptr;

    *stream = {};
    stream->buffer = buffer.release();
    stream->capacity = size;
    stream->flushCallback = flushCallback;
    stream->callbackData = callbackData;
    return UniqueStream(stream.release());
}

std::size_t StreamDestroy(PclXlStream* stream) {
    StreamFlush(*stream);
    const std::size_t totalLength = stream->totalLength;
    std::free(stream->buffer);
    std::free(stream);
    return totalLength;
}

void FlushStreamToSpool(PclXlStream& stream, void* /*data*/, std::span<const BYTE> bytes) {
    if (WriteSpoolBuf(*stream.device, bytes) == 0) {
        StreamFail(stream, StreamStatus::WriteFailed);
    } else {
        stream.pendingLength = 0;
    }
}

UniqueStream OpenSpoolStream(DEVOBJ& device) {
    UniqueStream stream = StreamCreate(GetStreamBufferSize(), FlushStreamToSpool, nullptr);
    if (stream) stream->device = &device;
    return stream;
}

void StreamFail(PclXlStream& stream, StreamStatus status) {
    ++stream.errorCount;
    stream.status = status;
}

void StreamFlush(PclXlStream& stream) {
    stream.flushCallback(stream, stream.callbackData, {stream.buffer, stream.pendingLength});
}

void StreamAppendPiece(PclXlStream& stream, std::span<const BYTE> piece) {
    if (MakeRoom(stream, piece.size())) StreamAppend(stream, piece);
}

void StreamAppend(PclXlStream& stream, std::span<const BYTE> bytes) {
    while (!bytes.empty() && MakeRoom(stream, 1)) {
        const std::size_t count = std::min(bytes.size(), FreeSpace(stream));
        if (count == stream.capacity && count < bytes.size()) {
            // A whole block that would be handed on at once need not pass through the buffer.
            stream.flushCallback(stream, stream.callbackData, bytes.first(count));
        } else {
            std::memcpy(stream.buffer + stream.pendingLength, bytes.data(), count);
            stream.pendingLength += count;
        }
        stream.totalLength += count;
        bytes = bytes.subspan(count);
    }
}

}  // namespace oem
