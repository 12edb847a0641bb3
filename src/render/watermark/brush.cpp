// The nine patterns and seven inks, and the operators that make them the brush.
#include "render/watermark/brush.h"

#include <array>

namespace oem {
namespace {

// Turns the ink and pattern chosen in the device mode into the current brush. The palette goes out
// before the pattern, because the pattern's one-bit pixels are indexes into it: 0 picks the ink
// and 1 picks white. Both transaction modes are transparent, so that the white pixels leave the
// page beneath them visible. Choices beyond the tables fall back to a fixed entry.
constexpr WORD kPatternSize = 16;
// Stands in for an index past the table: rows 0 to 8 exist, so 9 selects row 1.
constexpr DWORD kDefaultPattern = 1;

// From faint to solid. A 0 bit is ink, and the high bit of a row is its leftmost pixel.
// clang-format off
constexpr WORD WatermarkPatternTable[][kPatternSize] = {
    {0xFBFB, 0xFFFF, 0xFFFF, 0x9F9F, 0x9F9F, 0xFFFF, 0xFFFF, 0xF9F9,
     0xFBFB, 0xFFFF, 0xFFFF, 0x9F9F, 0x9F9F, 0xFFFF, 0xFFFF, 0xF9F9},
    {0xF9F9, 0xFFFF, 0xFFFF, 0x9F9F, 0x9F9F, 0xBFFF, 0xFFFF, 0xF9F9,
     0xF9F9, 0xFFFF, 0xFFFF, 0x9F9F, 0x9F9F, 0xBFBF, 0xFFFF, 0xF9F9},
    {0xF1F1, 0xF9F9, 0xBFFF, 0x1F1F, 0x1F1F, 0x9F9F, 0xFFFF, 0xF1F1,
     0xF1F1, 0xF9F9, 0xFFBF, 0x1F1F, 0x1F1F, 0x9F9F, 0xFFFF, 0xF1F1},
    {0xF0F0, 0xF9F1, 0x9F9F, 0x0F0F, 0x0F0F, 0x1F1F, 0xF9F9, 0xF0F0,
     0xF0F0, 0xF1F1, 0x9F9F, 0x0F0F, 0x0F0F, 0x1F1F, 0xF9F9, 0xF0F0},
    {0xF0F0, 0xE0E0, 0x0E0F, 0x0F0F, 0x0F0F, 0x0E0E, 0xF0F0, 0xF0F0,
     0xF0F0, 0xE0E0, 0x0F0F, 0x0F0F, 0x0F0F, 0x0E0E, 0xF0F0, 0xF0F0},
    {0xF0F0, 0x6060, 0x0606, 0x0E0E, 0x0F0F, 0x0606, 0x6060, 0xE0F0,
     0xF0F0, 0x6060, 0x0606, 0x0E0E, 0x0F0F, 0x0606, 0x6060, 0xF0F0},
    {0xE0E0, 0x6060, 0x0000, 0x060E, 0x0E0E, 0x0606, 0x0000, 0xE0E0,
     0xE0E0, 0x6060, 0x0000, 0x0E06, 0x0E0E, 0x0606, 0x0000, 0xE0E0},
    {0x6060, 0x0000, 0x0000, 0x0606, 0x0406, 0x0000, 0x0000, 0x6060,
     0x6060, 0x0000, 0x0000, 0x0606, 0x0404, 0x0000, 0x0000, 0x6060},
    {},
};
// clang-format on

struct Ink {
    BYTE red, green, blue;
};

constexpr Ink WatermarkInkTable[] = {
    {0x00, 0x00, 0x00},  // black
    {0xFF, 0x00, 0x00},  // red
    {0xFF, 0xFF, 0x00},  // yellow
    {0x00, 0xFF, 0x00},  // green
    {0x00, 0xFF, 0xFF},  // cyan
    {0x00, 0x00, 0xFF},  // blue
    {0xFF, 0x00, 0xFF},  // magenta
};

void WriteTransparency(PclXlStream& stream) {
    OpSetPaintTxMode(stream, TxMode::Transparent);
    OpSetSourceTxMode(stream, TxMode::Transparent);
}

// Entry 0 is the ink and entry 1 white.
void WritePalette(PclXlStream& stream, const PrivateDevMode& devMode) {
    // The chosen ink is ignored here, and black takes its place. A gray entry is one byte, so two
    // bytes make the whole palette, against six in RGB.
    if (IsMonochrome(devMode)) {
        const BYTE palette[] = {0x00, 0xFF};
        return OpSetColorSpacePalette(stream, ColorSpace::Gray, ColorDepth::Bits8, palette);
    }
    // The seven inks have indexes 0 to 6; a 7 becomes 0, which is black.
    const bool known = devMode.watermarkInk < std::size(WatermarkInkTable);
    const Ink ink = WatermarkInkTable[known ? devMode.watermarkInk : 0];
    const BYTE palette[] = {ink.red, ink.green, ink.blue, 0xFF, 0xFF, 0xFF};
    OpSetColorSpacePalette(stream, ColorSpace::Rgb, ColorDepth::Bits8, palette);
}

void WritePattern(PclXlStream& stream, DWORD index, SHORT patternId) {
    constexpr RasterFormat kRaster = {ColorMapping::IndexedPixel,
                                      ColorDepth::Bits1,
                                      kPatternSize,
                                      kPatternSize,
                                      kPatternSize,
                                      kPatternSize};
    const bool known = index < std::size(WatermarkPatternTable);
    const auto& rows = WatermarkPatternTable[known ? index : kDefaultPattern];

    // Sixteen one-bit pixels fill 2 bytes, and the padding brings the row to 4, so the pattern
    // takes 16 * 4 = 64 bytes.
    constexpr std::size_t kRowBytes = 4;  // padded to 32 bits
    constexpr std::size_t kPatternBytes = kPatternSize * kRowBytes;
    std::array<BYTE, kPatternBytes> pixels = {};
    for (std::size_t y = 0; y < kPatternSize; ++y) {
        // The high byte goes first to keep the leftmost pixel in front: 0xF9F1 becomes F9 F1 00
        // 00, the last two being the padding left by the initializer.
        pixels[y * kRowBytes] = static_cast<BYTE>(rows[y] >> 8);
        pixels[y * kRowBytes + 1] = static_cast<BYTE>(rows[y]);
    }

    // The cursor stays at the origin afterwards, so code that draws from the cursor must set it
    // again.
    OpSetCursor(stream, 0, 0);
    OpBeginRastPattern(stream, kRaster, patternId, PatternPersistence::Temporary);
    OpReadRastPattern(stream, 0, kPatternSize, CompressMode::None);
    PutEmbeddedData(stream, pixels);
    OpEndRastPattern(stream);
}

}  // namespace

void WriteWatermarkBrush(PclXlStream& stream, const PrivateDevMode& devMode) {
    // The definition and the selection below must use the same id, or the brush would not be the
    // pattern just sent.
    constexpr SHORT kPatternId = 1;
    // In a ROP3 the pattern alone is 0xF0 and the source alone 0xCC; 0xF0 | 0xCC = 0xFC.
    constexpr BYTE kPatternOrSource = 0xFC;
    WriteTransparency(stream);
    WritePalette(stream, devMode);
    WritePattern(stream, devMode.watermarkPattern, kPatternId);
    OpSetBrushPattern(stream, kPatternId);
    WriteTransparency(stream);
    OpSetROP(stream, kPatternOrSource);
}

}  // namespace oem
