// The attributes of each operator.
#include "pclxl/operators.h"

#include <algorithm>
#include <utility>

#include "plugin/core/text.h"

namespace oem {
namespace {

template <class Enumeration>
void PutEnumerated(PclXlStream& stream, Enumeration value, Attribute id) {
    PutUByte(stream, static_cast<BYTE>(value));
    PutAttributeId(stream, id);
}

void PutPoints(PclXlStream& stream, WORD count, PointType type) {
    PutUInt16(stream, count);
    PutAttributeId(stream, Attribute::NumberOfPoints);
    PutEnumerated(stream, type, Attribute::PointType);
}

void PutRasterFormat(PclXlStream& stream, const RasterFormat& raster) {
    PutEnumerated(stream, raster.mapping, Attribute::ColorMapping);
    PutEnumerated(stream, raster.depth, Attribute::ColorDepth);
    PutUInt16(stream, raster.sourceWidth);
    PutAttributeId(stream, Attribute::SourceWidth);
    PutUInt16(stream, raster.sourceHeight);
    PutAttributeId(stream, Attribute::SourceHeight);
    PutUInt16XY(stream, raster.destinationWidth, raster.destinationHeight);
    PutAttributeId(stream, Attribute::DestinationSize);
}

void PutRasterBlock(PclXlStream& stream, WORD startLine, WORD blockHeight, CompressMode mode) {
    PutUInt16(stream, startLine);
    PutAttributeId(stream, Attribute::StartLine);
    PutUInt16(stream, blockHeight);
    PutAttributeId(stream, Attribute::BlockHeight);
    PutEnumerated(stream, mode, Attribute::CompressMode);
}

void PutFontName(PclXlStream& stream, std::string_view name) {
    PutUByteArray(stream, BytesOf(name));
    PutAttributeId(stream, Attribute::FontName);
}

}  // namespace

void OpEndPage(PclXlStream& stream) {
    PutOperator(stream, Operator::EndPage);
}

void OpEndPageCopies(PclXlStream& stream, WORD copies) {
    PutUInt16(stream, copies);
    PutAttributeId(stream, Attribute::PageCopies);
    PutOperator(stream, Operator::EndPage);
}

void OpPushGS(PclXlStream& stream) {
    PutOperator(stream, Operator::PushGS);
}

void OpPopGS(PclXlStream& stream) {
    PutOperator(stream, Operator::PopGS);
}

void OpSetPageDefaultCTM(PclXlStream& stream) {
    PutOperator(stream, Operator::SetPageDefaultCTM);
}

void OpSetCursor(PclXlStream& stream, SHORT x, SHORT y) {
    PutSInt16XY(stream, x, y);
    PutAttributeId(stream, Attribute::Point);
    PutOperator(stream, Operator::SetCursor);
}

void OpSetColorSpace(PclXlStream& stream, ColorSpace space) {
    PutEnumerated(stream, space, Attribute::ColorSpace);
    PutOperator(stream, Operator::SetColorSpace);
}

void OpSetColorSpacePalette(PclXlStream& stream, ColorSpace space, ColorDepth depth,
                            std::span<const BYTE> palette) {
    PutEnumerated(stream, space, Attribute::ColorSpace);
    PutEnumerated(stream, depth, Attribute::PaletteDepth);
    PutUByteArray(stream, palette);
    PutAttributeId(stream, Attribute::PaletteData);
    PutOperator(stream, Operator::SetColorSpace);
}

void OpSetBrushGray(PclXlStream& stream, FLOAT level) {
    PutReal32(stream, level);
    PutAttributeId(stream, Attribute::GrayLevel);
    PutOperator(stream, Operator::SetBrushSource);
}

void OpSetBrushPattern(PclXlStream& stream, SHORT patternId) {
    PutSInt16(stream, patternId);
    PutAttributeId(stream, Attribute::PatternSelectID);
    PutOperator(stream, Operator::SetBrushSource);
}

void OpSetNullPen(PclXlStream& stream) {
    PutUByte(stream, 0);
    PutAttributeId(stream, Attribute::NullPen);
    PutOperator(stream, Operator::SetPenSource);
}

void OpSetROP(PclXlStream& stream, BYTE rop3) {
    PutUByte(stream, rop3);
    PutAttributeId(stream, Attribute::ROP3);
    PutOperator(stream, Operator::SetROP);
}

void OpSetPaintTxMode(PclXlStream& stream, TxMode mode) {
    PutEnumerated(stream, mode, Attribute::TxMode);
    PutOperator(stream, Operator::SetPaintTxMode);
}

void OpSetSourceTxMode(PclXlStream& stream, TxMode mode) {
    PutEnumerated(stream, mode, Attribute::TxMode);
    PutOperator(stream, Operator::SetSourceTxMode);
}

void OpNewPath(PclXlStream& stream) {
    PutOperator(stream, Operator::NewPath);
}

void OpRectanglePath(PclXlStream& stream, Box box) {
    PutSInt16Box(stream, box);
    PutAttributeId(stream, Attribute::BoundingBox);
    PutOperator(stream, Operator::RectanglePath);
}

void OpLinePath(PclXlStream& stream, WORD pointCount, PointType type) {
    PutPoints(stream, pointCount, type);
    PutOperator(stream, Operator::LinePath);
}

void OpBezierPath(PclXlStream& stream, WORD pointCount, PointType type) {
    PutPoints(stream, pointCount, type);
    PutOperator(stream, Operator::BezierPath);
}

void OpCloseSubPath(PclXlStream& stream) {
    PutOperator(stream, Operator::CloseSubPath);
}

void OpPaintPath(PclXlStream& stream) {
    PutOperator(stream, Operator::PaintPath);
}

void OpSetClipMode(PclXlStream& stream, ClipMode mode) {
    PutEnumerated(stream, mode, Attribute::ClipMode);
    PutOperator(stream, Operator::SetClipMode);
}

void OpSetClipRectangle(PclXlStream& stream, Box box, ClipRegion region) {
    PutSInt16Box(stream, box);
    PutAttributeId(stream, Attribute::BoundingBox);
    PutEnumerated(stream, region, Attribute::ClipRegion);
    PutOperator(stream, Operator::SetClipRectangle);
}

void OpSetClipReplace(PclXlStream& stream, ClipRegion region) {
    PutEnumerated(stream, region, Attribute::ClipRegion);
    PutOperator(stream, Operator::SetClipReplace);
}

void OpSetClipToPage(PclXlStream& stream) {
    PutOperator(stream, Operator::SetClipToPage);
}

void OpBeginImage(PclXlStream& stream, const RasterFormat& raster) {
    PutRasterFormat(stream, raster);
    PutOperator(stream, Operator::BeginImage);
}

void OpReadImage(PclXlStream& stream, WORD startLine, WORD blockHeight, CompressMode mode) {
    PutRasterBlock(stream, startLine, blockHeight, mode);
    PutOperator(stream, Operator::ReadImage);
}

void OpEndImage(PclXlStream& stream) {
    PutOperator(stream, Operator::EndImage);
}

void OpBeginRastPattern(PclXlStream& stream, const RasterFormat& raster, SHORT patternId,
                        PatternPersistence persistence) {
    PutRasterFormat(stream, raster);
    PutSInt16(stream, patternId);
    PutAttributeId(stream, Attribute::PatternDefineID);
    PutEnumerated(stream, persistence, Attribute::PatternPersistence);
    PutOperator(stream, Operator::BeginRastPattern);
}

void OpReadRastPattern(PclXlStream& stream, WORD startLine, WORD blockHeight, CompressMode mode) {
    PutRasterBlock(stream, startLine, blockHeight, mode);
    PutOperator(stream, Operator::ReadRastPattern);
}

void OpEndRastPattern(PclXlStream& stream) {
    PutOperator(stream, Operator::EndRastPattern);
}

void OpBeginFontHeader(PclXlStream& stream, std::string_view fontName, BYTE format) {
    PutFontName(stream, fontName);
    PutUByte(stream, format);
    PutAttributeId(stream, Attribute::FontFormat);
    PutOperator(stream, Operator::BeginFontHeader);
}

void OpReadFontHeader(PclXlStream& stream, WORD length) {
    PutUInt16(stream, length);
    PutAttributeId(stream, Attribute::FontHeaderLength);
    PutOperator(stream, Operator::ReadFontHeader);
}

void OpEndFontHeader(PclXlStream& stream) {
    PutOperator(stream, Operator::EndFontHeader);
}

void OpBeginChar(PclXlStream& stream, std::string_view fontName) {
    PutFontName(stream, fontName);
    PutOperator(stream, Operator::BeginChar);
}

void OpReadChar(PclXlStream& stream, WORD code, DWORD dataSize) {
    PutUInt16(stream, code);
    PutAttributeId(stream, Attribute::CharCode);
    PutUInt32(stream, dataSize);
    PutAttributeId(stream, Attribute::CharDataSize);
    PutOperator(stream, Operator::ReadChar);
}

void OpEndChar(PclXlStream& stream) {
    PutOperator(stream, Operator::EndChar);
}

void OpRemoveFont(PclXlStream& stream, std::string_view fontName) {
    PutFontName(stream, fontName);
    PutOperator(stream, Operator::RemoveFont);
}

void OpSetFont(PclXlStream& stream, std::string_view fontName, FLOAT charSize, WORD symbolSet) {
    PutFontName(stream, fontName);
    PutReal32(stream, charSize);
    PutAttributeId(stream, Attribute::CharSize);
    PutUInt16(stream, symbolSet);
    PutAttributeId(stream, Attribute::SymbolSet);
    PutOperator(stream, Operator::SetFont);
}

void OpSetCharAngle(PclXlStream& stream, FLOAT degrees) {
    PutReal32(stream, degrees);
    PutAttributeId(stream, Attribute::CharAngle);
    PutOperator(stream, Operator::SetCharAngle);
}

void OpSetCharScale(PclXlStream& stream, FLOAT x, FLOAT y) {
    PutReal32XY(stream, x, y);
    PutAttributeId(stream, Attribute::CharScale);
    PutOperator(stream, Operator::SetCharScale);
}

void OpSetCharShear(PclXlStream& stream, SHORT x, SHORT y) {
    PutSInt16XY(stream, x, y);
    PutAttributeId(stream, Attribute::CharShear);
    PutOperator(stream, Operator::SetCharShear);
}

void OpSetCharBoldValue(PclXlStream& stream, FLOAT value) {
    PutReal32(stream, value);
    PutAttributeId(stream, Attribute::CharBoldValue);
    PutOperator(stream, Operator::SetCharBoldValue);
}

void OpText(PclXlStream& stream, std::span<const BYTE> codes, std::span<const SHORT> xSpacing) {
    PutUByteArray(stream, codes);
    PutAttributeId(stream, Attribute::TextData);
    if (std::all_of(xSpacing.begin(), xSpacing.end(),
                    [](SHORT x) { return std::in_range<BYTE>(x); })) {
        PutUByteArrayFromWide(stream, xSpacing);
    } else {
        PutSInt16Array(stream, xSpacing);
    }
    PutAttributeId(stream, Attribute::XSpacingData);
    PutOperator(stream, Operator::Text);
}

void OpTextXY(PclXlStream& stream, std::span<const BYTE> codes, std::span<const SHORT> xSpacing,
              std::span<const SHORT> ySpacing) {
    PutUByteArray(stream, codes);
    PutAttributeId(stream, Attribute::TextData);
    PutSInt16Array(stream, xSpacing);
    PutAttributeId(stream, Attribute::XSpacingData);
    PutSInt16Array(stream, ySpacing);
    PutAttributeId(stream, Attribute::YSpacingData);
    PutOperator(stream, Operator::Text);
}

void OpPassThrough(PclXlStream& stream, std::span<const BYTE> data) {
    PutOperator(stream, Operator::PassThrough);
    PutEmbeddedData(stream, data);
}

}  // namespace oem
