// The module's entry points and its class factory.
#include "plugin/com/render_plugin.h"

namespace oem {
namespace {

class RenderPluginFactory final : public ComObject<RenderPluginFactory, IClassFactory> {
public:
    static constexpr const GUID& kInterfaceId = IID_IClassFactory;

    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        return RenderPlugin::Create(id, object);
    }

    HRESULT WINAPI LockServer(BOOL lock) override {
        serverLockCount += lock ? 1 : -1;
        return S_OK;
    }
};

}  // namespace
}  // namespace oem

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, void* /*reserved*/) {
    return TRUE;
}

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object) {
    if (classId != CLSID_OEMRENDER) return CLASS_E_CLASSNOTAVAILABLE;
    return oem::RenderPluginFactory::Create(id, object);
}

extern "C" HRESULT WINAPI DllCanUnloadNow() {
    return oem::liveObjectCount == 0 && oem::serverLockCount == 0 ? S_OK : S_FALSE;
}
