// All the C++ runtime that the DLL has. It links no C++ library, so nothing in it can throw (the
// linker would refuse) and nothing stays behind in the spooler when it is unloaded.
#include <cstdlib>
#include <new>

const std::nothrow_t std::nothrow{};

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

// The interfaces' own tables name this; no call can reach it.
extern "C" void __cxa_pure_virtual() {
    std::abort();
}
