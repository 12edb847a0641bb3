// Plays Windows for the native build. A test sets the data, and can make any call fail.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "driver.h"
#include "jobcontrol/duplex_dialog.h"
#include "queue.h"

namespace host {

// The native build links the plug-in in.
inline const PluginModule kLinkedPlugin = {DllGetClassObject, DllCanUnloadNow};

inline const WideString kDriverDirectory =
    TEXT("C:\\Windows\\System32\\spool\\drivers\\w32x86\\3\\");
inline const WideString kWindowsKey = TEXT("HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");

// An empty string in any of these reaches the plug-in as a null pointer.
struct SpoolerData {
    Queue queue;
    WideString server;
    DWORD attributes = 0;
    DWORD datatypeCount = 2;
    std::vector<Capability> papers = {{1, TEXT("Letter")}, {9, TEXT("A4")}};
    std::vector<Capability> forms = {{FORM_BUILTIN, TEXT("Letter")}, {FORM_BUILTIN, TEXT("A4")}};
    std::size_t namesLeftOut = 0;  // of each list of capability names

    WideString driverPath = kDriverDirectory + TEXT("UNIDRV.DLL");
    std::vector<WideString> dependentFiles = {kDriverDirectory + TEXT("Printer.hlp"),
                                              kDriverDirectory + TEXT("CVJ4T417.DLL")};

    DWORD jobId = 0;
    WideString document;
    WideString machine = kMachineName;
    WideString datatype = TEXT("NT EMF 1.008");
    SYSTEMTIME submitted = kSubmitted;
};

struct LocaleData {
    std::string ansiCodePage = "CP1252";
    WideString country = TEXT("1");
    std::string shortDate = "%-m/%-d/%Y";  // as strftime takes it
    LANGID language = 0x0409;
    LANGID interfaceLanguage = 0x0409;
    int minutesEastOfUtc = 60;
};

struct ModuleData {
    WideString process = TEXT("C:\\Windows\\System32\\spoolsv.exe");
    WideString plugin = kDriverDirectory + TEXT("CVJ4T417.DLL");
    std::map<WideString, std::array<WORD, 4>> versions = {
        {kDriverDirectory + TEXT("UNIDRV.DLL"), {5, 1, 2600, 2180}}, {plugin, {1, 2, 3, 4}}};
    std::array<DWORD, 4> windowsVersion = {5, 1, 2600, 1};  // the last is the product type

    WideString dialogModule = kDriverDirectory + TEXT("CVJRK417.DLL");
    std::vector<WideString> loadAttempts;
    std::vector<oem::ManualDuplexParams> dialogsShown;
};

struct FontSettings {
    std::optional<std::string> file;  // served in place of the matched font's own
    std::optional<INT> advance;       // of every character, in place of the font's own
    LONG largestRendered = 4000;      // pixels; GDI fails above that
    WideString emptyGlyphs;           // characters that get a box of no size at all
    LOGFONTW lastCreated = {};
};

// What memory holds that nobody has cleared.
constexpr BYTE kUnwritten = 0xCD;

// While one lives, it answers the calls of the thread that made it.
class System {
public:
    System();
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static System& Current() { return *current_; }
    static System* CurrentIfAny() { return current_; }

    // Puts the next job into the queue.
    Job StartJob(const WideString& documentName);

    // For the stand-ins: notes a call, and says whether it is to fail.
    bool Fails(std::string_view call);

    // For the stand-ins: notes what the plug-in holds. Giving back what it does not hold aborts.
    template <class T>
    T* Lend(T* resource) {
        if (resource != nullptr) outstanding.insert(resource);
        return resource;
    }
    void TakeBack(const void* resource);

    SpoolerData spooler;
    LocaleData locale;
    ModuleData modules;
    FontSettings fonts;
    std::map<WideString, std::map<WideString, std::string>> registry;

    FailureRule fails;
    std::set<const void*> outstanding;  // blocks and handles
    std::span<BYTE> newestArray;        // from non-throwing new[]
    DWORD lastError = 0;

private:
    static inline thread_local System* current_ = nullptr;
};

// How most queries answer: the size of `value`, and the value itself where there is room.
LONG CopyOut(const std::string& value, void* buffer, DWORD size, DWORD& needed);

}  // namespace host
