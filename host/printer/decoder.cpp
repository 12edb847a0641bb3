// Values, attributes and operators.
#include "printer/decoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>

namespace host {
namespace {

// Decodes a PCL XL stream one operator at a time and holds it strictly to two tables.
// DecodeOperation gathers the attribute values that stand before an operator, looks up the
// operator's tag, checks the attributes against its OperatorForm and last reads any embedded data.
// The Take functions shorten one shared view from the front, so their calls must follow the order
// of the bytes. Input that does not fit throws PrinterError and leaves the view partly consumed.
struct OperatorForm {
    std::string name;
    std::vector<std::string> required = {};
    std::vector<std::string> optional = {};
    bool takesData = false;
};

// The key is the operator's tag. The keys stay below 0xC0, because DecodeOperation takes anything
// from there on for the start of a value. An operator that is not listed is refused.
const std::map<unsigned, OperatorForm> kOperators = {
    {0x41, {"BeginSession", {"UnitsPerMeasure", "Measure"}}},
    {0x42, {"EndSession"}},
    {0x43, {"BeginPage", {"MediaSize"}, {"Orientation", "MediaType"}}},
    {0x44, {"EndPage", {}, {"PageCopies"}}},
    {0x47, {"Comment", {"CommentData"}}},
    {0x48, {"OpenDataSource", {"SourceType", "DataOrg"}}},
    {0x49, {"CloseDataSource"}},
    {0x4F, {"BeginFontHeader", {"FontName", "FontFormat"}}},
    {0x50, {"ReadFontHeader", {"FontHeaderLength"}, {}, true}},
    {0x51, {"EndFontHeader"}},
    {0x52, {"BeginChar", {"FontName"}}},
    {0x53, {"ReadChar", {"CharCode", "CharDataSize"}, {}, true}},
    {0x54, {"EndChar"}},
    {0x55, {"RemoveFont", {"FontName"}}},
    {0x60, {"PopGS"}},
    {0x61, {"PushGS"}},
    {0x62, {"SetClipReplace", {"ClipRegion"}}},
    {0x63, {"SetBrushSource", {}, {"GrayLevel", "NullBrush", "PatternSelectID"}}},
    {0x64, {"SetCharAngle", {"CharAngle"}}},
    {0x65, {"SetCharScale", {"CharScale"}}},
    {0x66, {"SetCharShear", {"CharShear"}}},
    {0x68, {"SetClipRectangle", {"BoundingBox", "ClipRegion"}}},
    {0x69, {"SetClipToPage"}},
    {0x6A, {"SetColorSpace", {"ColorSpace"}, {"PaletteDepth", "PaletteData"}}},
    {0x6B, {"SetCursor", {"Point"}}},
    {0x6F, {"SetFont", {"FontName", "CharSize", "SymbolSet"}}},
    {0x74, {"SetPageDefaultCTM"}},
    {0x75, {"SetPageOrigin", {"PageOrigin"}}},
    {0x78, {"SetPaintTxMode", {"TxMode"}}},
    {0x79, {"SetPenSource", {"NullPen"}}},
    {0x7A, {"SetPenWidth", {"PenWidth"}}},
    {0x7B, {"SetROP", {"ROP3"}}},
    {0x7C, {"SetSourceTxMode", {"TxMode"}}},
    {0x7D, {"SetCharBoldValue", {"CharBoldValue"}}},
    {0x7F, {"SetClipMode", {"ClipMode"}}},
    {0x84, {"CloseSubPath"}},
    {0x85, {"NewPath"}},
    {0x86, {"PaintPath"}},
    {0x93, {"BezierPath", {"NumberOfPoints", "PointType"}, {}, true}},
    {0x9B, {"LinePath", {"NumberOfPoints", "PointType"}, {}, true}},
    {0xA0, {"Rectangle", {"BoundingBox"}}},
    {0xA1, {"RectanglePath", {"BoundingBox"}}},
    {0xA8, {"Text", {"TextData"}, {"XSpacingData", "YSpacingData"}}},
    {0xB0,
     {"BeginImage",
      {"ColorMapping", "ColorDepth", "SourceWidth", "SourceHeight", "DestinationSize"}}},
    {0xB1, {"ReadImage", {"StartLine", "BlockHeight", "CompressMode"}, {}, true}},
    {0xB2, {"EndImage"}},
    {0xB3,
     {"BeginRastPattern",
      {"ColorMapping", "ColorDepth", "SourceWidth", "SourceHeight", "DestinationSize",
       "PatternDefineID", "PatternPersistence"}}},
    {0xB4, {"ReadRastPattern", {"StartLine", "BlockHeight", "CompressMode"}, {}, true}},
    {0xB5, {"EndRastPattern"}},
    {0xBF, {"PassThrough", {}, {}, true}},
};

// clang-format off
const std::map<unsigned, std::string> kAttributes = {
    {2, "PaletteDepth"}, {3, "ColorSpace"}, {4, "NullBrush"}, {5, "NullPen"}, {6, "PaletteData"},
    {8, "PatternSelectID"}, {9, "GrayLevel"}, {37, "MediaSize"}, {39, "MediaType"},
    {40, "Orientation"}, {42, "PageOrigin"}, {44, "ROP3"}, {45, "TxMode"}, {49, "PageCopies"},
    {66, "BoundingBox"}, {75, "PenWidth"}, {76, "Point"}, {77, "NumberOfPoints"}, {80, "PointType"},
    {83, "ClipRegion"}, {84, "ClipMode"}, {98, "ColorDepth"}, {99, "BlockHeight"},
    {100, "ColorMapping"}, {101, "CompressMode"}, {103, "DestinationSize"},
    {104, "PatternPersistence"}, {105, "PatternDefineID"}, {107, "SourceHeight"},
    {108, "SourceWidth"}, {109, "StartLine"}, {129, "CommentData"}, {130, "DataOrg"},
    {134, "Measure"}, {136, "SourceType"}, {137, "UnitsPerMeasure"}, {161, "CharAngle"},
    {162, "CharCode"}, {163, "CharDataSize"}, {164, "CharScale"}, {165, "CharShear"},
    {166, "CharSize"}, {167, "FontHeaderLength"}, {168, "FontName"}, {169, "FontFormat"},
    {170, "SymbolSet"}, {171, "TextData"}, {175, "XSpacingData"}, {176, "YSpacingData"},
    {177, "CharBoldValue"}};
// clang-format on

std::string_view Take(std::string_view& bytes, std::size_t count) {
    // The Take functions all read through here, so this one test keeps them inside the stream. The
    // result still points into the caller's bytes.
    if (bytes.size() < count) throw PrinterError("the stream ends in the middle of an operation");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::uint32_t TakeUnsigned(std::string_view& bytes, std::size_t size) {
    std::uint32_t value = 0;
    // The low byte comes first, so the loop runs from the last byte to the first: 34 12 gives
    // 0x12, then 0x1234. The cast to an unsigned byte stops a char of 0x80 or more from spreading
    // its sign over the value.
    const std::string_view taken = Take(bytes, size);
    while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(taken[size]);
    return value;
}

// The low three bits of a type's tag say what its numbers are.
double TakeNumber(std::string_view& bytes, unsigned type) {
    // Tag 0xC1 holds a 16-bit unsigned number and 0xC5 a float; 4, 6 and 7 are refused.
    switch (type & 7) {
        case 0: return TakeUnsigned(bytes, 1);
        case 1: return TakeUnsigned(bytes, 2);
        case 2: return TakeUnsigned(bytes, 4);
        // The cast brings the sign back: FF FF is read as 65535 and becomes -1.
        case 3: return static_cast<std::int16_t>(TakeUnsigned(bytes, 2));
        case 5:
            // Infinities and NaN are refused here, so the numbers of a decoded attribute are
            // finite.
            if (const auto real = std::bit_cast<float>(TakeUnsigned(bytes, 4));
                std::isfinite(real)) {
                return real;
            }
            throw PrinterError("IllegalAttributeValue: not a number");
        default: throw PrinterError("IllegalTag " + std::to_string(type));
    }
}

// The others say how many there are.
std::size_t TakeCount(std::string_view& bytes, unsigned type) {
    // Clearing the low three bits leaves the shape: 0xD1 and 0xD3 are both pairs.
    switch (type & ~7U) {
        case 0xC0: return 1;
        case 0xD0: return 2;
        case 0xE0: return 4;
        case 0xC8:
            // An array's length is a tagged 16-bit value itself: after C8, the bytes C1 05 00
            // announce five elements.
            if (TakeUnsigned(bytes, 1) == 0xC1) return TakeUnsigned(bytes, 2);
            throw PrinterError("IllegalArraySize");
        default: throw PrinterError("IllegalTag " + std::to_string(type));
    }
}

AttributeValue TakeAttribute(std::string_view& bytes, unsigned type) {
    // The count has to be taken first, because an array's length stands before its elements.
    std::vector<double> numbers(TakeCount(bytes, type));
    for (double& number : numbers) number = TakeNumber(bytes, type);
    // 0xF8 introduces the attribute's one-byte number. After the tag C0, the bytes 01 F8 28 give
    // Orientation (40) the value 1.
    if (TakeUnsigned(bytes, 1) != 0xF8) throw PrinterError("a value without an attribute");
    const auto name = kAttributes.find(TakeUnsigned(bytes, 1));
    if (name == kAttributes.end()) throw PrinterError("IllegalAttribute");
    return {name->second, type, std::move(numbers)};
}

std::string TakeData(std::string_view& bytes) {
    // At the end of the stream the tag counts as 0, so that a missing block is reported as
    // MissingData and not as a cut-off operation.
    const unsigned tag = bytes.empty() ? 0 : TakeUnsigned(bytes, 1);
    if (tag != 0xFA && tag != 0xFB) throw PrinterError("MissingData");
    // 0xFA is followed by a length of four bytes, 0xFB by one of a single byte, for up to 255
    // bytes of data.
    const std::size_t length = TakeUnsigned(bytes, tag == 0xFA ? 4 : 1);
    if (length > bytes.size()) throw PrinterError("MissingData");
    return std::string(Take(bytes, length));
}

// Required attributes must be there, and the others must be listed as optional. A repeated
// attribute passes, and Find then answers the first one.
void CheckAttributes(const Operation& operation, const OperatorForm& form) {
    for (const std::string& name : form.required) {
        if (operation.Find(name) == nullptr) throw PrinterError("MissingAttribute " + name);
    }
    for (const AttributeValue& attribute : operation.attributes) {
        const auto listed = [&](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), attribute.name) != names.end();
        };
        if (!listed(form.required) && !listed(form.optional)) {
            throw PrinterError("IllegalAttribute " + attribute.name + " of " + form.name);
        }
    }
}

}  // namespace

