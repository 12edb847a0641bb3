// How the system answers the calls whose details the plug-in relies on: sizes, terminators and
// error codes. The native stand-ins must give the same report as Wine.
#pragma once

#include "queue.h"

namespace host {

// `job` is that of the duplex sample, whose queue has printer data.
std::string ProbeSystem(const Job& job);

}  // namespace host
