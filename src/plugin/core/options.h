// The printer description's option keywords that stand for a row number, and those numbers.
#pragma once

#include "plugin/core/text.h"

namespace oem {

// Gives each option keyword a number: its row in a table is the value of the enumerator at the
// same place. GetFeatureOptionIndex finds the row and ReadOption casts it, so a new keyword has to
// go into table and enumeration at the same position. The values of the first four enumerations
// are stored in the private devmode, so moving a row changes what saved devmodes mean.
enum class PrinterCode : DWORD { NotNeeded, CVZRM5, CVK1200, CVK1250, CVK3200, CVK3250, CVRT7340 };
enum class ColorModeKind : DWORD { Invalid, Monochrome, Color };
enum class PdlType : DWORD { Invalid, Pcl5, Pcl6, PostScript, Pcl3 };
enum class MaxResolution : DWORD { Invalid, Dpi150, Dpi300, Dpi600, Dpi1200 };
enum class JobAccounting : DWORD { None, Attributes, Timestamp, AttributesAndTimestamp };
enum class PjlEncoding : DWORD { Invalid, Utf8, SevenBit, EightBit, Utf8Subset };
enum class PosterOption : DWORD { Poster2, Poster3, Poster4, Poster5 };

// Each group is in the order of its enumeration.
namespace OptionNameTable {

inline constexpr WideView kPrinterCode[] = {
    TEXT("MODEL_NOT_NEEDED"), TEXT("CVZRM5"),  TEXT("CVK1200"), TEXT("CVK1250"),
    TEXT("CVK3200"),          TEXT("CVK3250"), TEXT("CVRT7340")};
inline constexpr WideView kColorModeKind[] = {TEXT("INVALID_COLOR_MODE"), TEXT("MONOCHROME_MODE"),
                                              TEXT("COLOR_MODE")};
// Not in numeric order: PDL_PCL3 is row 4, behind PDL_PS in row 3, to match Pcl3 = 4.
inline constexpr WideView kPdlType[] = {TEXT("INVALID_PDL"), TEXT("PDL_PCL5"), TEXT("PDL_PCL6"),
                                        TEXT("PDL_PS"), TEXT("PDL_PCL3")};
inline constexpr WideView kMaxResolution[] = {TEXT("PDM_INVALID_RESOLUTION"), TEXT("PDM_150DPI"),
                                              TEXT("PDM_300DPI"), TEXT("PDM_600DPI"),
                                              TEXT("PDM_1200DPI")};
inline constexpr WideView kJobAccounting[] = {TEXT("INVALID_CVJOBACCT"), TEXT("CVJOBACCT_JOBACNT"),
                                              TEXT("CVJOBACCT_TIMESTAMP"),
                                              TEXT("CVJOBACCT_JOBACNT_TIMESTAMP")};
// Rows are matched with their case, so "utf8" finds no row here.
inline constexpr WideView kPjlEncoding[] = {TEXT("INVALID_CVENCODING"), TEXT("UTF8"),
                                            TEXT("7bitEncoding"), TEXT("8bitEncoding"),
                                            TEXT("UTF8Subset")};
// Row 0 is a real choice here, not an invalid one, so POSTER_2 gives zero.
inline constexpr WideView kPosterOption[] = {TEXT("POSTER_2"), TEXT("POSTER_3"), TEXT("POSTER_4"),
                                             TEXT("POSTER_5")};

}  // namespace OptionNameTable

}  // namespace oem
