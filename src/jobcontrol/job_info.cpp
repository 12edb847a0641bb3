// Filling the job-information record.
#include "jobcontrol/job_info.h"

namespace oem {

void FillJobInfoFromDevMode(JobInfoBlock& block, const DeviceState& state,
                            const PrivateDevMode& devMode) {
    block.fitToPaper = devMode.fitToPaper;
    block.fitToPaperSize = devMode.fitToPaperSize;
    block.fitScale = devMode.fitScale;
    block.zoomPercent = devMode.zoomPercent;
    block.watermarkOn = devMode.watermarkOn;
    block.watermarkFirstPageOnly = devMode.watermarkFirstPageOnly;
    CopyToField(block.watermarkName, FieldView(devMode.watermarkName));
    CopyToField(block.watermarkText, FieldView(devMode.watermarkText));
    CopyToField(block.watermarkFaceName, FieldView(devMode.watermarkFaceName));
    block.watermarkAngle = devMode.watermarkAngle;
    block.watermarkSize = devMode.watermarkSize;
    block.watermarkUseAngle = devMode.watermarkUseAngle;
    block.watermarkPattern = devMode.watermarkPattern;
    block.watermarkStyle = devMode.watermarkStyle;
    block.watermarkColor = devMode.watermarkColor;
    block.watermarkInk = devMode.watermarkInk;
    block.watermarkColor2 = devMode.watermarkColor2;
    block.pdlType = devMode.pdlType;
    block.layout6F4 = devMode.layout6F4;
    block.layout6F8 = devMode.layout6F8;
    block.rotate180 = devMode.rotate180;
    block.booklet = devMode.booklet;
    block.layout708 = devMode.layout708;
    block.bindingFlag = devMode.bindingFlag;
    // The devmode that a reset brings knows nothing of the job's switch.
    block.manualDuplexOn = state.manualDuplexActive ? 1 : devMode.manualDuplexOn;
    block.layout714 = devMode.layout714;
    block.layout718 = devMode.layout718;
    block.layout71C = devMode.layout71C;
    block.layout720 = devMode.layout720;
    std::copy(std::begin(devMode.uiFlags), std::end(devMode.uiFlags), block.uiFlags);
    block.paperB98 = devMode.paperB98;
    block.paperSource1 = devMode.paperSource1;
    block.mediaType1 = devMode.mediaType1;
    block.paperBA4 = devMode.paperBA4;
    block.paperSource2 = devMode.paperSource2;
    block.mediaType2 = devMode.mediaType2;
    block.paperSource3 = devMode.paperSource3;
    block.mediaType3 = devMode.mediaType3;
}

void FillJobInfoFromPdev(JobInfoBlock& block, const DeviceState& state) {
    block.autoDuplexScaling = state.autoDuplexScaling;
    block.emulateMargins = state.emulateMargins;
    block.symmetricMargins = state.symmetricMargins;
    block.manualDuplexPageOrder = state.manualDuplexPageOrder;
    block.manualDuplexModal = state.manualDuplexModal;
    block.mapManualFeedToTray1 = state.mapManualFeedToTray1;
    block.manualDuplexUserRotate = state.manualDuplexUserRotate;
    block.smartDuplexSinglePage = state.smartDuplexSinglePage;
    block.smartDuplexOddPage = state.smartDuplexOddPage;
    block.shiftMarginsForRotate180 = state.shiftMarginsForRotate180;
    block.posterPrinting = state.posterPrinting;
    block.posterOption = state.posterOption;
    block.outputOrderReverse = state.outputOrderReverse;
    block.mopier = state.mopier;
}

void FillCustomRange(JobInfoBlock& block, const DeviceState& state) {
    block.customRangeFirst = state.customRangeFirst;
    block.customRangeSecond = state.customRangeSecond;
}

void FillPrintableArea(JobInfoBlock& block, const DeviceState& state) {
    block.printableWidth = state.printableWidth;
    block.printableHeight = state.printableHeight;
    block.printableOffsetX = state.printableOffsetX;
    block.printableOffsetY = state.printableOffsetY;
}

}  // namespace oem
