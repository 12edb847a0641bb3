// The state of a session, and the rules on it.
#include "printer/interpreter.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Checks decoded operators against the state that earlier ones left, and throws PrinterError at
// the first broken rule. Run first passes the name through FollowNesting, which settles whether
// the operator may come here and updates the stacks; the four handlers then test its attributes
// and data with that state in place. Downloaded fonts last from page to page, while graphics
// states and raster patterns start afresh at BeginPage. The free functions check nesting, data
// sizes and the byte layouts of fonts and characters.
const std::string kResidentFont = "Courier         ";

void Require(bool holds, const char* error) {
    if (!holds) throw PrinterError(error);
}

// The bounds test subtracts, since offset + size could wrap around. Callers rely on its throw for
// short input. Bytes 01 02 give 1 << 8 | 2 = 258.
std::size_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    Require(offset <= bytes.size() && size <= bytes.size() - offset, "IllegalFontData");
    std::size_t value = 0;
    for (const char byte : bytes.substr(offset, size)) {
        // Without the cast, a byte from 0x80 up could be sign-extended and set the higher bits.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// The table count is at byte 4 and the 16-byte entries start at 12, so entry 1 is at 28, with its
// table's offset at 36 and length at 40. Offsets count from the start of the segment.
void CheckTrueTypeSegment(std::string_view segment) {
    for (std::size_t table = 0; table < BigEndian(segment, 4, 2); ++table) {
        const std::size_t entry = 12 + 16 * table;
        Require(
            BigEndian(segment, entry + 8, 4) + BigEndian(segment, entry + 12, 4) <= segment.size(),
            "IllegalFontData: a table leaves its segment");
    }
}

// Eight bytes, then segments up to the one that ends them.
void CheckFontHeader(std::string_view header) {
    std::size_t next = 8;
    while (BigEndian(header, next, 2) != 0xFFFF) {
        const std::size_t size = BigEndian(header, next + 2, 4);
        // The reads above have shown that next + 6 lies within the header, so substr cannot throw.
        // A size past the end is cut here, but it carries next beyond the header, where the next
        // BigEndian throws.
        if (header.substr(next, 2) == "GT") CheckTrueTypeSegment(header.substr(next + 6, size));
        next += 6 + size;
    }
    // The end mark takes six bytes, and nothing may follow. One segment of 10 bytes puts the mark
    // at 8 + 6 + 10 = 24, so the header must have 30.
    Require(next + 6 == header.size(), "IllegalFontSegment");
}

void CheckCharacter(std::string_view header, std::string_view data) {
    const bool trueType = BigEndian(header, 4, 1) == 1;
    Require(BigEndian(data, 0, 2) == (trueType ? 0x0100 : 0), "UnsupportedCharacterFormat");
    // Bitmap rows are padded to whole bytes: 10 bits by 12 rows take (10 + 7) / 8 = 2 bytes a row,
    // so 10 + 2 * 12 = 34 in all.
    const std::size_t size = trueType
                                 ? 2 + BigEndian(data, 2, 2)
                                 : 10 + (BigEndian(data, 6, 2) + 7) / 8 * BigEndian(data, 8, 2);
    Require(data.size() == size, "IllegalCharacterData");
}

// Compares as doubles, so a negative or fractional size simply fails to match. The result refers
// into the operation and lives no longer than it.
const std::string& DataOfSize(const Operation& operation, double size) {
    if (!operation.data || static_cast<double>(operation.data->size()) != size) {
        throw PrinterError("MissingData");
    }
    return *operation.data;
}

// Text moves the cursor by its spacing data alone.
bool SpacesEachCharacter(const Operation& text) {
    const std::size_t length = text.Bytes("TextData").size();
    const auto covers = [&](const char* name) {
        const AttributeValue* spacing = text.Find(name);
        return spacing != nullptr && spacing->numbers.size() == length;
    };
    // A single character needs no spacing. For longer text one axis is enough, but it must have
    // exactly one value per character.
    return length <= 1 || covers("XSpacingData") || covers("YSpacingData");
}

// Whether `name` may come while `inside` is the innermost of what is open.
bool MayComeInside(const std::string& name, const std::string& inside) {
    if (name.starts_with("End")) return inside == name.substr(3);
    if (name.starts_with("Read")) return inside == name.substr(4);
    if (name == "BeginSession") return inside.empty();
    if (name == "OpenDataSource") return inside == "Session";
    if (name == "CloseDataSource" || name == "BeginPage") return inside == "DataSource";
    if (name == "PopGS") return inside == "GS";

    const bool needsNoPage = name == "BeginFontHeader" || name == "BeginChar" ||
                             name == "RemoveFont" || name == "PassThrough" || name == "Comment";
    // Inside an image, a font header or a character only the matching Read and End get this far up
    // the list, so other operators are refused there.
    return inside == "Page" || inside == "GS" || (needsNoPage && inside == "DataSource");
}

}  // namespace

void Interpreter::Run(const Operation& operation) {
    FollowNesting(operation.name);
    Require(operation.name != "PassThrough" || operation.data != "", "an empty PassThrough");
    RunFontOperator(operation);
    RunPathOperator(operation);
    RunPaintOperator(operation);
    RunTextOperator(operation);
}

