// The grid of a sheet.
#include "print_processor.h"

#include <cmath>

namespace host {

// Plays a document with several logical pages to a sheet. For each page it works out the cell,
// sends the plug-in the block by escape, and only then starts the page, so that the place is known
// before drawing begins.
oem::WatermarkPageInfo PlacePage(DWORD number, DWORD pageCount, DWORD pagesPerSheet) {
    // Rounded down, so the rows are never fewer: 6 pages make 2 columns and 3 rows.
    const auto columns = static_cast<LONG>(std::sqrt(pagesPerSheet));
    const LONG rows = static_cast<LONG>(pagesPerSheet) / columns;
    // Page 7 at 4 to a sheet has cell 2: column 0, row 1, corner (0, 3200).
    const auto cell = static_cast<LONG>((number - 1) % pagesPerSheet);
    const SIZEL size = {kPrintable.cx / columns, kPrintable.cy / rows};
    const POINTL corner = {cell % columns * size.cx, cell / columns * size.cy};

    oem::WatermarkPageInfo page = {};
    page.pageNumber = number;
    page.imageRect = {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
    page.pageRect = {kPrintable.cx, kPrintable.cy, kPaper.cx, kPaper.cy};
    page.orientation = DMORIENT_PORTRAIT;
    page.lastPage = pageCount;
    return page;
}

void SendPageInfo(Device& device, const oem::WatermarkPageInfo& page) {
    device.SendEscape(oem::ESC_SET_PAGE_INFO, std::as_bytes(std::span(&page, 1)));
}

void PlayDocument(Device& device, DWORD pageCount, DWORD pagesPerSheet) {
    device.BeginDocument();
    for (DWORD number = 1; number <= pageCount; ++number) {
        const oem::WatermarkPageInfo page = PlacePage(number, pageCount, pagesPerSheet);
        const POINTL position = {page.imageRect.left + 200, page.imageRect.top + 400};
        SendPageInfo(device, page);
        device.PrintPage([&] { device.Label(position, "Page " + std::to_string(number)); });
    }
    // Ten pages at 4 to a sheet get two blanks, eight get none.
    for (DWORD sent = pageCount; sent % pagesPerSheet != 0; ++sent) device.PrintPage();
    device.EndDocument();
}

}  // namespace host
