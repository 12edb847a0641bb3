// The methods of IPrintOemUni, each handed to the code that does its work.
#include "plugin/com/render_plugin.h"

#include <cstring>
#include <utility>

#include "jobcontrol/command_callback.h"
#include "plugin/com/device_enable.h"
#include "plugin/com/font_command.h"
#include "plugin/com/hook_table.h"
#include "plugin/core/devmode.h"

namespace oem {
namespace {

HRESULT ToResult(bool succeeded) {
    return succeeded ? S_OK : E_FAIL;
}

}  // namespace

HRESULT WINAPI RenderPlugin::PublishDriverInterface(IUnknown* unidrv) {
    if (helper_ != nullptr) return S_OK;
    void* helper = nullptr;
    if (unidrv != nullptr && SUCCEEDED(unidrv->QueryInterface(IID_IPrintOemDriverUni, &helper))) {
        helper_ = static_cast<IPrintOemDriverUni*>(helper);
    }
    return ToResult(helper_ != nullptr);
}

HRESULT WINAPI RenderPlugin::GetImplementedMethod(const char* name) {
    static constexpr std::string_view kImplemented[] = {
        "GetInfo",     "DevMode",   "EnableDriver",    "DisableDriver", "EnablePDEV",
        "DisablePDEV", "ResetPDEV", "CommandCallback", "SendFontCmd"};
    if (name == nullptr) return S_FALSE;
    const auto* end = std::end(kImplemented);
    return std::find(std::begin(kImplemented), end, name) != end ? S_OK : S_FALSE;
}

HRESULT WINAPI RenderPlugin::GetInfo(DWORD kind, void* buffer, DWORD size, DWORD* needed) {
    return ToResult(OEMGetInfo(kind, buffer, size, needed));
}

HRESULT WINAPI RenderPlugin::DevMode(DWORD mode, OEMDMPARAM* param) {
    return ToResult(OEMDevMode(mode, param));
}

HRESULT WINAPI RenderPlugin::EnableDriver(DWORD version, DWORD size, DRVENABLEDATA* hooks) {
    return ToResult(OEMEnableDriver(version, size, hooks));
}

HRESULT WINAPI RenderPlugin::DisableDriver() {
    if (IPrintOemDriverUni* helper = std::exchange(helper_, nullptr)) helper->Release();
    return S_OK;
}

HRESULT WINAPI RenderPlugin::EnablePDEV(DEVOBJ* device, WCHAR*, ULONG, HANDLE*, ULONG,
                                        GDIINFO* gdiInfo, ULONG, DEVINFO*,
                                        DRVENABLEDATA* unidrvTable, void** state) {
    if (device == nullptr) return E_FAIL;
    if (state == nullptr) return E_POINTER;
    *state = EnableDevice(*device, helper_, gdiInfo, unidrvTable);
    return ToResult(*state != nullptr);
}

HRESULT WINAPI RenderPlugin::DisablePDEV(DEVOBJ* device) {
    if (device != nullptr) OEMDisablePDEV(*device);
    return S_OK;
}

HRESULT WINAPI RenderPlugin::ResetPDEV(DEVOBJ* oldDevice, DEVOBJ* newDevice) {
    if (oldDevice != nullptr && newDevice != nullptr) OEMResetPDEV(*oldDevice, *newDevice);
    return S_OK;
}

HRESULT WINAPI RenderPlugin::CommandCallback(DEVOBJ* device, DWORD id, DWORD, DWORD*, INT*) {
    OEMCommandCallback(device, CallbackId{id});
    return S_OK;
}

HRESULT WINAPI RenderPlugin::SendFontCmd(DEVOBJ* device, UNIFONTOBJ* font, FINVOCATION* command) {
    if (device != nullptr && command != nullptr && command->pubCommand != nullptr) {
        const char* text = command->pubCommand;
        WriteFontCommand(*device, font, {text, strnlen(text, command->dwCount)});
    }
    return S_OK;
}

}  // namespace oem
