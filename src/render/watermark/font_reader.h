// The only way to the bytes of a font: big-endian reads that cannot leave their range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/win32.h"

namespace oem {

class FontReader {
public:
    FontReader() = default;
    explicit FontReader(std::span<const BYTE> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }

    // For sending on as they are.
    std::span<const BYTE> bytes() const { return bytes_; }

    // Offsets are 64 bits wide, so that sums of a font's own numbers cannot wrap.
    std::optional<FontReader> Slice(std::uint64_t offset, std::uint64_t length) const {
        if (offset > size() || length > size() - offset) return std::nullopt;
        return FontReader(
            bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
    }

    // Everything from `offset` on, which may be nothing.
    FontReader From(std::uint64_t offset) const {
        return Slice(offset, size() - offset).value_or(FontReader());
    }

    std::optional<WORD> U16(std::uint64_t offset) const { return Read<WORD>(offset); }
    std::optional<DWORD> U32(std::uint64_t offset) const { return Read<DWORD>(offset); }

private:
    template <class T>
    std::optional<T> Read(std::uint64_t offset) const {
        const auto field = Slice(offset, sizeof(T));
        if (!field) return std::nullopt;
        T value = 0;
        for (const BYTE byte : field->bytes_) value = static_cast<T>(value << 8 | byte);
        return value;
    }

    std::span<const BYTE> bytes_;
};

constexpr DWORD SwapBytes32(DWORD value) {
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

}  // namespace oem
