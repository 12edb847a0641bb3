// The three methods of the callback destination.
#include "render/jpeg/destination.h"

namespace oem {
namespace {

// Gathers libjpeg's output in a staging buffer, hands each full buffer to the sink, and sends the
// remainder at the end. jpeg_callback_dest installs the three functions, so it must run after the
// compressor is created and before compression starts; libjpeg then calls them itself. The sink
// and its context travel in the extended manager that the compressor points to.
constexpr std::size_t kStagingSize = 4096;

struct callback_destination_mgr {
    jpeg_destination_mgr pub;  // first, so that libjpeg's pointer to it is ours too
    BYTE* stagingBuffer;
    JpegSink sink;
    void* sinkContext;
};

callback_destination_mgr& DestinationOf(j_compress_ptr compressor) {
    return *reinterpret_cast<callback_destination_mgr*>(compressor->dest);
}

// Does not return without memory: libjpeg takes its error exit.
template <class T>
T* AllocateFromPool(j_compress_ptr compressor, int pool, std::size_t size) {
    return static_cast<T*>(
        compressor->mem->alloc_small(reinterpret_cast<j_common_ptr>(compressor), pool, size));
}

void Rewind(callback_destination_mgr& destination) {
    destination.pub.next_output_byte = destination.stagingBuffer;
    destination.pub.free_in_buffer = kStagingSize;
}

void init_destination(j_compress_ptr compressor) {
    auto& destination = DestinationOf(compressor);
    // The image pool is emptied after each image, so the buffer is allocated anew here, while the
    // manager stays in the permanent pool.
    destination.stagingBuffer = AllocateFromPool<BYTE>(compressor, JPOOL_IMAGE, kStagingSize);
    Rewind(destination);
}

boolean empty_output_buffer(j_compress_ptr compressor) {
    auto& destination = DestinationOf(compressor);
    // libjpeg calls this only when the buffer is full, so all 4096 bytes go out, whatever
    // free_in_buffer says.
    destination.sink(destination.sinkContext, {destination.stagingBuffer, kStagingSize});
    Rewind(destination);
    // FALSE would tell libjpeg to suspend the compression.
    return TRUE;
}

void term_destination(j_compress_ptr compressor) {
    auto& destination = DestinationOf(compressor);
    // With 1000 bytes still free, 3096 are left to send. A buffer that was just emptied gives 0,
    // and the sink is not called.
    const std::size_t count = kStagingSize - destination.pub.free_in_buffer;
    if (count != 0) destination.sink(destination.sinkContext, {destination.stagingBuffer, count});
}

}  // namespace

void jpeg_callback_dest(j_compress_ptr compressor, void* context, JpegSink sink) {
    if (compressor->dest == nullptr) {
        // The size is that of the whole extended struct, though the pointer has libjpeg's type. A
        // later call reuses this block and only replaces its callbacks.
        compressor->dest = AllocateFromPool<jpeg_destination_mgr>(compressor, JPOOL_PERMANENT,
                                                                  sizeof(callback_destination_mgr));
    }
    auto& destination = DestinationOf(compressor);
    destination.pub.init_destination = init_destination;
    destination.pub.empty_output_buffer = empty_output_buffer;
    destination.pub.term_destination = term_destination;
    destination.sink = sink;
    destination.sinkContext = context;
}

}  // namespace oem
