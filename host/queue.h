// A print queue and one job in it, as either build sets them up in its spooler.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32.h"

namespace host {

using WideString = std::basic_string<WCHAR>;

template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// With its terminator, as the registry holds it.
inline std::string BytesOf(const WideString& text) {
    return {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(WCHAR)};
}

// A paper or a media type.
struct Capability {
    DWORD id;
    WideString name;
};

// Writes the ids or the names of a list, as DeviceCapabilitiesW does for `capability`.
inline void WriteCapabilities(std::span<const Capability> list, WORD capability, void* out) {
    char* next = static_cast<char*>(out);
    for (const Capability& item : list) {
        std::string bytes = BytesOf(item.id);
        if (capability == DC_PAPERS) bytes.resize(sizeof(WORD));
        if (capability == DC_PAPERNAMES || capability == DC_MEDIATYPENAMES) {
            bytes = BytesOf(item.name);
            bytes.resize(64 * sizeof(WCHAR));
        }
        next = std::copy(bytes.begin(), bytes.end(), next);
    }
}

struct Queue {
    WideString name = TEXT("Office Printer");
    WideString port = TEXT("LPT1:");
    WideString printProcessor = TEXT("WinPrint");
    std::map<WideString, std::string> printerData;
    std::vector<Capability> mediaTypes = {{1, TEXT(" ")}, {257, TEXT("Letterhead")}};
};

inline const WideString kMakerPrintProcessor = TEXT("CVJMW555");

// What both builds say about the machine and the job.
inline const WideString kMachineName = TEXT("\\\\DESK7");
inline const WideString kLogonDomain = TEXT("SALES");
inline constexpr SYSTEMTIME kSubmitted = {2026, 12, 3, 9, 13, 5, 9, 0};  // UTC

// Asked before each call that can fail, by its name.
using FailureRule = std::function<bool(std::string_view call)>;

// One job: what the spooler knows it by, and what has become of it.
struct Job {
    HANDLE printer = nullptr;
    DWORD id = 0;
    WideString documentName;

    std::string spool;
    std::vector<std::size_t> writes;       // the size of each write of the plug-in's
    std::vector<std::string> unidrvCalls;  // the hooks that were handed on
    ULONG currentHook = 0;                 // the DDI index of the one in progress

    FailureRule fails;
    std::function<void(std::string_view)> sink;  // when set, nothing of the above is recorded
};

}  // namespace host
