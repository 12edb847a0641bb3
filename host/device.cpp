// Enabling a device, and GDI's order of calls for documents and pages.
#include "device.h"

#include "unidrv_functions.h"

namespace host {

// Sets up a device on the plug-in and then makes the engine's calls on it. The constructor settles
// the private devmode before it enables the device; after that, drawing and document calls go
// through CallHook, which notes the hook's index in the job and passes this device's surface. The
// surface leads to `object`, and `object.hEngine` back to the Device, which is how the plug-in's
// output finds its way to Write.
DEVMODEW LetterDevMode() {
    DEVMODEW devMode = {};
    devMode.dmSize = sizeof devMode;
    devMode.dmOrientation = DMORIENT_PORTRAIT;
    devMode.dmPaperSize = 1;
    // In tenths of a millimetre: 215.9 mm is 8.5 inches and 279.4 mm is 11 inches.
    devMode.dmPaperWidth = 2159;
    devMode.dmPaperLength = 2794;
    devMode.dmCopies = 1;
    devMode.dmDefaultSource = 7;
    devMode.dmPrintQuality = devMode.dmYResolution = 600;
    devMode.dmColor = DMCOLOR_COLOR;
    devMode.dmDuplex = DMDUP_SIMPLEX;
    devMode.dmMediaType = 1;
    return devMode;
}

GDIINFO LetterGdiInfo() {
    GDIINFO info = {};
    info.ulHorzRes = kPrintable.cx;
    info.ulVertRes = kPrintable.cy;
    info.cBitsPixel = 24;
    info.ulNumColors = 2;
    info.ulLogPixelsX = info.ulLogPixelsY = 600;
    // Centres the printable area: (5100 - 4900) / 2 = 100 dots at the left, and (6600 - 6400) / 2
    // = 100 at the top.
    info.ptlPhysOffset = {(kPaper.cx - kPrintable.cx) / 2, (kPaper.cy - kPrintable.cy) / 2};
    info.szlPhysSize = kPaper;
    return info;
}

// `object` and `surface` point into this very Device, so it must not move. On failure `enabled_`
// stays false, and the destructor then leaves out DisablePDEV.
Device::Device(Driver& loadedDriver, Job& currentJob, Settings chosen)
    : driver(loadedDriver), job(currentJob), settings(std::move(chosen)) {
    object.dwSize = sizeof object;
    object.hEngine = this;
    object.hPrinter = job.printer;
    object.pPublicDM = &settings.publicDM;
    object.pOEMDM = &devMode;
    object.pDrvProcs = &kDriverProcedures;
    surface.dhpdev = &object;
    if (!driver || !MakeDevMode()) return;

    DRVENABLEDATA table = UnidrvTable();
    void* state = nullptr;
    enabled_ = driver.plugin().EnablePDEV(&object, nullptr, 0, nullptr, sizeof(GDIINFO),
                                          &settings.gdiInfo, 0, nullptr, &table, &state) == S_OK;
    object.pdevOEM = state;
}

Device::~Device() {
    if (enabled_) driver.plugin().DisablePDEV(&object);
}

// The defaults, then the user's choices merged over them.
bool Device::MakeDevMode() {
    OEMDMPARAM param = {};
    param.cbSize = sizeof param;
    param.hPrinter = param.hModule = this;
    param.pPublicDMIn = param.pPublicDMOut = &settings.publicDM;
    if (driver.plugin().DevMode(OEMDM_SIZE, &param) != S_OK) return false;
    param.pOEMDMOut = &devMode;
    // OEMDM_SIZE has put the plug-in's own size here. The next call fills `devMode`, so a
    // different size must stop it.
    if (param.cbBufSize != sizeof devMode) return false;
    if (driver.plugin().DevMode(OEMDM_DEFAULT, &param) != S_OK) return false;

    // The choices are made on a copy, because the merge reads them from one block and writes its
    // result to the other.
    oem::PrivateDevMode chosen = devMode;
    if (settings.choose) settings.choose(chosen);
    param.pOEMDMIn = &chosen;
    return driver.plugin().DevMode(OEMDM_MERGE, &param) == S_OK;
}

void Device::TakeOver(Device& old) {
    driver.plugin().ResetPDEV(&old.object, &object);
    // The new device starts with no document name and job number 0, unlike in BeginDocument.
    CallHook<DrvStartDocFn>(INDEX_DrvStartDoc, nullptr, 0U);
}

BOOL Device::BeginDocument() {
    return CallHook<DrvStartDocFn>(INDEX_DrvStartDoc, job.documentName.data(), job.id);
}

BOOL Device::EndDocument() {
    return CallHook<DrvEndDocFn>(INDEX_DrvEndDoc, 0U);
}

// `draw` runs once, even on a banded device, where NextBand is then called until it fails or sets
// `band.y` to -1. Banded pages end that way, without a SendPage.
void Device::PrintPage(const std::function<void()>& draw) {
    CallHook<DrvPageFn>(INDEX_DrvStartPage);
    POINTL band = {};
    if (settings.banded) CallHook<DrvBandFn>(INDEX_DrvStartBanding, &band);
    if (draw) draw();
    if (settings.banded) {
        while (CallHook<DrvBandFn>(INDEX_DrvNextBand, &band) && band.y != -1) continue;
    } else {
        CallHook<DrvPageFn>(INDEX_DrvSendPage);
    }
}

BOOL Device::Label(POINTL position, const std::string& text) {
    STROBJ string = {position, text};
    BRUSHOBJ black = {};
    return CallHook<DrvTextOutFn>(INDEX_DrvTextOut, &string, nullptr, nullptr, nullptr, nullptr,
                                  &black, nullptr, nullptr, 0U);
}

ULONG Device::SendEscape(ULONG code, std::span<const std::byte> input,
                         std::span<std::byte> output) {
    return CallHook<DrvEscapeFn>(INDEX_DrvEscape, code, static_cast<ULONG>(input.size()),
                                 const_cast<std::byte*>(input.data()),
                                 static_cast<ULONG>(output.size()), output.data());
}

BOOL Device::StretchPicture(SURFOBJ& source, RECTL target, CLIPOBJ* clip) {
    // The source rectangle is the whole bitmap, so the scale follows from the target's size alone.
    RECTL whole = {0, 0, source.sizlBitmap.cx, source.sizlBitmap.cy};
    return CallHook<DrvStretchBltFn>(INDEX_DrvStretchBlt, &source, nullptr, clip, nullptr, nullptr,
                                     nullptr, &target, &whole, nullptr, 0U);
}

void Device::RunCallback(DWORD id) {
    INT result = 0;
    driver.plugin().CommandCallback(&object, id, 0, nullptr, &result);
}

void Device::Write(std::string_view bytes) {
    // A sink takes the bytes instead of the spool string, which then does not grow.
    if (job.sink) return job.sink(bytes);
    job.spool += bytes;
}

}  // namespace host
