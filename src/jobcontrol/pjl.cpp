// The way from a value to the bytes of a PJL line.
#include "jobcontrol/pjl.h"

#include "jobcontrol/sanitizer.h"

namespace oem {

DWORD WriteSpool(DEVOBJ& device, std::span<const BYTE> bytes) {
    const DeviceState* state = StateOf(device);
    if (state == nullptr || state->helper == nullptr) return 0;
    DWORD written = 0;
    state->helper->DrvWriteSpoolBuf(&device, bytes.data(), static_cast<DWORD>(bytes.size()),
                                    &written);
    return written;
}

bool WriteSpoolString(DEVOBJ& device, const PjlText& text) {
    if (text.overflowed() || text.view().empty()) return false;
    return WriteSpool(device, BytesOf(text.view())) != 0;
}

std::string_view CutUtf8(std::string_view utf8, std::size_t limit) {
    if (utf8.size() <= limit) return utf8;
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (limit > 0 && continues(utf8[limit])) --limit;
    return Head(utf8, limit);
}

MultiByteText ToQuotableAnsi(WideView text) {
    // Checked afterwards, because the conversion maps look-alikes such as U+FF02 to a quote.
    MultiByteText ansi = WideToMultiByteAlloc(text, CP_ACP);
    ReplaceQuotesAndControls(ansi.chars());
    return ansi;
}

}  // namespace oem
