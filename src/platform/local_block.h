// Blocks of the local heap, and the ask-size-then-fill query that most of them come from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

#include "platform/win32.h"

namespace oem {

// Owns a zero-filled block that begins with one or more T. Null when memory ran out.
template <class T>
class LocalBlock {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    LocalBlock() = default;

    static LocalBlock Allocate(std::size_t count = 1) {
        return count <= SIZE_MAX / sizeof(T) ? AllocateBytes(count * sizeof(T)) : LocalBlock();
    }

    static LocalBlock AllocateBytes(std::size_t size) {
        LocalBlock block;
        if (size >= sizeof(T)) block.items_.reset(static_cast<T*>(LocalAlloc(LMEM_ZEROINIT, size)));
        if (block) block.count_ = size / sizeof(T);
        return block;
    }

    explicit operator bool() const { return items_ != nullptr; }
    T* get() const { return items_.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    std::span<T> items() const { return {get(), items_ ? count_ : 0}; }
    T* release() { return items_.release(); }

    // Leaves only the first `count` items in items().
    void Shrink(std::size_t count) { count_ = std::min(count_, count); }

private:
    struct Free {
        void operator()(T* items) const { LocalFree(items); }
    };

    std::unique_ptr<T, Free> items_;
    std::size_t count_ = 0;
};

// Calls `query(buffer, size, needed)` without a buffer, so that it stores the bytes it needs, and
// again with a block of that size. Null when it needs nothing or its second answer is false.
template <class T, class Query>
LocalBlock<T> QuerySizeFirst(Query query) {
    DWORD needed = 0;
    query(nullptr, 0, needed);
    auto block = LocalBlock<T>::AllocateBytes(needed);
    if (!block || !query(reinterpret_cast<BYTE*>(block.get()), needed, needed)) return {};
    return block;
}

// The same for a `query(buffer, capacity)` that counts in characters and answers 0 on failure.
template <class Query>
LocalBlock<WCHAR> QueryTextSizeFirst(Query query) {
    return QuerySizeFirst<WCHAR>([&](BYTE* buffer, DWORD size, DWORD& needed) {
        const int length =
            query(reinterpret_cast<WCHAR*>(buffer), static_cast<int>(size / sizeof(WCHAR)));
        needed = static_cast<DWORD>(length) * sizeof(WCHAR);
        return length > 0;
    });
}

}  // namespace oem
