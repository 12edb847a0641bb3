// Defaults and merging of the private devmode, section by section. Without a public devmode, the
// values that come from it stay as they were.
#pragma once

#include "plugin/core/private_devmode.h"

namespace oem {
inline namespace OemHelper {

// Writes the fields that have a default. The others keep what the buffer held.
void DefaultSections(PrivateDevMode& out, const DEVMODEW* publicDM);

// Takes every field from `in`. A null `in` stands for a devmode of another version: the sections
// get their defaults and the base fields stay.
void MergeSections(PrivateDevMode& out, const DEVMODEW* publicDM, const PrivateDevMode* in);

}  // namespace OemHelper
}  // namespace oem
