// A default routine and a merge routine for each section of the private devmode.
#include "plugin/core/devmode_sections.h"

#include <cstring>

#include "plugin/core/system.h"

namespace oem {
inline namespace OemHelper {
namespace {

using DM = PrivateDevMode;

// Copies the fields from `first` to `last`, both included.
template <class First, class Last>
void CopyFields(DM& out, const DM& in, First DM::*first, Last DM::*last) {
    const auto* begin = reinterpret_cast<const BYTE*>(&(in.*first));
    const auto* end = reinterpret_cast<const BYTE*>(&(in.*last)) + sizeof(Last);
    const auto offset = begin - reinterpret_cast<const BYTE*>(&in);
    std::memmove(reinterpret_cast<BYTE*>(&out) + offset, begin,
                 static_cast<std::size_t>(end - begin));
}

template <class Field>
void CopyString(DM& out, const DM& in, Field DM::*field) {
    CopyToField(out.*field, FieldView(in.*field));
}

void DefaultBaseFields(DM& out) {
    out.printProcessorKind = PrintProcessorKind::Maker;
    out.base1C = out.base20 = out.base2C = 0;
    out.trueTypeMode = TrueTypeMode::Outline;
    out.base1208 = -1;
    out.appName[0] = 0;
    out.base1100[0] = 0;
}

void CopyBaseFields(DM& out, const DM& in) {
    CopyFields(out, in, &DM::printerCode, &DM::base2C);
    CopyFields(out, in, &DM::trueTypeMode, &DM::base1208);
    CopyString(out, in, &DM::base1100);
    CopyString(out, in, &DM::appName);
}

void DefaultPageSection(DM& out, const DEVMODEW* publicDM) {
    out.scalePercent = 100;
    out.page68 = 0;
    if (publicDM == nullptr) return;
    out.pageOrientation = publicDM->dmOrientation;
    out.pageDuplex = publicDM->dmDuplex;
}

void MergePageSection(DM& out, const DEVMODEW* publicDM, const DM* in) {
    if (in != nullptr) {
        CopyFields(out, *in, &DM::pageOrientation, &DM::scalePercent);
        out.page68 = in->page68;
    } else {
        DefaultPageSection(out, publicDM);
    }
    if (publicDM == nullptr) return;
    out.publicCopies = publicDM->dmCopies;
    out.publicCollate = publicDM->dmCollate;
    out.publicTTOption = publicDM->dmTTOption;
    out.publicColor = publicDM->dmColor;
    out.publicICMMethod = publicDM->dmICMMethod;
    out.publicICMIntent = publicDM->dmICMIntent;
    std::memcpy(out.publicFormName, publicDM->dmFormName, sizeof out.publicFormName);
}

void DefaultOptionsSection(DM& out, const DEVMODEW* publicDM) {
    out.option6C = 1;
    out.option70 = 6;
    out.option74 = out.option78 = out.option84 = out.option88 = 0;
    out.option94 = out.option98 = out.optionA8 = 0;
    if (publicDM != nullptr) out.monochrome = publicDM->dmColor != DMCOLOR_COLOR;
}

void MergeOptionsSection(DM& out, const DEVMODEW* publicDM, const DM* in) {
    if (in == nullptr) return DefaultOptionsSection(out, publicDM);
    CopyFields(out, *in, &DM::option6C, &DM::optionA8);
}

void DefaultWatermarkSection(DM& out, const DEVMODEW* publicDM) {
    constexpr WideView kNoWatermark = TEXT(" [none]");
    constexpr DWORD kLightGray = 0xC0C0C0;
    CopyToField(out.watermarkName, kNoWatermark);
    CopyToField(out.watermarkText, kNoWatermark);
    out.watermarkAngle = 52;
    out.watermarkSize = 80;
    out.watermarkUseAngle = 0;
    out.watermarkPattern = 1;
    out.watermarkStyle = WatermarkStyle::Regular;
    out.watermarkColor = out.watermarkColor2 = kLightGray;
    out.watermarkInk = 0;
    out.watermarkOn = out.watermarkFirstPageOnly = 0;
    out.watermark6D0 = out.watermark6F0 = 0;
    out.fitToPaper = 0;
    out.fitScale = 1;
    out.zoomPercent = 100;
    out.scaleFactor = 1.0F;
    if (publicDM != nullptr) out.fitToPaperSize = publicDM->dmPaperSize;
}

void MergeWatermarkSection(DM& out, const DEVMODEW* publicDM, const DM* in) {
    if (in == nullptr) return DefaultWatermarkSection(out, publicDM);
    CopyString(out, *in, &DM::watermarkName);
    CopyString(out, *in, &DM::watermarkText);
    CopyString(out, *in, &DM::watermarkFaceName);
    CopyFields(out, *in, &DM::watermarkAngle, &DM::watermarkColor2);
    CopyFields(out, *in, &DM::watermark6D0, &DM::watermark6F0);
}

void DefaultLayoutSection(DM& out) {
    out.rotate180 = out.booklet = out.bindingFlag = 0;
    out.pagesPerSheetIndex = 1;
    out.manualDuplexOn = out.autoManualDuplex = 0;
    out.layout6F4 = out.layout6F8 = out.layout708 = 0;
    out.layout714 = out.layout718 = out.layout720 = 0;
    out.layout71C = 1;
    std::fill(std::begin(out.uiFlags), std::end(out.uiFlags), 1);
}

void MergeLayoutSection(DM& out, const DEVMODEW* publicDM, const DM* in) {
    if (publicDM == nullptr) return SetLastError(ERROR_INVALID_DATA);
    if (in == nullptr) return DefaultLayoutSection(out);
    CopyFields(out, *in, &DM::layout6F4, &DM::autoManualDuplex);
    CopyFields(out, *in, &DM::uiFlags, &DM::uiFlags);
}

void DefaultRetentionSection(DM& out) {
    out.retentionMode = RetentionMode::Off;
    out.pinRequired = 0;
    out.pin = 0;
    out.customJobName[0] = 0;
    out.customJobNameOn = 0;
    out.retention72C = out.retentionB84 = 0;
    out.retentionB8C = 1;
}

void MergeRetentionSection(DM& out, const DEVMODEW* publicDM, const DM* in) {
    if (publicDM == nullptr) return SetLastError(ERROR_INVALID_DATA);
    if (in == nullptr) return DefaultRetentionSection(out);
    CopyFields(out, *in, &DM::jobRetentionInstalled, &DM::pin);
    CopyString(out, *in, &DM::jobUserName);
    CopyString(out, *in, &DM::customJobName);
    CopyFields(out, *in, &DM::retentionMode, &DM::retentionB8C);
}

void DefaultPaperSourceSection(DM& out, const DEVMODEW* publicDM) {
    out.paperB98 = out.paperBC8 = 0;
    out.paperBA4 = 0;
    out.paperBA8 = -1;
    out.resolutionOverride = 0;
    out.resolutionName[0] = 0;
    for (auto& name : out.paperNames) name[0] = 0;
    out.a4Locale = IsA4Locale();
    if (publicDM == nullptr) return;
    out.paperSource0 = out.paperSource1 = out.paperSource2 = out.paperSource3 =
        publicDM->dmDefaultSource;
    out.mediaType0 = out.mediaType1 = out.mediaType2 = out.mediaType3 = publicDM->dmMediaType;
}

void MergePaperSourceSection(DM& out, const DEVMODEW* publicDM, const DM* in) {
    if (in == nullptr) return DefaultPaperSourceSection(out, publicDM);
    CopyFields(out, *in, &DM::paperSource0, &DM::resolutionOverride);
    CopyString(out, *in, &DM::resolutionName);
    for (std::size_t i = 0; i < std::size(out.paperNames); ++i) {
        CopyToField(out.paperNames[i], FieldView(in->paperNames[i]));
    }
    out.a4Locale = in->a4Locale;
}

void DefaultDuplexImageSection(DM& out) {
    std::memset(out.duplexImages, 0, sizeof out.duplexImages);
}

void MergeDuplexImageSection(DM& out, const DM* in) {
    if (in == nullptr) return DefaultDuplexImageSection(out);
    CopyFields(out, *in, &DM::duplexImages, &DM::duplexImages);
}

}  // namespace

void DefaultSections(PrivateDevMode& out, const DEVMODEW* publicDM) {
    DefaultBaseFields(out);
    DefaultPageSection(out, publicDM);
    DefaultOptionsSection(out, publicDM);
    DefaultWatermarkSection(out, publicDM);
    DefaultLayoutSection(out);
    DefaultRetentionSection(out);
    DefaultPaperSourceSection(out, publicDM);
    DefaultDuplexImageSection(out);
}

void MergeSections(PrivateDevMode& out, const DEVMODEW* publicDM, const PrivateDevMode* in) {
    if (in != nullptr) CopyBaseFields(out, *in);
    MergePageSection(out, publicDM, in);
    MergeOptionsSection(out, publicDM, in);
    MergeWatermarkSection(out, publicDM, in);
    MergeLayoutSection(out, publicDM, in);
    MergeRetentionSection(out, publicDM, in);
    MergePaperSourceSection(out, publicDM, in);
    MergeDuplexImageSection(out, in);
}

}  // namespace OemHelper
}  // namespace oem
