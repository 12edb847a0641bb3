// The machine's own fonts, found through fontconfig and opened with FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace host {

// The file of the font that best matches. It stays in memory for good.
const std::string& MatchFontFile(const std::string& family, bool bold = false, bool italic = false);

// This thread's face for a file from MatchFontFile.
FT_Face FaceOf(const std::string& file);

}  // namespace host
