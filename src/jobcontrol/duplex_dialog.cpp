// Finding the dialog module and calling it.
#include "jobcontrol/duplex_dialog.h"

#include "jobcontrol/page_attributes.h"
#include "platform/handles.h"
#include "plugin/core/spooler.h"
#include "plugin/core/system.h"

namespace oem {
namespace {

bool IsFullPath(WideView path) {
    return path.starts_with(TEXT("\\\\")) || Tail(path, 1).starts_with(TEXT(":\\"));
}

// Never by bare name: we may be inside the spooler, and its search path is not ours to trust.
UniqueModule LoadDialogModule(HANDLE printer) {
    constexpr WideView kName = TEXT("CVJRK417.DLL");
    auto path = GetDriverDirectoryFile(printer, kName);
    if (!IsFullPath(ViewOf(path.get()))) {
        path = GetSiblingPath(GetModulePath(OwnModule()).view(), kName);
    }
    if (!IsFullPath(ViewOf(path.get()))) return nullptr;
    return UniqueModule(LoadLibraryW(path.get()));
}

// A cut path would name another file, so one that is too long is left out.
template <std::size_t Size>
void SetPath(WCHAR (&field)[Size], const WCHAR* path) {
    if (ViewOf(path).size() < Size) CopyToField(field, ViewOf(path));
}

void SetHelpFilePath(ManualDuplexParams& params, HANDLE printer) {
    const auto driver = GetDriverInfo3(printer);
    if (!driver) return;
    const auto isHelp = [](const WCHAR* file) {
        return ContainsNoCase(ViewOf(file), TEXT(".HLP"));
    };
    SetPath(params.helpFilePath, FindDependentFile(*driver, isHelp));
    MakeUpper<WCHAR>(params.helpFilePath);
}

void ShowManualDuplexDialog(HANDLE printer, ManualDuplexParams params, HMODULE module) {
    const auto& values = params.dialogValues;
    if (std::find(std::begin(values), std::end(values), 0U) != std::end(values)) return;

    SetPath(params.resourceModulePath, GetDriverDirectoryFile(printer, TEXT("CVJDQ417.DLL")).get());
    SetHelpFilePath(params, printer);
    const auto entry = reinterpret_cast<PFN>(GetProcAddress(module, "VDisplayDialog"));
    if (entry != nullptr) reinterpret_cast<VDisplayDialogFn*>(entry)(params);
}

}  // namespace

void FillManualDuplexParams(ManualDuplexParams& params, const DeviceState& state,
                            const PrivateDevMode& devMode) {
    if (!IsManualDuplex(state, devMode)) return;
    params.manualDuplexInEffect = 1;
    params.modal = state.manualDuplexModal;
    params.pageOrder = state.manualDuplexPageOrder;

    const bool otherSheet = devMode.layout708 == 1 || devMode.layout720 != 0;
    const bool rotate = state.manualDuplexUserRotate && NeedsBackSideRotation(state, devMode);
    const int pair = (otherSheet ? 2 : 0) + (rotate ? 1 : 0);
    DWORD* next = params.dialogValues;
    for (const auto& record : devMode.duplexImages) next = std::copy_n(record[pair], 2, next);
}

void HandleManualDuplexEscape(DeviceState& state, const PrivateDevMode& devMode, HANDLE printer,
                              const ManualDuplexRequest& request) {
    SetManualDuplexOrientation(state, request.orientation);
    if (request.dialogRequest == 0) return;
    state.manualDuplexDialogPending = false;
    if (!state.manualDuplexModal) return;

    const UniqueModule module = LoadDialogModule(printer);
    if (!module) return;
    ManualDuplexParams params = {};
    FillManualDuplexParams(params, state, devMode);
    ShowManualDuplexDialog(printer, params, module.get());
}

}  // namespace oem
