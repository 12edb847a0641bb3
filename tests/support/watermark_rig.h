// A job in sheet mode with the watermark switched on.
#pragma once

#include "print_processor.h"
#include "support/rig.h"

namespace test {

struct WatermarkRig : Rig {
    explicit WatermarkRig(WideView text, WideView faceName = u"DejaVu Sans") {
        EnableSheetMode().BeginDocument();
        devMode().watermarkOn = 1;
        CopyToField(devMode().watermarkText, text);
        CopyToField(devMode().watermarkFaceName, faceName);
    }

    // Answers what was written for the watermark of the next page.
    host::PrintedJob PrintPage() {
        host::SendPageInfo(*device, page);
        const auto all = Decode(Capture([&] { device->PrintPage(); }));
        ++page.pageNumber;
        const auto flush = std::find_if(all.begin(), all.end(),
                                        [](const auto& each) { return each.name == "Comment"; });
        return {{}, {}, {flush + 1, all.end() - 1}};
    }

    ~WatermarkRig() {
        device->EndDocument();
        Printed();
    }

    WatermarkPageInfo page = host::PlacePage(1, 100, 1);
};

// The characters that a printer would draw, as the data downloaded under their codes.
inline Lines DrawnCharacters(const host::PrintedJob& page) {
    std::map<double, std::string> downloaded;
    for (const auto& each : page.All("ReadChar"))
        downloaded[each.Number("CharCode")] = each.data.value_or("");
    Lines drawn;
    for (const auto& text : page.All("Text")) {
        for (const double code : text.Find("TextData")->numbers) drawn.push_back(downloaded[code]);
    }
    return drawn;
}

inline bool UsesTrueType(const host::PrintedJob& page) {
    return page.All("SetFont").at(0).Number("SymbolSet") == 1;
}

}  // namespace test
