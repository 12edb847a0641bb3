// Pointing entries of the loaded DLL's import table at our stand-ins.
#include "wine/imports.h"

#include "clip_region.h"
#include "queue.h"
#include "wine/require.h"

namespace host {
namespace {

// Wine's job record has no machine, datatype or time. What it does have is left alone.
BOOL WINAPI GetCompletedJob(HANDLE printer, DWORD id, DWORD level, BYTE* buffer, DWORD size,
                            DWORD* needed) {
    static WideString machine = kMachineName;
    static WideString datatype = TEXT("NT EMF 1.008");
    if (!GetJobW(printer, id, level, buffer, size, needed)) return FALSE;
    auto& job = *reinterpret_cast<JOB_INFO_2W*>(buffer);
    if (job.pMachineName == nullptr) job.pMachineName = machine.data();
    if (job.pDatatype == nullptr) job.pDatatype = datatype.data();
    if (job.Submitted.wYear == 0) job.Submitted = kSubmitted;
    return TRUE;
}

template <class T>
T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

DWORD* FindImport(HMODULE module, std::string_view name) {
    const auto headersOffset = static_cast<DWORD>(At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const auto& directories =
        At<IMAGE_NT_HEADERS>(module, headersOffset)->OptionalHeader.DataDirectory;
    const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(
        module, directories[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    for (; library->Name != 0; ++library) {
        const DWORD* names = At<DWORD>(module, library->OriginalFirstThunk);
        for (std::size_t i = 0; names[i] != 0; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL(names[i])) continue;
            if (At<char>(module, names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name)) == name) {
                return At<DWORD>(module, library->FirstThunk) + i;
            }
        }
    }
    return nullptr;
}

template <class Function>
void Redirect(HMODULE module, const std::string& name, Function* standIn) {
    DWORD* entry = FindImport(module, name);
    DWORD protection = 0;
    Require(entry != nullptr && VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection),
            "cannot redirect " + name);
    *entry = reinterpret_cast<DWORD>(standIn);
    VirtualProtect(entry, sizeof *entry, protection, &protection);
}

}  // namespace

void RedirectImports(HMODULE plugin) {
    Redirect(plugin, "CLIPOBJ_cEnumStart", StartRectangles);
    Redirect(plugin, "CLIPOBJ_bEnum", NextRectangle);
    Redirect(plugin, "CLIPOBJ_ppoGetPath", MakePath);
    Redirect(plugin, "PATHOBJ_vEnumStart", StartPath);
    Redirect(plugin, "PATHOBJ_bEnum", NextPathRecord);
    Redirect(plugin, "EngDeletePath", DeletePath);
    Redirect(plugin, "GetJobW", GetCompletedJob);
}

}  // namespace host
