// Finding and opening fonts, once each.
#include "system/font_files.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace host {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Turns a family name and two style flags into the bytes of a font file, and those into a FreeType
// face. MatchFontFile caches paths and files for all threads under one mutex, while FaceOf keeps
// its faces per thread. FaceOf knows a file by the address of its string, so hand it the reference
// from MatchFontFile, not a copy.
std::string MatchPath(const std::string& family, bool bold, bool italic) {
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> kConfig(
        FcInitLoadConfigAndFonts(), FcConfigDestroy);

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must come before the match, which expects a completed pattern. The match
    // is the nearest font, perhaps of another family.
    FcConfigSubstitute(kConfig.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(kConfig.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("no font is installed; `make sample` installs some");
    }
    // The path belongs to the found pattern, so it is copied into the result before that is freed.
    return reinterpret_cast<const char*>(path);
}

struct FreeType {
    FreeType() { FT_Init_FreeType(&library); }
    // Also frees the faces opened from the library, so the map needs no cleanup.
    ~FreeType() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    std::map<const std::string*, FT_Face> faces;
};

}  // namespace

const std::string& MatchFontFile(const std::string& family, bool bold, bool italic) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, bool, bool>, std::string> paths;
    static std::map<std::string, std::string> files;
    const std::scoped_lock lock(mutex);

    // An empty entry means not found yet, so a throw from MatchPath leaves the next call to try
    // again. Map entries stay in place, which keeps returned references valid.
    std::string& path = paths[{family, bold, italic}];
    if (path.empty()) path = MatchPath(family, bold, italic);
    std::string& file = files[path];
    if (file.empty()) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        file = bytes.str();
    }
    return file;
}

FT_Face FaceOf(const std::string& file) {
    thread_local FreeType freeType;
    // FreeType reads the bytes in place, so the string must outlive the face.
    FT_Face& face = freeType.faces[&file];
    if (face == nullptr &&
        FT_New_Memory_Face(freeType.library, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &face) != 0) {
        throw std::runtime_error("FreeType cannot open an installed font");
    }
    return face;
}

}  // namespace host
