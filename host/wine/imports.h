// The few imports of the DLL that Wine lacks or leaves empty. docs/testing.md lists them.
#pragma once

#include "platform/win32.h"

namespace host {

void RedirectImports(HMODULE plugin);

}  // namespace host
