// The hook table.
#include "plugin/com/hook_table.h"

#include "render/hooks.h"

namespace oem {
namespace {

// In the order of the enumeration Hook.
const DRVFN HookTable[kHookCount] = {
    {INDEX_DrvCopyBits, reinterpret_cast<PFN>(OEMCopyBits)},
    {INDEX_DrvBitBlt, reinterpret_cast<PFN>(OEMBitBlt)},
    {INDEX_DrvStretchBlt, reinterpret_cast<PFN>(OEMStretchBlt)},
    {INDEX_DrvStretchBltROP, reinterpret_cast<PFN>(OEMStretchBltROP)},
    {INDEX_DrvTextOut, reinterpret_cast<PFN>(OEMTextOut)},
    {INDEX_DrvStartPage, reinterpret_cast<PFN>(OEMStartPage)},
    {INDEX_DrvSendPage, reinterpret_cast<PFN>(OEMSendPage)},
    {INDEX_DrvEscape, reinterpret_cast<PFN>(OEMEscape)},
    {INDEX_DrvStartDoc, reinterpret_cast<PFN>(OEMStartDoc)},
    {INDEX_DrvEndDoc, reinterpret_cast<PFN>(OEMEndDoc)},
    {INDEX_DrvNextBand, reinterpret_cast<PFN>(OEMNextBand)},
    {INDEX_DrvStartBanding, reinterpret_cast<PFN>(OEMStartBanding)},
};

}  // namespace

bool OEMEnableDriver(DWORD version, DWORD size, DRVENABLEDATA* hooks) {
    if (version != PRINTER_OEMINTF_VERSION || size < sizeof(DRVENABLEDATA) || hooks == nullptr) {
        return false;
    }
    *hooks = {PRINTER_OEMINTF_VERSION, kHookCount, HookTable};
    return true;
}

std::array<PFN, kHookCount> FindUnidrvFunctions(const DRVENABLEDATA& unidrvTable) {
    const std::span entries(unidrvTable.pdrvfn, unidrvTable.c);
    std::array<PFN, kHookCount> functions = {};
    for (std::size_t hook = 0; hook < kHookCount; ++hook) {
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const DRVFN& each) {
            return each.iFunc == HookTable[hook].iFunc;
        });
        if (entry != entries.end()) functions[hook] = entry->pfn;
    }
    return functions;
}

}  // namespace oem
