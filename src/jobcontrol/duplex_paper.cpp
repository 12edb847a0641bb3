// Three kinds of paper need manual duplex: listed sizes, sizes outside a range, and users' forms.
#include "jobcontrol/duplex_paper.h"

#include <cmath>

#include "plugin/core/spooler.h"
#include "plugin/core/system.h"

namespace oem {
namespace {

// `size` is the room in `data` on the way in, and the size of the value on the way out.
bool ReadPrinterData(HANDLE printer, const WCHAR* name, void* data, DWORD& size) {
    return GetPrinterDataW(printer, const_cast<WCHAR*>(name), nullptr, static_cast<BYTE*>(data),
                           size, &size) == ERROR_SUCCESS;
}

// 0 when the value is missing or makes no sense.
DWORD ReadCount(HANDLE printer, const WCHAR* name, DWORD most) {
    DWORD count = 0;
    DWORD size = sizeof count;
    const bool read = ReadPrinterData(printer, name, &count, size) && size == sizeof count;
    return read && count <= most ? count : 0;
}

bool IsListedPaper(HANDLE printer, const DEVMODEW& publicDM) {
    constexpr DWORD kMostPaperIds = UINT16_MAX;
    DWORD size = ReadCount(printer, TEXT("CVFormCount"), kMostPaperIds) * sizeof(DWORD);
    auto ids = LocalBlock<BYTE>::Allocate(size);
    if (!ids || !ReadPrinterData(printer, TEXT("CVFORMINFOREGDATA"), ids.get(), size)) return false;
    ids.Shrink(size);

    const BYTE* cursor = ids.get();
    for (std::size_t left = ids.items().size() / sizeof(DWORD); left > 0; --left) {
        if (static_cast<LONG>(ReadLeDword(cursor)) == publicDM.dmPaperSize) return true;
    }
    return false;
}

// Rounded to two decimals, as the ranges are written: A4 is 8.27 wide.
double ToInches(SHORT tenthsOfMillimetre) {
    constexpr double kInchesPerUnit = 1.0F / 254;
    return std::round(tenthsOfMillimetre * kInchesPerUnit * 100) / 100;
}

enum class RangeVerdict { Invalid, Inside, Outside };

// A range reads as in "3 x 5 _ 8.5 x 14".
RangeVerdict CheckCustomSizeRange(WideView range, const DEVMODEW& publicDM) {
    double limits[4];
    for (double& limit : limits) {
        limit = ParseDecimal(NextToken(range, TEXT("x_")));
        if (limit == 0) return RangeVerdict::Invalid;
    }
    const auto [minWidth, minLength, maxWidth, maxLength] = limits;
    if (minWidth > minLength || maxWidth > maxLength || minWidth > maxWidth ||
        minLength > maxLength) {
        return RangeVerdict::Invalid;
    }

    const double width = ToInches(publicDM.dmPaperWidth);
    const double length = ToInches(publicDM.dmPaperLength);
    const bool outside =
        width < minWidth || length < minLength || width > maxWidth || length > maxLength;
    return outside ? RangeVerdict::Outside : RangeVerdict::Inside;
}

bool IsOutsideAnyRange(HANDLE printer, DWORD rangeCount, const DEVMODEW& publicDM) {
    const auto value = QuerySizeFirst<WCHAR>([=](BYTE* buffer, DWORD, DWORD& size) {
        return ReadPrinterData(printer, TEXT("CVCustomPaperSizeDimensions"), buffer, size);
    });
    WideView ranges = FieldView(value.items());
    for (; rangeCount > 0 && !ranges.empty(); --rangeCount) {
        const WideView range = NextToken(ranges, TEXT("^"));
        if (CheckCustomSizeRange(range, publicDM) == RangeVerdict::Outside) return true;
    }
    return false;
}

bool IsUserForm(HANDLE printer, const DEVMODEW& publicDM) {
    const auto queue = GetPrinterInfo2Ex(printer);
    if (!queue) return false;
    const auto idList = GetPaperIds(queue->pPrinterName, &publicDM);
    const auto nameList = GetPaperNames(queue->pPrinterName, &publicDM);
    const auto ids = idList.items();
    if (ids.empty() || ids.size() != nameList.items().size()) return false;

    // A size that the printer does not list stands for its first paper.
    const auto id = std::find(ids.begin(), ids.end(), publicDM.dmPaperSize);
    const WideView name = FieldView(nameList.get()[id != ids.end() ? id - ids.begin() : 0]);

    const auto forms = GetForms(printer);
    return std::any_of(forms.items().begin(), forms.items().end(), [&](const FORM_INFO_1W& form) {
        return form.Flags == FORM_USER && ViewOf(form.pName) == name;
    });
}

bool NeedsManualDuplex(HANDLE printer, const DEVMODEW& publicDM) {
    if (IsListedPaper(printer, publicDM)) return true;
    const DWORD rangeCount = ReadCount(printer, TEXT("CVCustomPaperSizeCount"), INT32_MAX);
    return rangeCount != 0 ? IsOutsideAnyRange(printer, rangeCount, publicDM)
                           : IsUserForm(printer, publicDM);
}

}  // namespace

void CheckManualDuplexPaper(DeviceState& state, PrivateDevMode& devMode, const DEVMODEW& publicDM,
                            HANDLE printer) {
    const bool maySwitch = devMode.autoManualDuplex == 1 && devMode.manualDuplexOn == 0 &&
                           devMode.pageDuplex != DMDUP_SIMPLEX && devMode.fitToPaper == 0;
    if (maySwitch && NeedsManualDuplex(printer, publicDM)) {
        BackUpDevMode(state, devMode);
        devMode.manualDuplexOn = 1;
        state.manualDuplexActive = true;
    }
}

}  // namespace oem
