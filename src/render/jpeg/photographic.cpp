// Counting the hard steps between neighbouring pixels in some sixteen samples of a bitmap.
#include "render/jpeg/photographic.h"

#include <cstdlib>
#include <span>

#include "render/rectangles.h"

namespace oem {
namespace {

constexpr int kHardStep = 224;
constexpr std::size_t kTooManySteps = 230;
constexpr std::int64_t kSamples = 16;

bool LiesWithin(const RECTL& rect, SIZEL size) {
    return rect.left >= 0 && rect.top >= 0 && rect.right <= size.cx && rect.bottom <= size.cy;
}

bool IsLargeEnough(std::int64_t width, std::int64_t height) {
    return width > 40 && height > 40 && width + height > 100;
}

// Each of the three channels counts by itself.
std::size_t CountHardSteps(std::span<const BYTE> pixels) {
    std::size_t count = 0;
    for (std::size_t i = kPixelSize; i < pixels.size(); ++i) {
        if (std::abs(pixels[i] - pixels[i - kPixelSize]) >= kHardStep) ++count;
    }
    return count;
}

}  // namespace

bool IsPhotographic(const SURFOBJ& source, const RECTL& rect) {
    if (source.iBitmapFormat != BMF_24BPP || source.pvBits == nullptr) return false;
    const std::int64_t height = Height(rect);
    if (!LiesWithin(rect, source.sizlBitmap) || !IsLargeEnough(Width(rect), height)) return false;

    // The samples count from the start of the bitmap's memory, wherever the rectangle lies.
    const std::span bits(static_cast<const BYTE*>(source.pvBits), source.cjBits);
    const std::uint64_t sampleSize = static_cast<std::uint64_t>(Width(rect)) * kPixelSize;
    std::size_t steps = 0;
    for (std::int64_t row = 0; row < height; row += height / kSamples) {
        const std::uint64_t start = static_cast<std::uint64_t>(row) * sampleSize;
        if (start + sampleSize > bits.size()) return false;
        steps += CountHardSteps(
            bits.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(sampleSize)));
        if (steps >= kTooManySteps) return false;
    }
    return true;
}

}  // namespace oem
