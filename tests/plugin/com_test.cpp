// The exports, the two COM objects and font commands.
#include "support/rig.h"

namespace test {
namespace {

IClassFactory* GetFactory() {
    void* factory = nullptr;
    EXPECT_EQ(DllGetClassObject(CLSID_OEMRENDER, IID_IClassFactory, &factory), S_OK);
    return static_cast<IClassFactory*>(factory);
}

TEST(Com, RefusesWhatItDoesNotServe) {
    Rig rig;
    void* const untouched = &rig;
    void* object = untouched;
    EXPECT_EQ(DllGetClassObject(IID_IUnknown, IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, untouched);
    EXPECT_EQ(DllGetClassObject(CLSID_OEMRENDER, IID_IPrintOemUni, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(DllGetClassObject(CLSID_OEMRENDER, IID_IClassFactory, nullptr), E_POINTER);

    IClassFactory* factory = GetFactory();
    object = untouched;
    EXPECT_EQ(factory->CreateInstance(factory, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, untouched);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(factory->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    rig.FailOnce("new");
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &object), E_OUTOFMEMORY);
    EXPECT_EQ(factory->Release(), 0U);
}

TEST(Com, StaysLoadedWhileAnObjectOrALockIsAlive) {
    Rig rig;
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    rig.driver.reset();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);

    IClassFactory* factory = GetFactory();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    factory->LockServer(TRUE);
    factory->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    factory = GetFactory();
    factory->LockServer(FALSE);
    factory->Release();
}

TEST(Com, HoldsOneReferenceToTheHelperInterface) {
    Rig rig;
    host::Driver& driver = *rig.driver;
    EXPECT_EQ(driver.plugin().PublishDriverInterface(&driver), S_OK);
    EXPECT_EQ(driver.references(), 1U);
    driver.plugin().DisableDriver();
    EXPECT_EQ(driver.references(), 0U);

    IClassFactory* factory = GetFactory();
    void* object = nullptr;
    factory->CreateInstance(nullptr, IID_IPrintOemUni, &object);
    auto* second = static_cast<IPrintOemUni*>(object);
    EXPECT_EQ(second->PublishDriverInterface(factory), E_FAIL);
    EXPECT_EQ(second->PublishDriverInterface(&driver), S_OK);
    second->Release();  // without DisableDriver
    EXPECT_EQ(driver.references(), 0U);
    factory->Release();
}

TEST(Com, NamesItsMethodsAndHandsOutItsHooks) {
    Rig rig;
    IPrintOemUni& plugin = rig.driver->plugin();
    for (const char* name : {"GetInfo", "DevMode", "EnableDriver", "DisableDriver", "EnablePDEV",
                             "DisablePDEV", "ResetPDEV", "CommandCallback", "SendFontCmd"}) {
        EXPECT_EQ(plugin.GetImplementedMethod(name), S_OK) << name;
    }
    for (const char* name : {"getinfo", "DriverDMS", "PublishDriverInterface", "DevModes", ""}) {
        EXPECT_EQ(plugin.GetImplementedMethod(name), S_FALSE) << name;
    }
    EXPECT_EQ(plugin.GetImplementedMethod(nullptr), S_FALSE);

    DRVENABLEDATA table = {};
    EXPECT_EQ(plugin.EnableDriver(0x10001, sizeof table, &table), E_FAIL);
    EXPECT_EQ(plugin.EnableDriver(0x10000, sizeof table - 1, &table), E_FAIL);
    EXPECT_EQ(plugin.EnableDriver(0x10000, sizeof table, nullptr), E_FAIL);
    ASSERT_EQ(plugin.EnableDriver(0x10000, sizeof table + 4, &table), S_OK);
    EXPECT_EQ(table.iDriverVersion, 0x10000U);
    std::vector<ULONG> indexes;
    for (const DRVFN& hook : std::span(table.pdrvfn, table.c)) indexes.push_back(hook.iFunc);
    EXPECT_THAT(indexes, ElementsAre(0x13, 0x12, 0x14, 0x45, 0x17, 0x21, 0x20, 0x18, 0x23, 0x22,
                                     0x3A, 0x39));
}

struct Font : UNIFONTOBJ {
    explicit Font(std::optional<LONG> known) : UNIFONTOBJ{0, 0, nullptr, GetInfo}, height(known) {}

    static BOOL GetInfo(UNIFONTOBJ* font, DWORD index, void* data, DWORD size, DWORD*) {
        EXPECT_THAT((std::array{index, size, At(data, 0), At(data, 4), At(data, 8)}),
                    ElementsAre(6, 16, 16, 1, 4));
        const auto height = static_cast<Font*>(font)->height;
        static_cast<GETINFO_STDVAR*>(data)->value = height.value_or(0x5A5A5A5A);
        return height.has_value();
    }

    std::optional<LONG> height;
};

TEST(FontCommand, FillsInTheFirstHeightAndEndsAtItsZeroOrCount) {
    const std::string filler(300, 'x');
    const struct {
        std::string command;
        std::optional<LONG> height;
        std::string written;
        std::optional<DWORD> count = {};  // by default, the command's length
    } cases[] = {
        {"a#HEIGHTb#HEIGHT", 200, "a12.0000b#HEIGHT"},
        {"#HEIGHT", 100, "6.00000"},
        {"#HEIGHT", 1000, "59.9999"},
        {"#HEIGHT", -10, "-0.6000"},
        {"#HEIGHT", INT32_MIN, "-128849"},
        {"#HEIGHT", std::nullopt, "12.0000"},
        {filler + "#HEIGHT", 200, filler + "12.0000"},
        {"#height", 200, "#height"},
        {"", 200, ""},
        {"abcdefgh", 200, "abcd", 4},
        {"#HEIGHT", 200, "#HEIGH", 6},
        {Bytes("61 00 62"), 200, "a"},
        {"abc", 200, "abc", UINT32_MAX},
    };
    for (const auto& each : cases) {
        Rig rig;
        Font font(each.height);
        FINVOCATION invocation = {each.count.value_or(each.command.size()), each.command.c_str()};
        DEVOBJ* device = &rig.Enable().object;
        EXPECT_EQ(rig.driver->plugin().SendFontCmd(device, &font, &invocation), S_OK);
        invocation.dwCount = 0;
        EXPECT_EQ(rig.driver->plugin().SendFontCmd(device, &font, &invocation), S_OK);
        EXPECT_EQ(rig.driver->plugin().SendFontCmd(device, &font, nullptr), S_OK);
        EXPECT_EQ(rig.job.spool, each.written);
        EXPECT_EQ(rig.job.writes.size(), each.written.empty() ? 0U : 1U);
    }
}

}  // namespace
}  // namespace test
