// GDI's font services, on real font files.
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "system/font_files.h"
#include "system/system.h"

#include FT_ADVANCES_H

using host::System;

// Answers GDI text calls with glyphs, widths and raw bytes from real font files, at pixel sizes. A
// device context points at one selected font, and each measuring or drawing call works on that
// font. CreateFontIndirectW makes a font, SelectObject puts it into the context, and DeleteObject
// takes it only after another has replaced it there. The context's own stock font has no file, so
// a created font must be selected before text is measured or drawn.
struct FontHandle {
    // Not owned: it points at a string that MatchFontFile keeps for good.
    const std::string* file;
    LONG height;  // of the em, in pixels
    // In tenths of a degree, so 900 is a quarter turn.
    LONG escapement;
    // Kept by SelectObject; while it is set, DeleteObject refuses the font.
    bool selected;
};

// Starts with its own stock font selected. Since `font` then points into the object itself, a copy
// would point into the original.
struct DcHandle {
    FontHandle stockFont = {};
    FontHandle* font = &stockFont;
};

namespace {

// Turns font units into pixels, rounded to the nearest. With 2048 units to the em and a height of
// 100, 1229 units give 60.01 and so 60.
LONG Scale(const FontHandle& font, double units) {
    return static_cast<LONG>(
        std::lround(units * font.height / host::FaceOf(*font.file)->units_per_EM));
}

// The advance is read unscaled, so it does not depend on the pixel size that Render last set on
// the same face. A character that the font lacks maps to glyph 0 and gets that glyph's advance.
INT Advance(const FontHandle& font, UINT character) {
    if (const auto fixed = System::Current().fonts.advance) return *fixed;
    FT_Face face = host::FaceOf(*font.file);
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return Scale(font, static_cast<double>(units));
}

// The result is the face's own glyph slot, which the next load on that face overwrites, so the
// caller must use it up first. Null means that FreeType failed.
FT_GlyphSlot Render(const FontHandle& font, UINT character) {
    const double radians = font.escapement * std::numbers::pi / 1800;
    // FreeType's matrix holds 16.16 fixed-point numbers, in which 0x10000 is 1. An escapement of
    // 900 gives a cosine of 0 and a sine of 0x10000, a quarter turn counterclockwise.
    const FT_Fixed cosine = std::lround(std::cos(radians) * 0x10000);
    const FT_Fixed sine = std::lround(std::sin(radians) * 0x10000);
    FT_Matrix turn = {cosine, -sine, sine, cosine};

    FT_Face face = host::FaceOf(*font.file);
    // Set before the load, because FT_Load_Char applies the transform to the outline before it
    // draws the bitmap.
    FT_Set_Transform(face, &turn, nullptr);
    const bool rendered =
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.height)) == 0 &&
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_NO_HINTING) ==
            0;
    // The face is shared by the whole thread, so the turn is taken off again, after a failure too.
    // The bitmap already drawn is not affected.
    FT_Set_Transform(face, nullptr, nullptr);
    return rendered ? face->glyph : nullptr;
}

}  // namespace

extern "C" {

HDC GetDC(HWND) {
    System& system = System::Current();
    return system.Fails("GetDC") ? nullptr : system.Lend(new DcHandle);
}

// The font in the context is not touched: one that is still selected keeps its mark, and
// DeleteObject will go on refusing it.
int ReleaseDC(HWND, HDC dc) {
    System::Current().TakeBack(dc);
    delete dc;
    return 1;
}

HFONT CreateFontIndirectW(const LOGFONTW* description) {
    System& system = System::Current();
    if (system.Fails("CreateFontIndirectW")) return nullptr;
    system.fonts.lastCreated = *description;

    // Any name that no test installs gets the same font, as with GDI's own fallback.
    const std::u16string_view name = description->lfFaceName;
    // Case counts here. "DejaVu S" lets in both "DejaVu Sans" and "DejaVu Serif".
    const bool installed =
        name.starts_with(u"DejaVu S") || name.starts_with(u"Liberation ") || name == u"Carlito";
    // Bold is asked for only at exactly FW_BOLD; any other weight gets the regular face.
    const std::string& file =
        host::MatchFontFile(installed ? std::string(name.begin(), name.end()) : "DejaVu Sans",
                            description->lfWeight == FW_BOLD, description->lfItalic != 0);
    // A negative lfHeight is GDI's way to ask for a height of the em, so -50 is stored as 50.
    return system.Lend(
        new FontHandle{&file, -description->lfHeight, description->lfEscapement, false});
}

// Putting the context's stock font back cannot be made to fail, so a caller can always free its
// own font.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (object != &dc->stockFont && System::Current().Fails("SelectObject")) return nullptr;
    FontHandle* replaced = std::exchange(dc->font, static_cast<FontHandle*>(object));
    // Cleared before the new mark is set, so that selecting the font that is already there leaves
    // it marked.
    replaced->selected = false;
    dc->font->selected = true;
    return replaced;
}

