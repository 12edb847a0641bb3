// Which characters each PJL encoding allows.
#include "jobcontrol/sanitizer.h"

namespace oem {
namespace {

struct Range {
    WCHAR first, last;
};

// What a printer that takes UTF-8 has no character for: whole blocks, and holes in the others.
constexpr Range kExcludedBlocks[] = {
    {0x007F, 0x009F}, {0x0218, 0x02FF}, {0x0346, 0x035F}, {0x0362, 0x0400}, {0x04FA, 0x0EDB},
    {0x0EDE, 0x10FF}, {0x11FA, 0x1DFF}, {0x1EFA, 0x1FFF}, {0x2047, 0x209F}, {0x20AD, 0x20CF},
    {0x20E2, 0x245F}, {0x24EB, 0x2FFF}, {0x31A0, 0x31FF}, {0x3244, 0x325F}, {0x32B1, 0x32BF},
    {0x33FF, 0x4DFF}, {0xA000, 0xABFF}, {0xD7A4, 0xF8FF}, {0xFA2E, 0xFF00}, {0xFFEF, 0xFFFF}};
constexpr Range kExcludedCodePoints[] = {
    {0x0022, 0x0022}, {0x002F, 0x002F}, {0x01F6, 0x01F9}, {0x040D, 0x040D}, {0x0450, 0x0450},
    {0x045D, 0x045D}, {0x0487, 0x048F}, {0x04C5, 0x04C6}, {0x04C9, 0x04CA}, {0x04CD, 0x04CF},
    {0x04EC, 0x04ED}, {0x04F6, 0x04F7}, {0x115A, 0x1160}, {0x11A3, 0x11A7}, {0x1E9C, 0x1E9F},
    {0x200B, 0x200F}, {0x2028, 0x202F}, {0x3038, 0x303E}, {0x3040, 0x3040}, {0x3095, 0x3098},
    {0x309F, 0x30A0}, {0x30FF, 0x3104}, {0x312D, 0x3130}, {0x3165, 0x3165}, {0x318F, 0x318F},
    {0x321D, 0x321F}, {0x327C, 0x327E}, {0x32CC, 0x32CF}, {0x32FF, 0x32FF}, {0x3377, 0x337A},
    {0x33DE, 0x33DF}, {0xFF5F, 0xFF60}, {0xFFBF, 0xFFC1}, {0xFFC8, 0xFFC9}, {0xFFD0, 0xFFD1},
    {0xFFD8, 0xFFD9}, {0xFFDD, 0xFFDF}, {0xFFE7, 0xFFE7}};

bool Contains(std::span<const Range> sorted, WCHAR c) {
    const auto range = std::partition_point(sorted.begin(), sorted.end(),
                                            [c](Range each) { return each.last < c; });
    return range != sorted.end() && range->first <= c;
}

bool IsAllowed(WCHAR c, PjlEncoding encoding) {
    if (BreaksQuotedValue(c)) return false;
    switch (encoding) {
        case PjlEncoding::Utf8:
            return !Contains(kExcludedBlocks, c) && !Contains(kExcludedCodePoints, c);
        case PjlEncoding::EightBit: return c <= 0xFF;
        default: return c <= 0x7E;
    }
}

}  // namespace

bool SanitizePjlString(std::span<WCHAR> text, PjlEncoding encoding) {
    bool replaced = false;
    bool onlyTildes = true;
    for (WCHAR& c : text.first(FieldView(text).size())) {
        if (!IsAllowed(c, encoding)) {
            c = kPjlReplacement;
            replaced = true;
        }
        if (c != kPjlReplacement) onlyTildes = false;
    }
    if (replaced && onlyTildes) text[0] = 0;
    return replaced;
}

}  // namespace oem
