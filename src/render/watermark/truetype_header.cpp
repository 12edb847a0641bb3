// The "GT" segment: a small TrueType file without the outlines, which follow as characters.
#include "render/watermark/truetype_header.h"

#include "platform/local_block.h"
#include "render/watermark/table_directory.h"

namespace oem {
namespace {

// Builds the header of a TrueType soft font from the tables of the font file. The tables are
// listed by file offset, cut down to the kept ones and given places in the segment. MakeDirectory
// then writes a directory that matches those places, and the table bytes follow in the same order.
// HasDownloadableTables has to accept the font first.
struct KeptTable {
    std::string_view name;
    bool required;
};

constexpr KeptTable kKeptTables[] = {{"cvt", false}, {"cvt ", false}, {"fpgm", false},
                                     {"head", true}, {"hhea", true},  {"hmtx", true},
                                     {"maxp", true}, {"prep", false}};

struct SubsetTableEntry {
    TableRecord record;
    WORD index;          // in the file's directory
    FontReader padded;   // the table and whatever precedes the next one
    DWORD subsetOffset;  // within the segment
};

bool IsKept(const TableRecord& record) {
    return std::any_of(std::begin(kKeptTables), std::end(kKeptTables),
                       [&](const KeptTable& kept) { return record.Is(kept.name); });
}

// A 12-byte header, an entry for "gdir" and one for each table.
DWORD DirectorySize(std::size_t keptCount) {
    // The 28 is 12 for the header and 16 for the "gdir" entry. Five kept tables give 28 + 80 = 108
    // bytes. It must equal what MakeDirectory writes, since the table offsets are counted from it.
    return static_cast<DWORD>(28 + 16 * keptCount);
}

// Every table of the font, in the order in which they lie in the file.
LocalBlock<SubsetTableEntry> ListTablesByOffset(const FontReader& font) {
    auto block = LocalBlock<SubsetTableEntry>::Allocate(GetTableCount(font));
    std::size_t count = 0;
    for (WORD index = 0; index < block.items().size(); ++index) {
        // Records that cannot be read are left out, so the list can be shorter than the block, and
        // each entry keeps its own directory index.
        if (const auto record = GetTableRecord(font, index)) {
            block.items()[count++] = {*record, index, record->table, 0};
        }
    }
    block.Shrink(count);
    std::sort(block.get(), block.get() + count, [](const auto& a, const auto& b) {
        // Tables can share an offset. The directory index then settles the order, which std::sort
        // alone would leave open.
        return std::pair(a.record.offset, a.index) < std::pair(b.record.offset, b.index);
    });
    return block;
}

// The kept tables in that order, each with its padding and its place in the segment.
LocalBlock<SubsetTableEntry> BuildSubsetTableDirectory(const FontReader& font) {
    auto block = ListTablesByOffset(font);
    const auto all = block.items();
    std::size_t keptCount = 0;
    // The kept entries are moved to the front of the same block. keptCount never passes i, so the
    // write cannot touch the entry at i + 1, whose offset is still to be read.
    for (std::size_t i = 0; i < all.size(); ++i) {
        SubsetTableEntry entry = all[i];
        if (!IsKept(entry.record)) continue;
        // The next table of any kind marks the end, kept or not. With "head" at 300, 54 bytes
        // long, and the next table at 356, the padded slice has 56 bytes. The sort ensures that
        // the subtraction does not go below zero.
        const std::size_t end = i + 1 < all.size() ? all[i + 1].record.offset : font.size();
        const auto padded = font.Slice(entry.record.offset, end - entry.record.offset);
        // Where tables overlap or share an offset, the gap is shorter than the table, and the
        // entry keeps its own full length.
        if (padded && padded->size() > entry.padded.size()) entry.padded = *padded;
        all[keptCount++] = entry;
    }
    block.Shrink(keptCount);

    // Places are handed out one after another, without gaps. With five tables the first lies at
    // 108, and if it takes 56 bytes the second lies at 164.
    DWORD offset = DirectorySize(keptCount);
    for (SubsetTableEntry& entry : block.items()) {
        entry.subsetOffset = offset;
        offset += static_cast<DWORD>(entry.padded.size());
    }
    return block;
}

void PutTableDirEntry(FontData& directory, std::string_view tag, DWORD checksum, DWORD offset,
                      std::size_t length) {
    directory.Tag(tag).U32(checksum).U32(offset).U32(static_cast<DWORD>(length));
}

FontData MakeDirectory(const FontReader& font, std::span<const SubsetTableEntry> kept) {
    FontData directory;
    // The count is one more than the kept tables because of the "gdir" entry, which has no
    // counterpart in `kept`.
    directory.U32(font.U32(0).value_or(0)).U16(static_cast<DWORD>(kept.size() + 1));
    for (const unsigned searchField : {6U, 8U, 10U}) {
        directory.U16(font.U16(searchField).value_or(0));
    }
    PutTableDirEntry(directory, "gdir", 0, 0, 0);  // the printer keeps the glyphs there
    for (const auto& [record, index, padded, subsetOffset] : kept) {
        // The entry gives the table's own length, without padding. The padding shows only in the
        // distance to the next offset.
        PutTableDirEntry(directory, {record.tag.data(), record.tag.size()}, record.checksum,
                         subsetOffset, record.table.size());
    }
    return directory;
}

}  // namespace

bool HasDownloadableTables(const FontReader& font) {
    return std::all_of(std::begin(kKeptTables), std::end(kKeptTables), [&](const KeptTable& kept) {
        int count = 0;
        for (WORD index = 0; index < GetTableCount(font); ++index) {
            const auto record = GetTableRecord(font, index);
            if (record && record->Is(kept.name)) ++count;
        }
        // Exactly one of each kept name, or none if it is optional. A second copy would also be
        // kept by IsKept, and the directory would list it twice.
        return count == 1 || (count == 0 && !kept.required);
    });
}

bool DownloadTrueTypeFontHeader(PclXlStream& stream, const FontReader& font,
                                const WatermarkFontRecord& record) {
    const auto block = BuildSubsetTableDirectory(font);
    const auto kept = block.items();
    // Tested before the first write, so a failure leaves no half-open font header in the stream.
    if (kept.empty()) return false;
    // Offsets count from the start of the directory, so the end of the last table is the size of
    // the directory and all tables together. It must match the bytes sent by the next calls.
    const auto segmentSize =
        static_cast<DWORD>(kept.back().subsetOffset + kept.back().padded.size());

    BeginFontHeader(stream, record.fontName.view(), FontTechnology::TrueType, record.charCount);
    PutFontHeaderData(stream, FontData().Tag("GT").U32(segmentSize).bytes());
    PutFontHeaderData(stream, MakeDirectory(font, kept).bytes());
    for (const SubsetTableEntry& entry : kept) PutFontHeaderData(stream, entry.padded.bytes());
    EndFontHeader(stream);
    return true;
}

}  // namespace oem
