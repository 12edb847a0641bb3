// Every operation, against bytes worked out from the format.
#include "pclxl/operators.h"
#include "support/rig.h"

namespace test {
namespace {

constexpr BYTE kAB[] = {0x41, 0x42};
constexpr SHORT kSmall[] = {0, 255};
constexpr SHORT kLarge[] = {10, 256};
constexpr SHORT kNegative[] = {10, -1};
constexpr Box kBox = {1, -2, 3, 0x0405};
constexpr RasterFormat kRaster = {ColorMapping::IndexedPixel, ColorDepth::Bits8, 3, 4, 5, 0x0106};

const std::string kName = "C8 C1 02 00 41 42 F8 A8 ";
const std::string kText = "C8 C1 02 00 41 42 F8 AB ";
const std::string kBoxBytes = "E3 01 00 FE FF 03 00 05 04 F8 42 ";
const std::string kRasterBytes =
    "C0 01 F8 64 C0 02 F8 62 C1 03 00 F8 6C C1 04 00 F8 6B D1 05 00 06 01 F8 67 ";

struct Case {
    const char* call;
    void (*write)(PclXlStream&);
    std::string bytes;
};

// clang-format off
#define CALL(call) #call, [](PclXlStream& s) { call; }
const Case kCases[] = {
    {CALL(OpBeginChar(s, "AB")), kName + "52"},
    {CALL(OpBeginFontHeader(s, "AB", 7)), kName + "C0 07 F8 A9 4F"},
    {CALL(OpBeginImage(s, kRaster)), kRasterBytes + "B0"},
    {CALL(OpBeginRastPattern(s, kRaster, -2, PatternPersistence::Temporary)),
     kRasterBytes + "C3 FE FF F8 69 C0 00 F8 68 B3"},
    {CALL(OpBezierPath(s, 258, PointType::SInt16)), "C1 02 01 F8 4D C0 03 F8 50 93"},
    {CALL(OpCloseSubPath(s)), "84"},
    {CALL(OpEndChar(s)), "54"},
    {CALL(OpEndFontHeader(s)), "51"},
    {CALL(OpEndImage(s)), "B2"},
    {CALL(OpEndPage(s)), "44"},
    {CALL(OpEndPageCopies(s, 2)), "C1 02 00 F8 31 44"},
    {CALL(OpEndRastPattern(s)), "B5"},
    {CALL(OpLinePath(s, 2, PointType::SInt16)), "C1 02 00 F8 4D C0 03 F8 50 9B"},
    {CALL(OpNewPath(s)), "85"},
    {CALL(OpPaintPath(s)), "86"},
    {CALL(OpPopGS(s)), "60"},
    {CALL(OpPushGS(s)), "61"},
    {CALL(OpReadChar(s, 0xFFFE, 0x01020304)), "C1 FE FF F8 A2 C2 04 03 02 01 F8 A3 53"},
    {CALL(OpReadFontHeader(s, 8)), "C1 08 00 F8 A7 50"},
    {CALL(OpReadImage(s, 1, 16, CompressMode::Jpeg)),
     "C1 01 00 F8 6D C1 10 00 F8 63 C0 02 F8 65 B1"},
    {CALL(OpReadRastPattern(s, 1, 16, CompressMode::None)),
     "C1 01 00 F8 6D C1 10 00 F8 63 C0 00 F8 65 B4"},
    {CALL(OpRectanglePath(s, kBox)), kBoxBytes + "A1"},
    {CALL(OpRemoveFont(s, "AB")), kName + "55"},
    {CALL(OpSetBrushGray(s, 1)), "C5 00 00 80 3F F8 09 63"},
    {CALL(OpSetBrushPattern(s, 1)), "C3 01 00 F8 08 63"},
    {CALL(OpSetCharAngle(s, -90)), "C5 00 00 B4 C2 F8 A1 64"},
    {CALL(OpSetCharBoldValue(s, 0.5F)), "C5 00 00 00 3F F8 B1 7D"},
    {CALL(OpSetCharScale(s, 1, 2)), "D5 00 00 80 3F 00 00 00 40 F8 A4 65"},
    {CALL(OpSetCharShear(s, 1, -1)), "D3 01 00 FF FF F8 A5 66"},
    {CALL(OpSetClipMode(s, ClipMode::EvenOdd)), "C0 01 F8 54 7F"},
    {CALL(OpSetClipRectangle(s, kBox, ClipRegion::Interior)), kBoxBytes + "C0 00 F8 53 68"},
    {CALL(OpSetClipReplace(s, ClipRegion::Interior)), "C0 00 F8 53 62"},
    {CALL(OpSetClipToPage(s)), "69"},
    {CALL(OpSetColorSpace(s, ColorSpace::Rgb)), "C0 02 F8 03 6A"},
    {CALL(OpSetColorSpacePalette(s, ColorSpace::Gray, ColorDepth::Bits8, kAB)),
     "C0 01 F8 03 C0 02 F8 02 C8 C1 02 00 41 42 F8 06 6A"},
    {CALL(OpSetCursor(s, 100, -2)), "D3 64 00 FE FF F8 4C 6B"},
    {CALL(OpSetFont(s, "AB", 2, 629)), kName + "C5 00 00 00 40 F8 A6 C1 75 02 F8 AA 6F"},
    {CALL(OpSetNullPen(s)), "C0 00 F8 05 79"},
    {CALL(OpSetPageDefaultCTM(s)), "74"},
    {CALL(OpSetPaintTxMode(s, TxMode::Transparent)), "C0 01 F8 2D 78"},
    {CALL(OpSetROP(s, 0xCC)), "C0 CC F8 2C 7B"},
    {CALL(OpSetSourceTxMode(s, TxMode::Opaque)), "C0 00 F8 2D 7C"},
    {CALL(OpText(s, kAB, kSmall)), kText + "C8 C1 02 00 00 FF F8 AF A8"},
    {CALL(OpText(s, kAB, kLarge)), kText + "CB C1 02 00 0A 00 00 01 F8 AF A8"},
    {CALL(OpText(s, kAB, kNegative)), kText + "CB C1 02 00 0A 00 FF FF F8 AF A8"},
    {CALL(OpText(s, kAB, {})), kText + "C8 C1 00 00 F8 AF A8"},
    {CALL(OpTextXY(s, kAB, kSmall, kNegative)),
     kText + "CB C1 02 00 00 00 FF 00 F8 AF CB C1 02 00 0A 00 FF FF F8 B0 A8"},
};
// clang-format on

TEST(Operators, ReachTheSpoolInOneWriteEach) {
    Rig rig;
    const UniqueStream stream = OpenSpoolStream(rig.Enable().object);
    for (const Case& each : kCases) {
        EXPECT_EQ(rig.Capture([&] { each.write(*stream); }), Bytes(each.bytes)) << each.call;
    }
    EXPECT_EQ(rig.job.writes.size(), std::size(kCases));
}

TEST(Operators, PassThroughLeavesItsDataPending) {
    Rig rig;
    UniqueStream stream = OpenSpoolStream(rig.Enable().object);
    OpPassThrough(*stream, kAB);
    EXPECT_EQ(rig.job.spool, Bytes("BF"));
    stream.reset();
    EXPECT_EQ(rig.job.spool, Bytes("BF FA 02 00 00 00 41 42"));
}

}  // namespace
}  // namespace test
