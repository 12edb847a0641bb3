// Filling in the height of a font command.
#include "plugin/com/font_command.h"

#include <cmath>

#include "platform/local_block.h"
#include "plugin/core/driver_services.h"

namespace oem {
namespace {

constexpr std::string_view kPlaceholder = "#HEIGHT";

// Unidrv measures in 1/1200 inch.
constexpr double kPointsPerUnit = 0.06F;

// Twelve points. Text of the wrong size beats an error page for a font that was never selected.
constexpr LONG kFallbackHeight = 200;

LONG GetFontHeight(UNIFONTOBJ* font) {
    GETINFO_STDVAR request = {sizeof request, 1, FNT_INFO_FONTHEIGHT, kFallbackHeight};
    DWORD needed = 0;
    const bool known =
        font != nullptr && font->pfnGetInfo != nullptr &&
        font->pfnGetInfo(font, UFO_GETINFO_STDVARIABLE, &request, sizeof request, &needed);
    return known ? request.value : kFallbackHeight;
}

// With six decimals, cut to the placeholder's length.
auto FormatPoints(LONG height) {
    constexpr std::int64_t kMillion = 1'000'000;
    const std::int64_t millionths = std::llround(std::abs(height * kPointsPerUnit) * kMillion);
    return TextBuffer<char, kPlaceholder.size() + 1>::Of(height < 0 ? "-" : "",
                                                         Decimal(millionths / kMillion), '.',
                                                         Decimal(millionths % kMillion, 6));
}

}  // namespace

void WriteFontCommand(DEVOBJ& device, UNIFONTOBJ* font, std::string_view command) {
    const auto copy = LocalBlock<BYTE>::Allocate(command.size());
    if (!copy) return;
    std::copy(command.begin(), command.end(), copy.get());

    const std::size_t placeholder = command.find(kPlaceholder);
    if (placeholder != std::string_view::npos) {
        const auto points = FormatPoints(GetFontHeight(font));
        std::copy_n(points.c_str(), kPlaceholder.size(), copy.get() + placeholder);
    }
    WriteSpoolBuf(device, copy.items());
}

}  // namespace oem
