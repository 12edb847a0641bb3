// Stands in for the driver's configuration module, which Wine's spooler asks for capabilities.
#include "queue.h"

extern "C" __declspec(dllexport) int WINAPI
    DrvDeviceCapabilities(HANDLE, const WCHAR*, WORD capability, void* out, const DEVMODEW*) {
    if (capability != DC_MEDIATYPES && capability != DC_MEDIATYPENAMES) return -1;
    const std::vector<host::Capability> mediaTypes = host::Queue().mediaTypes;
    if (out != nullptr) host::WriteCapabilities(mediaTypes, capability, out);
    return static_cast<int>(mediaTypes.size());
}

// There is no default devmode to be had.
extern "C" __declspec(dllexport) LONG WINAPI DrvDocumentPropertySheets(void*, LPARAM) {
    return -1;
}
