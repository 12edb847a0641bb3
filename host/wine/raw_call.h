// Calls into the DLL without any declaration of ours: words on the stack, and an address.
#pragma once

#include <cstdint>
#include <span>

#include "platform/ddi.h"

namespace host {

// Makes the call with the stack `misalignment` bytes off a multiple of 16, and requires that the
// callee pops exactly these arguments.
std::uintptr_t RawCall(PFN function, std::span<const std::uintptr_t> arguments,
                       std::uintptr_t misalignment = 0);

}  // namespace host