void Interpreter::FollowNesting(const std::string& name) {
    Require(MayComeInside(name, open_.empty() ? "" : open_.back()), "IllegalOperatorSequence");
    // What is left of the name is what the matching End, Close or Pop must find: BeginPage opens
    // "Page", PushGS opens "GS".
    for (const std::string_view verb : {"Begin", "Open", "Push"}) {
        if (name.starts_with(verb)) open_.push_back(name.substr(verb.size()));
    }
    if (name.starts_with("End") || name == "CloseDataSource" || name == "PopGS") open_.pop_back();

    if (name == "BeginPage") {
        // One default state. No GS can be open here, as BeginPage is accepted only directly inside
        // a data source.
        states_ = {{}};
        patterns_.clear();
    } else if (name == "PushGS") {
        // The copy lets changes after PushGS vanish at PopGS, cursor, path and font included.
        states_.push_back(states_.back());
    } else if (name == "PopGS") {
        states_.pop_back();
    }
}

void Interpreter::RunFontOperator(const Operation& operation) {
    const std::string& name = operation.name;
    if (name == "BeginFontHeader") {
        downloading_ = operation.Bytes("FontName");
        // try_emplace leaves an existing font alone, so a name can be used again only after
        // RemoveFont.
        Require(fonts_.try_emplace(downloading_).second, "FontNameAlreadyExists");
    } else if (name == "ReadFontHeader") {
        // A header may come in several pieces, so its layout is checked only at EndFontHeader.
        fonts_[downloading_].header += DataOfSize(operation, operation.Number("FontHeaderLength"));
    } else if (name == "EndFontHeader") {
        CheckFontHeader(fonts_[downloading_].header);
    } else if (name == "BeginChar") {
        downloading_ = operation.Bytes("FontName");
        Require(fonts_.contains(downloading_), "FontUndefined");
    } else if (name == "ReadChar") {
        SoftFont& font = fonts_[downloading_];
        // The header is complete by now, since BeginChar is refused while a font header is open.
        // Its byte 4 decides which character layout applies.
        CheckCharacter(font.header, DataOfSize(operation, operation.Number("CharDataSize")));
        font.codes.insert(static_cast<unsigned>(operation.Number("CharCode")));
    } else if (name == "RemoveFont") {
        Require(fonts_.erase(operation.Bytes("FontName")) == 1, "UndefinedFontNotRemoved");
    }
}

void Interpreter::RunPathOperator(const Operation& operation) {
    const std::string& name = operation.name;
    GraphicsState& state = states_.back();
    if (name == "NewPath") {
        state.hasPath = state.hasCursor = false;
    } else if (name == "SetCursor") {
        state.hasCursor = true;
    } else if (name == "RectanglePath") {
        state.hasPath = state.hasCursor = true;
    } else if (name == "LinePath" || name == "BezierPath") {
        const double points = operation.Number("NumberOfPoints");
        // Called for its check alone: each point takes 4 bytes, and a Bezier curve takes three
        // points, so 6 points need 24 bytes and 4 points are refused.
        DataOfSize(operation, 4 * points);
        Require(name == "LinePath" || std::fmod(points, 3) == 0, "IllegalDataLength");
        Require(state.hasCursor, "CurrentCursorUndefined");
        state.hasPath = true;
    } else if (name == "SetClipReplace") {
        Require(state.hasPath, "everything is clipped away");
    }
}

void Interpreter::RunPaintOperator(const Operation& operation) {
    const std::string& name = operation.name;
    GraphicsState& state = states_.back();
    if (name == "SetColorSpace") {
        state.rgb = operation.Number("ColorSpace") == 2;
    } else if (operation.Find("GrayLevel") != nullptr) {
        const double level = operation.Number("GrayLevel");
        Require(level >= 0 && level <= 1, "IllegalAttributeValue");
        // A state starts as RGB, so a page must set another color space before its first gray
        // level.
        Require(!state.rgb, "ColorSpaceMismatch");
    } else if (operation.Find("PatternSelectID") != nullptr) {
        Require(patterns_.contains(operation.Number("PatternSelectID")), "RasterPatternUndefined");
    } else if (name == "BeginRastPattern") {
        // Patterns are kept outside the graphics state: one defined after PushGS can still be
        // selected after PopGS, until the next page.
        patterns_.insert(operation.Number("PatternDefineID"));
    } else if (name == "BeginImage") {
        Require(state.hasCursor, "CurrentCursorUndefined");
        Require(operation.Number("DestinationSize", 0) * operation.Number("DestinationSize", 1) > 0,
                "IllegalAttributeValue");
    }
}

void Interpreter::RunTextOperator(const Operation& operation) {
    const std::string& name = operation.name;
    GraphicsState& state = states_.back();
    if (name == "SetCharAngle") {
        Require(std::abs(operation.Number("CharAngle")) <= 360, "IllegalAttributeValue");
    } else if (name == "SetFont") {
        const std::string font = operation.Bytes("FontName");
        Require(font == kResidentFont || fonts_.contains(font), "FontUndefined");
        Require(operation.Number("CharSize") > 0, "IllegalAttributeValue");
        state.font = font;
    } else if (name == "Text") {
        Require(state.font.has_value(), "NoCurrentFont");
        Require(state.hasCursor, "CurrentCursorUndefined");
        Require(SpacesEachCharacter(operation), "the characters print on one spot");
        if (state.font == kResidentFont) return;
        // Looked up again because RemoveFont may have come after SetFont, which leaves the name in
        // the state.
        const auto font = fonts_.find(state.font.value_or(""));
        Require(font != fonts_.end(), "FontUndefined");
        for (const char code : operation.Bytes("TextData")) {
            Require(font->second.codes.contains(static_cast<unsigned char>(code)),
                    "a character was not downloaded");
        }
    }
}

}  // namespace host
