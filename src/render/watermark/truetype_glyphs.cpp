// Walking the glyphs of a text, each after its components.
#include "render/watermark/truetype_glyphs.h"

#include "render/watermark/cmap_table.h"
#include "render/watermark/glyf_table.h"

namespace oem {
namespace {

// Walks the glyphs that a text needs and sends each one, components before the composite that uses
// them. The same walk serves as a rehearsal without a stream, so the check and the download apply
// the same limits. Nothing is remembered between characters except the running total.
constexpr WORD kComponentCode = 0xFFFF;
constexpr std::size_t kCharHeaderSize = 6;
// The 6 header bytes and the glyph together must fit 16 bits, so the largest glyph has 65529
// bytes. The size field written below is then at most 65533.
constexpr std::size_t kLargestGlyph = UINT16_MAX - kCharHeaderSize;

// Real fonts nest two or three deep. These end a cycle, and components that multiply at each level.
constexpr int kDeepestNesting = 8;
constexpr std::size_t kLargestDownload = 4'000'000;

// Without a stream it only finds out whether the download would go through.
class GlyphDownload {
public:
    GlyphDownload(PclXlStream* stream, const FontReader& font) : stream_(stream), glyphs_(font) {}

    bool DownloadText(const WatermarkFontRecord& record, WideView text) {
        // The walk stops at the first character that fails, and with a stream the earlier ones
        // have been written by then. That is why the rehearsal comes first.
        return std::all_of(text.begin(), text.end(), [&](WCHAR character) {
            const BYTE code = CodeOf(record, character);
            // A leading blank is not looked up. It becomes an empty glyph, sent as a character
            // header with no outline.
            const auto glyph =
                glyphs_.IsLeadingBlank(code) ? FontReader() : glyphs_.FindGlyphData(code);
            return glyph && DownloadTrueTypeGlyph(*glyph, code, code, 0);
        });
    }

private:
    bool DownloadTrueTypeGlyph(const FontReader& glyph, WORD glyphId, WORD code, int depth) {
        // Counted before the limits are tested, and again for each repeat. As a visit adds at
        // least 6 bytes, the total also limits the number of visits, even for empty glyphs.
        total_ += kCharHeaderSize + glyph.size();
        if (glyph.size() > kLargestGlyph || depth > kDeepestNesting || total_ > kLargestDownload) {
            return false;
        }
        // The components go out before this glyph's own PutCharacter. The text's own glyphs are at
        // depth 0, and depth 9 is refused.
        if (!DownloadCompositeComponents(glyph, depth + 1)) return false;
        if (stream_ == nullptr) return true;

        constexpr BYTE kFormat = 1;
        constexpr BYTE kClass = 0;
        FontData header;
        // The size counts itself and the glyph id as well as the outline, 2 + 2 + n: a glyph of
        // 100 bytes is written as 104.
        header.U8(kFormat).U8(kClass).U16(static_cast<DWORD>(glyph.size() + 4)).U16(glyphId);
        PutCharacter(*stream_, code, header, glyph.bytes());
        return true;
    }

    bool DownloadCompositeComponents(const FontReader& glyph, int depth) {
        ComponentReader components(glyph);
        while (const auto glyphId = components.Next()) {
            const auto component = glyphs_.FindGlyphData(*glyphId);
            // A component without glyph data is passed over. Only one that breaks a limit ends the
            // download.
            if (component && !DownloadTrueTypeGlyph(*component, *glyphId, kComponentCode, depth)) {
                return false;
            }
        }
        return true;
    }

    PclXlStream* stream_;
    GlyphTable glyphs_;
    std::size_t total_ = 0;
};

}  // namespace

bool HasDownloadableGlyphs(const FontReader& font, const WatermarkFontRecord& record,
                           WideView text) {
    return GlyphDownload(nullptr, font).DownloadText(record, text);
}

void DownloadWatermarkGlyphs(PclXlStream& stream, const FontReader& font,
                             const WatermarkFontRecord& record, WideView text) {
    OpBeginChar(stream, record.fontName.view());
    // The result is not needed here, because HasDownloadableGlyphs has already made the same walk
    // with the same font, record and text.
    GlyphDownload(&stream, font).DownloadText(record, text);
    OpEndChar(stream);
}

}  // namespace oem
