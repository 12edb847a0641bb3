// IUnknown for the module's two classes, and the counts that keep the module loaded.
#pragma once

#include <atomic>
#include <new>

#include "platform/win32.h"

namespace oem {

// The only state that the whole process shares.
inline constinit std::atomic<LONG> liveObjectCount = 0;
inline constinit std::atomic<LONG> serverLockCount = 0;

// `Object` derives from this, and names the id of `Interface` as kInterfaceId.
template <class Object, class Interface>
class ComObject : public Interface {
public:
    // Makes an object and hands out one of its interfaces.
    static HRESULT Create(REFIID id, void** result) {
        if (result == nullptr) return E_POINTER;
        *result = nullptr;
        auto* object = new (std::nothrow) Object;
        if (object == nullptr) return E_OUTOFMEMORY;
        const HRESULT status = object->QueryInterface(id, result);
        object->Release();
        return status;
    }

    HRESULT WINAPI QueryInterface(REFIID id, void** result) final {
        if (result == nullptr) return E_POINTER;
        *result = nullptr;
        if (id != IID_IUnknown && id != Object::kInterfaceId) return E_NOINTERFACE;
        *result = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    ULONG WINAPI AddRef() final { return static_cast<ULONG>(++refCount_); }

    ULONG WINAPI Release() final {
        const LONG count = --refCount_;
        if (count == 0) delete static_cast<Object*>(this);
        return static_cast<ULONG>(count);
    }

protected:
    ComObject() { ++liveObjectCount; }
    ~ComObject() { --liveObjectCount; }

private:
    std::atomic<LONG> refCount_ = 1;
};

}  // namespace oem
