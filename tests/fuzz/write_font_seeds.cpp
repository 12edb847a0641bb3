// Writes the fonts that the font fuzzer starts from: write_font_seeds DIRECTORY
#include <fstream>

#include "support/built_font.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto write = [&](const char* name, const test::BuiltFont& font) {
        return static_cast<bool>(std::ofstream(std::string(argv[1]) + name, std::ios::binary)
                                 << font.File());
    };

    test::BuiltFont composite;
    composite.longLocations = true;
    composite.glyphs[36] = test::CompositeGlyph({10, 11, 12, 13, 37});
    composite.glyphs[11] = test::CompositeGlyph({20, 21});

    test::BuiltFont symbols;
    symbols.glyphs.resize(8);
    symbols.cmap = {{1, 0, test::Words({6, 10, 0, 0, 0})},
                    {3, 0, test::Format4({{0xF020, 0xF020, 0x0FE1}, {0xF041, 0xF042, 0, {2, 3}}})}};

    return write("/simple", {}) && write("/composite", composite) && write("/symbols", symbols) ? 0
                                                                                                : 1;
}
