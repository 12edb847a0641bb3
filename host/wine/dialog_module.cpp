// Stands in for the manual-duplex dialog. It knows the block by its offsets alone.
#include "wine/dialog_module.h"

#include <cstring>

#include "samples.h"

namespace {

struct Block {
    BYTE bytes[1060];
};

bool HoldsPath(const Block& block, std::size_t offset, std::wstring_view fileName) {
    const std::wstring_view path(reinterpret_cast<const WCHAR*>(block.bytes + offset));
    return path.starts_with(L"C:\\") && path.ends_with(fileName);
}

const char* Check(const Block& block) {
    const DWORD flags[] = {1, 1, 1};  // in effect, modal, even pages first
    if (!HoldsPath(block, 0x000, L"\\CVJDQ417.DLL")) return "wrong resource module";
    if (!HoldsPath(block, 0x200, L"\\PRINTER.HLP")) return "wrong help file";
    if (std::memcmp(block.bytes + 0x400, host::kSampleDialogValues, 24) != 0) return "wrong values";
    return std::memcmp(block.bytes + 0x418, flags, sizeof flags) != 0 ? "wrong flags" : "ok";
}

}  // namespace

extern "C" __declspec(dllexport) void WINAPI VDisplayDialog(Block block) {
    SetEnvironmentVariableA(host::kDialogVerdict, Check(block));
}