// A font that is still selected stays, and so shows as a leak.
BOOL DeleteObject(HGDIOBJ object) {
    auto* font = static_cast<FontHandle*>(object);
    if (font->selected) return FALSE;
    System::Current().TakeBack(font);
    delete font;
    return TRUE;
}

// The table and offset are ignored: the answer is the whole file from its first byte, cut to
// `size`. Without a buffer it is the length of the file.
DWORD GetFontData(HDC dc, DWORD, DWORD, void* buffer, DWORD size) {
    System& system = System::Current();
    if (system.Fails("GetFontData")) return GDI_ERROR;
    const std::string& file = system.fonts.file ? *system.fonts.file : *dc->font->file;
    if (buffer == nullptr || size == 0) return static_cast<DWORD>(file.size());
    return static_cast<DWORD>(file.copy(static_cast<char*>(buffer), size));
}

// A glyph without ink has a box of one pixel and no bytes; asking for them anyway fails.
DWORD GetGlyphOutlineW(HDC dc, UINT character, UINT, GLYPHMETRICS* metrics, DWORD size,
                       void* buffer, const MAT2*) {
    System& system = System::Current();
    if (system.Fails("GetGlyphOutlineW")) return GDI_ERROR;
    // Checked before the metrics are cleared, so a font that is too large leaves them as they
    // were.
    if (dc->font->height > system.fonts.largestRendered) return GDI_ERROR;
    *metrics = {};
    // The metrics are all zero by now, which gives the box of no size. SIZE_MAX is what find
    // returns for a character that is not listed.
    if (system.fonts.emptyGlyphs.find(static_cast<WCHAR>(character)) != SIZE_MAX) return 0;
    const auto* glyph = Render(*dc->font, character);
    if (glyph == nullptr) return GDI_ERROR;

    const FT_Bitmap& bitmap = glyph->bitmap;
    const bool blank = glyph->outline.n_points == 0;
    *metrics =
        blank ? GLYPHMETRICS{1, 1, {0, 0}}
              : GLYPHMETRICS{bitmap.width, bitmap.rows, {glyph->bitmap_left, glyph->bitmap_top}};
    // GDI pads each row to a multiple of 4 bytes: a width of 32 takes 4 bytes, a width of 33 takes
    // 8.
    const std::size_t rowBytes = (std::size_t{bitmap.width} + 31) / 32 * 4;
    const auto needed = static_cast<DWORD>(blank ? 0 : rowBytes * bitmap.rows);
    if (buffer == nullptr || size == 0) return needed;
    if (blank || size < needed) return GDI_ERROR;

    // The rows copied below can be shorter than the padded ones. For a width of 9, 2 bytes are
    // copied and the other 2 stay zero.
    std::memset(buffer, 0, needed);
    for (std::size_t y = 0; y < bitmap.rows; ++y) {
        // The two row lengths differ, so source and target each advance by their own: FreeType's
        // pitch and GDI's padded row.
        std::memcpy(static_cast<BYTE*>(buffer) + y * rowBytes,
                    bitmap.buffer + y * static_cast<std::size_t>(bitmap.pitch),
                    (bitmap.width + 7) / 8);
    }
    return needed;
}

BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, INT* widths) {
    if (System::Current().Fails("GetCharWidth32W")) return FALSE;
    // Both ends are included, so `widths` needs room for last - first + 1 numbers.
    for (UINT character = first; character <= last; ++character) {
        *widths++ = Advance(*dc->font, character);
    }
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int length, SIZE* extent) {
    System& system = System::Current();
    if (system.Fails("GetTextExtentPoint32W")) return FALSE;
    const FontHandle& font = *dc->font;
    // FreeType's descender is negative below the baseline, so subtracting it adds the depth. 1900
    // and -500 make 2400 units, or 117 pixels at a height of 100 and 2048 units to the em.
    const auto* face = host::FaceOf(*font.file);
    *extent = {0,
               system.fonts.advance ? font.height : Scale(font, face->ascender - face->descender)};
    if (length == 0) extent->cy = 0;
    // Each advance is rounded by itself and there is no kerning, so the width is the sum of what
    // GetCharWidth32W gives for the same characters.
    for (int i = 0; i < length; ++i) extent->cx += Advance(font, text[i]);
    return TRUE;
}

}  // extern "C"
