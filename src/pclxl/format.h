// The names and numbers of PCL XL that the plug-in writes.
#pragma once

#include "platform/win32.h"

namespace oem {

enum class Operator : WORD {
    EndPage = 0x44,
    BeginFontHeader = 0x4F,
    ReadFontHeader = 0x50,
    EndFontHeader = 0x51,
    BeginChar = 0x52,
    ReadChar = 0x53,
    EndChar = 0x54,
    RemoveFont = 0x55,
    PopGS = 0x60,
    PushGS = 0x61,
    SetClipReplace = 0x62,
    SetBrushSource = 0x63,
    SetCharAngle = 0x64,
    SetCharScale = 0x65,
    SetCharShear = 0x66,
    SetClipRectangle = 0x68,
    SetClipToPage = 0x69,
    SetColorSpace = 0x6A,
    SetCursor = 0x6B,
    SetFont = 0x6F,
    SetPageDefaultCTM = 0x74,
    SetPaintTxMode = 0x78,
    SetPenSource = 0x79,
    SetROP = 0x7B,
    SetSourceTxMode = 0x7C,
    SetCharBoldValue = 0x7D,
    SetClipMode = 0x7F,
    CloseSubPath = 0x84,
    NewPath = 0x85,
    PaintPath = 0x86,
    BezierPath = 0x93,
    LinePath = 0x9B,
    RectanglePath = 0xA1,
    Text = 0xA8,
    BeginImage = 0xB0,
    ReadImage = 0xB1,
    EndImage = 0xB2,
    BeginRastPattern = 0xB3,
    ReadRastPattern = 0xB4,
    EndRastPattern = 0xB5,
    PassThrough = 0xBF,
};

enum class Attribute : WORD {
    PaletteDepth = 0x02,
    ColorSpace = 0x03,
    NullPen = 0x05,
    PaletteData = 0x06,
    PatternSelectID = 0x08,
    GrayLevel = 0x09,
    MediaType = 0x27,
    Orientation = 0x28,
    ROP3 = 0x2C,
    TxMode = 0x2D,
    PageCopies = 0x31,
    BoundingBox = 0x42,
    Point = 0x4C,
    NumberOfPoints = 0x4D,
    PointType = 0x50,
    ClipRegion = 0x53,
    ClipMode = 0x54,
    ColorDepth = 0x62,
    BlockHeight = 0x63,
    ColorMapping = 0x64,
    CompressMode = 0x65,
    DestinationSize = 0x67,
    PatternPersistence = 0x68,
    PatternDefineID = 0x69,
    SourceHeight = 0x6B,
    SourceWidth = 0x6C,
    StartLine = 0x6D,
    CharAngle = 0xA1,
    CharCode = 0xA2,
    CharDataSize = 0xA3,
    CharScale = 0xA4,
    CharShear = 0xA5,
    CharSize = 0xA6,
    FontHeaderLength = 0xA7,
    FontName = 0xA8,
    FontFormat = 0xA9,
    SymbolSet = 0xAA,
    TextData = 0xAB,
    XSpacingData = 0xAF,
    YSpacingData = 0xB0,
    CharBoldValue = 0xB1,
};

enum class ClipMode : BYTE { EvenOdd = 1 };
enum class ClipRegion : BYTE { Interior = 0 };
enum class ColorDepth : BYTE { Bits1 = 0, Bits8 = 2 };
enum class ColorMapping : BYTE { DirectPixel = 0, IndexedPixel = 1 };
enum class ColorSpace : BYTE { Gray = 1, Rgb = 2 };
enum class CompressMode : BYTE { None = 0, Jpeg = 2 };
enum class Orientation : BYTE { Portrait, Landscape, ReversePortrait, ReverseLandscape };
enum class PatternPersistence : BYTE { Temporary = 0 };
enum class PointType : BYTE { SInt16 = 3 };
enum class TxMode : BYTE { Opaque = 0, Transparent = 1 };

struct Box {
    SHORT x1, y1, x2, y2;
};

}  // namespace oem
