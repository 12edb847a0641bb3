// Composing PJL lines and writing them to the spool.
#pragma once

#include "plugin/core/device_state.h"
#include "plugin/core/system.h"

namespace oem {

// A group of lines that goes out in one write.
using PjlText = TextBuffer<char, 1000>;

// Appends `head`, the pieces of a value between double quotes, and a line feed.
template <class... Pieces>
void AppendQuotedLine(PjlText& text, std::string_view head, const Pieces&... value) {
    text.Append(head, '"', value..., '"', '\n');
}

// Writes through Unidrv's helper interface; answers the count written.
DWORD WriteSpool(DEVOBJ& device, std::span<const BYTE> bytes);

// Writes a group whole or not at all: a cut line would swallow the next one.
bool WriteSpoolString(DEVOBJ& device, const PjlText& text);

// The longest start of `utf8` that has at most `limit` bytes and ends on a whole character.
std::string_view CutUtf8(std::string_view utf8, std::size_t limit);

// `text` in the ANSI code page, safe between quotes.
MultiByteText ToQuotableAnsi(WideView text);

}  // namespace oem