// The pointer leads into `attributes` and holds only as long as that vector is left unchanged.
const AttributeValue* Operation::Find(std::string_view attribute) const {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const auto& each) { return each.name == attribute; });
    return found != attributes.end() ? &*found : nullptr;
}

double Operation::Number(std::string_view attribute, std::size_t index) const {
    const AttributeValue* value = Find(attribute);
    // An index past the value's last number counts as a missing attribute too, so asking a single
    // number for index 1 throws.
    if (value == nullptr || index >= value->numbers.size()) {
        throw PrinterError("MissingAttribute " + std::string(attribute));
    }
    return value->numbers[index];
}

std::string Operation::Bytes(std::string_view attribute) const {
    const AttributeValue* value = Find(attribute);
    // Only an array of unsigned bytes will do, so the numbers below lie between 0 and 255.
    if (value == nullptr || value->type != 0xC8) throw PrinterError("IllegalAttributeDataType");
    std::string bytes;
    // The step through int is needed: where char is signed, a double of 200 does not fit it, and
    // converting directly would be undefined.
    for (const double number : value->numbers) bytes += static_cast<char>(static_cast<int>(number));
    return bytes;
}

// Gives one line, such as "SetCursor 100,200": a space before an attribute and commas inside it.
// Three attributes that hold text are quoted instead. Names of attributes and embedded data do not
// appear.
std::string Operation::Describe() const {
    std::ostringstream text;
    text << name;
    for (const AttributeValue& attribute : attributes) {
        if (attribute.name == "FontName" || attribute.name == "MediaType" ||
            attribute.name == "CommentData") {
            text << " '" << Bytes(attribute.name) << "'";
            continue;
        }
        char separator = ' ';
        for (const double number : attribute.numbers) {
            text << separator << number;
            separator = ',';
        }
    }
    return text.str();
}

// Takes one operator with what belongs to it off the front of the view. An empty view throws, so a
// caller has to test for the end first.
Operation DecodeOperation(std::string_view& bytes) {
    Operation operation;
    unsigned tag = TakeUnsigned(bytes, 1);
    for (; tag >= 0xC0; tag = TakeUnsigned(bytes, 1)) {
        operation.attributes.push_back(TakeAttribute(bytes, tag));
    }
    const auto form = kOperators.find(tag);
    if (form == kOperators.end()) throw PrinterError("IllegalTag " + std::to_string(tag));
    operation.name = form->second.name;
    // The check comes before the data is read, so a wrong attribute is reported ahead of a missing
    // data block.
    CheckAttributes(operation, form->second);
    if (form->second.takesData) operation.data = TakeData(bytes);
    return operation;
}

}  // namespace host
