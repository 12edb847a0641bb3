// Tags, values and embedded data as bytes.
#include "pclxl/encoders.h"

#include <array>
#include <bit>
#include <initializer_list>

namespace oem {
namespace {

enum class Tag : BYTE {
    UByte = 0xC0,
    UInt16 = 0xC1,
    UInt32 = 0xC2,
    SInt16 = 0xC3,
    Real32 = 0xC5,
    UByteArray = 0xC8,
    SInt16Array = 0xCB,
    UInt16XY = 0xD1,
    SInt16XY = 0xD3,
    Real32XY = 0xD5,
    SInt16Box = 0xE3,
    AttributeId = 0xF8,
    DataLength = 0xFA,
    DataLengthByte = 0xFB,
};

struct Run {
    BYTE first, last;
};

// An entry is its own index where that is valid, and 0 elsewhere.
using ValidityTable = std::array<BYTE, 256>;

consteval ValidityTable MakeTable(std::initializer_list<Run> runs) {
    ValidityTable table = {};
    for (const Run run : runs) {
        for (BYTE code = run.first; code <= run.last; ++code) table[code] = code;
    }
    return table;
}

// clang-format off
constexpr ValidityTable ValidOperatorTable = MakeTable({
    {0x41, 0x44}, {0x46, 0x4B}, {0x4F, 0x58}, {0x5B, 0x81}, {0x84, 0x86}, {0x91, 0x99},
    {0x9B, 0x9B}, {0x9D, 0xA3}, {0xA8, 0xAA}, {0xB0, 0xB6}, {0xB8, 0xB9}, {0xBF, 0xBF}});
constexpr ValidityTable ValidAttributeTable = MakeTable({
    {0x01, 0x09}, {0x0B, 0x0F}, {0x11, 0x15}, {0x1D, 0x2D}, {0x2F, 0x36}, {0x41, 0x54},
    {0x61, 0x69}, {0x6B, 0x6F}, {0x73, 0x78}, {0x81, 0x82}, {0x86, 0x86}, {0x88, 0x8D},
    {0x8F, 0x8F}, {0x91, 0xB1}});
// clang-format on

template <class Code>
BYTE LookUp(const ValidityTable& table, Code code) {
    const auto index = static_cast<std::size_t>(code);
    return index < table.size() ? table[index] : 0;
}

// Writes each value as one piece, in the byte order of the machine, which is that of the binding.
template <class... Values>
void PutPieces(PclXlStream& stream, Values... values) {
    static_assert(std::endian::native == std::endian::little);
    (StreamAppendPiece(stream, std::bit_cast<std::array<BYTE, sizeof(Values)>>(values)), ...);
}

void BeginArray(PclXlStream& stream, Tag tag, std::size_t count) {
    if (!IsHealthy(stream)) return;
    if (count > UINT16_MAX) return StreamFail(stream, StreamStatus::ArrayTooLong);
    PutPieces(stream, tag, Tag::UInt16, static_cast<WORD>(count));
}

}  // namespace

void PutOperator(PclXlStream& stream, Operator tag) {
    if (!IsHealthy(stream)) return;
    const BYTE code = LookUp(ValidOperatorTable, tag);
    if (code == 0) return StreamFail(stream, StreamStatus::InvalidOperator);
    PutPieces(stream, code);
    StreamFlush(stream);
}

void PutAttributeId(PclXlStream& stream, Attribute id) {
    if (!IsHealthy(stream)) return;
    const BYTE code = LookUp(ValidAttributeTable, id);
    if (code == 0) return StreamFail(stream, StreamStatus::InvalidAttribute);
    PutPieces(stream, Tag::AttributeId, code);
}

void PutUByte(PclXlStream& stream, BYTE value) {
    PutPieces(stream, Tag::UByte, value);
}

void PutUInt16(PclXlStream& stream, WORD value) {
    PutPieces(stream, Tag::UInt16, value);
}

void PutSInt16(PclXlStream& stream, SHORT value) {
    PutPieces(stream, Tag::SInt16, value);
}

void PutUInt32(PclXlStream& stream, DWORD value) {
    PutPieces(stream, Tag::UInt32, value);
}

void PutReal32(PclXlStream& stream, FLOAT value) {
    PutPieces(stream, Tag::Real32, value);
}

void PutUInt16XY(PclXlStream& stream, WORD x, WORD y) {
    PutPieces(stream, Tag::UInt16XY, x, y);
}

void PutSInt16XY(PclXlStream& stream, SHORT x, SHORT y) {
    PutPieces(stream, Tag::SInt16XY, x, y);
}

void PutReal32XY(PclXlStream& stream, FLOAT x, FLOAT y) {
    PutPieces(stream, Tag::Real32XY, x, y);
}

void PutSInt16Box(PclXlStream& stream, Box box) {
    PutPieces(stream, Tag::SInt16Box, box.x1, box.y1, box.x2, box.y2);
}

void PutUByteArray(PclXlStream& stream, std::span<const BYTE> values) {
    BeginArray(stream, Tag::UByteArray, values.size());
    StreamAppend(stream, values);
}

void PutSInt16Array(PclXlStream& stream, std::span<const SHORT> values) {
    BeginArray(stream, Tag::SInt16Array, values.size());
    for (const SHORT value : values) PutPieces(stream, value);
}

void PutUByteArrayFromWide(PclXlStream& stream, std::span<const SHORT> values) {
    BeginArray(stream, Tag::UByteArray, values.size());
    for (const SHORT value : values) PutPieces(stream, static_cast<BYTE>(value));
}

void PutEmbeddedData(PclXlStream& stream, std::span<const BYTE> bytes) {
    PutDataLength32(stream, static_cast<DWORD>(bytes.size()));
    PutRawBytes(stream, bytes);
}

void PutDataLength(PclXlStream& stream, DWORD length) {
    if (length > UINT8_MAX) return PutDataLength32(stream, length);
    PutPieces(stream, Tag::DataLengthByte, static_cast<BYTE>(length));
}

void PutDataLength32(PclXlStream& stream, DWORD length) {
    PutPieces(stream, Tag::DataLength, length);
}

void PutRawUInt16(PclXlStream& stream, WORD value) {
    PutPieces(stream, value);
}

void PutRawBytes(PclXlStream& stream, std::span<const BYTE> bytes) {
    StreamAppend(stream, bytes);
}

}  // namespace oem
