// Replaces the characters that a printer cannot take in a quoted PJL value.
#pragma once

#include "plugin/core/options.h"

namespace oem {

constexpr char kPjlReplacement = '~';

// These would end the value or the line, whatever the encoding.
constexpr bool BreaksQuotedValue(unsigned c) {
    return c < 0x20 || c == '"';
}

// Works up to the terminator or the end of `text`, whichever comes first.
template <class Char>
void ReplaceQuotesAndControls(std::span<Char> text) {
    for (Char& c : text.first(FieldView(text).size())) {
        if (BreaksQuotedValue(static_cast<std::make_unsigned_t<Char>>(c))) c = kPjlReplacement;
    }
}

// The same, by the rule of the printer's encoding. A text that has become all tildes is emptied.
// Answers whether anything was replaced.
bool SanitizePjlString(std::span<WCHAR> text, PjlEncoding encoding);

}  // namespace oem
