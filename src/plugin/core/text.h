// Bounded views, comparisons and buffers for 8-bit and UTF-16 text.
//
// Nothing here depends on the C locale of the process we live in. Case is folded for ASCII only.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/win32.h"

namespace oem {

using WideView = std::basic_string_view<WCHAR>;

// The text in a buffer or record field, which may lack its terminator.
template <class Field>
auto FieldView(const Field& field) {
    const auto* first = std::data(field);
    using Char = std::remove_cvref_t<decltype(*first)>;
    return std::basic_string_view<Char>(first, std::find(first, first + std::size(field), Char{}));
}

// A terminated string of a spooler record, where null means empty.
inline WideView ViewOf(const WCHAR* text) {
    return text != nullptr ? WideView(text) : WideView();
}

constexpr bool StartsSurrogatePair(WCHAR unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Copies as much as fits beside the terminator, and never half a surrogate pair. The rest of the
// field keeps its bytes.
template <class Char, std::size_t Size>
void CopyToField(Char (&field)[Size], std::type_identity_t<std::basic_string_view<Char>> text) {
    const std::size_t length = std::min(text.size(), Size - 1);
    std::char_traits<Char>::move(field, text.data(), length);
    if constexpr (std::is_same_v<Char, WCHAR>) {
        if (length < text.size() && StartsSurrogatePair(field[length - 1])) field[length - 1] = 0;
    }
    field[length] = 0;
}

template <class Char>
constexpr Char ToUpper(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <class Char>
void MakeUpper(std::span<Char> text) {
    for (Char& c : text) c = ToUpper(c);
}

inline constexpr auto kSameLetter = [](auto a, auto b) { return ToUpper(a) == ToUpper(b); };

template <class View>
bool EqualsNoCase(View text, std::type_identity_t<View> other) {
    return std::equal(text.begin(), text.end(), other.begin(), other.end(), kSameLetter);
}

template <class View>
bool ContainsNoCase(View text, std::type_identity_t<View> part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), kSameLetter) !=
           text.end();
}

// The first `count` characters, or all there are.
template <class View>
View Head(View text, std::size_t count) {
    return {text.data(), std::min(count, text.size())};
}

// What follows the first `count` characters, if anything.
template <class View>
View Tail(View text, std::size_t count) {
    text.remove_prefix(std::min(count, text.size()));
    return text;
}

// What follows the last of `separators`; the whole text when it has none.
WideView AfterLast(WideView text, WideView separators);

// Takes the next token off `text`. Runs of separators count as one, so only the end is empty.
WideView NextToken(WideView& text, WideView separators);

// A leading number, after white space. Text without one gives 0.
LONG ParseInteger(WideView text);
double ParseDecimal(WideView text);

// A number to append to a TextBuffer, zero-filled to `width` characters.
struct Number {
    std::int64_t value;
    int width;
    int base;
};

constexpr Number Decimal(std::int64_t value, int width = 1) {
    return {value, width, 10};
}

constexpr Number Hex(std::uint32_t value) {
    return {value, 2, 16};
}

// Terminated text in `Size` characters. It keeps what fits and remembers that the rest did not.
template <class Char, std::size_t Size>
class TextBuffer {
public:
    using View = std::basic_string_view<Char>;

    TextBuffer() = default;

    template <class... Pieces>
    static TextBuffer Of(const Pieces&... pieces) {
        TextBuffer text;
        text.Append(pieces...);
        return text;
    }

    // Each piece is a text, a character or a Number.
    template <class... Pieces>
    void Append(const Pieces&... pieces) {
        (Put(pieces), ...);
    }

    void MakeUpper() { oem::MakeUpper(std::span(chars_, length_)); }

    bool overflowed() const { return overflowed_; }
    View view() const { return {chars_, length_}; }
    const Char* c_str() const { return chars_; }

private:
    void Put(Char c) {
        if (length_ + 1 < Size) {
            chars_[length_++] = c;
        } else {
            overflowed_ = true;
        }
    }

    void Put(View text) {
        for (const Char c : text) Put(c);
    }

    void Put(Number number) {
        char digits[20] = {};  // a sign and the 19 digits of 2^63
        const char* next = digits;
        const char* end = std::to_chars(digits, std::end(digits), number.value, number.base).ptr;
        if (number.value < 0) Put(static_cast<Char>(*next++));
        for (auto width = end - digits; width < number.width; ++width) Put(Char{'0'});
        while (next != end) Put(static_cast<Char>(*next++));
    }

    Char chars_[Size] = {};
    std::size_t length_ = 0;
    bool overflowed_ = false;
};

inline std::span<const BYTE> BytesOf(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

}  // namespace oem
