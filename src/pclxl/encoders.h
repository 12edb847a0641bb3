// One encoder for each element of PCL XL, in the little-endian binding. None reports a failure.
#pragma once

#include "pclxl/format.h"
#include "pclxl/stream.h"

namespace oem {

// Ends an operation: the tag and everything before it are in the spool when this returns.
void PutOperator(PclXlStream& stream, Operator tag);

// Follows the attribute's value.
void PutAttributeId(PclXlStream& stream, Attribute id);

void PutUByte(PclXlStream& stream, BYTE value);
void PutUInt16(PclXlStream& stream, WORD value);
void PutSInt16(PclXlStream& stream, SHORT value);
void PutUInt32(PclXlStream& stream, DWORD value);
void PutReal32(PclXlStream& stream, FLOAT value);
void PutUInt16XY(PclXlStream& stream, WORD x, WORD y);
void PutSInt16XY(PclXlStream& stream, SHORT x, SHORT y);
void PutReal32XY(PclXlStream& stream, FLOAT x, FLOAT y);
void PutSInt16Box(PclXlStream& stream, Box box);

// An array of more than 65535 elements kills the stream.
void PutUByteArray(PclXlStream& stream, std::span<const BYTE> values);
void PutSInt16Array(PclXlStream& stream, std::span<const SHORT> values);
void PutUByteArrayFromWide(PclXlStream& stream, std::span<const SHORT> values);

// Embedded data follow their operator: whole, or as a length and then exactly that many raw bytes.
void PutEmbeddedData(PclXlStream& stream, std::span<const BYTE> bytes);
void PutDataLength(PclXlStream& stream, DWORD length);
void PutDataLength32(PclXlStream& stream, DWORD length);
void PutRawUInt16(PclXlStream& stream, WORD value);
void PutRawBytes(PclXlStream& stream, std::span<const BYTE> bytes);

}  // namespace oem
