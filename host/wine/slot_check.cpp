// The slot numbers and argument counts here are Unidrv's, and are not derived from our headers.
#include "wine/slot_check.h"

#include <set>

#include "unidrv_functions.h"
#include "wine/raw_call.h"
#include "wine/require.h"

namespace host {
namespace {

constexpr std::size_t kSlotCount = 26;

// Without `this`.
constexpr std::size_t kArgumentCounts[kSlotCount] = {2, 0, 0, 4, 2, 3, 0, 10, 1, 2, 1, 1, 4,
                                                     5, 7, 3, 6, 8, 2, 5, 3,  5, 3, 5, 3, 10};

class RawObject {
public:
    explicit RawObject(void* object) : object_(object) {}

    // Arguments that are not given are 0.
    template <class... Arguments>
    void Expect(std::size_t slot, HRESULT expected, Arguments... given) {
        std::vector<std::uintptr_t> words = {ToWord(object_), ToWord(given)...};
        words.resize(1 + kArgumentCounts[slot]);
        const PFN method = (*static_cast<PFN**>(object_))[slot];
        Require(static_cast<HRESULT>(RawCall(method, words)) == expected,
                "slot " + std::to_string(slot) + " gave the wrong answer");
        called.insert(slot);
    }

    std::set<std::size_t> called;

private:
    void* object_;
};

void* CreatePlugin(const PluginModule& module) {
    void* factory = nullptr;
    void* plugin = nullptr;
    const std::array classRequest = {ToWord(&CLSID_OEMRENDER), ToWord(&IID_IClassFactory),
                                     ToWord(&factory)};
    RawCall(reinterpret_cast<PFN>(module.getClassObject), classRequest);
    Require(factory != nullptr, "no class factory");
    static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IID_IPrintOemUni, &plugin);
    static_cast<IClassFactory*>(factory)->Release();
    Require(plugin != nullptr, "no plug-in object");
    return plugin;
}

void CheckDriverMethods(RawObject& plugin, Driver& driver) {
    void* again = nullptr;
    plugin.Expect(0, S_OK, &IID_IUnknown, &again);
    plugin.Expect(1, 3);
    plugin.Expect(2, 2);
    plugin.Expect(2, 1);
    plugin.Expect(10, S_OK, static_cast<IUnknown*>(&driver));
    plugin.Expect(11, S_OK, "SendFontCmd");
    plugin.Expect(11, S_FALSE, "DriverDMS");

    DWORD version = 0;
    DWORD needed = 0;
    plugin.Expect(3, S_OK, 3U, &version, 4U, &needed);
    DWORD param[9] = {36, 0, 1, 1};
    plugin.Expect(4, S_OK, 1U, param);
    DWORD hooks[3] = {};
    plugin.Expect(5, S_OK, 0x10000U, 12U, hooks);
    Require(version == 0x00110002 && param[8] == 4736 && hooks[1] == 12, "wrong driver facts");
}

void CheckDeviceMethods(RawObject& plugin, Device& device) {
    DEVOBJ second = device.object;
    DRVENABLEDATA table = UnidrvTable();
    void* state = nullptr;
    plugin.Expect(7, S_OK, &second, nullptr, 0U, nullptr, 304U, &device.settings.gdiInfo, 0U,
                  nullptr, &table, &state);
    Require(state != nullptr && state == second.pdevOEM, "no device state");
    plugin.Expect(9, S_OK, &device.object, &second);

    const std::uintptr_t command[] = {4, ToWord("font")};
    plugin.Expect(13, S_OK, &second, 12U);
    plugin.Expect(24, S_OK, &second, nullptr, command);
    Require(device.job.spool == "@PJL SET PLANESINUSE=1\nfont", "wrong output of slots 13 and 24");

    plugin.Expect(8, S_OK, &second);
    Require(second.pdevOEM == nullptr, "the device state was kept");
}

}  // namespace

void CheckSlots(Driver& driver, Job& job) {
    Device device(driver, job, {});
    const ULONG references = driver.references();
    RawObject plugin(CreatePlugin(driver.module()));

    CheckDriverMethods(plugin, driver);
    CheckDeviceMethods(plugin, device);
    for (const std::size_t slot : {12U, 14U, 15U, 16U, 17U, 18U, 19U, 20U, 21U, 22U, 23U, 25U}) {
        plugin.Expect(slot, E_NOTIMPL);
    }
    plugin.Expect(6, S_OK);
    Require(driver.references() == references, "the helper interface was kept");
    plugin.Expect(2, 0);
    Require(plugin.called.size() == kSlotCount, "a slot was not called");
}

}  // namespace host
