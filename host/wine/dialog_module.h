// How the stand-in for CVJRK417.DLL reports: it is unloaded again before the escape returns.
#pragma once

namespace host {

// An environment variable: "ok", or what was wrong with the block.
inline constexpr char kDialogVerdict[] = "MANUAL_DUPLEX_DIALOG";

}  // namespace host
