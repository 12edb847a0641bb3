// One operation for each form of a PCL XL operator: its attributes in a fixed order, then its tag.
// Values are written as they are given.
#pragma once

#include <string_view>

#include "pclxl/encoders.h"

namespace oem {

struct RasterFormat {
    ColorMapping mapping;
    ColorDepth depth;
    WORD sourceWidth, sourceHeight;
    WORD destinationWidth, destinationHeight;
};

// Pages and graphics state
void OpEndPage(PclXlStream& stream);
void OpEndPageCopies(PclXlStream& stream, WORD copies);
void OpPushGS(PclXlStream& stream);
void OpPopGS(PclXlStream& stream);
void OpSetPageDefaultCTM(PclXlStream& stream);
void OpSetCursor(PclXlStream& stream, SHORT x, SHORT y);
void OpSetColorSpace(PclXlStream& stream, ColorSpace space);
void OpSetColorSpacePalette(PclXlStream& stream, ColorSpace space, ColorDepth depth,
                            std::span<const BYTE> palette);
void OpSetBrushGray(PclXlStream& stream, FLOAT level);
void OpSetBrushPattern(PclXlStream& stream, SHORT patternId);
void OpSetNullPen(PclXlStream& stream);
void OpSetROP(PclXlStream& stream, BYTE rop3);
void OpSetPaintTxMode(PclXlStream& stream, TxMode mode);
void OpSetSourceTxMode(PclXlStream& stream, TxMode mode);

// Paths and clipping. The caller embeds the points of a line or Bezier path.
void OpNewPath(PclXlStream& stream);
void OpRectanglePath(PclXlStream& stream, Box box);
void OpLinePath(PclXlStream& stream, WORD pointCount, PointType type);
void OpBezierPath(PclXlStream& stream, WORD pointCount, PointType type);
void OpCloseSubPath(PclXlStream& stream);
void OpPaintPath(PclXlStream& stream);
void OpSetClipMode(PclXlStream& stream, ClipMode mode);
void OpSetClipRectangle(PclXlStream& stream, Box box, ClipRegion region);
void OpSetClipReplace(PclXlStream& stream, ClipRegion region);
void OpSetClipToPage(PclXlStream& stream);

// Images and patterns. The caller embeds the pixels after each Read.
void OpBeginImage(PclXlStream& stream, const RasterFormat& raster);
void OpReadImage(PclXlStream& stream, WORD startLine, WORD blockHeight, CompressMode mode);
void OpEndImage(PclXlStream& stream);
void OpBeginRastPattern(PclXlStream& stream, const RasterFormat& raster, SHORT patternId,
                        PatternPersistence persistence);
void OpReadRastPattern(PclXlStream& stream, WORD startLine, WORD blockHeight, CompressMode mode);
void OpEndRastPattern(PclXlStream& stream);

// Soft fonts. The caller embeds the data after each Read.
void OpBeginFontHeader(PclXlStream& stream, std::string_view fontName, BYTE format);
void OpReadFontHeader(PclXlStream& stream, WORD length);
void OpEndFontHeader(PclXlStream& stream);
void OpBeginChar(PclXlStream& stream, std::string_view fontName);
void OpReadChar(PclXlStream& stream, WORD code, DWORD dataSize);
void OpEndChar(PclXlStream& stream);
void OpRemoveFont(PclXlStream& stream, std::string_view fontName);

// Text
void OpSetFont(PclXlStream& stream, std::string_view fontName, FLOAT charSize, WORD symbolSet);
void OpSetCharAngle(PclXlStream& stream, FLOAT degrees);
void OpSetCharScale(PclXlStream& stream, FLOAT x, FLOAT y);
void OpSetCharShear(PclXlStream& stream, SHORT x, SHORT y);
void OpSetCharBoldValue(PclXlStream& stream, FLOAT value);
void OpText(PclXlStream& stream, std::span<const BYTE> codes, std::span<const SHORT> xSpacing);
void OpTextXY(PclXlStream& stream, std::span<const BYTE> codes, std::span<const SHORT> xSpacing,
              std::span<const SHORT> ySpacing);

// Embeds the data itself, and leaves their last block pending.
void OpPassThrough(PclXlStream& stream, std::span<const BYTE> data);

}  // namespace oem
