// The plug-in object. It holds nothing of any device, so one can serve any number of them.
#pragma once

#include "platform/unidrv.h"
#include "plugin/com/com_object.h"

namespace oem {

class RenderPlugin final : public ComObject<RenderPlugin, IPrintOemUni> {
public:
    static constexpr const GUID& kInterfaceId = IID_IPrintOemUni;

    ~RenderPlugin() { DisableDriver(); }

    HRESULT WINAPI PublishDriverInterface(IUnknown* unidrv) override;
    HRESULT WINAPI GetImplementedMethod(const char* name) override;
    HRESULT WINAPI GetInfo(DWORD kind, void* buffer, DWORD size, DWORD* needed) override;
    HRESULT WINAPI DevMode(DWORD mode, OEMDMPARAM* param) override;
    HRESULT WINAPI EnableDriver(DWORD version, DWORD size, DRVENABLEDATA* hooks) override;
    HRESULT WINAPI DisableDriver() override;
    HRESULT WINAPI EnablePDEV(DEVOBJ* device, WCHAR* printerName, ULONG patternCount,
                              HANDLE* patterns, ULONG gdiInfoSize, GDIINFO* gdiInfo,
                              ULONG devInfoSize, DEVINFO* devInfo, DRVENABLEDATA* unidrvTable,
                              void** state) override;
    HRESULT WINAPI DisablePDEV(DEVOBJ* device) override;
    HRESULT WINAPI ResetPDEV(DEVOBJ* oldDevice, DEVOBJ* newDevice) override;
    HRESULT WINAPI CommandCallback(DEVOBJ* device, DWORD id, DWORD paramCount, DWORD* params,
                                   INT* result) override;
    HRESULT WINAPI SendFontCmd(DEVOBJ* device, UNIFONTOBJ* font, FINVOCATION* command) override;

    HRESULT WINAPI DriverDMS(void*, void*, DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI ImageProcessing(DEVOBJ*, BYTE*, void*, BYTE*, DWORD, void*, BYTE**) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI FilterGraphics(DEVOBJ*, BYTE*, DWORD) override { return E_NOTIMPL; }
    HRESULT WINAPI Compression(DEVOBJ*, BYTE*, BYTE*, DWORD, DWORD, INT*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI HalftonePattern(DEVOBJ*, BYTE*, DWORD, DWORD, DWORD, DWORD, BYTE*,
                                   DWORD) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI MemoryUsage(DEVOBJ*, void*) override { return E_NOTIMPL; }
    HRESULT WINAPI TTYGetInfo(DEVOBJ*, DWORD, void*, DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DownloadFontHeader(DEVOBJ*, UNIFONTOBJ*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DownloadCharGlyph(DEVOBJ*, UNIFONTOBJ*, ULONG, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI TTDownloadMethod(DEVOBJ*, UNIFONTOBJ*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI OutputCharStr(DEVOBJ*, UNIFONTOBJ*, DWORD, DWORD, void*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI TextOutAsBitmap(SURFOBJ*, STROBJ*, FONTOBJ*, CLIPOBJ*, RECTL*, RECTL*, BRUSHOBJ*,
                                   BRUSHOBJ*, POINTL*, ULONG) override {
        return E_NOTIMPL;
    }

private:
    IPrintOemDriverUni* helper_ = nullptr;  // we own one reference
};

}  // namespace oem
