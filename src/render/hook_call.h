// How every hook begins: from the surface to its device, and to Unidrv's own function.
#pragma once

#include <optional>

#include "plugin/core/device_state.h"

namespace oem {

template <class Function>
struct HookCall {
    DEVOBJ& device;
    DeviceState& state;
    PrivateDevMode* devMode;  // null only where the hook said DevMode::Optional
    Function* unidrv;
};

enum class DevMode { Required, Optional };

// Nothing, with ERROR_INVALID_DATA set, when the call cannot be served.
template <class Function>
std::optional<HookCall<Function>> EnterHook(const SURFOBJ* surface, Hook hook, DevMode need) {
    auto* device = surface != nullptr ? static_cast<DEVOBJ*>(surface->dhpdev) : nullptr;
    DeviceState* state = device != nullptr ? StateOf(*device) : nullptr;
    const PFN unidrv =
        state != nullptr ? state->unidrvFunctions[static_cast<std::size_t>(hook)] : nullptr;
    if (unidrv == nullptr || (need == DevMode::Required && DevModeOf(*device) == nullptr)) {
        SetLastError(ERROR_INVALID_DATA);
        return std::nullopt;
    }
    return HookCall<Function>{*device, *state, DevModeOf(*device),
                              reinterpret_cast<Function*>(unidrv)};
}

}  // namespace oem
