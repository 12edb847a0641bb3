// Plays Unidrv: loads the plug-in, and talks to it only through COM and its hook table.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/unidrv.h"

namespace host {

// The plug-in's two exports.
struct PluginModule {
    decltype(&DllGetClassObject) getClassObject;
    decltype(&DllCanUnloadNow) canUnloadNow;

    // When set, every hook is called through this.
    std::uintptr_t (*callHook)(PFN hook, std::span<const std::uintptr_t> arguments) = nullptr;
};

// One plug-in object, from its creation to its last release. Devices on any thread may share it.
class Driver final : public IPrintOemDriverUni {
public:
    explicit Driver(const PluginModule& module);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // False when a step of loading failed.
    explicit operator bool() const { return hooks_.c != 0; }
    const PluginModule& module() const { return module_; }
    IPrintOemUni& plugin() const { return *plugin_; }
    std::span<const DRVFN> hooks() const { return {hooks_.pdrvfn, hooks_.c}; }
    PFN FindHook(ULONG index) const;
    ULONG references() const { return references_; }

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override { return --references_; }
    HRESULT WINAPI DrvGetDriverSetting(DEVOBJ* device, const char* feature, void* buffer,
                                       DWORD size, DWORD* needed, DWORD* optionCount) override;
    HRESULT WINAPI DrvWriteSpoolBuf(DEVOBJ* device, const void* bytes, DWORD count,
                                    DWORD* written) override;
    HRESULT WINAPI DrvXMoveTo(DEVOBJ*, INT, DWORD, INT*) override { return E_NOTIMPL; }
    HRESULT WINAPI DrvYMoveTo(DEVOBJ*, INT, DWORD, INT*) override { return E_NOTIMPL; }
    HRESULT WINAPI DrvGetStandardVariable(DEVOBJ* device, DWORD index, void* buffer, DWORD size,
                                          DWORD* needed) override;

private:
    PluginModule module_;
    IPrintOemUni* plugin_ = nullptr;
    DRVENABLEDATA hooks_ = {};
    std::atomic<ULONG> references_ = 0;  // the plug-in's, to us
};

// The same services as the device object offers them.
extern const DRVPROCS kDriverProcedures;

}  // namespace host
