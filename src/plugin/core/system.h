// What the plug-in asks of the operating system: code pages, locale, modules and versions.
#pragma once

#include <optional>

#include "platform/local_block.h"
#include "plugin/core/text.h"

namespace oem {
inline namespace OemHelper {

// Converted text on the local heap.
class MultiByteText {
public:
    explicit MultiByteText(LocalBlock<char> block) : block_(std::move(block)) {}

    // False when the conversion failed; the text is then empty.
    explicit operator bool() const { return static_cast<bool>(block_); }
    std::string_view view() const { return FieldView(block_.items()); }
    std::span<char> chars() { return block_.items().first(view().size()); }

private:
    LocalBlock<char> block_;
};

MultiByteText WideToMultiByteAlloc(WideView text, UINT codePage);

// False in the Americas, where Letter is the usual paper, and when the country is unknown.
bool IsA4Locale();

// The file of a module, or of the process for null. Empty when it cannot be read whole.
using ModulePath = TextBuffer<WCHAR, MAX_PATH>;
ModulePath GetModulePath(HMODULE module);

// The path of `fileName` in the directory of `path`, or that directory for an empty name. Null
// when `path` names no directory.
LocalBlock<WCHAR> GetSiblingPath(WideView path, WideView fileName);

using FileName = TextBuffer<WCHAR, 256>;
FileName GetUpperFileName(WideView path);

struct SplitPath {
    const WCHAR* path;
    FileName upperName;
};
SplitPath SplitPathFileName(const WCHAR* path);

// As in "5.1.2600.0".
using FileVersion = TextBuffer<char, 24>;
std::optional<FileVersion> GetFileVersionString(const WCHAR* path);

// Reads four bytes of any alignment and moves past them. The caller bounds the reads.
DWORD ReadLeDword(const BYTE*& cursor);

}  // namespace OemHelper
}  // namespace oem
