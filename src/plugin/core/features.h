// The options that are selected for the printer description's features.
#pragma once

#include <optional>
#include <span>

#include "plugin/core/device_state.h"

namespace oem {
inline namespace OemHelper {

// The keyword of a feature's selected option. False when the feature is absent or has none.
class FeatureSetting {
public:
    explicit operator bool() const { return keyword_[0] != 0; }
    WideView keyword() const { return FieldView(keyword_); }

    // Compares without regard to case.
    bool Is(WideView option) const { return EqualsNoCase(keyword(), option); }
    bool IsTrue() const { return Is(TEXT("TRUE")); }
    bool IsInstalled() const { return Is(TEXT("INSTALLED")) || IsTrue(); }

private:
    friend FeatureSetting GetFeatureSetting(DEVOBJ& device, const WCHAR* feature);

    WCHAR keyword_[256] = {};
};

FeatureSetting GetFeatureSetting(DEVOBJ& device, const WCHAR* feature);

// The row of `group` that the selected keyword equals exactly, if any.
std::optional<DWORD> GetFeatureOptionIndex(DEVOBJ& device, const WCHAR* feature,
                                           std::span<const WideView> group);

// The first two steps of device enable: facts about printer and queue into the private devmode,
// and settings into the device state.
void ReadDevModeFeatureSettings(DEVOBJ& device, PrivateDevMode& devMode);
void ReadPdevFeatureSettings(DEVOBJ& device, DeviceState& state);

}  // namespace OemHelper
}  // namespace oem
