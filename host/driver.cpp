// Loading the plug-in, and the services that Unidrv offers it.
#include "driver.h"

#include <cstring>

#include "device.h"

namespace host {
namespace {

// Loads the plug-in through its class factory and answers the services it calls back for. Spool
// writes and standard variables are plain functions behind both the procedure table and the COM
// methods, so the two routes agree. A service finds its Device through the DEVOBJ, and the job's
// `fails` predicate can make it fail by name.
bool Fails(DEVOBJ* device, std::string_view call) {
    const Job& job = Device::Of(device).job;
    return job.fails && job.fails(call);
}

DWORD WINAPI WriteSpoolBuf(DEVOBJ* device, const void* bytes, DWORD count) {
    // An empty write is never made to fail: its answer of 0 equals its count, which
    // DrvWriteSpoolBuf takes as success.
    if (count != 0 && Fails(device, "DrvWriteSpoolBuf")) return 0;
    Device& owner = Device::Of(device);
    if (!owner.job.sink) owner.job.writes.push_back(count);
    owner.Write({static_cast<const char*>(bytes), count});
    return count;
}

BOOL WINAPI GetStandardVariable(DEVOBJ* device, DWORD index, void* buffer, DWORD size,
                                DWORD* needed) {
    const auto copies = static_cast<DWORD>(Device::Of(device).settings.publicDM.dmCopies);
    *needed = sizeof copies;
    // `needed` is set before this test, so a caller with too small a buffer still learns the size.
    if (index != SVI_COPIES || size < sizeof copies) return FALSE;
    if (Fails(device, "DrvGetStandardVariable")) return FALSE;
    std::memcpy(buffer, &copies, sizeof copies);
    return TRUE;
}

}  // namespace

const DRVPROCS kDriverProcedures = {WriteSpoolBuf, {}, GetStandardVariable, {}};

// A step that fails ends the loading and leaves `hooks_` empty, which is what operator bool tests.
// If no object was created, `plugin_` stays null too.
Driver::Driver(const PluginModule& module) : module_(module) {
    void* object = nullptr;
    if (module.getClassObject(CLSID_OEMRENDER, IID_IClassFactory, &object) != S_OK) return;
    auto* factory = static_cast<IClassFactory*>(object);
    const HRESULT created = factory->CreateInstance(nullptr, IID_IPrintOemUni, &object);
    // The factory is done with whether or not it made an object; the object has a reference of its
    // own.
    factory->Release();
    if (created != S_OK) return;
    plugin_ = static_cast<IPrintOemUni*>(object);

    DWORD version = 0;
    DWORD needed = 0;
    // The order matters: the plug-in gets this driver first, and the version that it answers is
    // what EnableDriver is given.
    if (plugin_->PublishDriverInterface(this) == S_OK &&
        plugin_->GetInfo(OEMGI_GETINTERFACEVERSION, &version, sizeof version, &needed) == S_OK &&
        plugin_->GetImplementedMethod("EnableDriver") == S_OK) {
        plugin_->EnableDriver(version, sizeof hooks_, &hooks_);
    }
}

Driver::~Driver() {
    if (plugin_ == nullptr) return;
    plugin_->DisableDriver();
    plugin_->Release();
}

// Answers null for a hook that the plug-in did not list.
PFN Driver::FindHook(ULONG index) const {
    for (const DRVFN& hook : hooks()) {
        if (hook.iFunc == index) return hook.pfn;
    }
    return nullptr;
}

HRESULT WINAPI Driver::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    if (id != IID_IUnknown && id != IID_IPrintOemDriverUni) return E_NOINTERFACE;
    *object = static_cast<IPrintOemDriverUni*>(this);
    // The count is only kept: Release at zero does not delete the driver, whose owner does.
    AddRef();
    return S_OK;
}

HRESULT WINAPI Driver::DrvGetDriverSetting(DEVOBJ* device, const char* feature, void* buffer,
                                           DWORD size, DWORD* needed, DWORD* optionCount) {
    const auto& features = Device::Of(device).settings.features;
    const auto found = features.find(feature);
    if (found == features.end() || Fails(device, "DrvGetDriverSetting")) return E_FAIL;

    *needed = static_cast<DWORD>(found->second.size() + 1);
    *optionCount = 1;
    // The size includes the terminating zero: "Color" needs 6 bytes. Too small a buffer gets the
    // size but no text.
    if (size < *needed) return E_FAIL;
    std::memcpy(buffer, found->second.c_str(), *needed);
    return S_OK;
}

HRESULT WINAPI Driver::DrvWriteSpoolBuf(DEVOBJ* device, const void* bytes, DWORD count,
                                        DWORD* written) {
    *written = WriteSpoolBuf(device, bytes, count);
    return *written == count ? S_OK : E_FAIL;
}

HRESULT WINAPI Driver::DrvGetStandardVariable(DEVOBJ* device, DWORD index, void* buffer, DWORD size,
                                              DWORD* needed) {
    return GetStandardVariable(device, index, buffer, size, needed) ? S_OK : E_FAIL;
}

}  // namespace host
